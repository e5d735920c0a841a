#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Texture.h"

// A value drawn from the shared random source between min and max.
struct MinMax {
    float min = 0, max = 0;
    float Pick() const;
};

// Particles emitted at the object and simulated in world space: once out,
// they stay where they were emitted when the object moves. Emission runs for
// `duration` seconds after Play (again and again when looping): continuously
// at `rateOverTime` per second, plus the bursts at their times. Each particle
// gets a lifetime, speed, size, rotation speed and colour at random within
// the settings, falls or rises with `gravity`, and is drawn as a soft round
// dot (or a flat square, or `texture`) that can shrink and fade over its life.
//
// Sparks: one burst, 360 degrees, short lives, fast, fading. Confetti: a
// burst up a cone, square particles of many colours, spinning, gravity down.
// Balloons: a slow line of tall ovals with gravity up.
class ParticleSystem : public Renderer2D {
  public:
    struct Burst {
        float time = 0; // seconds after the start of a cycle
        int count = 0;
    };
    enum class Shape { Point, Circle, Line };
    struct Particle {
        Vector2 position, velocity; // world units, per second
        float age = 0, lifetime = 1;
        float size = 0.1f;                     // world units, at the start of its life
        float rotation = 0, rotationSpeed = 0; // degrees, per second
        Color color;
    };

    float duration = 1;
    bool looping = false;
    // Play whenever the component becomes live (set it before then, e.g. in a template).
    bool playOnAwake = false;
    float rateOverTime = 10;
    std::vector<Burst> bursts;
    int maxParticles = 1000;

    MinMax startLifetime{1, 1};
    MinMax startSpeed{1, 1};      // world units per second
    MinMax startSize{0.1f, 0.1f}; // world units
    MinMax startRotation{0, 0};   // degrees
    MinMax rotationSpeed{0, 0};   // degrees per second
    std::vector<Color> startColors = std::vector<Color>(1, Color{1, 1, 1, 1});
    Vector2 gravity{0, 0}; // world units per second squared

    // Where particles start: the object's position, a disc of `radius`, or a
    // horizontal line `width` long through it (turning and scaling with the object).
    Shape shape = Shape::Point;
    float radius = 0.5f;
    float width = 1;
    // Directions lie within `angle` degrees centred on `direction` (degrees
    // counter-clockwise from +x, turned with the object): 360 for all round.
    float direction = 90;
    float angle = 360;

    bool fadeOut = true;        // alpha goes to 0 over each particle's life
    float sizeOverLifetime = 1; // size multiplier reached at the end of life
    float aspect = 1;           // height over width of each particle (ovals)
    std::shared_ptr<Texture> texture;
    // Without a texture: flat squares instead of soft dots.
    bool squareParticles = false;

    // Starts emitting from the start of a cycle; carries on if already emitting.
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop() { emitting = false; }
    // Emitting, or some particle is still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    bool IsEmitting() const { return emitting; }
    // Removes every live particle (emission goes on if playing).
    void Clear() { particles.clear(); }
    // Emits `count` particles now (up to the maximum).
    void Emit(int count);

    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }

    void Draw(Graphics& graphics, const Camera& camera) override;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Simulate(float dt);
    // Emits what falls due between cycleTime and cycleTime + dt.
    void RunEmission(float dt);

    std::vector<Particle> particles;
    bool emitting = false;
    float cycleTime = 0;          // seconds into the current emission cycle
    int emittedByRate = 0;        // rate particles emitted in the current cycle
    std::shared_ptr<Texture> dot; // the soft dot, while drawn without a texture
    QuadBatch batch;
};
