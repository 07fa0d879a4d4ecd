#pragma once
// The alert of the device: on a phone the native popup plugin's dialog (class path below); on the
// desktop the engine's message box. The game never waits for the player's answer.
#include <string>

namespace PelNativePopup {

class PelNativeAlertAndroid {
public:
    static constexpr const char* kPluginClass = "com.vask.nativepopup.AlertBox";  ///< the plugin's class
    static void showAlertBox(const std::string& msg);
};

}  // namespace PelNativePopup
