/*
 * Opens the static store link, read afresh at each call.
 */
#include "game/services/PelNativeRateUs.h"

#include "engine/services/UrlOpener.h"

std::string PelNativeRateUs::storePageURL;

void PelNativeRateUs::openNativeRateUs() {
    engine::OpenURL(storePageURL);
}
