// The story menus: the mission list of the main menu (progress, faces, the episode it reopens,
// scrolling, starting a mission), the episode panel's locks and the paged mission grid.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeardSounds.h"
#include "Staged.h"
#include "StoreEngine.h"
#include "content/scenes/StoryMissionPanel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/menu/EpisodeMissionSelectionScript.h"
#include "game/menu/EpisodeSelectionHandlerScript.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MainMenuHandler.h"
#include "game/menu/MissionSelectionScreen.h"
#include "game/menu/PulseAnimation.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PlayerPrefsManager.h"
#include "game/persistence/PrefKeys.h"

using engine::GameObject;
using engine::PlayerPrefs;
using vask::test::ListeningAudio;
using vask::test::Staged;

namespace {

// Stores the number of finished missions, which is also the zero-based index of the next one. The
// tests call it before opening the panel that reads it.
void SetProgress(int episode, int done) {
    PlayerPrefs::SetInt(keys::Key(keys::Episode_, episode), done);
}

/// The menu's handler with the story panel showing: its play starts the selected episode.
void AddStoryHandler() {
    auto& handler = GameObject::Create("Handler").AddComponent<MainMenuHandler>();
    // Only the story slot gets an object and the others stay empty, so the story panel is the one
    // that decides what play does.
    handler.screen.resize(MainMenuHandler::kPanelCount);
    handler.screen[MainMenuHandler::kStory] = &GameObject::Create("StoryShown");
}

/// Runs a function when its object is switched on.
class OnEnableProbe : public engine::Component {
public:
    std::function<void()> onEnable;
    void OnEnable() override {
        // Calling an empty std::function throws, so a probe without a function does nothing.
        if (onEnable) onEnable();
    }
};

/// A main menu on a first-run store: data holder, sound manager, the UI kit laying out a phone-wide
/// screen, and the menu's play operation.
class MenuScene : public vask::test::StoreEngine {
public:
    // The screen and audio kits go in first, then the stored preferences and the holder, and last
    // the sound manager and the play handler that work with them.
    MenuScene() {
        engine().AddKit<engine::UISystem>(std::make_unique<engine::UISystem>()).SetScreenSize({2400, 1080});
        // AddKit hands back the base type. The downcast holds because the object was created as a
        // ListeningAudio in this same statement.
        audio =
            static_cast<ListeningAudio*>(&engine().AddKit<engine::Audio>(std::make_unique<ListeningAudio>()));
        GameObject::Create("Prefs").AddComponent<PlayerPrefsManager>();
        holder = &GameObject::Create("Holder").AddComponent<MMDataPersistenceHolderScript>();
        // Names exist for episodes 0 and 1 only. A later episode has no scene name at all, which
        // the play test uses.
        holder->episodeSceneName = {"Yard", "Docks"};
        vask::test::AddToneSoundManager();
        AddStoryHandler();
    }
    /// The shipped story panel, its faces told apart by size.
    MissionSelectionScreen& OpenList() {
        engine::World::Current().BeginConstruction();
        engine::RectTransform& canvas = engine::UISystem::CreateCanvas("Menu");
        screen = &content::AddStoryMissionPanel(canvas);
        // Face k gets size k + 1, giving 1, 2 and 3, before construction ends and the first frame
        // runs. Faces shown from then on carry a size that FaceOf can read back.
        for (int face = 0; face < 3; ++face)
            screen->missionButtonStateSprites[face].size = glm::vec2(static_cast<float>(face + 1));
        engine::World::Current().EndConstruction();
        Step();
        return *screen;
    }
    // Takes a zero-based index and needs OpenList() first, as the screen pointer is null until
    // then.
    const MissionSelectionScreen::MissionButton& Mission(int m) const {
        return screen->Episode_Missions[static_cast<std::size_t>(m)];
    }
    // Reverses the sizes given in OpenList: a width of 1 is face 0 and a width of 3 is face 2.
    int FaceOf(int m) const { return static_cast<int>(Mission(m).face->sprite.size.x) - 1; }

    ListeningAudio* audio;
    MMDataPersistenceHolderScript* holder;
    MissionSelectionScreen* screen = nullptr;
};

}  // namespace

