#include "scenes/NewUIScene.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameSubscriptionStatus.h"
#include "core/ModuleManager.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/DataFile.h"
#include "engine/core/World.h"
#include "engine/fx/EffectSettings.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/Material.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "leaderboard/APIManager.h"
#include "menu/BeltsLevels.h"
#include "menu/TrainAnimationScript.h"
#include "menu/UIMainUIManager.h"
#include "parent/ParentSettings.h"
#include "presentation/BackGroundSetup.h"
#include "presentation/BallonAnimationScript.h"
#include "presentation/ButtonAnimation.h"
#include "presentation/CharacterAnimationHandler.h"
#include "presentation/SpokenChoice.h"
#include "presentation/TextureChange.h"
#include "scenes/LeaderboardLayout.h"
#include "scenes/LevelMapLayout.h"
#include "scenes/ParentCornerLayout.h"
#include "scenes/SceneKit.h"
#include "scenes/UiKit.h"

namespace {

using namespace UiKit;
using SceneKit::cameraSize;

// The avatar's costume is drawn with a material that lives for the whole
// run, as a material asset would: coming back from a game, the avatar still
// wears the belt it wore before, until the award of a new one dresses it.
std::shared_ptr<Material> AvatarMaterial(Gender gender) {
    // Made on the first call and handed out again on later ones. The corner figure and the award
    // avatar of a gender get the same pointer, so what is put on the material shows on both.
    static const auto girl = std::make_shared<Material>();
    static const auto boy = std::make_shared<Material>();
    return gender == Gender::GIRL ? girl : boy;
}

// The word is part of file paths and object names, as in avatars/girl.json,
// art/avatars/girl/torso_default.svg and girlUIAnimation, so it has to match the asset folders.
const char* AvatarName(Gender gender) {
    return gender == Gender::GIRL ? "girl" : "boy";
}

// Canvas units a skeleton unit: the avatars to choose from, the one
// standing in the corner and the belt ceremony's before it grows.
constexpr float choiceAvatarUnits = 150;
constexpr float cornerAvatarUnits = 66;
constexpr float ceremonyAvatarUnits = 62;

// The ceremony's avatar once grown.
constexpr float grownCeremonyUnits = ceremonyAvatarUnits * CharacterAnimationHandler::ceremonyScale;
// The corner avatar and the ceremony's wear the same belt costumes, so both
// are painted as sharp as the larger.
constexpr float dressedAvatarUnits = std::max(cornerAvatarUnits, grownCeremonyUnits);

// Screen pixels a skeleton unit for an avatar shown at most `units` canvas
// units a skeleton unit.
float AvatarPixelsPerUnit(float units) {
    return units * Canvas::ScaleFactorFor(Canvas::defaultReference, Canvas::defaultMatch);
}

// An avatar drawn in the interface, its feet at the element's pivot, painted
// for `paintedUnits` canvas units a skeleton unit.
SkeletonGraphic* AddAvatar(World& world, GameObject* parent, const std::string& name, Gender gender,
                           Vector2 anchor, Vector2 position, Vector2 size, float unitsToCanvas,
                           float paintedUnits) {
    GameObject* o = Element(world, parent, name, anchor, position, size);
    RectTransform::Of(*o).pivot = {0.5f, 0};
    auto* avatar = o->AddComponent<SkeletonGraphic>();
    avatar->skeletonData = SkeletonData::Load(
        std::string("avatars/") + AvatarName(gender) + ".json", AvatarPixelsPerUnit(paintedUnits));
    avatar->unitsToCanvas = unitsToCanvas;
    return avatar;
}

// A picture of the world at the size Assets::LoadSprite gives it, painted as
// sharp as it is shown on this screen at `shownScale` times that size.
std::shared_ptr<Sprite> WorldSprite(const std::string& path, float shownScale,
                                    Vector2 pivot = center) {
    return OwnSizePicture(path, SceneKit::ScreenPixelsPerUnit() * shownScale, pivot);
}

// The sky, hills, rainbow and balloons, in the world behind the interface.
BackGroundSetup* BuildBackground(World& world, const DataField& tuning) {
    GameObject* root = world.CreateObject("backGround");
    auto* setup = root->AddComponent<BackGroundSetup>();
    const float halfWidth = SceneKit::ViewHalfWidth();

    GameObject* backdrop = world.CreateObject("backdrop", root);
    auto* picture = backdrop->AddComponent<SpriteRenderer>();
    // Fills the view, keeping its proportions; a narrower screen loses its sides.
    const std::string backdropArt = "art/backgrounds/menu.svg";
    const Vector2 size = Assets::PictureSize(backdropArt) / 100;
    const float cover = std::max(2 * halfWidth / size.x, 2 * cameraSize / size.y);
    picture->sprite = WorldSprite(backdropArt, cover);
    picture->sortingOrder = SceneKit::backgroundOrder;
    backdrop->transform.localScale = {cover, cover, 1};

    GameObject* rainbow = world.CreateObject("rainbow", root);
    auto* arc = rainbow->AddComponent<SpriteRenderer>();
    constexpr float rainbowScale = 0.8f;
    arc->sprite = WorldSprite("art/rainbow.svg", rainbowScale, {0.5f, 0});
    arc->sortingOrder = -90;
    rainbow->transform.localPosition = {-0.3f * halfWidth, -0.6f, 0};
    rainbow->transform.localScale = {rainbowScale, rainbowScale, 1};
    setup->rainbow = rainbow;

    struct Balloon {
        float x, y;
        unsigned color;
    };
    const Balloon balloons[] = {{-0.78f, 2.6f, 0xff6b8b},
                                {-0.52f, 3.4f, 0xffd166},
                                {0.48f, 3.0f, 0x5fb8ff},
                                {0.8f, 2.2f, 0x7bd389}};
    constexpr float balloonScale = 0.42f;
    const auto balloonSprite = WorldSprite("art/balloon.svg", balloonScale);
    int n = 0;
    for (const Balloon& b : balloons) {
        GameObject* o = world.CreateObject("balloon" + std::to_string(n++), root);
        o->transform.localPosition = {b.x * halfWidth, b.y, 0};
        o->transform.localScale = {balloonScale, balloonScale, 1};
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->sprite = balloonSprite;
        sprite->color = Color::Hex(b.color);
        sprite->sortingOrder = -80;
        auto* drift = o->AddComponent<BallonAnimationScript>();
        drift->ballonSpeed = tuning["ballonSpeed"].Number(0, 10, drift->ballonSpeed);
    }
    return setup;
}

// The three effects of the belt award: sparks round the avatar, confetti
// from above, balloons rising.
std::vector<ParticleSystem*> BuildCeremonyEffects(World& world, const DataField& effects) {
    GameObject* root = world.CreateObject("ceremonyEffects");
    const auto effect = [&](const char* name, Vector3 at) {
        GameObject* o = world.CreateObject(name, root);
        o->transform.localPosition = at;
        auto* p = o->AddComponent<ParticleSystem>();
        EffectSettings::Read(effects[name], *p);
        p->sortingOrder = 10;
        return p;
    };
    return {effect("sparks", {0, 1.5f, 0}), effect("confetti", {0, cameraSize + 0.5f, 0}),
            effect("balloons", {0, -cameraSize - 1, 0})};
}

// The first screen of a run: the title over a train of letters.
GameObject* BuildStartPanel(World& world, GameObject* canvas, const DataField& tuning) {
    GameObject* panel = FullScreen(world, canvas, "startPanel");
    AddImage(panel, Color::Hex(0xfff1d0));
    const Vector2 clouds[] = {{-700, 330}, {-250, 420}, {650, 360}};
    for (int i = 0; i < 3; ++i)
        AddPicture(world, panel, "cloud" + std::to_string(i), "art/cloud.svg", center, clouds[i],
                   {300 - 40.0f * i, 167 - 22.0f * i});
    GameObject* grass = Element(world, panel, "grass", {0.5f, 0}, {0, 130}, {0, 260});
    RectTransform::Of(*grass).anchorMin = {0, 0};
    RectTransform::Of(*grass).anchorMax = {1, 0};
    AddImage(grass, Color::Hex(0x8fd694), nullptr, false);

    Text* title = AddText(world, panel, "title", "Letter Train", center, {0, 250}, {1600, 240}, 190,
                          Color::Hex(0xef476f));
    title->bold = true;

    GameObject* train = Element(world, panel, "introTrain", center, {0, -150}, {1500, 320});
    Image* engine =
        AddPicture(world, train, "engine", "art/train/engine.svg", {0, 0}, {250, 0}, {440, 320});
    RectTransform::Of(*engine->gameObject).pivot = {0.5f, 0};
    Pulse(tuning, "engine", engine->gameObject->AddComponent<TrainAnimationScript>());
    const char* letters[] = {"A", "B", "C"};
    const unsigned colors[] = {0xff9eb5, 0xffd166, 0x8fd3f4};
    for (int i = 0; i < 3; ++i) {
        GameObject* car = Element(world, train, std::string("wagon") + letters[i], {0, 0},
                                  {640 + 345.0f * i, 120}, {340, 240});
        AddImage(car, Color::Hex(colors[i]), FittedPicture("art/train/wagon.svg", {340, 240}),
                 false);
        AddText(world, car, "letter", letters[i], center, {0, 60}, {200, 200}, 180, ink);
    }
    panel->SetActive(false);
    return panel;
}

struct AvatarChoice {
    GameObject* panel;
    SkeletonGraphic* girlDisplay;
    SkeletonGraphic* boyDisplay;
    GameObject* girlStars;
    GameObject* boyStars;
};

// Stars that pop up round the middle, where the chosen avatar glides.
GameObject* AddStars(World& world, GameObject* panel, const std::string& name, float turn,
                     const DataField& tuning) {
    GameObject* stars = FullScreen(world, panel, name);
    // x, y and the size packed into one vector; z is no depth.
    const Vector3 placed[] = {{-300, 240, 110}, {280, 300, 90}, {-330, -180, 80}, {310, -120, 120}};
    int n = 0;
    for (const Vector3& p : placed) {
        // turn is 1 or -1 and mirrors the pattern: the first star lies at -300 for the girl and at
        // 300 for the boy.
        Image* star = AddPicture(world, stars, "star" + std::to_string(n++), "art/train/star.svg",
                                 center, {p.x * turn, p.y}, {p.z, p.z});
        Pulse(tuning, "star", star->gameObject->AddComponent<ButtonAnimation>());
    }
    stars->SetActive(false);
    return stars;
}

// A big avatar to tap, with a hand inviting the tap.
SkeletonGraphic* AddAvatarButton(World& world, GameObject* panel, const std::string& name,
                                 Gender gender, float x, const DataField& tuning) {
    SkeletonGraphic* avatar = AddAvatar(world, panel, name, gender, center, {x, -430}, {480, 760},
                                        choiceAvatarUnits, choiceAvatarUnits);
    avatar->raycastTarget = true;
    const bool girl = gender == Gender::GIRL;
    AddButton(avatar->gameObject, [girl] { UIMainUIManager::instance->OnCharacterSelect(girl); });
    Image* hint = AddPicture(world, avatar->gameObject, "tapHint", "art/hand.svg", bottom,
                             {170, 110}, {150, 175});
    Pulse(tuning, "tapHint", hint->gameObject->AddComponent<ButtonAnimation>());
    avatar->gameObject->SetActive(false);
    return avatar;
}

AvatarChoice BuildAvatarChoice(World& world, GameObject* canvas, const DataField& tuning) {
    GameObject* panel = FullScreen(world, canvas, "characterSelectionPanel");
    // A braced list is evaluated from left to right, so the two avatars are made before the stars,
    // which therefore draw over them.
    AvatarChoice choice{
        panel, AddAvatarButton(world, panel, "GirlButton", Gender::GIRL, -420, tuning),
        AddAvatarButton(world, panel, "BoyButton", Gender::BOY, 420, tuning),
        AddStars(world, panel, "girl", 1, tuning), AddStars(world, panel, "boy", -1, tuning)};
    panel->SetActive(false);
    return choice;
}

// A big picture button with a word under it for the grown-ups.
// A touch says what the button does, as the screen's voice did.
void AddModeButton(World& world, GameObject* panel, const std::string& name, const std::string& art,
                   const std::string& word, float x, std::function<void()> onClick,
                   const DataField& tuning, SpokenChoice* voice, int choice) {
    Image* picture = AddPicture(world, panel, name, art, center, {x, 40}, {420, 420});
    picture->raycastTarget = true;
    AddButton(picture->gameObject, [voice, choice, onClick = std::move(onClick)] {
        voice->Say(choice);
        onClick();
    });
    Pulse(tuning, "modeButton", picture->gameObject->AddComponent<ButtonAnimation>());
    AddText(world, panel, name + "Label", word, center, {x, -250}, {520, 110}, 76, ink)->bold =
        true;
}

GameObject* BuildModeChoice(World& world, GameObject* canvas, const DataField& tuning) {
    GameObject* panel = FullScreen(world, canvas, "modulesSelectPanel");
    auto* voice = panel->AddComponent<SpokenChoice>();
    voice->question = SoundTypeList::ModeChoice;
    voice->choices = {SoundTypeList::ModeBeginner, SoundTypeList::ModeAdvanced};
    AddModeButton(
        world, panel, "BeginnerButton", "art/ui/beginner.svg", "Beginner", -330,
        [] { UIMainUIManager::instance->OnBeginnerClick(); }, tuning, voice, 0);
    AddModeButton(
        world, panel, "AdvancedButton", "art/ui/advanced.svg", "Advanced", 330,
        [] { UIMainUIManager::instance->OnAdvancedClick(); }, tuning, voice, 1);
    panel->SetActive(false);
    return panel;
}

// Avatar and cloud are separate children of the canvas, so they have to be shown and hidden as
// two.
struct Decorations {
    GameObject* figure;
    GameObject* stand;
};

// The chosen avatar standing on a cloud in the lower left corner of the
// menu screens, wearing its belt; it dresses the costume material.
Decorations BuildDecorations(World& world, GameObject* canvas, Gender gender, const std::string& a,
                             const std::string& b, AvatarDress& dress) {
    Image* cloud = AddPicture(world, canvas, b, "art/cloud.svg", bottomLeft, {190, 95}, {310, 172});
    SkeletonGraphic* figure = AddAvatar(world, canvas, a, gender, bottomLeft, {190, 100},
                                        {280, 340}, cornerAvatarUnits, dressedAvatarUnits);
    figure->material = AvatarMaterial(gender);
    auto* costume = figure->gameObject->AddComponent<TextureChange>();
    costume->materialFile = figure->material;
    // Drawn over the torso's picture, so painted as sharp as the skeleton's.
    costume->defaultTexture = Assets::LoadTexture(
        std::string("art/avatars/") + AvatarName(gender) + "/torso_default.svg",
        AvatarPixelsPerUnit(dressedAvatarUnits) / figure->skeletonData->pixelsPerUnit);
    dress.textureChange = costume;
    dress.figure = figure;
    dress.beltsList = BeltsLevels::Load(SceneKit::beltsFile, gender, figure->material);
    cloud->gameObject->SetActive(false);
    figure->gameObject->SetActive(false);
    return {figure->gameObject, cloud->gameObject};
}

// The big avatar of the belt award, grown in from nothing.
SkeletonView* BuildCeremonyAvatar(World& world, GameObject* canvas, Gender gender) {
    SkeletonGraphic* avatar =
        AddAvatar(world, canvas, std::string(AvatarName(gender)) + "UIAnimation", gender, bottom,
                  {0, 40}, {500, 300}, ceremonyAvatarUnits, dressedAvatarUnits);
    avatar->material = AvatarMaterial(gender);
    avatar->gameObject->transform.localScale = {0, 0, 0};
    avatar->gameObject->SetActive(false);
    return avatar;
}

} // namespace

