// The profile panel: the cleaning of a typed name, DONE's checks in their order, the avatar ends
// and the flag picker.
#include <gtest/gtest.h>

#include "StoreEngine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/menu/CountrySelectionScreenHandler.h"
#include "game/menu/PlayerProfileCustomizationScreen.h"
#include "game/persistence/PrefKeys.h"

using engine::GameObject;
using engine::PlayerPrefs;
using Screen = PlayerProfileCustomizationScreen;

// Drives the profile panel through its click handlers and reads the outcome from PlayerPrefs, the
// warning text and the active state of its objects. The name table calls the static CleanName
// alone and needs no engine. The panel tests share a fixture that builds the panel hidden, so a
// test can store its preferences first and then call Open. Those preferences are the state that
// carries from one click to the next. The country picker is built by itself and stores its choice
// under the same flag key that DONE depends on.
TEST(PlayerName, IsCleanedBeforeItIsStored) {
    const std::string kib(1024, 'x');
    struct Case {
        const char* name;
        std::string typed, stored;
    };
    // Some rows are worked sums. Eighteen É are 36 bytes of UTF-8, yet sixteen of them, 32 bytes,
    // are kept. Nine pairs of e and accent are 18 characters, so eight pairs stay. In the broken
    // row \xC3 wants a continuation byte but \x28 is a plain "(", so only the lead byte goes, as
    // does \xFF. In the last row the first sixteen characters are fifteen letters and a space, so
    // the end has to be trimmed after the cut as well.
    const Case cases[] = {
        {"plain", "Soldier977", "Soldier977"},
        {"spaces at both ends go, inner ones stay", "  Ace  Pilot \t", "Ace  Pilot"},
        {"only spaces", "    \u3000 \u00A0 ", ""},
        {"emoji count as one character each", "\U0001F525Fire\U0001F525", "\U0001F525Fire\U0001F525"},
        {"sixteen characters, not bytes",
         "\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9"
         "\u00C9\u00C9",
         "\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9"},
        {"combining marks are characters of their own",
         "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301",
         "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"},
        {"right-to-left and left-to-right marks go", "\u202EgnaB\u202C\u200F\u200E", "gnaB"},
        {"zero-width characters go", "Gh\u200Bo\u200Dst\uFEFF", "Ghost"},
        {"control characters go", "Bad\nName\x07\x1B[31m", "BadName[31m"},
        {"broken UTF-8 goes", "Ok\xC3\x28\xFFGo", "Ok(Go"},
        {"1 KiB of text is cut to sixteen", kib, std::string(16, 'x')},
        {"a cut does not leave a space at the end", "ABCDEFGHIJKLMNO  tail", "ABCDEFGHIJKLMNO"},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure, since all rows fail at the same line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Screen::CleanName(c.typed), c.stored);
    }
}

namespace {

/// A profile panel with its name field, avatar buttons, three flags, tick and warning.
struct Profile : vask::test::StoreEngine {
    Screen* screen = nullptr;
    engine::InputField* field = nullptr;

    Profile() {
        engine().AddKit<engine::Input>(std::make_unique<engine::Input>());
        engine().AddKit<engine::UISystem>(std::make_unique<engine::UISystem>());
        GameObject& root = GameObject::Create("Profile");
        // Hidden before the component is added, so that what it does on being shown waits for the
        // fields below and for the preferences each test sets.
        root.SetActive(false);
        screen = &root.AddComponent<Screen>();
        field = &GameObject::Create("Name").AddComponent<engine::InputField>();
        field->characterLimit = Screen::kMaxNameCharacters;
        screen->playerNameIF = field;
        for (auto& hint : screen->handsT) hint = &GameObject::Create("Hint");
        // Slot 0 is the button back and slot 1 the button onward, the ends that the avatar test
        // checks.
        screen->profileBtnHandlers = {&GameObject::Create("Prev").AddComponent<engine::Button>(),
                                      &GameObject::Create("Next").AddComponent<engine::Button>()};
        // The pictures stay at their defaults; these tests look at indices and stored numbers, so
        // only the list sizes count.
        screen->playerIcon.resize(Screen::kAvatarCount);
        screen->flagsSprites.resize(3);
        for (int i = 0; i < 3; ++i)
            screen->flagHolder.push_back({&GameObject::Create("Mark"), nullptr, nullptr});
        screen->warningTM = &GameObject::Create("Warning").AddComponent<engine::Text>();
        screen->tick = &GameObject::Create("Tick");
        // Hiding the panel is this fixture's way of closing it, which is what open() then reads.
        screen->close = [root = &root] { root->SetActive(false); };
    }
    // Preferences that the panel should start from must be stored before this call.
    void Open() {
        screen->gameObject().SetActive(true);
        Step();
    }
    bool open() const { return screen->gameObject().activeSelf(); }
    const std::string& warning() const { return screen->warningTM->text; }
};

}  // namespace

