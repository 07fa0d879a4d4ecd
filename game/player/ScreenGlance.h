#pragma once
// One look at the screens by the autoplay: the dozen panels it asks about are found in a single walk
// over the world instead of one walk each. Names asked for in an earlier look are watched; a name
// asked for the first time is looked up by a walk of its own and watched from the next look on.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

class ScreenGlance {
public:
    ScreenGlance();  ///< takes the look; Showing() answers from it until it goes
    ~ScreenGlance();
    ScreenGlance(const ScreenGlance&) = delete;
    ScreenGlance& operator=(const ScreenGlance&) = delete;

    /// The look under way, or null.
    static const ScreenGlance* Current() { return current_; }
    /// Whether `name` was watched when the look was taken.
    bool Watches(std::string_view name) const;
    /// The first showing object named `name`, as the world lists them; null when none shows.
    const engine::GameObject* Find(std::string_view name) const;
    /// Watch `name` from the next look on.
    static void Watch(std::string_view name);

private:
    static inline ScreenGlance* current_ = nullptr;
    static inline std::vector<std::string> watched_;
    static inline unsigned long long watchedLengths_ = 0;  ///< bit n: a watched name has n characters
    std::size_t watchedWhenTaken_ = 0;
    std::vector<std::pair<std::string_view, const engine::GameObject*>> shown_;
};
