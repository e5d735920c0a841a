/*
 * Checks focus, text editing and the callbacks of an InputField. Taps move the focus, while text
 * is fed straight to the field, and the display components catch up in the next frame. Both
 * callbacks write to the shared log, with "end:" marking the end of editing, so their order can be
 * compared too.
 */
#include "engine/ui/InputField.h"
#include "UiTest.h"
#include "engine/ui/Text.h"

namespace {

class InputFieldTest : public UiTest {
  protected:
    InputFieldTest() {
        GameObject* o = Panel("nameField", {500, 500}, {600, 100});
        field = o->AddComponent<InputField>();
        field->textComponent = Element("value", {300, 50}, {580, 90}, o)->AddComponent<Text>();
        field->placeholder = Element("hint", {300, 50}, {580, 90}, o)->AddComponent<Text>();
        field->onValueChanged.AddListener([this](const std::string& v) { log.push_back(v); });
        field->onEndEdit.AddListener([this](const std::string& v) { log.push_back("end:" + v); });
        Panel("elsewhere", {1500, 500}, {200, 200});
    }
    InputField* field = nullptr;
};

TEST_F(InputFieldTest, TapFocusesAndPressingElsewhereEndsTheEditing) {
    EXPECT_EQ(InputField::Focused(), nullptr);
    Tap(500, 500);
    EXPECT_EQ(InputField::Focused(), field);
    Tap(450, 520); // again on the field
    EXPECT_TRUE(field->IsFocused());

    field->AppendText("Ana");
    Frame();
    // The caret is added to the displayed text only; the logged value is plain "Ana".
    EXPECT_EQ(field->textComponent->text, "Ana|");
    EXPECT_FALSE(field->placeholder->Enabled());

    Tap(1500, 500);
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_EQ(field->textComponent->text, "Ana");
    EXPECT_EQ(Take(), (Lines{"Ana", "end:Ana"}));

    Tap(500, 500);
    // Focus must also end when the press hits nothing and no element receives an event.
    Tap(100, 100); // over no element at all
    EXPECT_FALSE(field->IsFocused());
    Tap(500, 500);
    field->gameObject->SetActive(false);
    // Checked without a frame in between: deactivating the object drops the focus at once.
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(InputFieldTest, EditsWholeCharactersWithinTheLimit) {
    // The limit counts characters, not bytes: "Zoë" is 4 bytes but 3 characters, so "a" still fits
    // and "b" is dropped.
    field->characterLimit = 4;
    field->AppendText("Zo\xC3\xAB"); // Zoë
    field->AppendText("\n\t");       // dropped
    field->AppendText("ab");         // one more fits
    // The literal is split because a hex escape takes every hex digit that follows, and "a" is
    // one.
    EXPECT_EQ(field->text, "Zo\xC3\xAB"
                           "a");
    field->Backspace();
    // Removes both bytes of the "ë", as half of it would be invalid UTF-8.
    field->Backspace();
    EXPECT_EQ(field->text, "Zo");
    field->Backspace();
    field->Backspace();
    field->Backspace(); // nothing left: no change
    // Eight calls give six entries: the dropped control characters and the Backspace on empty text
    // report no change.
    EXPECT_EQ(Take(), (Lines{"Zo\xC3\xAB",
                             "Zo\xC3\xAB"
                             "a",
                             "Zo\xC3\xAB", "Zo", "Z", ""}));
    Frame();
    EXPECT_TRUE(field->placeholder->Enabled());
}

TEST_F(InputFieldTest, NotInteractableFieldCannotBeFocused) {
    field->interactable = false;
    Tap(500, 500);
    EXPECT_EQ(InputField::Focused(), nullptr);
}

} // namespace
