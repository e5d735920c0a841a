// The game's SVG pictures as the game loads them (SDL_image's nanosvg):
// each must come out as a real picture of the size it declares, use only what
// that rasterizer draws, and keep clear of its own edges; the avatar parts
// must fit together as assets/art/avatars/parts.json says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"

#include "../../tools/contact-sheet/AvatarLayout.h"

namespace {

namespace fs = std::filesystem;

// Picture names used below start with "art/", so they are relative to the parent of this folder; a
// test that opens the file itself prefixes artRoot.parent_path().
const fs::path artRoot = fs::path(LETTERTRAIN_ASSET_DIR) / "art";
const std::vector<std::string> genders{"boy", "girl"};
// The part count in parts.json is compared with this list's size, so a part added there must be
// added here too.
const std::vector<std::string> partNames{"legL", "legR",  "footL", "footR", "torso", "armL",
                                         "armR", "handL", "handR", "head",  "hair",  "medal"};
// The order matters. It must equal the "costumes" array in parts.json, and the belt test compares
// neighbours in it, treating "default" as the first entry and "blackg" as the last.
const std::vector<std::string> costumes{"default", "white", "yellow", "orange", "green",
                                        "blue",    "brown", "black",  "blackg"};

// A file that cannot be opened gives an empty string rather than an error; DeclaredSize then
// answers {0, 0}, and the JSON parser throws.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "art/…" paths of every SVG under assets/art, sorted.
std::vector<std::string> AllPictures() {
    std::vector<std::string> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(artRoot))
        if (entry.path().extension() == ".svg")
            pictures.push_back(fs::relative(entry.path(), artRoot.parent_path()).string());
    // Directory iteration has no specified order; sorting makes the tests visit the pictures, and
    // report failures, in the same order everywhere.
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

// Searching backwards from position 0 can only match at the very start, so this is a prefix test.
bool IsBackground(const std::string& picture) {
    return picture.rfind("art/backgrounds/", 0) == 0;
}

// The width and height the file's <svg> element declares, and its viewBox,
// which must be the same pixels from 0,0; {0, 0} when they are missing or differ.
std::pair<int, int> DeclaredSize(const std::string& text) {
    // Only whole pixel numbers count: width="300" height="200" with viewBox="0 0 300 200" gives
    // {300, 200}, while "300px" or "300.5" gives {0, 0}. The numbers are compared as text before
    // they are converted.
    std::smatch tag, width, height, box;
    if (!std::regex_search(text, tag, std::regex("<svg[^>]*>"))) return {0, 0};
    // The search is confined to the opening tag so that the width of some inner shape is not
    // taken. The matches below point into this string, so it has to be a named variable that
    // outlives them. The \s in the patterns keeps "stroke-width" from passing for "width".
    const std::string head = tag.str();
    if (!std::regex_search(head, width, std::regex(R"re(\swidth="(\d+)")re")) ||
        !std::regex_search(head, height, std::regex(R"re(\sheight="(\d+)")re")) ||
        !std::regex_search(head, box, std::regex(R"re(viewBox="0 0 (\d+) (\d+)")re")) ||
        box[1] != width[1] || box[2] != height[1])
        return {0, 0};
    return {std::stoi(width[1]), std::stoi(height[1])};
}

// Collects each line logged during a test, so that a test can end by requiring that loading its
// pictures logged nothing.
class ArtAssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Assets::Clear();
        // The line arrives as a view, so it is copied into a string of the fixture's own.
        Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, which is destroyed after TearDown; leaving it
        // in place would let a later log line write into a dead vector.
        Log::SetSink({});
        Assets::Clear();
    }
    std::vector<std::string> logged;
};

