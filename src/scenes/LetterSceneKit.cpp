#include "scenes/LetterSceneKit.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/GameSubscriptionStatus.h"
#include "core/UIDataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/DataFile.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/fx/EffectSettings.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "menu/BeltsLevels.h"
#include "presentation/CharacterAnimationHandler.h"
#include "presentation/ResizeBackground.h"
#include "presentation/SoundManager.h"
#include "scenes/UiKit.h"

namespace LetterSceneKit {

namespace {
constexpr float avatarInset = 1.6f; // from the left edge of the screen to the avatar's middle
} // namespace

float ViewHalfWidth() {
    return cameraSize * Screen::width / static_cast<float>(std::max(Screen::height, 1));
}

std::shared_ptr<Sprite> WorldPicture(const std::string& path, float longerSide, Vector2 pivot) {
    return UiKit::SizedPicture(path, longerSide, Screen::height / (2 * cameraSize), pivot);
}

Camera* BuildCamera(World& world) {
    GameObject* cam = world.CreateObject("Main Camera");
    cam->transform.localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = cameraSize;
    world.CreateObject("EventSystem")->AddComponent<EventSystem>();
    world.CreateObject("UIDataManager")->AddComponent<UIDataManager>();
    return camera;
}

void BuildSound(World& world, const DataField& effects) {
    SoundManager* sound = UiKit::AddSoundManager(world);
    GameObject* celebration = world.CreateObject("celebration", sound->gameObject);
    celebration->transform.localPosition = {0, 5.6f, 0};
    sound->particle = celebration->AddComponent<ParticleSystem>();
    EffectSettings::Read(effects["celebration"], *sound->particle);
    sound->particle->sortingOrder = celebrationOrder;
}

void BuildAvatar(World& world, const DataField& effects) {
    GameSubscriptionStatus& record = GameSubscriptionStatus::Shared();
    const bool girl = record.gender == Gender::GIRL;
    auto skeleton = SkeletonData::Load(girl ? "avatars/girl.json" : "avatars/boy.json");
    auto material = std::make_shared<Material>();
    auto belts = BeltsLevels::Load("data/belts.json", record.gender, material);
    if (record.LevelList >= 1 && record.LevelList <= static_cast<int>(belts->beltArray.size()))
        material->mainTexture = belts->beltArray[record.LevelList - 1].materialTexture;

    GameObject* avatar = world.CreateObject("avatar");
    avatar->transform.localPosition = {avatarInset - ViewHalfWidth(), -4.9f, 0};
    avatar->transform.localScale = {0.72f, 0.72f, 1};
    auto* view = avatar->AddComponent<SkeletonAnimation>();
    view->skeletonData = skeleton;
    view->material = material;
    view->sortingOrder = avatarOrder;
    const auto& names =
        CharacterAnimationHandler::AnimationTableFor(record.gender, record.LevelList);
    view->SetAnimationName(names[static_cast<int>(CharacterAnimationPosition::Idle)]);

    // The belt ceremony's big avatar is not used here but must exist.
    GameObject* big = world.CreateObject("UIAnimation");
    auto* bigView = big->AddComponent<SkeletonAnimation>();
    bigView->skeletonData = skeleton;
    bigView->material = material;
    big->SetActive(false);

    GameObject* burst = world.CreateObject("characterParticles", avatar);
    burst->transform.localPosition = {0, 3.2f, 0};
    auto* stars = burst->AddComponent<ParticleSystem>();
    EffectSettings::Read(effects["characterParticles"], *stars);
    stars->sortingOrder = celebrationOrder;

    auto* handler =
        world.CreateObject("CharacterAnimationHandler")->AddComponent<CharacterAnimationHandler>();
    handler->skeletonAnimations = {view};
    handler->UIAnimation = bigView;
    handler->characterParticles = stars;
    handler->gameSubscription = &record;
}

void BuildBackground(World& world, const std::string& picture) {
    GameObject* background = world.CreateObject("background");
    auto* renderer = background->AddComponent<SpriteRenderer>();
    renderer->sprite = WorldPicture(picture, 2 * ViewHalfWidth());
    renderer->sortingOrder = backgroundOrder;
    background->AddComponent<ResizeBackground>();
}

AnimationClip ShakeClip() {
    AnimationClip clip;
    clip.length = 0.6f;
    const AnimationCurve scale({{0, 1}, {0.15f, 1.25f}, {0.3f, 0.9f}, {0.45f, 1.1f}, {0.6f, 1}});
    clip.tracks.push_back({"", AnimatedProperty::Scale, {scale, scale}});
    return clip;
}

} // namespace LetterSceneKit
