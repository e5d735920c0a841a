#pragma once
#include "TempFolder.h"

#include <string>
#include <vector>

// A PostgreSQL server of the tests' own: a cluster made with initdb in a temporary folder,
// listening only on a socket in that folder, stopped and removed at the end. When the tests
// run as root the server runs as the "postgres" user, since PostgreSQL refuses root. Throws
// with the reason when the server binaries are not installed or the server does not start:
// the tests then fail rather than pass without having run.
class PostgresCluster {
  public:
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // The one cluster of this test process, started on first use.
    static PostgresCluster& Shared();

    // Creates an empty database and gives the URL the service takes.
    std::string CreateDatabase();
    // The URL of an existing database.
    std::string Url(const std::string& database) const;
    // Stops the server, which closes every connection to it, and starts it again.
    void Restart();

  private:
    std::string Tool(const std::string& name) const;
    int Run(std::vector<std::string> args) const;

    TempFolder folder;
    std::string binaries;
    bool asPostgresUser = false;
    bool running = false;
    int databases = 0;
};
