/*
 * Plays clips by writing their sampled curves into objects once a frame. Play selects a clip and
 * resets the clock, and LateUpdate advances that clock, turns it into a time within the clip and
 * has Apply write every track whose target is found. Until a state has been played there is no
 * clip, and LateUpdate does nothing.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Tinted.h"

namespace {

// Sets each field from the track's curve of the same index, if it has keys.
void SetFields(std::initializer_list<float*> fields, const AnimationTrack& track, float t) {
    size_t i = 0;
    for (float* field : fields) {
        // A track may have fewer curves than the property has fields; the remaining fields keep
        // their values.
        if (i == track.curves.size()) return;
        const AnimationCurve& curve = track.curves[i++];
        if (!curve.Empty()) *field = curve.Evaluate(t);
    }
}

void SetFields(Vector3& v, const AnimationTrack& track, float t) {
    SetFields({&v.x, &v.y, &v.z}, track, t);
}

} // namespace

void Animator::AddState(const std::string& name, AnimationClip newClip) {
    // Map entries do not move, so `clip` stays valid when other states are added. Replacing the
    // playing state swaps the content under that pointer, and playback goes on from the same
    // elapsed time.
    states[name] = std::move(newClip);
}

void Animator::Play(const std::string& name) {
    auto found = states.find(name);
    if (found == states.end()) {
        Log::Warn("Animator on " + gameObject->Path() + " has no state \"" + name + "\"");
        return;
    }
    current = name;
    clip = &found->second;
    elapsed = 0;
    // Makes the next LateUpdate apply time 0 without adding deltaTime, which would skip the start
    // of the clip.
    showFirstFrame = true;
    finished = false;
    WarnAboutMissingTargets();
}

float Animator::NormalizedTime() const {
    if (!clip) return 0;
    if (clip->length <= 0) return 1;
    // After 5 seconds of a 2 second clip this is 2.5, returned as it is for a loop and as 1
    // otherwise.
    const float played = static_cast<float>(elapsed / clip->length);
    return clip->loop ? played : std::min(played, 1.0f);
}

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::LateUpdate() {
    if (!clip || finished) return;
    if (showFirstFrame)
        showFirstFrame = false;
    else
        elapsed += Time::deltaTime;
    // Apply comes before the finished test so that the end pose, with the time clamped to the
    // length, is written once before playback stops.
    Apply(ClipTime());
    finished = !clip->loop && elapsed >= clip->length;
}

GameObject* Animator::Target(const AnimationTrack& track) const {
    return track.path.empty() ? gameObject : gameObject->FindChild(track.path);
}

void Animator::WarnAboutMissingTargets() const {
    for (const AnimationTrack& track : clip->tracks) {
        GameObject* target = Target(track);
        if (!target)
            Log::Warn("Animator on " + gameObject->Path() + ", state \"" + current +
                      "\": no object \"" + track.path + "\"");
        else if (track.property == AnimatedProperty::Color && !target->GetComponent<Tinted>())
            Log::Warn("Animator on " + gameObject->Path() + ", state \"" + current +
                      "\": nothing to tint on \"" + track.path + "\"");
    }
}

float Animator::ClipTime() const {
    // Keeps fmod from dividing by zero, which would give NaN; a clip without length shows its time
    // 0.
    if (clip->length <= 0) return 0;
    if (clip->loop) return static_cast<float>(std::fmod(elapsed, clip->length));
    return static_cast<float>(std::min<double>(elapsed, clip->length));
}

void Animator::Apply(float t) const {
    for (const AnimationTrack& track : clip->tracks) {
        // Targets are looked up on each call, so a child that is added or removed during playback
        // is noticed without a new Play.
        GameObject* target = Target(track);
        if (!target) continue;
        Transform& transform = target->transform;
        switch (track.property) {
        case AnimatedProperty::Position:
            SetFields(transform.localPosition, track, t);
            break;
        case AnimatedProperty::Rotation:
            SetFields(transform.localEulerAngles, track, t);
            break;
        case AnimatedProperty::Scale:
            SetFields(transform.localScale, track, t);
            break;
        case AnimatedProperty::Color:
            if (auto* tinted = target->GetComponent<Tinted>()) {
                Color& c = tinted->color;
                SetFields({&c.r, &c.g, &c.b, &c.a}, track, t);
            }
            break;
        case AnimatedProperty::Visibility:
            if (!track.curves.empty() && !track.curves[0].Empty())
                target->SetActive(track.curves[0].EvaluateStep(t) >= 0.5f);
            break;
        }
    }
}
