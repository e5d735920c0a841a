#include "engine/platform/headless/HeadlessBackend.h"

#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace {
SDL_Renderer* MakeRenderer(SDL_Surface* surface) {
    return surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
}
} // namespace

// The surface is declared before graphics, so it exists when MakeRenderer runs.
HeadlessBackend::HeadlessBackend(World& world_, int width, int height)
    : Backend(world_),
      surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
      graphics(MakeRenderer(surface), surface) {
    Screen::SetSize(width, height);
}

HeadlessBackend::~HeadlessBackend() {
    // The renderer goes first because it draws into the surface.
    if (graphics.Native()) SDL_DestroyRenderer(graphics.Native());
    SDL_FreeSurface(surface);
}

void HeadlessBackend::Frame(float dt, const std::function<void()>& scripted) {
    Input::BeginFrame();
    if (scripted) scripted();
    if (!Paused()) world.Frame(dt);
}

bool HeadlessBackend::Screenshot(const std::string& path) {
    if (!graphics.Native()) return false;
    DrawFrame(world, graphics);
    return graphics.SavePng(path);
}
