/*
 * Maps handles to live objects through one process-wide slot table: construction claims a slot,
 * destruction vacates it, and a handle resolves only while its generation equals the slot's.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zero handle never resolves
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Object::Object() {
    auto& r = registry();
    std::uint32_t index;
    // The most recently freed slot is reused first, with the generation its last destructor left.
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].object = this;
    handle_ = {index, r.slots[index].generation};
    ++r.live;
}

Object::~Object() {
    auto& r = registry();
    Slot& slot = r.slots[handle_.index];
    slot.object = nullptr;
    // After slot 5 goes from generation 1 to 2, handle {5, 1} no longer resolves. Wraparound skips
    // 0, the null handle's generation.
    if (++slot.generation == 0) slot.generation = 1;
    r.freeSlots.push_back(handle_.index);
    --r.live;
}

Object* Object::Resolve(ObjectHandle handle) {
    auto& r = registry();
    if (handle.generation == 0 || handle.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() { return registry().live; }

}  // namespace engine
