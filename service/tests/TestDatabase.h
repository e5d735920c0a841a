#pragma once
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

enum class Backend { Sqlite, Postgres };

// Names the cases of a test run on both back ends ("Sqlite", "Postgres").
std::string BackendName(const testing::TestParamInfo<Backend>& info);
void PrintTo(Backend backend, std::ostream* out);

// An empty database for one test: a SQLite file in a temporary folder, or a new database in
// the tests' own PostgreSQL cluster. The test may also run SQL on it directly, to lay out an
// old schema or to look at what was stored.
class TestDatabase {
  public:
    explicit TestDatabase(Backend backend);

    const std::string& Url() const { return url; }
    void Exec(const std::string& sql) const;
    // The first column of the first row, as text.
    std::string Query(const std::string& sql) const;

  private:
    Backend backend;
    TempFolder folder;
    std::string url;
};
