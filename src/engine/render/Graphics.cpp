/*
 * Draws triangles and quads through an SDL renderer or, given a surface the software rasterizer
 * supports, straight into that surface. On the surface, calls between BeginFrame and EndFrame are
 * only recorded; EndFrame compares them with the last record, redraws the tiles that differ and
 * lists them for TakeChanges. Drawing outside a frame reaches the surface at once and makes the
 * next frame a full redraw. DrawFrame runs the whole order: begin, grade, clear, world, passes,
 * end.
 */
#include "engine/render/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Backdrop.h"
#include "engine/render/Camera.h"
#include "engine/render/ChangedRegion.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

std::uint8_t ToByte(float v) {
    // Adding a half rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5,
    // cut to 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

namespace {
SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// The serial of the Graphics drawing on each renderer. Never destroyed:
// pictures cached in statics ask it when they are released at exit.
std::map<SDL_Renderer*, std::uint64_t>& LiveRenderers() {
    static auto* live = new std::map<SDL_Renderer*, std::uint64_t>;
    return *live;
}
// Starts at 1 because 0 means that no Graphics draws on a renderer.
std::uint64_t nextSerial = 1;

struct OrderedPass {
    int order;
    DrawPass pass;
};
// Passes by ascending order. They are plain functions and hold nothing of a
// run, so the list lasts as long as the program.
std::vector<OrderedPass>& DrawPasses() {
    static std::vector<OrderedPass> passes;
    return passes;
}
} // namespace

Graphics::Graphics(SDL_Renderer* r) : renderer(r), serial(nextSerial++) {
    // A second Graphics on the same renderer takes over the entry, and the first one's serial
    // stops being live.
    LiveRenderers()[renderer] = serial;
}

Graphics::Graphics(SDL_Renderer* r, SDL_Surface* f) : Graphics(r) {
    // With an unsupported surface there is no rasterizer, and drawing goes through the renderer as
    // with the other constructor.
    if (!SoftwareRasterizer::Supports(f)) return;
    frame = f;
    rasterizer = std::make_unique<SoftwareRasterizer>(f);
    shown = std::make_unique<FrameRecord>();
    recording = std::make_unique<FrameRecord>();
    region = std::make_unique<ChangedRegion>();
    backdrop = std::make_unique<Backdrop>(f);
}

Graphics::~Graphics() {
    // Nothing here calls the renderer, which may be gone already: the frame
    // copy is freed with it.
    auto it = LiveRenderers().find(renderer);
    // The serial is compared because a newer Graphics may own this renderer's entry by now, and
    // that one must stay.
    if (it != LiveRenderers().end() && it->second == serial) LiveRenderers().erase(it);
}

std::uint64_t Graphics::SerialOf(SDL_Renderer* r) {
    auto it = LiveRenderers().find(r);
    return it == LiveRenderers().end() ? 0 : it->second;
}

bool Graphics::IsLive(std::uint64_t s) {
    if (s == 0) return false;
    for (const auto& [r, live] : LiveRenderers())
        if (live == s) return true;
    return false;
}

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

template <class Draw> void Graphics::OnFrame(Draw draw) {
    // SDL queues its drawing, so what is queued goes out first; otherwise it could land on top of
    // the pixels written here.
    SDL_RenderFlush(renderer);
    const bool locked = SDL_MUSTLOCK(frame) && SDL_LockSurface(frame) == 0;
    draw();
    if (locked) SDL_UnlockSurface(frame);
}

void Graphics::Clear(Color color) {
    // The background is graded here, so the grade has to be set before the clear.
    const SDL_Color c = ToSdl(grade.Apply(color));
    if (frame) {
        background = SDL_MapRGBA(frame->format, c.r, c.g, c.b, 255);
        if (inFrame && rasterizer) {
            // Whatever was recorded before would be covered, so it is dropped. EndFrame paints the
            // background itself, and only where something changed.
            recording->Clear();
            return;
        }
        OnFrame([&] { SDL_FillRect(frame, nullptr, background); });
        ForgetKeptFrame();
        return;
    }
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer);
}

