#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

// A skeleton read from a data file: bones in a tree with their setup pose,
// slots that show a picture on a bone, and named animations. It is loaded
// once per file and shared by every view that shows it; nothing changes it.
//
// File format (JSON):
//   { "pixelsPerUnit": 100, "pictureScale": 2,
//     "bones": [ {"name": "root"},
//                {"name": "hips", "parent": "root", "x": 0, "y": 1, "rotation": 0,
//                 "scaleX": 1, "scaleY": 1}, ... ],
//     "slots": [ {"name": "torso", "bone": "torso", "picture": "art/x.svg",
//                 "pivot": [px, py], "material": true, "visible": true}, ... ],
//     "animations": { "idle": { "length": 2, "loop": true, "curve": "ease",
//          "bones": { "armL": { "rotate": [[0, 0], [1, 15, "step"], [2, 0]],
//                               "translate": [[t, x, y], ...], "scale": [[t, sx, sy], ...] } },
//          "slots": { "medal": { "visible": [[0, 1]] } } } } }
//
// Bones come parents first; x, y are world units from the parent's origin,
// rotation is degrees counter-clockwise. A bone's local transform is
// translate, then rotate, then scale. Slots are drawn in their order (back to
// front); the pivot is the pixel of the picture (from its top left) that
// sits at the bone's origin; pictures are pixelsPerUnit pixels a unit.
// SVG pictures are rendered at pictureScale times their own size (unless
// loaded for a screen density) so they stay sharp when shown large; sizes
// still follow their own size. A slot
// marked "material" draws the view's material texture instead of its
// picture, over the same rectangle.
//
// Keyed values are offsets from the setup pose: rotate adds degrees,
// translate adds units, scale multiplies. Between two keys a value follows
// the curve of the earlier key: the animation's "curve" ("linear" when not
// given), or the key's own third (rotate) or fourth element: "linear",
// "step" (holds until the next key) or "ease" (slow out, slow in). Before
// the first key and after the last the nearest key holds. Visibility keys
// (1 shown, 0 hidden) always step; a slot without them keeps its setup
// visibility.
class SkeletonData {
  public:
    enum class Curve { Linear, Step, Ease };

    struct Bone {
        std::string name;
        int parent = -1; // index of an earlier bone; -1 for a root
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string picture;
        std::shared_ptr<Texture> texture;
        Vector2 pictureSize;     // pixels, at the picture's own size
        Vector2 pivot;           // pixels from the picture's top left
        bool pivotGiven = false; // by the file; else the picture's middle
        bool material = false;
        bool visible = true;
    };
    // One key: a time and up to two values (rotate uses `a`; translate and
    // scale use both; visibility uses `a`).
    struct Key {
        float time = 0;
        float a = 0, b = 0;
        Curve curve = Curve::Linear;
    };
    struct BoneTimeline {
        int bone = 0;
        std::vector<Key> rotate, translate, scale;
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<Key> visible;
    };
    struct Animation {
        float length = 0; // seconds
        bool loop = false;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
    };

    // Gives the picture of a slot (a path relative to the asset folder) at a
    // rendering scale.
    using PictureLoader =
        std::function<std::shared_ptr<Texture>(const std::string& path, float scale)>;

    float pixelsPerUnit = 100;
    float filePictureScale = 1; // the file's pictureScale
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;

    int BoneIndex(const std::string& name) const;
    int SlotIndex(const std::string& name) const;
    // The animation of that name, or nullptr.
    const Animation* FindAnimation(const std::string& name) const;

    // The skeleton of a file in the asset folder, read on first use and
    // shared while something holds it, through DataFile: each fault of the
    // file (a missing field, a value of the wrong kind, an unknown field,
    // bone or slot, a parent after its child) is logged naming the file and
    // the field. A missing or faulty file gives an empty skeleton (nothing
    // drawn, no animations). Its SVG pictures are painted for being shown at
    // `screenPixelsPerUnit` screen pixels a unit, or at the file's
    // pictureScale when that is 0; each density is loaded once.
    static std::shared_ptr<const SkeletonData> Load(const std::string& relativePath,
                                                    float screenPixelsPerUnit = 0);
    // Reads a skeleton from a document in memory, called "skeleton" in the
    // log; after a fault it throws std::runtime_error with the first one.
    static SkeletonData Parse(const nlohmann::json& json, const PictureLoader& loadPicture);
    // Forgets the loaded skeletons; the ones still held stay valid.
    static void Clear();
};
