#pragma once
// Timed routines: C++20 coroutines that a component starts and the engine resumes once per frame
// when what they wait for has come.
//
//   engine::Routine CountUp(int amount) {
//       for (int s = 0; s < amount; s += amount / 10) co_await engine::WaitForSecondsRealtime(0.05f);
//   }
//   StartCoroutine(CountUp(400));
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, ScaledTime, RealTime, Frame, Condition, Routine };
    Kind kind = Kind::None;
    double until = 0;              ///< ScaledTime / RealTime: resume when the clock reaches this
    std::uint64_t frame = 0;       ///< Frame: resume on a later frame than this
    std::function<bool()> condition;
    std::uint64_t routineId = 0;   ///< Routine: resume when that routine has finished
};

/// The coroutine type of a timed routine. Move-only; the engine owns it once started.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    /// Run until the next suspension point.
    void Resume();
    RoutineWait& wait() { return handle_.promise().wait; }

private:
    Handle handle_;
};

/// A handle to a started routine: stop it, or co_await it from another routine.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }

    bool await_ready() const noexcept { return id == 0; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Kind::Routine, 0, 0, {}, id};
    }
    void await_resume() const noexcept {}
};

namespace detail {
/// Common awaiter: always suspends and records its wait on the routine's promise.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Wait this many seconds of scaled game time (time scale 0 holds it).
detail::WaitAwaiter WaitForSeconds(float seconds);
/// Wait this many seconds of real time, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
/// Wait until the next frame.
detail::WaitAwaiter NextFrame();
/// Wait until the condition holds (checked once per frame).
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace engine
