/*
 * Runs PolicyReport::run on a thread the constructor starts. The thread fills outcome_ with the
 * report, or an error message and a cancel mark, then calls `finished`; finish() joins before
 * moving outcome_ out, so the outcome is read only after those writes.
 */
#include "report_run.h"

#include <utility>

ReportRun::ReportRun(std::string database, ryx::criteria::Condition where,
                     std::vector<std::string> heading, std::chrono::milliseconds timeLimit,
                     std::function<void()> finished)
    : thread_(&ReportRun::work, this, std::move(database), std::move(where), std::move(heading),
              timeLimit, std::move(finished)) {}

ReportRun::~ReportRun() {
    // Without the cancel the join would wait for the whole query.
    cancel();
    if (thread_.joinable()) thread_.join();
}

void ReportRun::work(std::string database, ryx::criteria::Condition where,
                     std::vector<std::string> heading, std::chrono::milliseconds timeLimit,
                     std::function<void()> finished) {
    try {
        outcome_.report =
            PolicyReport::run(database, where, std::move(heading), {timeLimit, &cancelled_});
    } catch (const ReportCancelled& e) {
        outcome_.cancelled = true;
        outcome_.error = e.what();
    } catch (const std::exception& e) {
        // An error, or no memory for the rows: either way the report is over, with a reason.
        outcome_.error = e.what();
    }
    // Reached on every path, after outcome_ is written, so whoever is woken here finds the outcome
    // complete once they join.
    finished();
}

ReportRun::Outcome ReportRun::finish() {
    if (thread_.joinable()) thread_.join();
    return std::move(outcome_);
}
