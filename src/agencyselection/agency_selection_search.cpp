// The search over the agency list, the commands over the rows it shows, the count line and the
// paste of a list of codes: all of it shown and working with ShowSearch only.
#include <algorithm>

#include "agency_design.h"
#include "agency_search.h"
#include "agency_selection_private.h"
#include "ryx/agency_selection.h"

namespace ryx {
using namespace agency;
namespace {

constexpr int16_t kKeyA = 'A';
constexpr int16_t kKeyF = 'F';
constexpr int16_t kKeyV = 'V';
constexpr std::string_view kDot = " \xC2\xB7 ";  // a middle dot between the parts of the line
constexpr size_t kUnknownShown = 2;

constexpr std::string_view kPickPastedCodes = "Pick pasted codes";

// A code as the count line names it: a long one cut after ten characters.
std::string shortCode(const std::string& code) {
    constexpr size_t kMost = 10;
    size_t characters = 0, at = 0;
    for (; at < code.size(); ++at)
        if ((static_cast<unsigned char>(code[at]) & 0xC0) != 0x80 && characters++ == kMost) break;
    return at < code.size() ? code.substr(0, at) + "\xE2\x80\xA6" : code;
}

bool ctrlKey(const EventArgs& args, int16_t key, bool shifted) {
    return args.KeyCode == key && (args.Shift & shift::Ctrl) && !(args.Shift & shift::Alt) &&
           ((args.Shift & shift::Shift) != 0) == shifted;
}

}  // namespace

void RYXAgencySelection::wireSearch() {
    d_->lblSearch_.setVisible(false);
    d_->txtSearch_.setVisible(false);
    d_->lblCount_.setVisible(false);
    d_->cmdPickShown_.setVisible(false);
    d_->cmdUnpickShown_.setVisible(false);
    d_->chkPickedOnly_.setVisible(false);
    d_->txtSearch_.setHandler([this](Notify what, EventArgs& a) { onSearchBox(what, a); });
    d_->cmdPickShown_.setHandler([this](Notify what, EventArgs& a) {
        if (what == Notify::Click && acceptsInput()) pickAllShown();
        if (what == Notify::KeyDown) searchKey(a);
    });
    d_->cmdUnpickShown_.setHandler([this](Notify what, EventArgs& a) {
        if (what == Notify::Click && acceptsInput()) unpickAllShown();
        if (what == Notify::KeyDown) searchKey(a);
    });
    d_->chkPickedOnly_.setHandler([this](Notify what, EventArgs& a) {
        if (what == Notify::Click) applyFilter();
        if (what == Notify::KeyDown) searchKey(a);
    });
}

void RYXAgencySelection::setShowSearch(bool v) {
    if (v == d_->showSearch_) return;
    d_->showSearch_ = v;
    if (!v) {
        d_->txtSearch_.setText("");
        d_->chkPickedOnly_.setValue(0);
        d_->unknown_.clear();
        applyFilter();
    }
    d_->lblSearch_.setVisible(v);
    d_->txtSearch_.setVisible(v);
    d_->lblCount_.setVisible(v);
    d_->cmdPickShown_.setVisible(v);
    d_->cmdUnpickShown_.setVisible(v);
    d_->chkPickedOnly_.setVisible(v);
    layOut();
    updateCount();
    changed("ShowSearch");
}

std::string RYXAgencySelection::SearchText() const {
    return d_->txtSearch_.text();
}

void RYXAgencySelection::setSearchText(std::string_view text) {
    d_->txtSearch_.setText(text);
    applyFilter();
}

bool RYXAgencySelection::ShowPickedOnly() const {
    return d_->chkPickedOnly_.value() == 1;
}

// The box's Click narrows the list.
void RYXAgencySelection::setShowPickedOnly(bool v) {
    d_->chkPickedOnly_.setValue(v ? 1 : 0);
}

// Ctrl+F anywhere in the control goes to the search box; in the list, Ctrl+A picks and
// Ctrl+Shift+A unpicks the rows shown, and Ctrl+V picks the codes the clipboard lists. The key
// goes no further.
bool RYXAgencySelection::searchKey(EventArgs& args, bool inList) {
    if (!d_->showSearch_ || !acceptsInput()) return false;
    if (ctrlKey(args, kKeyF, false)) {
        focusSearch();
    } else if (inList && ctrlKey(args, kKeyA, false)) {
        pickAllShown();
    } else if (inList && ctrlKey(args, kKeyA, true)) {
        unpickAllShown();
    } else if (inList && ctrlKey(args, kKeyV, false)) {
        pasteCodes();
    } else {
        return false;
    }
    args.KeyCode = 0;
    return true;
}

// Typing narrows the list as each key changes the text; Esc clears the text, Down goes to the
// list.
void RYXAgencySelection::onSearchBox(Notify what, EventArgs& args) {
    if (what == Notify::Change) return applyFilter();
    if (what != Notify::KeyDown) return;
    if (ctrlKey(args, kKeyF, false)) {
        args.KeyCode = 0;
    } else if (args.KeyCode == vk::Escape && args.Shift == 0 && !d_->txtSearch_.text().empty()) {
        args.KeyCode = 0;
        setSearchText("");
    } else if (args.KeyCode == vk::Down && args.Shift == 0) {
        args.KeyCode = 0;
        focusList();
    }
}

// The rows shown are those that hold the search text, of them the rows picked when "Show picked
// only" is on; with neither, every row. The rows hidden keep their picks. The list keeps the
// rows shown: a search that narrows the last one looks among them, and while only the picked
// rows are shown, the search looks among the picked rows.
void RYXAgencySelection::applyFilter() {
    const std::string text = d_->txtSearch_.text();
    const bool pickedOnly = d_->chkPickedOnly_.value() == 1;
    const int32_t rows = d_->LstAgMast_.listCount();
    if (rows == 0 || (text.empty() && !pickedOnly)) {
        if (rows > 0) d_->LstAgMast_.showAllRows();
        d_->search_->reset();
        d_->filtered_ = false;
        d_->othersShown_ = 1;
        return updateCount();
    }
    std::vector<int32_t> shown;
    if (pickedOnly) {
        const std::span<const uint8_t> flags = d_->LstAgMast_.selectedFlags();
        shown.reserve(static_cast<size_t>(d_->LstAgMast_.selectedCount()));
        for (int32_t row = 0; row < rows; ++row)
            if (flags[static_cast<size_t>(row)]) shown.push_back(row);
        if (!text.empty()) shown = d_->search_->findAmong(d_->DatAgMast_.recordset(), text, shown);
        d_->search_->reset();
    } else {
        shown = d_->search_->find(d_->DatAgMast_.recordset(), text, d_->LstAgMast_.filteredRows());
    }
    d_->othersShown_ = !shown.empty() && shown.front() == 0 ? 1 : 0;
    d_->filtered_ = true;
    d_->LstAgMast_.setShownRows(std::move(shown));
    updateCount();
}

void RYXAgencySelection::pickAllShown() {
    setShownPicked(true);
}

void RYXAgencySelection::unpickAllShown() {
    setShownPicked(false);
}

// Every row shown gets the flag at once: the list raises one Click, as for a range.
void RYXAgencySelection::setShownPicked(bool v) {
    const int32_t rows = d_->LstAgMast_.listCount();
    if (rows == 0) return;
    if (d_->filtered_)
        d_->LstAgMast_.setSelectedRows(d_->LstAgMast_.filteredRows(), v);
    else
        d_->LstAgMast_.setSelectedRange(0, rows - 1, v);
}

// A fill still running is finished first, so that every code is looked up in the whole table
// (a code of a block not yet read is no unknown code). Without a list there is no agency for
// any code: every code listed is unknown.
std::vector<std::string> RYXAgencySelection::pickCodes(std::string_view codes) {
    finishFill();
    PastedCodes found = findPastedCodes(
        d_->LstAgMast_.listCount() > 0 ? &d_->DatAgMast_.recordset() : nullptr, codes);
    d_->unknown_ = std::move(found.unknown);
    if (!found.rows.empty()) d_->LstAgMast_.setSelectedRows(found.rows, true);
    updateCount();
    return d_->unknown_;
}

void RYXAgencySelection::pasteCodes() {
    pickCodes(site().clipboardText());
    notifyChanged("UnknownCodes");
}

void RYXAgencySelection::focusSearch() {
    try {
        d_->txtSearch_.setFocus();
        d_->txtSearch_.setSelStart(0);
        d_->txtSearch_.setSelLength(static_cast<int32_t>(d_->txtSearch_.text().size()));
    } catch (const WidgetError&) {
    }
}

int32_t RYXAgencySelection::PickedCount() const {
    const int32_t picked = d_->LstAgMast_.selectedCount();
    return d_->LstAgMast_.listCount() > 0 && d_->LstAgMast_.selected(0) ? picked - 1 : picked;
}

int32_t RYXAgencySelection::AgencyCount() const {
    return std::max(0, d_->LstAgMast_.listCount() - 1);
}

int32_t RYXAgencySelection::ShownCount() const {
    return d_->LstAgMast_.listCount() == 0 ? 0 : d_->LstAgMast_.shownCount() - d_->othersShown_;
}

std::string RYXAgencySelection::CountText() const {
    std::string text;
    writeCountText(text);
    return text;
}

void RYXAgencySelection::writeCountText(std::string& text) const {
    const CountTexts& words = d_->countTexts_;
    auto number = [&](int64_t n) {
        appendGrouped(text, n, words.thousandsSeparator);
        return true;
    };
    text.clear();
    shared::appendFilled(text, words.picked, [&](std::string_view name) {
        return name == "picked" ? number(PickedCount())
                                : name == "agencies" && number(AgencyCount());
    });
    if (d_->LstAgMast_.shownCount() < d_->LstAgMast_.listCount()) {
        text += kDot;
        shared::appendFilled(text, words.shown, [&](std::string_view name) {
            return name == "shown" && number(ShownCount());
        });
    }
    if (!d_->unknown_.empty()) {
        text += kDot;
        const size_t listed = std::min(d_->unknown_.size(), kUnknownShown);
        auto codes = [&](std::string_view name) {
            if (name != "codes") return false;
            for (size_t i = 0; i < listed; ++i) {
                if (i > 0) text += words.codeSeparator;
                text += shortCode(d_->unknown_[i]);
            }
            return true;
        };
        const auto more = static_cast<int64_t>(d_->unknown_.size() - listed);
        shared::appendFilled(text, words.notFound, [&](std::string_view name) {
            if (name != "codes") return false;
            if (more == 0) return codes(name);
            shared::appendFilled(text, words.more, [&](std::string_view part) {
                return codes(part) || (part == "count" && number(more));
            });
            return true;
        });
    }
}

const CountTexts& RYXAgencySelection::countTexts() const {
    return d_->countTexts_;
}

void RYXAgencySelection::setCountTexts(CountTexts texts) {
    if (texts == d_->countTexts_) return;
    d_->countTexts_ = std::move(texts);
    updateCount();
    showProgress();
}

void RYXAgencySelection::updateCount() {
    if (!d_->showSearch_) return;
    writeCountText(d_->countText_);
    d_->lblCount_.setCaption(d_->countText_);
}

// The search box's menu offers to pick the codes the clipboard lists.
std::vector<std::string> RYXAgencySelection::menuCommands(std::string_view child, int16_t) const {
    if (!d_->showSearch_ || !acceptsInput() || child != kSearchBox.name) return {};
    return {std::string(kPickPastedCodes)};
}

void RYXAgencySelection::runMenuCommand(std::string_view child, int16_t, std::string_view name) {
    if (d_->showSearch_ && acceptsInput() && child == kSearchBox.name && name == kPickPastedCodes)
        return pasteCodes();
    throw InvalidValueError("the agency list offers no command \"" + std::string(name) + "\"");
}

}  // namespace ryx
