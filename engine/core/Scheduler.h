#pragma once
// Delayed calls by name, timed routines and delayed destruction, all serviced at one point of the
// frame (after Update). Each entry holds a handle to its owner, so work for a destroyed component
// is dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;
struct Clock;

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    void Invoke(Component& owner, std::string_view method, float delay, float repeatRate);
    void CancelInvoke(Component& owner, std::string_view method);  ///< empty method: all of them
    bool IsInvoking(const Component& owner, std::string_view method) const;

    Coroutine Start(Component& owner, Routine routine);
    void Stop(Coroutine routine);
    void StopRoutines(const Component& owner);
    bool IsRunning(Coroutine routine) const;
    std::size_t routineCount() const { return routines_.size(); }

    void DestroyLater(GameObject* object, Component* component, float delay);

    /// Run every delayed call, routine step and delayed destruction that is due.
    void Service();

private:
    struct Call {
        Ref<Component> owner;
        std::string method;
        double due;
        float repeatRate;  ///< < 0: once
        bool cancelled = false;
    };
    struct Running {
        std::uint64_t id;
        Ref<Component> owner;
        Routine routine;
        bool stopped = false;
    };
    struct LateDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };
    bool Ready(RoutineWait& wait) const;
    void Step(Running& running);
    void ServiceCalls();
    void ServiceRoutines();
    void ServiceDestroys();

    const Clock& clock_;
    std::vector<Call> calls_;
    std::vector<std::unique_ptr<Running>> routines_;  // stable: a step may start more
    std::vector<LateDestroy> destroys_;
    std::uint64_t nextRoutineId_ = 1;
};

}  // namespace engine