// DONE stops at the first check that fails and shows that one warning. The test removes one cause
// after another, flag, name and tick, so that the fourth click is the one that closes the panel.
TEST(PlayerProfileCustomizationScreen, DoneChecksTheFlagThenTheNameThenThePrivacyTick) {
    Profile p;
    // -1 lies below the flag indices, 0 to 2 here, and so stands for no choice; 0 would be the
    // first flag.
    PlayerPrefs::SetInt(keys::SelectedFlagID, -1);
    PlayerPrefs::SetInt(keys::isChecked, 0);
    p.Open();
    p.field->SetText("   ");
    p.screen->BtnOnDoneClick();
    EXPECT_EQ(p.warning(), "Please Select The Flag!") << "the flag first, though the name is empty too";
    // "unset" would come back if the key had never been written, so an empty result proves that
    // DONE stored the name before it refused.
    EXPECT_EQ(PlayerPrefs::GetString(keys::PlayerName, "unset"), "")
        << "the empty name is stored all the same";
    p.screen->BtnOnSelectCountry(2);
    EXPECT_TRUE(p.screen->flagHolder[2].mark->activeSelf());
    p.screen->BtnOnDoneClick();
    EXPECT_EQ(p.warning(), "Please Enter Your Name!");
    // The direction mark stands between the leading space and the name; both must go for the
    // "Raven" checked at the end.
    p.field->SetText(" \u202ERaven ");
    p.screen->BtnOnDoneClick();
    EXPECT_EQ(p.warning(), "Please Accept The Privacy Policy");
    EXPECT_TRUE(p.open());
    p.screen->BtnOnPrivacyPolicyAccept();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::isChecked), 1);
    p.screen->BtnOnDoneClick();
    EXPECT_FALSE(p.open());
    EXPECT_EQ(PlayerPrefs::GetString(keys::PlayerName), "Raven");
}

// No DONE is clicked here, so the write can only come from the panel being hidden. The zero-width
// character sits before the trailing spaces, and both have to go.
TEST(PlayerProfileCustomizationScreen, ANameIsKeptWhenThePanelIsLeftWithoutDone) {
    Profile p;
    p.Open();
    p.field->SetText("  Nightjar\u200B  ");
    p.screen->gameObject().SetActive(false);
    EXPECT_EQ(PlayerPrefs::GetString(keys::PlayerName), "Nightjar");
}

TEST(PlayerProfileCustomizationScreen, TheAvatarButtonsStopAtTheEnds) {
    Profile p;
    // Avatar 4 is the last one, so the button onward must be off as soon as the panel opens.
    PlayerPrefs::SetInt(keys::playerIconID, 4);
    p.Open();
    EXPECT_FALSE(p.screen->profileBtnHandlers[1]->interactable());
    // The argument 0 steps back, here from 4 to 3.
    p.screen->SetPlayerAvatar(0);
    EXPECT_TRUE(p.screen->profileBtnHandlers[1]->interactable());
    EXPECT_EQ(PlayerPrefs::GetInt(keys::playerIconID), 3);
    // Three of the six steps lead from 3 to 0; the other three must leave the index at 0 and not
    // take it to -1.
    for (int i = 0; i < 6; ++i) p.screen->SetPlayerAvatar(0);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::playerIconID), 0);
    EXPECT_FALSE(p.screen->profileBtnHandlers[0]->interactable());
}

TEST(CountrySelectionScreenHandler, AFlagIsStoredInOneTapAndThePickerGoesHome) {
    vask::test::StoreEngine test;
    auto& picker = GameObject::Create("Flags").AddComponent<CountrySelectionScreenHandler>();
    // Enough flags that index 7 is within the list.
    picker.flagsSprites.resize(20);
    int home = 0;
    // Counting the calls, rather than setting a flag, would also show a second call for the same
    // tap.
    picker.goHome = [&home] { ++home; };
    picker.OnFlagClick(7);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::SelectedFlagID), 7);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::MMT), 1);
    EXPECT_FALSE(picker.gameObject().activeSelf());
    EXPECT_EQ(home, 1);
}
