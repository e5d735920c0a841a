#include "scenes/CardSceneKit.h"

#include "cards/MatchingBonusRoundManager.h"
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
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "menu/BackButton.h"
#include "menu/BeltsLevels.h"
#include "presentation/ButtonAnimation.h"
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

std::shared_ptr<const SkeletonData> AvatarSkeleton(float screenPixelsPerUnit) {
    return SkeletonData::Load(GameSubscriptionStatus::Shared().gender == Gender::GIRL
                                  ? "avatars/girl.json"
                                  : "avatars/boy.json",
                              screenPixelsPerUnit);
}

std::vector<std::string> Letters(char first) {
    std::vector<std::string> letters;
    for (char c = first; c < first + 26; ++c)
        letters.emplace_back(1, c);
    return letters;
}

Controls BuildControls(World& world, GameObject* canvas, const std::string& backButtonName) {
    using namespace UiKit;
    constexpr float buttonSize = 240;
    constexpr Vector2 square{buttonSize, buttonSize};
    Controls c{};
    GameObject* blocker = FullScreen(world, canvas, "inputScreen");
    c.inputScreen = AddImage(blocker, clear);
    c.inputScreen->raycastTarget = false;

    c.backButton = AddIconButton(world, canvas, backButtonName, "art/ui/back.svg", topLeft,
                                 {170, -150}, square, [] {});
    BackButton* toMenu = c.toMenu = c.backButton->gameObject->AddComponent<BackButton>();
    c.backButton->onClick.AddListener([toMenu] { toMenu->OnBackButtonClick(); });
    c.backButton->gameObject->AddComponent<BackKey>();

    c.nextButton = AddIconButton(world, canvas, "nextButton", "art/ui/next.svg", bottomRight,
                                 {-230, 220}, square * 1.2f,
                                 [] { MatchingBonusRoundManager::instance->OnNextButtonClick(); });
    c.nextButton->gameObject->AddComponent<ButtonAnimation>();

    AddSoundButton(world, canvas, {-170, -150}, buttonSize);

    // The running score, small and out of the way at the top.
    GameObject* scoreArea = Element(world, canvas, "scoreData", {0.5f, 1}, {0, -60}, {260, 76});
    AddImage(scoreArea, Color(1, 1, 1, 0.55f), nullptr, false);
    c.scoreText = AddLabel(world, scoreArea, "scoreText", "0", 44, Color::Hex(0x1c3d5a));
    return c;
}

} // namespace CardSceneKit
