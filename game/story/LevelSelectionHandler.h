#pragma once
// Solo play's environments with their level grids: an environment opens by its stored flag (and all
// of 4 to 7 once any of environments 1 to 3 has 16 levels done), its levels open up to its stored
// progress (never beyond the 42nd), and start loads the environment's scene behind a loading bar.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace engine {
struct AsyncOperation;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class LevelSelectionHandler : public engine::Component {
public:
    static constexpr int kLastLevel = 41;  ///< the highest level index a progress value opens

    std::vector<engine::Ref<engine::Button>> btnEnv;
    std::vector<engine::Ref<engine::GameObject>> envLocks, envHighter, envShine;
    std::vector<engine::Ref<engine::Image>> EnvCheck;
    std::vector<engine::Sprite> checksSprites;  ///< 0 unchecked, 1 checked
    std::vector<std::string> envName;
    std::vector<engine::Ref<engine::Text>> levelDesText;
    std::vector<std::string> soloEnvStatusTag;  ///< per environment: its open flag's key
    std::vector<std::string> soloModeEnvTags;   ///< per environment: its progress key
    std::vector<engine::Ref<engine::Button>> btnLevels;
    std::vector<engine::Ref<engine::GameObject>> btnLocks;
    std::vector<engine::Sprite> btnLevelSprites;  ///< 0 locked face, 1 open face
    std::vector<engine::Ref<engine::GameObject>> isSelectedLevels;
    engine::Ref<engine::RectTransform> levelHolderContent;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::Image> loadingBar;

    void OnEnable() override;
    void OnDisable() override;

    void OnEnvClick(int e);
    void RefreshEnvLocks();
    void OpenLevels(int n);
    void MarkCurrentLevel(int n);
    void OnLevelClick(int l);
    void StartGame();

private:
    void CloseLevels();
    engine::Routine LoadWithBar(std::shared_ptr<engine::AsyncOperation> load);
};
