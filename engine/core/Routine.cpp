/*
 * Owns coroutine frames and builds the waits they suspend on; time waits store an absolute
 * deadline, read from the current engine's clock when the function is called.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    Log::Error("A timed routine threw; the game logic must not throw");
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Emptying the source keeps the frame from being destroyed twice.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::Resume() {
    if (!handle_ || handle_.done()) return;
    // Cleared before resuming, because the next co_await stores its own wait while the routine
    // runs.
    handle_.promise().wait = {};
    handle_.resume();
}

detail::WaitAwaiter WaitForSeconds(float seconds) {
    // At time 10, waiting 0.5 seconds stores 10.5.
    return {RoutineWait{RoutineWait::Kind::ScaledTime, Engine::Current().clock().time + seconds, 0, {}, 0}};
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {RoutineWait{RoutineWait::Kind::RealTime, Engine::Current().clock().realtime + seconds, 0, {}, 0}};
}

detail::WaitAwaiter NextFrame() {
    // Stores the current frame number; the routine resumes on a later one.
    return {RoutineWait{RoutineWait::Kind::Frame, 0, Engine::Current().clock().frameCount, {}, 0}};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {RoutineWait{RoutineWait::Kind::Condition, 0, 0, std::move(condition), 0}};
}

}  // namespace engine
