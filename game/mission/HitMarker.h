#pragma once
// The hit marker at the crosshair: a short cross flashes on every hit of the player's shots, with a
// tick; a headshot shows a bigger gold cross with a ding, a kill a large red one with a fuller
// confirm. Several pellets of one shot make one marker: the strongest hit of the frame wins.
#include <glm/vec4.hpp>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

class HitMarker : public engine::Component {
public:
    enum class Hit { None, Body, Head, Kill };
    using Clip = std::shared_ptr<const engine::AudioClip>;

    /// How one kind of hit shows: tint, size of the cross (canvas units), seconds it shows, sound.
    struct Look {
        glm::vec4 color{1};
        float size = 56;
        float seconds = 0.25f;
        Clip sound;
    };

    engine::Ref<engine::Image> marker;        ///< the cross, centred on the crosshair
    engine::Ref<engine::AudioSource> source;  ///< plays the ticks, not positional
    Look body, head, kill;

    /// A shot of the player struck: shown at the end of the frame.
    void ShowHit(Hit hit);
    /// The hit shown now (None once it has faded).
    Hit showing() const { return age_ < LookOf(shown_).seconds ? shown_ : Hit::None; }

    void LateUpdate() override;

private:
    const Look& LookOf(Hit hit) const;
    void Begin(Hit hit);

    Hit pending_ = Hit::None;
    Hit shown_ = Hit::None;
    float age_ = 1e9f;
};
