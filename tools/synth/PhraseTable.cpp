/*
 * Loads the phrase table one line at a time: split at tabs, check, then append. The first
 * malformed line throws, so the caller gets the complete table or none of it.
 */
#include "synth/PhraseTable.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace synth {

std::vector<Phrase> ReadPhraseTable(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<Phrase> phrases;
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the line in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> columns;
        std::istringstream fields(line);
        // Splitting this way yields no column after a final tab, so a line with an empty text
        // fails the column count below.
        for (std::string column; std::getline(fields, column, '\t');)
            columns.push_back(column);
        const auto bad = [&](const std::string& why) {
            return std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + why);
        };
        if (columns.size() != 4) throw bad("a line has four tab-separated columns");
        Phrase phrase{columns[0], columns[1], 0, columns[3]};
        const std::string& speed = columns[2];
        const auto [end, error] =
            std::from_chars(speed.data(), speed.data() + speed.size(), phrase.speed);
        // The end check refuses trailing characters: "1.5x" parses as 1.5 but stops at the x.
        if (error != std::errc() || end != speed.data() + speed.size() || phrase.speed <= 0)
            throw bad("the speed '" + speed + "' is not a positive number");
        if (phrase.file.empty() || phrase.group.empty() || phrase.text.empty())
            throw bad("the file, group and text must not be empty");
        phrases.push_back(phrase);
    }
    return phrases;
}

} // namespace synth
