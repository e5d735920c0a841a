/*
 * Runs a sound through the external sox program: it is written to a WAV file in a temporary
 * folder, processed by a shell command and read back.
 */
#include "synth/Sox.h"

#include "synth/WavFile.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace synth {
namespace {

std::string Quoted(const std::string& word) {
    // Single quotes make the shell take a word literally, and a quote inside would end that early,
    // so such words are refused.
    if (word.find('\'') != std::string::npos)
        throw std::invalid_argument("sox: a quote in '" + word + "'");
    return "'" + word + "'";
}

} // namespace

Sound ApplySox(const Sound& input, const std::vector<std::string>& effects) {
    // Together with the process id, the atomic counter gives concurrent calls separate folders.
    static std::atomic<int> runs = 0;
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() /
        ("lettertrain-sox-" + std::to_string(getpid()) + "-" + std::to_string(runs++));
    fs::create_directories(dir);
    const fs::path in = dir / "in.wav", out = dir / "out.wav";
    WriteWav(in, input);
    std::string command = "sox -R -V1 " + Quoted(in.string()) + " " + Quoted(out.string());
    for (const std::string& word : effects)
        command += " " + Quoted(word);
    command += " rate " + std::to_string(input.sampleRate);
    const int status = std::system(command.c_str());
    Sound result;
    if (status == 0) result = ReadWav(out);
    // The folder goes before the status check throws, so a failed sox run leaves no files behind.
    fs::remove_all(dir);
    if (status != 0)
        throw std::runtime_error("sox failed (status " + std::to_string(status) + "): " + command);
    return result;
}

} // namespace synth