TEST_F(ArtAssetsTest, ThePicturesTheGameAsksForAreThere) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> named{
        {"belts/", {"belt", "medal", "trophy"}},
        {"train/", {"engine", "wagon", "lock", "star"}},
        {"cards/", {"card_face", "card_wide", "card_back"}},
        {"", {"hand", "cloud", "halo", "balloon", "rainbow"}},
        {"backgrounds/", {"menu", "reading", "writing", "cards"}},
        {"ui/",
         {"sound_on", "sound_off", "back", "next", "left", "right", "play", "home", "beginner",
          "advanced", "leaderboard", "erase"}}};
    // The empty folder name stands for pictures lying directly in assets/art.
    for (const auto& [folder, names] : named)
        for (const std::string& name : names)
            EXPECT_TRUE(fs::exists(artRoot / (folder + name + ".svg"))) << folder << name;
    int objects = 0;
    for (const auto& entry : fs::directory_iterator(artRoot / "objects"))
        objects += entry.path().extension() == ".svg";
    EXPECT_GE(objects, 12) << "distractor pictures for the reading game";
}

// Everything nanosvg ignores or cannot reach would silently vanish from the picture.
TEST_F(ArtAssetsTest, PicturesUseOnlyWhatTheRasterizerDraws) {
    // These are plain text searches, so a match inside an XML comment fails as well. "href=" also
    // catches "xlink:href=", while a style="..." attribute is allowed because only the "<style"
    // element is listed.
    const std::vector<std::string> unsupported{
        "<text",     "<filter", "<style", "class=", "<mask",    "clip-path",
        "<clipPath", "<image",  "href=",  "<use",   "<pattern", "<symbol"};
    for (const std::string& picture : AllPictures()) {
        const std::string text = ReadFile(artRoot.parent_path() / picture);
        for (const std::string& construct : unsupported)
            EXPECT_EQ(text.find(construct), std::string::npos) << picture << " uses " << construct;
        EXPECT_NE(DeclaredSize(text), std::make_pair(0, 0))
            << picture << " needs pixel width, height and a matching viewBox";
    }
}