// With nothing stored, the done count is 0, so mission index 0 is current and every other one is
// locked. Face, button, highlight and pulse have to agree on that for each mission.
TEST(MissionSelectionScreen,
     AFirstRunOpensEpisode1WithMission1CurrentTheRestLockedAndEveryEpisodeAt0Percent) {
    MenuScene menu;
    MissionSelectionScreen& list = menu.OpenList();
    EXPECT_EQ(list.tempSelectedEpisodeID, 0);
    EXPECT_EQ(menu.holder->selectedEpisode, 0);
    // Stops the test on a wrong count, since the loop below indexes the list without a bounds
    // check.
    ASSERT_EQ(list.Episode_Missions.size(), 20u);
    for (int m = 0; m < 20; ++m) {
        SCOPED_TRACE(m);
        const auto& mission = menu.Mission(m);
        const bool current = m == 0;
        EXPECT_EQ(menu.FaceOf(m),
                  current ? MissionSelectionScreen::kCurrent : MissionSelectionScreen::kLocked);
        EXPECT_EQ(mission.button->interactable(), current);
        EXPECT_EQ(mission.playable->activeSelf(), current);
        EXPECT_EQ(mission.highlight->activeSelf(), current);
        EXPECT_EQ(mission.pulse->enabled(), current);
        // Labels count from 1 and are padded to two digits: index 8 reads "09" and index 9 reads
        // "10".
        EXPECT_EQ(mission.number->text, (m < 9 ? "0" : "") + std::to_string(m + 1));
    }
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(list.progressionTM[static_cast<std::size_t>(e)]->text, "0%");
        EXPECT_EQ(list.arrow[static_cast<std::size_t>(e)]->activeSelf(), e == 0);
        EXPECT_EQ(list.episodeButtonHolder[static_cast<std::size_t>(e)].selection->activeSelf(), e == 0);
    }
    // Object names count from 0 while labels count from 1, so the button labelled "01" belongs to
    // Mission_0.
    GameObject* byName = GameObject::Find("Mission_0");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(list.CurrentMissionButton(), byName->GetComponent<engine::Button>());
}

// Each of the 20 missions is worth 5 percent. With 3 done the label reads 15%, the bar stands at
// 0.15, indices 0 to 2 are done and index 3 is current.
TEST(MissionSelectionScreen, ProgressShowsAsPercentBarAndDoneCurrentLockedFaces) {
    struct Case {
        int done;
        const char* label;
        int current;  ///< -1: the episode is complete
    };
    for (const Case c : {Case{1, "5%", 1}, Case{3, "15%", 3}, Case{5, "25%", 5}, Case{19, "95%", 19},
                         Case{20, "100%", -1}}) {
        SCOPED_TRACE(c.done);
        MenuScene menu;
        SetProgress(2, c.done);
        // The progress belongs to episode 2, so the list has to reopen that episode for the
        // mission checks below to see it. Episode 1 is checked to stay at 0%.
        PlayerPrefs::SetInt(keys::LastEpisodeClick, 2);
        MissionSelectionScreen& list = menu.OpenList();
        EXPECT_EQ(list.progressionTM[2]->text, c.label);
        EXPECT_FLOAT_EQ(list.progressionBar[2]->fillAmount, c.done / 20.0f);
        EXPECT_EQ(list.progressionTM[1]->text, "0%");
        EXPECT_EQ(menu.holder->selectedEpisode, 2) << "the list reopens the episode last clicked";
        for (int m = 0; m < 20; ++m) {
            SCOPED_TRACE(m);
            // The current mission is tested first. In the complete case it is -1, which matches no
            // index, and all 20 missions fall through to done.
            const int face = m == c.current ? MissionSelectionScreen::kCurrent
                             : m < c.done   ? MissionSelectionScreen::kDone
                                            : MissionSelectionScreen::kLocked;
            EXPECT_EQ(menu.FaceOf(m), face);
            // Finished missions stay playable along with the current one, hence "up to and
            // including". With 3 done, indices 0 to 3 can be pressed.
            EXPECT_EQ(menu.Mission(m).button->interactable(), m <= c.done);
            EXPECT_EQ(menu.Mission(m).highlight->activeSelf(), m == c.current);
        }
        // A complete episode has no current mission, so the list returns null and a caller has to
        // allow for that.
        EXPECT_EQ(list.CurrentMissionButton(),
                  c.current < 0 ? nullptr : menu.Mission(c.current).button.get());
    }
}

