/*
 * Pins down when a World calls component hooks and how objects are activated, destroyed, found and
 * placed. Recorder components write each hook into one shared log, and a test changes the world or
 * runs a frame, then takes the log and compares the exact sequence. Frame lengths matter: a
 * physics step is 0.02 s, so a 0.01 s frame holds one only every second time. Time is global and
 * is reset before each test to make that count start at zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// Records every hook it receives as "name:Hook".
struct Recorder : Component {
    Recorder(std::vector<std::string>* l, std::string name) : log(l), label(std::move(name)) {}
    // Not owned; it must outlive the component, as OnDestroy still writes to it.
    std::vector<std::string>* log;
    std::string label;
    // Reads the label at the moment of the call, so a rename before Awake shows up in the Awake
    // line.
    void Note(const char* hook) { log->push_back(label + ":" + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { Time::Reset(); }
    // On an active object outside a template, Awake and OnEnable have already run and been logged
    // when this returns.
    Recorder* Add(GameObject* o, const std::string& label) {
        return o->AddComponent<Recorder>(&log, label);
    }
    // Empties the log as it hands it over, so each expectation covers just what happened since the
    // last one.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    std::vector<std::string> log; // outlives the world, whose end calls OnDestroy
    World world;
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInOrderOverFramesAndDestruction) {
    GameObject* o = world.CreateObject("o");
    Add(o, "a");
    EXPECT_EQ(Take(), (Lines{"a:Awake", "a:OnEnable"}));

    // 0.02 s frames: exactly one fixed step per frame.
    world.Frame(0.02f);
    EXPECT_EQ(Take(), (Lines{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    // Start is missing this time: it runs once, before the component's first frame hooks.
    world.Frame(0.02f);
    EXPECT_EQ(Take(), (Lines{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));

    world.Destroy(o);
    EXPECT_EQ(world.Find("o"), o) << "destruction waits for the end of the frame";
    // The object still gets this frame's hooks and is disabled and destroyed after LateUpdate.
    world.Frame(0.02f);
    EXPECT_EQ(Take(),
              (Lines{"a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(world.Find("o"), nullptr);
}

TEST_F(LifecycleTest, TemplateWiresBeforeAwakeAndInactiveObjectsWaitForActivation) {
    Recorder* seen = nullptr;
    GameObject* root = world.Instantiate(
        [&](GameObject& r) {
            Recorder* a = Add(&r, "root");
            GameObject* child = world.CreateObject("child", &r);
            // Switched off before its component is added, so no hook of the child runs when the
            // template completes.
            child->SetActive(false);
            Add(child, "child");
            a->label = "wired"; // set after AddComponent, seen by Awake
            seen = a;
            EXPECT_TRUE(log.empty()) << "no hook runs while a template builds";
        },
        "root");
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(Take(), (Lines{"wired:Awake", "wired:OnEnable"}));

    // First activation, so Awake comes now, ahead of OnEnable.
    root->FindChild("child")->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"child:Awake", "child:OnEnable"}));
}

TEST_F(LifecycleTest, ActivationCascadesThroughTheHierarchy) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", parent);
    GameObject* grandchild = world.CreateObject("grandchild", child);
    Add(parent, "p");
    Add(child, "c");
    Recorder* g = Add(grandchild, "g");
    world.Frame(0.01f);
    // Drops the lines from setting up. The frame was half a physics step, which the later frame
    // completes.
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"p:OnDisable", "c:OnDisable", "g:OnDisable"}));
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    // The object's own switch is untouched by its parent's; only the combined state changed.
    EXPECT_TRUE(grandchild->ActiveSelf());

    // A child switched off stays off when its parent comes back.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"p:OnEnable"}));
    // The grandchild was never switched off itself, so it comes back together with the child.
    child->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c:OnEnable", "g:OnEnable"}));

    // A disabled component gets no frame hooks, and its object stays active.
    g->SetEnabled(false);
    // 0.01 + 0.01 s makes a full step, hence the FixedUpdate lines. Hooks go by phase: parent and
    // child both finish one before the next begins.
    world.Frame(0.01f);
    EXPECT_EQ(Take(), (Lines{"g:OnDisable", "p:FixedUpdate", "c:FixedUpdate", "p:Update",
                             "c:Update", "p:LateUpdate", "c:LateUpdate"}));
    EXPECT_TRUE(grandchild->ActiveInHierarchy());
}

TEST_F(LifecycleTest, StartWaitsUntilTheComponentIsFirstLive) {
    GameObject* o = world.CreateObject("o");
    Recorder* r = Add(o, "a");
    // Awake and OnEnable ran on adding; being disabled before the first frame holds back Start
    // alone.
    r->SetEnabled(false);
    world.Frame(0.01f);
    EXPECT_EQ(Take(), (Lines{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    r->SetEnabled(true);
    world.Frame(0.01f);
    // The second 0.01 s frame completes a 0.02 s physics step.
    EXPECT_EQ(Take(),
              (Lines{"a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndQueuedDescendants) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", parent);
    Add(parent, "p");
    Recorder* c = Add(child, "c");
    // The child is now due for destruction by itself, through its component and through its
    // parent. OnDestroy must still run once.
    world.Destroy(child);
    world.Destroy(c);
    world.Destroy(parent);
    world.Destroy(parent); // twice is harmless
    world.Frame(0.01f);
    const Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "c:OnDestroy"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "p:OnDestroy"), 1);
    EXPECT_EQ(world.RootCount(), 0u);
}

TEST_F(LifecycleTest, FindByNameOrPathSeesActiveObjectsInHierarchyOrder) {
    GameObject* a = world.CreateObject("panel");
    GameObject* b = world.CreateObject("button", a);
    GameObject* other = world.CreateObject("other");
    GameObject* b2 = world.CreateObject("button", other);
    // Both objects match; the one under panel wins because panel was created before other.
    EXPECT_EQ(world.Find("button"), b);
    EXPECT_EQ(world.Find("other/button"), b2);
    b->SetActive(false);
    EXPECT_EQ(world.Find("button"), b2);
    // A full path does not help: the world's search skips inactive objects, unlike FindChild
    // below.
    EXPECT_EQ(world.Find("panel/button"), nullptr);
    EXPECT_EQ(a->FindChild("button"), b) << "a child path sees inactive objects";
    EXPECT_EQ(b2->Path(), "other/button");
}

TEST_F(LifecycleTest, WorldPositionFollowsParentTransforms) {
    GameObject* parent = world.CreateObject("parent");
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.localEulerAngles = {0, 0, 90};
    parent->transform.localScale = {2, 2, 1};
    GameObject* child = world.CreateObject("child", parent);
    child->transform.localPosition = {1, 0, 0};
    // Scale, then rotate, then move: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and
    // shifts by (10, 0) to (10, 2).
    const Vector3 p = child->transform.Position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // The same steps backwards: (10, 4) less (10, 0) is (0, 4), turned back it is (4, 0), and
    // halved it is (2, 0).
    child->transform.SetPosition({10, 4, 0});
    EXPECT_NEAR(child->transform.localPosition.x, 2, 1e-5);
    EXPECT_NEAR(child->transform.localPosition.y, 0, 1e-5);
    EXPECT_EQ(child->transform.LossyScale(), (Vector3{2, 2, 1}));
}

} // namespace
