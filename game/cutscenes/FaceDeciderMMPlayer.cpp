#include "game/cutscenes/FaceDeciderMMPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void FaceDeciderMMPlayer::OnEnable() {
    if (faces.empty()) return;
    // The others keep what they show: the scene starts with every face off.
    const auto& face =
        faces[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(faces.size())))];
    if (face) face->SetActive(true);
}
