#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

// A JSON data file of the game (sound list, belt lists), read with checks.
// A missing file, a file that does not parse, or a field that is missing or
// of the wrong kind is logged as one error line naming the file and the
// field; the reader then gets a safe fallback (an empty object or array, or
// the default it names), so a bad data file shows at startup and never
// crashes the game later.
class DataFile {
  public:
    using Json = nlohmann::json;

    // Reads a file from the asset folders (absolute paths are kept).
    explicit DataFile(std::string relativePath);

    const std::string& Name() const { return name; }
    // The parsed document; an empty object when the file could not be read.
    const Json& Root() const { return root; }

    // The member `key` of `object`. `field` names it in messages, e.g.
    // "beltArray[3].beltColorName". An array of another length than
    // `expectedSize` (when not negative) is reported and returned as it is.
    const Json& Array(const Json& object, const std::string& key, const std::string& field,
                      int expectedSize = -1) const;
    std::string String(const Json& object, const std::string& key, const std::string& field,
                       const std::string& fallback = "") const;
    // An [r, g, b, a] array of four numbers from 0 to 1.
    Color ColorOf(const Json& object, const std::string& key, const std::string& field,
                  Color fallback) const;

    // Logs one error line about a field of this file (none for a file that
    // did not load: that was its one error).
    void Error(const std::string& field, const std::string& problem) const;

  private:
    const Json* Member(const Json& object, const std::string& key, const std::string& field,
                       bool (Json::*isKind)() const noexcept, const char* kind) const;

    std::string name;
    bool loaded = false; // fields of a file that did not load are not reported again
    Json root = Json::object();
};
