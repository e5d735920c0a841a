#include "scenes/WritingScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Constants.h"
#include "core/ScoreManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DataFile.h"
#include "engine/core/World.h"
#include "engine/fx/EffectSettings.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchSize.h"
#include "menu/ListMaintener.h"
#include "presentation/ButtonAnimation.h"
#include "presentation/CarousalAnimation.h"
#include "scenes/CarouselBuilder.h"
#include "scenes/LetterSceneKit.h"
#include "scenes/SceneKit.h"
#include "scenes/TracingLetterBuilder.h"
#include "scenes/UiKit.h"
#include "writing/BigAlphabetView.h"
#include "writing/GamePlayView.h"
#include "writing/HomeView.h"
#include "writing/NumberView.h"
#include "writing/PlayerScriptPatternFill.h"
#include "writing/PopUpWritingPanel.h"
#include "writing/TracingTemplates.h"
#include "writing/UIManager.h"
#include "writing/WritingObjectHandler.h"
#include "writing/WritingSceneData.h"
#include "writing/WritingSound.h"
#include "writing/WritingTutorial.h"

namespace {

using namespace UiKit;
using namespace LetterSceneKit;
using namespace SceneKit;

// Drawing order of the world, back to front, between the kit's background,
// avatar and celebration. The carousel draws at 10 and 11.
constexpr int boardOrder = -50;
constexpr int haloOrder = -40;
constexpr int letterOrder = 0; // its points draw at 1
constexpr int lineOrder = 2;
constexpr int penOrder = 20;
constexpr int handOrder = 30;

constexpr float letterMiddle = 0;   // world height of the letter's centre
constexpr float boardBorder = 0.3f; // world units between the letter's room and its frame
constexpr float frameCorner = 0.6f; // world units: the radius of the frame's corners
constexpr float frameWidth = 0.14f;
// The halo at its full size, five times its size at rest.
constexpr float haloFullSize = 10.5f;
constexpr float haloGrowth = 5;
constexpr Vector3 penAway{0, -20, 2}; // where the pen waits before the first touch

// What the builders hand each other.
struct Parts {
    WritingSceneData data;
    WritingObjectHandler* controller = nullptr;
    WritingTutorial* tutorial = nullptr;
    ScoreManager* score = nullptr;
    GameObject* landscapeScreen = nullptr;
    GameObject* halo = nullptr;
};

// Every letter the scene traces: A to Z, then a to z.
std::string EveryLetter() {
    std::string letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letters += letter;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        letters += letter;
    return letters;
}

// The letter's room on this screen: between the avatar and the next button,
// and no wider than the widest letter needs.
float LetterRoomWidth(const WritingSceneData& data) {
    float widest = 0; // width over height
    const TracingTemplates& templates = TracingTemplates::Game();
    for (char letter : EveryLetter()) {
        const TracingTemplate& shape = templates.Of(letter);
        widest = std::max(widest, static_cast<float>(shape.pictureWidth) /
                                      static_cast<float>(shape.pictureHeight));
    }
    return std::clamp(2 * (ViewHalfWidth() - data.sideMargin), 2.0f, widest * data.letterHeight);
}

void BuildControllers(World& world, Parts& parts) {
    world.CreateObject("ListMaintener")->AddComponent<ListMaintener>();
    parts.score = world.CreateObject("ScoreManager")->AddComponent<ScoreManager>();
    parts.score->timeReward = parts.data.timeReward;

    GameObject* chimes = world.CreateObject("WritingSound");
    auto* sound = chimes->AddComponent<WritingSound>();
    sound->audioSource = world.CreateObject("chimeAudio", chimes)->AddComponent<AudioSource>();
    for (const std::string& path : parts.data.chimes)
        if (auto clip = AudioClip::Load(path)) {
            clip->group = "WritingChimes";
            sound->soundList.push_back(clip);
        }

    parts.controller =
        world.CreateObject("WritingObjectHandler")->AddComponent<WritingObjectHandler>();
    parts.controller->writingSoundScript = sound;

    // Enabled by the controller for every letter shown.
    parts.tutorial = world.CreateObject("tutorial")->AddComponent<WritingTutorial>();
    parts.tutorial->SetEnabled(false);
    parts.tutorial->firstTime = parts.data.firstTime;
    parts.tutorial->whilePlaying = parts.data.whilePlaying;
    parts.tutorial->speed = parts.data.handSpeed;
    parts.controller->tutorial = parts.tutorial;
}

// The board behind the letter and the halo that grows behind a finished one.
void BuildBackdrop(World& world, Parts& parts) {
    // A rounded frame round the letter's room: it marks out where to write,
    // and, unlike a filled sheet, costs the drawing next to nothing.
    GameObject* board = world.CreateObject("landscapeScreen");
    board->transform.localPosition = {0, letterMiddle, 0};
    auto* frame = board->AddComponent<LineRenderer>();
    frame->useWorldSpace = false;
    const float halfWidth = LetterRoomWidth(parts.data) / 2 + boardBorder;
    const float halfHeight = parts.data.letterHeight / 2 + boardBorder;
    constexpr int cornerSteps = 6;
    const Vector2 corners[4] = {{halfWidth - frameCorner, halfHeight - frameCorner},
                                {-halfWidth + frameCorner, halfHeight - frameCorner},
                                {-halfWidth + frameCorner, -halfHeight + frameCorner},
                                {halfWidth - frameCorner, -halfHeight + frameCorner}};
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= cornerSteps; ++step) {
            const float angle = (90.0f * corner + 90.0f * step / cornerSteps) * Mathf::Deg2Rad;
            frame->points.push_back({corners[corner].x + frameCorner * std::cos(angle),
                                     corners[corner].y + frameCorner * std::sin(angle), 0});
        }
    // Round past the start, so that the corner where the loop closes is mitred too.
    frame->points.push_back(frame->points[0]);
    frame->points.push_back(frame->points[1]);
    frame->startWidth = frame->endWidth = frameWidth;
    frame->startColor = frame->endColor = Color::Hex(0xf2c9a0);
    frame->sortingOrder = boardOrder;
    board->SetActive(false);
    parts.landscapeScreen = board;