// The list opens on episode 0, where the first mission is already in view. Episode 1 has 12
// missions done, so its current mission is index 12, far enough down to need scrolling.
TEST(MissionSelectionScreen, AnEpisodeClickIsStoredPlaysClick0AndScrollsItsCurrentMissionIntoView) {
    MenuScene menu;
    SetProgress(1, 12);
    MissionSelectionScreen& list = menu.OpenList();
    const engine::RectTransform& view = *list.missionHolderScrollReact->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(list.missionHolderScrollReact->content->anchoredPosition.y, 0)
        << "mission 1 needs no scroll";
    // Sounds are counted against this baseline, so click sounds played before this point do not
    // affect the checks.
    const int clicksBefore = menu.audio->Count("click0");

    list.episodeButtonHolder[1].button->onClick.Invoke();
    // The rectangles are read after a frame, once the scroll has been applied.
    menu.Step();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::LastEpisodeClick), 1);
    EXPECT_EQ(menu.audio->Count("click0"), clicksBefore + 1);
    EXPECT_EQ(menu.holder->selectedEpisode, 1);
    EXPECT_EQ(list.tempSelectedEpisodeID, 1);
    // With y pointing down, min.y is the top edge. The mission must lie wholly inside the view,
    // with its top edge in the upper half.
    const engine::UIRect target =
        menu.Mission(12).button->GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_GE(target.min.y, view.screenRect().min.y);
    EXPECT_LE(target.max.y, view.screenRect().max.y);
    EXPECT_LT(target.min.y, view.screenRect().center().y) << "near the top of the view (y down)";

    list.OnEpisodeClick(1);
    EXPECT_EQ(menu.audio->Count("click0"), clicksBefore + 2) << "the same episode again only clicks";
}

// Replays mission 1 of an episode with three done, so the choice differs from the current mission
// 3. The order to keep is click sound, overlay, then the mission choice and scene change once
// loading is over.
TEST(MissionSelectionScreen,
     AMissionClickSoundsFirstThenTheLoadingScreenAndOnlyThenChoosesAndPlaysTheMission) {
    MenuScene menu;
    // An empty scene under episode 0's name is enough, as only the name of the active scene is
    // checked.
    menu.engine().scenes().Register("Yard", [](engine::Scene&) {});
    SetProgress(0, 3);
    menu.OpenList();
    LoadingScreen* loading = nullptr;
    // Keeps -1 if the overlay never appears, which cannot equal the expected count, so a missing
    // overlay fails as well as a late sound.
    int clicksWhenShown = -1;
    Staged("Loading", [&](GameObject& root) {
        loading = &root.AddComponent<LoadingScreen>();
        loading->loadingstatusTim = 0.01f;
        GameObject& overlay = GameObject::Create("Overlay", &root.transform());
        // The overlay is off before the probe is added, so the probe's function is in place by the
        // time the loading screen switches it on.
        overlay.SetActive(false);
        overlay.AddComponent<OnEnableProbe>().onEnable = [&] {
            clicksWhenShown = menu.audio->Count("click0");
        };
        loading->Loading_BG = &overlay;
    });
    const int clicksBefore = menu.audio->Count("click0");

    menu.Mission(1).button->onClick.Invoke();
    // The probe read the count at the moment the overlay came on. One click more than before means
    // the sound had already been requested by then.
    EXPECT_EQ(clicksWhenShown, clicksBefore + 1);
    EXPECT_TRUE(menu.Mission(1).highlight->activeSelf());
    EXPECT_FALSE(menu.Mission(3).highlight->activeSelf());
    EXPECT_EQ(menu.FaceOf(3), MissionSelectionScreen::kDone) << "the current mark moves to the choice";
    // Two separate seconds bracket the end of loading: the choice must still be unset after the
    // first and made by the second.
    menu.StepSeconds(1);
    EXPECT_EQ(menu.holder->selectedMission, 0) << "not yet: the loading screen is still counting";
    menu.StepSeconds(1);
    EXPECT_EQ(menu.holder->selectedMission, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Yard");
}

// Covers three outcomes: a scene that is named and registered, one that is named only, and an
// episode beyond the two names. The last two log an error and leave the menu scene active.
TEST(MainMenuHandler, PlayLoadsTheSelectedEpisodesSceneAndAnEpisodeWithoutOneStaysInTheMenu) {
    struct Case {
        int episode;
        const char* sceneAfter;
        bool error;
    };
    for (const Case c : {Case{0, "Yard", false}, Case{1, "Menu", true}, Case{3, "Menu", true}}) {
        SCOPED_TRACE(c.episode);
        MenuScene menu;
        menu.engine().scenes().Register("Yard", [](engine::Scene&) {});
        // The handler is made again as part of this scene, so the instance used below belongs to
        // the menu that play is meant to leave. The holder is written after the load and so has to
        // outlive it.
        menu.LoadScene("Menu", [](engine::Scene&) { AddStoryHandler(); });
        menu.holder->selectedEpisode = c.episode;  // "Docks" (episode 1) is named but not registered
        const int clicksBefore = menu.audio->Count("click0");
        MainMenuHandler::instance->OnBtnPlayClick();
        menu.Step();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.sceneAfter);
        EXPECT_EQ(menu.log().CountErrors() > 0, c.error);
        // The click sounds once in every case, including those where no scene can be loaded.
        EXPECT_EQ(menu.audio->Count("click0"), clicksBefore + 1);
    }
}

