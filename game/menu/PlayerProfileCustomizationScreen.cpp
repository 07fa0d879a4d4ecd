/*
 * Edits the player's name, avatar, flag and privacy consent against the stored preferences.
 * Enabling the screen loads them into the controls; avatar, flag and consent are written back on
 * each press, the name when the screen is hidden or Done is pressed. Done closes the screen only
 * after flag, name and consent pass in that order, and otherwise shows one hint with its warning.
 */
#include "game/menu/PlayerProfileCustomizationScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/persistence/PrefKeys.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->SetInteractable(on);
}

}  // namespace

// Drops undecodable bytes, control, bidirectional and invisible characters, then trims spaces at
// both ends and limits the length. The limit counts code points, not bytes, so a multi-byte
// character is never cut in half.
std::string PlayerProfileCustomizationScreen::CleanName(std::string_view typed) {
    std::vector<std::string_view> kept;  // one entry per character kept, spaces included
    std::vector<bool> space;
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t start = at;
        // The loop ends only because this call moves the position forward, also past malformed
        // bytes.
        const std::optional<char32_t> c = engine::NextCodePoint(typed, at);
        if (!c || engine::IsControlOrBidi(*c) || engine::IsInvisibleFormat(*c)) continue;
        kept.push_back(typed.substr(start, at - start));
        space.push_back(engine::IsSpace(*c));
    }
    // If there are only spaces the search ends at the back, begin equals the number of kept
    // characters and the name comes out empty.
    const auto first = std::ranges::find(space, false);
    std::size_t begin = static_cast<std::size_t>(first - space.begin());
    // The limit counts from the first non-space, and trailing spaces go after the cut, since the
    // cut itself may leave one at the end.
    std::size_t end = std::min(kept.size(), begin + kMaxNameCharacters);
    while (end > begin && space[end - 1]) --end;
    std::string name;
    for (std::size_t i = begin; i < end; ++i) name += kept[i];
    return name;
}

void PlayerProfileCustomizationScreen::Awake() {
    // Entries without a matching sprite or country name keep what they were built with.
    for (std::size_t i = 0; i < flagHolder.size(); ++i) {
        if (engine::Image* flag = flagHolder[i].flag.get(); flag && i < flagsSprites.size())
            flag->sprite = flagsSprites[i];
        if (engine::Text* name = flagHolder[i].name.get(); name && i < countryNames.size())
            name->text = countryNames[i];
    }
}

void PlayerProfileCustomizationScreen::OnEnable() {
    // The name tag wins over the store when there is one; StoreName keeps both in step.
    if (engine::InputField* field = playerNameIF.get())
        field->SetText(PlayerNameTag ? PlayerNameTag->text
                                     : engine::PlayerPrefs::GetString(keys::PlayerName));
    // ShowAvatar checks only the upper end of the icon list, so a negative stored id has to be
    // caught here.
    selectedAvatarID = std::clamp(engine::PlayerPrefs::GetInt(keys::playerIconID), 0, kAvatarCount - 1);
    ShowAvatar();
    const int flag = engine::PlayerPrefs::GetInt(keys::SelectedFlagID);
    // ShowFlag indexes the sprites unchecked, so an id outside the list hides the large flag
    // instead.
    if (flag < 0 || flag >= static_cast<int>(flagsSprites.size())) {
        if (pSelectedFlag) pSelectedFlag->gameObject().SetActive(false);
    } else {
        ShowFlag(flag);
    }
    // These objects stay hidden while the screen is open; OnDisable brings them back.
    for (const auto& object : mmData) SetActive(object, false);
    SetActive(tick, engine::PlayerPrefs::GetInt(keys::isChecked) == 1);
}

void PlayerProfileCustomizationScreen::OnDisable() {
    // Hiding the screen stores the name even if Done was never pressed.
    StoreName();
    for (const auto& object : mmData) SetActive(object, true);
}

std::string PlayerProfileCustomizationScreen::StoreName() {
    engine::InputField* field = playerNameIF.get();
    // Without a field the stored name stays untouched, and the empty result makes Done ask for a
    // name.
    if (!field) return {};
    const std::string name = CleanName(field->text());
    // Writes the cleaned text back so the player sees exactly what is stored, and leaves the field
    // alone when nothing changed.
    if (name != field->text()) field->SetText(name);
    engine::PlayerPrefs::SetString(keys::PlayerName, name);
    if (PlayerNameTag) PlayerNameTag->text = name;
    return name;
}

