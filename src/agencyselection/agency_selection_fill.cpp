// Filling the agency list from the record source: in place, or a block at a time in the
// background where the host runs fills there.
#include <limits>

#include "agency_design.h"
#include "agency_search.h"
#include "agency_selection_private.h"
#include "ryx/agency_selection.h"
#include "ryx/fill_executor.h"

namespace ryx {
using namespace agency;

std::string RYXAgencySelection::DatabaseName() const {
    return d_->DatAgMast_.databaseName();
}

// In the designer only the name is kept. At run time the list is refilled from scratch; if the
// database cannot be read the error reaches the caller (or the host's executor) and the list
// stays empty.
void RYXAgencySelection::setDatabaseName(std::string_view name) {
    d_->DatAgMast_.setDatabaseName(name);
    if (!site().userMode() || d_->DatAgMast_.recordSource().empty()) return;
    fillList();
}

void RYXAgencySelection::setFillInBackground(bool v) {
    d_->fillInBackground_ = v;
    changed("FillInBackground");
}

// A fill still running is cancelled first: nothing of it reaches the new list. The list is
// emptied at once; "*   Others" comes with the first block, so a database that cannot be read
// leaves the list without it.
void RYXAgencySelection::fillList() {
    FillExecutor* executor = site().fillExecutor();
    if (executor) executor->cancel();
    d_->search_->reset();
    d_->unknown_.clear();
    d_->othersShown_ = 1;
    d_->filtered_ = false;
    d_->listOpen_ = false;
    d_->rowsRead_ = 0;
    d_->LstAgMast_.clear();
    d_->filling_ = true;
    showProgress();
    std::unique_ptr<RecordFill> fill;
    FillExecutor::Delivery delivery{
        [this](std::unique_ptr<RecordBlock> block) { takeFillBlock(std::move(block)); },
        [this](std::exception_ptr error) {
            fillFailed();
            std::rethrow_exception(error);
        }};
    try {
        fill = d_->DatAgMast_.startFill();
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
    const size_t before = d_->listOpen_ ? static_cast<size_t>(d_->rowsRead_) : 0;
    d_->DatAgMast_.takeBlock(std::move(block));
    if (!d_->listOpen_) {
        d_->LstAgMast_.addItem(kOthersRow);
        d_->listOpen_ = true;
    }
    const RecordSet& records = d_->DatAgMast_.recordset();
    const size_t count = records.recordCount();
    if (count >= static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        fillFailed();
        throw OverflowError("the agency table has more agencies than a list can hold");
    }
    // The query gives the code, then the name.
    d_->LstAgMast_.addRows(static_cast<int32_t>(count - before),
                           [&records, before](int32_t row, std::string& text) {
                               const size_t record = before + static_cast<size_t>(row);
                               text.assign(records.fieldAt(record, 0).value_or(""));
                               text += "  ";
                               text += records.fieldAt(record, 1).value_or("");
                           });
    d_->rowsRead_ = static_cast<int64_t>(count);
    if (!d_->filling_) return;
    // A search typed while the rows come looks through the new rows too.
    if (!d_->txtSearch_.text().empty()) {
        d_->search_->reset();
        applyFilter();
    } else {
        updateCount();
    }
    showProgress();
    if (inBackground()) notifyChanged("RowsRead");
}

void RYXAgencySelection::fillEnded() {
    if (!d_->listOpen_) {
        d_->LstAgMast_.addItem(kOthersRow);
        d_->listOpen_ = true;
    }
    d_->filling_ = false;
    showProgress();
    applyFilter();
    notifyChanged("Filling");
}

// The rows read so far are dropped with the record set: the list is never part of a table.
void RYXAgencySelection::fillFailed() {
    const bool wasFilling = d_->filling_;
    d_->filling_ = false;
    d_->listOpen_ = false;
    d_->rowsRead_ = 0;
    d_->search_->reset();
    d_->filtered_ = false;
    d_->LstAgMast_.clear();
    d_->DatAgMast_.closeRecords();
    showProgress();
    updateCount();
    if (wasFilling) notifyChanged("Filling");
}

std::string RYXAgencySelection::ProgressText() const {
    if (!d_->filling_) return {};
    std::string text;
    const CountTexts& words = d_->countTexts_;
    shared::appendFilled(text, words.reading, [&](std::string_view name) {
        if (name != "read") return false;
        appendGrouped(text, d_->rowsRead_, words.thousandsSeparator);
        return true;
    });
    return text;
}

bool RYXAgencySelection::inBackground() const {
    return d_->fillInBackground_ && site().fillExecutor();
}

// Only a fill in the background shows its progress: one in place ends before anything repaints.
void RYXAgencySelection::showProgress() {
    const bool shown = d_->filling_ && inBackground();
    if (shown) d_->lblProgress_.setCaption(ProgressText());
    d_->lblProgress_.setVisible(shown);
}

void RYXAgencySelection::finishFill() const {
    if (!d_->filling_) return;
    if (FillExecutor* executor = site().fillExecutor()) executor->finish();
}

}  // namespace ryx
