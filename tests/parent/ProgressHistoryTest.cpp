/*
 * Checks how a child's played rows are stored, summed up and exported. Rows made by Played go into
 * a Store through ProgressHistory::Append, or are written straight to its "History.<n>" keys to
 * set up a full or damaged history, and are read back with Rows. The summary test instead hands
 * its rows to ProgressSummary::Of and sets only the level counters in the store. The report test
 * compares the written CSV with what Rows returns, then searches the text of the SVG.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/store/Store.h"
#include "parent/ProgressHistory.h"
#include "parent/ProgressReport.h"
#include "parent/ProgressSummary.h"

namespace fs = std::filesystem;

namespace {

using ProgressHistory::Row;

Row Played(int64_t time, int kind, const std::string& letters, int wrong, float seconds) {
    Row row;
    row.time = time;
    row.kind = kind;
    row.letters = letters;
    row.wrongTries = wrong;
    row.seconds = seconds;
    // Score follows from the other two values: 12.5 s with 3 wrong tries gives 12500 + 600 =
    // 13100.
    row.score = seconds * 1000 + 200.0f * wrong;
    return row;
}

TEST(ProgressHistory, RowsComeBackInOrderAndTheOldestMakeWayPastTheCapacity) {
    Store store;
    store.Open(":memory:");
    // A full history, written as the game writes its rows.
    for (int i = 0; i < ProgressHistory::capacity; ++i) {
        Row row = Played(1000 + i, i % 8, "", 0, 1);
        row.sequence = i;
        store.SetString("History." + std::to_string(i), ProgressHistory::Format(row));
    }
    // The history is full, so these two appends push out sequences 0 and 1, with times 1000 and
    // 1001, and numbering carries on at capacity and capacity + 1.
    ProgressHistory::Append(store, "", Played(9000, 4, "Q", 3, 12.5f));
    ProgressHistory::Append(store, "", Played(9001, 5, "bd", 2, 80));
    const auto rows = ProgressHistory::Rows(store, "");
    ASSERT_EQ(rows.size(), static_cast<size_t>(ProgressHistory::capacity));
    EXPECT_EQ(rows.front().time, 1002) << "the two oldest made way";
    EXPECT_EQ(rows[rows.size() - 2].letters, "Q");
    EXPECT_EQ(rows.back().sequence, ProgressHistory::capacity + 1);
    EXPECT_EQ(rows.back().letters, "bd");
    EXPECT_EQ(rows.back().wrongTries, 2);
    EXPECT_FLOAT_EQ(rows.back().seconds, 80);
    // Another child's rows are apart.
    EXPECT_TRUE(ProgressHistory::Rows(store, "Child2.").empty());
}

TEST(ProgressHistory, DamagedRowsAreLeftOut) {
    Store store;
    store.Open(":memory:");
    ProgressHistory::Append(store, "", Played(5, 0, "A", 0, 3));
    // Besides an empty and a short row, these spoil one field at a time: a third of 9, a fifth of
    // nan, a sixth of -1, an eighth too many, a first that is no number.
    const char* damaged[] = {"",
                             "1;2;3",
                             "1;2;9;A;5;0;1",
                             "1;2;0;A;nan;0;1",
                             "1;2;0;A;5;-1;1",
                             "1;2;0;A;5;0;1;extra",
                             "x;2;0;A;5;0;1"};
    // Starts at 1 to leave slot 0 to the good row; the seven damaged texts take slots 1 to 7.
    int slot = 1;
    for (const char* text : damaged)
        store.SetString("History." + std::to_string(slot++), text);
    store.SetInt("History.9", 4);
    const auto rows = ProgressHistory::Rows(store, "");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].letters, "A");
    ProgressHistory::Append(store, "", Played(6, 1, "", 0, 3));
    EXPECT_EQ(ProgressHistory::Rows(store, "").size(), 2u);
}

TEST(ProgressSummary, HardestLettersMinutesADayAndLettersDone) {
    Store store;
    store.Open(":memory:");
    store.SetInt("LevelList", 2); // capital reading and matching completed
    store.SetInt("ReadSmall", 3);
    const int64_t now = std::time(nullptr);
    const int64_t day = 86400;
    // Minutes are kept for 14 days with today at index 13, so two days ago is index 11. The
    // 20-day-old row falls outside them but still counts towards the hardest letters and the
    // scores.
    std::vector<Row> rows = {Played(now - 20 * day, 0, "A", 9, 60), // before the two weeks
                             Played(now - 2 * day, 0, "B", 4, 120),
                             Played(now - 2 * day, 0, "C", 4, 240),
                             Played(now - 2 * day, 0, "D", 1, 30),
                             Played(now, 0, "E", 0, 60),
                             Played(now, 0, "B", 1, 60),
                             Played(now, 3, "bdb", 3, 300),
                             Played(now, 6, "X", 0, 30)};
    const ProgressSummary s = ProgressSummary::Of(store, "", rows, now);
    // A: 9 wrong tries; B: 4 + 1; C: 4 and slower than D's 1; E: none.
    std::string hardest;
    for (const auto& h : s.kind[0].hardest)
        hardest += h.letter;
    EXPECT_EQ(hardest, "ABCDE");
    ASSERT_EQ(s.kind[3].hardest.size(), 2u);
    // b occurs twice in "bdb" and d once, so b gets 2 of the row's 3 wrong tries.
    EXPECT_EQ(s.kind[3].hardest[0].letter, 'b');
    EXPECT_EQ(s.kind[3].hardest[0].misses, 2);
    EXPECT_FLOAT_EQ(s.minutesPerDay[13], (60 + 60 + 300 + 30) / 60.0f);
    EXPECT_FLOAT_EQ(s.minutesPerDay[11], (120 + 240 + 30) / 60.0f);
    EXPECT_FLOAT_EQ(s.minutesPerDay[0], 0);
    EXPECT_TRUE(s.kind[1].done[25]) << "matching capitals completed";
    // A count of 3 marks indices 0 to 2 as done and leaves index 3 open.
    EXPECT_TRUE(s.kind[2].done[2]);
    EXPECT_FALSE(s.kind[2].done[3]);
    EXPECT_TRUE(s.kind[6].done[23]) << "a letter played shows as done";
    EXPECT_EQ(s.kind[0].scores.size(), 6u);
}

std::string Read(const fs::path& path) {
    // A file that can't be opened reads as empty text, so a missing CSV shows up as a failed
    // header check.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProgressReport, TheFilesHoldTheHistoryAsKept) {
    // The process id keeps test runs going at the same time out of each other's folder; clearing
    // it first removes what an earlier process with the same id left.
    const fs::path folder = fs::temp_directory_path() / ("report-test-" + std::to_string(getpid()));
    fs::remove_all(folder);
    Store store;
    store.Open(":memory:");
    store.SetString("UserName", "Ana <Maria>");
    store.SetInt("LevelList", 2);
    const int64_t now = std::time(nullptr);
    ProgressHistory::Append(store, "", Played(now - 90, 0, "K", 2, 41.5f));
    ProgressHistory::Append(store, "", Played(now - 60, 1, "MW", 2, 130));
    ProgressHistory::Append(store, "", Played(now, 2, "k", 0, 20));

    const ProgressReport::Result result = ProgressReport::Write(store, folder.string(), now);
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.files.size(), 2u);
    // The space, < and > of the name each become an underscore in the file name.
    const std::string csv = Read(folder / "Ana__Maria_-history.csv");
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "time,level,letters,score,wrong_tries,seconds");
    const auto rows = ProgressHistory::Rows(store, "");
    for (const Row& row : rows) {
        ASSERT_TRUE(std::getline(lines, line));
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string f; std::getline(split, f, ',');)
            fields.push_back(f);
        ASSERT_EQ(fields.size(), 6u) << line;
        EXPECT_EQ(fields[1], kindNames[row.kind]);
        EXPECT_EQ(fields[2], row.letters);
        EXPECT_FLOAT_EQ(std::stof(fields[3]), row.score);
        EXPECT_EQ(std::stoi(fields[4]), row.wrongTries);
        EXPECT_FLOAT_EQ(std::stof(fields[5]), row.seconds);
    }
    EXPECT_FALSE(std::getline(lines, line)) << "one line a row";

    const std::string svg = Read(folder / "Ana__Maria_-progress.svg");
    EXPECT_NE(svg.find("Ana &lt;Maria&gt;"), std::string::npos) << "the name is escaped";
    EXPECT_EQ(svg.find("<Maria>"), std::string::npos);
    // 26 cells a kind, the belts in two layers, the background, the bars of
    // the days played (one, today) and the legend of the kinds played.
    size_t rects = 0;
    for (size_t at = svg.find("<rect"); at != std::string::npos; at = svg.find("<rect", at + 1))
        ++rects;
    EXPECT_EQ(rects, 1 + 8 * 26 + 16 + 14 + 3);
    // Five of the eight kinds have no rows here; a 0/0 among the drawn numbers would print as nan.
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    fs::remove_all(folder);
}

} // namespace
