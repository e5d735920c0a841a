#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace {
using Json = nlohmann::json;

std::map<std::string, std::shared_ptr<const SkeletonData>> loaded;

[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw std::runtime_error(where + " " + problem);
}

float Number(const Json& value, const std::string& where) {
    if (!value.is_number()) Fail(where, "is not a number");
    return value.get<float>();
}

float NumberOr(const Json& object, const char* field, const std::string& where, float fallback) {
    return object.contains(field) ? Number(object[field], where + "." + field) : fallback;
}

const Json& Field(const Json& object, const char* field, const std::string& where) {
    if (!object.is_object() || !object.contains(field)) Fail(where, std::string("has no ") + field);
    return object[field];
}

const Json& List(const Json& object, const char* field, const std::string& where) {
    const Json& list = Field(object, field, where);
    if (!list.is_array()) Fail(where + "." + field, "is not a list");
    return list;
}

// The members of an optional object field (none when it is absent).
Json Members(const Json& object, const char* field, const std::string& where) {
    if (!object.contains(field)) return Json::object();
    if (!object[field].is_object()) Fail(where + "." + field, "is not an object");
    return object[field];
}

std::string Text(const Json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, "is not a string");
    return value.get<std::string>();
}

SkeletonData::Curve CurveNamed(const Json& value, const std::string& where) {
    const std::string name = Text(value, where);
    if (name == "linear") return SkeletonData::Curve::Linear;
    if (name == "step") return SkeletonData::Curve::Step;
    if (name == "ease") return SkeletonData::Curve::Ease;
    Fail(where, "is \"" + name + "\", not linear, step or ease");
}

// Only SVG pictures are rendered at a scale.
bool IsSvg(const std::string& path) {
    return path.ends_with(".svg") || path.ends_with(".SVG");
}

// Keys of one value list: [time, value...] with `values` numbers and an
// optional curve name after them.
std::vector<SkeletonData::Key> ReadKeys(const Json& list, int values, SkeletonData::Curve curve,
                                        const std::string& where) {
    if (!list.is_array()) Fail(where, "is not a list of keys");
    std::vector<SkeletonData::Key> keys;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& item = list[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        const size_t size = item.is_array() ? item.size() : 0;
        if (size != static_cast<size_t>(values) + 1 && size != static_cast<size_t>(values) + 2)
            Fail(at, "is not [time, " + std::to_string(values) + " value(s), optional curve]");
        SkeletonData::Key key;
        key.time = Number(item[0], at);
        key.a = Number(item[1], at);
        key.b = values > 1 ? Number(item[2], at) : 0;
        key.curve =
            size > static_cast<size_t>(values) + 1 ? CurveNamed(item[values + 1], at) : curve;
        keys.push_back(key);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& x, const auto& y) { return x.time < y.time; });
    return keys;
}

float LastKeyTime(const SkeletonData::Animation& animation) {
    float last = 0;
    auto consider = [&](const std::vector<SkeletonData::Key>& keys) {
        if (!keys.empty()) last = std::max(last, keys.back().time);
    };
    for (const auto& timeline : animation.bones) {
        consider(timeline.rotate);
        consider(timeline.translate);
        consider(timeline.scale);
    }
    for (const auto& timeline : animation.slots)
        consider(timeline.visible);
    return last;
}

SkeletonData::Animation ReadAnimation(const SkeletonData& data, const Json& json,
                                      const std::string& where) {
    if (!json.is_object()) Fail(where, "is not an object");
    SkeletonData::Animation animation;
    animation.loop = json.value("loop", false);
    const SkeletonData::Curve curve = json.contains("curve")
                                          ? CurveNamed(json["curve"], where + ".curve")
                                          : SkeletonData::Curve::Linear;
    const Json bones = Members(json, "bones", where);
    for (const auto& [bone, tracks] : bones.items()) {
        const std::string at = where + ".bones." + bone;
        SkeletonData::BoneTimeline timeline;
        timeline.bone = data.BoneIndex(bone);
        if (timeline.bone < 0) Fail(at, "names no bone");
        if (tracks.contains("rotate"))
            timeline.rotate = ReadKeys(tracks["rotate"], 1, curve, at + ".rotate");
        if (tracks.contains("translate"))
            timeline.translate = ReadKeys(tracks["translate"], 2, curve, at + ".translate");
        if (tracks.contains("scale"))
            timeline.scale = ReadKeys(tracks["scale"], 2, curve, at + ".scale");
        animation.bones.push_back(std::move(timeline));
    }
    const Json slots = Members(json, "slots", where);
    for (const auto& [slot, tracks] : slots.items()) {
        const std::string at = where + ".slots." + slot;
        SkeletonData::SlotTimeline timeline;
        timeline.slot = data.SlotIndex(slot);
        if (timeline.slot < 0) Fail(at, "names no slot");
        timeline.visible =
            ReadKeys(Field(tracks, "visible", at), 1, SkeletonData::Curve::Step, at + ".visible");
        animation.slots.push_back(std::move(timeline));
    }
    animation.length = NumberOr(json, "length", where, LastKeyTime(animation));
    return animation;
}
} // namespace

