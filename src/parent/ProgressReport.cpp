/*
 * Turns each child's stored history into two files, a table of the plays and a drawing of the
 * summary. Write opens a store scope for one child at a time, reads the rows and works out the
 * summary under it, then hands both to the text builders and saves the results. The builders touch
 * neither store nor disk; they return whole strings. The first failed write ends the run, and the
 * result still lists what was saved before it.
 */
#include "parent/ProgressReport.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store/Store.h"
#include "parent/ChildProfiles.h"
#include "parent/ProgressHistory.h"
#include "parent/ProgressSummary.h"

namespace fs = std::filesystem;

namespace ProgressReport {

namespace {

// The text must fit in 64 characters with its end mark, as strftime leaves the buffer undefined
// otherwise; the short date formats used here stay well below that.
std::string LocalTime(int64_t time, const char* format) {
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

// to_chars writes a '.' whatever the locale, so a number can never bring a comma into the table
// and shift its columns. Up to seven significant digits are kept.
std::string Number(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    return std::string(text, end.ptr);
}

// A child's name as the start of a file name: letters, digits, '-' and '_'
// kept, anything else made '_'; "child" when nothing is left.
std::string FilePart(const std::string& name) {
    std::string part;
    for (unsigned char c : name)
        part += std::isalnum(c) || c == '-' || c == '_' ? static_cast<char>(c) : '_';
    return part.find_first_not_of('_') == std::string::npos ? "child" : part;
}

// A child's name is free text, and a bare '&' or '<' in it would make the drawing invalid XML.
// Other bytes pass through unchanged, so UTF-8 names stay whole.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Fields need no quoting: letters were checked by Parse, and neither the level names nor the
// numbers hold a comma. `score` is in milliseconds while `seconds` is in seconds. Each row's kind
// must be 0 to 7, which holds for rows that come from ProgressHistory::Rows.
std::string Csv(const std::vector<ProgressHistory::Row>& rows) {
    std::string csv = "time,level,letters,score,wrong_tries,seconds\n";
    for (const ProgressHistory::Row& row : rows)
        csv += LocalTime(row.time, "%Y-%m-%d %H:%M:%S") + "," + kindNames[row.kind] + "," +
               row.letters + "," + Number(row.score) + "," + std::to_string(row.wrongTries) + "," +
               Number(row.seconds) + "\n";
    return csv;
}

// Colours as the corner draws them.
const char* const kindColors[] = {"#ef476f", "#ff9f1c", "#ffc43d", "#57cc99",
                                  "#2ec4b6", "#3a86ff", "#6c63ff", "#9b5de5"};
// Indexed by belt in the order earned. The first is nearly white and shows up only because Svg
// puts a dark box behind it.
const char* const beltColors[] = {"#f4f4f4", "#ffd60a", "#ff9f1c", "#38b000",
                                  "#1e6bd6", "#8b5a2b", "#1b1b1b", "#c9a227"};

// x and y are the top left corner, as y grows downwards in the drawing. `fill` is written
// unescaped, so pass only plain colour constants.
void Rect(std::ostringstream& svg, float x, float y, float w, float h, const char* fill) {
    svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << w << "\" height=\"" << h
        << "\" fill=\"" << fill << "\"/>\n";
}

// y is the baseline of the text, not its top, and `anchor` says which part of the text sits at x:
// its start, middle or end.
void Label(std::ostringstream& svg, float x, float y, const std::string& text, int size = 18,
           const char* anchor = "start") {
    svg << "<text x=\"" << x << "\" y=\"" << y << "\" font-size=\"" << size << "\" text-anchor=\""
        << anchor << "\">" << Escaped(text) << "</text>\n";
}

// Everything is placed by hand on a sheet of 1000 by 900: letter strips and belts above, the two
// plots side by side below from y 430 to 730. Moving one part means checking its neighbours.
std::string Svg(const std::string& name, const ProgressSummary& s, int64_t now) {
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"900\" "
           "font-family=\"sans-serif\" fill=\"#2b2d42\">\n";
    Rect(svg, 0, 0, 1000, 900, "#ffffff");
    Label(svg, 30, 40, name + " - " + LocalTime(now, "%Y-%m-%d"), 26);
    // Letters done, a strip of 26 a level kind, and the hardest letters.
    for (int i = 0; i < 26; ++i)
        Label(svg, 212 + i * 22, 75, std::string(1, static_cast<char>('A' + i)), 14, "middle");
    Label(svg, 800, 75, "Hardest", 16);
    for (int k = 0; k < ProgressSummary::kinds; ++k) {
        // Rows are 30 apart and 24 high, so the last one (k = 7) runs from 295 to 319 and ends
        // above the belts at 338.
        const float y = 85 + k * 30;
        Label(svg, 190, y + 19, kindNames[k], 16, "end");
        for (int i = 0; i < 26; ++i)
            Rect(svg, 202 + i * 22, y, 20, 24, s.kind[k].done[i] ? kindColors[k] : "#dde3ea");
        std::string hardest;
        for (const ProgressSummary::Hard& h : s.kind[k].hardest)
            hardest += (hardest.empty() ? "" : " ") + std::string(1, h.letter);
        Label(svg, 800, y + 19, hardest.empty() ? "-" : hardest, 16);
    }
    Label(svg, 190, 360, "Belts", 16, "end");
    for (int b = 0; b < ProgressSummary::kinds; ++b) {
        Rect(svg, 202 + b * 70, 338, 60, 30, "#2b2d42");
        Rect(svg, 205 + b * 70, 341, 54, 24, b < s.progressNumber ? beltColors[b] : "#dde3ea");
    }
    // Scores over time, a line a kind.
    constexpr float plotX = 80, plotY = 430, plotW = 380, plotH = 300;
    Label(svg, plotX, plotY - 15, "Scores in seconds (lower is better)", 16);
    // The extremes start crossed over, so first > last later means that no score was found.
    int64_t first = INT64_MAX, last = INT64_MIN;
    // Starting at 1 keeps the scale above zero with no scores at all; the rounding below then
    // makes it 10.
    float top = 1;
    for (const ProgressSummary::Kind& kind : s.kind)
        for (const auto& [time, score] : kind.scores) {
            first = std::min(first, time);
            last = std::max(last, time);
            top = std::max(top, score / 1000);
        }
    // Up to the next multiple of ten seconds: a slowest score of 23.4 gives a plot that ends at
    // 30.
    top = std::ceil(top / 10) * 10;
    svg << "<polyline points=\"" << plotX << "," << plotY << " " << plotX << "," << plotY + plotH
        << " " << plotX + plotW << "," << plotY + plotH
        << "\" fill=\"none\" stroke=\"#2b2d42\" stroke-width=\"2\"/>\n";
    Label(svg, plotX - 5, plotY + 5, Number(top), 14, "end");
    Label(svg, plotX - 5, plotY + plotH, "0", 14, "end");
    if (first <= last) {
        Label(svg, plotX, plotY + plotH + 20, LocalTime(first, "%Y-%m-%d"), 14);
        Label(svg, plotX + plotW, plotY + plotH + 20, LocalTime(last, "%Y-%m-%d"), 14, "end");
    }
    for (int k = 0; k < ProgressSummary::kinds; ++k) {
        if (s.kind[k].scores.empty()) continue;
        svg << "<polyline fill=\"none\" stroke-width=\"2.5\" stroke=\"" << kindColors[k]
            << "\" points=\"";
        for (const auto& [time, score] : s.kind[k].scores) {
            // Plays are spread by their time between the first and the last. When all share one
            // moment the span is zero, so they go to the middle rather than divide by it.
            const float x = plotX + (last > first ? plotW * static_cast<float>(time - first) /
                                                        static_cast<float>(last - first)
                                                  : plotW / 2);
            // The share is taken from 1 because y grows downwards: 15000 ms with a top of 30 is
            // half way, at y = 430 + 300 * 0.5 = 580. Scores may be negative, and the clamp keeps
            // those on the axis.
            svg << x << "," << plotY + plotH * (1 - std::clamp(score / 1000 / top, 0.0f, 1.0f))
                << " ";
        }
        svg << "\"/>\n";
        // The legend has four kinds a row: kind 5 is in column 1 of the second row, at x = 175, y
        // = 794.
        Rect(svg, plotX + (k % 4) * 95, plotY + plotH + 40 + (k / 4) * 24, 14, 14, kindColors[k]);
        // Names are cut to 11 characters to fit the 95 units of a column, so "Reading capitals"
        // becomes "Reading cap".
        Label(svg, plotX + (k % 4) * 95 + 18, plotY + plotH + 52 + (k / 4) * 24,
              std::string(kindNames[k]).substr(0, 11), 12);
    }
    // Minutes a day over the last two weeks.
    constexpr float barX = 560, barW = 400;
    Label(svg, barX, plotY - 15, "Minutes played a day", 16);
    // At least 1, so that the scale is never zero; rounded up to a multiple of five, 12 minutes
    // gives 15 and an idle fortnight gives 5.
    float most = 1;
    for (float m : s.minutesPerDay)
        most = std::max(most, m);
    most = std::ceil(most / 5) * 5;
    Label(svg, barX - 5, plotY + 5, Number(most), 14, "end");
    Label(svg, barX - 5, plotY + plotH, "0", 14, "end");
    svg << "<polyline points=\"" << barX << "," << plotY << " " << barX << "," << plotY + plotH
        << " " << barX + barW << "," << plotY + plotH
        << "\" fill=\"none\" stroke=\"#2b2d42\" stroke-width=\"2\"/>\n";
    const float slot = barW / ProgressSummary::days;
    for (int d = 0; d < ProgressSummary::days; ++d) {
        const float h = plotH * std::clamp(s.minutesPerDay[d] / most, 0.0f, 1.0f);
        // The bar hangs from its top edge, so it starts `h` above the axis. Taking 8 off the
        // slot's width of about 28.6 leaves a gap of 4 on either side.
        Rect(svg, barX + d * slot + 4, plotY + plotH - h, slot - 8, h, "#3a86ff");
        // Half a day is added because days of 23 or 25 hours shift the count of 86400 seconds by
        // an hour; noon still falls on the right date where midnight might not.
        Label(svg, barX + (d + 0.5f) * slot, plotY + plotH + 20,
              LocalTime(s.firstDay + d * 86400 + 43200, "%d"), 12, "middle");
    }
    svg << "</svg>\n";
    return svg.str();
}

bool WriteFile(const fs::path& path, const std::string& text, Result& result) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closed before the test, because the last buffered text is only written then and a full disk
    // may show up no earlier. A file that could not be opened fails the same test.
    out.close();
    if (!out) {
        result.error = "cannot write " + path.string();
        return false;
    }
    result.files.push_back(path.string());
    return true;
}

} // namespace

// With no children the folder is made and the result holds neither files nor an error.
Result Write(Store& store, const std::string& folder, int64_t now) {
    store.SetScopedKeys(ChildProfiles::OwnKeys());
    Result result;
    std::error_code ec;
    // A folder that exists already is no error, and its files of the same names are overwritten.
    fs::create_directories(folder, ec);
    if (ec) {
        result.error = "cannot make the folder " + folder + ": " + ec.message();
        return result;
    }
    for (const ChildProfiles::Child& child : ChildProfiles::List(store)) {
        // The scope must outlive both reads below: they pass an empty key prefix and count on it
        // to select this child.
        ChildProfiles::Scope scope(store, child.place);
        const std::vector<ProgressHistory::Row> rows = ProgressHistory::Rows(store, "");
        const ProgressSummary summary = ProgressSummary::Of(store, "", rows, now);
        // Two children of one name (or of none) get their place too.
        std::string file = FilePart(child.name);
        // File parts are compared, not names, as "Ann B" and "Ann_B" would give the same file. Two
        // children called Ann at places 1 and 3 become "Ann-1" and "Ann-3". Once the place is
        // added, a third Ann no longer matches, so it is not added twice.
        for (const ChildProfiles::Child& other : ChildProfiles::List(store))
            if (other.place != child.place && FilePart(other.name) == file)
                file += "-" + std::to_string(child.place);
        if (!WriteFile(fs::path(folder) / (file + "-history.csv"), Csv(rows), result) ||
            !WriteFile(fs::path(folder) / (file + "-progress.svg"),
                       Svg(child.name.empty() ? "Child " + std::to_string(child.place) : child.name,
                           summary, now),
                       result))
            break;
    }
    return result;
}

std::string DefaultFolder(int64_t now) {
    const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset. The temporary folder is the last resort.
    fs::path base = documents && *documents ? fs::path(documents)
                    : home && *home         ? fs::path(home)
                                            : fs::temp_directory_path();
    // Only a base that did not come from XDG_DOCUMENTS_DIR gets the subfolder, and only if it is
    // there already.
    if (!(documents && *documents) && fs::is_directory(base / "Documents")) base /= "Documents";
    // The name goes down to the minute, so two reports within one minute share a folder and the
    // later one replaces the earlier.
    return (base / ("Letter Train report " + LocalTime(now, "%Y-%m-%d %H%M"))).string();
}

} // namespace ProgressReport
