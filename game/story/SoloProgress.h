#pragma once
// The level-based solo mode's progress, kept per environment: the next level to play (which is also
// the number of levels cleared, as they are cleared in order) and whether the environment is open.
// The first environment is always open; winning the last level of one opens the next.
#include <string>

class SoloProgress {
public:
    static constexpr int kLevelMode = 2;  ///< the data holder's mode of level-based play

    /// The key of environment `env`'s next level to play.
    static std::string ProgressKey(int env);
    /// The key of environment `env`'s open flag; empty for the first, which needs none.
    static std::string OpenKey(int env);
    /// Levels of `env` cleared, out of its `levels`.
    static int Cleared(int env, int levels);
    /// Level `level` of `env`'s `levels` is won: the frontier moves on only when it was the
    /// frontier, and winning the last level opens the next environment.
    static void LevelWon(int env, int level, int levels);
};
