#pragma once

class DataField;
class ParticleSystem;
class SpriteShatter;
class TrailRenderer;

// The settings of an effect component, read from an object of a data file as
// an editor would hold them: each member sets the component's field of the
// same name, and fields left out keep the component's own value. A member
// that names no field, or a value of the wrong kind or out of range, is a
// fault of the file (logged with its field) and leaves the field as it was.
//
//   {"duration": 2.5, "rateOverTime": 90, "bursts": [[0, 40]],
//    "startLifetime": [2.5, 3.5], "startSpeed": [1, 3], "gravity": [0, -2],
//    "shape": "line", "width": 18, "startColors": ["#ff6b6b", "#ffd43b"],
//    "texture": "art/balloon.svg", "squareParticles": true}
//
// Ranges are [min, max]; bursts [time, count]; colours "#rrggbb",
// "#rrggbbaa" or [r, g, b, a]; shape "point", "circle" or "line"; texture a
// picture under the asset folder. Drawing order stays with the scene.
namespace EffectSettings {

void Read(const DataField& settings, ParticleSystem& particles);
// columns, rows, force, upwardKick, gravity, lifetime, maxSpinSpeed.
void Read(const DataField& settings, SpriteShatter& shatter);
// time, minVertexDistance, startWidth, endWidth, startColor, endColor.
void Read(const DataField& settings, TrailRenderer& trail);

} // namespace EffectSettings
