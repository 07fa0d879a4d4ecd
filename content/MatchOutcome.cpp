/*
 * Update copies the running match's score into match_, OnDestroy folds match_ into the static run_
 * when the object goes, and Summary adds the two. BeginRun wipes run_, so it belongs before the
 * first match. The payout is noticed by polling the result screen found in Start.
 */
#include "content/MatchOutcome.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/tdm/DTMManagerScript.h"
#include "game/tdm/TDMVictoryDefeatScript.h"

MatchOutcome* MatchOutcome::current_ = nullptr;
MatchOutcome::Tally MatchOutcome::run_;

namespace {

/// The scene's result screen, shown or not.
TDMVictoryDefeatScript* FindResultScreen() {
    for (const auto& object : engine::World::Current().objects())
        if (auto* screen = object->GetComponent<TDMVictoryDefeatScript>()) return screen;
    return nullptr;
}

}  // namespace

void MatchOutcome::BeginRun(bool endsWithMatch) {
    run_ = Tally{.endsWithMatch = endsWithMatch};
}

void MatchOutcome::Awake() {
    current_ = this;
}

void MatchOutcome::Start() {
    screen_ = FindResultScreen();
}

void MatchOutcome::OnDestroy() {
    TakeScore();
    ++run_.matches;
    // Score and result are overwritten, as the summary reports the last match; the counts below
    // add up.
    run_.teamA = match_.teamA;
    run_.teamB = match_.teamB;
    run_.result = match_.result;
    run_.kills += match_.kills;
    run_.deaths += match_.deaths;
    run_.coins += match_.coins;
    // The next match's watcher may have taken the slot already, and must keep it.
    if (current_ == this) current_ = nullptr;
}

void MatchOutcome::TakeScore() {
    const DTMManagerScript* match = DTMManagerScript::Instance;
    if (!match) return;
    match_.teamA = match->TeamAKills;
    match_.teamB = match->TeamBKills;
    // The player's own row is picked by playerID; if none matches, the earlier counts stay.
    for (const PlayerInfo& member : match->teamAplayersData)
        if (member.playerID == match->playerID()) {
            match_.kills = member.playerKills;
            match_.deaths = member.playerDeaths;
        }
}

void MatchOutcome::Update() {
    TakeScore();
    if (paidAt_ >= 0) {
        if (run_.endsWithMatch && engine::Application::isHeadless() &&
            engine::Time::unscaledTime() - paidAt_ >= quitDelay)
            engine::Application::Quit();
        return;
    }
    const TDMVictoryDefeatScript* screen = screen_.get();
    // Zero coins stands for not paid yet, so the result stays "running" until then.
    if (!screen || screen->paidCoins() == 0) return;
    paidAt_ = engine::Time::unscaledTime();
    match_.coins = screen->paidCoins();
    match_.result = match_.teamA > match_.teamB ? "won" : (match_.teamA < match_.teamB ? "lost" : "draw");
}

std::string MatchOutcome::Summary() {
    MatchOutcome* now = current_;
    if (!now && run_.matches == 0) return {};
    if (now) now->TakeScore();
    // Between matches the last score comes from run_. Kills of 5 and 7 in ended matches and 3 in
    // the current one give kills=15 and matches=3.
    const Tally& last = now ? now->match_ : run_;
    const auto sum = [&](int Tally::*field) {
        return std::to_string(run_.*field + (now ? now->match_.*field : 0));
    };
    return "matches=" + std::to_string(run_.matches + (now ? 1 : 0)) +
           " team_a=" + std::to_string(last.teamA) + " team_b=" + std::to_string(last.teamB) +
           " result=" + last.result + " kills=" + sum(&Tally::kills) + " deaths=" + sum(&Tally::deaths) +
           " coins=" + sum(&Tally::coins);
}
