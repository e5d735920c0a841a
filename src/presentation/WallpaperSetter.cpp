/*
 * Draws an index into the list and shows that picture; an empty list only logs a warning and
 * leaves the current picture in place.
 */
#include "presentation/WallpaperSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

void WallpaperSetter::OnLoadNewSprite() {
    if (spriteList.empty()) {
        Log::Warn("Wallpaper " + gameObject->Path() + " has no pictures to choose from");
        return;
    }
    sprite->sprite = spriteList[Random::Range(0, static_cast<int>(spriteList.size()))];
}
