/// \file
/// Fills of the agency list on a headless form, run a step at a time as a test says, so that
/// every order of rows arriving, keys and reads can be tried without threads.
#pragma once

#include <memory>

#include "ryx/fill_executor.h"
#include "ryx/headless_export.h"

namespace ryx::headless {

/// The fills of one site, each read and delivered one block per step. A fault raised by a
/// delivery reaches the caller of step() or finish(), as it reaches the host that assigned
/// DatabaseName when the fill runs in place.
class RYX_HEADLESS_EXPORT SteppedFills final : public FillExecutor {
  public:
    void start(std::unique_ptr<RecordFill> fill, Delivery delivery) override;
    /// Reads the next block of the running fill and delivers it, or its end, or its error;
    /// false when no fill runs.
    bool step();
    void finish() override;
    void cancel() override;
    bool running() const override { return fill_ != nullptr; }
    /// How many fills were cancelled before their end.
    int cancelled() const { return cancelled_; }

  private:
    std::unique_ptr<RecordFill> fill_;
    Delivery delivery_;
    int cancelled_ = 0;
};

}  // namespace ryx::headless
