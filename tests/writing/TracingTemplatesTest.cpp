#include "writing/TracingTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Assets.h"
#include "presentation/LoggedProblems.h"

namespace {

std::vector<char> AllLetters() {
    std::vector<char> letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters.push_back(c);
    for (char c = 'a'; c <= 'z'; ++c)
        letters.push_back(c);
    return letters;
}

} // namespace

TEST(TracingTemplates, TheGameFileReadsWithoutFaults) {
    LoggedProblems problems;
    const TracingTemplates templates("data/tracing.json");
    EXPECT_TRUE(templates.Sound());
    EXPECT_TRUE(problems.lines.empty()) << problems.lines.front();
}

// Every template lies on the letter the game draws: the points' centres on
// ink, and no part of the letter out of reach of a traced stroke (only the
// slivers of sharp corners and serifs).
TEST(TracingTemplates, EveryPointIsOnInkAndTheStrokesCoverTheLetter) {
    const TracingTemplates& templates = TracingTemplates::Game();
    const float radius = templates.Radius();
    for (char letter : AllLetters()) {
        SCOPED_TRACE(std::string("letter ") + letter);
        const TracingTemplate& t = templates.Of(letter);
        const auto picture =
            Assets::LetterPicture(std::string(1, letter), TracingTemplates::kPixelSize);
        ASSERT_EQ(picture->Width(), t.pictureWidth);
        ASSERT_EQ(picture->Height(), t.pictureHeight);
        for (size_t s = 0; s < t.strokes.size(); ++s)
            for (size_t p = 0; p < t.strokes[s].size(); ++p) {
                const Vector2 at = t.strokes[s][p];
                EXPECT_GE(picture->PixelAt(static_cast<int>(at.x), static_cast<int>(at.y)).a, 0.5f)
                    << "stroke " << s << " point " << p << " is off the ink";
            }
        int ink = 0, untraced = 0;
        for (int y = 0; y < picture->Height(); ++y)
            for (int x = 0; x < picture->Width(); ++x) {
                if (picture->PixelAt(x, y).a < 0.5f) continue;
                ++ink;
                if (t.DistanceToStrokes({x + 0.5f, y + 0.5f}) > 1.3f * radius) ++untraced;
            }
        EXPECT_LT(untraced, ink * 0.025)
            << untraced << " of " << ink << " ink pixels are far from every stroke";
    }
}

// Points sit along each stroke about two radii apart: never on top of each
// other, and never so far apart that the line between them leaves the letter.
TEST(TracingTemplates, PointsAreEvenlySpaced) {
    const TracingTemplates& templates = TracingTemplates::Game();
    for (char letter : AllLetters())
        for (const auto& stroke : templates.Of(letter).strokes)
            for (size_t i = 1; i < stroke.size(); ++i) {
                const float gap = (stroke[i] - stroke[i - 1]).Length();
                EXPECT_GT(gap, 0.9f * templates.Radius()) << letter;
                EXPECT_LT(gap, 3.5f * templates.Radius()) << letter;
            }
}

// A finger follows a stroke forward along the ink: no stroke turns back
// over the part of itself just drawn for more than one point's spacing,
// which a finger moving on along the letter would leave behind, out of reach
// of the point due. (A sharp corner may come back a little way, less than a
// spacing, as at the bowls of B and b.)
TEST(TracingTemplates, NoStrokeTurnsBackOverItself) {
    const TracingTemplates& templates = TracingTemplates::Game();
    for (char letter : AllLetters()) {
        const auto& strokes = templates.Of(letter).strokes;
        for (size_t s = 0; s < strokes.size(); ++s) {
            const std::vector<Vector2>& stroke = strokes[s];
            if (stroke.size() < 3) continue;
            float spacing = 0;
            for (size_t i = 1; i < stroke.size(); ++i)
                spacing += (stroke[i] - stroke[i - 1]).Length();
            spacing /= static_cast<float>(stroke.size() - 1);
            // The stroke drawn so far, up to point j.
            TracingTemplate drawn;
            drawn.strokes = {{stroke[0], stroke[1]}};
            float back = 0; // length of the current run over drawn ink
            for (size_t j = 1; j + 1 < stroke.size(); ++j) {
                const Vector2 next = stroke[j + 1], middle = (stroke[j] + next) * 0.5f;
                const bool over = drawn.DistanceToStrokes(next) <= templates.Radius() &&
                                  drawn.DistanceToStrokes(middle) <= templates.Radius();
                back = over ? back + (next - stroke[j]).Length() : 0;
                EXPECT_LE(back, spacing) << letter << " stroke " << s << " turns back at point "
                                         << j << " (" << stroke[j].x << ", " << stroke[j].y << ")";
                drawn.strokes[0].push_back(next);
            }
        }
    }
}

