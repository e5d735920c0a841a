#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

class DataField;

// A JSON data file (effect settings, stage lists, sound lists, belts,
// skeletons), read with checks. Every fault is one error line in the log
// that names the file and the field,
//
//   Data file data/reading.json: characterLevel[1].noOfMainCharacter is not a
//   whole number from 1 to 26
//
// and the read that found it gives the fallback its caller named, so a bad
// file shows as soon as it is loaded and never makes the game fail later. A
// file that is missing or is not a JSON object has that one fault: its fields
// then read as their fallbacks without further lines. A fault found twice is
// logged once. A loader whose result is no use in part (a skeleton) looks at
// Faults() when it is done.
class DataFile {
  public:
    using Json = nlohmann::json;

    // Reads a file from the asset folders (absolute paths are kept).
    explicit DataFile(std::string relativePath);
    // A document already in memory, called `name` in the messages.
    DataFile(std::string name, Json document);
    // Fields point into the file.
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    const std::string& Name() const { return name; }
    // The file was read and is a JSON object.
    bool Loaded() const { return loaded; }
    DataField Root() const;

    // Logs a fault about a field ("levels[3].beltColor"), unless the file did
    // not load or the same fault was logged before.
    void Fault(const std::string& field, const std::string& problem) const;
    // Every line logged about this file, in order.
    const std::vector<std::string>& Faults() const { return faults; }

  private:
    void Report(const std::string& line) const;

    std::string name;
    bool loaded = false;
    Json root = Json::object();
    mutable std::vector<std::string> faults;
};

// One field of a data file, known by its path from the top of the file
// ("levels[3].beltColor"). A field may be absent (missing from its object, or
// below a field that is absent or not an object); only reading an absent
// field is a fault, so optional fields are tested with Exists first. Each
// read checks the kind and range of the value and gives the fallback after a
// fault.
class DataField {
  public:
    using Json = nlohmann::json;

    // A member of this object, an entry of this array.
    DataField operator[](const std::string& key) const;
    DataField operator[](size_t index) const;

    const std::string& Path() const { return path; }
    bool Exists() const { return value != nullptr; }
    // The value as it stands, for checks of its own; nullptr when absent.
    const Json* Raw() const { return value; }

    // The length of this array; 0 after a fault when it is not one. Another
    // length than `expected` (when not negative) is a fault, and the real
    // length is returned.
    size_t Size(int expected = -1) const;
    // The member names of this object, in order; none after a fault.
    std::vector<std::string> Keys() const;
    // True when this is an object whose members are all among `known`. Any
    // other member is a fault (a misspelt setting would otherwise do
    // nothing), and so is a field that is not an object, which gives false.
    bool OnlyFields(std::initializer_list<std::string_view> known) const;

    float Number(float low, float high, float fallback) const;
    int Int(int low, int high, int fallback) const;
    bool Bool(bool fallback) const;
    std::string String(const std::string& fallback = "") const;
    // The strings of this array that are not empty, in order (file paths,
    // clip lists); an entry that is not a string is a fault and left out.
    std::vector<std::string> Strings() const;
    // "#rrggbb", "#rrggbbaa", or [r, g, b, a] with numbers from 0 to 1.
    Color ColorOf(Color fallback) const;
    // [x, y], each from low to high.
    Vector2 Pair(float low, float high, Vector2 fallback) const;

    // A fault about this field (or about where it went missing, when absent).
    void Fault(const std::string& problem) const;

  private:
    friend class DataFile;
    DataField(const DataFile& file, const Json* value, std::string path);
    DataField Absent(std::string childPath, const std::string& at,
                     const std::string& problem) const;
    // The value, or nullptr after the fault of reading an absent field.
    const Json* Present() const;

    const DataFile* file;
    const Json* value;
    std::string path;
    // Where an absent field went missing, and how.
    std::string absentAt, absentProblem;
};
