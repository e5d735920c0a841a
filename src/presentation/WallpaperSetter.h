#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

class SpriteRenderer;
struct Sprite;

// Shows a wallpaper picked at random from a list.
class WallpaperSetter : public Component {
  public:
    SpriteRenderer* sprite = nullptr;
    std::vector<std::shared_ptr<Sprite>> spriteList;

    void OnLoadNewSprite();
};