// Round letters start at the top right and go counter-clockwise; strokes
// start at the top of the letter and its first stroke goes down or right.
TEST(TracingTemplates, StrokesGoTheWayChildrenAreTaught) {
    const TracingTemplates& templates = TracingTemplates::Game();
    for (char letter : {'o', 'a', 'c', 'd', 'g', 'q', 'C', 'G', 'O'}) {
        SCOPED_TRACE(std::string("letter ") + letter);
        const TracingTemplate& t = templates.Of(letter);
        const auto& round = t.strokes[0];
        const Vector2 start = round.front();
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, turning = 0;
        for (size_t i = 0; i < round.size(); ++i) {
            const Vector2 a = round[i], b = round[(i + 1) % round.size()];
            minX = std::min(minX, a.x), maxX = std::max(maxX, a.x);
            minY = std::min(minY, a.y), maxY = std::max(maxY, a.y);
            turning += a.x * b.y - b.x * a.y;
        }
        EXPECT_GE(start.x, (minX + maxX) / 2) << "starts on the right";
        EXPECT_LE(start.y, minY + (maxY - minY) / 3) << "starts at the top";
        EXPECT_LT(turning, 0) << "goes counter-clockwise on screen";
    }
    for (char letter : AllLetters()) {
        // e starts with its bar across the middle, d with its circle.
        if (letter == 'e' || letter == 'd') continue;
        const TracingTemplate& t = templates.Of(letter);
        EXPECT_LT(t.strokes[0].front().y, 0.4f * t.pictureHeight) << letter << " starts at the top";
    }
    // Capital A: the left slant, the right slant, then the bar from left to right.
    const TracingTemplate& a = templates.Of('A');
    ASSERT_EQ(a.strokes.size(), 3u);
    EXPECT_LT(a.strokes[0].back().x, a.strokes[0].front().x);
    EXPECT_GT(a.strokes[0].back().y, a.strokes[0].front().y);
    EXPECT_GT(a.strokes[1].back().x, a.strokes[1].front().x);
    EXPECT_GT(a.strokes[1].back().y, a.strokes[1].front().y);
    EXPECT_GT(a.strokes[2].back().x, a.strokes[2].front().x);
    EXPECT_NEAR(a.strokes[2].back().y, a.strokes[2].front().y, 5);
}

// A damaged file names the file and the field of each fault and leaves the
// spoilt letter playable (one point), the others as they were.
TEST(TracingTemplates, FaultsNameTheFileAndField) {
    struct Case {
        const char* letters;
        const char* field;
    };
    const std::string good = R"("B": {"picture": [10, 10], "strokes": [[[1, 1], [5, 5]]]})";
    const Case cases[] = {
        {R"("A": {"picture": [10, 10], "strokes": []})", "letters.A.strokes"},
        {R"("A": {"picture": [10, 10], "strokes": [[]]})", "letters.A.strokes[0]"},
        {R"("A": {"picture": [10, 10], "strokes": [[[1, 1], [11, 2]]]})",
         "letters.A.strokes[0][1]"},
        {R"("A": {"picture": [10], "strokes": [[[1, 1]]]})", "letters.A.picture"},
        {R"("A": {"picture": [10, 10], "strokes": [[[1, "x"]]]})", "letters.A.strokes[0][0]"},
    };
    const auto file = std::filesystem::temp_directory_path() / "tracing-faults.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::ofstream(file) << R"({"pixelSize": 400, "radius": 20, "letters": {)" << c.letters
                            << ", " << good << "}}";
        LoggedProblems problems;
        const TracingTemplates templates(file.string());
        EXPECT_FALSE(templates.Sound());
        bool named = false;
        for (const auto& line : problems.lines)
            named |= line.find("tracing-faults.json") != std::string::npos &&
                     line.find(std::string(c.field) + " ") != std::string::npos;
        EXPECT_TRUE(named) << (problems.lines.empty() ? "nothing logged" : problems.lines.front());
        EXPECT_EQ(templates.Of('A').strokes.size(), 1u);
        EXPECT_EQ(templates.Of('A').strokes[0].size(), 1u);
        EXPECT_EQ(templates.Of('B').strokes[0].size(), 2u);
    }
    std::filesystem::remove(file);
}
