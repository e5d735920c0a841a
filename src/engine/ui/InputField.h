#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

class Graphic;
class Text;

// A one-line text entry. Tapping it focuses it; a press anywhere else, or
// DeactivateInputField, ends the editing. While one is focused (Focused()),
// the platform backend starts text input and feeds it: typed text to
// AppendText, the backspace key to Backspace, the return key to
// DeactivateInputField.
//
// `textComponent` shows the value (with a caret while focused) and
// `placeholder` is shown while the value is empty; both are refreshed every
// frame, so `text` may also be set directly (silently, without
// onValueChanged).
class InputField : public Component, public IPointerDownHandler, public IPointerClickHandler {
  public:
    std::string text;
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    int characterLimit = 0; // characters (not bytes); 0: no limit
    bool interactable = true;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit; // when the editing ends

    // The field being edited, or null.
    static InputField* Focused() { return focused; }
    // Forgets the field being edited, as at the start of a run.
    static void ResetFocus() { focused = nullptr; }
    bool IsFocused() const { return focused == this; }
    void ActivateInputField();
    void DeactivateInputField();

    // Adds typed text (UTF-8) at the end, up to characterLimit; line breaks
    // and other control characters are dropped.
    void AppendText(const std::string& typed);
    // Removes the last character.
    void Backspace();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    bool pressedThisFrame = false;
    static inline InputField* focused = nullptr;
};
