/*
 * Hooks a static callback of the sound manager, looks the started clip up by name and counts its
 * showing time down in Update. A clip without a caption leaves the current words and timer as they
 * are. Listen has to run first for started clips to arrive here.
 */
#include "game/cutscenes/SubtitleDisplay.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/persistence/PrefKeys.h"

namespace {
constexpr float kHoldAfterLine = 0.6f;  // seconds the words stay once the voice has stopped
}

void SubtitleDisplay::Listen() {
    SoundManagerScript::ClipStarted =
        [self = engine::Ref<SubtitleDisplay>(this)](const engine::AudioClip& clip) {
            if (self) self->ShowFor(clip);
        };
}

void SubtitleDisplay::OnDestroy() {
    SoundManagerScript::ClipStarted = nullptr;
}

bool SubtitleDisplay::SubtitlesOn() {
    return engine::PlayerPrefs::GetInt(keys::Subtitles, 1) != 0;
}

void SubtitleDisplay::ShowFor(const engine::AudioClip& clip) {
    const auto words = captions.find(clip.name());
    if (words == captions.end() || !SubtitlesOn()) return;
    if (label) label->text = words->second;
    if (panel) panel->SetActive(true);
    // With the default minimum, a 0.5 s clip gives max(1.5, 1.1) = 1.5 s and a 4 s clip gives 4.6
    // s.
    left_ = std::max(minSeconds, clip.length() + kHoldAfterLine);
}

void SubtitleDisplay::Update() {
    if (left_ <= 0) return;
    left_ -= engine::Time::unscaledDeltaTime();
    if (left_ <= 0 && panel) panel->SetActive(false);
}
