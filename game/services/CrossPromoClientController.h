#pragma once
// The cross-promotion panel: a small icon panel and a custom banner, each turning through its list
// of entries (picture and link) every 5 s of real time and opening the shown entry's link when
// tapped. It runs only while the ads manager's "cp_on" is on; the ads manager shows and hides the
// object it sits on. The player may put the icon panel away for 8 s.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

/// One promoted entry: its picture, its link, and whether it shows (an entry that is off keeps
/// its turn, showing the one before).
struct Icon_URL {
    engine::Sprite icon;
    std::string url;
    bool On = true;
};

enum class ScreeName { MainMenu = 0, Loading = 1, GamePlay = 2, ItemSelection = 3 };
enum class StatusOfCrossButtonShow { NO = 0, YES = 1 };

/// Where the panel sits on one screen.
struct CrossPromoModel {
    ScreeName _screenName = ScreeName::MainMenu;
    StatusOfCrossButtonShow hideButtonShowstatus = StatusOfCrossButtonShow::YES;
    glm::vec3 iconPosition{0};  ///< x and y: the anchored position
    glm::vec2 iconSize{300, 300};
};

class CrossPromoClientController : public engine::Component {
public:
    static CrossPromoClientController* Instance;
    static constexpr float kTurnSeconds = 5, kHiddenSeconds = 8;

    std::vector<Icon_URL> IconData, bannerData;
    std::vector<CrossPromoModel> _crossPromoModel, _crossPromoBANNER;  ///< by screen name
    engine::Ref<engine::Button> _crossPromoBtn;
    engine::Ref<engine::Image> _Bagde;
    engine::Ref<engine::GameObject> _CrossPromoPannel;
    engine::Ref<engine::GameObject> _hideButton;
    engine::Ref<engine::Button> BannerAd;
    bool HideFlag = false;
    /// The bundled picture a remote entry names ("backdrop1", "rifle"); none for an unknown name.
    std::function<std::optional<engine::Sprite>(const std::string&)> pictureNamed;
    int currentIndex = 0, currentIndex1 = 0;
    std::string currentURL, currentURL1;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ShowIcons(ScreeName screenName);
    void HideIcons();
    void ShowCustomBannerAd(ScreeName screenName);
    void HideCustomBannerAd();
    void OnClick();
    void OnClickbanner();
    void HideBtnClick();
    void ShowIconsAfterHiddenInterval();

    VASK_MESSAGES(engine::Component, engine::Msg("ShowIconsAfterHiddenInterval",
                                                 &CrossPromoClientController::ShowIconsAfterHiddenInterval))

private:
    /// The remote configuration's "cp_entries" (pictures by name and web links) in place of the
    /// bundled lists, when it has any that are usable.
    void TakeRemoteEntries();
    engine::Routine RotateIcons();
    engine::Routine RotateBanner();
    static void Lay(engine::RectTransform* panel, const CrossPromoModel& layout, bool resize);
    static void SetScale(const engine::Ref<engine::GameObject>& object, float scale);
    engine::GameObject* BannerObject() const;

    bool clicksAttached_ = false;  ///< one tap opens one link, however often the panel is enabled
};
