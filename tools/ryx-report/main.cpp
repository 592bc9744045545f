// ryx-report: a saved criteria set, as an SQL condition for another engine or a scheduler, or
// as the demo's policy report run without a display.
//
//   ryx-report sql --criteria SET.json --dialect sqlite|postgresql [--column-map C=COL,...]
//                  [--database NAME] [--today YYYY-MM-DD] [--strict]
//   ryx-report run --criteria SET.json --database NAME [--policies NAME] [--today YYYY-MM-DD]
//                  [--strict] [--csv-heading] [--csv OUT.csv] [--pdf OUT.pdf]
//                  [--json OUT.json] [--out-dir DIR] [--manifest RUN.json]
//
// What it prints goes to standard output in one piece once everything is done; a fault is a
// line on standard error and an exit status of its own (the table in kUsage), and no file it
// would have written is changed. `run` checks its outputs before it reads anything (see
// ReportOutputs) and puts them all in place together once all are complete.
#include <QGuiApplication>
#include <QHashFunctions>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "criteria_screen.h"
#include "policy_database.h"
#include "report_outputs.h"
#include "run_command.h"
#include "ryx/errors.h"
#include "sql_command.h"

namespace {

constexpr const char* kUsage =
    "usage: ryx-report sql --criteria SET.json --dialect sqlite|postgresql\n"
    "                      [--column-map CONTROL=COLUMN,...] [--database NAME]\n"
    "                      [--today YYYY-MM-DD] [--strict]\n"
    "       ryx-report run --criteria SET.json --database NAME [--policies NAME]\n"
    "                      [--today YYYY-MM-DD] [--strict] [--csv-heading]\n"
    "                      [--csv OUT.csv] [--pdf OUT.pdf] [--json OUT.json]\n"
    "                      [--out-dir DIR] [--manifest RUN.json]\n"
    "run writes at least one of --csv, --pdf and --json; --out-dir DIR writes every output\n"
    "not named by its own option as DIR/SET-YYYY-MM-DD.csv, .pdf, .json and .manifest.json.\n"
    "exit status: 0 done; 1 a fault of the data or of an output; 2 a command line it does not\n"
    "understand; 3 a criteria set that cannot be read or applied; 4 agencies of the set no\n"
    "longer in the table (every one a pick names, or any one with --strict).\n";

enum ExitStatus { kDone = 0, kFault = 1, kUsageStatus = 2, kBadSet = 3, kMissingAgencies = 4 };

struct UsageError {
    std::string message;
};

// The options after the command, each given once: a flag alone, any other with a value.
std::map<std::string, std::string> options(int argc, char** argv,
                                           const std::set<std::string>& valued,
                                           const std::set<std::string>& flags,
                                           const std::set<std::string>& required) {
    std::map<std::string, std::string> given;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        const std::string name = option.starts_with("--") ? option.substr(2) : "";
        const bool flag = flags.count(name) > 0;
        if (!flag && !valued.count(name)) throw UsageError{"unknown option " + option};
        if (!flag && ++i >= argc) throw UsageError{option + " needs a value"};
        if (!given.emplace(name, flag ? "" : argv[i]).second)
            throw UsageError{option + " is given twice"};
    }
    for (const std::string& name : required)
        if (!given.count(name)) throw UsageError{"--" + name + " is missing"};
    return given;
}

// The day presets resolve on: --today, or the system's date, read once for the whole run.
ryx::CivilDate runDay(const std::map<std::string, std::string>& o) {
    const auto found = o.find("today");
    return found == o.end() ? ryx::headless::Form().today() : dayOf(found->second);
}

std::string value(const std::map<std::string, std::string>& o, const std::string& name) {
    const auto found = o.find(name);
    return found == o.end() ? std::string() : found->second;
}

std::string sqlCommand(int argc, char** argv) {
    const auto o = options(argc, argv, {"criteria", "dialect", "column-map", "database", "today"},
                           {"strict"}, {"criteria", "dialect"});
    const std::string dialect = o.at("dialect");
    if (dialect != "sqlite" && dialect != "postgresql")
        throw UsageError{"--dialect is sqlite or postgresql, not \"" + dialect + "\""};
    const auto columns = o.count("column-map") ? columnMap(o.at("column-map"))
                                               : std::map<std::string, std::string>{};
    const CriteriaScreen screen(readSet(o.at("criteria")), value(o, "database"), runDay(o));
    screen.requireAgencies(o.count("strict") > 0);
    return conditionJson(
        screen,
        dialect == "sqlite" ? ryx::criteria::Dialect::SQLite : ryx::criteria::Dialect::PostgreSQL,
        columns);
}

// Qt's word that a user without a session has no runtime folder is no news to a scheduler,
// whose runs have none: standard error keeps what concerns the report.
void quietSessionWarnings(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains("XDG_RUNTIME_DIR")) std::cerr << message.toStdString() << "\n";
}

std::string runCommand(int argc, char** argv) {
    const auto o = options(
        argc, argv,
        {"criteria", "database", "policies", "today", "csv", "pdf", "json", "out-dir", "manifest"},
        {"strict", "csv-heading"}, {"criteria", "database"});
    if (!o.count("csv") && !o.count("pdf") && !o.count("json") && !o.count("out-dir"))
        throw UsageError{"run writes at least one of --csv, --pdf and --json (or --out-dir)"};
    RunRequest request;
    request.criteriaFile = o.at("criteria");
    request.agencies = o.at("database");
    request.policies = o.count("policies") ? o.at("policies") : request.agencies;
    request.day = runDay(o);
    // Once the day is known, the run keeps to UTC, so that what it writes (the PDF's date) is the
    // same in any time zone.
    setenv("TZ", "UTC", 1);
    tzset();
    request.csvHeading = o.count("csv-heading") > 0;
    request.outputs = plannedOutputs(o, request.criteriaFile, request.day);
    std::vector<ReportOutputs::Output> files;
    for (const PlannedOutput& planned : request.outputs)
        files.push_back({planned.option, planned.path});
    ReportOutputs outputs(std::move(files),
                          {{"the database", fileOfDatabase(request.agencies).value_or("")},
                           {"the policy database", fileOfDatabase(request.policies).value_or("")},
                           {"the criteria set", request.criteriaFile}});
    // The PDF is laid out with the fonts of a display, which the offscreen platform gives.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's hashes are seeded at random in each process, and the order of the PDF's fonts follows
    // one: a fixed seed makes the same report the same file on every run. (What a random seed
    // guards against, keys chosen to collide, does not reach a batch run's font tables.)
    QHashSeed::setDeterministicGlobalSeed();
    qInstallMessageHandler(quietSessionWarnings);
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    const CriteriaScreen screen(readSet(request.criteriaFile), request.agencies, request.day);
    screen.requireAgencies(o.count("strict") > 0);
    return runReport(screen, request, outputs);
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
            return kFault;
        }
        return kDone;
    } catch (const UsageError& e) {
        std::cerr << "ryx-report: " << e.message << "\n" << kUsage;
        return kUsageStatus;
    } catch (const SetFault& e) {
        std::cerr << "ryx-report: " << e.what() << "\n";
        return kBadSet;
    } catch (const MissingAgencies& e) {
        std::cerr << "ryx-report: " << e.what() << "\n";
        return kMissingAgencies;
    } catch (const std::exception& e) {
        std::cerr << "ryx-report: " << e.what() << "\n";
        return kFault;
    }
}
