#pragma once
// Clips the drawing of this element's children to its rectangle (a scroll view's viewport); pointers
// outside it do not reach them either.
#include "engine/core/Component.h"

namespace engine {

class RectMask final : public Component {};

}  // namespace engine
