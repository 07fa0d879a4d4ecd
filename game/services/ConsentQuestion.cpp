/*
 * Has the ads manager, if there is one, check for consent, then destroys its own object.
 */
#include "game/services/ConsentQuestion.h"

#include "engine/core/GameObject.h"
#include "game/services/VaskAdsManager.h"

void ConsentQuestion::Awake() {
    if (VaskAdsManager* ads = VaskAdsManager::instance) ads->CheckForGDPR();
    engine::Destroy(&gameObject());
}
