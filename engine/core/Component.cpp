/*
 * Passes a component's calls on to its game object, the current World or the current engine's
 * scheduler. gameObject_ starts out null, so transform, tags and messages need an attached
 * component, and timed calls and routines need a live engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

// Left to the World, since live_ depends on enabled_ too and would go stale if only the flag
// changed here.
void Component::SetEnabled(bool on) { World::Current().SetComponentEnabled(*this, on); }

const MessageTable& Component::Messages() const {
    // Static because a reference is returned; with no handler to find, SendTo does not count such
    // a component as a receiver.
    static const MessageTable empty;
    return empty;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SendMessage(std::string_view name, MessageArg arg, SendMessageOptions options) const {
    gameObject_->SendMessage(name, std::move(arg), options);
}

void Component::Invoke(std::string_view method, float delay) {
    // A repeat rate of -1 marks a single call.
    Engine::Current().scheduler().Invoke(*this, method, delay, -1);
}

void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    Engine::Current().scheduler().Invoke(*this, method, delay, repeatRate);
}

void Component::CancelInvoke() { Engine::Current().scheduler().CancelInvoke(*this, {}); }

void Component::CancelInvoke(std::string_view method) {
    Engine::Current().scheduler().CancelInvoke(*this, method);
}

bool Component::IsInvoking() const { return Engine::Current().scheduler().IsInvoking(*this, {}); }

bool Component::IsInvoking(std::string_view method) const {
    return Engine::Current().scheduler().IsInvoking(*this, method);
}

Coroutine Component::StartCoroutine(Routine routine) {
    return Engine::Current().scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine routine) { Engine::Current().scheduler().Stop(routine); }

void Component::StopAllCoroutines() { Engine::Current().scheduler().StopRoutines(*this); }

}  // namespace engine
