#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/OffscreenFrame.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TopLeftElement.h"

// A 480x270 offscreen frame under a canvas made for that size, so that
// canvas units are pixels; the frame is cleared to black before drawing.
class UiDrawingTest : public ::testing::Test {
  protected:
    UiDrawingTest() {
        canvas = world.CreateObject("canvas");
        canvas->AddComponent<Canvas>()->referenceResolution = {480, 270};
    }
    // An element whose centre is at `centre` (top-left pixels of its parent).
    GameObject* Element(const std::string& name, Vector2 centre, Vector2 size,
                        GameObject* parent = nullptr) {
        return TopLeftElement(world, parent ? parent : canvas, name, centre, size);
    }
    Image* Box(const std::string& name, Vector2 centre, Vector2 size, Color color,
               GameObject* parent = nullptr) {
        Image* image = Element(name, centre, size, parent)->AddComponent<Image>();
        image->color = color;
        return image;
    }
    void Draw() {
        frame.Draw().Clear({0, 0, 0});
        DrawUserInterface(world, frame.Draw());
    }

    OffscreenFrame frame{480, 270}; // outlives the world's pictures
    World world;
    GameObject* canvas = nullptr;
};

inline constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, black{0, 0, 0};
