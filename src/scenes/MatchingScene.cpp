#include "scenes/MatchingScene.h"

#include <algorithm>
#include <string>

#include "cards/BonusLevelTutorialMatchMaking.h"
#include "cards/CardAssigningScript.h"
#include "cards/CardScript.h"
#include "cards/CardSetHandler.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/MatchingSceneData.h"
#include "cards/RandomLetterGenerator.h"
#include "cards/StringScript.h"
#include "core/GameSubscriptionStatus.h"
#include "core/InputManager.h"
#include "core/PrimaryPointerInput.h"
#include "core/ScoreManager.h"
#include "core/UIDataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Assets.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/BackButton.h"
#include "menu/BeltHandler.h"
#include "menu/BeltsLevels.h"
#include "presentation/AnimationControl.h"
#include "presentation/ButtonAnimation.h"
#include "presentation/CharacterAnimationHandler.h"
#include "presentation/ResizeBackground.h"
#include "presentation/SoundManager.h"
#include "presentation/SoundVolumeButtonScript.h"
#include "scenes/UiKit.h"

namespace {

using namespace UiKit;

// Drawing order of the world, back to front.
constexpr int backgroundOrder = -100;
constexpr int avatarOrder = -10;
constexpr int stringOrder = 10;
constexpr int sparkleOrder = 11;
constexpr int celebrationOrder = 40;

constexpr float cameraSize = 5; // half the height of the world shown
// Buttons are at least 240 canvas units (a fifth of the screen's height).
constexpr float buttonSize = 240;
// The card columns keep clear of the corner buttons and the screen's edges.
constexpr float edgeMargin = 40;
constexpr float cornerClearance = buttonSize + 90;
constexpr float rowGap = 28;
constexpr float largestCard = 250; // canvas units high
constexpr float letterToCard = 0.88f;

// What the builders hand each other.
struct Parts {
    MatchingSceneData data;
    Vector2 canvasSize;
    float canvasScale = 1; // screen pixels per canvas unit
    std::vector<CardScript*> cards;
    StringScript* string = nullptr;
    AnimationControl* avatar = nullptr;
    ScoreManager* score = nullptr;
    Image* inputScreen = nullptr;
    Button* backButton = nullptr;
    Button* nextButton = nullptr;
    BackButton* toMenu = nullptr;
    BonusLevelTutorialMatchMaking* tutorial = nullptr;
};

// A picture rasterised at the size it is drawn at, `width` screen pixels
// wide, so that it is sharp and cheap to draw.
std::shared_ptr<Sprite> DrawnPicture(const std::string& path, float width) {
    const float natural = static_cast<float>(Assets::LoadTexture(path)->Width());
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Assets::LoadTexture(path, width / natural);
    return sprite;
}

std::vector<std::string> Letters(char first) {
    std::vector<std::string> letters;
    for (char c = first; c < first + 26; ++c)
        letters.emplace_back(1, c);
    return letters;
}

void BuildInput(World& world, Camera* camera) {
    GameObject* holder = world.CreateObject("InputManager");
    auto* input = holder->AddComponent<InputManager>();
    input->mainCamera = camera;
    input->mobileInput = world.CreateObject("mobileInput", holder)->AddComponent<MobileInput>();
    input->standaloneInput =
        world.CreateObject("standaloneInput", holder)->AddComponent<StandaloneInput>();
}

ParticleSystem* AddConfetti(GameObject* object) {
    auto* confetti = object->AddComponent<ParticleSystem>();
    confetti->duration = 2.5f;
    confetti->rateOverTime = 90;
    confetti->shape = ParticleSystem::Shape::Line;
    confetti->width = 18;
    confetti->direction = -90;
    confetti->angle = 50;
    confetti->startLifetime = {2.5f, 3.5f};
    confetti->startSpeed = {1, 3};
    confetti->startSize = {0.15f, 0.3f};
    confetti->rotationSpeed = {-360, 360};
    confetti->gravity = {0, -2};
    confetti->squareParticles = true;
    confetti->fadeOut = false;
    confetti->startColors = {Color::Hex(0xff6b6b), Color::Hex(0xffd43b), Color::Hex(0x51cf66),
                             Color::Hex(0x339af0), Color::Hex(0xcc5de8), Color::Hex(0xff922b)};
    confetti->sortingOrder = celebrationOrder;
    return confetti;
}

void BuildSound(World& world) {
    SoundManager* sound = AddSoundManager(world);
    GameObject* celebration = world.CreateObject("celebration", sound->gameObject);
    celebration->transform.localPosition = {0, cameraSize + 0.6f, 0};
    sound->particle = AddConfetti(celebration);
}

void BuildBackground(World& world) {
    GameObject* background = world.CreateObject("background");
    auto* picture = background->AddComponent<SpriteRenderer>();
    picture->sprite = DrawnPicture("art/backgrounds/cards.svg", static_cast<float>(Screen::width));
    picture->sortingOrder = backgroundOrder;
    background->AddComponent<ResizeBackground>();
}

// The avatar stands on the grass between the two columns, in the belt the
// child has earned.
void BuildAvatar(World& world, Parts& parts) {
    GameSubscriptionStatus& record = GameSubscriptionStatus::Shared();
    auto material = std::make_shared<Material>();
    auto belts = BeltsLevels::Load("data/belts.json", record.gender, material);
    if (record.LevelList >= 1 && record.LevelList <= static_cast<int>(belts->beltArray.size()))
        material->mainTexture = belts->beltArray[record.LevelList - 1].materialTexture;

    GameObject* avatar = world.CreateObject("avatar");
    avatar->transform.localPosition = {0, -cameraSize + 0.1f, 0};
    avatar->transform.localScale = {0.72f, 0.72f, 1};
    auto* view = avatar->AddComponent<SkeletonAnimation>();
    view->skeletonData = SkeletonData::Load(record.gender == Gender::GIRL ? "avatars/girl.json"
                                                                          : "avatars/boy.json");
    view->material = material;
    view->sortingOrder = avatarOrder;

    parts.avatar = world.CreateObject("AnimationControl")->AddComponent<AnimationControl>();
    parts.avatar->characterAnimation = view;
    parts.avatar->gameSubscription = &record;
}

// The string from a card to the finger, sparkling at its free end.
void BuildString(World& world, Parts& parts) {
    GameObject* holder = world.CreateObject("string");
    auto* line = holder->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->startColor = line->endColor = parts.data.stringColor;
    line->numCapVertices = 6;
    line->sortingOrder = stringOrder;
    line->SetEnabled(false);

    auto* sparkles = world.CreateObject("sparkles", holder)->AddComponent<ParticleSystem>();
    sparkles->looping = true;
    sparkles->duration = 0.5f;
    sparkles->rateOverTime = 40;
    sparkles->startLifetime = {0.3f, 0.6f};
    sparkles->startSpeed = {0.8f, 2.5f};
    sparkles->startSize = {0.12f, 0.28f};
    sparkles->gravity = {0, -3};
    sparkles->sizeOverLifetime = 0.2f;
    sparkles->startColors = parts.data.sparkleColors;
    sparkles->sortingOrder = sparkleOrder;

    parts.string = holder->AddComponent<StringScript>();
    parts.string->lineRenderer = line;
    parts.string->particle = sparkles;
    parts.string->disappearingCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
}

// Cards grow in with a little overshoot and shrink away after a small swell.
AnimationCurve ShowCurve() {
    return AnimationCurve({{0, 0}, {0.7f, 1.1f}, {1, 1}});
}
AnimationCurve HideCurve() {
    return AnimationCurve({{0, 1}, {0.25f, 1.15f}, {1, 0}});
}

// Two columns of n cards, side 1 on the left and side 2 on the right, as
// big as the screen's height allows and clear of the corner buttons.
void BuildCards(World& world, GameObject* canvas, Parts& parts) {
    const int n = parts.data.noOfCardOnEachSide;
    const Vector2 size = parts.canvasSize;
    const float slot = (size.y - 2 * edgeMargin) / n;
    const float height = std::min(slot - rowGap, largestCard);
    const float width = height * 4 / 3;
    const float column = std::max(size.x * 0.28f, cornerClearance + width / 2);
    const auto face = DrawnPicture("art/cards/card_wide.svg", width * parts.canvasScale);

    GameObject* area = FullScreen(world, canvas, "cards");
    for (int i = 0; i < 2 * n; ++i) {
        const bool left = i < n;
        const float x = left ? column : size.x - column;
        const float y = size.y - edgeMargin - slot * ((i % n) + 0.5f);
        GameObject* place =
            Element(world, area, "Card" + std::to_string(i), bottomLeft, {x, y}, {width, height});
        AddImage(place, Color(1, 1, 1), face);
        auto* card = place->AddComponent<CardScript>();
        card->cardText = AddLabel(world, place, "letter", "",
                                  static_cast<int>(height * letterToCard), Color(1, 1, 1));
        card->cardText->alignInk = true;
        card->line = parts.string;
        card->showCardAnimation = ShowCurve();
        card->hideCardAnimation = HideCurve();
        parts.cards.push_back(card);
    }
}

GameObject* IconButton(World& world, GameObject* parent, const Parts& parts,
                       const std::string& name, Vector2 anchor, Vector2 position,
                       const std::string& icon, std::function<void()> onClick,
                       float side = buttonSize) {
    GameObject* button = Element(world, parent, name, anchor, position, {side, side});
    AddImage(button, Color(1, 1, 1), DrawnPicture(icon, side * parts.canvasScale));
    AddButton(button, std::move(onClick));
    return button;
}

void BuildControls(World& world, GameObject* canvas, Parts& parts) {
    // The blocker covers the cards only: the buttons stay usable over it.
    GameObject* blocker = FullScreen(world, canvas, "inputScreen");
    parts.inputScreen = AddImage(blocker, clear);
    parts.inputScreen->raycastTarget = false;

    GameObject* back = IconButton(world, canvas, parts, "matchingBackButton", topLeft, {170, -150},
                                  "art/ui/back.svg", [] {});
    parts.toMenu = back->AddComponent<BackButton>();
    parts.backButton = back->GetComponent<Button>();
    BackButton* toMenu = parts.toMenu;
    parts.backButton->onClick.AddListener([toMenu] { toMenu->OnBackButtonClick(); });

    GameObject* next = IconButton(
        world, canvas, parts, "nextButton", bottomRight, {-230, 220}, "art/ui/next.svg",
        [] { MatchingBonusRoundManager::instance->OnNextButtonClick(); }, buttonSize * 1.2f);
    parts.nextButton = next->GetComponent<Button>();
    next->AddComponent<ButtonAnimation>();

    GameObject* sound =
        Element(world, canvas, "soundButton", topRight, {-170, -150}, {buttonSize, buttonSize});
    auto* script = sound->AddComponent<SoundVolumeButtonScript>();
    script->fullSoundImage = DrawnPicture("art/ui/sound_on.svg", buttonSize * parts.canvasScale);
    script->noSoundImage = DrawnPicture("art/ui/sound_off.svg", buttonSize * parts.canvasScale);
    script->soundButtonImage = AddImage(sound, Color(1, 1, 1), script->fullSoundImage);
    AddButton(sound, [script] { script->OnSoundStatusChange(); });

    // The running score, small and out of the way at the top.
    GameObject* scoreArea = Element(world, canvas, "scoreData", {0.5f, 1}, {0, -60}, {360, 80});
    AddImage(scoreArea, Color(1, 1, 1, 0.55f), nullptr, false);
    parts.score->scoreData = AddLabel(world, scoreArea, "scoreText", "0", 44, Color::Hex(0x1c3d5a));
}

// The hint's hand draws over everything on a canvas of its own, which
// carries the hint itself.
void BuildTutorial(World& world, Parts& parts) {
    GameObject* top = world.CreateObject("tutorial");
    top->AddComponent<Canvas>()->sortingOrder = 1;
    const Vector2 size{260, 303};
    Image* hand = AddImage(Element(world, top, "hand", bottomLeft, {0, 0}, size), Color(1, 1, 1),
                           DrawnPicture("art/hand.svg", size.x * parts.canvasScale), false);
    hand->rectTransform().pivot = {0.27f, 0.88f}; // the fingertip
    hand->gameObject->SetActive(false);

    auto* tutorial = top->AddComponent<BonusLevelTutorialMatchMaking>();
    tutorial->SetEnabled(false);
    tutorial->hand = hand->gameObject;
    tutorial->firstTime = parts.data.firstTime;
    tutorial->whilePlaying = parts.data.whilePlaying;
    tutorial->HandSpeedVisible = parts.data.handSpeedVisible;
    tutorial->HandSpeedInvisible = parts.data.handSpeedInvisible;
    tutorial->cards = parts.cards;
    tutorial->lineRendarer = parts.string;
    parts.tutorial = tutorial;
}

// The game's components, wired; the controller comes last so that it wakes
// after the cards it deals.
void BuildGame(World& world, Parts& parts) {
    auto* generator =
        world.CreateObject("RandomLetterGenerator")->AddComponent<RandomLetterGenerator>();
    generator->colorList = BeltHandler::Load(parts.data.palette);

    auto* handler = world.CreateObject("CardSetHandler")->AddComponent<CardSetHandler>();
    handler->cards = parts.cards;
    handler->characterAnimation = parts.avatar;
    handler->CardHideTime = parts.data.cardHideTime;
    handler->lineRendarerScript = parts.string;
    for (CardScript* card : parts.cards)
        card->cardHandler = handler;

    auto* dealer = world.CreateObject("CardAssigningScript")->AddComponent<CardAssigningScript>();
    dealer->cards = parts.cards;
    dealer->capitalLettterStrings = Letters('A');
    dealer->smallLettterStrings = Letters('a');
    dealer->letterGenerator = generator;

    auto* controller =
        world.CreateObject("MatchingBonusRoundManager")->AddComponent<MatchingBonusRoundManager>();
    controller->letterGenerator = generator;
    controller->letterAssigner = dealer;
    controller->cardHandler = handler;
    controller->tutorialMatching = parts.tutorial;
    controller->characterAnimation = parts.avatar;
    controller->inputScreen = parts.inputScreen;
    controller->backButton = parts.backButton;
    controller->nextButton = parts.nextButton;
    controller->backbuttonScript = parts.toMenu;
    controller->noOfCardOnEachSide = parts.data.noOfCardOnEachSide;
    controller->noOfTotalLetters = parts.data.noOfTotalLetters;
}

} // namespace

void BuildMatchingScene(World& world) {
    Parts parts;
    parts.data = MatchingSceneData::Load("data/matching.json");

    GameObject* cam = world.CreateObject("Main Camera");
    cam->transform.localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = cameraSize;
    world.CreateObject("UIDataManager")->AddComponent<UIDataManager>();
    // The input manager reads the pointer before the interface and the hint use it.
    BuildInput(world, camera);
    world.CreateObject("EventSystem")->AddComponent<EventSystem>();
    BuildSound(world);
    BuildBackground(world);
    BuildAvatar(world, parts);
    BuildString(world, parts);

    parts.score = world.CreateObject("ScoreManager")->AddComponent<ScoreManager>();
    parts.score->timeReward = parts.data.timeReward;
    parts.score->timePenalty = parts.data.timePenalty;

    GameObject* canvas = world.CreateObject("Canvas");
    const Canvas* layout = canvas->AddComponent<Canvas>();
    parts.canvasSize = layout->Size();
    parts.canvasScale = layout->ScaleFactor();
    BuildCards(world, canvas, parts);
    BuildControls(world, canvas, parts);
    BuildTutorial(world, parts);
    BuildGame(world, parts);
}
