#pragma once
// A picture or a plain coloured box: drawn whole, as a 9-slice panel whose corners keep their size,
// or filled in part (bars and rings).
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    Sprite sprite;  ///< none: a plain box of the colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Screen size of the 9-slice borders relative to the canvas scale (2: borders twice as thick).
    float borderScale = 1;
    /// Turn of the drawn picture about the centre of its rectangle, degrees clockwise on screen
    /// (layout and pointer hits keep the unturned rectangle).
    float rotation = 0;

    void Draw(UIDrawList& out, float alpha) override;

private:
    void Turn(glm::vec2 centre);

    std::vector<Vertex2D> scratch_;
};

}  // namespace engine
