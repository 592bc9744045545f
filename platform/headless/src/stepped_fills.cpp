/*
 * Runs record fills one block per step rather than in the background. start cancels any running
 * fill and replaces it, each step pulls one block and hands it to the delivery, and a null block
 * or an exception ends the fill.
 */
#include "ryx/headless/stepped_fills.h"

namespace ryx::headless {

void SteppedFills::start(std::unique_ptr<RecordFill> fill, Delivery delivery) {
    cancel();
    fill_ = std::move(fill);
    delivery_ = std::move(delivery);
}

// The delivery is copied first: delivering may start the next fill.
bool SteppedFills::step() {
    if (!fill_) return false;
    const Delivery delivery = delivery_;
    std::unique_ptr<RecordBlock> block;
    try {
        block = fill_->next();
    } catch (...) {
        fill_.reset();
        delivery.failed(std::current_exception());
        return true;
    }
    // The null block is still delivered, marking the end of the fill.
    if (!block) fill_.reset();
    delivery.block(std::move(block));
    return true;
}

void SteppedFills::finish() {
    while (step()) {
    }
}

void SteppedFills::cancel() {
    if (!fill_) return;
    fill_->cancel();
    fill_.reset();
    ++cancelled_;
}

}  // namespace ryx::headless
