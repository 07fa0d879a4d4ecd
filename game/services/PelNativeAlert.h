#pragma once
// The platform-neutral way to show the platform's own alert dialog.
#include <string>

namespace PelNativePopup {

class PelNativeAlert {
public:
    static void showAlertBox(const std::string& msg);
};

}  // namespace PelNativePopup
