#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace {

Collider2D* OwnerOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Destroyed objects stay until the end of the frame; so do their descendants,
// which are flagged only then.
bool Doomed(const GameObject* object) {
    for (; object; object = object->Parent())
        if (object->IsDestroyed()) return true;
    return false;
}

} // namespace

// Box2D's callbacks: keeps colliders of one object apart and queues the pairs
// that begin touching with a trigger among them. Nothing runs game code here,
// since Box2D's world is locked during its callbacks.
class Physics2D::ContactQueue : public b2ContactListener, public b2ContactFilter {
  public:
    explicit ContactQueue(std::vector<Pair>& begun_) : begun(begun_) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return OwnerOf(a)->gameObject != OwnerOf(b)->gameObject;
    }

    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (a->IsSensor() || b->IsSensor()) begun.emplace_back(OwnerOf(a), OwnerOf(b));
    }

  private:
    std::vector<Pair>& begun;
};

Physics2D::Physics2D()
    : queue(std::make_unique<ContactQueue>(begun)), world(std::make_unique<b2World>(b2Vec2_zero)) {
    world->SetContactListener(queue.get());
    world->SetContactFilter(queue.get());
}

Physics2D::~Physics2D() {
    // The Box2D world frees the bodies of colliders that outlive it.
    for (Collider2D* c : colliders) {
        c->physics = nullptr;
        c->body = nullptr;
        c->fixture = nullptr;
    }
}

void Physics2D::Register(Collider2D& collider) {
    b2BodyDef def;
    def.fixedRotation = true;
    collider.body = world->CreateBody(&def);
    collider.physics = this;
    colliders.push_back(&collider);
}

void Physics2D::Unregister(Collider2D& collider) {
    std::erase(colliders, &collider);
    for (Pair& pair : begun) {
        if (pair.first == &collider) pair.first = nullptr;
        if (pair.second == &collider) pair.second = nullptr;
    }
    world->DestroyBody(collider.body);
    collider.body = nullptr;
    collider.fixture = nullptr;
    collider.physics = nullptr;
}

void Physics2D::Step(float) {
    for (Collider2D* c : colliders)
        if (c->IsActiveAndEnabled()) c->Sync();
    // A step of no time: every body is where its transform put it, so Box2D
    // only finds and updates the contacts. It moves nothing and, as bodies
    // fall asleep only while it integrates, puts none to sleep (a sleeping
    // body would be left out of the contact updates).
    world->Step(0, 1, 1);
    DeliverEnters();
}

void Physics2D::DeliverEnters() {
    for (size_t i = 0; i < begun.size(); ++i) {
        DeliverEnter(i, true);
        DeliverEnter(i, false);
    }
    begun.clear();
}

void Physics2D::DeliverEnter(size_t pairIndex, bool toFirst) {
    const auto [first, second] = begun[pairIndex];
    Collider2D* receiver = toFirst ? first : second;
    Collider2D* other = toFirst ? second : first;
    // An earlier delivery may have switched the receiver off or destroyed it.
    if (!receiver || !other || !receiver->IsActiveAndEnabled() || Doomed(receiver->gameObject))
        return;
    std::vector<Component*> targets;
    for (auto& c : receiver->gameObject->Components())
        targets.push_back(c.get());
    for (Component* target : targets) {
        // A call that frees objects at once (loading a scene now) nulls the pair.
        if (!begun[pairIndex].first || !begun[pairIndex].second) return;
        if (target->IsActiveAndEnabled()) target->OnTriggerEnter2D(other);
    }
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    for (Collider2D* c : colliders) {
        if (!c->IsActiveAndEnabled()) continue;
        c->Sync();
        if (c->fixture->TestPoint({worldPoint.x, worldPoint.y})) return c;
    }
    return nullptr;
}
