// Cost of the interface per frame: pointer events and layout with no drawing,
// and drawing on a 1280x720 software frame, for a menu of 50 elements (a
// background, a title, a scroll view with a grid of 40 level buttons, a
// blocker switched off and a few labels).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

// Hands the rect back so that a caller can go on to set anchors and pivot, as the scroll view's
// content does.
RectTransform& Place(GameObject* o, Vector2 anchoredPosition, Vector2 size) {
    RectTransform& rect = RectTransform::Of(*o);
    rect.anchoredPosition = anchoredPosition;
    rect.sizeDelta = size;
    return rect;
}

Text* Label(World& world, GameObject* parent, const std::string& words, Vector2 at) {
    GameObject* o = world.CreateObject("label", parent);
    Place(o, at, {400, 80});
    Text* text = o->AddComponent<Text>();
    text->text = words;
    text->fontSize = 48;
    text->alignment = TextAnchor::MiddleCenter;
    // The menu's labels are only for show; as raycast targets they would join the pointer's hit
    // test.
    text->raycastTarget = false;
    return text;
}

// Builds the menu and returns the number of graphics in it.
int BuildMenu(World& world, int& clicks) {
    world.CreateObject("eventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = world.CreateObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* background = world.CreateObject("background", canvas);
    RectTransform::Of(*background).StretchToParent();
    background->AddComponent<Image>()->color = Color::Hex(0x9ad8f5);
    Label(world, canvas, "Letter Train", {0, 440});

    GameObject* view = world.CreateObject("scrollView", canvas);
    Place(view, {0, -60}, {1600, 800});
    view->AddComponent<Image>()->color = Color(1, 1, 1, 0.3f);
    auto* scroll = view->AddComponent<ScrollRect>();
    // Only sideways scrolling is left on, which is the direction FeedPointer swipes in.
    scroll->vertical = false;
    GameObject* content = world.CreateObject("content", view);
    RectTransform& contentRect = Place(content, {0, 0}, {4000, 800});
    // Anchored and pivoted at the middle of its left edge, the content starts at the view's left
    // side and runs on to the right: 4000 units wide in a view of 1600, so there is something to
    // scroll.
    contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = {0, 0.5f};
    scroll->content = &contentRect;
    auto* grid = content->AddComponent<GridLayoutGroup>();
    // Ten cells and their nine gaps take 10 * 300 + 9 * 80 = 3720 of the content's 4000 units; an
    // eleventh would need 4100.
    grid->cellSize = {300, 300};
    grid->spacing = {80, 80};
    grid->padding = {40, 40, 60, 0};
    for (int i = 0; i < 40; ++i) {
        GameObject* cell = world.CreateObject("level" + std::to_string(i), content);
        cell->AddComponent<Image>()->color = Color::Hex(0xf7c948);
        // Each listener holds a reference to the caller's counter, so that counter has to live for
        // as long as frames are stepped in this world.
        cell->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    }
    GameObject* blocker = world.CreateObject("blocker", canvas);
    RectTransform::Of(*blocker).StretchToParent();
    auto* veil = blocker->AddComponent<Image>();
    veil->color = Color(0, 0, 0, 0);
    // The veil stretches over the whole canvas. As a raycast target it could take the taps meant
    // for the buttons, although it is fully transparent.
    veil->raycastTarget = false;
    for (int i = 0; i < 6; ++i)
        Label(world, canvas, "Stars " + std::to_string(i), {-750.0f + 300 * i, -500});
    // The graphics made above are the background, the title, the view, 40 cells, the veil and 6
    // labels, 50 in all; the content object has none of its own.
    return static_cast<int>(Canvas::GraphicsInDrawOrder(world).size());
}

// One frame of a child's hand on the map: every 40 frames a press, a swipe
// across the scroll view and a release, then a tap on a button.
void FeedPointer(int64_t frame) {
    // The input frame is opened before its event is fed, and the caller steps the world only
    // afterwards, so that the step sees this event.
    Input::BeginFrame();
    const int step = static_cast<int>(frame % 40);
    // The swipe goes 15 pixels left per frame: pressed at 900, at 465 in step 29, released at 450
    // in step 30. Steps 31 to 34 and 37 to 39 feed nothing, so the interface also has idle frames.
    const float x = 900 - 15.0f * step;
    if (step == 0)
        Input::PointerDown(Input::mouseId, x, 400);
    else if (step < 30)
        Input::PointerMove(Input::mouseId, x, 400);
    else if (step == 30)
        Input::PointerUp(Input::mouseId, x, 400);
    else if (step == 35)
        Input::PointerDown(Input::mouseId, 300, 300);
    else if (step == 36)
        Input::PointerUp(Input::mouseId, 300, 300);
}

void BM_EventsAndLayout(benchmark::State& state) {
    Screen::width = 1280;
    Screen::height = 720;
    // The library may call this function several times while it settles on an iteration count, so
    // the global clock and input are put back each time.
    Time::Reset();
    Input::Reset();
    World world;
    int clicks = 0;
    state.counters["graphics"] = BuildMenu(world, clicks);
    int64_t frame = 0;
    for (auto _ : state) {
        FeedPointer(frame++);
        world.Frame(1 / 60.f);
    }
    // Tells whether the fed taps arrive: a zero after many frames means that no button was ever
    // clicked and the event path was not fully measured.
    state.counters["clicks"] = clicks;
}
BENCHMARK(BM_EventsAndLayout);

void BM_Draw(benchmark::State& state) {
    Screen::width = 1280;
    Screen::height = 720;
    Time::Reset();
    Input::Reset();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner scope destroys the world and then the graphics while the renderer still
        // exists. The surface is freed last because the software renderer draws into it.
        Graphics graphics(renderer);
        World world;
        int clicks = 0;
        state.counters["graphics"] = BuildMenu(world, clicks);
        world.Frame(1 / 60.f); // lays the grid out
        for (auto _ : state) {
            graphics.Clear(Color(0, 0, 0));
            DrawUserInterface(world, graphics);
            // SDL may queue draw commands; the flush makes it carry them out inside the measured
            // iteration.
            SDL_RenderFlush(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_Draw)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
