#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

class Texture;
class World;
struct SDL_Renderer;

// One corner of a drawn triangle: screen pixels from the top left, a tint and
// texture coordinates (0..1).
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// Draws onto a frame (a window or an offscreen surface) through an SDL
// renderer. Components draw with it; game code never sees SDL.
class Graphics {
  public:
    explicit Graphics(SDL_Renderer* renderer);

    int Width() const;
    int Height() const;
    void Clear(Color color);
    // Triangles by index; texture may be null for flat colour.
    void DrawTriangles(Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices);
    // A textured quad given its four corners (bottom left, bottom right,
    // top right, top left) in screen pixels and its texture region (0..1,
    // u0,v0 the top left).
    void DrawQuad(Texture* texture, const Vector2 corners[4], Vector2 uv0, Vector2 uv1, Color tint);
    // Writes the current frame to a PNG file; false (and a log line) on failure.
    bool SavePng(const std::string& path);
    SDL_Renderer* Native() const { return renderer; }

  private:
    SDL_Renderer* renderer;
};

// Draws one frame of the world: the camera's background, the world's
// renderers in sorting order, the user interface on top, then screen effects.
void DrawFrame(World& world, Graphics& graphics);
