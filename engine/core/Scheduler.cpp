/*
 * Keeps three lists of timed work, namely calls by method name, routines and late destructions,
 * and runs what is due when Service is called. Cancelling or stopping only sets a flag, and
 * flagged entries are erased after the loops, so running work may cancel itself or others without
 * shifting the list. Due times use the clock's scaled time, so they stand still while the time
 * scale is 0; only routines can also wait on real time, frames, conditions or other routines.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// A positive rate repeats, a negative one runs once and 0 is refused. At time 10, a delay of 2 and
// a rate of 0.5 give due times 12, 12.5, 13 and so on; a negative delay counts as 0.
void Scheduler::Invoke(Component& owner, std::string_view method, float delay, float repeatRate) {
    const MessageHandler* handler = owner.Messages().Find(method);
    if (!handler || handler->takesArgument) {
        Log::ErrorF("Invoke: '", owner.gameObject().name, "' has no method '", method, "' without arguments");
        return;
    }
    if (repeatRate == 0) {
        Log::ErrorF("InvokeRepeating '", method, "' needs a repeat rate above 0");
        return;
    }
    calls_.push_back({Ref<Component>(&owner), std::string(method), clock_.time + std::max(0.0f, delay),
                      repeatRate});
}

void Scheduler::CancelInvoke(Component& owner, std::string_view method) {
    for (auto& call : calls_)
        if (call.owner == &owner && (method.empty() || call.method == method)) call.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return !call.cancelled && call.owner.get() == &owner && (method.empty() || call.method == method);
    });
}

void Scheduler::ServiceCalls() {
    const std::size_t count = calls_.size();  // calls added by a call wait for the next frame
    // Entries are reached by index, and the method name is copied, because a handler may call
    // Invoke and make calls_ reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || !calls_[i].owner) {
            calls_[i].cancelled = true;
            continue;
        }
        if (clock_.time < calls_[i].due) continue;
        Component* owner = calls_[i].owner.get();
        const std::string method = calls_[i].method;
        // The entry is updated before the handler runs, so a CancelInvoke made inside the handler
        // holds. Adding the rate to the old due time avoids drift, and a late entry catches up one
        // call per frame: due 12 with rate 0.5 at time 13.2 runs now and is next due at 12.5.
        if (calls_[i].repeatRate > 0)
            calls_[i].due += calls_[i].repeatRate;
        else
            calls_[i].cancelled = true;
        if (const MessageHandler* handler = owner->Messages().Find(method)) handler->call(*owner, {});
    }
    std::erase_if(calls_, [](const Call& call) { return call.cancelled; });
}

Coroutine Scheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::ErrorF("Routine not started: '", owner.gameObject().name, "' is inactive");
        return {};
    }
    const std::uint64_t id = nextRoutineId_++;
    routines_.push_back(std::make_unique<Running>(Running{id, Ref<Component>(&owner), std::move(routine)}));
    // The first step runs here, before the caller has the handle. A routine that finishes in it is
    // already stopped when Start returns.
    Step(*routines_.back());
    return Coroutine{id};
}

void Scheduler::Step(Running& running) {
    running.routine.Resume();
    if (running.routine.done()) running.stopped = true;
}

void Scheduler::Stop(Coroutine routine) {
    for (auto& r : routines_)
        if (r->id == routine.id) r->stopped = true;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (auto& r : routines_)
        if (r->owner.get() == &owner) r->stopped = true;
}

bool Scheduler::IsRunning(Coroutine routine) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& r) { return r->id == routine.id && !r->stopped; });
}

bool Scheduler::Ready(RoutineWait& wait) const {
    switch (wait.kind) {
        case RoutineWait::Kind::None: return true;
        case RoutineWait::Kind::ScaledTime: return clock_.time >= wait.until;
        case RoutineWait::Kind::RealTime: return clock_.realtime >= wait.until;
        case RoutineWait::Kind::Frame: return clock_.frameCount > wait.frame;
        case RoutineWait::Kind::Condition: return !wait.condition || wait.condition();
        // An id that is stopped, finished or already erased counts as not running, so the waiting
        // routine goes on.
        case RoutineWait::Kind::Routine: return !IsRunning(Coroutine{wait.routineId});
    }
    return true;
}

void Scheduler::ServiceRoutines() {
    // Routines started during this loop have had their first step in Start, so they wait for the
    // next pass.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& r = *routines_[i];
        if (r.stopped) continue;
        if (!r.owner) {
            r.stopped = true;
            continue;
        }
        if (Ready(r.routine.wait())) Step(r);
    }
    std::erase_if(routines_, [](const auto& r) { return r->stopped; });
}

void Scheduler::DestroyLater(GameObject* object, Component* component, float delay) {
    destroys_.push_back({Ref<GameObject>(object), Ref<Component>(component), clock_.time + delay});
}

void Scheduler::ServiceDestroys() {
    World& world = World::Current();
    std::erase_if(destroys_, [&](const LateDestroy& d) {
        // Before its due time an entry is dropped only when neither handle resolves any more.
        if (clock_.time < d.due) return !d.object && !d.component;
        if (GameObject* o = d.object.get()) world.MarkForDestroy(*o);
        if (Component* c = d.component.get()) world.MarkForDestroy(*c);
        return true;
    });
}

// Destructions come last, so a DestroyLater with delay 0 made by a call or routine in this pass is
// still handled in it.
void Scheduler::Service() {
    ServiceCalls();
    ServiceRoutines();
    ServiceDestroys();
}

}  // namespace engine
