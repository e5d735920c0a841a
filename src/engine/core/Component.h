#pragma once
#include "engine/core/Routine.h"
#include <string>

class GameObject;
class Transform;
class World;
class Collider2D;

// Behaviour attached to a game object. The world calls the lifecycle hooks:
// Awake once when the object is first active, OnEnable/OnDisable as the
// component becomes live or stops being live (live = enabled and the object
// active in the hierarchy), Start before the first FixedUpdate/Update,
// FixedUpdate on every physics step, Update and LateUpdate on every frame,
// OnDestroy when it is destroyed (only if it was awoken), and
// OnTriggerEnter2D when one of the object's colliders begins touching another.
class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject = nullptr;
    Transform& transform() const;
    World& world() const;

    bool Enabled() const { return enabled; }
    // The component's class name, for logs and object listings.
    std::string TypeName() const;
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return live; }

    // Starts a routine now: it runs up to its first suspension before this
    // returns. A routine is stopped when its object is deactivated, when the
    // component is destroyed and when its scene is left.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}

  private:
    friend class World;
    friend class GameObject;
    friend class Physics2D;

    // Brings the component up to date with its object's activation.
    void Refresh();
    void GoInactive();

    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false;
};
