/*
 * Shows a lost mission's result: the base class loads the counts, which go straight into the
 * labels, then the listed objects are hidden, the failure is reported and ads are requested.
 */
#include "game/mission/MissionFailedHandlerScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/services/MissionAnalytics.h"
#include "game/services/VaskAdsManager.h"

void MissionFailedHandlerScript::OnEnable() {
    if (SoundManagerScript::Instance) SoundManagerScript::Instance->TriggerImmortalSFX(2);
    // Has to come before the labels, since both counts are 0 until it has read them. Running
    // AddKills on a label filled here would count on from it, so 5 kills would end at 10.
    ReadMission();
    if (headshotTM) headshotTM->text = std::to_string(tHeadshot);
    if (totalKillTM) totalKillTM->text = std::to_string(tKIlls);
    for (const auto& object : objDisableOnStart)
        if (object) object->SetActive(false);
    MissionAnalytics::Report(VaskAnalyticsEvent::LevelFailed, "Failed");
    if (VaskAdsManager* ads = VaskAdsManager::instance) {
        ads->ShowInterstitial(PelCBLocation::OnFailure);
        ads->ShowRectBanner();
    }
}
