#pragma once
// Where each avatar part sits when the figure stands in its setup pose, as
// assets/art/avatars/parts.json describes it: a part's attachment point is its
// parent's plus the part's offset (pixels, x right, y up), starting from
// "root", the ground between the feet. No bone is turned. Shared by the
// contact-sheet tool and the art tests.
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

struct PlacedPart {
    std::string picture;
    Vector2 size;  // the picture's width and height
    Vector2 pivot; // the attachment point in the picture, pixels from its top left
    Vector2 joint; // the attachment point in the figure, pixels from the root, y down
    Vector2 TopLeft() const { return joint - pivot; }
};

// The parts of one gender's entry of parts.json, by name. Throws when a part
// or bone names a parent that nothing leads to.
inline std::map<std::string, PlacedPart> PlaceAvatarParts(const nlohmann::json& gender) {
    const nlohmann::json& bones = gender.at("bones");
    const nlohmann::json& parts = gender.at("parts");
    std::map<std::string, Vector2> joints{{"root", {0, 0}}};
    // Entries may come before their parents: place what can be placed until nothing changes.
    for (bool placedOne = true; placedOne;) {
        placedOne = false;
        for (const nlohmann::json* table : {&bones, &parts})
            for (const auto& [name, entry] : table->items()) {
                const std::string parent = entry.at("parent");
                if (joints.count(name) || !joints.count(parent)) continue;
                const nlohmann::json& offset = entry.at("offset");
                joints[name] =
                    joints[parent] + Vector2(offset[0].get<float>(), -offset[1].get<float>());
                placedOne = true;
            }
    }
    std::map<std::string, PlacedPart> placed;
    for (const auto& [name, entry] : parts.items()) {
        if (!joints.count(name)) throw std::runtime_error("avatar part " + name + " has no parent");
        placed[name] = {entry.at("picture"),
                        {entry.at("size")[0], entry.at("size")[1]},
                        {entry.at("pivot")[0], entry.at("pivot")[1]},
                        joints[name]};
    }
    return placed;
}
