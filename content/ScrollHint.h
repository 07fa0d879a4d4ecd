#pragma once
// Shows that a list scrolls: a thin thumb along the viewport's right edge, as long as the share of
// the list in view and placed where the view is, and a shade over the bottom edge while more rows
// lie below. Both stay hidden while the whole list fits.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace content {

class ScrollHint : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> track;  ///< the thumb's track, stretched along the right edge
    engine::Ref<engine::RectTransform> thumb;
    engine::Ref<engine::GameObject> moreBelow;  ///< the shade over the bottom edge

    void LateUpdate() override;

    /// The thumb's share of the track and its top's offset down it, for a list `content` tall in a
    /// view `view` tall scrolled `scrolled` (0 top .. 1 bottom); {1, 0} when it all fits.
    static glm::vec2 Thumb(float view, float content, float scrolled);
};

}  // namespace content
