#include "scenes/CardSceneKit.h"

#include "core/GameSubscriptionStatus.h"
#include "core/InputManager.h"
#include "core/PrimaryPointerInput.h"
#include "core/UIDataManager.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/fx/EffectSettings.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "menu/BeltsLevels.h"
#include "presentation/ResizeBackground.h"
#include "presentation/SoundManager.h"
#include "scenes/UiKit.h"

namespace CardSceneKit {

namespace {
constexpr int backgroundOrder = -100;
constexpr int celebrationOrder = 40;
} // namespace

Camera* BuildBasics(World& world) {
    GameObject* cam = world.CreateObject("Main Camera");
    cam->transform.localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = cameraSize;
    world.CreateObject("UIDataManager")->AddComponent<UIDataManager>();
    // The input manager reads the pointer before the interface and the hint use it.
    GameObject* holder = world.CreateObject("InputManager");
    auto* input = holder->AddComponent<InputManager>();
    input->mainCamera = camera;
    input->mobileInput = world.CreateObject("mobileInput", holder)->AddComponent<MobileInput>();
    input->standaloneInput =
        world.CreateObject("standaloneInput", holder)->AddComponent<StandaloneInput>();
    world.CreateObject("EventSystem")->AddComponent<EventSystem>();
    return camera;
}

void BuildSound(World& world, const DataField& celebration) {
    SoundManager* sound = UiKit::AddSoundManager(world);
    GameObject* confetti = world.CreateObject("celebration", sound->gameObject);
    confetti->transform.localPosition = {0, cameraSize + 0.6f, 0};
    sound->particle = confetti->AddComponent<ParticleSystem>();
    EffectSettings::Read(celebration, *sound->particle);
    sound->particle->sortingOrder = celebrationOrder;
}

void BuildBackground(World& world) {
    GameObject* background = world.CreateObject("background");
    auto* picture = background->AddComponent<SpriteRenderer>();
    const float viewWidth = 2 * cameraSize * Screen::width / static_cast<float>(Screen::height);
    picture->sprite = UiKit::SizedPicture("art/backgrounds/cards.svg", viewWidth,
                                          Screen::height / (2 * cameraSize));
    picture->sortingOrder = backgroundOrder;
    background->AddComponent<ResizeBackground>();
}

std::shared_ptr<Material> DressedMaterial() {
    const GameSubscriptionStatus& record = GameSubscriptionStatus::Shared();
    auto material = std::make_shared<Material>();
    auto belts = BeltsLevels::Load("data/belts.json", record.gender, material);
    if (record.LevelList >= 1 && record.LevelList <= static_cast<int>(belts->beltArray.size()))
        material->mainTexture = belts->beltArray[record.LevelList - 1].materialTexture;
    return material;
}

std::shared_ptr<const SkeletonData> AvatarSkeleton() {
    return SkeletonData::Load(GameSubscriptionStatus::Shared().gender == Gender::GIRL
                                  ? "avatars/girl.json"
                                  : "avatars/boy.json");
}

std::vector<std::string> Letters(char first) {
    std::vector<std::string> letters;
    for (char c = first; c < first + 26; ++c)
        letters.emplace_back(1, c);
    return letters;
}

} // namespace CardSceneKit
