#pragma once
// The squad screen: the companions who can join story missions, shown as soldiers on a small
// stage. Picking one sends the one shown walking off and brings the new one walking in, with her
// name, side and four stat bars (health, damage, fire rate, accuracy); a locked companion is bought
// with coins, an unlocked one chosen for the missions ("isSelectedFemaleCompanion"). The screen's
// controls wait while a companion walks in.
#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

class TeamHandlerScript : public engine::Component {
public:
    /// A companion's entry in the list.
    struct ListButton {
        engine::Ref<engine::GameObject> highlight, unlockedLook, lockedLook;
        engine::Ref<engine::Text> status;  ///< "UNLOCKED" or "LOCKED"
    };
    enum ActionButton { kBuy, kSelect, kSelected };

    std::vector<engine::Ref<engine::GameObject>> females;  ///< the companions' figures
    std::vector<ListButton> femaleButton;
    std::array<engine::Ref<engine::GameObject>, 3> btn;  ///< buy, select, selected
    std::vector<int> amountToBuy;
    std::vector<std::string> femaleNames, sideNames, femaleCompanionTag;
    engine::Ref<engine::Text> femaleNameTM, femaleSideName, buyTMAmount, cashTM;
    std::array<engine::Ref<engine::Image>, 4> bars;  ///< 0 health, 1 damage, 2 fire rate, 3 accuracy
    std::array<engine::Ref<engine::Text>, 4> percentage;
    std::vector<float> health, damage, fireRate, accuracy;
    engine::Ref<engine::CanvasGroup> controls;      ///< made unusable while a companion walks in
    glm::vec3 stagePoint{0};                        ///< where the companion shown stands
    glm::vec3 walkFrom{3, 0, 1}, walkTo{-3, 0, 1};  ///< entry and exit, relative to the stage point
    float walkSeconds = 1.8f;
    std::vector<engine::Ref<engine::GameObject>> hideWhileOpen;  ///< the menu behind the stage
    engine::Ref<engine::GameObject> stage;  ///< the figures' stage and its camera, live while open
    std::function<void()> onNext;           ///< on to the story episodes

    void OnEnable() override;
    void OnDisable() override;

    void OnTeamMemberClick(int id);
    void btnOnBuyClick();
    void btnOnSelectClick();
    void btnOnNextClick();
    int selectedTeamID() const { return selectedTeamID_; }
    bool Unlocked(int id) const;
    /// The percentage text of a stat: the value × 100 truncated ("75%" for 0.755).
    static std::string Percent(float value);

private:
    void RefreshButtons();
    void ShowActionButton(int which);
    void WalkAway(engine::GameObject& figure);
    void WalkIn(engine::GameObject& figure);
    engine::Routine MoveBar(int stat, float target);

    int selectedTeamID_ = -1;
    std::vector<engine::Ref<engine::GameObject>> hidden_;  ///< what opening hid
    glm::vec4 Unlockcolor{0.36f, 0.86f, 0.42f, 1};
};