void BuildNewUIScene(World& world, const std::string& leaderboardAddress) {
    const DataFile tuningFile("data/menu.json");
    const DataField tuning = tuningFile.Root();
    const DataFile effectFile(SceneKit::effectsFile);
    Camera* camera = SceneKit::BuildBasics(world, false);
    camera->gameObject->AddComponent<ColorGrading>();
    world.CreateObject("APIManager")->AddComponent<APIManager>()->serverURL =
        APIManager::LeaderboardAddress(ParentSettings::LeaderboardChoice(leaderboardAddress));
    AddSoundManager(world);
    BackGroundSetup* background = BuildBackground(world, tuning);
    std::vector<ParticleSystem*> effects = BuildCeremonyEffects(world, effectFile.Root()["menu"]);

    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // At the start of a run the first picture shows the background, the
    // sound button and, for a child who has chosen, the avatar in its corner:
    // the pictures of the panels are painted once it is on screen (the
    // avatar's when it is drawn). Coming back from a game, the level map
    // shows at once.
    const bool runStarts = !GameSubscriptionStatus::Shared().GamePlaying();
    std::optional<PaintQueue::Later> later(std::in_place, runStarts);
    AvatarDress girlDress, boyDress;
    const Decorations girlLooks =
        BuildDecorations(world, canvas, Gender::GIRL, "GirlA", "GirlB", girlDress);
    const Decorations boyLooks =
        BuildDecorations(world, canvas, Gender::BOY, "BoyA", "BoyB", boyDress);
    GameObject* startPanel = BuildStartPanel(world, canvas, tuning);
    const AvatarChoice choice = BuildAvatarChoice(world, canvas, tuning);
    GameObject* modes = BuildModeChoice(world, canvas, tuning);

    // The level router's blocker and the pop-ups' blocker are one image, made
    // here and moved on top of everything below: the pop-up lowers it once it
    // has opened, so the menu stays usable after a refused level.
    GameObject* screen = FullScreen(world, canvas, "screen");
    Image* blocker = AddImage(screen, clear);
    blocker->raycastTarget = false;
    const LevelMapSet beginner = BuildLevelMap(world, canvas, "beginner", false, blocker, tuning);
    const LevelMapSet advanced = BuildLevelMap(world, canvas, "advanced", true, blocker, tuning);
    girlDress.ceremonyAvatar = BuildCeremonyAvatar(world, canvas, Gender::GIRL);
    boyDress.ceremonyAvatar = BuildCeremonyAvatar(world, canvas, Gender::BOY);
    later.reset();
    AddSoundButton(world, canvas, {-130, -130}, 180);
    later.emplace(runStarts);
    LeaderboardScript* leaderboard = BuildLeaderboard(world, canvas);
    later.reset();
    screen->SetParent(nullptr);
    screen->SetParent(canvas);
    later.emplace(runStarts);
    ChildChoice* childChoice = BuildParentCorner(world, canvas);
    later.reset();

    auto* avatars =
        world.CreateObject("CharacterAnimationHandler")->AddComponent<CharacterAnimationHandler>();
    avatars->skeletonAnimations = {choice.girlDisplay, choice.boyDisplay};
    avatars->UIAnimationPartilces = effects;
    world.CreateObject("ModuleManager")->AddComponent<ModuleManager>();

    auto* menu = world.CreateObject("UIMainUIManager")->AddComponent<UIMainUIManager>();
    menu->UIGameStatus = &GameSubscriptionStatus::Shared();
    menu->girlDress = girlDress;
    menu->boyDress = boyDress;
    menu->startPanel = startPanel;
    menu->characterSelectionPanel = choice.panel;
    menu->modulesSelectPanel = modes;
    menu->girl = choice.girlStars;
    menu->boy = choice.boyStars;
    menu->GirlA = girlLooks.figure;
    menu->GirlB = girlLooks.stand;
    menu->BoyA = boyLooks.figure;
    menu->BoyB = boyLooks.stand;
    menu->beginner = beginner;
    menu->advanced = advanced;
    menu->backGround = background;
    menu->colorGrading = camera->gameObject->GetComponent<ColorGrading>();
    menu->leaderboardScript = leaderboard;
    menu->childChoice = childChoice;
}
