#pragma once
// The kill feed of a team match: three rows, each naming the killer, a gun picture and the victim.
// A new kill takes the first free row; with every row showing it overwrites the top one. Rows hide
// themselves after a while (an AutoDisabler on each).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class KillGuiHandler : public engine::Component {
public:
    static constexpr std::size_t kRows = 3;

    std::array<engine::Ref<engine::GameObject>, kRows> killHolder;  ///< one object per feed row
    std::array<engine::Ref<engine::Text>, kRows> killBy;            ///< the killer's name per row
    std::array<engine::Ref<engine::Text>, kRows> killPerson;        ///< the victim's name per row
    std::array<engine::Ref<engine::Image>, kRows> gunsVectorImage;  ///< the gun picture per row
    std::vector<engine::Sprite> gunsVector;                         ///< gun pictures to draw from

    /// Show a kill in the feed. The picture is drawn from `gunsVector`; `gunID` does not choose it.
    void ShowKIllSlide(std::string killBy, std::string killPerson, int gunID);

private:
    std::size_t ChooseRow() const;
    bool RowShowing(std::size_t row) const;
};
