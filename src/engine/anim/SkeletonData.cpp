/*
 * Reads skeleton files into SkeletonData and shares the result between callers that ask for the
 * same file and density. Read takes bones, then slots, then animations, because each later part
 * names earlier ones and stores them as indices; the pictures are painted last. A fault does not
 * stop the reading: the faults gather in the DataFile, and Load or Parse decides at the end
 * whether the result may be used. Load tries its cache entry, then a copy of the same file at
 * another density, then the file itself. The cache holds weak pointers, so it keeps no skeleton
 * alive.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataFile.h"
#include "engine/render/Assets.h"

namespace {

// Skeletons in use, by file and screen density.
std::map<std::pair<std::string, float>, std::weak_ptr<const SkeletonData>> loaded;

// Numbers of a skeleton have no natural bounds; these only keep out nonsense.
constexpr float largest = 1e6f;

// Presence is asked first, so an optional field that is left out takes the fallback without being
// read as a number.
float NumberOr(const DataField& field, float fallback) {
    return field.Exists() ? field.Number(-largest, largest, fallback) : fallback;
}

SkeletonData::Curve CurveNamed(const DataField& field, SkeletonData::Curve fallback) {
    const std::string name = field.String();
    if (name == "linear") return SkeletonData::Curve::Linear;
    if (name == "step") return SkeletonData::Curve::Step;
    if (name == "ease") return SkeletonData::Curve::Ease;
    // Only a real string is reported here as an unknown curve name; a value of another kind just
    // takes the fallback at this point.
    if (field.Raw() && field.Raw()->is_string())
        field.Fault("is \"" + name + "\", not linear, step or ease");
    return fallback;
}

// Only SVG pictures are rendered at a scale.
bool IsSvg(const std::string& path) {
    return path.ends_with(".svg") || path.ends_with(".SVG");
}

// Keys of one value list: [time, value...] with `values` numbers and an
// optional curve name after them.
std::vector<SkeletonData::Key> ReadKeys(const DataField& list, size_t values,
                                        SkeletonData::Curve curve) {
    // `curve` is the default for keys that name none. With one value an entry has 2 or 3 elements,
    // with two values 3 or 4; an entry of any other size, or one that is no array, is reported and
    // left out.
    std::vector<SkeletonData::Key> keys;
    for (size_t i = 0, count = list.Size(); i < count; ++i) {
        const DataField item = list[i];
        const size_t size = item.Raw()->is_array() ? item.Raw()->size() : 0;
        if (size != values + 1 && size != values + 2) {
            item.Fault("is not [time, " + std::to_string(values) +
                       " values, a curve name or none]");
            continue;
        }
        SkeletonData::Key key;
        key.time = item[0].Number(0, largest, 0);
        key.a = item[1].Number(-largest, largest, 0);
        key.b = values > 1 ? item[2].Number(-largest, largest, 0) : 0;
        key.curve = size > values + 1 ? CurveNamed(item[values + 1], curve) : curve;
        keys.push_back(key);
    }
    // Keys may stand in any order in the file. LastKeyTime relies on this sort when it takes the
    // last key as the latest, and the stable sort leaves keys with equal times in file order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& x, const auto& y) { return x.time < y.time; });
    return keys;
}

// The latest key over all timelines, or 0 without keys: with rotate ending at 2 and a visibility
// key at 2.5 the result is 2.5.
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

// Needs the bones and slots of `data` to be read already, since the timelines are tied to them by
// index here.
SkeletonData::Animation ReadAnimation(const SkeletonData& data, const DataField& json) {
    SkeletonData::Animation animation;
    if (!json.OnlyFields({"length", "loop", "curve", "bones", "slots"})) return animation;
    if (json["loop"].Exists()) animation.loop = json["loop"].Bool(false);
    const SkeletonData::Curve curve = json["curve"].Exists()
                                          ? CurveNamed(json["curve"], SkeletonData::Curve::Linear)
                                          : SkeletonData::Curve::Linear;
    const DataField bones = json["bones"];
    for (const std::string& bone : bones.Exists() ? bones.Keys() : std::vector<std::string>()) {
        const DataField tracks = bones[bone];
        SkeletonData::BoneTimeline timeline;
        timeline.bone = data.BoneIndex(bone);
        // The timeline is still stored with index -1, but it reaches no caller: the fault makes
        // Load and Parse drop the whole skeleton.
        if (timeline.bone < 0) tracks.Fault("names no bone");
        if (!tracks.OnlyFields({"rotate", "translate", "scale"})) continue;
        if (tracks["rotate"].Exists()) timeline.rotate = ReadKeys(tracks["rotate"], 1, curve);
        if (tracks["translate"].Exists())
            timeline.translate = ReadKeys(tracks["translate"], 2, curve);
        if (tracks["scale"].Exists()) timeline.scale = ReadKeys(tracks["scale"], 2, curve);
        animation.bones.push_back(std::move(timeline));
    }
    const DataField slots = json["slots"];
    for (const std::string& slot : slots.Exists() ? slots.Keys() : std::vector<std::string>()) {
        const DataField tracks = slots[slot];
        SkeletonData::SlotTimeline timeline;
        timeline.slot = data.SlotIndex(slot);
        if (timeline.slot < 0) tracks.Fault("names no slot");
        if (!tracks.OnlyFields({"visible"})) continue;
        timeline.visible = ReadKeys(tracks["visible"], 1, SkeletonData::Curve::Step);
        animation.slots.push_back(std::move(timeline));
    }
    // Comes after the timelines because the fallback is computed from them. A given length wins
    // even when keys lie beyond it.
    animation.length =
        json["length"].Exists() ? json["length"].Number(0, largest, 0) : LastKeyTime(animation);
    return animation;
}

// Paints the slots' pictures for `screenPixelsPerUnit` when it is above 0,
// else at the file's pictureScale, and sizes the slots by them.
void PaintPictures(SkeletonData& data, const SkeletonData::PictureLoader& loadPicture,
                   float screenPixelsPerUnit) {
    // With 200 screen pixels a unit and 100 pixelsPerUnit the scale is 2.
    const float pictureScale =
        screenPixelsPerUnit > 0 ? screenPixelsPerUnit / data.pixelsPerUnit : data.filePictureScale;
    for (SkeletonData::Slot& slot : data.slots) {
        const float scale = IsSvg(slot.picture) ? pictureScale : 1;
        slot.texture = slot.picture.empty() ? nullptr : loadPicture(slot.picture, scale);
        // Dividing by the scale gives the size back in the picture's own pixels: an SVG 300 wide
        // painted at scale 2 has a 600 wide texture and still counts as 300. Pivots and layout
        // thus do not depend on the density. A slot without a texture gets size zero.
        slot.pictureSize =
            slot.texture ? Vector2{slot.texture->Width() / scale, slot.texture->Height() / scale}
                         : Vector2{};
        if (!slot.pivotGiven) slot.pivot = slot.pictureSize / 2;
    }
}

// Reads a skeleton; every fault is logged by the file, and the result is of
// no use when there was one. SVG pictures are painted for
// `screenPixelsPerUnit` when it is above 0, else at the file's pictureScale.
SkeletonData Read(const DataFile& file, const SkeletonData::PictureLoader& loadPicture,
                  float screenPixelsPerUnit = 0) {
    SkeletonData data;
    const DataField root = file.Root();
    root.OnlyFields({"pixelsPerUnit", "pictureScale", "bones", "slots", "animations"});
    // The lower bound keeps the value above zero, as PaintPictures divides by it.
    if (root["pixelsPerUnit"].Exists())
        data.pixelsPerUnit = root["pixelsPerUnit"].Number(1e-3f, largest, data.pixelsPerUnit);
    if (root["pictureScale"].Exists())
        data.filePictureScale = root["pictureScale"].Number(1e-3f, 100, 1);

    const DataField bones = root["bones"];
    if (!bones.Exists()) file.Fault("bones", "is missing: the skeleton has no bones");
    for (size_t i = 0, count = bones.Exists() ? bones.Size() : 0; i < count; ++i) {
        const DataField item = bones[i];
        item.OnlyFields({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
        SkeletonData::Bone bone;
        bone.name = item["name"].String();
        if (item["parent"].Exists()) {
            // The bone itself is not in the list yet, so only bones before it can be found. Every
            // parent index is therefore smaller than the child's own, and the tree cannot contain
            // a cycle.
            bone.parent = data.BoneIndex(item["parent"].String());
            if (bone.parent < 0) item["parent"].Fault("names no earlier bone");
        }
        bone.x = NumberOr(item["x"], 0);
        bone.y = NumberOr(item["y"], 0);
        bone.rotation = NumberOr(item["rotation"], 0);
        bone.scaleX = NumberOr(item["scaleX"], 1);
        bone.scaleY = NumberOr(item["scaleY"], 1);
        data.bones.push_back(std::move(bone));
    }

    const DataField slots = root["slots"];
    for (size_t i = 0, count = slots.Size(); i < count; ++i) {
        const DataField item = slots[i];
        item.OnlyFields({"name", "bone", "picture", "pivot", "material", "visible"});
        SkeletonData::Slot slot;
        slot.name = item["name"].String();
        slot.bone = data.BoneIndex(item["bone"].String());
        if (slot.bone < 0) item["bone"].Fault("names no bone");
        slot.picture = item["picture"].String();
        slot.pivotGiven = item["pivot"].Exists();
        if (slot.pivotGiven) slot.pivot = item["pivot"].Pair(-largest, largest, {});
        if (item["material"].Exists()) slot.material = item["material"].Bool(false);
        if (item["visible"].Exists()) slot.visible = item["visible"].Bool(true);
        data.slots.push_back(std::move(slot));
    }

    const DataField animations = root["animations"];
    for (const std::string& name :
         animations.Exists() ? animations.Keys() : std::vector<std::string>())
        data.animations[name] = ReadAnimation(data, animations[name]);
    PaintPictures(data, loadPicture, screenPixelsPerUnit);
    return data;
}

// A skeleton of the file already in use at another density, if any.
std::shared_ptr<const SkeletonData> InUse(const std::string& relativePath) {
    // Entries whose skeleton is gone fail to lock and are passed over, including the one Load has
    // just made for its own key.
    for (const auto& [key, held] : loaded)
        if (key.first == relativePath)
            if (auto data = held.lock()) return data;
    return nullptr;
}

} // namespace

// With duplicate names the first bone wins; -1 means there is none.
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

// The pointer leads into this skeleton's own map, so it must not outlive the skeleton.
const SkeletonData::Animation* SkeletonData::FindAnimation(const std::string& name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

// Bypasses the cache: each call reads the document afresh and returns a separate skeleton.
SkeletonData SkeletonData::Parse(const nlohmann::json& json, const PictureLoader& loadPicture) {
    const DataFile file("skeleton", json);
    SkeletonData data = Read(file, loadPicture);
    if (!file.Faults().empty()) throw std::runtime_error(file.Faults().front());
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& relativePath,
                                                       float screenPixelsPerUnit) {
    // Creates an empty entry when the key is new. The reference stays valid while other entries
    // are added, so it can be filled further down. The density is compared exactly, so 100 and
    // 100.5 are two entries.
    auto& cached = loaded[{relativePath, screenPixelsPerUnit}];
    if (auto data = cached.lock()) return data;
    const auto loadPicture = [](const std::string& path, float scale) {
        return Assets::LoadTexture(path, scale);
    };
    // Another density of a file in use has its bones, slots and animations
    // already: only the pictures are painted again.
    if (auto other = InUse(relativePath)) {
        // The copy is needed because the shared skeleton is const and its holders go on using its
        // textures. If the one in use is the empty result of a faulty file, the copy is empty too
        // and the file is not read again.
        SkeletonData copy = *other;
        PaintPictures(copy, loadPicture, screenPixelsPerUnit);
        auto data = std::make_shared<const SkeletonData>(std::move(copy));
        cached = data;
        return data;
    }
    const DataFile file(relativePath);
    SkeletonData read;
    if (file.Loaded()) read = Read(file, loadPicture, screenPixelsPerUnit);
    // A skeleton with a fault is not shown in part: its bones may not hang together.
    auto data = std::make_shared<const SkeletonData>(file.Faults().empty() ? std::move(read)
                                                                           : SkeletonData());
    // An empty result is cached as well, so a faulty file is not read again as long as someone
    // holds it.
    cached = data;
    return data;
}

void SkeletonData::Clear() {
    // Drops only weak pointers; the next Load of a file reads it again, even if an older skeleton
    // of it is still held.
    loaded.clear();
}
