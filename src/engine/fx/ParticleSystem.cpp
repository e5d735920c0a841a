/*
 * Emits, moves and draws particles held in one vector of world-space values. Update moves the
 * existing particles before it emits, so a new one keeps age 0 and its starting place until the
 * next Update. RunEmission turns elapsed time into counts and passes them to Emit, which applies
 * maxParticles to direct calls as well. Play and Stop touch only the emission state, so particles
 * already out live on either way.
 */
#include "engine/fx/ParticleSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {
// A white disc, opaque but for its outer 30%, which fades to nothing (soft
// but still round at balloon sizes); drawn tinted by each particle's colour.
// Made once and shared while in use.
std::shared_ptr<Texture> SoftDot() {
    // The weak pointer does not keep the texture alive: the systems holding it in `dot` do. Once
    // the last of them is gone, the next call makes a new one.
    static std::weak_ptr<Texture> shared;
    if (auto dot = shared.lock()) return dot;
    constexpr int size = 64;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    // With null, Draw shows flat squares and asks again at its next call, since `dot` stays empty.
    if (!surface) return nullptr;
    for (int y = 0; y < size; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < size; ++x) {
            // Pixel centres map to -1..1 across the disc. At distance 0.7 or less `edge` is 1; at
            // 0.925 it is 0.25, which the smoothstep turns into about 0.156, an alpha byte of 40.
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const float edge = Mathf::Clamp01((1 - std::sqrt(dx * dx + dy * dy)) / 0.3f);
            const float alpha = edge * edge * (3 - 2 * edge);
            Uint8* p = row + 4 * x;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<Uint8>(alpha * 255 + 0.5f);
        }
    }
    auto dot = std::make_shared<Texture>(surface, "soft particle dot");
    shared = dot;
    return dot;
}
} // namespace

float MinMax::Pick() const {
    return Random::Range(min, max);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (emitting) return;
    emitting = true;
    cycleTime = 0;
    emittedByRate = 0;
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime);
    if (emitting) RunEmission(Time::deltaTime);
}

void ParticleSystem::Simulate(float dt) {
    // Expired particles go first, so the loop below moves only survivors. The predicate also does
    // the ageing, which works because erase_if calls it exactly once per particle.
    std::erase_if(particles, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : particles) {
        // Velocity changes before position, so the step uses the new speed: from rest with gravity
        // -2 and dt 0.5, velocity becomes -1 and the particle moves -0.5.
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
    }
}

void ParticleSystem::RunEmission(float dt) {
    // A looping system with duration 0 would otherwise never use up `remaining` and the loop would
    // not end.
    const float length = std::max(duration, 1e-3f);
    float remaining = dt;
    // One step can cross cycle ends: with a looping duration of 1, cycleTime 0.75 and dt 0.5, the
    // first pass covers 0.75 to 1 and the second 0 to 0.25.
    while (emitting) {
        const float from = cycleTime, to = std::min(from + remaining, length);
        // The interval includes its start and excludes its end, so a burst on the border of two
        // steps fires once. Its time has to be below the cycle length to fire.
        for (const Burst& b : bursts)
            if (b.time >= from && b.time < to) Emit(b.count);
        // Counting from the cycle start keeps the total exact: rate × duration per cycle.
        const int due = static_cast<int>(rateOverTime * to);
        // At rate 90, reaching 0.02 s gives 1 due and reaching 0.04 s gives 3, so 2 more go out.
        // The counter advances even when Emit hits the maximum, so particles held back are not
        // made up later.
        if (due > emittedByRate) {
            Emit(due - emittedByRate);
            emittedByRate = due;
        }
        remaining -= to - from;
        cycleTime = to;
        if (cycleTime < length) return;
        if (!looping) {
            emitting = false;
            return;
        }
        cycleTime = 0;
        emittedByRate = 0;
        if (remaining <= 0) return;
    }
}

void ParticleSystem::Emit(int count) {
    // The room left is negative if maxParticles was lowered below the live count; the next check
    // covers that too.
    count = std::min(count, maxParticles - ParticleCount());
    if (count <= 0) return;
    // Positions go through the full matrix but headings take only the z rotation, so scaling the
    // object spreads the starting places without changing speeds.
    const Matrix4 toWorld = transform().LocalToWorldMatrix();
    const float turn = transform().EulerAngles().z;
    for (int i = 0; i < count; ++i) {
        Vector3 local;
        if (shape == Shape::Circle) {
            // sqrt spreads them evenly over the disc's area, not bunched at the centre.
            const float r = radius * std::sqrt(Random::Value());
            const float a = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
            local = {r * std::cos(a), r * std::sin(a)};
        } else if (shape == Shape::Line) {
            local = {Random::Range(-width / 2, width / 2), 0};
        }
        Particle p;
        p.position = toWorld.MultiplyPoint(local).xy();
        // With direction 90, angle 60 and an unturned object, headings fall between 60 and 120
        // degrees.
        const float heading =
            (direction + turn + Random::Range(-angle / 2, angle / 2)) * Mathf::Deg2Rad;
        p.velocity = Vector2{std::cos(heading), std::sin(heading)} * startSpeed.Pick();
        p.lifetime = startLifetime.Pick();
        p.size = startSize.Pick();
        p.rotation = startRotation.Pick();
        p.rotationSpeed = rotationSpeed.Pick();
        const int colours = static_cast<int>(startColors.size());
        if (colours > 0) p.color = startColors[Random::Range(0, colours)];
        particles.push_back(p);
    }
}

void ParticleSystem::Draw(Graphics& graphics, const Camera& camera) {
    if (particles.empty()) return;
    Texture* picture = texture.get();
    if (!picture && !squareParticles) {
        if (!dot) dot = SoftDot();
        picture = dot.get();
    }
    // Listed in the order of `corners`, from bottom left; v is 1 at the bottom because texture
    // rows run down.
    static constexpr Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    batch.Begin(camera, graphics);
    for (const Particle& p : particles) {
        // A lifetime of 0 counts as the end of life, which avoids dividing by zero.
        const float t = p.lifetime > 0 ? Mathf::Clamp01(p.age / p.lifetime) : 1;
        const float halfWidth = p.size * Mathf::LerpUnclamped(1, sizeOverLifetime, t) * 0.5f;
        const float halfHeight = halfWidth * aspect;
        const Vector2 corners[4] = {{-halfWidth, -halfHeight},
                                    {halfWidth, -halfHeight},
                                    {halfWidth, halfHeight},
                                    {-halfWidth, halfHeight}};
        Color c = p.color;
        if (fadeOut) c.a *= 1 - t;
        batch.Add(p.position, corners, p.rotation, c, uvs);
    }
    batch.Draw(graphics, picture);
}
