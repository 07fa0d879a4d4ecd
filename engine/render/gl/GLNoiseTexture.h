#pragma once
// A small tiling noise picture made when first bound: two channels of smooth value noise at
// different scales. The sky builds its clouds from it and surface marks their ragged edges.
#include "engine/render/gl/GLObject.h"

namespace engine {

class GLNoiseTexture {
public:
    static constexpr int kSize = 128;

    /// Make the picture, once.
    void Make();
    /// Bind to `unit`, made first when it has not been.
    void Bind(int unit);

private:
    GLObject texture_;
};

}  // namespace engine
