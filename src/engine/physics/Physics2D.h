#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

class Collider2D;
class b2World;

// 2-D trigger physics of a world, on Box2D. Enabled colliders each own a body.
// Nothing is moved by physics: before a step every body is put where its
// object's transform says, with its shape scaled by the object's scale; after
// the step each pair that began touching, with at least one trigger among
// them, gets OnTriggerEnter2D on the live components of both objects. A side
// is skipped when an earlier enter of the same step switched its collider off
// or destroyed its object; the other side still gets its enter.
//
// Box2D makes contacts only when at least one of the two bodies is dynamic,
// and only objects with a Rigidbody2D get dynamic bodies: two colliders on
// objects without a Rigidbody2D never touch, triggers or not. Colliders on the
// same object never touch each other.
class Physics2D : public WorldService {
  public:
    // The physics world of `world`, made when its first collider is enabled.
    static Physics2D& Of(World& world) { return world.Service<Physics2D>(); }

    Physics2D();
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Syncs the bodies, updates the contacts and delivers the enters. The
    // length of the step does not matter: physics moves nothing.
    void Step(float dt);
    void FixedStep(float deltaTime) override { Step(deltaTime); }

    // The first enabled collider, in the order they were first enabled, whose
    // shape contains the point; nullptr if none does. Sees the transforms as
    // they are now, not as of the last step.
    Collider2D* OverlapPoint(Vector2 worldPoint);

  private:
    friend class Collider2D;
    class ContactQueue;
    using Pair = std::pair<Collider2D*, Collider2D*>;

    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void DeliverEnters();
    void DeliverEnter(size_t pairIndex, bool toFirst);

    std::vector<Collider2D*> colliders;
    // Pairs that began touching in the current step; a pointer is nulled when
    // its collider goes away before the pair is delivered.
    std::vector<Pair> begun;
    std::unique_ptr<ContactQueue> queue; // outlives the Box2D world that calls it
    std::unique_ptr<b2World> world;
};
