#pragma once
// The low-poly props of the story objectives: the carried charge and its planting spot, the bomb to
// defuse, the hostage (kneeling tied up, or on their feet), the flag on its pole, the ring that
// marks an objective zone on the ground, and the mines (a pressure mine and a hovering drone).
namespace engine {
class GameObject;
}

namespace content {

/// A charge of taped sticks with a red timer face and wires; `ticking` lights its lamp.
engine::GameObject& BombModel(engine::GameObject& parent, bool ticking);
/// A ring of `radius` metres on the ground with posts round its rim, in `color`.
engine::GameObject& ZoneRing(engine::GameObject& parent, float radius, const float (&color)[3]);

struct HostagePoses {
    engine::GameObject* kneeling = nullptr;
    engine::GameObject* standing = nullptr;
};
/// A civilian in orange overalls: kneeling, roped and blindfolded under a glowing marker (shown),
/// and standing (hidden).
HostagePoses HostageModel(engine::GameObject& parent);

/// A flag pole of `height` with its base; returns the cloth, to run it up the pole.
engine::GameObject& FlagModel(engine::GameObject& parent, float height);
/// A pressure mine half sunk into the ground, its lamp blinking.
void GroundMineModel(engine::GameObject& parent);
/// A hovering drone with a red eye and four rotors.
void DroneMineModel(engine::GameObject& parent);

}  // namespace content
