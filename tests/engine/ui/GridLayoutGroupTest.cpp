#include "engine/ui/GridLayoutGroup.h"
#include "UiTest.h"

namespace {

using GridLayoutGroupTest = UiTest;

TEST_F(GridLayoutGroupTest, FillsRowsFromTheUpperLeftInsideThePadding) {
    // A 1160x600 grid whose top left corner is at (100, 50) on the screen.
    GameObject* gridObject = Element("grid", {680, 350}, {1160, 600});
    auto* grid = gridObject->AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 100};
    grid->spacing = {30, 15};
    grid->padding = {20, 20, 10, 0};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(Element("cell" + std::to_string(i), {}, {5, 5}, gridObject));
    RectTransform::Of(*cells[1]).pivot = {0, 0}; // where its pivot is does not matter
    cells[2]->SetActive(false);                  // skipped: the next one takes its place

    Frame();
    EXPECT_EQ(grid->ColumnCount(), 5) << "5 x 200 + 4 x 30 fill the 1120 inside the padding";
    struct Slot {
        int cell;
        float left, top; // expected top-left corner on the screen
    };
    const Slot slots[] = {{0, 120, 60}, {1, 350, 60},  {3, 580, 60},
                          {4, 810, 60}, {5, 1040, 60}, {6, 120, 175}};
    for (const Slot& s : slots) {
        float x, y, w, h;
        ASSERT_TRUE(RectTransform::Of(*cells[s.cell]).ScreenRect(x, y, w, h));
        EXPECT_FLOAT_EQ(x, s.left) << "cell " << s.cell;
        EXPECT_FLOAT_EQ(y, s.top) << "cell " << s.cell;
        EXPECT_FLOAT_EQ(w, 200) << "cell " << s.cell;
        EXPECT_FLOAT_EQ(h, 100) << "cell " << s.cell;
    }
    EXPECT_EQ(RectTransform::Of(*cells[2]).sizeDelta, Vector2(5, 5));

    // Narrower than one cell: one column.
    RectTransform::Of(*gridObject).sizeDelta = {150, 600};
    grid->Arrange();
    EXPECT_EQ(grid->ColumnCount(), 1);
    float x, y, w, h;
    ASSERT_TRUE(RectTransform::Of(*cells[3]).ScreenRect(x, y, w, h));
    EXPECT_FLOAT_EQ(y, 50 + 10 + 2 * 115) << "the third cell, in the third row";
}

} // namespace
