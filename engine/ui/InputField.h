#pragma once
// A one-line text entry (the player's name). Pressing it takes keyboard focus and asks the platform
// for text input (the on-screen keyboard on phones); typed text is appended up to characterLimit
// characters (0: no limit), Backspace removes the last one, Return or pressing elsewhere ends the
// edit. While focused a blinking caret follows the text.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField final : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  ///< shown while empty and not focused
    int characterLimit = 0;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Cut to the character limit.
    void SetText(std::string text);
    bool isFocused() const { return focused_; }

    /// Enter on the focused field starts typing, as a press does.
    void OnSubmit() override;
    void OnSelect() override;
    void OnDeselect() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Append(std::string_view utf8);
    void Backspace();
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
