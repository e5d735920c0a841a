#include "presentation/WallpaperSetter.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"

void WallpaperSetter::OnLoadNewSprite() {
    if (spriteList.empty()) {
        Log::Warn("Wallpaper " + gameObject->Path() + " has no pictures to choose from");
        return;
    }
    sprite->sprite = spriteList[Random::Range(0, static_cast<int>(spriteList.size()))];
}