TEST_F(ArtAssetsTest, EveryPictureLoadsAtItsSizeWithInkAndClearEdges) {
    const auto pictures = AllPictures();
    // Without a minimum count, an empty or misplaced folder would let the loop below pass without
    // checking anything.
    ASSERT_GE(pictures.size(), 60u);
    for (const std::string& picture : pictures) {
        SCOPED_TRACE(picture);
        const auto [width, height] = DeclaredSize(ReadFile(artRoot.parent_path() / picture));
        // The size checks that follow are ASSERTs because the pixel loops run up to the declared
        // width and height, which must be the texture's real bounds.
        const auto texture = Assets::LoadTexture(picture);
        // The stand-in for a failed picture is a 16x16 magenta square.
        ASSERT_EQ(texture->Width(), width);
        ASSERT_EQ(texture->Height(), height);
        if (IsBackground(picture)) {
            EXPECT_EQ(width, 1920);
            EXPECT_EQ(height, 1080);
        } else {
            EXPECT_GE(std::min(width, height), 40);
            EXPECT_LE(width, 1000);
            EXPECT_LE(height, 600);
        }
        // Looks at every third pixel both ways, about a ninth of the picture. A 40x40 picture
        // gives 14 x 14 = 196 samples, and 196 / 20 is 9, so at least 10 of them must be inked.
        int inked = 0, samples = 0;
        for (int y = 0; y < height; y += 3)
            for (int x = 0; x < width; x += 3) {
                ++samples;
                inked += texture->PixelAt(x, y).a > 0.5f;
            }
        // Backgrounds leave the loop here, since they fill the picture to its border and would
        // fail the edge check below.
        if (IsBackground(picture)) {
            EXPECT_EQ(inked, samples) << "a background covers the whole screen";
            continue;
        }
        EXPECT_GT(inked, samples / 20) << "hardly anything drawn";
        // A drawing that touches its edge has been cut off there.
        float edge = 0;
        // The two loops find the strongest alpha on the one-pixel border; under 0.1 still leaves
        // room for a faint smoothed outline.
        for (int x = 0; x < width; ++x)
            edge = std::max({edge, texture->PixelAt(x, 0).a, texture->PixelAt(x, height - 1).a});
        for (int y = 0; y < height; ++y)
            edge = std::max({edge, texture->PixelAt(0, y).a, texture->PixelAt(width - 1, y).a});
        EXPECT_LT(edge, 0.1f) << "the drawing reaches the picture's edge";
    }
    // The message is only evaluated when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// Adds the parsed parts.json to the fixture. It is read anew for each test, in the constructor and
// so before SetUp installs the log sink.
class AvatarPartsTest : public ArtAssetsTest {
  protected:
    AvatarPartsTest() : parts(nlohmann::json::parse(ReadFile(artRoot / "avatars/parts.json"))) {}
    nlohmann::json parts;
};

TEST_F(AvatarPartsTest, NamesEveryPartOfBothAvatarsWithPivotsOnThePart) {
    EXPECT_EQ(parts.at("drawOrder").get<std::vector<std::string>>(),
              (std::vector<std::string>{"armR", "handR", "legR", "footR", "legL", "footL", "torso",
                                        "medal", "head", "hair", "armL", "handL"}));
    for (const std::string& gender : genders) {
        const nlohmann::json& entry = parts.at("genders").at(gender);
        // The equal count together with the contains check for each name means the file holds
        // exactly these parts, with no extras.
        ASSERT_EQ(entry.at("parts").size(), partNames.size()) << gender;
        for (const std::string& name : partNames) {
            SCOPED_TRACE(gender + " " + name);
            ASSERT_TRUE(entry.at("parts").contains(name));
            const nlohmann::json& part = entry.at("parts").at(name);
            const std::string picture = part.at("picture");
            EXPECT_EQ(picture.rfind("art/avatars/" + gender + "/", 0), 0u) << picture;
            const auto texture = Assets::LoadTexture(picture);
            EXPECT_EQ(part.at("size"),
                      nlohmann::json::array({texture->Width(), texture->Height()}));
            // The pivot is in pixels of the part's own picture. Its range is asserted before
            // PixelAt is called; the cast then drops the fraction, so 12.7 reads pixel 12.
            const float px = part.at("pivot")[0], py = part.at("pivot")[1];
            ASSERT_TRUE(px >= 0 && px < texture->Width() && py >= 0 && py < texture->Height())
                << "pivot " << px << "," << py;
            // A joint sits on the part itself (a shoulder on the sleeve, a wrist on the hand).
            EXPECT_GT(texture->PixelAt(static_cast<int>(px), static_cast<int>(py)).a, 0.5f)
                << "pivot " << px << "," << py << " is off the drawing";
        }
    }
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// Stacked at their offsets, the parts make one figure: each joint lands on
// the part it hangs from, and the feet stand on the root with the figure
// centred over it.
TEST_F(AvatarPartsTest, AssembledAvatarsHoldTogetherAndStandOnTheGround) {
    for (const std::string& gender : genders) {
        const auto placed = PlaceAvatarParts(parts.at("genders").at(gender));
        // Extents of the inked pixels of the whole figure, started far outside so that the first
        // such pixel replaces them.
        float left = 1e9f, right = -1e9f, bottom = -1e9f;
        for (const auto& [name, part] : placed) {
            SCOPED_TRACE(gender + " " + name);
            const auto texture = Assets::LoadTexture(part.picture);
            // A part whose parent is not itself a placed part has no picture to hang from, so its
            // joint is not checked.
            const std::string parentName = parts["genders"][gender]["parts"][name]["parent"];
            if (placed.count(parentName)) {
                const PlacedPart& parent = placed.at(parentName);
                const auto parentPicture = Assets::LoadTexture(parent.picture);
                // Joints and corners share the figure's coordinates, so the difference is a pixel
                // in the parent's picture: a joint at (10, -50) on a parent whose corner is (-30,
                // -90) lands on pixel (40, 40).
                const Vector2 at = part.joint - parent.TopLeft();
                EXPECT_GT(parentPicture->PixelAt(static_cast<int>(at.x), static_cast<int>(at.y)).a,
                          0.5f)
                    << "the joint at " << at.x << "," << at.y << " is off " << parentName;
            }
            for (int y = 0; y < texture->Height(); ++y)
                for (int x = 0; x < texture->Width(); ++x)
                    if (texture->PixelAt(x, y).a > 0.5f) {
                        // Only pixels more than half opaque count, so the clear margin around each
                        // drawing does not widen the figure or lower its feet.
                        const Vector2 p = part.TopLeft() + Vector2(x, y);
                        left = std::min(left, p.x);
                        right = std::max(right, p.x);
                        bottom = std::max(bottom, p.y);
                    }
        }
        EXPECT_NEAR(bottom, 0, 6) << gender << ": the feet stand on the ground";
        // The middle is taken from the outermost inked pixels: -70 and 76 give 3, which is within
        // the tolerance of 4.
        EXPECT_NEAR((left + right) / 2, 0, 4) << gender << ": the figure is centred on its root";
        // y grows downwards, so a smaller y is higher up: hair above head, head above torso, torso
        // above foot.
        EXPECT_LT(placed.at("hair").joint.y, placed.at("head").joint.y);
        EXPECT_LT(placed.at("head").joint.y, placed.at("torso").joint.y);
        EXPECT_LT(placed.at("torso").joint.y, placed.at("footL").joint.y);
    }
}

// parts.json gives the torso a single size and pivot, so each costume picture must have that size
// to be swapped in without moving the joints.
TEST_F(AvatarPartsTest, EveryCostumeFitsTheTorsoSlotOfBothAvatars) {
    for (const std::string& gender : genders) {
        EXPECT_EQ(
            parts["genders"][gender]["parts"]["torso"]["costumes"].get<std::vector<std::string>>(),
            costumes);
        const nlohmann::json& size = parts["genders"][gender]["parts"]["torso"]["size"];
        for (const std::string& costume : costumes) {
            const auto texture =
                Assets::LoadTexture("art/avatars/" + gender + "/torso_" + costume + ".svg");
            EXPECT_EQ(nlohmann::json::array({texture->Width(), texture->Height()}), size)
                << gender << " " << costume;
        }
    }
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// The first award, the white belt on the white suit, must show as plainly as
// a later change of belt colour: it changes at least as large a share of the
// torso picture as the least of those (white to yellow ... brown to black).
TEST_F(AvatarPartsTest, TheFirstBeltChangesTheCostumeAsMuchAsALaterBelt) {
    // Gives the share of pixels, from 0 to 1, in which at least one of the four channels differs
    // by more than 0.2. Both pictures are read over the first one's size, so they must be equally
    // large; 1500 changed pixels of 100x200 give 0.075.
    const auto changedShare = [](const std::string& gender, const std::string& from,
                                 const std::string& to) {
        const auto a = Assets::LoadTexture("art/avatars/" + gender + "/torso_" + from + ".svg");
        const auto b = Assets::LoadTexture("art/avatars/" + gender + "/torso_" + to + ".svg");
        int changed = 0;
        for (int y = 0; y < a->Height(); ++y)
            for (int x = 0; x < a->Width(); ++x) {
                const Color p = a->PixelAt(x, y), q = b->PixelAt(x, y);
                changed += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                                     std::abs(p.a - q.a)}) > 0.2f;
            }
        return double(changed) / (a->Width() * a->Height());
    };
    for (const std::string& gender : genders) {
        SCOPED_TRACE(gender);
        // 1 is the largest possible share, so any measured pair can only lower it.
        double least = 1;
        // k runs from 2 to 7, which covers the six pairs from white-yellow to brown-black;
        // "default" to "white" is left out because it is what gets measured against them.
        for (std::size_t k = 2; k + 1 < costumes.size(); ++k) // "black" to "blackg" adds stitching
            least = std::min(least, changedShare(gender, costumes[k - 1], costumes[k]));
        // This floor keeps the next check meaningful: if two later costumes were nearly identical,
        // least would be close to 0 and almost any first belt would pass.
        EXPECT_GT(least, 0.05) << "a change of belt colour shows";
        EXPECT_GE(changedShare(gender, "default", "white"), least);
    }
    EXPECT_TRUE(logged.empty()) << logged.front();
}

} // namespace
