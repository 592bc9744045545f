// ryx-report: a saved criteria set, as an SQL condition for another engine or a scheduler, or
// as the demo's policy report run without a display.
//
//   ryx-report sql --criteria SET.json --dialect sqlite|postgresql [--column-map C=COL,...]
//                  [--database NAME] [--today YYYY-MM-DD]
//   ryx-report run --criteria SET.json --database NAME [--today YYYY-MM-DD]
//                  --csv OUT.csv --pdf OUT.pdf
//
// What it prints goes to standard output in one piece once everything is done; a fault is one
// line on standard error and exit status 1 (2 for a command line it does not understand), and
// no file it would have written is changed. `run` checks its outputs before it reads anything:
// each may be a regular file, which it replaces, or a name not taken yet in a folder it may
// write; a folder, a device, a FIFO, a socket or a symbolic link is refused, and so is the
// database, the criteria set or the other output under any name. The CSV and the PDF are
// written beside their names and renamed into place together once both are complete; only a
// rename of the PDF failing just after the CSV's leaves the new CSV beside the earlier PDF (each
// whole), and the message says so.
#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "criteria_screen.h"
#include "report_outputs.h"
#include "run_command.h"
#include "ryx/errors.h"
#include "sql_command.h"

namespace {

constexpr const char* kUsage =
    "usage: ryx-report sql --criteria SET.json --dialect sqlite|postgresql\n"
    "                      [--column-map CONTROL=COLUMN,...] [--database NAME] [--today "
    "YYYY-MM-DD]\n"
    "       ryx-report run --criteria SET.json --database NAME [--today YYYY-MM-DD]\n"
    "                      --csv OUT.csv --pdf OUT.pdf\n";

struct UsageError {
    std::string message;
};

// The options after the command, each given once with a value.
std::map<std::string, std::string> options(int argc, char** argv,
                                           const std::set<std::string>& known,
                                           const std::set<std::string>& required) {
    std::map<std::string, std::string> given;
    for (int i = 2; i < argc; i += 2) {
        const std::string name = argv[i];
        if (!name.starts_with("--") || !known.count(name.substr(2)))
            throw UsageError{"unknown option " + name};
        if (i + 1 >= argc) throw UsageError{name + " needs a value"};
        if (!given.emplace(name.substr(2), argv[i + 1]).second)
            throw UsageError{name + " is given twice"};
    }
    for (const std::string& name : required)
        if (!given.count(name)) throw UsageError{"--" + name + " is missing"};
    return given;
}

std::optional<ryx::CivilDate> today(const std::map<std::string, std::string>& o) {
    const auto found = o.find("today");
    if (found == o.end()) return std::nullopt;
    return dayOf(found->second);
}

std::string value(const std::map<std::string, std::string>& o, const std::string& name) {
    const auto found = o.find(name);
    return found == o.end() ? std::string() : found->second;
}

void warnMissing(const CriteriaScreen& screen) {
    for (const std::string& code : screen.missingCodes())
        std::cerr << "ryx-report: warning: agency code no longer in the table, left out: " << code
                  << "\n";
}

std::string sqlCommand(int argc, char** argv) {
    const auto o = options(argc, argv, {"criteria", "dialect", "column-map", "database", "today"},
                           {"criteria", "dialect"});
    const std::string dialect = o.at("dialect");
    if (dialect != "sqlite" && dialect != "postgresql")
        throw UsageError{"--dialect is sqlite or postgresql, not \"" + dialect + "\""};
    const auto columns = o.count("column-map") ? columnMap(o.at("column-map"))
                                               : std::map<std::string, std::string>{};
    const CriteriaScreen screen(ryx::criteria::readCriteriaSetFile(o.at("criteria")),
                                value(o, "database"), today(o));
    warnMissing(screen);
    return conditionJson(
        screen,
        dialect == "sqlite" ? ryx::criteria::Dialect::SQLite : ryx::criteria::Dialect::PostgreSQL,
        columns);
}

std::string runCommand(int argc, char** argv) {
    const auto o = options(argc, argv, {"criteria", "database", "today", "csv", "pdf"},
                           {"criteria", "database", "csv", "pdf"});
    ReportOutputs outputs(
        {{"--csv", o.at("csv")}, {"--pdf", o.at("pdf")}},
        {{"the database", o.at("database")}, {"the criteria set", o.at("criteria")}});
    // The PDF is laid out with the fonts of a display, which the offscreen platform gives.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    const CriteriaScreen screen(ryx::criteria::readCriteriaSetFile(o.at("criteria")),
                                o.at("database"), today(o));
    warnMissing(screen);
    return runReport(screen, o.at("database"), outputs);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        std::string out;
        if (command == "sql")
            out = sqlCommand(argc, argv);
        else if (command == "run")
            out = runCommand(argc, argv);
        else if (command == "--help" || command == "-h")
            out = kUsage;
        else
            throw UsageError{command.empty() ? "no command" : "unknown command " + command};
        if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() ||
            std::fflush(stdout) != 0) {
            std::perror("ryx-report: cannot write the output");
            return 1;
        }
        return 0;
    } catch (const UsageError& e) {
        std::cerr << "ryx-report: " << e.message << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "ryx-report: " << e.what() << "\n";
        return 1;
    }
}
