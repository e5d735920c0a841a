/*
 * Edits a UTF-8 string at its end and tracks the single focused field in a static pointer. Pointer
 * events and the platform's typed input change the state, and LateUpdate copies the result to the
 * text and placeholder. AppendText and Backspace work on whole characters, so a multi-byte
 * character is never split.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {
bool ContinuesCharacter(char byte) {
    // In UTF-8 the bytes after a character's first one have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

size_t CharacterCount(const std::string& utf8) {
    size_t count = 0;
    for (char byte : utf8)
        if (!ContinuesCharacter(byte)) ++count;
    return count;
}
} // namespace

void InputField::ActivateInputField() {
    if (!interactable || !IsActiveAndEnabled() || IsFocused()) return;
    // The previous field ends its editing first, so its onEndEdit fires before the focus moves.
    if (focused) focused->DeactivateInputField();
    focused = this;
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    // Cleared before the listeners run, so one that calls DeactivateInputField again returns at
    // once and one that focuses another field is not undone.
    focused = nullptr;
    onEndEdit.Invoke(text);
}

void InputField::AppendText(const std::string& typed) {
    std::string added;
    size_t count = CharacterCount(text);
    for (size_t i = 0; i < typed.size();) {
        size_t end = i + 1;
        while (end < typed.size() && ContinuesCharacter(typed[end]))
            ++end;
        const bool control = static_cast<unsigned char>(typed[i]) < 0x20 || typed[i] == 0x7F;
        if (!control) {
            // With a limit of 5 and "abc" present, typing "d", a line break, "ef" adds "de": the
            // break is not counted and "f" is cut off.
            if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
            added.append(typed, i, end - i);
            ++count;
        }
        i = end;
    }
    if (added.empty()) return;
    text += added;
    onValueChanged.Invoke(text);
}

void InputField::Backspace() {
    if (text.empty()) return;
    size_t start = text.size() - 1;
    while (start > 0 && ContinuesCharacter(text[start]))
        --start;
    text.erase(start);
    onValueChanged.Invoke(text);
}

void InputField::OnPointerDown(PointerEventData&) {
    pressedThisFrame = true;
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::LateUpdate() {
    // A press that went to another element (or to none) ends the editing.
    if (IsFocused() && Input::GetPointerDown() && !pressedThisFrame) DeactivateInputField();
    // Cleared each frame, or an old press on this field would mask a later press elsewhere.
    pressedThisFrame = false;
    // The caret goes only into the shown text, never into the value.
    if (textComponent) textComponent->text = IsFocused() ? text + "|" : text;
    if (placeholder) placeholder->SetEnabled(text.empty());
}

void InputField::OnDisable() {
    pressedThisFrame = false;
    DeactivateInputField();
}
