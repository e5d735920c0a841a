/*
 * Builds the parts of a letter scene around the carousel: the avatar with its animation handler
 * and star burst, and the controls of the letter selection screen. BuildAvatar has to run before
 * the carousel is activated, because the carousel reads the handler then. BuildSelectionControls
 * needs a carousel that already exists, since its buttons call straight into it, and it hands the
 * song button's icon back to the carousel.
 */
#include "scenes/LetterSceneKit.h"

#include "core/Constants.h"
#include "core/GameSubscriptionStatus.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/DataFile.h"
#include "engine/core/World.h"
#include "engine/fx/EffectSettings.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/CarousalAnimation.h"
#include "presentation/CharacterAnimationHandler.h"
#include "scenes/SceneKit.h"
#include "scenes/UiKit.h"

namespace LetterSceneKit {

using namespace SceneKit;

namespace {
constexpr float avatarInset = 1.6f; // from the left edge of the screen to the avatar's middle
} // namespace

void BuildAvatar(World& world, const DataField& effects) {
    GameSubscriptionStatus& record = GameSubscriptionStatus::Shared();
    constexpr float avatarScale = 0.72f;
    // The avatar is shrunk by avatarScale when drawn, so its pictures are requested at that size
    // too: at 100 screen pixels a unit, 72 pixels a unit.
    auto skeleton = AvatarSkeleton(avatarScale * ScreenPixelsPerUnit());
    auto material = DressedMaterial();

    GameObject* avatar = world.CreateObject("avatar");
    // Measured from the left edge, so the avatar keeps its distance from it on wide and narrow
    // screens alike: with a half width of 8, x is 1.6 - 8 = -6.4.
    avatar->transform.localPosition = {avatarInset - ViewHalfWidth(), -4.9f, 0};
    avatar->transform.localScale = {avatarScale, avatarScale, 1};
    auto* view = avatar->AddComponent<SkeletonAnimation>();
    view->skeletonData = skeleton;
    view->material = material;
    view->sortingOrder = avatarOrder;
    // The table depends on the player's gender and level list, and is indexed by
    // CharacterAnimationPosition, so its order must match that enumeration.
    const auto& names =
        CharacterAnimationHandler::AnimationTableFor(record.gender, record.LevelList);
    view->SetAnimationName(names[static_cast<int>(CharacterAnimationPosition::Idle)]);

    // The belt ceremony's big avatar is not used here but must exist.
    GameObject* big = world.CreateObject("UIAnimation");
    // Shares the skeleton and material of the small avatar, so nothing is loaded twice.
    auto* bigView = big->AddComponent<SkeletonAnimation>();
    bigView->skeletonData = skeleton;
    bigView->material = material;
    big->SetActive(false);

    GameObject* burst = world.CreateObject("characterParticles", avatar);
    // As a child of the avatar the burst is scaled with it: 3.2 becomes 3.2 * 0.72 = 2.3 world
    // units above the avatar's origin, at a world height of about -2.6.
    burst->transform.localPosition = {0, 3.2f, 0};
    auto* stars = burst->AddComponent<ParticleSystem>();
    EffectSettings::Read(effects["characterParticles"], *stars);
    stars->sortingOrder = celebrationOrder;

    auto* handler =
        world.CreateObject("CharacterAnimationHandler")->AddComponent<CharacterAnimationHandler>();
    // The handler drives the visible avatar, the hidden big one and the burst, so it is wired
    // after all three are made.
    handler->skeletonAnimations = {view};
    handler->UIAnimation = bigView;
    handler->characterParticles = stars;
    handler->gameSubscription = &record;
}

AnimationClip ShakeClip() {
    AnimationClip clip;
    clip.length = 0.6f;
    // The scale swings over and under 1 with shrinking swings and ends at 1, where it began, so
    // the button is left at its normal size. The last key sits at the clip's length, 0.6 s; change
    // the two together.
    const AnimationCurve scale({{0, 1}, {0.15f, 1.25f}, {0.3f, 0.9f}, {0.45f, 1.1f}, {0.6f, 1}});
    clip.tracks.push_back({"", AnimatedProperty::Scale, {scale, scale}});
    return clip;
}

SelectionControls BuildSelectionControls(World& world, GameObject* screen,
                                         CarousalAnimation& carousel,
                                         const std::string& backButtonName) {
    using namespace UiKit;
    // The button actions below capture the carousel by reference, so it must live as long as these
    // buttons can be tapped.
    SelectionControls c{};
    GameObject* tapArea = Element(world, screen, "carousalButton", center, {0, -120}, {520, 520});
    // A fully transparent image gives the tap area a surface to touch without hiding the letter
    // behind it.
    AddImage(tapArea, clear);
    c.carousalButton = AddButton(tapArea, [&carousel] { carousel.OnClickOnCharacter(); });
    c.leftButton = AddIconButton(world, screen, "leftButton", "art/ui/left.svg", center,
                                 {-560, -120}, square, [&carousel] { carousel.LeftButton(); })
                       ->gameObject->GetComponent<Image>();
    c.rightButton = AddIconButton(world, screen, "rightButton", "art/ui/right.svg", center,
                                  {560, -120}, square, [&carousel] { carousel.RightButton(); })
                        ->gameObject->GetComponent<Image>();

    // The blocker covers the carousel's buttons while the song plays; the
    // back button and the song's stop button stay above it, so that the
    // child can always leave or stop the song.
    GameObject* blocker = FullScreen(world, screen, "InputScreen");
    // Its place among the children matters: the tap area and arrows made before it are covered,
    // and what is added after it stays within reach.
    c.inputScreen = AddImage(blocker, clear);
    c.inputScreen->raycastTarget = false;

    AddBackToMenuButton(world, screen, backButtonName);

    // At the top, between the back and sound buttons: far from the next
    // arrow, so that a second tap on next does not start the song.
    GameObject* play = Element(world, screen, "playWholeAlphabetButton", {0.5f, 1}, {0, -170},
                               {buttonSize * 1.5f, buttonSize * 1.5f});
    c.playWholeAlphabetButton =
        AddImage(play, Color(1, 1, 1), CanvasPicture("art/halo.svg", buttonSize * 1.5f));
    AddButton(play, [&carousel] { carousel.PlayAndStopCarousalAnimation(); });
    c.buttonAnimator = play->AddComponent<Animator>();
    // The state is found by this name, so code that plays the shake has to use the same constant.
    c.buttonAnimator->AddState(Constants::playButtonAnimation, ShakeClip());
    GameObject* icon =
        Element(world, play, "carousalButtonImage", center, {0, 0}, {buttonSize, buttonSize});
    // The carousel needs this image before it is activated, and its play picture must already be
    // loaded here, so this function belongs between building the carousel and activating it.
    carousel.carousalButtonImage = AddImage(icon, Color(1, 1, 1), carousel.playSpriteCarosual);
    return c;
}

} // namespace LetterSceneKit
