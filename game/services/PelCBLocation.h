#pragma once
// Where a counted interstitial opportunity comes from; passed along by the callers, never used to
// decide anything.
#include <functional>
#include <string>

enum class PelCBLocation {
    None = -1,
    MainMenu = 0,
    SelectionScene = 1,
    FinalScene = 2,
    OnSuccess = 3,
    OnFailure = 4,
    OnPause = 5,
    StoreScene = 6,
    Gameplay = 7,
    MidScene1 = 8,
    MidScene2 = 9,
    MidScene3 = 10,
    AppExit = 11,
    LoadingScene1 = 12,
    LoadingScene2 = 13,
    onReward = 14,
};

/// The reward callback of a rewarded video: ("incentivized_result_complete",
/// "Pel_rewardedReceiveReward") once the video was seen to its end.
using OnRewardedComplete = std::function<void(const std::string& adState, const std::string& adTag)>;
using InterstitialCallBack = OnRewardedComplete;

inline constexpr const char* kRewardComplete = "incentivized_result_complete";
inline constexpr const char* kRewardTag = "Pel_rewardedReceiveReward";
