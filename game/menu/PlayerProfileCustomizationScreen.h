#pragma once
// The profile panel: the player's name, one of five avatars, a country flag and the privacy-policy
// tick. The typed name is cleaned before it is stored (see CleanName) and is stored also when the
// panel is left without DONE; DONE checks the flag, then the name, then the tick, and says what is
// missing.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

class PlayerProfileCustomizationScreen : public engine::Component {
public:
    static constexpr int kMaxNameCharacters = 16;  ///< characters (code points), not bytes
    static constexpr int kAvatarCount = 5;

    /// One flag of the list: its selection mark, picture and country name.
    struct FlagEntry {
        engine::Ref<engine::GameObject> mark;
        engine::Ref<engine::Image> flag;
        engine::Ref<engine::Text> name;
    };

    engine::Ref<engine::InputField> playerNameIF;
    engine::Ref<engine::Text> PlayerNameTag;                ///< the main menu's name label
    std::array<engine::Ref<engine::GameObject>, 3> handsT;  ///< hints: 0 flags, 1 name, 2 privacy tick
    engine::Ref<engine::Image> pPlayerIcon;                 ///< the avatar shown
    std::vector<engine::Sprite> playerIcon;                 ///< the five avatars
    int selectedAvatarID = 0;
    std::array<engine::Ref<engine::Button>, 2> profileBtnHandlers;  ///< 0 previous, 1 next avatar
    std::vector<std::string> countryNames;                          ///< one per flag
    std::vector<engine::Sprite> flagsSprites;                       ///< by flag id
    std::vector<FlagEntry> flagHolder;
    engine::Ref<engine::Image> pSelectedFlag, mSelectedFlag;  ///< the panel's and the menu's flag
    std::vector<engine::Ref<engine::GameObject>> mmData;      ///< menu parts hidden while open
    engine::Ref<engine::Text> warningTM;
    engine::Ref<engine::GameObject> tick;  ///< the privacy tick mark
    std::function<void()> close;           ///< closes the panel (DONE)

    /// Valid UTF-8 only, no control or invisible formatting characters, no spaces at either end,
    /// at most kMaxNameCharacters characters.
    static std::string CleanName(std::string_view typed);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// 0 the previous avatar, 1 the next.
    void SetPlayerAvatar(int type);
    void BtnOnSelectCountry(int id);
    /// On every edit of the name: the name hint and the warning go.
    void UpdateTextLength();
    void BtnOnPrivacyPolicyAccept();
    void BtnOnDoneClick();

private:
    void ShowAvatar();
    void ShowFlag(int id);
    void ShowHints(bool flags, bool name, bool privacy);
    void Warn(const char* text);
    /// The cleaned name into the store, the field and the menu's label; returns it.
    std::string StoreName();
};
