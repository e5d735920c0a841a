/*
 * Draws flat shapes, textures and text onto one in-memory SDL surface and writes the result out as
 * a PNG. The constructor stacks a software renderer and a Graphics on the surface and paints the
 * background; drawing then works in pixels with y pointing down. Rectangles, pictures and labels
 * pass through the private Quad, while Line and Disc hand their own geometry to Graphics.
 */
#pragma once
// A contact sheet: an offscreen picture drawn through the engine's software
// path, so that it shows what the game shows. Shared by the sheet programs.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace sheet {

const Color ink(0.17f, 0.18f, 0.26f);
const Color paper(0.95f, 0.96f, 0.98f);

class Sheet {
  public:
    Sheet(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          graphics(std::make_unique<Graphics>(renderer, surface)) {
        graphics->Clear(paper);
    }
    // Graphics goes first because it was built on the renderer and surface; left to its member
    // destructor it would outlive both, which are released in this body.
    ~Sheet() {
        graphics.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    void Fill(float x, float y, float w, float h, Color color) { Quad(nullptr, x, y, w, h, color); }
    // A grey checkerboard, so that white and transparent parts can be told apart.
    void Checker(float x, float y, float w, float h) {
        const float square = 16;
        for (float cy = y; cy < y + h; cy += square)
            for (float cx = x; cx < x + w; cx += square) {
                // Column plus row decides the shade: in the third column of the second row, 2 + 1
                // = 3 is odd, so that square is dark.
                const bool dark = static_cast<int>((cx - x) / square + (cy - y) / square) % 2;
                Fill(cx, cy, std::min(square, x + w - cx), std::min(square, y + h - cy),
                     dark ? Color(0.72f, 0.75f, 0.8f) : Color(0.8f, 0.83f, 0.87f));
            }
    }
    void Picture(Texture& texture, float x, float y) {
        Quad(&texture, x, y, static_cast<float>(texture.Width()),
             static_cast<float>(texture.Height()), Color(1, 1, 1));
    }
    void Label(const std::string& text, float x, float y) {
        if (auto picture = Font::Get(16)->Render(text))
            Quad(picture.get(), x, y, static_cast<float>(picture->Width()),
                 static_cast<float>(picture->Height()), ink);
    }
    // A filled circle and a line of some width, in flat colour.
    void Disc(Vector2 centre, float radius, Color color) {
        std::vector<Vertex> vertices{{centre, color, {}}};
        std::vector<int> indices;
        const int sides = 32;
        for (int i = 0; i <= sides; ++i) {
            const float a = 6.2831853f * i / sides;
            vertices.push_back({centre + Vector2(std::cos(a), std::sin(a)) * radius, color, {}});
            // Vertex 0 is the centre and rim point i is vertex i + 1, so i = 1 gives the triangle
            // 0, 1, 2. The last rim point repeats the first angle and closes the circle.
            if (i) indices.insert(indices.end(), {0, i, i + 1});
        }
        graphics->DrawTriangles(nullptr, vertices, indices);
    }
    void Line(Vector2 from, Vector2 to, float width, Color color) {
        const Vector2 along = to - from;
        // The floor avoids dividing by zero when both ends coincide; side is then zero and the
        // line has no area.
        const float length = std::max(along.Length(), 1e-3f);
        // At right angles to the line and half its width long: from (0, 0) to (10, 0) at width 4
        // it is (0, 2).
        const Vector2 side = Vector2(-along.y, along.x) * (width / 2 / length);
        const Vector2 corners[4] = {from - side, to - side, to + side, from + side};
        graphics->DrawQuad(nullptr, corners, {0, 0}, {1, 1}, color);
    }
    // A text in some colour and size with its top left at x, y.
    void Label(const std::string& text, float x, float y, Color color, int size = 16) {
        if (auto picture = Font::Get(size)->Render(text))
            Quad(picture.get(), x, y, static_cast<float>(picture->Width()),
                 static_cast<float>(picture->Height()), color);
    }
    void Picture(Texture& texture, float x, float y, float scale, Color tint) {
        Quad(&texture, x, y, texture.Width() * scale, texture.Height() * scale, tint);
    }
    bool Save(const std::string& path) { return graphics->SavePng(path); }

  private:
    void Quad(Texture* texture, float x, float y, float w, float h, Color tint) {
        const Vector2 corners[4] = {{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}};
        graphics->DrawQuad(texture, corners, {0, 0}, {1, 1}, tint);
    }

    // Declaration order is initialisation order: the renderer needs the surface, and Graphics
    // needs both.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Graphics> graphics;
};

} // namespace sheet
