#include "engine/run/RunContext.h"

#include <random>

#include "engine/anim/SkeletonData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/sdl/WindowBackend.h"
#include "engine/render/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/run/KeptSettings.h"
#include "engine/store/Store.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace {

// The engine's statics that belong to a run, back to a new run's values. The
// audio device, the sounds loaded for it and the store are closed apart.
void ResetEngineStatics() {
    Time::Reset();
    Input::Reset();
    Screen::Reset();
    Camera::main = nullptr;
    EventSystem::ResetWorking();
    InputField::ResetFocus();
    Audio::ClearPlayLog();
    HttpClient::Reset();
    Assets::Clear();
    Font::Clear();
    SkeletonData::Clear();
}

// Whether this run opens its sound device once its first picture is shown.
bool deviceDue = false;

// A frame service: frame 1 has drawn and shown the first picture by the
// time frame 2 starts.
void OpenDeviceWhenDue() {
    if (!deviceDue || Time::frameCount < 2) return;
    deviceDue = false;
    Audio::OpenDevice();
}

std::unique_ptr<Backend> MakeBackend(World& world, const RunSettings& settings) {
    if (settings.display == DisplayMode::Headless) {
        Screen::dpi = settings.dpi.value_or(Screen::defaultDpi);
        return std::make_unique<HeadlessBackend>(world, settings.width, settings.height);
    }
    // Where the last window was left, unless --size asks for a size.
    const std::optional<WindowPlace> kept =
        settings.sizeGiven ? std::nullopt : KeptSettings::KeptWindow(Store::Shared());
    auto window = WindowBackend::Open(world, settings.width, settings.height,
                                      settings.display == DisplayMode::Fullscreen,
                                      settings.hideCursor, settings.renderer, kept);
    if (window && settings.dpi) window->GiveDpi(*settings.dpi);
    if (window) {
        window->onFullscreenChange = [](bool on) {
            KeptSettings::KeepFullscreen(Store::Shared(), on);
        };
        window->onClose = [](const WindowPlace& place) {
            KeptSettings::KeepWindow(Store::Shared(), place);
        };
    }
    return window;
}

} // namespace

RunContext::RunContext(const RunSettings& settings, const GameEntry& game,
                       const PrepareStore& prepare)
    : resetGame(game.resetState) {
    ResetEngineStatics();
    if (resetGame) resetGame();
    if (settings.seed) Random::Seed(*settings.seed);
    GetStore().Open(settings.storePath.empty() ? Store::DefaultPath() : settings.storePath);
    if (prepare) prepare(GetStore());
    const RunSettings run = KeptSettings::Settle(settings, GetStore());
    const bool headless = run.display == DisplayMode::Headless;
    if (!headless && *run.mute) Log::Info("The music is off (--unmute turns it on)");
    // The sound device opens after the first picture, which does not wait
    // for it; without one the game runs silent, and Audio says why.
    Audio::Open(false);
    deviceDue = !headless;
    if (deviceDue) World::AddFrameService(&OpenDeviceWhenDue);
    world = std::make_unique<World>();
    backend = MakeBackend(*world, run);
    if (!backend) {
        world.reset();
        return;
    }
    if (game.registerScenes) game.registerScenes(*world, settings);
    world->LoadSceneNow(game.firstScene);
}

RunContext::~RunContext() {
    EndWorld();
    deviceDue = false;
    Audio::Close();
    GetStore().Close();
    ResetEngineStatics();
    if (resetGame) resetGame();
    // A later run without a seed of its own does not go on with this one's
    // sequence.
    Random::Seed(std::random_device{}());
}

Store& RunContext::GetStore() {
    return Store::Shared();
}

// May be called early and again by the destructor: resetting an empty pointer does nothing.
void RunContext::EndWorld() {
    world.reset();
    backend.reset();
}
