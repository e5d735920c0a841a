/*
 * Turns the engine's drawing calls into SDL renderer calls. DrawQuad builds two triangles for
 * DrawTriangles, which converts the vertices and fetches the texture's copy for this renderer.
 * DrawFrame gathers the enabled renderers of active objects and has each draw itself through the
 * same Graphics.
 */
#include "engine/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Renderer2D.h"
#include "engine/Texture.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"

namespace {
SDL_Color ToSdl(Color c) {
    // Clamping first keeps values outside 0..1 from overflowing the byte, and adding 0.5 rounds to
    // nearest: 0.5 becomes 127.5 + 0.5 = 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
} // namespace

Graphics::Graphics(SDL_Renderer* r) : renderer(r) {}

int Graphics::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int Graphics::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

void Graphics::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    // The alpha is fixed at 255, so the frame starts opaque whatever alpha the colour has.
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer);
}

void Graphics::DrawTriangles(Texture* texture, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices) {
    if (vertices.empty()) return;
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const Vertex& v : vertices)
        out.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    // With no native texture SDL fills the triangles with the vertex colours alone.
    SDL_Texture* native = texture ? texture->NativeFor(renderer) : nullptr;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Without indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer, native, out.data(), static_cast<int>(out.size()),
                       indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

void Graphics::DrawQuad(Texture* texture, const Vector2 corners[4], Vector2 uv0, Vector2 uv1,
                        Color tint) {
    // Corners start at the bottom left but v grows downwards, so the bottom pair takes uv1.y and
    // the top pair uv0.y.
    const std::vector<Vertex> v = {{corners[0], tint, {uv0.x, uv1.y}},
                                   {corners[1], tint, {uv1.x, uv1.y}},
                                   {corners[2], tint, {uv1.x, uv0.y}},
                                   {corners[3], tint, {uv0.x, uv0.y}}};
    // Both triangles share the diagonal from corner 0 to corner 2.
    DrawTriangles(texture, v, {0, 1, 2, 0, 2, 3});
}

bool Graphics::SavePng(const std::string& path) {
    const int w = Width(), h = Height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // SDL leaves the back buffer undefined after a present, so this read belongs before it. A
    // failed read skips the write below, and the surface is freed either way.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                   shot->pitch) == 0;
    ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("Could not write the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

void DrawFrame(World& world, Graphics& graphics) {
    Camera* camera = Camera::main;
    graphics.Clear(camera ? camera->backgroundColor : Color(0, 0, 0));
    // Without a camera the frame stays black and the user interface is not drawn either.
    if (!camera) return;
    std::vector<Renderer2D*> drawn;
    world.ForEachObject([&](GameObject& o) {
        if (!o.ActiveInHierarchy()) return;
        for (auto& c : o.Components())
            if (auto* r = dynamic_cast<Renderer2D*>(c.get()); r && r->IsActiveAndEnabled())
                drawn.push_back(r);
    });
    // The stable sort keeps renderers with equal sortingOrder in the order the world visits them,
    // so overlapping ones stack predictably.
    std::stable_sort(drawn.begin(), drawn.end(), [](Renderer2D* a, Renderer2D* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (Renderer2D* r : drawn) r->Draw(graphics, *camera);
    DrawUserInterface(world, graphics);
}
