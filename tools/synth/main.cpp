// asset_synth: makes the game's music, sound effects, alphabet song and the
// manifest of generated sounds. The build runs it; see
// cmake/GeneratedAssets.cmake.
//
//   asset_synth render OUTDIR PATH...    music and effects of the catalogue
//   asset_synth song OUTDIR              the alphabet song from OUTDIR's letter clips
//   asset_synth manifest OUTDIR PHRASES  OUTDIR/sounds/manifest.json
#include "synth/AlphabetSong.h"
#include "synth/Catalogue.h"
#include "synth/Manifest.h"
#include "synth/PhraseTable.h"
#include "synth/WavFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace synth;

namespace {

// The path needs a directory part, which is created if missing. The ordered JSON type keeps keys
// in the order they were inserted.
void WriteJson(const fs::path& path, const nlohmann::ordered_json& json) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path);
    out << json.dump(2) << "\n";
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Each path must equal a catalogue path exactly. The first unknown one throws, leaving the files
// before it already written.
void Render(const fs::path& outdir, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // The iterators come from separate calls, so Catalogue() has to return a reference to one
        // lasting container.
        const auto made = std::find_if(Catalogue().begin(), Catalogue().end(),
                                       [&](const MadeSound& s) { return s.path == path; });
        if (made == Catalogue().end()) throw std::invalid_argument("no sound is made as " + path);
        WriteWav(outdir / path, made->make(gameSampleRate));
    }
}

// Rounds to whole milliseconds but still returns seconds: 1.23456 becomes 1235 and then 1.235.
double Milliseconds(double seconds) {
    return std::round(seconds * 1000) / 1000;
}

// Needs the letter clips to be in OUTDIR already. Writes the song first and then its timings.
void Song(const fs::path& outdir) {
    // Each letter goes through sox on its own, so they are sung side by side.
    std::vector<std::future<Sound>> singing;
    for (const song::SungLetter& letter : song::Letters()) {
        // Relies on capital letters: 'C' gives 'c' and so letter_c.wav.
        const char lower = static_cast<char>(letter.letter - 'A' + 'a');
        const fs::path clip = outdir / "sounds/letters" / (std::string("letter_") + lower + ".wav");
        // The async policy forces a thread for each letter; the default could put the work off
        // until get(). The clip path is copied because it dies with this pass of the loop, while
        // the letter is held by reference, so what Letters() returns must outlive the tasks.
        singing.push_back(std::async(
            std::launch::async, [clip, &letter] { return song::Sing(ReadWav(clip), letter); }));
    }
    std::vector<Sound> sung;
    sung.reserve(singing.size());
    // Collecting in launch order keeps the clips in letter order, whichever finishes first. get()
    // rethrows a failure from its task, and the remaining futures wait for their threads as they
    // are destroyed.
    for (std::future<Sound>& clip : singing)
        sung.push_back(clip.get());
    const Sound sound = song::Render(sung, gameSampleRate);
    WriteWav(outdir / alphabetSongPath, sound);
    // Taken from the sung clips, not the clips read from disk, and in the same order as the
    // letters.
    std::vector<double> lengths;
    lengths.reserve(sung.size());
    for (const Sound& clip : sung)
        lengths.push_back(clip.Seconds());
    nlohmann::ordered_json letters = nlohmann::ordered_json::array();
    for (const song::LetterTiming& timing : song::Timings(lengths))
        letters.push_back({{"letter", std::string(1, timing.letter)},
                           {"start", Milliseconds(timing.start)},
                           {"end", Milliseconds(timing.end)}});
    WriteJson(outdir / alphabetSongTimingsPath,
              {{"letters", letters}, {"length", Milliseconds(sound.Seconds())}});
}

// Runs last, once the effects, the song and the phrase clips are all in OUTDIR.
void Manifest(const fs::path& outdir, const fs::path& phrases) {
    std::vector<ManifestEntry> entries;
    for (const MadeSound& made : Catalogue())
        entries.push_back({made.path, made.group});
    entries.push_back({alphabetSongPath, "AlphabetSong"});
    for (const Phrase& phrase : ReadPhraseTable(phrases))
        entries.push_back({"sounds/" + phrase.file + ".wav", phrase.group});
    // Every entry is checked before anything is written, so a missing file leaves any earlier
    // manifest untouched.
    for (const ManifestEntry& entry : entries)
        if (!fs::exists(outdir / entry.path))
            throw std::runtime_error("the generated file " + entry.path + " is missing");
    WriteJson(outdir / "sounds/manifest.json", ManifestJson(entries));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // Render takes at least one path, while the other two commands need an exact number of
        // arguments.
        if (args.size() >= 3 && args[0] == "render") {
            Render(args[1], {args.begin() + 2, args.end()});
        } else if (args.size() == 2 && args[0] == "song") {
            Song(args[1]);
        } else if (args.size() == 3 && args[0] == "manifest") {
            Manifest(args[1], args[2]);
        } else {
            std::cerr << "usage: asset_synth render OUTDIR PATH... | song OUTDIR | "
                         "manifest OUTDIR PHRASES\n";
            // 2 means the command line was not understood; 1 means the work itself failed.
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "asset_synth: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