int SkeletonData::BoneIndex(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::SlotIndex(const std::string& name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(const std::string& name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

SkeletonData SkeletonData::Parse(const Json& json, const PictureLoader& loadPicture) {
    SkeletonData data;
    data.pixelsPerUnit = NumberOr(json, "pixelsPerUnit", "skeleton", 100);
    if (data.pixelsPerUnit <= 0) Fail("skeleton.pixelsPerUnit", "is not positive");
    const float pictureScale = NumberOr(json, "pictureScale", "skeleton", 1);
    if (pictureScale <= 0) Fail("skeleton.pictureScale", "is not positive");

    const Json& bones = List(json, "bones", "skeleton");
    for (size_t i = 0; i < bones.size(); ++i) {
        const Json& item = bones[i];
        const std::string at = "bones[" + std::to_string(i) + "]";
        Bone bone;
        bone.name = Text(Field(item, "name", at), at + ".name");
        if (item.contains("parent")) {
            bone.parent = data.BoneIndex(Text(item["parent"], at + ".parent"));
            if (bone.parent < 0) Fail(at + ".parent", "names no earlier bone");
        }
        bone.x = NumberOr(item, "x", at, 0);
        bone.y = NumberOr(item, "y", at, 0);
        bone.rotation = NumberOr(item, "rotation", at, 0);
        bone.scaleX = NumberOr(item, "scaleX", at, 1);
        bone.scaleY = NumberOr(item, "scaleY", at, 1);
        data.bones.push_back(std::move(bone));
    }

    const Json& slots = List(json, "slots", "skeleton");
    for (size_t i = 0; i < slots.size(); ++i) {
        const Json& item = slots[i];
        const std::string at = "slots[" + std::to_string(i) + "]";
        Slot slot;
        slot.name = Text(Field(item, "name", at), at + ".name");
        slot.bone = data.BoneIndex(Text(Field(item, "bone", at), at + ".bone"));
        if (slot.bone < 0) Fail(at + ".bone", "names no bone");
        slot.picture = Text(Field(item, "picture", at), at + ".picture");
        const float scale = IsSvg(slot.picture) ? pictureScale : 1;
        slot.texture = loadPicture(slot.picture, scale);
        if (slot.texture)
            slot.pictureSize = {slot.texture->Width() / scale, slot.texture->Height() / scale};
        slot.pivot = slot.pictureSize / 2;
        if (item.contains("pivot")) {
            const Json& pivot = item["pivot"];
            if (!pivot.is_array() || pivot.size() != 2) Fail(at + ".pivot", "is not [x, y]");
            slot.pivot = {Number(pivot[0], at + ".pivot"), Number(pivot[1], at + ".pivot")};
        }
        slot.material = item.value("material", false);
        slot.visible = item.value("visible", true);
        data.slots.push_back(std::move(slot));
    }

    const Json animations = Members(json, "animations", "skeleton");
    for (const auto& [name, animation] : animations.items())
        data.animations[name] = ReadAnimation(data, animation, "animations." + name);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& relativePath) {
    auto& data = loaded[relativePath];
    if (data) return data;
    const std::string file = Assets::Path(relativePath);
    try {
        std::ifstream in(file);
        if (!in) throw std::runtime_error("cannot be opened");
        const Json json = Json::parse(in);
        data = std::make_shared<const SkeletonData>(
            Parse(json, [](const std::string& path, float scale) {
                return Assets::LoadTexture(path, scale);
            }));
    } catch (const std::exception& problem) {
        Log::Error("Could not load the skeleton " + file + ": " + problem.what());
        data = std::make_shared<const SkeletonData>();
    }
    return data;
}

void SkeletonData::Clear() {
    loaded.clear();
}
