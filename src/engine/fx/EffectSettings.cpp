/*
 * Copies the settings of one effect from a data file onto a live component. Each Read first has
 * OnlyFields check the member names and returns with the component untouched if that fails. It
 * then goes field by field through the Set overloads, which skip absent keys and hand DataField
 * the allowed range together with the component's current value as the one to keep. Bursts,
 * colours and shape have helpers of their own, because a list or a name needs more checking than a
 * single number.
 */
#include "engine/fx/EffectSettings.h"

#include "engine/core/DataFile.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteShatter.h"
#include "engine/render/Assets.h"
#include "engine/render/TrailRenderer.h"

namespace {

// Bounds that only keep out nonsense (a typo of a few zeros).
constexpr float seconds = 600;
// Shared cap for speeds, sizes, widths and gravity, whatever their unit.
constexpr float large = 1000;
// A hundred full turns, since 36000 / 360 = 100.
constexpr float turns = 36000; // degrees, or degrees per second

// Each sets `target` from the member `key` when the settings have it.
void Set(const DataField& settings, const char* key, float low, float high, float& target) {
    // The type of target picks the overload, so whole-number bounds such as 0 and 10000 still
    // reach this one for a float field.
    if (settings[key].Exists()) target = settings[key].Number(low, high, target);
}

void Set(const DataField& settings, const char* key, int low, int high, int& target) {
    if (settings[key].Exists()) target = settings[key].Int(low, high, target);
}

void Set(const DataField& settings, const char* key, bool& target) {
    if (settings[key].Exists()) target = settings[key].Bool(target);
}

void Set(const DataField& settings, const char* key, Color& target) {
    if (settings[key].Exists()) target = settings[key].ColorOf(target);
}

void Set(const DataField& settings, const char* key, float low, float high, Vector2& target) {
    if (settings[key].Exists()) target = settings[key].Pair(low, high, target);
}

// Equal ends are accepted and give a fixed value: [2, 2] is fine, while [3, 2] is reported and the
// old range stays.
void Set(const DataField& settings, const char* key, float low, float high, MinMax& target) {
    const DataField field = settings[key];
    if (!field.Exists()) return;
    const Vector2 range = field.Pair(low, high, {target.min, target.max});
    if (range.x > range.y)
        field.Fault("has its min above its max");
    else
        target = {range.x, range.y};
}

// Bursts are gathered in a local list and replace the component's only when every entry is a pair;
// one entry of another length keeps the old bursts. An empty list is valid and removes them all.
void SetBursts(const DataField& settings, std::vector<ParticleSystem::Burst>& target) {
    const DataField list = settings["bursts"];
    if (!list.Exists()) return;
    std::vector<ParticleSystem::Burst> bursts;
    for (size_t i = 0, count = list.Size(); i < count; ++i) {
        const DataField burst = list[i];
        if (burst.Size(2) != 2) return;
        bursts.push_back({burst[0].Number(0, seconds, 0), burst[1].Int(0, 100000, 0)});
    }
    target = std::move(bursts);
}

void SetColors(const DataField& settings, std::vector<Color>& target) {
    const DataField list = settings["startColors"];
    if (!list.Exists()) return;
    std::vector<Color> colors;
    for (size_t i = 0, count = list.Size(); i < count; ++i)
        colors.push_back(list[i].ColorOf(Color()));
    // Unlike bursts, an empty list is refused, so startColors is not left without a colour to
    // pick.
    if (colors.empty())
        list.Fault("holds no colour");
    else
        target = std::move(colors);
}

void SetShape(const DataField& settings, ParticleSystem::Shape& target) {
    const DataField field = settings["shape"];
    if (!field.Exists()) return;
    // The names are compared exactly, in lower case: "Circle" is reported as a fault and the shape
    // stays as it was.
    const std::string shape = field.String();
    if (shape == "point")
        target = ParticleSystem::Shape::Point;
    else if (shape == "circle")
        target = ParticleSystem::Shape::Circle;
    else if (shape == "line")
        target = ParticleSystem::Shape::Line;
    else if (field.Raw()->is_string())
        field.Fault("is \"" + shape + "\", not point, circle or line");
}

} // namespace

