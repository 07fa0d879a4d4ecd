// The settings as the store keeps them: ranges, defaults and the repair of bad stored values; the
// settings panel's controls, which show, write and apply them.
#include <gtest/gtest.h>

#include "StoreEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundManagerScript.h"
#include "game/menu/SettingsScreen.h"
#include "game/persistence/GameSettings.h"

using engine::GameObject;
using engine::PlayerPrefs;
using GS = GameSettings;

// Each case stores a bad value, reads it through the settings and checks three things: the value
// returned, the value now in the store, and a single log line.
TEST(GameSettings, ABadStoredValueFallsBackIsWrittenBackAndLoggedOnce) {
    struct Case {
        const char* name;
        // The cases hold functions because the store they write to is created later, inside the
        // loop, once for each case.
        std::function<void()> store;
        std::function<float()> read;
        std::function<float()> stored;
        float expected;
    };
    // Two kinds of repair are covered. Quality and volume go to the nearest end of their range: 3
    // becomes 2, -4 becomes 0 and 7.5 becomes 1. Field of view, the frame-rate cap and the switch
    // go to their default: 250 becomes 65 and not the upper limit of 100, 45 becomes 60, and 2
    // becomes 0.
    const Case cases[] = {
        {"field of view out of range", [] { PlayerPrefs::SetInt(keys::FieldOfView, 250); },
         [] { return float(GS::Read(GS::FieldOfView)); },
         [] { return float(PlayerPrefs::GetInt(keys::FieldOfView)); }, 65},
        {"quality 3 is pulled to HIGH", [] { PlayerPrefs::SetInt(keys::GameQuality, 3); },
         [] { return float(GS::Read(GS::GameQuality)); },
         [] { return float(PlayerPrefs::GetInt(keys::GameQuality)); }, 2},
        {"quality below LOW", [] { PlayerPrefs::SetInt(keys::GameQuality, -4); },
         [] { return float(GS::Read(GS::GameQuality)); },
         [] { return float(PlayerPrefs::GetInt(keys::GameQuality)); }, 0},
        {"music volume over full", [] { PlayerPrefs::SetFloat(keys::music, 7.5f); },
         [] { return GS::Read(GS::MusicVolume); }, [] { return PlayerPrefs::GetFloat(keys::music); }, 1},
        {"a frame-rate cap not offered", [] { PlayerPrefs::SetInt(keys::FrameRateCap, 45); },
         [] { return float(GS::FrameRateCap()); },
         [] { return float(PlayerPrefs::GetInt(keys::FrameRateCap)); }, 60},
        {"a string where a number belongs", [] { PlayerPrefs::SetString(keys::FieldOfView, "wide"); },
         [] { return float(GS::Read(GS::FieldOfView)); },
         [] { return float(PlayerPrefs::GetInt(keys::FieldOfView)); }, 65},
        {"a switch holding 2", [] { PlayerPrefs::SetInt(keys::InvertLookY, 2); },
         [] { return float(GS::Read(GS::InvertLookY)); },
         [] { return float(PlayerPrefs::GetInt(keys::InvertLookY)); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vask::test::StoreEngine test;
        c.store();
        // Capture starts after the bad value is stored, so the lines counted below come from
        // reading it.
        engine::LogCapture log;
        // This read has to come before the check of the stored value, because reading is what
        // writes the correction back.
        EXPECT_FLOAT_EQ(c.read(), c.expected);
        EXPECT_FLOAT_EQ(c.stored(), c.expected) << "written back corrected";
        EXPECT_EQ(
            std::ranges::count_if(
                log.lines(), [](const auto& l) { return l.text.find("Settings:") != std::string::npos; }),
            1);
        // With the log emptied, the second read must add no line at all. It finds the corrected
        // value, so a setting read every frame does not fill the log.
        log.Clear();
        c.read();
        EXPECT_TRUE(log.lines().empty()) << "a corrected value is read quietly";
    }
}

TEST(GameSettings, AbsentValuesReadTheirDefaultsWithoutWriting) {
    vask::test::StoreEngine test;
    EXPECT_EQ(GS::Read(GS::FieldOfView), 65);
    EXPECT_EQ(GS::FrameRateCap(), 60);
    EXPECT_TRUE(GS::IsOn(GS::VSync));
    // The reads above returned defaults without storing them, so a default changed later still
    // reaches players who never set the value.
    EXPECT_FALSE(PlayerPrefs::HasKey(keys::FieldOfView));
    // Only the horizontal value is written, and the vertical one reads 8 as well. Once 3 is stored
    // for the vertical, it no longer follows.
    GS::Write(GS::LookSensitivityX, 8);
    EXPECT_FLOAT_EQ(GS::LookSensitivityY(), 8) << "vertical follows horizontal until set";
    GS::SetLookSensitivityY(3);
    EXPECT_FLOAT_EQ(GS::LookSensitivityY(), 3);
    // A write out of range goes to the nearest limit, 130 to 100, whereas an out-of-range value
    // already in the store is replaced by the default of 65.
    GS::Write(GS::FieldOfView, 130);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::FieldOfView), 100) << "writes are clamped";
}

