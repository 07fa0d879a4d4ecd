/*
 * Works out which episodes are open from stored counts, then passes the player's choice to the
 * shared data holder. An unlock is itself stored as a flag, and the lock display reads only those
 * flags. OnEpisodeClick records the choice before it opens the mission panel, so the panel can
 * read it as it is enabled.
 */
#include "game/menu/EpisodeSelectionHandlerScript.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/menu/ButtonSound.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"

using engine::PlayerPrefs;

void EpisodeSelectionHandlerScript::OnEnable() {
    // Runs before the locking loop so that a fresh unlock counts at once: a count of 7 for episode
    // 0 opens episode 1, a count of 6 does not.
    for (int i = 0; i < kEpisodes; ++i)
        if (PlayerPrefs::GetInt(keys::Key(keys::Episode_, i)) > kClearedToUnlockNext)
            PlayerPrefs::SetInt(keys::Key(keys::IsEpisode_, i + 1), 1);
    for (int j = 0; j < kEpisodes; ++j) {
        if (PlayerPrefs::GetInt(keys::Key(keys::IsEpisode_, j)) != 0) continue;
        if (btnEpisode[j]) btnEpisode[j]->SetInteractable(false);
        if (locks[j]) locks[j]->SetActive(true);
    }
    if (const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        Highlight(holder->selectedEpisode);
}

void EpisodeSelectionHandlerScript::OnEpisodeClick(int episodeID) {
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->selectedEpisode = episodeID;
    Highlight(episodeID);
    if (missionSelection) missionSelection->SetActive(true);
    gameObject().SetActive(false);
    PlayButtonSound(0);
}

void EpisodeSelectionHandlerScript::Highlight(int episode) {
    for (int i = 0; i < kEpisodes; ++i)
        if (highlighters[i]) highlighters[i]->SetActive(i == episode);
}
