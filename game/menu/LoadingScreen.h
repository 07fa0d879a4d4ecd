#pragma once
// The loading overlay that survives scene loads. A screen hands it an action (normally a scene load):
// it shows a background picture and a tip, runs the percentage from 0 to 100 in 101 steps of
// `loadingstatusTim` seconds, runs the action, and hides `waitTim` seconds later. Every wait is in
// real time, so it also completes while the game is frozen. The progress is a fixed-pace animation,
// not the real load. The last one to wake is the instance; earlier ones stay alive unused.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class FadeAnimation;

class LoadingScreen : public engine::Component {
public:
    using Action = std::function<void()>;

    static LoadingScreen* instance;

    engine::Ref<engine::GameObject> Loading_BG;  ///< the overlay; its image shows the background
    engine::Ref<FadeAnimation> BgFade;           ///< the overlay's fade, started with the action
    engine::Ref<engine::Text> txt_Tips;          ///< carries the tip's own fade
    engine::Ref<engine::Text> txt_percent;
    engine::Ref<engine::Image> LongFillbar, ShortFillbar;
    float loadingstatusTim = 0.02f;  ///< real seconds per percent step
    float waitTim = 2;               ///< real seconds the overlay stays after the action
    std::vector<std::string> Tips;
    std::vector<engine::Sprite> BGImages;

    void Awake() override;
    void OnDestroy() override;

    /// Show the overlay, count to 100 %, then run `action`.
    void ShowLoading(Action action);
    /// Through the instance when there is one; without a loading screen the action runs at once.
    static void ShowOrRun(Action action);

private:
    engine::Routine Loading(Action action);
    /// Both bars and the percentage at step i of 0..100.
    void ShowStep(int i);

    engine::Ref<FadeAnimation> txttip;
};
