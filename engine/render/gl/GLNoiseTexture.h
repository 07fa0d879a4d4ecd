#pragma once
// A small tiling noise picture made at start-up: two channels of smooth value noise at different
// scales. The sky builds its clouds from it and surface marks their ragged edges.
#include "engine/render/gl/GLObject.h"

namespace engine {

class GLNoiseTexture {
public:
    static constexpr int kSize = 128;

    GLNoiseTexture();
    void Bind(int unit) const;

private:
    GLObject texture_;
};

}  // namespace engine
