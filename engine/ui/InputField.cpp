/*
 * Edits one line of UTF-8 text held in text_. SetText and the per-frame input in Update both pass
 * through Append, so one filter and one limit apply to either source. OnSelect and OnDeselect
 * switch focused_, without which Update reads no input. Refresh copies the text, with or without a
 * caret, into the shown components.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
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

// The event compares the filtered result with the old text, so setting an equal string fires
// nothing.
void InputField::SetText(std::string text) {
    const std::string old = text_;
    text_.clear();
    Append(text);
    if (text_ != old) onValueChanged.Invoke(text_);
    Refresh();
}

// Typed or pasted text, one code point at a time: malformed bytes, control characters, the
// invisible bidi marks and zero-width characters are dropped, and the limit counts characters, not bytes.
void InputField::Append(std::string_view utf8) {
    std::size_t count = CodePoints(text_);
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        // Moves `at` past the sequence it read, which is what advances the loop and sizes the
        // substr below.
        const std::optional<char32_t> codePoint = NextCodePoint(utf8, at);
        if (!codePoint || IsControlOrBidi(*codePoint) || IsInvisibleFormat(*codePoint)) continue;
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) return;
        text_.append(utf8.substr(start, at - start));
        ++count;
    }
}

// Strips trailing continuation bytes, then the lead byte: for a two-byte é both go, and no broken
// sequence stays behind.
void InputField::Backspace() {
    while (!text_.empty() && IsContinuation(text_.back())) text_.pop_back();
    if (!text_.empty()) text_.pop_back();
}

void InputField::OnSubmit() {
    UISystem::Current().events().SetSelected(this);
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
    // On for the first half of each second; the bar goes to the label only, never into text_.
    const bool caretOn = focused_ && std::fmod(Time::realtimeSinceStartup(), 1.0f) < 0.5f;
    if (Text* t = textComponent.get()) t->text = caretOn ? text_ + "|" : text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty() && !focused_);
}

}  // namespace engine
