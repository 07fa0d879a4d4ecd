/*
 * Sends one fixed message through the platform-neutral alert class.
 */
#include "game/services/PelNativePopup_Example.h"

#include "game/services/PelNativeAlert.h"

void PelNativePopup_Example::showPopup() {
    PelNativePopup::PelNativeAlert::showAlertBox("This is testing message from vistra");
}
