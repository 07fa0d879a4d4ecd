/*
 * The constructor walks the world once and keeps the showing objects whose names are in the static
 * watched list, then makes itself the current look.
 */
#include "game/player/ScreenGlance.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

constexpr std::size_t kLongestMasked = 63;

unsigned long long LengthBit(std::size_t length) {
    // Lengths of 63 and more share the top bit, as shifting a 64-bit value by 64 or more is
    // undefined. A set bit therefore only suggests a match, and the name itself is still compared.
    return 1ull << std::min(length, kLongestMasked);
}

}  // namespace

ScreenGlance::ScreenGlance() : watchedWhenTaken_(watched_.size()) {
    for (const auto& object : engine::World::Current().objects()) {
        const std::string& name = object->name;
        if (!(watchedLengths_ & LengthBit(name.size()))) continue;  // most names differ in length alone
        const auto watched = std::find(watched_.begin(), watched_.end(), name);
        if (watched != watched_.end() && object->activeInHierarchy())
            shown_.emplace_back(*watched, object.get());
    }
    current_ = this;
}

ScreenGlance::~ScreenGlance() {
    current_ = nullptr;
}

bool ScreenGlance::Watches(std::string_view name) const {
    // Names added during this look were not searched for, so they must not count as watched yet.
    const auto end = watched_.begin() + static_cast<std::ptrdiff_t>(watchedWhenTaken_);
    return std::find(watched_.begin(), end, name) != end;
}

const engine::GameObject* ScreenGlance::Find(std::string_view name) const {
    for (const auto& [shownName, object] : shown_)
        if (shownName == name) return object;
    return nullptr;
}

void ScreenGlance::Watch(std::string_view name) {
    if (std::find(watched_.begin(), watched_.end(), name) != watched_.end()) return;
    watched_.emplace_back(name);
    watchedLengths_ |= LengthBit(name.size());
}