    GameObject* halo = world.CreateObject("haloEffect");
    halo->transform.localPosition = {0, letterMiddle, 0};
    GameObject* ring = world.CreateObject("haloRing", halo);
    auto* glow = ring->AddComponent<SpriteRenderer>();
    // Drawn sharp at its full size.
    glow->sprite = WorldPicture("art/halo.svg", haloFullSize);
    glow->sprite->pixelsPerUnit *= haloGrowth;
    glow->sortingOrder = haloOrder;
    halo->SetActive(false);
    parts.halo = halo;
}

// The stroke lines, one per stroke of the letter with the most strokes.
void BuildLines(World& world, Parts& parts) {
    size_t most = 0;
    const TracingTemplates& templates = TracingTemplates::Game();
    for (char letter : EveryLetter())
        most = std::max(most, templates.Of(letter).strokes.size());
    GameObject* holder = world.CreateObject("strokeLines");
    for (size_t k = 0; k < most; ++k) {
        auto* line =
            world.CreateObject("line" + std::to_string(k), holder)->AddComponent<LineRenderer>();
        line->startWidth = line->endWidth = parts.data.lineWidth;
        line->startColor = line->endColor = parts.data.lineColor;
        line->numCapVertices = 6;
        line->sortingOrder = lineOrder;
        parts.controller->lines.push_back(line);
    }
}

void BuildLetters(World& world, Parts& parts) {
    GameObject* parent = world.CreateObject("letterParent");
    parent->transform.localPosition = {0, letterMiddle, 0};
    parts.controller->letterParent = parent;
    TracingLetterLook look;
    look.maxHeight = parts.data.letterHeight;
    look.maxWidth = LetterRoomWidth(parts.data);
    look.letterColor = parts.data.letterColor;
    look.letterOrder = letterOrder;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        parts.controller->upperCaseAlphabet.push_back(TracingLetter(letter, look));
        parts.controller->lowerCaseAlphabet.push_back(
            TracingLetter(static_cast<char>(letter - 'A' + 'a'), look));
    }
}

// How far beyond a point's edge the pen's tip catches it, at least.
constexpr float penReachCm = 0.3f;