void PlayerProfileCustomizationScreen::ShowAvatar() {
    if (pPlayerIcon && selectedAvatarID < static_cast<int>(playerIcon.size()))
        pPlayerIcon->sprite = playerIcon[static_cast<std::size_t>(selectedAvatarID)];
    // Both arrows are enabled first, then the one that would step past an end is switched off: at
    // avatar 0 the lower one, at the last avatar the upper one.
    for (const auto& button : profileBtnHandlers) SetInteractable(button, true);
    if (selectedAvatarID <= 0) SetInteractable(profileBtnHandlers[0], false);
    if (selectedAvatarID >= kAvatarCount - 1) SetInteractable(profileBtnHandlers[1], false);
}

void PlayerProfileCustomizationScreen::SetPlayerAvatar(int type) {
    if (SoundManagerScript::Instance) SoundManagerScript::Instance->TriggerBtnSFX(0);
    // Type 0 steps down and any other value steps up; the clamp holds the id at the ends even if a
    // press arrives there.
    selectedAvatarID = std::clamp(selectedAvatarID + (type == 0 ? -1 : 1), 0, kAvatarCount - 1);
    ShowAvatar();
    engine::PlayerPrefs::SetInt(keys::playerIconID, selectedAvatarID);
}

// The id must be a valid sprite index; both callers check it first.
void PlayerProfileCustomizationScreen::ShowFlag(int id) {
    for (std::size_t i = 0; i < flagHolder.size(); ++i)
        SetActive(flagHolder[i].mark, static_cast<int>(i) == id);
    const engine::Sprite& sprite = flagsSprites[static_cast<std::size_t>(id)];
    if (engine::Image* flag = pSelectedFlag.get()) {
        flag->gameObject().SetActive(true);
        flag->sprite = sprite;
    }
    if (engine::Image* flag = mSelectedFlag.get()) flag->sprite = sprite;
}

void PlayerProfileCustomizationScreen::BtnOnSelectCountry(int id) {
    if (id < 0 || id >= static_cast<int>(flagsSprites.size())) return;
    ShowFlag(id);
    engine::PlayerPrefs::SetInt(keys::SelectedFlagID, id);
    // Choosing a flag answers the flag hint, so it goes away together with the warning.
    SetActive(handsT[0], false);
    if (warningTM) warningTM->gameObject().SetActive(false);
}

void PlayerProfileCustomizationScreen::UpdateTextLength() {
    SetActive(handsT[1], false);
    if (warningTM) warningTM->gameObject().SetActive(false);
}

void PlayerProfileCustomizationScreen::BtnOnPrivacyPolicyAccept() {
    // The tick object's own active state is the checkbox state that Done tests; the preference
    // restores it on the next opening.
    const bool on = !(tick && tick->activeSelf());
    SetActive(tick, on);
    engine::PlayerPrefs::SetInt(keys::isChecked, on ? 1 : 0);
    ShowHints(false, false, false);
    if (warningTM) warningTM->gameObject().SetActive(false);
}

void PlayerProfileCustomizationScreen::ShowHints(bool flags, bool name, bool privacy) {
    // The hint order is fixed: 0 points at the flags, 1 at the name, 2 at the privacy policy.
    SetActive(handsT[0], flags);
    SetActive(handsT[1], name);
    SetActive(handsT[2], privacy);
}

void PlayerProfileCustomizationScreen::Warn(const char* text) {
    if (!warningTM) return;
    warningTM->text = text;
    warningTM->gameObject().SetActive(true);
}

void PlayerProfileCustomizationScreen::BtnOnDoneClick() {
    // Storing comes first so that the checks judge the cleaned name: one made only of spaces
    // counts as empty.
    const std::string name = StoreName();
    if (engine::PlayerPrefs::GetInt(keys::SelectedFlagID) < 0) {
        ShowHints(true, false, false);
        return Warn("Please Select The Flag!");
    }
    if (name.empty()) {
        ShowHints(false, true, false);
        return Warn("Please Enter Your Name!");
    }
    if (!(tick && tick->activeSelf())) {
        ShowHints(false, false, true);
        return Warn("Please Accept The Privacy Policy");
    }
    ShowHints(false, false, false);
    if (warningTM) warningTM->gameObject().SetActive(false);
    if (close) close();
}
