#include "scenes/CarouselBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/AssetFolder.h"
#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Assets.h"
#include "presentation/CarousalAnimation.h"
#include "presentation/CarousalFace.h"
#include "scenes/SceneKit.h"
#include "scenes/UiKit.h"

namespace {
constexpr int alphabetLength = 26;
constexpr float evenLetterGap = 0.5f; // seconds per letter without the song's timings

constexpr int drumOrder = 10;
// The drum picture's centre, so that letters riding high and pulsing stay
// under the roof and letters riding low stay above the platform.
constexpr float drumHeight = -0.5f;
constexpr float pivotHeight = -0.9f;
constexpr float faceRadius = 1.4f;
// The letters' pixel size at 100 pixels a unit; a letter grows to its
// sprite's full size when it pulses.
constexpr int letterPixelSize = 260;
constexpr float ownPixelsPerUnit = 100;
const Color letterColor = Color::Hex(0xd62839);

// The pixel size that paints the letters as sharp as this screen shows them.
int SharpLetterPixelSize() {
    const float density = SceneKit::ScreenPixelsPerUnit() / ownPixelsPerUnit;
    return std::max(1, static_cast<int>(std::lround(letterPixelSize * density)));
}

// A letter as big in the world as at letterPixelSize, painted at `pixelSize`.
std::shared_ptr<Sprite> LetterSprite(char32_t letter, int pixelSize) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Assets::LetterPicture(letter, pixelSize);
    sprite->pixelsPerUnit = ownPixelsPerUnit * static_cast<float>(pixelSize) / letterPixelSize;
    return sprite;
}

// Frame 7 gives "art/carousel/drum_07.svg": numbers below ten are padded to two digits. That is 24
// characters and the closing zero, which fits the buffer.
std::string DrumFrame(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "art/carousel/drum_%02d.svg", frame);
    return name;
}

void BuildFaces(World& world, CarousalAnimation& carousel) {
    GameObject* pivot = world.CreateObject("alphabetSpritesPivot", carousel.gameObject);
    pivot->transform.localPosition = {0, pivotHeight, 0};
    carousel.alphabetSpritesPivot = pivot;
    // Face i turned -90 i degrees about y and moved out along its own
    // forward direction: face 0 looks along +z, and turning the pivot by
    // +90 degrees brings face i + 1 to the front.
    for (int i = 0; i < CarousalAnimation::faceCount; ++i) {
        GameObject* face = world.CreateObject("face" + std::to_string(i), pivot);
        const float angle = -90.0f * i;
        // The transform takes degrees but std::sin and std::cos take radians. Face 1 has angle
        // -90, so it stands at x -1.4, z 0.
        const float radians = angle * Mathf::Deg2Rad;
        face->transform.localEulerAngles = {0, angle, 0};
        face->transform.localPosition = {faceRadius * std::sin(radians), 0,
                                         faceRadius * std::cos(radians)};
        auto* renderer = face->AddComponent<CarousalFace>();
        renderer->sortingOrder = drumOrder + 1;
        renderer->color = letterColor;
        // The index is also the face's place on the ring, so the array must keep this order.
        carousel.spriteRendarerArray[i] = renderer;
    }
}
} // namespace

CarousalAnimation* BuildCarousel(World& world, GameObject* parent, CarousalView* view,
                                 Image* carousalButtonImage, int sharedLetterPixelSize) {
    const int pixelSize = std::max(sharedLetterPixelSize, SharpLetterPixelSize());
    CarousalAnimation* carousel = nullptr;
    world.Instantiate(
        [&](GameObject& root) {
            carousel = root.AddComponent<CarousalAnimation>();
            carousel->view = view;
            carousel->carousalButtonImage = carousalButtonImage;

            for (int i = 0; i < CarousalAnimation::drumFrameCount; ++i)
                carousel->carousalAnimation.push_back(
                    UiKit::OwnSizePicture(DrumFrame(i), SceneKit::ScreenPixelsPerUnit()));
            GameObject* drum = world.CreateObject("carousalImage", &root);
            drum->transform.localPosition = {0, drumHeight, 0};
            carousel->carousalImage = drum->AddComponent<SpriteRenderer>();
            carousel->carousalImage->sortingOrder = drumOrder;
            carousel->carousalImage->sprite = carousel->carousalAnimation[0];

            BuildFaces(world, *carousel);
            for (int k = 0; k < alphabetLength; ++k) {
                carousel->capitalLetters.push_back(LetterSprite(U'A' + k, pixelSize));
                carousel->smallLetters.push_back(LetterSprite(U'a' + k, pixelSize));
            }
            const DataFile tuning("data/carousel.json");
            const DataField sizes = tuning.Root();
            carousel->capitalLetterPopSize =
                sizes["capitalLetterPopSize"].Number(0.1f, 1, carousel->capitalLetterPopSize);
            carousel->smallLetterPopSize =
                sizes["smallLetterPopSize"].Number(0.1f, 1, carousel->smallLetterPopSize);

            // Shown on the song's button, in the interface.
            const Vector2 button = SceneKit::square;
            carousel->playSpriteCarosual = UiKit::FittedPicture("art/ui/play.svg", button);
            carousel->stopSpriteCarosual = UiKit::FittedPicture("art/carousel/stop.svg", button);
            carousel->alphabetSongIndex = LoadAlphabetSongIndex();
        },
        "carousal", parent);
    return carousel;
}

std::vector<float> LoadAlphabetSongIndex(const std::string& relativePath) {
    const std::vector<float> even(alphabetLength, evenLetterGap);
    const std::string file = AssetFolder::Path(relativePath);
    if (!std::filesystem::exists(file)) {
        Log::Warn("No letter song timings at " + file + "; the carousel turns every 0.5 s");
        return even;
    }
    const DataFile data(relativePath);
    const DataField letters = data.Root()["letters"];
    if (letters.Size(alphabetLength) != static_cast<size_t>(alphabetLength))
        return even; // reported

    std::vector<float> gaps(alphabetLength, 0);
    double previous = 0;
    for (int k = 0; k < alphabetLength; ++k) {
        const DataField entry = letters[static_cast<size_t>(k)];
        const std::string letter = entry["letter"].String();
        if (letter.empty()) return even; // reported
        const std::string expected(1, static_cast<char>('A' + k));
        if (letter != expected) {
            entry["letter"].Fault("is not " + expected);
            return even;
        }
        const DataField start = entry["start"];
        const bool number = start.Raw() && start.Raw()->is_number();
        const double at = number ? start.Raw()->get<double>() : 0;
        if (!number || (k > 0 && at < previous)) {
            start.Fault("is not a time at or after the letter before");
            return even;
        }
        if (k > 0) gaps[k] = static_cast<float>(at - previous);
        previous = at;
    }
    return gaps;
}
