/*
 * Reads a JSON data file and lets callers pick values out of it by path, logging faults rather
 * than throwing. DataFile parses the document and collects the faults; Root gives a DataField, and
 * indexing makes further ones that know their value and path. Stepping to something that is not
 * there logs nothing yet: the field remembers what went wrong and where, and reports it when it is
 * read. Readers that take a fallback return it after logging a fault.
 */
#include "engine/core/DataFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"

namespace {

// A number as a person would write it in the file: 0.1, 20, 1e+06.
std::string Shown(double number) {
    std::ostringstream out;
    out << number;
    return out.str();
}

std::string Between(double low, double high) {
    return "from " + Shown(low) + " to " + Shown(high);
}

// One hexadecimal digit pair at `at` of a "#rrggbb" text, from 0 to 1.
bool HexByte(const std::string& text, size_t at, float& channel) {
    unsigned value = 0;
    for (size_t i = at; i < at + 2; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return false;
        // "80" gives 8 * 16 + 0 = 128, which becomes 128 / 255, about 0.502.
        value = value * 16 + static_cast<unsigned>(digit);
    }
    channel = static_cast<float>(value) / 255.0f;
    return true;
}

bool HexColor(const std::string& text, Color& color) {
    // The size test also keeps HexByte inside the text: pairs start at 1, 3 and 5, and at 7 only
    // with nine characters. After a bad digit color may be half filled, so it counts only when
    // true is returned.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    color.a = 1;
    return HexByte(text, 1, color.r) && HexByte(text, 3, color.g) && HexByte(text, 5, color.b) &&
           (text.size() == 7 || HexByte(text, 7, color.a));
}

bool Unit(const nlohmann::json& value) {
    return value.is_number() && value >= 0 && value <= 1;
}

} // namespace

DataFile::DataFile(std::string relativePath) : name(std::move(relativePath)) {
    const std::string file = AssetFolder::Path(name);
    std::ifstream in(file);
    if (!in) {
        Report("Data file " + name + " is missing (looked for " + file + ")");
        return;
    }
    // With the last argument false, a syntax error gives a discarded value instead of an
    // exception.
    Json parsed = Json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Report("Data file " + name + " is not a JSON object");
        return;
    }
    root = std::move(parsed);
    loaded = true;
}

DataFile::DataFile(std::string name_, Json document) : name(std::move(name_)) {
    if (!document.is_object()) {
        Report("Data file " + name + " is not a JSON object");
        return;
    }
    root = std::move(document);
    loaded = true;
}

DataField DataFile::Root() const {
    return DataField(*this, &root, "");
}

void DataFile::Fault(const std::string& field, const std::string& problem) const {
    if (!loaded) return; // the file's one fault is already logged
    const std::string line = "Data file " + name + ": " + field + " " + problem;
    // A field read twice logs its fault once; two different problems of one field give two lines.
    if (std::find(faults.begin(), faults.end(), line) == faults.end()) Report(line);
}

void DataFile::Report(const std::string& line) const {
    faults.push_back(line);
    Log::Error(line);
}

// Keeps pointers to the file and into its parsed document, so a field must not outlive its
// DataFile.
DataField::DataField(const DataFile& file_, const Json* value_, std::string path_)
    : file(&file_), value(value_), path(std::move(path_)) {}

// In a file {"a": 1}, reading ["b"]["c"] reports "b is missing", since "c" takes over what "b"
// recorded; reading ["a"]["c"] reports "a is not an object".
DataField DataField::Absent(std::string childPath, const std::string& at,
                            const std::string& problem) const {
    DataField child(*file, nullptr, std::move(childPath));
    // Below an absent field, the fault is where that one went missing.
    child.absentAt = value ? at : absentAt;
    child.absentProblem = value ? problem : absentProblem;
    return child;
}

DataField DataField::operator[](const std::string& key) const {
    std::string childPath = path.empty() ? key : path + "." + key;
    if (value && value->is_object()) {
        const auto found = value->find(key);
        if (found != value->end()) return DataField(*file, &*found, std::move(childPath));
        // childPath is passed twice, so it is copied: moving it into the first parameter could
        // empty the string that the second refers to.
        return Absent(childPath, childPath, "is missing");
    }
    return Absent(std::move(childPath), path, "is not an object");
}

DataField DataField::operator[](size_t index) const {
    std::string childPath = path + "[" + std::to_string(index) + "]";
    if (value && value->is_array()) {
        if (index < value->size()) return DataField(*file, &(*value)[index], std::move(childPath));
        return Absent(childPath, childPath, "is missing");
    }
    return Absent(std::move(childPath), path, "is not an array");
}

