#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

class Graphic;

// A tappable element: a click on it calls the onClick listeners while it is
// interactable. It is hit through a Graphic on its object (an Image, usually),
// which it also tints: darker while pressed, faded while not interactable.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    UiEvent<> onClick;
    // Called on every click of every interactable button, before its own
    // listeners: the one place where a game gives all its buttons a sound.
    static inline std::function<void()> onAnyClick;
    bool interactable = true;
    // The graphic tinted for the looks; null: the Graphic on the object.
    Graphic* targetGraphic = nullptr;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Seconds after the button appears (its object becomes active) in which
    // a click does nothing.
    double quietTime = 0;

    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

  protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    Graphic* Target() const;
    bool pressed = false;
    double shownAt = 0; // game time at which it appeared
};
