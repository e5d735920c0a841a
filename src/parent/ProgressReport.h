#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Store;

// A report for a teacher, written into a folder: for each child, the
// history as a table (<name>-history.csv) and the progress pictures of the
// corner as one drawing (<name>-progress.svg). Nothing is shown on the
// screen, so it runs without a window (lettertrain --report DIR).
namespace ProgressReport {

struct Result {
    std::vector<std::string> files; // the files written
    std::string error;              // empty when every file was written
};

// `now` dates the report and ends its two weeks of minutes.
Result Write(Store& store, const std::string& folder, int64_t now);

// Where the corner's report button writes: a dated folder under the
// user's documents ($XDG_DOCUMENTS_DIR, else ~/Documents, else the home folder).
std::string DefaultFolder(int64_t now);

} // namespace ProgressReport
