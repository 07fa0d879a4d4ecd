#pragma once
// A list of listeners called in the order they were added (a button's onClick, a slider's
// onValueChanged).
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        const auto copy = listeners_;  // a listener may add or remove listeners
        for (const auto& l : copy) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
