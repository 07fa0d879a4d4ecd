/*
 * Hands the message to the engine's native alert and reports no result.
 */
#include "game/services/PelNativeAlertAndroid.h"

#include "engine/services/NativeAlert.h"

namespace PelNativePopup {

void PelNativeAlertAndroid::showAlertBox(const std::string& msg) {
    engine::ShowNativeAlert(msg);
}

}  // namespace PelNativePopup
