#pragma once
// A paged grid of mission buttons built from a page template each time it is enabled: buttons are
// numbered across the pages, those past the progress are locked, and the grid opens on the page
// holding the next mission to play (later on the page last shown). Each button of the template
// carries the children "Count" and "Title" (labels), "Highlight" and "Lock".
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

class EpisodeMissionSelectionScript : public engine::Component {
public:
    engine::Prefab screenTemplate;                        ///< one page of mission buttons
    int screenCount = 1;                                  ///< pages to create
    engine::Ref<engine::GameObject> screenParentObj;      ///< the pages go under it
    std::vector<engine::Ref<engine::GameObject>> screen;  ///< the created pages
    std::vector<engine::Ref<engine::Button>> btnLevels;
    std::vector<engine::Ref<engine::Text>> LevelTextCount;
    std::vector<engine::Ref<engine::GameObject>> levelHighLighter;
    int levelLimit = 100;                                   ///< buttons numbered beyond this are hidden
    int totalCount = 0;                                     ///< running 1-based button number
    std::array<engine::Ref<engine::Button>, 2> screenBtns;  ///< 0 previous page, 1 next page
    std::string prefixTag;                                  ///< the progress key outside mode 2
    int multiplier = 26;                                    ///< buttons per page
    int countScreenIndex = 0;                               ///< the page shown

    void OnEnable() override;
    void OnDisable() override;

    /// Choose mission `levelID` (0-based) and mark its button.
    void BtnOnLevelClick(int levelID);
    void BtnOnNextScreenClick();
    void BtnOnPreviousScreenClick();

private:
    static constexpr int kPrevious = 0, kNext = 1;

    /// The stored progress: the next mission to play.
    int ReadProgress() const;
    void CreatePages();
    void CollectButtons(int progress, int episode);
    void AddButton(engine::GameObject& button, int progress, int episode);
    int StartPage(int progress) const;
    void ShowPage(int page);
    void SetPageButton(int which, bool on);
    void Highlight(int index);

    bool pageRemembered_ = false;
};
