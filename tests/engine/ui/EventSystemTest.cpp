/*
 * Plays simulated presses, moves and releases and checks which elements receive which events, and
 * in what order. A test builds elements, has Record log their events into one shared list, makes a
 * gesture, and compares the list with what Take returns; Take also empties it, so each check sees
 * just the events since the last one. Gestures and element centres are in top-left pixels, while
 * raycasts and event data count y from the bottom.
 */
#include <algorithm>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace {

using EventSystemTest = UiTest;

TEST_F(EventSystemTest, TopmostElementTakesTheTap) {
    GameObject* back = Panel("back", {500, 500}, {300, 300});
    GameObject* front = Panel("front", {550, 500}, {300, 300});
    Record(back);
    Record(front);

    // The back panel spans x 350 to 650 and the front one 400 to 700, so 550 is on both; the
    // sibling created later wins.
    Tap(550, 500);
    EXPECT_EQ(Take(), (Lines{"front:down", "front:up", "front:click"}));
    Tap(360, 500); // only the back one is there
    EXPECT_EQ(Take(), (Lines{"back:down", "back:up", "back:click"}));
    Tap(1500, 900);
    EXPECT_EQ(Take(), Lines{});

    // Skipped: an inactive element, an element whose graphic is disabled.
    front->SetActive(false);
    Tap(550, 500);
    EXPECT_EQ(Take(), (Lines{"back:down", "back:up", "back:click"}));
    front->SetActive(true);
    front->GetComponent<Image>()->SetEnabled(false);
    Tap(550, 500);
    EXPECT_EQ(Take(), (Lines{"back:down", "back:up", "back:click"}));
}

