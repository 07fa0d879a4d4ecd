#pragma once
// Shows the native alert with a test message (bound to a button while trying the dialog out).
#include "engine/core/Component.h"

class PelNativePopup_Example : public engine::Component {
public:
    void showPopup();
};
