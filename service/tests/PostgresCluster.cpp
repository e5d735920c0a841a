/*
 * Runs a private PostgreSQL server for the tests. The constructor finds the newest installed
 * programs, makes a cluster and starts it; CreateDatabase then gives each caller a new database,
 * reached through a socket in the temporary folder. The server's commands go through one helper,
 * which changes to the postgres user when the tests run as root. A command that fails during setup
 * or restart throws with the text of its log.
 */
#include "PostgresCluster.h"

#include "Command.h"

#include <pqxx/pqxx>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The newest installed server's programs: /usr/lib/postgresql/VERSION/bin.
std::string FindBinaries() {
    std::vector<fs::path> found;
    // With an error code, a missing folder gives an empty loop instead of an exception, so the
    // message below is reached.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error))
        if (fs::exists(entry.path() / "bin" / "initdb")) found.push_back(entry.path() / "bin");
    if (found.empty())
        throw std::runtime_error("the PostgreSQL tests need the server programs (initdb, pg_ctl) "
                                 "under /usr/lib/postgresql/*/bin: install the Debian package "
                                 "postgresql (scripts/install-deps.sh does)");
    // Compared as numbers, since as text 9 would sort after 16.
    std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
        return std::stoi(a.parent_path().filename()) < std::stoi(b.parent_path().filename());
    });
    return found.back().string();
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

PostgresCluster::PostgresCluster() : binaries(FindBinaries()), asPostgresUser(geteuid() == 0) {
    if (asPostgresUser) {
        const passwd* user = getpwnam("postgres");
        if (!user)
            throw std::runtime_error("running as root, the PostgreSQL tests need the "
                                     "\"postgres\" user that the postgresql package makes");
        // initdb and the server create their files here as postgres, so the folder must belong to
        // that user.
        if (chown(folder.Path().c_str(), user->pw_uid, user->pw_gid) != 0)
            throw std::runtime_error("cannot give the cluster's folder to the postgres user");
    }
    const std::string data = folder.File("data");
    if (Run({Tool("initdb"), "-D", data, "--auth=trust", "--no-sync", "-U", "postgres", "-E",
             "UTF8"}) != 0)
        throw std::runtime_error("initdb failed:\n" + ReadFile(folder.File("commands.log")));
    // No TCP at all: the socket lives in the private folder, so the port number cannot clash.
    if (Run({Tool("pg_ctl"), "-D", data, "-l", folder.File("server.log"), "-w", "-o",
             "-c listen_addresses= -k " + folder.Path().string() + " -p 5432 -c fsync=off",
             "start"}) != 0)
        throw std::runtime_error("the PostgreSQL server did not start:\n" +
                                 ReadFile(folder.File("server.log")));
    running = true;
}

PostgresCluster::~PostgresCluster() {
    // Immediate mode skips the closing checkpoint, as the data is thrown away; -w waits, so the
    // server is gone before the folder is removed.
    if (running) Run({Tool("pg_ctl"), "-D", folder.File("data"), "-m", "immediate", "-w", "stop"});
}

PostgresCluster& PostgresCluster::Shared() {
    static PostgresCluster cluster;
    return cluster;
}

std::string PostgresCluster::Url(const std::string& database) const {
    // A host that begins with a slash names the socket's directory.
    return "postgresql:///" + database + "?host=" + folder.Path().string() +
           "&port=5432&user=postgres";
}

void PostgresCluster::Restart() {
    // Fast mode disconnects clients instead of waiting for them, and restart reuses the options of
    // the first start, so earlier URLs stay valid.
    if (Run({Tool("pg_ctl"), "-D", folder.File("data"), "-l", folder.File("server.log"), "-m",
             "fast", "-w", "restart"}) != 0)
        throw std::runtime_error("the PostgreSQL server did not restart:\n" +
                                 ReadFile(folder.File("server.log")));
}

std::string PostgresCluster::CreateDatabase() {
    const std::string name = "leaderboard_" + std::to_string(++databases);
    pqxx::connection connection(Url("postgres"));
    // CREATE DATABASE cannot run inside a transaction block.
    pqxx::nontransaction(connection).exec("CREATE DATABASE " + name);
    return Url(name);
}

std::string PostgresCluster::Tool(const std::string& name) const {
    return binaries + "/" + name;
}

int PostgresCluster::Run(std::vector<std::string> args) const {
    // The -- ends runuser's own options, so that -D and the like reach the tool.
    if (asPostgresUser) args.insert(args.begin(), {"runuser", "-u", "postgres", "--"});
    return RunCommand(args, folder.File("commands.log"));
}
