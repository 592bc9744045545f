#include "ryx/fill_executor.h"
#include "ryx/records.h"

namespace ryx {
namespace {

// What a source that reads only whole record sets gives a fill: every record at once.
class WholeRecordSet final : public RecordBlock {
  public:
    explicit WholeRecordSet(size_t records) : records_(records) {}
    size_t recordCount() const override { return records_; }

  private:
    size_t records_;
};

// A fill of a source that reads only by refresh(): the refresh is the fill's one block, and the
// records stay where the refresh put them.
class RefreshFill final : public RecordFill {
  public:
    explicit RefreshFill(RecordSource& source) : source_(source) {}
    std::unique_ptr<RecordBlock> next() override {
        if (done_) return nullptr;
        done_ = true;
        source_.refresh();
        return std::make_unique<WholeRecordSet>(source_.recordset().recordCount());
    }

  private:
    RecordSource& source_;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<RecordFill> RecordSource::startFill() {
    return std::make_unique<RefreshFill>(*this);
}

void RecordSource::takeBlock(std::unique_ptr<RecordBlock>) {}

void runFillHere(RecordFill& fill, const FillExecutor::Delivery& delivery) {
    for (;;) {
        std::unique_ptr<RecordBlock> block;
        try {
            block = fill.next();
        } catch (...) {
            return delivery.failed(std::current_exception());
        }
        const bool end = !block;
        delivery.block(std::move(block));
        if (end) return;
    }
}

void refreshByFill(RecordSource& source) {
    std::unique_ptr<RecordFill> fill = source.startFill();
    const FillExecutor::Delivery delivery{
        [&source](std::unique_ptr<RecordBlock> block) {
            if (block) source.takeBlock(std::move(block));
        },
        [](std::exception_ptr error) { std::rethrow_exception(error); }};
    try {
        runFillHere(*fill, delivery);
    } catch (...) {
        source.closeRecords();
        throw;
    }
}

}  // namespace ryx