// Seven cleared missions unlock the following episode and six do not. Both sides of that limit are
// tried for episodes 1 and 3.
TEST(EpisodeSelectionHandlerScript, MoreThanSixClearedUnlocksTheNextEpisodeAndLockedOnesCannotBePressed) {
    struct Case {
        int episode, cleared;
        bool nextUnlocked;
    };
    for (const Case c :
         {Case{-1, 0, false}, Case{1, 7, true}, Case{1, 6, false}, Case{3, 7, true}, Case{3, 6, false}}) {
        SCOPED_TRACE(std::to_string(c.episode) + " " + std::to_string(c.cleared));
        MenuScene menu;
        const int next = c.episode < 0 ? 4 : c.episode + 1;  // -1: a first run, episode 4
        // Stores the next episode as locked, so a 1 found afterwards can only have been written by
        // the panel.
        PlayerPrefs::SetInt(keys::Key(keys::IsEpisode_, next), 0);
        if (c.episode >= 0) SetProgress(c.episode, c.cleared);
        EpisodeSelectionHandlerScript* panel = nullptr;
        Staged("Episodes", [&](GameObject& root) {
            panel = &root.AddComponent<EpisodeSelectionHandlerScript>();
            for (int i = 0; i < EpisodeSelectionHandlerScript::kEpisodes; ++i) {
                panel->btnEpisode[i] =
                    &GameObject::Create("Button", &root.transform()).AddComponent<engine::Button>();
                panel->locks[i] = &GameObject::Create("Lock", &root.transform());
                // Locks start switched off, so a lock that shows was switched on by the panel.
                panel->locks[i]->SetActive(false);
            }
        });
        EXPECT_EQ(PlayerPrefs::GetInt(keys::Key(keys::IsEpisode_, next)), c.nextUnlocked ? 1 : 0);
        for (int i = 0; i < EpisodeSelectionHandlerScript::kEpisodes; ++i) {
            SCOPED_TRACE(i);
            // Two locks can apply at once. With episode 1 at 6 cleared, 2 and 4 are locked; at 7
            // only 4 is. With episode 3 at 7, episode 4 is itself the next one and is opened, so
            // nothing stays locked.
            const bool locked = (i == next && !c.nextUnlocked) || (i == 4 && next != 4);  // 4: first-run lock
            EXPECT_EQ(panel->btnEpisode[i]->interactable(), !locked);
            EXPECT_EQ(panel->locks[i]->activeSelf(), locked);
        }
    }
}

// Buttons and locks are left unset here, as only the highlighters and the mission panel matter.
// The highlight must first follow the stored episode 1 and then move to 3, with exactly one lit
// each time.
TEST(EpisodeSelectionHandlerScript, ChoosingAnEpisodeMovesTheHighlightAndOpensTheMissionPanel) {
    MenuScene menu;
    menu.holder->selectedEpisode = 1;
    GameObject& missions = GameObject::Create("Missions");
    missions.SetActive(false);
    EpisodeSelectionHandlerScript* panel = nullptr;
    GameObject& root = Staged("Episodes", [&](GameObject& o) {
        panel = &o.AddComponent<EpisodeSelectionHandlerScript>();
        for (auto& highlighter : panel->highlighters)
            highlighter = &GameObject::Create("Highlight", &o.transform());
        panel->missionSelection = &missions;
    });
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->highlighters[i]->activeSelf(), i == 1);
    const int clicksBefore = menu.audio->Count("click0");
    panel->OnEpisodeClick(3);
    EXPECT_EQ(menu.holder->selectedEpisode, 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->highlighters[i]->activeSelf(), i == 3);
    // The episode panel switches itself off when it opens the missions, so the two are not shown
    // together.
    EXPECT_TRUE(missions.activeSelf());
    EXPECT_FALSE(root.activeSelf());
    EXPECT_EQ(menu.audio->Count("click0"), clicksBefore + 1);
}

