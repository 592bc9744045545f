/// \file
/// Fills of the agency list on a thread of their own, their blocks brought back to the control's
/// thread through the toolkit's event queue.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "ryx/common_export.h"
#include "ryx/fill_executor.h"

namespace ryx::common {

/// Runs each fill on a worker thread of its own and delivers what it reads on the control's
/// thread, in order, as the toolkit's event queue comes to it, or at once to a read that waits.
class RYX_COMMON_EXPORT ThreadFillExecutor final : public FillExecutor {
  public:
    /// Runs a function soon on the control's thread; called from the worker.
    using Post = std::function<void(std::function<void()>)>;
    /// Told, on the control's thread, of an error a delivery raised: the fill's fault, as the
    /// control passes it on.
    using Failed = std::function<void(std::exception_ptr)>;

    /// An executor that asks `post` to run the deliveries on the control's thread and tells
    /// `failed` of the faults they raise.
    ThreadFillExecutor(Post post, Failed failed);
    /// Cancels a fill still running and waits for its worker to end.
    ~ThreadFillExecutor() override;
    ThreadFillExecutor(const ThreadFillExecutor&) = delete;
    ThreadFillExecutor& operator=(const ThreadFillExecutor&) = delete;

    void start(std::unique_ptr<RecordFill> fill, Delivery delivery) override;
    /// Delivers what the worker has read and waits for the rest, until the fill ends; the fault
    /// goes to `failed`, as from the event queue.
    void finish() override;
    /// Tells the fill to stop and waits for its worker to end: the source's own cancel makes
    /// that prompt (a query is stopped; a wait for a server ends within moments).
    void cancel() override;
    bool running() const override;

  private:
    struct Run;
    static void work(const std::shared_ptr<Run>& run);
    static bool deliverNext(const std::shared_ptr<Run>& run, bool wait);
    static void postTaking(const std::shared_ptr<Run>& run);
    static void takeForAWhile(const std::shared_ptr<Run>& run);

    Post post_;
    Failed failed_;
    std::shared_ptr<Run> run_;
    std::thread worker_;
};

}  // namespace ryx::common
