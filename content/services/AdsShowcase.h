#pragma once
// "AdsShowcase": the desktop ad network's panels over the menu backdrop, one after the other, to
// look at after changing them: from 4 s an interstitial (its close button from 9 s), closed at
// 11 s; from 13.5 s a rewarded video counting its 15 s, closed at 30 s.
namespace engine {
class Scene;
}

namespace content {

void BuildAdsShowcase(engine::Scene& scene);

}  // namespace content
