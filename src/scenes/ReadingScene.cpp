#include "scenes/ReadingScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Constants.h"
#include "core/ScoreManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/DataFile.h"
#include "engine/core/World.h"
#include "engine/fx/EffectSettings.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteShatter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchSize.h"
#include "menu/LearningBelts.h"
#include "presentation/ButtonAnimation.h"
#include "presentation/CarousalAnimation.h"
#include "presentation/SoundVolumeButtonScript.h"
#include "reading/CharacterRelease.h"
#include "reading/HandScript.h"
#include "reading/LearningTutorial.h"
#include "reading/Movedownward.h"
#include "reading/PlayerScript.h"
#include "reading/ReadingAlphabetLevelManager.h"
#include "reading/ReadingGamePlayView.h"
#include "reading/ReadingSceneData.h"
#include "reading/ReadingView.h"
#include "reading/SetDownCollider.h"
#include "reading/TrailMaintainer.h"
#include "reading/UIManger.h"
#include "scenes/CarouselBuilder.h"
#include "scenes/FeedbackKit.h"
#include "scenes/LetterSceneKit.h"
#include "scenes/SceneKit.h"
#include "scenes/UiKit.h"
#include "writing/PopUpPanelView.h"

namespace {

using namespace UiKit;
using namespace LetterSceneKit;
using namespace SceneKit;

// Drawing order of the world, back to front, between the kit's background,
// avatar and celebration. The carousel draws at 10 and 11.
constexpr int fallingOrder = 0;
// Higher than fallingOrder, so a falling object is covered for as long as it overlaps a puff.
constexpr int cloudOrder = 5;
// Over the carousel's 10 and 11 but under the trail and sparks, which stay visible across the
// hand.
constexpr int handOrder = 20;
constexpr int trailOrder = 30;
constexpr int sparkOrder = 31;

constexpr float cloudHeight = 4.6f;  // objects appear from behind the clouds
constexpr int letterPixelSize = 280; // the size the letters' proportions are measured at
constexpr float fallingGap = 0.25f;  // between a falling object and the buttons or the sides
// The finished letter in its halo: its square in canvas units, and how much
// it grows as it breathes.
constexpr float haloLetterSize = 440;
constexpr float haloBreath = 1.12f;
constexpr float targetCardSize = 190; // the card of the letter looked for
constexpr float targetLetterSize = 150;
// On a dense phone screen falling objects grow to at least these sizes: a
// capital letter's height (a small letter's body is about 0.7 of it) and a
// picture's longer side.
constexpr float capitalLetterCm = 2.2f;
constexpr float pictureCm = 2.0f;

// What the builders hand each other.
struct Parts {
    ReadingSceneData data;
    GameObject* player = nullptr;
    CharacterRelease* spawner = nullptr;
    LearningTutorial* tutorial = nullptr;
    ReadingAlphabetLevelManager* manager = nullptr;
    ScoreManager* score = nullptr;
    int letterPixelSize = 0; // of the falling letters on this screen
};

// A row of clouds across the top; the release line runs through its middle.
GameObject* BuildCloud(World& world) {
    GameObject* cloud = world.CreateObject("cloud");
    cloud->transform.localPosition = {0, cloudHeight, 0};
    const auto picture = WorldPicture("art/cloud.svg", 4.3f);
    // The x positions run from -8.5 to 8.5 in steps of 3.4, so the row is centred. Even puffs are
    // full size at y 4.55, odd ones are 0.88 of that size at y 4.95, which breaks up the straight
    // edge.
    for (int i = 0; i < 6; ++i) {
        GameObject* puff = world.CreateObject("puff" + std::to_string(i), cloud);
        puff->transform.localPosition = {-8.5f + 3.4f * i, i % 2 ? 0.35f : -0.05f, 0};
        const float size = i % 2 ? 0.88f : 1.0f;
        puff->transform.localScale = {size, size, 1};
        auto* renderer = puff->AddComponent<SpriteRenderer>();
        renderer->sprite = picture;
        renderer->sortingOrder = cloudOrder;
    }
    return cloud;
}

void BuildPool(World& world, Parts& parts, GameObject* cloud, const DataField& effects) {
    const ReadingSceneData& data = parts.data;
    CharacterRelease& spawner = *parts.spawner;
    spawner.cloud = cloud;
    spawner.randomColorArray = data.randomColorArray;
    spawner.randomMainLetterColorArray = data.randomMainLetterColorArray;
    for (const std::string& path : data.distractorSprites)
        spawner.distractorSprites.push_back(WorldPicture(
            path, TouchSize::WorldUnits(data.pictureSize, ScreenPixelsPerUnit(), pictureCm)));

    GameObject* pool = world.CreateObject("fallingObjects");
    for (int i = 0; i < data.poolSize; ++i) {
        GameObject* slot = world.CreateObject(CharacterRelease::nameAllCharacter, pool);
        auto* renderer = slot->AddComponent<SpriteRenderer>();
        renderer->sortingOrder = fallingOrder;
        auto* box = slot->AddComponent<BoxCollider2D>();
        slot->AddComponent<Rigidbody2D>();
        auto* shatter = slot->AddComponent<SpriteShatter>();
        EffectSettings::Read(effects["fallingObjectShatter"], *shatter);
        auto* mover = slot->AddComponent<Movedownward>();
        mover->downSpeed = data.downSpeed;
        spawner.fallingObjects.push_back(renderer);
        spawner.fallingObjectsBoxCollider.push_back(box);
        spawner.fallingObjectsExplodeScript.push_back(shatter);
        parts.tutorial->objectList.push_back(mover);
        slot->SetActive(false);
    }

    // The bottom line; its trigger sits low enough that a big picture is
    // wholly off the screen when it touches it.
    GameObject* line = world.CreateObject("downCollider");
    auto* strip = line->AddComponent<BoxCollider2D>();
    strip->isTrigger = true;
    strip->offset = {0, -1.2f};
    line->AddComponent<SetDownCollider>()->downCollider = line;
}

void BuildPlayer(World& world, Parts& parts, const DataField& effects) {
    GameObject* player = world.CreateObject("player");
    player->tag = "Player";
    auto* edge = player->AddComponent<CircleCollider2D>();
    edge->isTrigger = true;
    edge->radius = parts.data.strokeRadius;
    // Starts off, so the player cuts nothing before a stroke begins. PlayerScript gets this same
    // collider below as collide2D.
    edge->SetEnabled(false);

    auto* trail = player->AddComponent<TrailRenderer>();
    EffectSettings::Read(effects["playerTrail"], *trail);
    // Set after Read, so the scene's drawing order wins whatever the effect settings contain. The
    // sparks below follow the same rule.
    trail->sortingOrder = trailOrder;
    auto* keeper = player->AddComponent<TrailMaintainer>();
    keeper->trail = trail;
    keeper->maxTrailLifeTime = parts.data.maxTrailLifeTime;

    auto* sparks = player->AddComponent<ParticleSystem>();
    EffectSettings::Read(effects["playerSparks"], *sparks);
    sparks->sortingOrder = sparkOrder;

    auto* stroke = player->AddComponent<PlayerScript>();
    stroke->collide2D = edge;
    stroke->particles = sparks;
    // WireManager reads this later; run before this line, it would hand out null.
    parts.player = player;
}

void BuildHand(World& world, LearningTutorial& tutorial, float reach) {
    GameObject* hand = world.CreateObject("hand");
    auto* picture = hand->AddComponent<SpriteRenderer>();
    picture->sprite = WorldPicture("art/hand.svg", 2.5f, {0.27f, 0.88f}); // pivot at the fingertip
    picture->sortingOrder = handOrder;
    auto* touch = hand->AddComponent<CircleCollider2D>();
    touch->isTrigger = true;
    // The sprite's pivot puts the fingertip on the object's origin and the circle has no offset,
    // so reach is measured from the fingertip.
    touch->radius = reach;
    hand->AddComponent<HandScript>();
    hand->SetActive(false);
    // The tutorial knows the hand by its collider and its renderer, so both must stay on the one
    // object.
    tutorial.hand = touch;
    tutorial.handRendarer = picture;
}

void BuildControllers(World& world, Parts& parts) {
    GameObject* holder = world.CreateObject("ReadingAlphabetLevelManager");
    parts.manager = holder->AddComponent<ReadingAlphabetLevelManager>();
    parts.spawner = world.CreateObject("characterRelease")->AddComponent<CharacterRelease>();
    // Spawner and tutorial start disabled because their lists and pointers are filled by later
    // builders. Enabling them here would let them run half wired.
    parts.spawner->SetEnabled(false);
    parts.tutorial = world.CreateObject("tutorial")->AddComponent<LearningTutorial>();
    parts.tutorial->SetEnabled(false);
    parts.tutorial->chaarRelease = parts.spawner;

    GameObject* scoring = world.CreateObject("ScoreManager");
    // Its scoreData label is attached by BuildPlayView, once there is a canvas to hold it.
    parts.score = scoring->AddComponent<ScoreManager>();
    parts.score->timeReward = parts.data.timeReward;
    parts.score->timePenalty = parts.data.timePenalty;
}

void WireManager(Parts& parts) {
    ReadingAlphabetLevelManager& manager = *parts.manager;
    manager.player = parts.player;
    manager.tutorial = parts.tutorial;
    manager.characterRelease = parts.spawner;
    manager.levelPerChar = parts.data.levelPerChar;
    // Capital letters are letterHeight high; small ones keep their size next
    // to them. They are painted as sharp as this screen shows them.
    const float screenPixelsPerUnit = ScreenPixelsPerUnit();
    const float letterHeight =
        TouchSize::WorldUnits(parts.data.letterHeight, screenPixelsPerUnit, capitalLetterCm);
    const auto reference =
        static_cast<float>(Assets::LetterPicture("A", letterPixelSize)->Height());
    const int pixelSize =
        std::max(8, static_cast<int>(std::lround(letterPixelSize * screenPixelsPerUnit *
                                                 letterHeight / reference)));
    parts.letterPixelSize = pixelSize;
    const float letterUnits =
        static_cast<float>(Assets::LetterPicture("A", pixelSize)->Height()) / letterHeight;
    manager.capitalLetters = LearningBelts::Create(true, pixelSize, letterUnits);
    manager.smallLetters = LearningBelts::Create(false, pixelSize, letterUnits);
    manager.haloLetterPixels =
        haloLetterSize * haloBreath *
        Canvas::ScaleFactorFor(Canvas::defaultReference, Canvas::defaultMatch);
    manager.targetLetterPixels =
        targetLetterSize * Canvas::ScaleFactorFor(Canvas::defaultReference, Canvas::defaultMatch);
    for (const auto& letter : manager.capitalLetters->alphabetList)
        parts.spawner->distractorCapitalSprites.push_back(letter);
    for (const auto& letter : manager.smallLetters->alphabetList)
        parts.spawner->distractorSmallSprites.push_back(letter);
    parts.tutorial->player = parts.player;

    // Falling objects keep half the widest picture and a gap from the sides
    // of the screen and from the buttons along the top.
    CharacterRelease& spawner = *parts.spawner;
    float widest = 0;
    for (const auto* pictures : {&spawner.distractorSprites, &spawner.distractorCapitalSprites,
                                 &spawner.distractorSmallSprites})
        for (const auto& picture : *pictures)
            widest = std::max(widest, picture->SizeInUnits().x);
    spawner.sideMargin = widest / 2 + fallingGap;
}

// The finished letter in its halo: the ring of light turns slowly while the
// letter breathes.
AnimationClip HaloClip() {
    AnimationClip clip;
    clip.length = 6;
    clip.loop = true;
    clip.tracks.push_back(
        {"haloEfffect/haloRing",
         AnimatedProperty::Rotation,
         {AnimationCurve(), AnimationCurve(), AnimationCurve::Linear(0, 0, 6, -360)}});
    const AnimationCurve breathe({{0, 1}, {1.5f, haloBreath}, {3, 1}, {4.5f, haloBreath}, {6, 1}});
    clip.tracks.push_back({"haloEfffect/haloLetter", AnimatedProperty::Scale, {breathe, breathe}});
    return clip;
}

// The screen is left active, unlike the play view, so the scene opens on the letter choice.
ReadingView* BuildSelectionScreen(World& world, GameObject* canvas, CarousalAnimation& carousel) {
    GameObject* screen = FullScreen(world, canvas, "readingView");
    auto* view = screen->AddComponent<ReadingView>();

    const SelectionControls c =
        BuildSelectionControls(world, screen, carousel, "readingBackButton");
    view->carousalButton = c.carousalButton;
    view->leftButton = c.leftButton;
    view->rightButton = c.rightButton;
    view->InputScreen = c.inputScreen;
    view->playWholeAlphabetButton = c.playWholeAlphabetButton;
    view->ButtonnAnimator = c.buttonAnimator;
    return view;
}

ReadingGamePlayView* BuildPlayView(World& world, GameObject* canvas, Parts& parts) {
    GameObject* screen = FullScreen(world, canvas, "onPlayView");
    auto* view = screen->AddComponent<ReadingGamePlayView>();

    GameObject* halo = Element(world, screen, "haloEfffect", center, {0, 60}, {820, 820});
    view->haloEfffect = &RectTransform::Of(*halo);
    GameObject* ring = FullScreen(world, halo, "haloRing");
    AddImage(ring, Color(1, 1, 1), CanvasPicture("art/halo.svg", 820), false);
    GameObject* letter =
        Element(world, halo, "haloLetter", center, {0, 0}, {haloLetterSize, haloLetterSize});
    view->haloLetter = AddImage(letter, Color(1, 1, 1), nullptr, false);
    view->haloLetter->preserveAspect = true;
    view->animator = screen->AddComponent<Animator>();
    view->animator->AddState(Constants::haloLetterAnimation, HaloClip());

    // The letter looked for, on a white card under the back button: in the
    // column the letters keep clear of, so it hides none of them.
    Image* card = AddPanel(world, screen, "targetCard", {targetCardSize, targetCardSize},
                           Color(1, 1, 1, 0.92f));
    RectTransform& cardRect = RectTransform::Of(*card->gameObject);
    cardRect.anchorMin = cardRect.anchorMax = {0, 1};
    cardRect.anchoredPosition = {170, -150 - square.y / 2 - 40 - targetCardSize / 2};
    GameObject* target = Element(world, card->gameObject, "targetLetter", center, {0, 0},
                                 {targetLetterSize, targetLetterSize});
    // The letter pictures are white, for the falling letters to be tinted.
    view->targetLetter = AddImage(target, Color::Hex(0x2f6fd6), nullptr, false);
    view->targetLetter->preserveAspect = true;

    GameObject* next =
        AddIconButton(world, screen, "nextButton", "art/ui/next.svg", {1, 0}, {-230, 220},
                      square * 1.2f, [view] { view->OnNextButtonCLickes(); })
            ->gameObject;
    view->nextButton = next->GetComponent<Button>();
    next->AddComponent<ButtonAnimation>();
    next->SetActive(false);

    GameObject* back = AddBackButton(world, screen, "gamePlayBackButton", [] {
                           ReadingView& selection = *UIManger::instance->readingView;
                           selection.OnBackButtonClick(selection.gameObject);
                       })->gameObject;
    parts.spawner->screenButtons.push_back(&RectTransform::Of(*back));

    // The running score, small and out of the way on the grass.
    GameObject* scoreArea = Element(world, screen, "scoreData", {0.5f, 0}, {0, 60}, {360, 80});
    AddImage(scoreArea, Color(1, 1, 1, 0.55f), nullptr, false);
    parts.score->scoreData = AddLabel(world, scoreArea, "scoreText", "0", 44, Color::Hex(0x1c3d5a));
    screen->SetActive(false);
    return view;
}

// A small panel that says well done; scene controls may show it.
PopUpPanelView* BuildLevelPopUp(World& world, GameObject* canvas) {
    GameObject* popUp = Element(world, canvas, "levelPopUp", center, {0, 0}, {900, 420});
    auto* panel = popUp->AddComponent<PopUpPanelView>();
    panel->popUpImage = AddImage(popUp, Color::Hex(0xfff4d6), nullptr, false);
    // Stored but not displayed: popUpImage starts as a plain coloured panel without a sprite.
    panel->congratulationSprite = CanvasPicture("art/rainbow.svg", 900);
    AddLabel(world, popUp, "levelPopUpText", "Well done!", 96, Color::Hex(0xd9480f));
    popUp->SetActive(false);
    return panel;
}

} // namespace

