/*
 * Checks a Button's click listeners and its pressed and disabled looks by feeding simulated
 * pointer input at screen positions. The fixture's two listeners write to a shared log, and Take()
 * hands over and empties it, so an expectation covers only the taps since the previous one. The
 * looks are read from the tint of the Image on the same object.
 */
#include "engine/ui/Button.h"
#include "UiTest.h"

namespace {

class ButtonTest : public UiTest {
  protected:
    ButtonTest() {
        GameObject* o = Panel("button", {500, 500}, {300, 100});
        image = o->GetComponent<Image>();
        button = o->AddComponent<Button>();
        button->onClick.AddListener([this] { log.push_back("first"); });
        button->onClick.AddListener([this] { log.push_back("second"); });
    }
    Image* image = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTest, ClickCallsTheListenersInOrder) {
    Tap(500, 500);
    EXPECT_EQ(Take(), (Lines{"first", "second"}));

    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { log.push_back("third"); });
    Tap(500, 500);
    EXPECT_EQ(Take(), Lines{"third"});

    // A listener that clears the list still lets the others of this click run.
    button->onClick.AddListener([this] { button->onClick.RemoveAllListeners(); });
    // Added after the clearing listener, so it would be missing from this click if clearing cut
    // the run short. The next tap shows that the list really is empty.
    button->onClick.AddListener([this] { log.push_back("fourth"); });
    Tap(500, 500);
    EXPECT_EQ(Take(), (Lines{"third", "fourth"}));
    Tap(500, 500);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(ButtonTest, PressedLookLastsWhileHeld) {
    Down(500, 500);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->stateTint, button->pressedColor);
    EXPECT_EQ(image->color, Color(1, 1, 1, 1)) << "the game's own colour is left alone";
    Up(500, 500);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->stateTint, Color(1, 1, 1, 1));
}

TEST_F(ButtonTest, NotInteractableButtonIgnoresTapsAndStillBlocks) {
    GameObject* backCanvas = world.CreateObject("backCanvas");
    // This canvas is created later, so only the lower order keeps it under the button.
    backCanvas->AddComponent<Canvas>()->sortingOrder = -1;
    // 600x600 around the same centre covers the tap, so one that got through would log "below:"
    // lines.
    Record(Panel("below", {500, 500}, {600, 600}, backCanvas));

    button->interactable = false;
    Tap(500, 500);
    EXPECT_EQ(Take(), Lines{}) << "no listener, and nothing reaches the element below";
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->stateTint, button->disabledColor);

    button->interactable = true;
    Tap(500, 500);
    EXPECT_EQ(Take(), (Lines{"first", "second"}));
    EXPECT_EQ(image->stateTint, Color(1, 1, 1, 1));
}

} // namespace