// The pen: its tip touches the points; sparkles trail behind the finger.
void BuildPen(World& world, Parts& parts, const DataField& effects) {
    GameObject* pen = world.CreateObject("player");
    pen->transform.localPosition = penAway;
    pen->AddComponent<Rigidbody2D>(); // points are still: the pen makes the contacts
    auto* tip = pen->AddComponent<CircleCollider2D>();
    tip->isTrigger = true;
    // On a dense phone screen the tip grows, so that a finger catches a point
    // this far beyond the point's own edge.
    tip->radius = TouchSize::WorldUnits(2 * parts.data.penRadius, SceneKit::ScreenPixelsPerUnit(),
                                        2 * penReachCm) /
                  2;

    auto* sparkles = pen->AddComponent<ParticleSystem>();
    EffectSettings::Read(effects["penSparkles"], *sparkles);
    sparkles->sortingOrder = penOrder;

    auto* script = pen->AddComponent<PlayerScriptPatternFill>();
    script->collider1 = tip;
    script->ballonParticle = sparkles;
    parts.controller->player = pen;
}

void BuildHand(World& world, WritingTutorial& tutorial) {
    GameObject* hand = world.CreateObject("hand");
    auto* picture = hand->AddComponent<SpriteRenderer>();
    picture->sprite = WorldPicture("art/hand.svg", 2.5f, {0.27f, 0.88f}); // pivot at the fingertip
    picture->sortingOrder = handOrder;
    hand->SetActive(false);
    tutorial.hand = hand;
}

// The finished letter's halo turns slowly and the board glows warmly; at
// rest both are still.
void AddHaloStates(Animator& halo, Animator& board) {
    AnimationClip turn;
    turn.length = 8;
    turn.loop = true;
    turn.tracks.push_back(
        {"haloRing",
         AnimatedProperty::Rotation,
         {AnimationCurve(), AnimationCurve(), AnimationCurve::Linear(0, 0, 8, -360)}});
    halo.AddState(Constants::haloLetterAnimation, turn);
    AnimationClip still;
    still.length = 0;
    still.tracks.push_back(
        {"haloRing",
         AnimatedProperty::Rotation,
         {AnimationCurve(), AnimationCurve(), AnimationCurve::Constant(0, 0, 0)}});
    halo.AddState(Constants::haloLetterIdealState, still);

    AnimationClip glow;
    glow.length = 3;
    glow.loop = true;
    const AnimationCurve white = AnimationCurve::Constant(0, 0, 1);
    const AnimationCurve warm({{0, 1}, {1.5f, 0.9f}, {3, 1}});
    glow.tracks.push_back({"", AnimatedProperty::Color, {white, white, warm, white}});
    board.AddState(Constants::haloLetterAnimation, glow);
    AnimationClip plain;
    plain.tracks.push_back({"", AnimatedProperty::Color, {white, white, white, white}});
    board.AddState(Constants::haloLetterIdealState, plain);
}

NumberView* BuildSelectionScreen(World& world, GameObject* canvas, CarousalAnimation& carousel) {
    GameObject* screen = FullScreen(world, canvas, "numberView");
    auto* view = screen->AddComponent<NumberView>();

    const SelectionControls c =
        BuildSelectionControls(world, screen, carousel, "writingBackButton");
    view->carousalButton = c.carousalButton;
    view->leftButton = c.leftButton;
    view->rightButton = c.rightButton;
    view->InputScreen = c.inputScreen;
    view->playWholeAlphabetButton = c.playWholeAlphabetButton;
    view->buttonAnimator = c.buttonAnimator;
    screen->SetActive(false); // the hub shows it when it wakes
    return view;
}

