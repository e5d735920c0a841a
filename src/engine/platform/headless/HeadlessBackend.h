#pragma once
#include "engine/platform/Backend.h"
#include "engine/render/Graphics.h"

struct SDL_Surface;

// The game without a window: frames of exactly 1/60 s of virtual time, run as
// fast as the CPU allows, and an offscreen RGBA frame of the screen size that
// is drawn only when a screenshot is asked for. It has the focus unless a
// script takes it away.
class HeadlessBackend : public Backend {
  public:
    HeadlessBackend(World& world, int width, int height);
    ~HeadlessBackend() override;

    float FrameTime() override { return virtualFrame; }
    void Frame(float dt, const std::function<void()>& scripted) override;
    bool Screenshot(const std::string& path) override;

  private:
    SDL_Surface* surface;
    Graphics graphics;
};
