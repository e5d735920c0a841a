/*
 * Starts the game on a prepared store, puts one-object scenes in place of the four games, and
 * steps the world by hand. A level opened from the menu therefore raises the progress and loads
 * the main scene again without any play, which lets a script pass through many levels quickly.
 * Time moves only when a frame is run, and the small readers at the end look at the menu as the
 * last frame left it.
 */
#include "menu/MenuRun.h"

#include "core/Constants.h"
#include "core/GameSubscriptionStatus.h"
#include "core/ModuleHandler.h"
#include "core/UIDataManager.h"
#include "core/checkMode.h"
#include "engine/anim/SkeletonView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menu/UIMainPopUpPanel.h"
#include "presentation/ButtonAnimation.h"
#include "presentation/TextureChange.h"

namespace {

constexpr float frame = 1.0f / 60;

// A game scene that finishes its level as soon as it starts. In advanced
// mode it raises the progress number past the level (and earns a belt) when
// the level was the next one, and points the train at the box after it. The
// reading and writing games update the player record as well; the card games
// only the store.
class FinishingGame : public Component {
  public:
    // Start reads this, so it must be set before the component starts; RegisterGame does so in the
    // same statement that adds it.
    bool updatesRecord = true;

  protected:
    void Start() override {
        const int level = static_cast<int>(UIDataManager::Instance->currentLevel);
        if (checkMode::modeset == 2) {
            Store& store = Store::Shared();
            // A missing entry counts as 0. With LevelList 3, finishing level 3 stores 4, earns a
            // belt and sends the train to 4; replaying level 1 leaves the 3 alone, earns nothing
            // and sends the train to 2.
            if (store.GetInt("LevelList", 0) <= level) {
                store.SetInt("LevelList", level + 1);
                if (updatesRecord) GameSubscriptionStatus::Shared().LevelList = level + 1;
                ModuleHandler::ChangeBeltValue(true);
            }
            ModuleHandler::TrainIndex(level + 1);
        }
        world().LoadScene(Constants::mainScene);
    }
};

void RegisterGame(World& world, const std::string& scene, bool updatesRecord) {
    // The flag is captured by value because the scene is built later, when the level is opened and
    // this call has long returned.
    world.RegisterScene(scene, [updatesRecord](World& w) {
        w.CreateObject("game")->AddComponent<FinishingGame>()->updatesRecord = updatesRecord;
    });
}

} // namespace

MenuRun::MenuRun(Gender gender, int progress, int width, int height, const std::string& leaderboard)
    : game(
          [&](Store& store) {
              // Only both together leave the store empty; NONE with a progress above 0 is still
              // written.
              if (gender == Gender::NONE && progress == 0) return;
              store.SetString("Version", Constants::VersionControl);
              store.SetInt("Gender", static_cast<int>(gender));
              store.SetInt("LevelList", progress);
          },
          width, height, leaderboard) {
    RegisterGame(game.world(), Constants::learningScene, true);
    RegisterGame(game.world(), Constants::writingScene, true);
    RegisterGame(game.world(), Constants::bonusRoundMatchMakingScene, false);
    RegisterGame(game.world(), Constants::bonusRoundMemoryScene, false);
}

int MenuRun::RunScript(const std::string& name) {
    return game.RunScriptFile(name);
}

double MenuRun::SecondsUntil(const std::function<bool()>& done, double limit) {
    const double start = Time::time;
    while (!done()) {
        // The limit counts game time, not real time. The condition is tested before the first
        // frame, so one that already holds returns 0.
        if (Time::time - start > limit) return -1;
        game.world().Frame(frame);
    }
    return Time::time - start;
}

void MenuRun::Frames(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses none:
    // 0.2 s gives 12 frames. Less than 1/120 s runs no frame.
    for (int i = static_cast<int>(seconds * 60 + 0.5); i > 0; --i)
        game.world().Frame(frame);
}

float MenuRun::TrainPosition() const {
    return Menu().active.levelPanelTransform->anchoredPosition.x;
}

bool MenuRun::TrainBlocked() const {
    return Menu().active.trainAnimationInterfereImage->gameObject->ActiveInHierarchy();
}

int MenuRun::FlashingBox() const {
    const auto& markers = Menu().active.popupImage->trainBoxFlashAnimation;
    // Looks at each marker's own flag, so a marker is found even while a panel above it is hidden.
    for (size_t i = 0; i < markers.size(); ++i)
        if (markers[i]->gameObject->ActiveSelf()) return static_cast<int>(i);
    return -1;
}

bool MenuRun::Dimmed() const {
    return Menu().active.popupImage->darkImage->Enabled();
}

std::string MenuRun::CostumeTexture() const {
    const TextureChange* dresser = Menu().textureChange;
    // A menu without a dresser, a material or a texture gives an empty name and no crash.
    const Material* costume = dresser ? dresser->materialFile.get() : nullptr;
    return costume && costume->mainTexture ? costume->mainTexture->Name() : "";
}
