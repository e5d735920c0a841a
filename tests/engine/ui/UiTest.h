#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TopLeftElement.h"

// Writes every pointer event it receives to a log as "label:event".
struct EventRecorder : Component,
                       IPointerDownHandler,
                       IPointerUpHandler,
                       IPointerClickHandler,
                       IBeginDragHandler,
                       IDragHandler,
                       IEndDragHandler,
                       IDropHandler {
    EventRecorder(std::vector<std::string>* log_, std::string label_)
        : log(log_), label(std::move(label_)) {}
    void Note(const char* event, const PointerEventData& data) {
        log->push_back(label + ":" + event);
        last = data;
    }
    void OnPointerDown(PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("beginDrag", d); }
    void OnDrag(PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Note("endDrag", d); }
    void OnDrop(PointerEventData& d) override { Note("drop", d); }
    bool CanDrag() const override { return draggable; }

    std::vector<std::string>* log;
    std::string label;
    PointerEventData last;
    bool draggable = true;
};

// A world with an event system and one canvas on a 1920x1080 screen, so that
// canvas units are screen pixels; the pointer is fed in top-left pixels.
class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        Time::Reset();
        Input::Reset();
        Screen::width = 1920;
        Screen::height = 1080;
        world.CreateObject("eventSystem")->AddComponent<EventSystem>();
        canvas = world.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
    }
    ~UiTest() override {
        Input::Reset();
        Screen::width = savedWidth;
        Screen::height = savedHeight;
    }

    // An element of a size whose centre is `centreTopLeft` canvas units from
    // its parent's top left corner (the screen's, by default).
    GameObject* Element(const std::string& name, Vector2 centreTopLeft, Vector2 size,
                        GameObject* parent = nullptr) {
        return TopLeftElement(world, parent ? parent : canvas, name, centreTopLeft, size);
    }
    // An element with an Image, so that it takes hits.
    GameObject* Panel(const std::string& name, Vector2 centreTopLeft, Vector2 size,
                      GameObject* parent = nullptr) {
        GameObject* o = Element(name, centreTopLeft, size, parent);
        o->AddComponent<Image>();
        return o;
    }
    EventRecorder* Record(GameObject* o) { return o->AddComponent<EventRecorder>(&log, o->name); }

    void Frame() { world.Frame(1 / 60.f); }
    void Down(float x, float y) {
        Input::BeginFrame();
        Input::PointerDown(Input::mouseId, x, y);
        Frame();
    }
    void MoveTo(float x, float y) {
        Input::BeginFrame();
        Input::PointerMove(Input::mouseId, x, y);
        Frame();
    }
    void Up(float x, float y) {
        Input::BeginFrame();
        Input::PointerUp(Input::mouseId, x, y);
        Frame();
    }
    void Idle(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Input::BeginFrame();
            Frame();
        }
    }
    void Tap(float x, float y) {
        Down(x, y);
        Up(x, y);
    }
    // Down at `from`, `steps` moves to `to`, up at `to`.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Down(from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            const Vector2 at = from + (to - from) * (static_cast<float>(i) / steps);
            MoveTo(at.x, at.y);
        }
        Up(to.x, to.y);
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    int savedWidth = Screen::width, savedHeight = Screen::height;
    std::vector<std::string> log; // outlives the world
    World world;
    GameObject* canvas = nullptr;
};

using Lines = std::vector<std::string>;
