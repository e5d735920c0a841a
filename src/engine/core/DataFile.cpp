#include "engine/core/DataFile.h"

#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

DataFile::DataFile(std::string relativePath) : name(std::move(relativePath)) {
    const std::string file = Assets::Path(name);
    std::ifstream in(file);
    if (!in) {
        Log::Error("Data file " + name + " is missing (looked for " + file + ")");
        return;
    }
    Json parsed = Json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Data file " + name + " is not a JSON object");
        return;
    }
    root = std::move(parsed);
    loaded = true;
}

const DataFile::Json* DataFile::Member(const Json& object, const std::string& key,
                                       const std::string& field,
                                       bool (Json::*isKind)() const noexcept,
                                       const char* kind) const {
    const auto it = object.is_object() ? object.find(key) : object.end();
    if (!object.is_object() || it == object.end()) {
        Error(field, "is missing");
        return nullptr;
    }
    if (!((*it).*isKind)()) {
        Error(field, std::string("is not ") + kind);
        return nullptr;
    }
    return &*it;
}

const DataFile::Json& DataFile::Array(const Json& object, const std::string& key,
                                      const std::string& field, int expectedSize) const {
    static const Json empty = Json::array();
    const Json* value = Member(object, key, field, &Json::is_array, "an array");
    if (!value) return empty;
    if (expectedSize >= 0 && value->size() != static_cast<size_t>(expectedSize))
        Error(field, "has " + std::to_string(value->size()) + " entries, not " +
                         std::to_string(expectedSize));
    return *value;
}

std::string DataFile::String(const Json& object, const std::string& key, const std::string& field,
                             const std::string& fallback) const {
    const Json* value = Member(object, key, field, &Json::is_string, "a string");
    return value ? value->get<std::string>() : fallback;
}

Color DataFile::ColorOf(const Json& object, const std::string& key, const std::string& field,
                        Color fallback) const {
    const Json* value = Member(object, key, field, &Json::is_array, "an [r, g, b, a] array");
    if (!value) return fallback;
    float c[4];
    for (size_t i = 0; i < 4; ++i) {
        if (value->size() != 4 || !(*value)[i].is_number() || (*value)[i] < 0 || (*value)[i] > 1) {
            Error(field, "is not four numbers from 0 to 1");
            return fallback;
        }
        c[i] = (*value)[i].get<float>();
    }
    return {c[0], c[1], c[2], c[3]};
}

void DataFile::Error(const std::string& field, const std::string& problem) const {
    if (loaded) Log::Error("Data file " + name + ": " + field + " " + problem);
}
