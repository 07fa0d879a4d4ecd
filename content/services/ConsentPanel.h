#pragma once
// The consent question of the first run, on the services' canvas over every screen: may the ad
// networks choose ads for the player, and may the game share how it is played. ACCEPT says yes; NO
// THANKS, Esc and the gamepad's B say no; PRIVACY POLICY opens the policy. The answer is kept, so it
// is asked only until answered. Built hidden; the ads manager shows it.
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class VaskAdsManager;

namespace content {

engine::GameObject& BuildConsentPanel(engine::RectTransform& canvas, VaskAdsManager& ads);

/// Put the question as the scene wakes, if it has not been answered yet (the menus' scenes do; a
/// fight never does).
void AskConsent();

}  // namespace content
