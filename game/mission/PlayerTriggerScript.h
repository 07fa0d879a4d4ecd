#pragma once
// A trigger the level designer places for the player: it reacts when the player (tag "Player")
// walks in, most kinds only the first time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

class PlayerTriggerScript : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    void OnTriggerEnter(engine::Collider& other) override;
    bool fired() const { return fired_; }

protected:
    /// The player walked in (the first time, for a one-shot trigger).
    virtual void OnPlayerEnter() = 0;
    /// Reacts every time, not only the first.
    virtual bool everyTime() const { return false; }
    static void SetAllActive(const ObjectList& objects, bool on);

private:
    bool fired_ = false;
};
