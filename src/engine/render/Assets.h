#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

// The game's pictures, loaded from the asset folder (AssetFolder) and shared while they
// are in use; a picture nothing holds any more is released (with the scene
// that drew it) and loaded again when next asked for. A
// picture that is missing or unreadable logs one line naming it and is drawn
// as a small magenta square instead, so a bad file never stops the game.
class Assets {
  public:
    // A PNG or SVG picture. SVGs are drawn at svgScale times their own size
    // (each scale loaded once); the scale does nothing for other pictures.
    static std::shared_ptr<Texture> LoadTexture(const std::string& relativePath,
                                                float svgScale = 1);
    // The size in pixels LoadTexture(relativePath) gives, read without
    // painting an SVG that declares its size.
    static Vector2 PictureSize(const std::string& relativePath);
    // A sprite of a whole picture (a new sprite sharing the loaded texture).
    static std::shared_ptr<Sprite> LoadSprite(const std::string& relativePath,
                                              float pixelsPerUnit = 100,
                                              Vector2 pivot = {0.5f, 0.5f});
    // One letter in white from the game's font at a pixel size, cropped to
    // its ink plus a small margin; tint it when drawing.
    static std::shared_ptr<Texture> LetterPicture(const std::string& letter, int pixelSize);
    static std::shared_ptr<Texture> LetterPicture(char32_t letter, int pixelSize);

    // Forgets every loaded picture (the folder stays).
    static void Clear();
    // Waits until every picture loaded so far has its pixels (SVGs are
    // painted on their own threads).
    static void FinishPainting();
};