void Graphics::DrawTriangles(Texture* texture, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices) {
    if (vertices.empty()) return;
    if (!grade.IsNeutral()) {
        // A picture's pixels are graded already, so its tint is graded as a
        // tint; a flat colour is graded as it is.
        std::vector<Vertex> graded = vertices;
        for (Vertex& v : graded)
            v.color = texture ? grade.ApplyToTint(v.color) : grade.Apply(v.color);
        DrawGraded(texture, graded, indices);
        return;
    }
    DrawGraded(texture, vertices, indices);
}

void Graphics::DrawGraded(Texture* texture, const std::vector<Vertex>& vertices,
                          const std::vector<int>& indices) {
    if (rasterizer) {
        const SDL_Surface* picture = texture ? texture->SurfaceIn(grade) : nullptr;
        if (inFrame) {
            // Only the picture's pointer is recorded and EndFrame draws through it, so the surface
            // has to last until then. The vertices and indices are copied.
            recording->Add(picture, texture ? texture->Id() : 0, vertices, indices);
            return;
        }
        OnFrame([&] { rasterizer->DrawTriangles(picture, vertices, indices); });
        ForgetKeptFrame();
        return;
    }
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const Vertex& v : vertices)
        out.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    SDL_Texture* native = texture ? texture->NativeFor(renderer, grade) : nullptr;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, native, out.data(), static_cast<int>(out.size()),
                       indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

void Graphics::DrawQuad(Texture* texture, const Vector2 givenCorners[4], Vector2 uv0, Vector2 uv1,
                        Color tint) {
    Vector2 corners[4] = {givenCorners[0], givenCorners[1], givenCorners[2], givenCorners[3]};
    if (texture && !TrimToInk(*texture, corners, uv0, uv1)) return;
    // The corners run bottom left, bottom right, top right, top left; uv0 belongs to the top left
    // and uv1 to the bottom right.
    const Vector2 uv[4] = {{uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}, {uv0.x, uv0.y}};
    // SDL's software renderer draws two triangles that make an upright
    // rectangle as one picture copy, many times faster than triangles, when
    // the edge they share runs from the top-left corner to the bottom-right
    // one: so the quad starts at its top-left corner. The copy can mirror a
    // picture but not turn it a quarter, so a quarter-turned quad shares the
    // other diagonal and stays triangles.
    int first = 0;
    // The top-left corner has the smallest x + y. For (0,10), (10,10), (10,0), (0,0) that is
    // corner 3, so the order becomes 3, 0, 1, 2 and the triangles share the edge from corner 3 to
    // corner 1.
    for (int i = 1; i < 4; ++i)
        if (corners[i].x + corners[i].y < corners[first].x + corners[first].y) first = i;
    // Turned a quarter means that the picture's bottom edge runs vertically and its left edge
    // horizontally, to within half a pixel.
    const bool quarterTurned = std::abs(corners[1].x - corners[0].x) < 0.5f &&
                               std::abs(corners[3].y - corners[0].y) < 0.5f;
    if (quarterTurned) first = (first + 1) % 4;
    std::vector<Vertex> v;
    for (int k = 0; k < 4; ++k) {
        const int c = (first + k) % 4;
        v.push_back({corners[c], tint, uv[c]});
    }
    DrawTriangles(texture, v, {0, 1, 2, 0, 2, 3});
}

