// A report run on a thread of its own, so that the screen goes on repainting and taking input:
// Cancel stops it within a fraction of a millisecond of the query's work, and a time limit
// ends it with a message that names the limit. Plain C++: the thread is a std::thread, the
// cancel flag an atomic, and the outcome is read after the thread has been joined.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "policy_report.h"

class ReportRun {
  public:
    // How the run ended: with its report, with an error's message, or cancelled.
    struct Outcome {
        std::optional<PolicyReport> report;
        std::string error;
        bool cancelled = false;
    };

    // Starts the report on `database`; `finished` is called on the report's thread, as its
    // last act, when the report is over for whatever reason: a screen wakes its own thread
    // there to call finish().
    ReportRun(std::string database, ryx::criteria::Condition where,
              std::vector<std::string> heading, std::chrono::milliseconds timeLimit,
              std::function<void()> finished);
    // Cancels a report still running and waits for its thread.
    ~ReportRun();
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    // Asks the query to stop; finished() follows promptly.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    // Waits for the thread (at once after `finished` was called) and takes the outcome; once.
    Outcome finish();

  private:
    void work(std::string database, ryx::criteria::Condition where,
              std::vector<std::string> heading, std::chrono::milliseconds timeLimit,
              std::function<void()> finished);

    std::atomic<bool> cancelled_{false};
    Outcome outcome_;  // written by the report's thread, read after it was joined
    std::thread thread_;
};
