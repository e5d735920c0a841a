#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace synth {

// One line of the phrase table (assets/voices/phrases.tsv).
struct Phrase {
    std::string file;  // path under sounds/, without .wav
    std::string group; // the sound group that plays it
    double speed;      // speaking speed, 1 = the voice's own
    std::string text;
};

// Reads the table: four tab-separated columns a line; blank lines and lines
// starting with '#' are skipped. Throws std::runtime_error naming the line
// of a malformed entry.
std::vector<Phrase> ReadPhraseTable(const std::filesystem::path& path);

} // namespace synth
