#pragma once
// The words of the radio voice under the picture: each voice line the sound manager plays shows
// its caption for as long as it is spoken (a moment more for long lines), while the player keeps
// subtitles on (store key "Subtitles", on when absent). One per gameplay scene.
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class GameObject;
class Text;
}  // namespace engine

class SubtitleDisplay : public engine::Component {
public:
    std::unordered_map<std::string, std::string> captions;  ///< voice clip name -> its words
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> label;
    float minSeconds = 1.5f;  ///< real seconds a line stays at least

    /// Hear every clip the sound manager starts from now on, even before this display wakes (the
    /// mission's opening voice line comes as its controller wakes).
    void Listen();
    void OnDestroy() override;
    void Update() override;

    /// Show the words of `clip`, if it is a voice line and subtitles are on.
    void ShowFor(const engine::AudioClip& clip);
    static bool SubtitlesOn();

private:
    float left_ = 0;
};
