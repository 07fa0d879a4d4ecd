#pragma once
// Rating the game: opens the game's own page in the platform's store (a setting).
#include <string>

class PelNativeRateUs {
public:
    static std::string storePageURL;  ///< the game's store page (http or https)
    static void openNativeRateUs();
};
