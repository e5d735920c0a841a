/*
 * Fills a world with still and moving pictures: first a camera and the objects it sees, then a
 * canvas with a title and a button. Two small components bring time into the scene: one sets its
 * object's position from the clock, the other waits in a routine and then triggers a shatter.
 * Nothing here steps the world, so the frames the caller runs decide what a picture shows. Tests
 * find the results by object name and by colour, so changing either here can break them.
 */
#include "engine/DemoScene.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteShatter.h"
#include "engine/render/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Moves its object round a circle, so that its trail has a path to show.
struct Circler : Component {
    float radius = 1.2f;
    Vector3 centre;
    // The position is worked out afresh from the clock, not added up frame by frame, so no error
    // builds up. A turn takes 2 pi / 4, about 1.57 s; after 0.6 s the angle is 2.4 radians, an arc
    // of 2.4 * 1.2 = 2.88 units.
    void Update() override {
        const float a = static_cast<float>(Time::time) * 4;
        transform().localPosition = centre + Vector3(std::cos(a), std::sin(a)) * radius;
    }
};

// Fires the shatter of its object once, after `delay` seconds.
struct ShatterLater : Component {
    float delay = 0.5f;
    void Start() override { StartRoutine(Fire()); }
    // The shatter is looked up after the wait, so it may be added before or after this component,
    // but the object must carry one by then.
    Routine Fire() {
        co_await Wait(delay);
        gameObject->GetComponent<SpriteShatter>()->Fire();
    }
};

std::shared_ptr<Sprite> Letter(const char* letter) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Assets::LetterPicture(letter, 240);
    return sprite;
}

GameObject* WithSprite(World& world, const char* name, std::shared_ptr<Sprite> sprite,
                       Vector3 position, Color tint) {
    GameObject* o = world.CreateObject(name);
    o->transform.localPosition = position;
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->color = tint;
    return o;
}

void BuildWorld(World& world) {
    GameObject* cam = world.CreateObject("Main Camera");
    cam->transform.localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->backgroundColor = Color::Hex(DemoColors::background);

    GameObject* a = WithSprite(world, "rotated", Letter("A"), {-5, 1.5f}, Color::Hex(0xe03131));
    a->transform.localEulerAngles = {0, 0, 25};

    GameObject* card = WithSprite(
        world, "card", Assets::LoadSprite(LETTERTRAIN_TEST_DIR "/engine/fixtures/card.svg"),
        {-1.5f, 1.5f}, Color(1, 1, 1));
    // Seen straight along z, a card turned 60 degrees about y keeps cos 60 = 0.5 of its width.
    card->transform.localEulerAngles = {0, 60, 0};
    card->transform.localScale = {3, 3, 1};

    auto* line = world.CreateObject("line")->AddComponent<LineRenderer>();
    line->points = {{-7, -3.5f, 0}, {-4, -1.5f, 0}, {-1, -3.5f, 0}};
    line->startWidth = 0.25f;
    line->endWidth = 0.1f;
    line->startColor = Color::Hex(0x7048e8);
    line->endColor = Color::Hex(0xf59f00);

    GameObject* finger = world.CreateObject("trail");
    auto* circler = finger->AddComponent<Circler>();
    circler->centre = {2, -2.2f, 0};
    auto* trail = finger->AddComponent<TrailRenderer>();
    trail->startWidth = 0.35f;
    trail->startColor = Color(1, 1, 1, 1);
    trail->endColor = Color::Hex(0x74c0fc, 0);

    world.Instantiate(
        [](GameObject& root) {
            root.transform.localPosition = {5.5f, 2.5f, 0};
            auto* sparks = root.AddComponent<ParticleSystem>();
            // With a zero rate the sparks come from the burst alone. They live 0.5 s at most, so a
            // picture taken at 0.6 s depends on the loop starting again at 0.4 s.
            sparks->rateOverTime = 0;
            sparks->looping = true;
            sparks->duration = 0.4f;
            sparks->bursts = {{0, 40}};
            sparks->startSpeed = {2, 5};
            sparks->startLifetime = {0.3f, 0.5f};
            sparks->startSize = {0.12f, 0.25f};
            sparks->startColors = {Color::Hex(0xffd43b), Color::Hex(0xff922b), Color(1, 1, 1)};
            sparks->playOnAwake = true;
        },
        "sparks");
    world.Instantiate(
        [](GameObject& root) {
            root.transform.localPosition = {5, 4.8f, 0};
            auto* confetti = root.AddComponent<ParticleSystem>();
            confetti->looping = true;
            // At 120 a second about 72 pieces are out after 0.6 s, and none has gone yet because
            // the shortest lifetime is 1.5 s.
            confetti->rateOverTime = 120;
            confetti->shape = ParticleSystem::Shape::Line;
            confetti->width = 6;
            confetti->direction = -90;
            confetti->angle = 40;
            confetti->startSpeed = {0.5f, 1.5f};
            confetti->startLifetime = {1.5f, 2};
            confetti->startSize = {0.12f, 0.2f};
            confetti->rotationSpeed = {-360, 360};
            confetti->gravity = {0, -2};
            confetti->squareParticles = true;
            confetti->fadeOut = false;
            confetti->startColors = {Color::Hex(0xf03e3e), Color::Hex(0x37b24d),
                                     Color::Hex(0x1c7ed6), Color::Hex(0xf59f00),
                                     Color::Hex(0xae3ec9)};
            confetti->playOnAwake = true;
        },
        "confetti");

    // The demo's test looks this object up by name and expects not to find it once the shatter has
    // fired.
    GameObject* b = WithSprite(world, "shattering", Letter("B"), {2, 1.5f}, Color::Hex(0x1971c2));
    b->AddComponent<SpriteShatter>();
    b->AddComponent<ShatterLater>();
}

void BuildInterface(World& world) {
    world.CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();

    GameObject* title = world.CreateObject("title", canvas);
    RectTransform& t = RectTransform::Of(*title);
    t.anchorMin = t.anchorMax = {0.5f, 1};
    t.anchoredPosition = {0, -90};
    t.sizeDelta = {1200, 140};
    auto* text = title->AddComponent<Text>();
    text->text = "Letter Train";
    text->fontSize = 110;
    text->bold = true;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color::Hex(0x364fc7);

    GameObject* button = world.CreateObject("button", canvas);
    RectTransform& r = RectTransform::Of(*button);
    // Both anchors sit on the bottom right corner, so `sizeDelta` is the whole size and the
    // offsets count inwards from that corner: 220 units left and 140 up at any screen size.
    r.anchorMin = r.anchorMax = {1, 0};
    r.anchoredPosition = {-220, 140};
    r.sizeDelta = {320, 160};
    button->AddComponent<Image>()->color = Color::Hex(DemoColors::buttonFace);
    button->AddComponent<Button>();
    GameObject* label = world.CreateObject("label", button);
    RectTransform::Of(*label).StretchToParent();
    auto* play = label->AddComponent<Text>();
    play->text = "Play";
    play->fontSize = 80;
    play->alignment = TextAnchor::MiddleCenter;
    // The label covers the whole button, so it must let pointer hits through to the face.
    play->raycastTarget = false;
}

} // namespace

// Call it once per world: each call adds another main camera, canvas and event system.
void BuildDemoScene(World& world) {
    BuildWorld(world);
    BuildInterface(world);
}
