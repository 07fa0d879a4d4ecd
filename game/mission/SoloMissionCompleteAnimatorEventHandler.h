#pragma once
// Sits on a result screen's animated object and passes the animation's count-up events on to the
// mission complete screen when one shows, otherwise to the mission failed screen when one shows.
#include "engine/core/Component.h"
#include "engine/core/Message.h"

class MissionResultScreen;

class SoloMissionCompleteAnimatorEventHandler : public engine::Component {
public:
    void AddKillCounter();
    void AddHeadshotCounter();
    void AddRewardCounter();

    VASK_MESSAGES(engine::Component,
                  engine::Msg("AddKillCounter", &SoloMissionCompleteAnimatorEventHandler::AddKillCounter),
                  engine::Msg("AddHeadshotCounter",
                              &SoloMissionCompleteAnimatorEventHandler::AddHeadshotCounter),
                  engine::Msg("AddRewardCounter", &SoloMissionCompleteAnimatorEventHandler::AddRewardCounter))

private:
    static MissionResultScreen* ShowingScreen();
};
