#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += !IsContinuation(c);
    return n;
}

}  // namespace

void InputField::SetText(std::string text) {
    const std::string old = text_;
    text_.clear();
    Append(text);
    if (text_ != old) onValueChanged.Invoke(text_);
    Refresh();
}

void InputField::Append(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t end = i + 1;
        while (end < utf8.size() && IsContinuation(utf8[end])) ++end;
        if (characterLimit > 0 && CodePoints(text_) >= static_cast<std::size_t>(characterLimit)) return;
        text_.append(utf8.substr(i, end - i));
        i = end;
    }
}

void InputField::Backspace() {
    while (!text_.empty() && IsContinuation(text_.back())) text_.pop_back();
    if (!text_.empty()) text_.pop_back();
}

void InputField::OnSelect() {
    focused_ = true;
    Input::Current().StartTextInput();
}

void InputField::OnDeselect() {
    focused_ = false;
    Input::Current().StopTextInput();
    onEndEdit.Invoke(text_);
}

void InputField::Update() {
    if (!focused_) return;
    const std::string before = text_;
    Append(Input::inputString());
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    if (text_ != before) onValueChanged.Invoke(text_);
    if (Input::GetKeyDown(Key::Return)) UISystem::Current().events().SetSelected(nullptr);
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    Refresh();
}

void InputField::Refresh() {
    const bool caretOn = focused_ && std::fmod(Time::realtimeSinceStartup(), 1.0f) < 0.5f;
    if (Text* t = textComponent.get()) t->text = caretOn ? text_ + "|" : text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty() && !focused_);
}

}  // namespace engine
