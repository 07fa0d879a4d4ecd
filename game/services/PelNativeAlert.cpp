/*
 * Forwards the message unchanged, so callers need not name a platform class.
 */
#include "game/services/PelNativeAlert.h"

#include "game/services/PelNativeAlertAndroid.h"

namespace PelNativePopup {

void PelNativeAlert::showAlertBox(const std::string& msg) {
    PelNativeAlertAndroid::showAlertBox(msg);
}

}  // namespace PelNativePopup
