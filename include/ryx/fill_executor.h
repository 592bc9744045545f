/// \file
/// Where the agency list's fills run: on a thread of the host's, or, on a headless form, one
/// step at a time as a test drives them; or in place, where there is no executor.
#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "ryx/core_export.h"
#include "ryx/records.h"

namespace ryx {

/// Runs the reading of a control's fill away from the control's thread and brings what it reads
/// back to that thread, in order. One fill runs at a time.
class RYX_CORE_EXPORT FillExecutor {
  public:
    /// What the control is told of its fill, always on its own thread: each block in the order
    /// read, then a null block at the end; or the error that ended the fill.
    struct Delivery {
        std::function<void(std::unique_ptr<RecordBlock>)> block;  ///< a block, or null at the end
        std::function<void(std::exception_ptr)> failed;           ///< the fill's error
    };
    virtual ~FillExecutor() = default;
    /// Starts `fill`. A fill still running is cancelled first: nothing more of it is delivered.
    virtual void start(std::unique_ptr<RecordFill> fill, Delivery delivery) = 0;
    /// Delivers, on this thread, what the running fill reads until it ends; at once when no
    /// fill runs. An error the delivery raises reaches the caller.
    virtual void finish() = 0;
    /// Cancels the running fill, if any: nothing more of it is delivered.
    virtual void cancel() = 0;
    /// Whether a fill has been started and has not yet delivered its end or its error.
    virtual bool running() const = 0;
};

/// Runs `fill` to its end on the calling thread, with no executor: each block read goes to
/// delivery.block in order, then a null block; or, when reading fails, the error goes to
/// delivery.failed and the fill ends there. What the delivery throws reaches the caller.
RYX_CORE_EXPORT void runFillHere(RecordFill& fill, const FillExecutor::Delivery& delivery);

/// A refresh made of a fill, for a source that reads a block at a time (its own startFill and
/// takeBlock; the default fill is made of refresh() itself): starts one and takes every block,
/// on the calling thread. When the fill or a take fails, the records are closed
/// (RecordSource::closeRecords) and the error goes on to the caller.
RYX_CORE_EXPORT void refreshByFill(RecordSource& source);

}  // namespace ryx
