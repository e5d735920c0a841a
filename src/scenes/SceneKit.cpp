/*
 * Builds the objects that scenes have in common and works out the sizes their pictures need. The
 * two view measures come from the screen and `cameraSize`; WorldPicture passes the first on to
 * UiKit's picture loader, and BuildBackground relies on both. The builders create objects in the
 * given world and hang components on them, and some hand back the component a scene goes on to
 * wire up. The avatar helpers read the shared subscription record instead of taking the child's
 * gender and level as arguments.
 */
#include "scenes/SceneKit.h"

#include <algorithm>

#include "core/GameSubscriptionStatus.h"
#include "core/InputManager.h"
#include "core/PrimaryPointerInput.h"
#include "core/UIDataManager.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/DataFile.h"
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
#include "menu/BackButton.h"
#include "menu/BeltsLevels.h"
#include "presentation/ResizeBackground.h"
#include "presentation/SoundManager.h"
#include "scenes/UiKit.h"

namespace SceneKit {

// The view is 2 * 5 = 10 units high, so a screen 1080 pixels high gives 108 pixels a unit. The
// result holds for the screen at the moment of the call.
float ScreenPixelsPerUnit() {
    return static_cast<float>(Screen::height) / (2 * cameraSize);
}

float ViewHalfWidth() {
    return cameraSize * Screen::width / static_cast<float>(std::max(Screen::height, 1));
}

std::shared_ptr<Sprite> WorldPicture(const std::string& path, float longerSide, Vector2 pivot) {
    return UiKit::SizedPicture(path, longerSide, ScreenPixelsPerUnit(), pivot);
}

Camera* BuildBasics(World& world, bool inputManager, float size) {
    GameObject* cam = world.CreateObject("Main Camera");
    cam->transform.localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = size;
    world.CreateObject("UIDataManager")->AddComponent<UIDataManager>();
    if (inputManager) {
        GameObject* holder = world.CreateObject("InputManager");
        auto* input = holder->AddComponent<InputManager>();
        input->mainCamera = camera;
        input->mobileInput = world.CreateObject("mobileInput", holder)->AddComponent<MobileInput>();
        input->standaloneInput =
            world.CreateObject("standaloneInput", holder)->AddComponent<StandaloneInput>();
    }
    world.CreateObject("EventSystem")->AddComponent<EventSystem>();
    return camera;
}

void BuildSound(World& world, const DataField& celebration) {
    SoundManager* sound = UiKit::AddSoundManager(world);
    GameObject* confetti = world.CreateObject("celebration", sound->gameObject);
    // Just above the top of the view, so that it falls into sight.
    confetti->transform.localPosition = {0, cameraSize + 0.6f, 0};
    sound->particle = confetti->AddComponent<ParticleSystem>();
    EffectSettings::Read(celebration, *sound->particle);
    sound->particle->sortingOrder = celebrationOrder;
}

void BuildBackground(World& world, const std::string& picture) {
    GameObject* background = world.CreateObject("background");
    auto* renderer = background->AddComponent<SpriteRenderer>();
    // The longer side gets the full view width: at 1920x1080 about 17.8 units of 108 pixels, so a
    // landscape picture is painted for all 1920 pixels across.
    renderer->sprite = WorldPicture(picture, 2 * ViewHalfWidth());
    renderer->sortingOrder = backgroundOrder;
    background->AddComponent<ResizeBackground>();
}

std::shared_ptr<Material> DressedMaterial() {
    const GameSubscriptionStatus& record = GameSubscriptionStatus::Shared();
    auto material = std::make_shared<Material>();
    auto belts = BeltsLevels::Load(beltsFile, record.gender, material);
    // Levels count from 1 and the array from 0, so level 1 takes beltArray[0]. A level below 1 or
    // past the last belt skips the assignment, and the material stays as Load left it.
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

Button* AddBackButton(World& world, GameObject* parent, const std::string& name,
                      std::function<void()> onClick, Vector2 place, float size) {
    Button* back = UiKit::AddIconButton(world, parent, name, "art/ui/back.svg", UiKit::topLeft,
                                        place, {size, size}, std::move(onClick));
    back->gameObject->AddComponent<BackKey>();
    return back;
}

BackButton* AddBackToMenuButton(World& world, GameObject* parent, const std::string& name) {
    // The click starts out empty because the BackButton it must call can only be added once the
    // button's object exists; the real listener follows below.
    Button* back = UiKit::AddIconButton(world, parent, name, "art/ui/back.svg", UiKit::topLeft,
                                        backButtonPlace, square, [] {});
    auto* toMenu = back->gameObject->AddComponent<BackButton>();
    back->onClick.AddListener([toMenu] { toMenu->OnBackButtonClick(); });
    back->gameObject->AddComponent<BackKey>();
    return toMenu;
}

} // namespace SceneKit
