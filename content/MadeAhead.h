#pragma once
// Results a worker makes ahead of their first use, by key, each handed out once. The first Take
// waits for the worker; a key it did not make, or one already taken, comes back empty, and the
// caller makes that one itself.
#include <future>
#include <map>
#include <optional>
#include <utility>

namespace content {

template <class Key, class Value>
class MadeAhead {
public:
    using Results = std::map<Key, Value>;

    /// Take from `results` from now on; what an earlier call left untaken is dropped.
    void Use(std::future<Results> results) {
        ready_.clear();
        making_ = std::move(results);
    }

    std::optional<Value> Take(const Key& key) {
        if (making_.valid()) ready_ = making_.get();
        const auto it = ready_.find(key);
        if (it == ready_.end()) return std::nullopt;
        Value value = std::move(it->second);
        ready_.erase(it);
        return value;
    }

private:
    std::future<Results> making_;
    Results ready_;
};

}  // namespace content
