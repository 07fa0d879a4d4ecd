#pragma once
// How the desktop ad network's ads look: full-screen promotions of the game's own modes (an
// interstitial with its close button after 5 s, a rewarded video with its countdown and progress
// bar, a skip and a close button) and the banner strips, all in the game's own panels and fonts.
// Their buttons close the ad on whichever network shows it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/HouseAdNetwork.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace content {

class HouseAdPanels : public engine::Component, public engine::HouseAdView {
public:
    /// The panels go under `canvas`, hidden. They are built when the first ad shows, not at the
    /// splash: their large rounded cards are painted pixel by pixel.
    void Build(engine::RectTransform& canvas);
    void Watch(std::shared_ptr<engine::HouseAdNetwork> network);
    void OnDestroy() override;

    void ShowScreen(const engine::HouseAdScreen& screen) override;
    void HideScreen() override;
    void ShowBanner(engine::AdKind kind, engine::AdPosition position, int creative) override;
    void HideBanner(engine::AdKind kind) override;

private:
    /// False when the canvas is gone.
    bool EnsureBuilt();
    void BuildScreen(engine::RectTransform& canvas);
    void BuildBanner(engine::RectTransform& canvas);
    void ShowCreative(int creative);
    void CloseShowing();

    std::vector<std::shared_ptr<engine::HouseAdNetwork>> networks_;
    engine::Ref<engine::RectTransform> canvas_;
    engine::Ref<engine::GameObject> screen_, banner_;
    engine::Ref<engine::Image> picture_, icon_, progressFill_, bannerIcon_;
    engine::Ref<engine::Text> kicker_, title_, body_, countdown_, bannerTitle_, bannerText_;
    engine::Ref<engine::GameObject> progress_, closeButton_, skipButton_, closeWait_;
    engine::Ref<engine::Text> closeWaitText_;
};

}  // namespace content