void BuildReadingScene(World& world) {
    Parts parts;
    parts.data = ReadingSceneData::Load("data/reading.json");
    const DataFile effectFile(effectsFile);
    const DataField effects = effectFile.Root()["reading"];

    // The input manager reads the pointer before the cutting stroke follows it.
    BuildBasics(world, true);
    BuildSound(world, effects["celebration"]);
    FeedbackKit::Build(world, sparkOrder);
    BuildAvatar(world, effects);
    BuildBackground(world, "art/backgrounds/reading.svg");

    BuildControllers(world, parts);
    BuildPool(world, parts, BuildCloud(world), effects);
    BuildPlayer(world, parts, effects);
    BuildHand(world, *parts.tutorial, parts.data.handRadius);
    WireManager(parts);

    auto* hub = world.CreateObject("UIManger")->AddComponent<UIManger>();
    // The carousel shows the falling letters' pictures.
    CarousalAnimation* carousel =
        BuildCarousel(world, nullptr, hub, nullptr, parts.letterPixelSize);

    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    hub->readingView = BuildSelectionScreen(world, canvas, *carousel);
    hub->onPlayView = BuildPlayView(world, canvas, parts);
    hub->levelPopUp = BuildLevelPopUp(world, canvas);
    hub->carousal = carousel;
    SoundVolumeButtonScript* sound = AddSoundButton(world, canvas, {-170, -150}, buttonSize);
    parts.spawner->screenButtons.push_back(&RectTransform::Of(*sound->gameObject));
}