namespace EffectSettings {

void Read(const DataField& settings, ParticleSystem& particles) {
    // A new setting needs its name in this list as well as a Set call below; without the name, any
    // file using it would have all its particle settings refused.
    if (!settings.OnlyFields({"duration",  "looping",       "playOnAwake",    "rateOverTime",
                              "bursts",    "maxParticles",  "startLifetime",  "startSpeed",
                              "startSize", "startRotation", "rotationSpeed",  "startColors",
                              "gravity",   "shape",         "radius",         "width",
                              "direction", "angle",         "fadeOut",        "sizeOverLifetime",
                              "aspect",    "texture",       "squareParticles"}))
        return;
    Set(settings, "duration", 0, seconds, particles.duration);
    Set(settings, "looping", particles.looping);
    Set(settings, "playOnAwake", particles.playOnAwake);
    Set(settings, "rateOverTime", 0, 10000, particles.rateOverTime);
    SetBursts(settings, particles.bursts);
    Set(settings, "maxParticles", 0, 100000, particles.maxParticles);
    Set(settings, "startLifetime", 0, seconds, particles.startLifetime);
    Set(settings, "startSpeed", -large, large, particles.startSpeed);
    Set(settings, "startSize", 0, large, particles.startSize);
    Set(settings, "startRotation", -turns, turns, particles.startRotation);
    Set(settings, "rotationSpeed", -turns, turns, particles.rotationSpeed);
    SetColors(settings, particles.startColors);
    Set(settings, "gravity", -large, large, particles.gravity);
    SetShape(settings, particles.shape);
    Set(settings, "radius", 0, large, particles.radius);
    Set(settings, "width", 0, large, particles.width);
    // Allows a full turn either way, so both -90 and 270 can be written for straight down.
    Set(settings, "direction", -360, 360, particles.direction);
    Set(settings, "angle", 0, 360, particles.angle);
    Set(settings, "fadeOut", particles.fadeOut);
    // 0 shrinks a particle to nothing by the end of its life, 1 keeps its size and 100 grows it a
    // hundredfold.
    Set(settings, "sizeOverLifetime", 0, 100, particles.sizeOverLifetime);
    // The bounds mirror each other: up to a hundred times wider than tall, or taller than wide,
    // and never zero.
    Set(settings, "aspect", 0.01f, 100, particles.aspect);
    if (settings["texture"].Exists()) {
        const std::string picture = settings["texture"].String();
        // Loaded during the read; an empty name keeps the texture the component already has.
        if (!picture.empty()) particles.texture = Assets::LoadTexture(picture);
    }
    Set(settings, "squareParticles", particles.squareParticles);
}

void Read(const DataField& settings, SpriteShatter& shatter) {
    if (!settings.OnlyFields(
            {"columns", "rows", "force", "upwardKick", "gravity", "lifetime", "maxSpinSpeed"}))
        return;
    // At least one cell each way, and at most 64 * 64 = 4096 in the whole grid.
    Set(settings, "columns", 1, 64, shatter.columns);
    Set(settings, "rows", 1, 64, shatter.rows);
    Set(settings, "force", 0, large, shatter.force);
    Set(settings, "upwardKick", 0, large, shatter.upwardKick);
    Set(settings, "gravity", -large, large, shatter.gravity);
    // The lower bound keeps a lifetime from the file above zero.
    Set(settings, "lifetime", 0.01f, seconds, shatter.lifetime);
    Set(settings, "maxSpinSpeed", 0, turns, shatter.maxSpinSpeed);
}

void Read(const DataField& settings, TrailRenderer& trail) {
    if (!settings.OnlyFields(
            {"time", "minVertexDistance", "startWidth", "endWidth", "startColor", "endColor"}))
        return;
    Set(settings, "time", 0.01f, seconds, trail.time);
    Set(settings, "minVertexDistance", 0, large, trail.minVertexDistance);
    // The two widths are not compared, so a trail may widen towards its end as well as taper.
    Set(settings, "startWidth", 0, large, trail.startWidth);
    Set(settings, "endWidth", 0, large, trail.endWidth);
    Set(settings, "startColor", trail.startColor);
    Set(settings, "endColor", trail.endColor);
}

} // namespace EffectSettings
