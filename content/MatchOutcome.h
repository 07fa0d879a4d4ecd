#pragma once
// Watches a team match for its end: once the result screen has paid out, a headless run started on
// one match stops a moment later, so the summary line carries the score, the outcome and the coins;
// a run through the menus plays on and its summary adds up every match played.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TDMVictoryDefeatScript;

class MatchOutcome : public engine::Component {
public:
    float quitDelay = 0.5f;  ///< real seconds from the payout to the end of a headless run

    /// A new run: no match played yet; `endsWithMatch` quits a headless run after one payout.
    static void BeginRun(bool endsWithMatch);
    /// "matches=… team_a=… team_b=… result=… kills=… deaths=… coins=…" of the run so far (the score
    /// and result of the last match); empty while no match has been played.
    static std::string Summary();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Tally {
        int matches = 0, teamA = 0, teamB = 0, kills = 0, deaths = 0, coins = 0;
        const char* result = "running";
        bool endsWithMatch = false;
    };
    void TakeScore();

    static MatchOutcome* current_;
    static Tally run_;
    Tally match_;  ///< this match so far
    engine::Ref<TDMVictoryDefeatScript> screen_;
    float paidAt_ = -1;  ///< real time of the payout; negative until then
};