namespace {

/// A page of `buttons` mission buttons, each with its count and title labels, highlight and lock.
engine::Prefab Page(int buttons) {
    // The count is captured by value because the builder function runs later, when a page is made
    // from the prefab, after this call has returned. The grid test also looks up "Title" by name,
    // so the child names matter.
    return engine::Prefab("Page", [buttons](GameObject& page) {
        for (int b = 0; b < buttons; ++b) {
            GameObject& button = GameObject::Create("Button", &page.transform());
            button.AddComponent<engine::Button>();
            GameObject::Create("Count", &button.transform()).AddComponent<engine::Text>();
            GameObject::Create("Title", &button.transform()).AddComponent<engine::Text>();
            GameObject::Create("Highlight", &button.transform()).SetActive(false);
            GameObject::Create("Lock", &button.transform()).SetActive(false);
        }
    });
}

// Bundles the script with its root object, so a test can close and reopen the grid through the
// root. Neither pointer is owned here.
struct Grid {
    EpisodeMissionSelectionScript* grid = nullptr;
    GameObject* root = nullptr;

    // Gives the index of the showing page when exactly one is active, or -1 when none is.
    int ShownPage() const {
        int shown = -1;
        for (std::size_t k = 0; k < grid->screen.size(); ++k)
            if (grid->screen[k]->activeSelf()) shown = shown < 0 ? static_cast<int>(k) : -2;
        return shown;
    }
    // Judges by whether the button can be pressed, not by the lock picture. The index runs across
    // all pages, so 26 is the first button of the second page.
    bool Locked(int index) const { return !grid->btnLevels[static_cast<std::size_t>(index)]->interactable(); }
};

// Every page has 26 buttons, so 3 pages make 78. The default limit of 100 lies above that and
// hides none of them; a test of hiding passes a smaller one.
Grid AddGrid(int pages, int levelLimit = 100) {
    Grid g;
    g.root = &Staged("Grid", [&](GameObject& root) {
        g.grid = &root.AddComponent<EpisodeMissionSelectionScript>();
        g.grid->screenTemplate = Page(26);
        g.grid->screenCount = pages;
        g.grid->screenParentObj = &GameObject::Create("Pages", &root.transform());
        g.grid->prefixTag = "LevelCount";
        g.grid->levelLimit = levelLimit;
        for (auto& pageButton : g.grid->screenBtns)
            pageButton = &GameObject::Create("PageButton", &root.transform()).AddComponent<engine::Button>();
    });
    return g;
}

}  // namespace

// The page is the progress divided by 26, rounded down and held to the last page: 25 gives 0, 26
// gives 1, 52 gives 2, and 90 would give 3 but stays at 2.
TEST(EpisodeMissionSelectionScript, TheGridOpensOnThePageOfTheNextMissionWithLaterOnesLocked) {
    struct Case {
        int progress, page;
    };
    for (const Case c :
         {Case{0, 0}, Case{25, 0}, Case{26, 1}, Case{51, 1}, Case{52, 2}, Case{77, 2}, Case{90, 2}}) {
        SCOPED_TRACE(c.progress);
        MenuScene menu;
        menu.holder->selectedEpisode = 0;
        PlayerPrefs::SetInt(keys::LevelCount, c.progress);
        const Grid g = AddGrid(3);
        // The progress is passed on unchanged even when it lies past the last button, as with 90
        // in a grid of 78.
        EXPECT_EQ(menu.holder->selectedMission, c.progress);
        EXPECT_EQ(g.ShownPage(), c.page);
        EXPECT_EQ(g.grid->countScreenIndex, c.page);
        // Button 0 pages back and button 1 pages forward, and each is disabled where no page lies
        // in its direction.
        EXPECT_EQ(g.grid->screenBtns[0]->interactable(), c.page > 0);
        EXPECT_EQ(g.grid->screenBtns[1]->interactable(), c.page < 2);
        ASSERT_EQ(g.grid->btnLevels.size(), 78u);
        // Checks the two buttons on either side of the lock boundary: the next mission is open and
        // highlighted, the one after it is neither. For progress 77 only the first of them exists.
        for (const int i : {c.progress, c.progress + 1}) {
            if (i >= 78) continue;  // past the grid: the last page, nothing to mark
            EXPECT_EQ(g.Locked(i), i > c.progress) << i;
            EXPECT_EQ(g.grid->levelHighLighter[static_cast<std::size_t>(i)]->activeSelf(), i == c.progress)
                << i;
        }
    }
}

