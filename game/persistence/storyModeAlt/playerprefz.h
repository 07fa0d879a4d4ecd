#pragma once
// The companion preference of the typed story campaign: "on" or "off", on by default.
#include <string>

namespace storyModeAlt {

class playerprefz {
public:
    static inline std::string f_companion = "f_companion";  ///< the key name

    static void SetCompanion_ON(bool Value);
    static bool GetCompanion();
};

}  // namespace storyModeAlt
