#pragma once
// Tells the player once per run, on the mission's pop-up, that progress cannot be saved (a store
// that is read-only or on a full disk): the game plays on, and the player knows what is at stake.
#include "engine/core/Component.h"

class SaveProblemNotice : public engine::Component {
public:
    void Start() override;

private:
    static inline bool told_ = false;  ///< once per run, not once per mission
};
