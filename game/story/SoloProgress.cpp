/*
 * Keeps solo progress as two preferences per environment, a count of cleared levels and an open
 * flag, and turns a win into changes of them. Nothing is held in memory, so the keys alone connect
 * LevelWon with Cleared.
 */
#include "game/story/SoloProgress.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/PrefKeys.h"

std::string SoloProgress::ProgressKey(int env) {
    return keys::Key(keys::LevelCountEnv, env);
}

std::string SoloProgress::OpenKey(int env) {
    return env <= 0 ? std::string() : keys::Key(keys::isEnv_, env);
}

// A stored 12 in an environment of 10 levels counts as 10. The inner max keeps the upper bound
// from dropping below 0, which std::clamp does not allow.
int SoloProgress::Cleared(int env, int levels) {
    return std::clamp(engine::PlayerPrefs::GetInt(ProgressKey(env)), 0, std::max(0, levels));
}

void SoloProgress::LevelWon(int env, int level, int levels) {
    if (env < 0 || level < 0 || level >= levels) return;
    const int frontier = engine::PlayerPrefs::GetInt(ProgressKey(env));
    // Replaying a level already cleared leaves the frontier where it is.
    if (level == frontier) engine::PlayerPrefs::SetInt(ProgressKey(env), frontier + 1);
    // Tested apart from the frontier, so replaying the last level also opens the next environment
    // if its flag is still 0. Once the flag is set, nothing more is written or logged.
    if (level + 1 == levels && engine::PlayerPrefs::GetInt(OpenKey(env + 1)) == 0) {
        engine::PlayerPrefs::SetInt(OpenKey(env + 1), 1);
        engine::Log::InfoF("Solo: every level of environment ", env, " cleared; environment ", env + 1,
                           " opens");
    }
}
