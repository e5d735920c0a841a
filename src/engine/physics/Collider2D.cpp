#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Writes the scaled shape into a Box2D shape of the same kind.
void Fill(b2Shape& target, const Collider2D::ScaledShape& shape) {
    const b2Vec2 center{shape.center.x, shape.center.y};
    if (shape.kind == Collider2D::ScaledShape::Kind::Circle) {
        auto& circle = static_cast<b2CircleShape&>(target);
        circle.m_p = center;
        circle.m_radius = shape.halfExtents.x;
    } else {
        auto& box = static_cast<b2PolygonShape&>(target);
        box.SetAsBox(shape.halfExtents.x, shape.halfExtents.y, center, 0);
        // Exact edges: the skin Box2D gives polygons for stacking would make a
        // trigger fire a hundredth of a unit early.
        box.m_radius = 0;
    }
}

} // namespace

Collider2D::~Collider2D() {
    Release();
}

void Collider2D::OnEnable() {
    if (!physics) Physics2D::Of(world()).Register(*this);
    body->SetEnabled(true); // a new contact, and so a new enter, with whatever overlaps now
    Sync();
}

void Collider2D::OnDisable() {
    if (body) body->SetEnabled(false);
}

void Collider2D::OnDestroy() {
    Release();
}

void Collider2D::Release() {
    if (physics) physics->Unregister(*this);
}

void Collider2D::Sync() {
    // Set when the broad phase must look at the body again although it may
    // not have moved.
    bool refit = false;
    Rigidbody2D* rigidbody = gameObject->GetComponent<Rigidbody2D>();
    const b2BodyType type = rigidbody ? b2_dynamicBody : b2_staticBody;
    if (body->GetType() != type) {
        body->SetType(type); // drops the body's contacts; new ones come from the refit
        refit = true;
    }
    if (rigidbody) rigidbody->velocity = {};

    const Vector3 scale = transform().LossyScale();
    const ScaledShape wanted = Scaled({scale.x, scale.y});
    if (!fixture) {
        b2CircleShape circle;
        b2PolygonShape box;
        b2Shape& made = wanted.kind == ScaledShape::Kind::Circle ? static_cast<b2Shape&>(circle)
                                                                 : static_cast<b2Shape&>(box);
        Fill(made, wanted);
        b2FixtureDef def;
        def.shape = &made; // no density: the bodies have no use for mass
        def.isSensor = isTrigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixture = body->CreateFixture(&def);
    } else if (wanted != shape) {
        // Reshaped in place rather than rebuilt: a new fixture would end the
        // contacts it has and begin them again, a second enter for a pair that
        // never stopped touching.
        Fill(*fixture->GetShape(), wanted);
        refit = true;
    }
    shape = wanted;
    fixture->SetSensor(isTrigger);

    const Vector3 position = transform().Position();
    const b2Vec2 at{position.x, position.y};
    const float angle = transform().EulerAngles().z * Mathf::Deg2Rad;
    // SetTransform also refits the bounds in the broad phase and has the next
    // step look for new contacts.
    if (refit || at != body->GetPosition() || angle != body->GetAngle())
        body->SetTransform(at, angle);
}
