// A private PostgreSQL server for the tests and the benchmarks: a cluster made in a new
// temporary folder, reached only through a Unix socket in that folder, stopped and removed
// with the object. PostgreSQL refuses to run as root: as root, the server programs run as the
// postgres user, who is given the folder.
//
// It also points the ODBC driver manager at a configuration of its own in the folder
// (ODBCSYSINI), naming the drivers by their files: the system's registration asks the
// PostgreSQL driver to write a log file of every connection.
#pragma once

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace ryx::testing {

class PostgresCluster {
  public:
    // `firstAccessRules`: lines put before the cluster's own in pg_hba.conf, such as
    // "local all clerk scram-sha-256" for a user who must give a password.
    explicit PostgresCluster(const std::string& firstAccessRules = "") {
        stopServersOfEndedRuns();
        std::string pattern = (std::filesystem::temp_directory_path() / "ryx-pg-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        std::ofstream(folder_ / "owner.pid") << getpid() << "\n";
        port_ = 20000 + getpid() % 20000;
        if (geteuid() == 0) {
            const passwd* user = getpwnam("postgres");
            if (!user || chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0)
                throw std::runtime_error("running as root, and there is no postgres user");
            asServer_ = "runuser -u postgres -- ";
        }
        std::ofstream(folder_ / "odbcinst.ini")
            << "[PostgreSQL Unicode]\nDriver=" RYX_PSQLODBC_DRIVER
               "\n\n[SQLite3]\nDriver=" RYX_SQLITEODBC_DRIVER "\n";
        setenv("ODBCSYSINI", folder_.c_str(), 1);
        server("initdb -D " + (folder_ / "data").string() +
                   " -A trust -U postgres -E UTF8 --locale=C.UTF-8 --no-sync",
               "initdb.log");
        const auto rules = folder_ / "data" / "pg_hba.conf";
        const std::string own = contents(rules.string());
        std::ofstream(rules, std::ios::trunc) << firstAccessRules << "\n" << own;
        start();
    }
    ~PostgresCluster() {
        if (running_) stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    void start() {
        server("pg_ctl -D " + (folder_ / "data").string() + " -l " +
                   (folder_ / "server.log").string() + " -w -o '-p " + std::to_string(port_) +
                   " -k " + folder_.string() + " -c listen_addresses= -c fsync=off' start",
               "pg_ctl.log");
        running_ = true;
    }
    void stop() {
        running_ = false;
        server("pg_ctl -D " + (folder_ / "data").string() + " -m fast -w stop", "pg_ctl.log");
    }
    // Stops the server as a crash or a power cut would: every connection ends at once, in the
    // middle of whatever it was sending.
    void stopNow() {
        running_ = false;
        server("pg_ctl -D " + (folder_ / "data").string() + " -m immediate -w stop", "pg_ctl.log");
    }

    const std::filesystem::path& folder() const { return folder_; }
    int port() const { return port_; }
    // The connection string of a database, for the user and password in `login`.
    std::string connectionString(const std::string& database,
                                 const std::string& login = "Uid=postgres") const {
        return "Driver={PostgreSQL Unicode};Servername=" + folder_.string() +
               ";Port=" + std::to_string(port_) + ";Database=" + database + ";" + login;
    }

    // The URI and the libpq key=value text of a database, for libpq itself.
    std::string uri(const std::string& database, const std::string& user = "postgres") const {
        return "postgresql://" + user + "@/" + database + "?host=" + folder_.string() +
               "&port=" + std::to_string(port_);
    }
    std::string keywordText(const std::string& database,
                            const std::string& login = "user=postgres") const {
        return "host=" + folder_.string() + " port=" + std::to_string(port_) +
               " dbname=" + database + " " + login;
    }

    // Runs SQL (statements, or a script) in a database through psql.
    void sql(const std::string& database, const std::string& statements) const {
        const std::string log = (folder_ / "psql.log").string();
        FILE* psql =
            popen(("psql -X -q -v ON_ERROR_STOP=1 -h " + folder_.string() + " -p " +
                   std::to_string(port_) + " -U postgres -d " + database + " >" + log + " 2>&1")
                      .c_str(),
                  "w");
        if (!psql) throw std::runtime_error("cannot run psql");
        std::fputs(statements.c_str(), psql);
        if (pclose(psql) != 0) throw std::runtime_error("psql failed: " + contents(log));
    }
    // The rows of a query through psql, a line each, the values separated by "|".
    std::string query(const std::string& database, const std::string& select) const {
        const std::string out = (folder_ / "query.out").string();
        sql(database,
            "\\o " + out + "\n\\pset format unaligned\n\\pset tuples_only on\n" + select + ";\n");
        return contents(out);
    }
    // A database whose text sorts by byte, as SQLite's does.
    void createDatabase(const std::string& name) const {
        sql("postgres",
            "CREATE DATABASE " + name + " TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C';");
    }

  private:
    // A run that crashed never stopped its server: the servers whose owner process has ended
    // are stopped and their folders removed, so none outlives the next run.
    void stopServersOfEndedRuns() {
        std::error_code ignored;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ignored)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("ryx-pg-", 0) != 0) continue;
            pid_t owner = 0;
            std::ifstream(entry.path() / "owner.pid") >> owner;
            if (owner <= 0 || kill(owner, 0) == 0 || errno != ESRCH) continue;
            folder_ = entry.path();
            asServer_ = geteuid() == 0 ? "runuser -u postgres -- " : "";
            try {
                server("pg_ctl -D " + (folder_ / "data").string() + " -m immediate -w stop",
                       "pg_ctl.log");
            } catch (const std::runtime_error&) {
                // Stopped already.
            }
            std::filesystem::remove_all(folder_, ignored);
        }
        folder_.clear();
    }

    // Runs a server program, as the postgres user when the test runs as root.
    void server(const std::string& command, const std::string& log) const {
        const std::string file = (folder_ / log).string();
        const std::string bin = RYX_PG_BIN_DIR;
        if (bin.empty())
            throw std::runtime_error(
                "the PostgreSQL server programs were not found when the "
                "build was configured (scripts/setup.sh installs them)");
        if (std::system((asServer_ + bin + "/" + command + " >" + file + " 2>&1").c_str()) != 0)
            throw std::runtime_error(command.substr(0, command.find(' ')) +
                                     " failed: " + contents(file));
    }
    static std::string contents(const std::string& file) {
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
    int port_ = 0;
    std::string asServer_;
    bool running_ = false;
};

}  // namespace ryx::testing
