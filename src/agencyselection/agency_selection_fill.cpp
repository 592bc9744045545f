// Filling the agency list from the record source: in place, or a block at a time in the
// background where the host runs fills there.
#include <limits>

#include "agency_design.h"
#include "agency_search.h"
#include "ryx/agency_selection.h"
#include "ryx/fill_executor.h"

namespace ryx {
using namespace agency;

std::string RYXAgencySelection::DatabaseName() const {
    return DatAgMast_.databaseName();
}

// In the designer only the name is kept. At run time the list is refilled from scratch; if the
// database cannot be read the error reaches the caller (or the host's executor) and the list
// stays empty.
void RYXAgencySelection::setDatabaseName(std::string_view name) {
    DatAgMast_.setDatabaseName(name);
    if (!site().userMode() || DatAgMast_.recordSource().empty()) return;
    fillList();
}

void RYXAgencySelection::setFillInBackground(bool v) {
    fillInBackground_ = v;
    changed("FillInBackground");
}

// A fill still running is cancelled first: nothing of it reaches the new list. The list is
// emptied at once; "*   Others" comes with the first block, so a database that cannot be read
// leaves the list without it.
void RYXAgencySelection::fillList() {
    FillExecutor* executor = site().fillExecutor();
    if (executor) executor->cancel();
    search_->reset();
    unknown_.clear();
    othersShown_ = 1;
    filtered_ = false;
    listOpen_ = false;
    rowsRead_ = 0;
    LstAgMast_.clear();
    filling_ = true;
    showProgress();
    std::unique_ptr<RecordFill> fill;
    FillExecutor::Delivery delivery{
        [this](std::unique_ptr<RecordBlock> block) { takeFillBlock(std::move(block)); },
        [this](std::exception_ptr error) {
            fillFailed();
            std::rethrow_exception(error);
        }};
    try {
        fill = DatAgMast_.startFill();
    } catch (...) {
        delivery.failed(std::current_exception());
    }
    if (inBackground()) return executor->start(std::move(fill), std::move(delivery));
    runFillHere(*fill, delivery);
}

// Row i (from 1) shows the i-th record of the record set: ReturnedText relies on it to read
// each picked row's code from the records rather than from the row text. The list asks for an
// agency row's text when it needs it: the records hold the texts once, and they stay as they
// are until the next fill, which clears the list before it starts.
void RYXAgencySelection::takeFillBlock(std::unique_ptr<RecordBlock> block) {
    if (!block) return fillEnded();
    const size_t before = listOpen_ ? static_cast<size_t>(rowsRead_) : 0;
    DatAgMast_.takeBlock(std::move(block));
    if (!listOpen_) {
        LstAgMast_.addItem(kOthersRow);
        listOpen_ = true;
    }
    const RecordSet& records = DatAgMast_.recordset();
    const size_t count = records.recordCount();
    if (count >= static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        fillFailed();
        throw OverflowError("the agency table has more agencies than a list can hold");
    }
    // The query gives the code, then the name.
    LstAgMast_.addRows(static_cast<int32_t>(count - before),
                       [&records, before](int32_t row, std::string& text) {
                           const size_t record = before + static_cast<size_t>(row);
                           text.assign(records.fieldAt(record, 0).value_or(""));
                           text += "  ";
                           text += records.fieldAt(record, 1).value_or("");
                       });
    rowsRead_ = static_cast<int64_t>(count);
    if (!filling_) return;
    // A search typed while the rows come looks through the new rows too.
    if (!txtSearch_.text().empty()) {
        search_->reset();
        applyFilter();
    } else {
        updateCount();
    }
    showProgress();
    if (inBackground()) notifyChanged("RowsRead");
}

void RYXAgencySelection::fillEnded() {
    if (!listOpen_) {
        LstAgMast_.addItem(kOthersRow);
        listOpen_ = true;
    }
    filling_ = false;
    showProgress();
    applyFilter();
    notifyChanged("Filling");
}

// The rows read so far are dropped with the record set: the list is never part of a table.
void RYXAgencySelection::fillFailed() {
    const bool wasFilling = filling_;
    filling_ = false;
    listOpen_ = false;
    rowsRead_ = 0;
    search_->reset();
    filtered_ = false;
    LstAgMast_.clear();
    DatAgMast_.closeRecords();
    showProgress();
    updateCount();
    if (wasFilling) notifyChanged("Filling");
}

std::string RYXAgencySelection::ProgressText() const {
    if (!filling_) return {};
    std::string text(kProgressCaption);
    appendGrouped(text, rowsRead_);
    return text;
}

bool RYXAgencySelection::inBackground() const {
    return fillInBackground_ && site().fillExecutor();
}

// Only a fill in the background shows its progress: one in place ends before anything repaints.
void RYXAgencySelection::showProgress() {
    const bool shown = filling_ && inBackground();
    if (shown) lblProgress_.setCaption(ProgressText());
    lblProgress_.setVisible(shown);
}

void RYXAgencySelection::finishFill() const {
    if (!filling_) return;
    if (FillExecutor* executor = site().fillExecutor()) executor->finish();
}

}  // namespace ryx