namespace {

/// A settings screen with one control of each kind, as the panel builds them.
struct Panel : vask::test::StoreEngine {
    SettingsScreen* screen = nullptr;
    engine::Slider* music = nullptr;
    engine::Text* musicValue = nullptr;
    engine::Toggle* invert = nullptr;
    engine::Text* quality = nullptr;
    engine::Button *lower = nullptr, *raise = nullptr;

    Panel() {
        // The audio kit is added before the screen, because moving the volume slider sets the mix
        // through Audio::Current().
        engine().AddKit<engine::Audio>(std::make_unique<engine::NullAudio>());
        GameObject& root = GameObject::Create("Settings");
        // The root is off while the controls are bound, so the screen does not open half built. It
        // also lets a test fill the store between building the panel and calling Open().
        root.SetActive(false);
        screen = &root.AddComponent<SettingsScreen>();
        music = &GameObject::Create("Music").AddComponent<engine::Slider>();
        musicValue = &GameObject::Create("MusicValue").AddComponent<engine::Text>();
        screen->BindSlider(SettingsScreen::Setting::MusicVolume, *music, *musicValue);
        invert = &GameObject::Create("Invert").AddComponent<engine::Toggle>();
        screen->BindToggle(SettingsScreen::Setting::InvertY, *invert);
        quality = &GameObject::Create("Quality").AddComponent<engine::Text>();
        lower = &GameObject::Create("Lower").AddComponent<engine::Button>();
        raise = &GameObject::Create("Raise").AddComponent<engine::Button>();
        screen->BindStepper(SettingsScreen::Setting::Quality, *quality, *lower, *raise);
    }
    void Open() {
        screen->gameObject().SetActive(true);
        Step();
    }
};

}  // namespace

TEST(SettingsScreen, OpeningShowsWhatIsStored) {
    Panel panel;
    // Stored before Open(), since opening is when the controls take their values. The store keeps
    // volume from 0 to 1 and the slider runs in percent, so 0.4 shows as 40.
    PlayerPrefs::SetFloat(keys::music, 0.4f);
    PlayerPrefs::SetInt(keys::InvertLookY, 1);
    panel.Open();
    EXPECT_FLOAT_EQ(panel.music->value(), 40);
    EXPECT_EQ(panel.musicValue->text, "40%");
    EXPECT_TRUE(panel.invert->isOn());
    // No quality is stored here, so the text shows the lowest level.
    EXPECT_EQ(panel.quality->text, "LOW");
}

TEST(SettingsScreen, TheVolumeSliderSetsTheMixAndSilenceIsTheSwitchOff) {
    Panel panel;
    panel.Open();
    // Moving the slider takes effect at once, with no step or confirmation: 25 becomes 0.25 in
    // both the store and the mixer. The isMusic switch follows the volume, 1 above silence and 0
    // at silence.
    panel.music->SetValue(25);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(keys::music), 0.25f);
    EXPECT_FLOAT_EQ(engine::Audio::Current().mixVolume(engine::AudioMix::Music), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::isMusic), 1);
    panel.music->SetValue(0);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::isMusic), 0);
    EXPECT_EQ(panel.musicValue->text, "0%");
}

TEST(SettingsScreen, TheQualityStepperStartsFromTheStoredLevelAndStopsAtItsEnds) {
    Panel panel;  // a first run: nothing stored, LOW
    panel.Open();
    // The stored level is already the lowest, so there is nothing to step down to.
    EXPECT_FALSE(panel.lower->interactable());
    panel.raise->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::GameQuality), 1);
    EXPECT_EQ(panel.quality->text, "MEDIUM");
    panel.raise->onClick.Invoke();
    EXPECT_EQ(panel.quality->text, "HIGH");
    EXPECT_FALSE(panel.raise->interactable());
    // Invoking onClick directly goes past the button's disabled state, so this checks that the
    // stepper itself stops at 2 and does not rely on the button being greyed out.
    panel.raise->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::GameQuality), 2) << "never 3";
}

TEST(SettingsScreen, TheMusicFollowsTheMusicVolumeAndNotTheEffects) {
    vask::test::StoreEngine test;
    test.engine().AddKit<engine::Audio>(std::make_unique<engine::NullAudio>());
    // The two volumes differ on purpose. With effects at 0, music sent to the effects mix would be
    // silent, and the checks below could tell the two apart.
    PlayerPrefs::SetFloat(keys::music, 0.25f);
    PlayerPrefs::SetFloat(keys::sound, 0);
    GameObject& root = GameObject::Create("Sound");
    auto& music = GameObject::Create("Music", &root.transform()).AddComponent<engine::AudioSource>();
    auto& sounds = root.AddComponent<SoundManagerScript>();
    sounds.musicSource = &music;
    // No settings screen exists in this test, so the mix volumes checked below must be applied
    // from the store by the sound manager's side.
    sounds.TriggerMusic(0);
    EXPECT_EQ(music.mix(), engine::AudioMix::Music);
    EXPECT_FLOAT_EQ(engine::Audio::Current().mixVolume(engine::AudioMix::Music), 0.25f);
    EXPECT_FLOAT_EQ(engine::Audio::Current().mixVolume(engine::AudioMix::Effects), 0);
}
