/*
 * Enabling the panel prepares a match in the data holder, where the arena later reads its team
 * sizes and names. OnEnable records the mode, empties the old names and lets SetEnv settle the
 * arena; in a menu scene it goes on to draw the teams and launch. The start button takes the same
 * Launch path with the arena already settled.
 */
#include "game/tdm/MultiplayerHandlerScript.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/menu/LoadingScreen.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"

namespace {
constexpr int kTeamDeathmatch = 1;
constexpr int kPlayerSlot = 1;
constexpr const char* kDefaultPlayerName = "Soldier977";
}  // namespace

void MultiplayerHandlerScript::OnEnable() {
    msh = MMDataPersistenceHolderScript::Instance;
    MMDataPersistenceHolderScript* holder = msh.get();
    // SetEnv uses the holder without a null check, so this return has to stay ahead of it.
    if (!holder) return;
    holder->selectedMode = kTeamDeathmatch;
    // DrawTeams appends to these lists and does not empty them, so a second enable would otherwise
    // double the teams.
    holder->TeamBlueNames.clear();
    holder->TeamRedNames.clear();
    // The arena is chosen before the load can run: without a loading screen it runs at once.
    SetEnv();
    // The main menu is also loaded as "MM" (the weapon store's way back).
    if (const std::string& scene = engine::SceneManager::GetActiveScene().name();
        scene != "MainMenu" && scene != "MM")
        return;
    DrawTeams(*holder);
    Launch();
}

PlayerInfo MultiplayerHandlerScript::RandomBot() const {
    if (BOTS.empty()) return PlayerInfo(0, "Bot");
    // Each draw is independent, so one name can turn up several times in a match.
    return BOTS[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(BOTS.size())))];
}

void MultiplayerHandlerScript::DrawTeams(MMDataPersistenceHolderScript& holder) {
    TeamBluePlayers.clear();
    TeamRedPlayers.clear();
    ownPlayerName = engine::PlayerPrefs::GetString(keys::PlayerName, kDefaultPlayerName);
    // These are highest indices and the loops below include them: 4 gives five members a side, so
    // team A is the player and four bots.
    playerInTeamA = playerInTeamB = 4;
    for (int i = 0; i <= playerInTeamA; ++i)
        TeamBluePlayers.push_back(i == kPlayerSlot ? PlayerInfo(kOwnPlayerID, ownPlayerName) : RandomBot());
    for (int j = 0; j <= playerInTeamB; ++j) TeamRedPlayers.push_back(RandomBot());
    // The order matters: the arena looks a teammate's name up by its index in this list, where
    // index 1 is the player's.
    for (const PlayerInfo& member : TeamBluePlayers) holder.TeamBlueNames.push_back(member.playerName);
    for (const PlayerInfo& member : TeamRedPlayers) holder.TeamRedNames.push_back(member.playerName);
}

void MultiplayerHandlerScript::BtnStartOnClick() {
    Launch();
}

void MultiplayerHandlerScript::Launch() {
    // The load may run later, so the callback holds a reference it can test instead of a bare
    // pointer to the panel.
    const engine::Ref<MultiplayerHandlerScript> self(this);
    LoadingScreen::ShowOrRun([self] {
        const MultiplayerHandlerScript* panel = self.get();
        // An arena index outside the scene list loads nothing; with three scenes, 0 to 2 pass.
        if (!panel || panel->rEnv < 0 || panel->rEnv >= static_cast<int>(panel->sceneNames.size())) return;
        engine::SceneManager::LoadScene(panel->sceneNames[static_cast<std::size_t>(panel->rEnv)]);
    });
}

void MultiplayerHandlerScript::SetEnv() {
    MMDataPersistenceHolderScript* holder = msh.get();
    rEnv = holder->selectedEpisode;
    // No arena chosen: any of them, drawn over the arena list so every draw names a scene.
    if (rEnv < 0) rEnv = engine::Random::Range(0, static_cast<int>(sceneNames.size()));
    // Written back so that a drawn arena counts as the chosen one: the menu steps on from this
    // value for the next match.
    holder->selectedEpisode = rEnv;
}
