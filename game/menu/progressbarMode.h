#pragma once
// A progress bar with its percentage: a fill picture and a "42%" label set on request.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class progressbarMode : public engine::Component {
public:
    engine::Ref<engine::Image> fillbar;
    engine::Ref<engine::Text> txt_percent;

    void FillImage(float val);
    void FillPercent(int val);
};
