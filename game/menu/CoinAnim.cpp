/*
 * Moves the child coins in two stages, both as tweens of their anchored positions. OnEnable shows
 * the coins, starts the burst and launches a coroutine, which waits and then sends each coin to
 * the counter. A coin hides itself on landing and sends a message up the hierarchy.
 */
#include "game/menu/CoinAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::Tween& FlyCoin(engine::RectTransform& coin, glm::vec2 to, float seconds) {
    return engine::Tweens::AnchoredPosition(
               coin, [&coin] { return coin.anchoredPosition; },
               [&coin](const glm::vec2& p) { coin.anchoredPosition = p; }, to, seconds)
        .SetEase(engine::Ease::InOutFlash)
        .SetIgnoreTimeScale();
}

}  // namespace

void CoinAnim::OnEnable() {
    for (int i = 0; i < transform().childCount(); ++i) {
        auto* coin = transform().GetChild(i)->gameObject().GetComponent<engine::RectTransform>();
        if (!coin) continue;
        // Coins from an earlier run were hidden as they landed, so they have to be shown again.
        coin->gameObject().SetActive(true);
        const glm::vec2 burst{engine::Random::Range(-250, 250), engine::Random::Range(-250, 250)};
        // The burst lasts 0.3 s and the coroutine waits 0.5 s, so the first flight is due to end
        // before the second starts.
        FlyCoin(*coin, burst, 0.3f);
    }
    StartCoroutine(FlyToCounter());
}

glm::vec2 CoinAnim::CounterOffset() const {
    const engine::RectTransform* self = GetComponent<engine::RectTransform>();
    const engine::RectTransform* counter = upperCoinPos.get();
    if (!self || !counter) return {0, 0};
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    // Without a canvas or a positive factor the scale is 1, which avoids dividing by zero.
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    const glm::vec2 pixels = counter->screenRect().center() - self->screenRect().center();
    // A counter 300 pixels right of and 200 below this object, at scale 2, gives (150, -100).
    return {pixels.x / scale, -pixels.y / scale};  // screen y runs down, anchored y up
}

engine::Routine CoinAnim::FlyToCounter() {
    co_await engine::WaitForSecondsRealtime(0.5f);
    const glm::vec2 target = CounterOffset();
    for (int i = 0; i < transform().childCount(); ++i) {
        auto* coin = transform().GetChild(i)->gameObject().GetComponent<engine::RectTransform>();
        if (!coin) continue;
        const float v = engine::Random::Range(0.0f, 1.0f);
        // The callback runs later, so it holds Refs and checks them in case either object has gone
        // by then.
        engine::Ref<engine::GameObject> landed = &coin->gameObject();
        engine::Ref<engine::GameObject> screen = &gameObject();
        // A draw of 0.7 flies for 0.3 s and a draw of 0.4 for 0.4 s, so landings are spread over
        // at most half a second.
        FlyCoin(*coin, target, v > 0.5f ? 0.3f : v).OnComplete([landed, screen] {
            if (engine::GameObject* object = landed.get()) object->SetActive(false);
            // The mission complete screen above, when there is one, shows the coins that have landed.
            if (engine::GameObject* root = screen.get()) root->SendMessageUpwards("SetHaveCoinTM");
        });
    }
}
