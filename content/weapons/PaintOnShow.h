#pragma once
// A picture painted the first time its image is shown, not when the scene is built: the scope's
// window is a megabyte of texture that a mission played without a scoped gun never needs.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Pixmap.h"

class PaintOnShow : public engine::Component {
public:
    const char* spriteName = "";              ///< the sprite library's name for the picture
    std::function<engine::Pixmap()> painter;  ///< paints it

    void OnEnable() override;
};