// Shrinks the quad and its texture range together to the part that holds ink, which saves drawing
// empty margins. False means there is nothing to draw, and then the corners and range are
// unchanged.
bool Graphics::TrimToInk(const Texture& texture, Vector2 corners[4], Vector2& uv0, Vector2& uv1) {
    const PixelRect ink = texture.InkBounds();
    if (ink.w <= 0) return false;
    // The ink's texture range with a texel to spare each side, so that a
    // pixel sampling the ink's edge stays inside the drawn quad.
    const float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
    const float inkLeft = (ink.x - 1) / w, inkRight = (ink.x + ink.w + 1) / w;
    const float inkTop = (ink.y - 1) / h, inkBottom = (ink.y + ink.h + 1) / h;
    // Where the ink's range falls along the quad's own range, 0..1 from uv0.
    auto part = [](float from, float to, float low, float high, float& a, float& b) {
        if (from == to) return true; // a degenerate range is left whole
        // Ink 30 wide at x 20 in a picture 100 wide spans 0.19 to 0.51. Over a range from 0 to 1
        // that is the result; over a mirrored one from 1 to 0 it comes out as 0.81 and 0.49, hence
        // the swap.
        a = std::clamp((low - from) / (to - from), 0.0f, 1.0f);
        b = std::clamp((high - from) / (to - from), 0.0f, 1.0f);
        if (a > b) std::swap(a, b);
        // Ink wholly outside the range clamps both ends to the same value, so nothing of it shows.
        return a < b;
    };
    float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
    if (!part(uv0.x, uv1.x, inkLeft, inkRight, s0, s1) ||
        !part(uv0.y, uv1.y, inkTop, inkBottom, t0, t1))
        return false;
    // Nothing to cut, so the corners keep their exact values instead of interpolated ones.
    if (s0 == 0 && s1 == 1 && t0 == 0 && t1 == 1) return true;
    // Corners: bottom left (s 0, t 1), bottom right (1, 1), top right (1, 0),
    // top left (0, 0); quads are parallelograms, so points between them are
    // found by interpolation.
    const Vector2 topLeft = corners[3], topRight = corners[2], bottomLeft = corners[0],
                  bottomRight = corners[1];
    auto at = [&](float s, float t) {
        const Vector2 top = topLeft + (topRight - topLeft) * s;
        const Vector2 bottom = bottomLeft + (bottomRight - bottomLeft) * s;
        return top + (bottom - top) * t;
    };
    corners[0] = at(s0, t1);
    corners[1] = at(s1, t1);
    corners[2] = at(s1, t0);
    corners[3] = at(s0, t0);
    // Copied first because uv0 is overwritten before uv1 is worked out from the old range.
    const Vector2 from = uv0, span = uv1 - uv0;
    uv0 = {from.x + span.x * s0, from.y + span.y * t0};
    uv1 = {from.x + span.x * s1, from.y + span.y * t1};
    return true;
}

void Graphics::BeginFrame() {
    if (!rasterizer) return;
    inFrame = true;
    recording->Clear();
}

void Graphics::EndFrame() {
    if (!rasterizer || !inFrame) return;
    inFrame = false;
    region->Reset(frame->w, frame->h);
    // The calls' keys hold picture ids but neither the background nor the grade, so a change of
    // either would go unnoticed in the comparison and has to mark the whole frame.
    const bool sameLook = background == shownBackground && grade == shownGrade;
    if (!keptFrameValid || !sameLook)
        region->MarkAll();
    else
        recording->MarkChanges(*shown, *region);
    // Has to come before Prepare, which checks only the keys and would otherwise go on using
    // pixels of the old look.
    if (!sameLook) backdrop->Forget();
    // The backdrop has its own pixels, so it stays usable even when the kept frame was drawn over.
    const int held =
        backdrop->Prepare(*recording, sameLook ? recording->SameStartAs(*shown) : 0, background);
    const std::vector<PixelRect> redrawn = region->Rects();
    const std::vector<FrameRecord::Call>& calls = recording->Calls();
    OnFrame([&] {
        for (const PixelRect& rect : redrawn) {
            // The backdrop's copy already includes the background and the first `held` calls, so
            // drawing resumes at call `held`. With none held it may not even have a surface to
            // copy from.
            if (held > 0) {
                backdrop->CopyTo(frame, rect);
            } else {
                SDL_Rect area{rect.x, rect.y, rect.w, rect.h};
                SDL_FillRect(frame, &area, background);
            }
            // Without the clip a translucent triangle crossing two rectangles would be blended
            // twice where they redraw it.
            rasterizer->SetClip(rect);
            for (size_t i = static_cast<size_t>(held); i < calls.size(); ++i) {
                const FrameRecord::Call& call = calls[i];
                const PixelRect& b = call.bounds;
                // Boxes that only touch do not overlap. A call with no drawable triangle has an
                // empty box at 0, 0 and is skipped here too.
                if (b.x >= rect.x + rect.w || b.x + b.w <= rect.x || b.y >= rect.y + rect.h ||
                    b.y + b.h <= rect.y)
                    continue;
                rasterizer->DrawTriangles(call.picture, recording->VerticesOf(call),
                                          recording->IndicesOf(call));
            }
        }
        // Drawing outside a frame uses the same rasterizer and must reach the whole surface.
        rasterizer->ClearClip();
    });
    // The changes of frames nobody took (never shown) fold into the whole frame.
    if (changesWaiting)
        AddChange({0, 0, Width(), Height()});
    else
        for (const PixelRect& rect : redrawn)
            AddChange(rect);
    changesWaiting = true;
    // Only after the comparison and the drawing, which need both records. The older one is emptied
    // and reused for the next frame.
    std::swap(shown, recording);
    recording->Clear();
    keptFrameValid = true;
    shownBackground = background;
    shownGrade = grade;
}

