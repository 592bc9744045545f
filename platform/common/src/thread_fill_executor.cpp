#include "ryx/common/thread_fill_executor.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace ryx::common {

// What one fill shares between its worker and the control's thread. The fill is read by the
// worker alone, the delivery called on the control's thread alone; what passes between them
// goes through the queue under the lock.
struct ThreadFillExecutor::Run {
    struct Item {
        std::unique_ptr<RecordBlock> block;  // null with the end or the error
        std::exception_ptr error;
    };
    std::unique_ptr<RecordFill> fill;
    Delivery delivery;
    Post post;
    Failed failed;

    std::mutex lock;
    std::condition_variable arrived;
    std::deque<Item> items;
    bool cancelled = false;  // under the lock
    bool posted = false;     // under the lock: a call to take what has come is on its way
    bool ended = false;      // the end or the error delivered; the control's thread only
};

ThreadFillExecutor::ThreadFillExecutor(Post post, Failed failed)
    : post_(std::move(post)), failed_(std::move(failed)) {}

ThreadFillExecutor::~ThreadFillExecutor() {
    cancel();
}

void ThreadFillExecutor::start(std::unique_ptr<RecordFill> fill, Delivery delivery) {
    cancel();
    run_ = std::make_shared<Run>();
    run_->fill = std::move(fill);
    run_->delivery = std::move(delivery);
    run_->post = post_;
    run_->failed = failed_;
    worker_ = std::thread([run = run_] { work(run); });
}

// Reads block after block until the end, the fill's error or a cancel; each item read asks the
// control's thread, through its event queue, to take what has come.
void ThreadFillExecutor::work(const std::shared_ptr<Run>& run) {
    for (bool end = false; !end;) {
        Run::Item item;
        try {
            item.block = run->fill->next();
        } catch (...) {
            item.error = std::current_exception();
        }
        end = !item.block;
        bool post = false;
        {
            std::lock_guard<std::mutex> hold(run->lock);
            if (run->cancelled) return;
            run->items.push_back(std::move(item));
            post = !std::exchange(run->posted, true);
        }
        run->arrived.notify_all();
        if (post) postTaking(run);
    }
}

// Asks the control's thread to take what has come.
void ThreadFillExecutor::postTaking(const std::shared_ptr<Run>& run) {
    run->post([weak = std::weak_ptr<Run>(run)] {
        if (const std::shared_ptr<Run> live = weak.lock()) takeForAWhile(live);
    });
}

// Takes the blocks that have come for a few milliseconds at most, then lets the event loop
// run (a repaint, a key, a timer) before it takes the rest: a reader faster than the list never
// holds the window for longer than that.
void ThreadFillExecutor::takeForAWhile(const std::shared_ptr<Run>& run) {
    constexpr auto kWhile = std::chrono::milliseconds(8);
    const auto until = std::chrono::steady_clock::now() + kWhile;
    while (deliverNext(run, false) && std::chrono::steady_clock::now() < until) {
    }
    {
        std::lock_guard<std::mutex> hold(run->lock);
        if (run->cancelled || run->items.empty() || run->ended) {
            run->posted = false;
            return;
        }
    }
    postTaking(run);
}

// Delivers the oldest item read, one at a time so that a read made from inside a delivery
// takes the next ones in their order; `wait`: waits for the worker when none has come. False
// when nothing was delivered.
bool ThreadFillExecutor::deliverNext(const std::shared_ptr<Run>& run, bool wait) {
    Run::Item item;
    {
        std::unique_lock<std::mutex> hold(run->lock);
        if (wait) run->arrived.wait(hold, [&] { return !run->items.empty() || run->cancelled; });
        if (run->cancelled || run->items.empty() || run->ended) return false;
        item = std::move(run->items.front());
        run->items.pop_front();
    }
    const Delivery delivery = run->delivery;  // a delivery may start the next fill
    try {
        if (item.error) {
            run->ended = true;
            delivery.failed(item.error);
        } else {
            run->ended = !item.block;
            delivery.block(std::move(item.block));
        }
    } catch (...) {
        run->ended = true;
        run->failed(std::current_exception());
    }
    return true;
}

void ThreadFillExecutor::finish() {
    const std::shared_ptr<Run> run = run_;
    while (run && !run->ended && deliverNext(run, true)) {
    }
}

void ThreadFillExecutor::cancel() {
    if (run_) {
        {
            std::lock_guard<std::mutex> hold(run_->lock);
            run_->cancelled = true;
            run_->items.clear();
        }
        run_->arrived.notify_all();
        run_->fill->cancel();
    }
    if (worker_.joinable()) worker_.join();
    run_.reset();
}

bool ThreadFillExecutor::running() const {
    return run_ && !run_->ended;
}

}  // namespace ryx::common
