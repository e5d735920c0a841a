#pragma once
#include "engine/core/Math.h"

class GameObject;

// What an interface pointer event tells its handler. Positions are screen
// pixels with the origin at the bottom left, as Input gives them.
struct PointerEventData {
    Vector2 position;                   // where the pointer is now
    Vector2 delta;                      // how far it moved since the last frame
    Vector2 pressPosition;              // where it went down
    GameObject* pointerPress = nullptr; // the element hit when it went down (null: none)
    GameObject* pointerOver = nullptr;  // the element under it now (null: none)
    GameObject* pointerDrag = nullptr;  // the object that took the begin-drag (null: none)
    bool dragging = false;
};

// Interfaces a component implements to receive pointer events from the
// EventSystem (see EventSystem.h for who receives what, and when).
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
    // Whether a press on this object may turn into a drag now. An object that
    // cannot be dragged in its scene says no: a press on it stays a tap
    // however far the finger slides, and an ancestor may take the drag.
    virtual bool CanDrag() const { return true; }
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