GamePlayView* BuildPlayView(World& world, GameObject* canvas, Parts& parts) {
    GameObject* screen = FullScreen(world, canvas, "gamePlayView");
    auto* view = screen->AddComponent<GamePlayView>();
    view->landscapeScreen = parts.landscapeScreen;
    view->haloEffect = parts.halo;
    view->haloAnimator = parts.halo->AddComponent<Animator>();
    view->backgroundAnimator = parts.landscapeScreen->AddComponent<Animator>();
    AddHaloStates(*view->haloAnimator, *view->backgroundAnimator);

    WritingObjectHandler& controller = *parts.controller;
    GameObject* next =
        AddIconButton(world, screen, "nextCharacterButton", "art/ui/next.svg", bottomRight,
                      {-230, 220}, square * 1.2f, [&controller] { controller.NextCharacter(); })
            ->gameObject;
    next->AddComponent<ButtonAnimation>();
    next->SetActive(false);
    view->nextCharacterButton = next;

    // Back to the letter selection with the same letter in front; the erase
    // button is left out, as nothing would answer it.
    AddBackButton(world, screen, "gamePlayBackButton",
                  [&controller] { controller.OnBackButtonClicked(); });

    // The running score, small and out of the way on the grass.
    GameObject* scoreArea = Element(world, screen, "scoreData", bottom, {0, 40}, {300, 56});
    AddImage(scoreArea, Color(1, 1, 1, 0.55f), nullptr, false);
    parts.score->scoreData = AddLabel(world, scoreArea, "scoreText", "0", 36, Color::Hex(0x1c3d5a));
    screen->SetActive(false);
    return view;
}

// Two screens that only lead to the others; nothing in the scene opens them.
void BuildOtherScreens(World& world, GameObject* canvas, UIManager& hub) {
    GameObject* home = FullScreen(world, canvas, "homeView");
    hub.homeView = home->AddComponent<HomeView>();
    HomeView& homeView = *hub.homeView;
    AddIconButton(world, home, "alphabetPanelButton", "art/ui/play.svg", center, {-300, 0}, square,
                  [&homeView] { homeView.GotoAlphabetPanel(); });
    AddIconButton(world, home, "numberPanelButton", "art/ui/next.svg", center, {300, 0}, square,
                  [&homeView] { homeView.GotoNumberPanel(); });
    home->SetActive(false);

    GameObject* big = FullScreen(world, canvas, "bigAlphabetView");
    hub.bigAlphabetView = big->AddComponent<BigAlphabetView>();
    BigAlphabetView& bigView = *hub.bigAlphabetView;
    AddBackButton(world, big, "bigAlphabetBackButton", [&bigView] { bigView.BackButtonClick(); });
    AddIconButton(world, big, "bigAlphabetLetterButton", "art/ui/play.svg", center, {0, 0}, square,
                  [&bigView] { bigView.OnCharacterClick(); });
    big->SetActive(false);
}

// A small panel that says well done; scene controls may show it.
PopUpWritingPanel* BuildPopUp(World& world, GameObject* canvas) {
    GameObject* popUp = Element(world, canvas, "popupViewWriting", center, {0, 0}, {900, 420});
    AddImage(popUp, Color::Hex(0xfff4d6), nullptr, false);
    AddLabel(world, popUp, "popupViewWritingText", "Well done!", 96, Color::Hex(0xd9480f));
    auto* panel = popUp->AddComponent<PopUpWritingPanel>();
    popUp->SetActive(false);
    return panel;
}

} // namespace

void BuildWritingScene(World& world) {
    Parts parts;
    parts.data = WritingSceneData::Load("data/writing.json");

    const DataFile effectFile(effectsFile);
    const DataField effects = effectFile.Root()["writing"];

    BuildBasics(world, false);
    BuildSound(world, effects["celebration"]);
    BuildAvatar(world, effects);
    BuildBackground(world, "art/backgrounds/writing.svg");

    BuildControllers(world, parts);
    BuildBackdrop(world, parts);
    BuildLines(world, parts);
    BuildLetters(world, parts);
    BuildPen(world, parts, effects);
    BuildHand(world, *parts.tutorial);

    auto* hub = world.CreateObject("UIManager")->AddComponent<UIManager>();
    CarousalAnimation* carousel = BuildCarousel(world, nullptr, hub);
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    hub->numberView = BuildSelectionScreen(world, canvas, *carousel);
    hub->gamePlayView = BuildPlayView(world, canvas, parts);
    BuildOtherScreens(world, canvas, *hub);
    hub->popupViewWriting = BuildPopUp(world, canvas);
    hub->carousal = carousel;
    AddSoundButton(world, canvas, {-170, -150}, buttonSize);
}