// The surface no longer matches the record in `shown`, so the next EndFrame redraws everything,
// and the whole frame is reported as changed.
void Graphics::ForgetKeptFrame() {
    keptFrameValid = false;
    AddChange({0, 0, Width(), Height()});
}

void Graphics::AddChange(const PixelRect& rect) {
    const PixelRect whole{0, 0, Width(), Height()};
    // Once the whole frame is listed it stands alone in the list, and smaller rectangles would add
    // nothing.
    if (!changes.empty() && changes.front() == whole) return;
    if (rect == whole)
        changes.assign(1, whole);
    else
        changes.push_back(rect);
}

std::vector<PixelRect> Graphics::TakeChanges() {
    // Without the rasterizer no changes are tracked, so the answer is the whole frame each time.
    if (!rasterizer) return {{0, 0, Width(), Height()}};
    changesWaiting = false;
    return std::exchange(changes, {});
}

bool Graphics::SavePng(const std::string& path) {
    const int w = Width(), h = Height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                   shot->pitch) == 0;
    // Skipped when the pixels could not be read, so no file is written from an unfilled surface;
    // the surface is freed either way.
    ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("Could not write the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

void DrawFrame(World& world, Graphics& graphics) {
    graphics.BeginFrame();
    Camera* camera = Camera::main;
    const auto* grading = camera ? camera->gameObject->GetComponent<ColorGrading>() : nullptr;
    // Set on each frame, so that without an enabled ColorGrading the neutral look replaces an
    // earlier one.
    graphics.SetGrade(grading && grading->IsActiveAndEnabled() ? grading->Look() : ColorGrade{});
    // Without a camera the frame is black and the world is left out, but the passes below still
    // run.
    graphics.Clear(camera ? camera->backgroundColor : Color(0, 0, 0));
    if (camera) {
        std::vector<Renderer2D*> drawn;
        world.ForEachObject([&](GameObject& o) {
            if (!o.ActiveInHierarchy()) return;
            for (auto& c : o.Components())
                if (auto* r = dynamic_cast<Renderer2D*>(c.get()); r && r->IsActiveAndEnabled())
                    drawn.push_back(r);
        });
        // Stable, so renderers of equal order keep the order they were found in. A changing order
        // would also make EndFrame redraw calls that are otherwise the same.
        std::stable_sort(drawn.begin(), drawn.end(), [](Renderer2D* a, Renderer2D* b) {
            return a->sortingOrder < b->sortingOrder;
        });
        for (Renderer2D* r : drawn)
            r->Draw(graphics, *camera);
    }
    for (const OrderedPass& p : DrawPasses())
        p.pass(world, graphics);
    graphics.EndFrame();
}

void AddDrawPass(int order, DrawPass pass) {
    std::vector<OrderedPass>& passes = DrawPasses();
    // A pass added twice is kept once, at the order it was first given.
    if (std::any_of(passes.begin(), passes.end(),
                    [&](const OrderedPass& p) { return p.pass == pass; }))
        return;
    // The place after all equal orders: a new 10 among 0, 10, 20 goes between 10 and 20, so equal
    // passes run in the order they were added.
    auto after = std::upper_bound(passes.begin(), passes.end(), order,
                                  [](int o, const OrderedPass& p) { return o < p.order; });
    passes.insert(after, {order, pass});
}
