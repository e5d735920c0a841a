/*
 * Places boxes and circles in a world, moves or changes them between frames, and checks which
 * trigger enters their objects receive. Contacts are looked for in fixed steps that run inside a
 * frame, so a test that needs a result at once runs a frame exactly as long as a step, and others
 * allow one frame more. A recording component on each object keeps what arrived, in order. Later
 * tests destroy objects or replace the scene from inside a delivery, and the last one asks for the
 * collider at a point without running a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Keeps the collider of every trigger enter its object receives.
struct Enters : Component {
    // Kept in order and with repeats, so a second enter by the same collider shows as a second
    // entry.
    std::vector<Collider2D*> others;
    void OnTriggerEnter2D(Collider2D* other) override { others.push_back(other); }
};

// A trigger circle of radius 0.5 with a rigid body: what moves into things.
CircleCollider2D* AddMover(World& world, const std::string& name, Vector2 at,
                           GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent);
    o->transform.localPosition = at;
    // A contact needs a rigid body on at least one side. The posts have none, so two posts that
    // overlap stay silent.
    o->AddComponent<Rigidbody2D>();
    auto* collider = o->AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    o->AddComponent<Enters>();
    return collider;
}

// A solid 1x1 box without a rigid body: what stays put.
BoxCollider2D* AddPost(World& world, const std::string& name, Vector2 at) {
    GameObject* o = world.CreateObject(name);
    o->transform.localPosition = at;
    auto* collider = o->AddComponent<BoxCollider2D>();
    o->AddComponent<Enters>();
    return collider;
}

// The collider's object must have an Enters, as those made by AddMover and AddPost do. The
// reference points into that component and ends with it.
const std::vector<Collider2D*>& EntersOf(const Collider2D* collider) {
    return collider->gameObject->GetComponent<Enters>()->others;
}

void Frames(World& world, int count) {
    for (int i = 0; i < count; ++i)
        world.Frame(1 / 60.f);
}

// Sets the position directly, without a speed; the change counts from the next fixed step on.
void MoveTo(Collider2D* collider, Vector2 at) {
    collider->transform().localPosition = at;
}

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override { Time::Reset(); }
    World world;
};

using Colliders = std::vector<Collider2D*>;

TEST_F(PhysicsTest, EntersOncePerContactBeginAndAgainAfterReentering) {
    BoxCollider2D* post = AddPost(world, "post", {0, 0});
    CircleCollider2D* mover = AddMover(world, "mover", {-3, 0});

    // Slide in by 0.05 per frame; the shapes touch once x > -1.
    float enteredAt = 0;
    // The post reaches to x = -0.5 and the mover's radius is 0.5, so they meet at -1. The first
    // position inside is about -0.95, and one frame of delay makes it -0.9, within the bounds
    // checked below.
    for (float x = -3; x <= 0; x += 0.05f) {
        MoveTo(mover, {x, 0});
        Frames(world, 1);
        // Zero stands for "not entered yet", which works because the enter is due long before x
        // gets to 0.
        if (enteredAt == 0 && !EntersOf(post).empty()) enteredAt = x;
    }
    EXPECT_GT(enteredAt, -1.0f);
    EXPECT_LT(enteredAt, -0.85f) << "a frame has at most one fixed step of delay";

    Frames(world, 60); // staying inside fires nothing more
    // Moves out on the other side to x = 3, well clear of the post, so the way back in is a new
    // contact and gives the second enter.
    for (float x = 0; x <= 3; x += 0.05f) {
        MoveTo(mover, {x, 0});
        Frames(world, 1);
    }
    EXPECT_EQ(EntersOf(post), (Colliders{mover}));
    EXPECT_EQ(EntersOf(mover), (Colliders{post}));

    for (float x = 3; x >= 0; x -= 0.05f) {
        MoveTo(mover, {x, 0});
        Frames(world, 1);
    }
    EXPECT_EQ(EntersOf(post), (Colliders{mover, mover}));
    EXPECT_EQ(EntersOf(mover), (Colliders{post, post}));
}

TEST_F(PhysicsTest, EnterReachesEveryLiveComponentOfBothObjectsOnly) {
    BoxCollider2D* post = AddPost(world, "post", {0, 0});
    auto* asleep = post->gameObject->AddComponent<Enters>();
    asleep->SetEnabled(false);
    // The child has no collider; it is there to show that an enter on the parent is not passed
    // down.
    GameObject* child = world.CreateObject("child", post->gameObject);
    auto* childEnters = child->AddComponent<Enters>();
    CircleCollider2D* mover = AddMover(world, "mover", {0.5f, 0});

    // One frame may contain no fixed step, so two are run.
    Frames(world, 2);
    EXPECT_EQ(EntersOf(post), (Colliders{mover}));
    EXPECT_EQ(EntersOf(mover), (Colliders{post}));
    EXPECT_TRUE(asleep->others.empty());
    EXPECT_TRUE(childEnters->others.empty());
}

TEST_F(PhysicsTest, SwitchedOffCollidersMakeNoContactAndEnterAgainWhenSwitchedOn) {
    struct Case {
        const char* name;
        std::function<void(Collider2D*, bool)> switchOn;
    };
    // Three ways to switch the same collider off: by itself, through its object, and through its
    // object's parent. The last one is why the mover is put under `holder`.
    const std::vector<Case> cases = {
        {"collider", [](Collider2D* c, bool on) { c->SetEnabled(on); }},
        {"object", [](Collider2D* c, bool on) { c->gameObject->SetActive(on); }},
        {"parent", [](Collider2D* c, bool on) { c->gameObject->Parent()->SetActive(on); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        World local;
        BoxCollider2D* post = AddPost(local, "post", {0, 0});
        GameObject* holder = local.CreateObject("holder");
        CircleCollider2D* mover = AddMover(local, "mover", {0.5f, 0}, holder);
        test.switchOn(mover, false);
        Frames(local, 10);
        EXPECT_TRUE(EntersOf(post).empty());

        test.switchOn(mover, true); // while overlapping
        Frames(local, 2);
        EXPECT_EQ(EntersOf(post).size(), 1u);

        // Stays off for two frames so that a step sees the pair apart; switching it on again then
        // starts a new contact without any movement.
        test.switchOn(mover, false);
        Frames(local, 2);
        test.switchOn(mover, true);
        Frames(local, 2);
        EXPECT_EQ(EntersOf(post).size(), 2u);
        EXPECT_EQ(EntersOf(mover).size(), 2u);
    }
}

TEST_F(PhysicsTest, NoContactWithoutARigidBodyNorWithinOneObject) {
    BoxCollider2D* post = AddPost(world, "post", {0, 0});
    post->isTrigger = true;
    GameObject* ball = world.CreateObject("ball");
    auto* circle = ball->AddComponent<CircleCollider2D>();
    circle->isTrigger = true;
    ball->AddComponent<Enters>();

    // One object with a rigid body and two colliders of its own, overlapping.
    GameObject* pair = world.CreateObject("pair");
    // Ten units away, so that its rigid body cannot touch the post or the ball.
    pair->transform.localPosition = {10, 0};
    pair->AddComponent<Rigidbody2D>();
    pair->AddComponent<CircleCollider2D>()->isTrigger = true;
    pair->AddComponent<BoxCollider2D>();
    auto* pairEnters = pair->AddComponent<Enters>();

    Frames(world, 10);
    EXPECT_TRUE(EntersOf(post).empty()) << "two triggers without rigid bodies";
    EXPECT_TRUE(pairEnters->others.empty());

    // The ball has overlapped the post all along; a rigid body on one of them is enough to start
    // the contact.
    ball->AddComponent<Rigidbody2D>();
    Frames(world, 2);
    EXPECT_EQ(EntersOf(post), (Colliders{circle}));
    EXPECT_EQ(EntersOf(circle), (Colliders{post}));
    EXPECT_TRUE(pairEnters->others.empty());
}

TEST_F(PhysicsTest, CircleTouchesBoxByItsScaledOffsetShape) {
    // The box: size 2x1, offset (1, 0), under a board scaled (boardScaleX, 1)
    // and turned by `turn` degrees. Unturned with scale 2 it covers x 0..4,
    // y -0.5..0.5. The ball: radius 0.5, offset (0, 1), scale (1, 3): a circle
    // of radius 1.5 around its position + (0, 3).
    struct Case {
        float boardScaleX;
        float turn;
        Vector2 ballCenter;
        bool touches;
    };
    // The distance to the nearest point of the box decides. At (5, 1.5) the corner (4, 0.5) is
    // 1.41 away, less than the radius 1.5, and at (5.1, 1.6) it is 1.56 away. Turned by 90 degrees
    // the box covers y 0..4, so a ball at y 5.4 reaches down to 3.9 and touches. Scale -2 mirrors
    // it to x -4..0, so the ball at x 2, whose edge is at 0.5, misses.
    const Case cases[] = {
        {2, 0, {2, 0}, true},        {2, 0, {-1.4f, 0}, true},   {2, 0, {-1.6f, 0}, false},
        {2, 0, {-1.505f, 0}, false}, // an edge is exact: no skin around the box
        {2, 0, {5.4f, 0}, true},     {2, 0, {5.6f, 0}, false},   {2, 0, {2, 1.9f}, true},
        {2, 0, {2, 2.1f}, false},    {2, 0, {5.0f, 1.5f}, true}, {2, 0, {5.1f, 1.6f}, false},
        {2, 90, {0, 5.4f}, true},    {2, 90, {2.1f, 0}, false},  {-2, 0, {-5.4f, 0}, true},
        {-2, 0, {2, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "board scale " << c.boardScaleX << ", turn " << c.turn
                                        << ", ball at " << c.ballCenter.x << "," << c.ballCenter.y);
        World local;
        GameObject* board = local.CreateObject("board");
        board->transform.localScale = {c.boardScaleX, 1, 1};
        board->transform.localEulerAngles = {0, 0, c.turn};
        GameObject* boxObject = local.CreateObject("box", board);
        auto* box = boxObject->AddComponent<BoxCollider2D>();
        box->size = {2, 1};
        box->offset = {1, 0};
        boxObject->AddComponent<Enters>();

        // The object is placed 3 below the wanted centre, because the offset of 1 is stretched by
        // the scale of 3. The radius follows the larger of the two scales: 0.5 × 3 = 1.5.
        CircleCollider2D* ball = AddMover(local, "ball", c.ballCenter - Vector2{0, 3});
        ball->offset = {0, 1};
        ball->transform().localScale = {1, 3, 1};

        // A frame as long as the fixed step, so the step runs within this one frame.
        local.Frame(Time::fixedDeltaTime);
        EXPECT_EQ(EntersOf(box).size(), c.touches ? 1u : 0u);
    }
}

TEST_F(PhysicsTest, GrowingIntoContactEntersOnceWhileTheShapeKeepsChanging) {
    BoxCollider2D* post = AddPost(world, "post", {0, 0});
    CircleCollider2D* mover = AddMover(world, "mover", {2, 0});
    // A reference into the transform, so the assignments below resize the mover itself.
    Vector3& scale = mover->transform().localScale;
    for (int i = 0; i <= 60; ++i) {
        scale = Vector3{1, 1, 1} * (1 + i / 20.f); // radius 0.5 to 2; touching past 1.5
        Frames(world, 1);
        // A frame without a fixed step may delay the enter by one frame.
        const size_t count = EntersOf(post).size();
        // Leaves out the scales 3.0 and 3.05, where the enter may or may not have come yet. From
        // 3.1 on it must be there.
        if (scale.x < 2.99f || scale.x > 3.09f) {
            EXPECT_EQ(count, scale.x > 3 ? 1u : 0u) << "scale " << scale.x;
        }
    }
    for (int i = 0; i < 60; ++i) {
        // Swings between 3.5 and 3.95, so the radius is at least 1.75 and contact never breaks.
        // Rebuilding the shape for a new size must not count as a new contact.
        scale = Vector3{1, 1, 1} * (3.5f + (i % 10) / 20.f);
        Frames(world, 1);
    }
    EXPECT_EQ(EntersOf(post).size(), 1u);
}

// Destroys its own object on its first enter.
struct SelfDestroyer : Component {
    explicit SelfDestroyer(int* e) : enters(e) {}
    int* enters; // outlives the object
    void OnTriggerEnter2D(Collider2D*) override {
        ++*enters;
        // The count is kept outside the object, so the test can still read it after this.
        world().Destroy(gameObject);
    }
};

TEST_F(PhysicsTest, DestroyingItselfInsideItsEnterIsSafeAndEndsItsDeliveries) {
    // The mover touches both posts in the same step: two pairs queued.
    BoxCollider2D* left = AddPost(world, "left", {-0.5f, 0});
    BoxCollider2D* right = AddPost(world, "right", {0.5f, 0});
    // Starts out of reach at y = 3 and is then moved between the posts, so both contacts begin in
    // the same step.
    CircleCollider2D* mover = AddMover(world, "mover", {0, 3});
    int enters = 0;
    mover->gameObject->AddComponent<SelfDestroyer>(&enters);

    MoveTo(mover, {0, 0});
    world.Frame(Time::fixedDeltaTime);
    EXPECT_EQ(enters, 1) << "the second delivery went to a destroyed object";
    EXPECT_EQ(EntersOf(left), (Colliders{mover}));
    // The second post still hears of the mover although the mover has already asked to be
    // destroyed. The pointers are compared here, not followed.
    EXPECT_EQ(EntersOf(right), (Colliders{mover}));
    EXPECT_EQ(world.Find("mover"), nullptr);

    Frames(world, 5);
    EXPECT_EQ(EntersOf(left).size(), 1u);
    EXPECT_EQ(EntersOf(right).size(), 1u);
}

// Replaces the scene at once on an enter, freeing every object, this one too.
struct SceneSwitcher : Component {
    explicit SceneSwitcher(int* e) : enters(e) {}
    int* enters;
    void OnTriggerEnter2D(Collider2D*) override {
        // Counted before the switch: this component is freed during the call below, so none of its
        // members may be used after it.
        ++*enters;
        world().LoadSceneNow("next");
    }
};

TEST_F(PhysicsTest, PairsOfCollidersFreedDuringDeliveryAreDropped) {
    int enters = 0;
    world.RegisterScene("next", [](World& w) { w.CreateObject("fresh"); });
    BoxCollider2D* post = AddPost(world, "post", {0, 0});
    post->gameObject->AddComponent<SceneSwitcher>(&enters);
    // Both movers sit on the post and on each other, so three pairs begin in one step. Each object
    // would switch the scene, so a count of 1 means the first delivery ended all the others,
    // including the other half of its own pair.
    for (const char* name : {"a", "b"})
        AddMover(world, name, {0, 0})->gameObject->AddComponent<SceneSwitcher>(&enters);

    world.Frame(Time::fixedDeltaTime);
    EXPECT_EQ(enters, 1);
    EXPECT_NE(world.Find("fresh"), nullptr);
    EXPECT_EQ(world.Find("post"), nullptr);
    // Steps the new scene a few times, which is when a contact left over from the freed colliders
    // would be touched.
    Frames(world, 3);
}

TEST_F(PhysicsTest, OverlapPointFindsTheFirstEnabledColliderWhereItIsNow) {
    BoxCollider2D* box = AddPost(world, "box", {0, 0});
    box->size = {2, 2};                       // x -1..1
    box->transform().localScale = {-1, 1, 1}; // mirrored, the same square
    GameObject* ball = world.CreateObject("ball");
    ball->transform.localPosition = {1, 0};
    auto* circle = ball->AddComponent<CircleCollider2D>(); // x 0.5..1.5

    // No frame runs in this test, so each answer has to come from the colliders' present positions
    // and not from the last step.
    Physics2D& physics = Physics2D::Of(world);
    EXPECT_EQ(physics.OverlapPoint({0, 0.9f}), box);
    EXPECT_EQ(physics.OverlapPoint({0.75f, 0}), box) << "in both: the first enabled";
    EXPECT_EQ(physics.OverlapPoint({1.25f, 0}), circle);
    // The point is 0.56 from the circle's centre at (1, 0), just beyond its radius of 0.5, though
    // inside the square around it.
    EXPECT_EQ(physics.OverlapPoint({1.25f, 0.5f}), nullptr) << "inside the circle's bounds only";

    box->SetEnabled(false);
    EXPECT_EQ(physics.OverlapPoint({0.75f, 0}), circle);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);

    // Moved after the circle has already been found at its old place, so a shape remembered from
    // the earlier queries would give the wrong answer to both checks.
    ball->transform.localPosition = {5, 0}; // no frame since
    EXPECT_EQ(physics.OverlapPoint({5.25f, 0}), circle);
    EXPECT_EQ(physics.OverlapPoint({1.25f, 0}), nullptr);
}

} // namespace
