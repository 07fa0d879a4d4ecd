#pragma once
// The flying rocket: pushed forward every frame, bursts on its first contact, gone after 5 s.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

class rocket : public engine::Component {
public:
    float waitTime = 5;        ///< seconds before it removes itself
    float speed = 100;         ///< forward push every frame
    engine::Prefab explosion;  ///< made where it strikes
    int shooterID = -1;        ///< who fired it: its explosion's shooter

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    bool exploded_ = false;
};
