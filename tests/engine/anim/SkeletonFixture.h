#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonData.h"
#include "engine/render/Texture.h"

// Test pictures named "<colour> <w>x<h>" ("red 10x10"): flat textures made
// in memory, so skeleton tests need no files.
inline std::shared_ptr<Texture> FlatPicture(const std::string& name, float /*scale*/) {
    char colour[16] = {};
    int w = 0, h = 0;
    if (std::sscanf(name.c_str(), "%15s %dx%d", colour, &w, &h) != 3) return nullptr;
    const std::string c = colour;
    const Color rgb = c == "red"      ? Color(1, 0, 0)
                      : c == "green"  ? Color(0, 1, 0)
                      : c == "blue"   ? Color(0, 0, 1)
                      : c == "yellow" ? Color(1, 1, 0)
                                      : Color(1, 1, 1);
    return Texture::Filled(w, h, rgb, name);
}

inline std::shared_ptr<const SkeletonData> SkeletonFrom(const char* json) {
    return std::make_shared<const SkeletonData>(
        SkeletonData::Parse(nlohmann::json::parse(json), FlatPicture));
}
