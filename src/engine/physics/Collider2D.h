#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;
class Physics2D;

// Base of the 2-D colliders: a shape in the object's local space, placed by the
// object's transform (position, z rotation, lossy scale). While the collider
// is enabled on an active object it has a body in the world's Physics2D; a
// trigger collider makes OnTriggerEnter2D reach both objects when it begins
// touching another collider (see Physics2D for which pairs can touch).
class Collider2D : public Component {
  public:
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset; // centre of the shape in local space

    // The shape in its body's frame: the local shape scaled by the object's
    // world scale, before the body's rotation and position.
    struct ScaledShape {
        enum class Kind { Circle, Box };
        Kind kind = Kind::Circle;
        Vector2 center;
        Vector2 halfExtents; // a circle's radius is halfExtents.x
        bool operator==(const ScaledShape&) const = default;
    };

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual ScaledShape Scaled(Vector2 scale) const = 0;
    Vector2 ScaledOffset(Vector2 scale) const { return {offset.x * scale.x, offset.y * scale.y}; }

  private:
    friend class Physics2D;

    // Brings the body up to date with the transform, the shape, the trigger
    // flag and the object's Rigidbody2D (dynamic with one, static without).
    void Sync();
    void Release();

    Physics2D* physics = nullptr; // set while registered
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    ScaledShape shape;
};