// Two pages make 52 buttons and the limit is 30. The buttons past the limit are still created and
// counted in the total, but are switched off.
TEST(EpisodeMissionSelectionScript, ButtonsAreNumberedAndTitledAcrossPagesAndHiddenPastTheLimit) {
    MenuScene menu;
    menu.holder->selectedEpisode = 0;
    const Grid g = AddGrid(2, 30);
    ASSERT_EQ(g.grid->screen.size(), 2u);
    EXPECT_EQ(g.grid->screen[0]->name, "Screen_1");
    EXPECT_EQ(g.grid->screen[1]->name, "Screen_2");
    EXPECT_EQ(g.grid->totalCount, 52);
    const GameObject& third = g.grid->btnLevels[2]->gameObject();
    EXPECT_EQ(third.name, "3");
    EXPECT_EQ(g.grid->LevelTextCount[2]->text, "3");
    // Both numbers count from 1, so episode 0 and button index 2 read "1-3".
    EXPECT_EQ(third.transform().Find("Title")->gameObject().GetComponent<engine::Text>()->text,
              "MISSION 1-3");
    // Index 29 is the thirtieth button and the last one within the limit. It sits on the second
    // page, so the numbering has to carry on from the first.
    EXPECT_EQ(g.grid->btnLevels[29]->gameObject().activeSelf(), true);
    EXPECT_EQ(g.grid->btnLevels[30]->gameObject().activeSelf(), false) << "button 31 is past the limit";
}

// The two stored progress values differ on purpose: 5 would open page 0, while the environment
// value 30 for episode 1 opens page 1. The result shows which of them was read.
TEST(EpisodeMissionSelectionScript, TheEnvironmentModeReadsItsOwnProgressAndALevelClickChoosesAndMarks) {
    MenuScene menu;
    menu.holder->selectedMode = 2;
    menu.holder->selectedEpisode = 1;
    PlayerPrefs::SetInt(keys::LevelCount, 5);
    PlayerPrefs::SetInt(keys::Key(keys::LevelCountEnv, 1), 30);
    const Grid g = AddGrid(2);
    EXPECT_EQ(menu.holder->selectedMission, 30);
    EXPECT_EQ(g.ShownPage(), 1);
    EXPECT_EQ(g.grid->btnLevels[0]
                  ->gameObject()
                  .transform()
                  .Find("Title")
                  ->gameObject()
                  .GetComponent<engine::Text>()
                  ->text,
              "MISSION 2-1");
    // Button 4 is on the page not showing, so its handler is invoked directly. The choice and the
    // highlight both have to leave mission 30.
    g.grid->btnLevels[4]->onClick.Invoke();
    EXPECT_EQ(menu.holder->selectedMission, 4);
    for (int i : {4, 30})
        EXPECT_EQ(g.grid->levelHighLighter[static_cast<std::size_t>(i)]->activeSelf(), i == 4);
}

// Starts at page 0, goes forward to the last of three pages, where the forward button is disabled,
// then one back, where it is enabled again.
TEST(EpisodeMissionSelectionScript, PagingStopsAtBothEndsAndTheGridReopensOnThePageLastShown) {
    MenuScene menu;
    menu.holder->selectedEpisode = 0;
    const Grid g = AddGrid(3);
    g.grid->BtnOnNextScreenClick();
    g.grid->BtnOnNextScreenClick();
    EXPECT_EQ(g.ShownPage(), 2);
    EXPECT_FALSE(g.grid->screenBtns[1]->interactable());
    EXPECT_TRUE(g.grid->screenBtns[0]->interactable());
    g.grid->BtnOnPreviousScreenClick();
    EXPECT_EQ(g.ShownPage(), 1);
    EXPECT_TRUE(g.grid->screenBtns[1]->interactable());

    // Closing the grid empties its button list and resets its total. Without that, reopening would
    // add new entries to the old ones and the indices would no longer match the missions.
    g.root->SetActive(false);
    EXPECT_TRUE(g.grid->btnLevels.empty());
    EXPECT_EQ(g.grid->totalCount, 0);
    menu.Step();
    g.root->SetActive(true);
    EXPECT_EQ(g.grid->screen.size(), 3u) << "the old pages are gone, three new ones made";
    EXPECT_EQ(g.ShownPage(), 1) << "progress 0 would open page 0; the page last shown wins";
}
