#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ColorGrade.h"

class Backdrop;
class ChangedRegion;
class FrameRecord;
class Texture;
class World;
class SoftwareRasterizer;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// One corner of a drawn triangle: screen pixels from the top left, a tint and
// texture coordinates (0..1).
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// A colour component (0..1, clamped) as a byte.
std::uint8_t ToByte(float component);

// Draws onto a frame (a window or an offscreen surface) through an SDL
// renderer, or for an offscreen surface with its own rasterizer. Components
// draw with it; game code never sees SDL.
//
// The renderer stays its creator's. While the Graphics lives, the copies of
// pictures made for its renderer are released with their textures; once it
// is gone SDL_DestroyRenderer frees them. So destroy the Graphics and the
// renderer together, releasing no texture in between.
//
// With its own rasterizer a Graphics keeps the frames drawn between
// BeginFrame and EndFrame: EndFrame compares the frame's triangles with the
// last frame's and redraws only the places that differ, so a still screen
// costs nearly nothing and a moving balloon costs its own size. The first
// calls that stay the same while later ones change are kept drawn apart
// (Backdrop), so a redrawn place starts from a copy of them.
class Graphics {
  public:
    explicit Graphics(SDL_Renderer* renderer);
    // A software renderer and the surface it was made for (by
    // SDL_CreateSoftwareRenderer; it must outlive the Graphics): triangles
    // are then drawn straight into the surface's pixels, several times faster
    // than SDL's software geometry. Calls through the renderer still work and
    // keep their order. Surfaces that are not 8 bits a channel are left to SDL.
    Graphics(SDL_Renderer* renderer, SDL_Surface* frame);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    int Width() const;
    int Height() const;
    // The look everything is drawn in from now on: colours as they are
    // drawn, pictures through their graded copies (made once per grade).
    void SetGrade(const ColorGrade& look) { grade = look; }
    const ColorGrade& Grade() const { return grade; }
    void Clear(Color color);
    // Triangles by index; texture may be null for flat colour.
    void DrawTriangles(Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices);
    // A textured quad given its four corners (bottom left, bottom right,
    // top right, top left) in screen pixels and its texture region (0..1,
    // u0,v0 the top left).
    void DrawQuad(Texture* texture, const Vector2 corners[4], Vector2 uv0, Vector2 uv1, Color tint);
    // Starts a frame: until EndFrame, what is drawn is recorded rather than
    // drawn at once. The pictures given must live until EndFrame.
    void BeginFrame();
    // Draws the recorded frame where it differs from the last one.
    void EndFrame();
    // The parts of the frame changed since this was last asked (all of it
    // when this Graphics keeps no frames), so that only they need showing.
    std::vector<PixelRect> TakeChanges();
    // Writes the current frame to a PNG file; false (and a log line) on failure.
    bool SavePng(const std::string& path);
    SDL_Renderer* Native() const { return renderer; }

  private:
    friend class Texture;
    // Each Graphics has a serial number that is never reused, so a picture's
    // copy can tell whether the renderer it was made for is still drawn on.
    static std::uint64_t SerialOf(SDL_Renderer* renderer);
    static bool IsLive(std::uint64_t serial);

    // Narrows a quad and its texture region to the part that can show ink
    // of the picture, so clear borders cost nothing; false when none can.
    static bool TrimToInk(const Texture& texture, Vector2 corners[4], Vector2& uv0, Vector2& uv1);
    // Triangles whose colours are in the grade already.
    void DrawGraded(Texture* texture, const std::vector<Vertex>& vertices,
                    const std::vector<int>& indices);
    // The frame's pixels no longer match the kept frame: all of it is redrawn
    // at the next EndFrame and is shown as changed.
    void ForgetKeptFrame();
    void AddChange(const PixelRect& rect);
    // Runs queued renderer calls, then gives the frame's pixels to `draw`.
    template <class Draw> void OnFrame(Draw draw);

    SDL_Renderer* renderer;
    std::uint64_t serial;
    ColorGrade grade;
    SDL_Surface* frame = nullptr; // drawn by the rasterizer when there is one
    std::unique_ptr<SoftwareRasterizer> rasterizer;
    // The kept frame (rasterizer only): the triangles of the frame on screen
    // and of the one being recorded, and what that one is cleared to.
    std::unique_ptr<FrameRecord> shown, recording;
    std::unique_ptr<ChangedRegion> region;
    std::unique_ptr<Backdrop> backdrop; // the still first calls, drawn once
    bool inFrame = false;
    bool keptFrameValid = false;
    std::uint32_t background = 0, shownBackground = 0;
    ColorGrade shownGrade;
    std::vector<PixelRect> changes;
    bool changesWaiting = false; // a frame's changes are in `changes`, not taken yet
};

// Drawing that follows the world's renderers in every frame, such as an
// interface laid over the world or an effect on the finished picture. The
// room that owns the drawing adds its pass, once, when it is first needed.
// Passes run in ascending `order`; adding a pass again changes nothing.
using DrawPass = void (*)(World& world, Graphics& graphics);
void AddDrawPass(int order, DrawPass pass);

// Draws one frame of the world in the grade of the main camera's
// ColorGrading (when it is enabled): the camera's background, the world's
// renderers in sorting order, then the added passes.
void DrawFrame(World& world, Graphics& graphics);