TEST_F(EventSystemTest, BlockerSwallowsThePointerUntilItsHitTestingIsOff) {
    GameObject* button = Panel("button", {500, 500}, {300, 100});
    Record(button);
    GameObject* blocker = world.CreateObject("blocker", canvas);
    RectTransform::Of(*blocker).StretchToParent();
    Image* veil = blocker->AddComponent<Image>();
    veil->color = {0, 0, 0, 0}; // invisible, still in the way

    Tap(500, 500);
    EXPECT_EQ(Take(), Lines{});
    // The same point as the tap: on a screen 1080 high, 500 from the top is 580 from the bottom.
    EXPECT_EQ(EventSystem::Raycast(world, {500, 580}), blocker);

    veil->raycastTarget = false;
    Tap(500, 500);
    EXPECT_EQ(Take(), (Lines{"button:down", "button:up", "button:click"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    GameObject* card = Panel("card", {500, 500}, {300, 300});
    // Its centre is measured from the card's top left corner at (350, 350), which puts it at (500,
    // 500), right under the tap.
    GameObject* label = Panel("label", {150, 150}, {200, 50}, card); // no handlers
    Record(card);
    Tap(500, 500);
    EXPECT_EQ(Take(), (Lines{"card:down", "card:up", "card:click"}));
    // The event data names the element that was hit, not the ancestor that handled the event.
    EXPECT_EQ(card->GetComponent<EventRecorder>()->last.pointerPress, label);

    // A handler on the label itself takes them instead.
    Record(label);
    Tap(500, 500);
    EXPECT_EQ(Take(), (Lines{"label:down", "label:up", "label:click"}));
}

TEST_F(EventSystemTest, DragEndingOverAnotherElementDropsOnItAfterThePointerUp) {
    EventRecorder* card = Record(Panel("card", {300, 500}, {200, 200}));
    GameObject* letter = Panel("letter", {100, 100}, {100, 100}, card->gameObject); // no handlers
    Record(Panel("target", {1200, 500}, {200, 200}));

    Drag({300, 500}, {1200, 500}, 3); // from the letter on the card
    // The first move past the threshold sends both beginDrag and a drag. A drag ends with up,
    // drop, endDrag and no click, so the target hears of the drop before the card learns that its
    // drag is over.
    EXPECT_EQ(Take(), (Lines{"card:down", "card:beginDrag", "card:drag", "card:drag", "card:drag",
                             "card:up", "target:drop", "card:endDrag"}));
    EXPECT_TRUE(card->last.dragging);
    EXPECT_EQ(card->last.position, Vector2(1200, 580)) << "bottom-left pixels, as Input";
    EXPECT_EQ(card->last.pressPosition, Vector2(300, 580));
    EXPECT_EQ(card->last.pointerPress, letter);
    EXPECT_EQ(card->last.pointerDrag, card->gameObject);
    EXPECT_EQ(card->last.pointerOver, world.Find("target"));
}

TEST_F(EventSystemTest, DragEndingOverNothingHasNoDrop) {
    EventRecorder* card = Record(Panel("card", {300, 500}, {200, 200}));
    Down(300, 500);
    MoveTo(340, 520);
    // Moving down the screen from 500 to 520 gives a negative y, because event positions grow
    // upwards.
    EXPECT_EQ(card->last.delta, Vector2(40, -20));
    MoveTo(900, 900);
    Up(900, 900);
    EXPECT_EQ(Take(), (Lines{"card:down", "card:beginDrag", "card:drag", "card:drag", "card:up",
                             "card:endDrag"}));
    EXPECT_EQ(card->last.pointerOver, nullptr);
}

TEST_F(EventSystemTest, MovingPastTheDragThresholdTurnsATapIntoADrag) {
    Record(Panel("card", {500, 500}, {300, 300}));
    struct Case {
        float move;
        Lines events;
    };
    // The threshold lies between 9 and 11 pixels. After 11 the pointer is still over the card, so
    // the card is dropped on itself and gets no click.
    const Case cases[] = {
        {0, {"card:down", "card:up", "card:click"}},
        {9, {"card:down", "card:up", "card:click"}},
        {11, {"card:down", "card:beginDrag", "card:drag", "card:up", "card:drop", "card:endDrag"}},
    };
    for (const Case& c : cases) {
        Down(500, 500);
        MoveTo(500 + c.move, 500);
        Up(500 + c.move, 500);
        EXPECT_EQ(Take(), c.events) << "moved " << c.move;
    }

    // Down and up within one frame is a tap too.
    Input::BeginFrame();
    // Both calls come before the one Frame, which must still deliver the whole tap rather than
    // just the final state.
    Input::PointerDown(Input::mouseId, 500, 500);
    Input::PointerUp(Input::mouseId, 500, 500);
    Frame();
    EXPECT_EQ(Take(), (Lines{"card:down", "card:up", "card:click"}));
}

// An element that cannot be dragged now keeps its tap however far the
// finger slides on it, and leaves the drag to an ancestor that can be dragged.
TEST_F(EventSystemTest, AnElementThatRefusesToBeDraggedKeepsItsTap) {
    // The card's centre is (550, 550) on the screen, so it spans 400 to 700 and both ends of the
    // drag are on it.
    GameObject* table = Panel("table", {500, 500}, {900, 900});
    EventRecorder* tableEvents = Record(table);
    Record(Panel("card", {500, 500}, {300, 300}, table))->draggable = false;
    tableEvents->draggable = false;
    Drag({450, 500}, {520, 540});
    EXPECT_EQ(Take(), (Lines{"card:down", "card:up", "card:click"}));

    tableEvents->draggable = true;
    Drag({450, 500}, {520, 540});
    const Lines events = Take();
    // Once the table can be dragged, the same slide becomes its drag and costs the card its click.
    EXPECT_EQ(std::count(events.begin(), events.end(), "table:beginDrag"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "card:click"), 0);
}

TEST_F(EventSystemTest, PressWithNothingToDragStillClicksWhereItEnds) {
    GameObject* button = Panel("button", {500, 500}, {300, 300});
    bool clicked = false;
    button->AddComponent<Button>()->onClick.AddListener([&] { clicked = true; });
    // The button spans x 350 to 650. This slide is far past the threshold but ends inside, and
    // with nothing to take the drag it remains a click.
    Drag({450, 500}, {600, 520});
    EXPECT_TRUE(clicked);
    clicked = false;
    Drag({450, 500}, {900, 520}); // released off the button
    EXPECT_FALSE(clicked);
}

TEST_F(EventSystemTest, DraggingAScrollViewFromAButtonReleasesTheButtonAtOnce) {
    GameObject* view = Panel("view", {960, 540}, {1000, 400});
    ScrollRect* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Element("content", {1000, 200}, {2000, 400}, view);
    scroll->content = &RectTransform::Of(*content);
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    GameObject* buttonObject = Panel("button", {100, 200}, {150, 150}, content);
    Button* button = buttonObject->AddComponent<Button>();
    bool clicked = false;
    button->onClick.AddListener([&] { clicked = true; });
    Record(view);

    // The view's left edge is at 460 and the button's centre 100 further in, so this presses the
    // middle of the button.
    Down(560, 540);
    EXPECT_TRUE(button->IsPressed());
    MoveTo(565, 540); // still a tap
    EXPECT_TRUE(button->IsPressed());
    MoveTo(600, 540);
    EXPECT_FALSE(button->IsPressed()) << "the scroll view took the drag";
    Up(700, 540);
    EXPECT_FALSE(clicked);
    // The content follows from the point of the press, so the 5 pixels moved before the drag began
    // count too: 1000 + 140 = 1140.
    EXPECT_NEAR(scroll->content->anchoredPosition.x, 1000 + 700 - 560, 0.01f);
    // The button took the press, so the view logs no down or up. The second drag comes from the
    // release at 700, which had no move before it.
    EXPECT_EQ(Take(),
              (Lines{"view:beginDrag", "view:drag", "view:drag", "view:drop", "view:endDrag"}));
}

TEST_F(EventSystemTest, PressedElementDestroyedDuringThePressIsForgotten) {
    GameObject* card = Panel("card", {300, 500}, {200, 200});
    Record(card);
    Record(Panel("target", {900, 500}, {200, 200}));
    Down(300, 500);
    MoveTo(400, 500);
    world.Destroy(card);
    Idle();
    MoveTo(900, 500);
    Up(900, 500);
    // The destroyed card gets no further drag, up or endDrag, yet the drag itself goes on and the
    // target still receives its drop.
    EXPECT_EQ(Take(), (Lines{"card:down", "card:beginDrag", "card:drag", "target:drop"}));
}

} // namespace