// Without a value the given problem is ignored in favour of the one recorded by Absent, which is
// why Present can pass an empty text.
void DataField::Fault(const std::string& problem) const {
    if (value)
        file->Fault(path, problem);
    else
        file->Fault(absentAt, absentProblem);
}

const DataField::Json* DataField::Present() const {
    if (!value) Fault("");
    return value;
}

size_t DataField::Size(int expected) const {
    const Json* v = Present();
    if (!v) return 0;
    if (!v->is_array()) {
        Fault("is not an array");
        return 0;
    }
    // A wrong count is logged but the real one is returned: five entries where three are expected
    // give 5, so callers must not take the result to equal expected. A negative expected skips the
    // check.
    if (expected >= 0 && v->size() != static_cast<size_t>(expected))
        Fault("has " + std::to_string(v->size()) + " entries, not " + std::to_string(expected));
    return v->size();
}

std::vector<std::string> DataField::Keys() const {
    std::vector<std::string> keys;
    const Json* v = Present();
    if (!v) return keys;
    if (!v->is_object()) {
        Fault("is not an object");
        return keys;
    }
    for (const auto& [key, member] : v->items())
        keys.push_back(key);
    return keys;
}

bool DataField::OnlyFields(std::initializer_list<std::string_view> known) const {
    const Json* v = Present();
    if (v && !v->is_object()) Fault("is not an object");
    if (!v || !v->is_object()) return false;
    // Going through operator[] gives the fault the field's full path. Unknown fields are only
    // logged: the result is still true, and false means there was no object to look at.
    for (const auto& [key, member] : v->items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            (*this)[key].Fault("is not a known field");
    return true;
}

float DataField::Number(float low, float high, float fallback) const {
    const Json* v = Present();
    if (!v) return fallback;
    // Both ends are allowed: a range from 0 to 1 takes 1 and answers 1.5 with the fallback, which
    // is not itself checked against the range.
    if (!v->is_number() || *v < low || *v > high) {
        Fault("is not a number " + Between(low, high));
        return fallback;
    }
    return v->get<float>();
}

int DataField::Int(int low, int high, int fallback) const {
    const Json* v = Present();
    if (!v) return fallback;
    // 3.0 is refused although it is whole, since a JSON number written with a decimal point is
    // stored as floating point.
    if (!v->is_number_integer() || *v < low || *v > high) {
        Fault("is not a whole number " + Between(low, high));
        return fallback;
    }
    return v->get<int>();
}

bool DataField::Bool(bool fallback) const {
    const Json* v = Present();
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Fault("is not true or false");
        return fallback;
    }
    return v->get<bool>();
}

std::string DataField::String(const std::string& fallback) const {
    const Json* v = Present();
    if (!v) return fallback;
    if (!v->is_string()) {
        Fault("is not a string");
        return fallback;
    }
    return v->get<std::string>();
}

std::vector<std::string> DataField::Strings() const {
    std::vector<std::string> strings;
    for (size_t i = 0, count = Size(); i < count; ++i) {
        std::string entry = (*this)[i].String();
        // Empty entries are dropped, so the result may be shorter than the array and its indexes
        // need not match the file's.
        if (!entry.empty()) strings.push_back(std::move(entry));
    }
    return strings;
}

Color DataField::ColorOf(Color fallback) const {
    const Json* v = Present();
    if (!v) return fallback;
    Color color;
    if (v->is_string() && HexColor(v->get<std::string>(), color)) return color;
    if (v->is_array() && v->size() == 4 && std::all_of(v->begin(), v->end(), Unit))
        return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
                (*v)[3].get<float>()};
    Fault("is not a colour: \"#rrggbb\", \"#rrggbbaa\" or four numbers from 0 to 1");
    return fallback;
}

Vector2 DataField::Pair(float low, float high, Vector2 fallback) const {
    const Json* v = Present();
    if (!v) return fallback;
    const auto inRange = [&](const Json& n) { return n.is_number() && n >= low && n <= high; };
    // One bad number refuses the whole pair: with a range from 0 to 10, [3, 12] gives the fallback
    // for both x and y.
    if (!v->is_array() || v->size() != 2 || !std::all_of(v->begin(), v->end(), inRange)) {
        Fault("is not [x, y] with numbers " + Between(low, high));
        return fallback;
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}
