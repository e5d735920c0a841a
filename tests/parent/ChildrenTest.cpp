#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/GameSubscriptionStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "engine/ui/InputField.h"
#include "menu/MenuRun.h"
#include "parent/ChildProfiles.h"
#include "scenes/SceneHarness.h"

namespace {

// Types into the focused text field as the platform does, and ends the editing.
void Type(MenuRun& run, const std::string& text) {
    InputField* field = InputField::Focused();
    ASSERT_NE(field, nullptr) << "no text field is being edited";
    field->AppendText(text);
    field->DeactivateInputField();
    run.Frames(0.05);
}

TEST(Children, AParentAddsAChildWhoThenPlaysWithProgressOfTheirOwn) {
    MenuRun run(Gender::GIRL, 3);
    Store::Shared().SetString("UserName", "Ana");
    ASSERT_EQ(run.RunScript("parent_children.txt"), 0) << run.errors();
    Type(run, "Ben");
    ASSERT_EQ(run.RunScript("parent_children_2.txt"), 0) << run.errors();
    // The menu was built again for Ben, a girl now, who has no avatar
    // decoration of Ana's and no progress.
    run.Frames(0.5);
    EXPECT_EQ(GameSubscriptionStatus::Shared().gender, Gender::GIRL);
    EXPECT_EQ(GameSubscriptionStatus::Shared().LevelList, 0);
    Store& store = Store::Shared();
    EXPECT_EQ(store.GetString("Child2.UserName"), "Ben");
    {
        ChildProfiles::Scope ana(store, 1);
        EXPECT_EQ(store.GetInt("LevelList"), 3) << "Ana's progress is hers";
    }
}

// With two children, a run starts with their faces after the intro; the
// child tapping theirs plays with their own progress.
TEST(Children, EachRunStartsWithTheChildrensFaces) {
    SceneHarness run([](Store& store) {
        store.SetString("Version", Constants::VersionControl);
        store.SetInt("Gender", static_cast<int>(Gender::GIRL));
        store.SetInt("LevelList", 3);
        store.SetScopedKeys(ChildProfiles::OwnKeys());
        const int ben = ChildProfiles::Add(store, "Ben", 1, 4);
        ChildProfiles::Scope scope(store, ben);
        store.SetInt("LevelList", 6);
    });
    ASSERT_EQ(run.Run("wait-until-active childChoicePanel 7\n"
                      "expect-active childFace0\n"
                      "expect-active childFace1\n"
                      "expect-inactive childFace2\n"
                      "expect-store LevelList 3\n"
                      "wait 3\n"
                      "expect-inactive modulesSelectPanel\n"
                      "tap childFace1\n"
                      "expect-inactive childChoicePanel\n"
                      "wait-until-active modulesSelectPanel 5\n"
                      "expect-store LevelList 6\n"
                      "expect-store UserName Ben\n"
                      "expect-active BoyA\n"
                      "expect-inactive GirlA\n"),
              0)
        << run.errors;
    EXPECT_EQ(GameSubscriptionStatus::Shared().LevelList, 6);
    EXPECT_EQ(ChildProfiles::Active(run.store()), 2);
}

} // namespace
