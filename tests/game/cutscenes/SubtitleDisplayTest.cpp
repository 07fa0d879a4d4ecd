// The radio's subtitles: a voice line shows its words while it is spoken, a clip without words
// shows nothing, and the "Subtitles" switch at 0 keeps them off.
#include <gtest/gtest.h>

#include "HeardSounds.h"
#include "Staged.h"
#include "StoreEngine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/cutscenes/SubtitleDisplay.h"
#include "game/persistence/PrefKeys.h"

using engine::GameObject;

namespace {

// Joins a listening audio kit, a sound manager with tone clips and a subtitle display whose one
// caption belongs to the clip start0. Tests play sounds through the manager and look at whether
// the panel shows. The captions, panel and label are set before Listen is called, and a first
// frame runs before the tests begin.
class SubtitledScene : public vask::test::StoreEngine {
public:
    SubtitledScene() {
        engine().AddKit<engine::Audio>(std::make_unique<vask::test::ListeningAudio>());
        sound = &vask::test::AddToneSoundManager();
        vask::test::Staged("Subtitles", [this](GameObject& root) {
            display = &root.AddComponent<SubtitleDisplay>();
            display->captions = {{"start0", "Move out! Clear the area."}};
            display->panel = &GameObject::Create("Line");
            display->panel->SetActive(false);
            // The text sits on the panel itself, so switching the panel off hides the words with
            // it.
            display->label = &display->panel->AddComponent<engine::Text>();
            display->Listen();
        });
        Step();
    }
    bool Showing() const { return display->panel->activeSelf(); }

    SoundManagerScript* sound = nullptr;
    SubtitleDisplay* display = nullptr;
};

}  // namespace

TEST(SubtitleDisplay, AVoiceLineShowsItsWordsWhileItIsSpoken) {
    SubtitledScene scene;
    EXPECT_FALSE(scene.Showing());
    scene.sound->TriggerBtnSFX(0);  // a click carries no words
    scene.Step();
    EXPECT_FALSE(scene.Showing());

    scene.sound->TriggerSFX(scene.sound->atStart[0]);
    // No frame is stepped in between: the line must show within the call that plays the clip.
    EXPECT_TRUE(scene.Showing()) << "on by default";
    EXPECT_EQ(scene.display->label->text, "Move out! Clear the area.");
    // The panel must still show at 1.3 s and be gone by 1.7 s, which brackets the shortest time a
    // line stays up.
    scene.StepSeconds(1.3);
    EXPECT_TRUE(scene.Showing()) << "a short line stays long enough to read";
    scene.StepSeconds(0.4);
    EXPECT_FALSE(scene.Showing());
}

TEST(SubtitleDisplay, TheSwitchAtZeroKeepsThemOff) {
    SubtitledScene scene;
    // Set after the display has begun listening, so the switch has to work for a display that is
    // already running.
    engine::PlayerPrefs::SetInt(keys::Subtitles, 0);
    scene.sound->TriggerSFX(scene.sound->atStart[0]);
    EXPECT_FALSE(scene.Showing());
}
