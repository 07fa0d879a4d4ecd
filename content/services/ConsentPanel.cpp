/*
 * Builds the consent question as a dimmed full-screen layer holding a card of text and three
 * buttons, and returns it inactive for the caller to show. The three buttons and the back action
 * go through one helper, which wraps a method of the ads manager in a click callback. The panel
 * keeps no answer and does not hide itself: what follows a press is up to the manager's method.
 */
#include "content/services/ConsentPanel.h"

#include <functional>

#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/menu/ButtonSound.h"
#include "game/services/ConsentQuestion.h"
#include "game/services/VaskAdsManager.h"

namespace content {
namespace {

using namespace widgets;

constexpr glm::vec2 kCard{1240, 800};
constexpr float kTouch = 144;

const char* const kQuestion =
    "Vask Strike is free because of its ads. May our ad partners use data from this device to "
    "choose ads that suit you, and may the game share how it is played, so we can make it better?";
const char* const kAfterwards = "Usage sharing can be switched in SETTINGS at any time.";

/// The manager's answer, once the button sound has played.
std::function<void()> Answer(VaskAdsManager& ads, void (VaskAdsManager::*answer)()) {
    // The callback outlives this call, so it holds a Ref and tests it at the press: with the
    // manager gone the sound still plays and nothing else happens.
    return [manager = engine::Ref<VaskAdsManager>(&ads), answer] {
        PlayButtonSound(0);
        if (manager) (manager.get()->*answer)();
    };
}

void AddText(RectTransform& card) {
    RectTransform& badge = Centred("Badge", card, kTop, {0, -92}, {112, 112});
    AddPicture(badge, engine::UISystem::Current().sprites().Disc(), palette::kRaised).raycastTarget = false;
    AddPicture(Centred("Icon", badge, kCentre, {0, 0}, {72, 72}),
               engine::UISystem::Current().sprites().IconSprite(engine::Icon::Lock), palette::kGold)
        .raycastTarget = false;
    PlacedLabel(
        card, "BEFORE YOU PLAY",
        {.size = 58, .color = palette::kGold, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
        kTop, {0, -160}, {kCard.x - 100, 80});
    // Offsets run down from the card's top edge: the question takes 150 from -250 and ends at
    // -400, the next line runs from -410 to -460, and the policy button starts at -480. A taller
    // question needs the rows below it moved.
    PlacedLabel(card, kQuestion, {.size = 34, .align = TextAnchor::MiddleCenter}, kTop, {0, -250},
                {kCard.x - 140, 150});
    PlacedLabel(card, kAfterwards,
                {.size = 28, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter}, kTop, {0, -410},
                {kCard.x - 140, 50});
}

void AddButtons(RectTransform& card, VaskAdsManager& ads) {
    AddButton(Element("PRIVACY POLICY", card, kTop, {0, -480}, {380, 72}), "PRIVACY POLICY", palette::kRaised)
        .onClick.AddListener(Answer(ads, &VaskAdsManager::PrivacyOpen));
    // Two 500-wide buttons, each 70 from its side, leave 100 between them on the 1240-wide card.
    AddButton(Element("NO THANKS", card, kBottomLeft, {70, 56}, {500, kTouch}), "NO THANKS", palette::kRaised)
        .onClick.AddListener(Answer(ads, &VaskAdsManager::DeclineGDPR));
    AddButton(Element("ACCEPT", card, kBottomRight, {-70, 56}, {500, kTouch}), "ACCEPT", palette::kAccent)
        .onClick.AddListener(Answer(ads, &VaskAdsManager::AcceptGDPR));
}

}  // namespace

engine::GameObject& BuildConsentPanel(RectTransform& canvas, VaskAdsManager& ads) {
    RectTransform& root = engine::UISystem::CreateElement("ConsentPanel", canvas);
    root.Stretch();
    AddPicture(root, {}, {0.01f, 0.02f, 0.04f, 0.82f});  // takes every touch meant for the screen below
    RectTransform& card = Element("Card", root, kCentre, {0, 0}, kCard);
    AddPanel(card, palette::kPanel, 32);
    AddRing(card, "Edge", palette::kGold, 3, 0);
    AddText(card);
    AddButtons(card, ads);
    // Backing out of the question is a no: nothing is shared without a yes.
    auto& back = root.gameObject().AddComponent<engine::BackAction>();
    back.onBack = Answer(ads, &VaskAdsManager::DeclineGDPR);
    back.modal = true;
    root.gameObject().SetActive(false);
    // The root and not the card is returned, so one switch shows or hides the dimming, the card
    // and the back action together.
    return root.gameObject();
}

void AskConsent() {
    engine::GameObject::Create("ConsentQuestion").AddComponent<ConsentQuestion>();
}

}  // namespace content
