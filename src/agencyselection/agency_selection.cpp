#include "ryx/agency_selection.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>
#include <span>
#include <string_view>

#include "agency_design.h"
#include "agency_search.h"
#include "agency_selection_private.h"
#include "picked_codes.h"

namespace ryx {
using namespace agency;

RYXAgencySelection::RYXAgencySelection(Container& site)
    : Control(site, kFrame, designProperties()),
      d_(std::make_unique<Private>(
          Private{site.addListBox(kList),
                  {&site.addCheckBox(kAllAgenciesBox), &site.addCheckBox(kYourAgenciesBox)},
                  site.addCommandButton(kButton),
                  site.addLabel(kSearchLabel),
                  site.addTextBox(kSearchBox),
                  site.addLabel(kCountLine),
                  site.addCommandButton(kPickShownButton),
                  site.addCommandButton(kUnpickShownButton),
                  site.addCheckBox(kPickedOnlyBox),
                  site.addLabel(kProgressLine),
                  site.addRecordSource(kAgencySource),
                  std::make_unique<AgencySearch>()})) {
    d_->LstAgMast_.setHandler([this](Notify what, EventArgs& a) { onList(what, a); });
    for (int16_t index : {kAllAgencies, kYourAgencies})
        d_->chkAgmast_[index]->setHandler(
            [this, index](Notify what, EventArgs& a) { onCheck(index, what, a); });
    d_->cmdDeselect_.setHandler([this](Notify what, EventArgs& args) {
        if (what == Notify::Click) deselectAll();
        if (what == Notify::KeyDown) searchKey(args);
    });
    wireSearch();

    // The list is taller than drawn in the design, and the button stands at the frame's right.
    d_->LstAgMast_.setHeight(900);
    d_->cmdDeselect_.setLeft(frame().width() - d_->cmdDeselect_.width() - 240);
    d_->lblProgress_.setVisible(false);
    placeProgressLine(kListTop, kList.width, kListHeight);
}

RYXAgencySelection::~RYXAgencySelection() = default;

// ---- criterion -----------------------------------------------------------------------------

// The boxes decide first: "All Agencies" checked (or either box in a third state) is every
// agency, "Your Agencies" the table's; with both clear the picked rows decide.
RYXAgencySelection::Choice::Kind RYXAgencySelection::boxChoice() const {
    const int16_t all = d_->chkAgmast_[kAllAgencies]->value();
    const int16_t yours = d_->chkAgmast_[kYourAgencies]->value();
    if (all == 1) return Choice::Kind::Every;
    if (yours == 1) return Choice::Kind::TableAgencies;
    if (all != 0 || yours != 0) return Choice::Kind::Every;
    return Choice::Kind::Picked;
}

std::span<const uint8_t> RYXAgencySelection::pickedRows() const {
    if (boxChoice() != Choice::Kind::Picked) return {};
    return d_->LstAgMast_.selectedFlags();
}

std::string RYXAgencySelection::ReturnedText() {
    finishFill();
    switch (boxChoice()) {
        case Choice::Kind::Every:
            return "+";
        case Choice::Kind::TableAgencies:
            return "-";
        case Choice::Kind::Picked:
            break;
    }
    RecordSet& records = d_->DatAgMast_.recordset();
    if (!records.bof()) records.moveFirst();
    const std::span<const uint8_t> picked = d_->LstAgMast_.selectedFlags();
    try {
        return pickedCodes(records, picked);
    } catch (const std::bad_alloc&) {
        refuseTooLong("the criterion text", picked);
    }
}

std::string RYXAgencySelection::pickedCodes(const RecordSet& records,
                                            std::span<const uint8_t> picked) const {
    const bool formula = CrystalStyle();
    std::string text = formula ? "[" : "";
    FormulaList list(text);
    JoinedCodes joined(text);  // plain form: joined with nothing between, as host reports split it
    if (!picked.empty() && picked[0]) {
        if (formula)
            list.add("*");
        else
            text += '*';
    }
    bool emptyCode = false;
    forEachPickedCode(
        records, picked,
        [&](std::span<const std::optional<std::string_view>> first, size_t rows) {
            reserveForCodes(text, first, rows, formula ? 3 : 0);
        },
        [&](std::string_view code) {
            emptyCode = emptyCode || code.empty();
            if (formula)
                list.add(code);
            else
                joined.add(code);
        });
    if (formula) {
        if (list.empty()) return "+";
        list.flush();
        text += ']';
    } else {
        joined.flush();
        if (emptyCode || text == "+" || text == "-") refusePlainPick(text, emptyCode);
        if (text.empty()) return "+";
    }
    if (text.capacity() > 2 * text.size()) text.shrink_to_fit();  // few rows were picked
    return text;
}

// Nothing picked reads as every agency, as "+" does.
RYXAgencySelection::Choice RYXAgencySelection::choice() const {
    finishFill();
    if (boxChoice() != Choice::Kind::Picked) {
        Choice box;
        box.kind = boxChoice();
        return box;
    }
    return choiceOf(d_->LstAgMast_.selectedFlags());
}

// The rows not picked are named instead, the others keeping their own flag.
RYXAgencySelection::Choice RYXAgencySelection::choiceAllBut() const {
    finishFill();
    if (boxChoice() != Choice::Kind::Picked || PickedCount() <= AgencyCount() / 2 ||
        AgencyCount() == 0)
        return choice();
    const std::span<const uint8_t> picked = d_->LstAgMast_.selectedFlags();
    std::vector<uint8_t> unpicked(picked.begin(), picked.end());
    for (size_t row = 1; row < unpicked.size(); ++row)
        unpicked[row] ^= 1;
    Choice choice = choiceOf(unpicked);
    choice.kind = Choice::Kind::Picked;
    choice.allBut = true;
    return choice;
}

RYXAgencySelection::Choice RYXAgencySelection::choiceOf(std::span<const uint8_t> picked) const {
    Choice choice;
    choice.kind = Choice::Kind::Picked;
    const RecordSet& records = d_->DatAgMast_.recordset();
    choice.others = !picked.empty() && picked[0];
    try {
        JoinedCodes joined(choice.codes);
        uint64_t end = 0;
        forEachPickedCode(
            records, picked,
            [&](std::span<const std::optional<std::string_view>> first, size_t rows) {
                reserveForCodes(choice.codes, first, rows, 0);
                choice.ends.reserve(rows);
            },
            [&](std::string_view code) {
                end += code.size();
                if (end > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
                choice.ends.push_back(static_cast<uint32_t>(end));
                joined.add(code);
            });
        joined.flush();
    } catch (const std::bad_alloc&) {
        refuseTooLong("the list of codes", picked);
    }
    if (!choice.others && choice.ends.empty()) choice.kind = Choice::Kind::Every;
    return choice;
}

std::vector<std::string> RYXAgencySelection::criterionCodes() const {
    finishFill();
    // No agency row picked needs no records: a list never filled lists the others or "+".
    const std::span<const uint8_t> rows = pickedRows();
    if (boxChoice() == Choice::Kind::Picked &&
        (rows.size() <= 1 || std::find(rows.begin() + 1, rows.end(), 1) == rows.end()))
        return {!rows.empty() && rows[0] ? "*" : "+"};
    const Choice picked = choice();
    if (picked.kind == Choice::Kind::Every) return {"+"};
    if (picked.kind == Choice::Kind::TableAgencies) return {"-"};
    std::vector<std::string> codes;
    if (picked.others) codes.emplace_back("*");
    for (size_t i = 0; i < picked.size(); ++i)
        codes.emplace_back(picked.code(i));
    return codes;
}

Variant RYXAgencySelection::DefaultSetting() const {
    finishFill();
    if (d_->chkAgmast_[kAllAgencies]->value() == 1) return Variant("+");
    if (d_->chkAgmast_[kYourAgencies]->value() == 1) return Variant("-");
    if (d_->LstAgMast_.listCount() > 0 && d_->LstAgMast_.selected(0)) return Variant("*");
    return Variant();
}

// The boxes and the list handler do the work, as if the user had made the choice. A choice
// waits for a fill in the background to end, so that it covers every row of the table as it
// does after a fill in place; before the list is filled "*" has no row to pick and does nothing.
void RYXAgencySelection::setDefaultSetting(const Variant& v) {
    if (v.holdsText("+") || v.holdsText("-") || v.holdsText("*")) finishFill();
    if (v.holdsText("+"))
        d_->chkAgmast_[kAllAgencies]->setValue(1);
    else if (v.holdsText("-"))
        d_->chkAgmast_[kYourAgencies]->setValue(1);
    else if (v.holdsText("*") && d_->LstAgMast_.listCount() > 0)
        d_->LstAgMast_.setSelected(0, true);
}

// ---- widget handlers -----------------------------------------------------------------------

// Either box, clicked or set by code, ends checked with the other one clear, and selects every
// row: all of them for "All Agencies", all but "*   Others" for "Your Agencies".
void RYXAgencySelection::checkClicked(int16_t index) {
    if (d_->selectionBusy_ || d_->listBusy_) return;
    {
        GuardScope busy(d_->selectionBusy_);
        d_->chkAgmast_[kAllAgencies]->setValue(index == kAllAgencies ? 1 : 0);
        d_->chkAgmast_[kYourAgencies]->setValue(index == kYourAgencies ? 1 : 0);
        const int32_t rows = d_->LstAgMast_.listCount();
        if (rows > 0) d_->LstAgMast_.setSelectedRange(0, rows - 1, true);
        Refresh();
        d_->LstAgMast_.refresh();
        if (index == kYourAgencies) {
            if (rows > 0) d_->LstAgMast_.setSelected(0, false);
            if (rows > 1) d_->LstAgMast_.setListIndex(1);
        } else if (rows > 0) {
            d_->LstAgMast_.setListIndex(0);
        }
    }
    if (acceptsInput()) raise(EventId::Click);
}

// A change of the rows by the user makes the choice a pick: both boxes clear. The guard stays
// set while the host answers Click, so a box the host sets there changes only the box.
void RYXAgencySelection::listClicked() {
    if (!acceptsInput() || d_->selectionBusy_ || d_->listBusy_) return;
    GuardScope busy(d_->listBusy_);
    for (CheckBox* box : d_->chkAgmast_)
        if (box->value() == 1) box->setValue(0);
    raise(EventId::Click);
}

void RYXAgencySelection::deselectAll() {
    if (d_->selectionBusy_ || d_->listBusy_) return;
    {
        GuardScope busy(d_->selectionBusy_);
        const int32_t rows = d_->LstAgMast_.listCount();
        if (rows > 0) d_->LstAgMast_.setSelectedRange(0, rows - 1, false);
        Refresh();
        d_->LstAgMast_.refresh();
        if (rows > 0) d_->LstAgMast_.setListIndex(0);
        d_->chkAgmast_[kAllAgencies]->setValue(0);
        d_->chkAgmast_[kYourAgencies]->setValue(0);
        d_->unknown_.clear();
        updateCount();
    }
    focusList();
}

// Alt with the divide key of the numeric keypad deselects everything.
void RYXAgencySelection::deselectShortcut(EventArgs& args) {
    if (!(args.Shift & shift::Alt) || args.KeyCode != vk::Divide || !acceptsInput()) return;
    args.KeyCode = 0;
    deselectAll();
    d_->LstAgMast_.refresh();
}

// A list that cannot take the focus (disabled or hidden by the host) keeps the focus where it
// is; that is no failure of the user's action.
void RYXAgencySelection::focusList() {
    try {
        d_->LstAgMast_.setFocus();
    } catch (const WidgetError&) {
    }
}

void RYXAgencySelection::onCheck(int16_t index, Notify what, EventArgs& args) {
    switch (what) {
        case Notify::Click:
            checkClicked(index);
            break;
        case Notify::KeyDown:
            if (!searchKey(args)) relay(what, args, Variant(index));
            break;
        case Notify::KeyPress:
        case Notify::KeyUp:
            relay(what, args, Variant(index));
            break;
        default:
            break;  // mouse events stay inside
    }
}

void RYXAgencySelection::onList(Notify what, EventArgs& args) {
    switch (what) {
        case Notify::Click:
            updateCount();
            listClicked();
            break;
        case Notify::DblClick:
            relay(what, args);
            break;
        case Notify::KeyDown:
            if (!searchKey(args, true)) deselectShortcut(args);
            break;
        default:
            break;  // the list's other keys and its mouse events stay inside
    }
}

void RYXAgencySelection::SurfaceEvent(Notify what, EventArgs& args) {
    if (what == Notify::KeyDown && !searchKey(args)) deselectShortcut(args);
}

// With the search shown, Alt+S puts the focus in the search box.
std::string RYXAgencySelection::accessKeys() const {
    return accessLetters(frame().caption()) +
           (d_->showSearch_ ? accessLetters(kSearchLabel.caption) : std::string());
}

// Enter passes the focus on; Alt+A puts it in the list, Alt+S in the search box. The character
// never goes further.
void RYXAgencySelection::AccessKeyPress(int16_t& KeyAscii) {
    if (d_->showSearch_ && accessLetters(kSearchLabel.caption).find(static_cast<char>(KeyAscii)) !=
                               std::string::npos) {
        if (acceptsInput()) focusSearch();
    } else if (!enterMovesFocus(KeyAscii)) {
        accessLetterFocuses(KeyAscii, d_->LstAgMast_);
    }
    KeyAscii = 0;
}

// ---- appearance ----------------------------------------------------------------------------

void RYXAgencySelection::setBackColor(Color c) {
    frame().setBackColor(c);
    for (CheckBox* box : d_->chkAgmast_)
        box->setBackColor(c);
    d_->chkPickedOnly_.setBackColor(c);
    changed("BackColor");
}

Color RYXAgencySelection::ForeColor() const {
    return d_->LstAgMast_.backColor();
}

// A system colour (negative) gives the button the light 3-D system colour, so that it follows
// the desktop scheme with the list; a plain colour gives it its own orange.
void RYXAgencySelection::setForeColor(Color c) {
    d_->LstAgMast_.setBackColor(c);
    site().setSurfaceBackColor(c);
    d_->cmdDeselect_.setBackColor(c >= 0 ? kButtonColor : kSystemLight3D);
    d_->cmdPickShown_.setBackColor(c >= 0 ? kButtonColor : kSystemLight3D);
    d_->cmdUnpickShown_.setBackColor(c >= 0 ? kButtonColor : kSystemLight3D);
    d_->txtSearch_.setBackColor(c);
    changed("ForeColor");
}

Color RYXAgencySelection::ButtonBackColor() const {
    return d_->cmdDeselect_.backColor();
}

void RYXAgencySelection::setButtonBackColor(Color c) {
    d_->cmdDeselect_.setBackColor(c);
}

void RYXAgencySelection::applyEnabled(bool v) {
    frame().setEnabled(v);
    d_->chkAgmast_[kAllAgencies]->setEnabled(v);
    d_->chkAgmast_[kYourAgencies]->setEnabled(v);
    d_->LstAgMast_.setEnabled(v);
    d_->cmdDeselect_.setEnabled(v);
    d_->lblSearch_.setEnabled(v);
    d_->txtSearch_.setEnabled(v);
    d_->lblCount_.setEnabled(v);
    d_->cmdPickShown_.setEnabled(v);
    d_->cmdUnpickShown_.setEnabled(v);
    d_->chkPickedOnly_.setEnabled(v);
}

bool RYXAgencySelection::FillInBackground() const {
    return d_->fillInBackground_;
}

bool RYXAgencySelection::Filling() const {
    return d_->filling_;
}

int64_t RYXAgencySelection::RowsRead() const {
    return d_->rowsRead_;
}

bool RYXAgencySelection::ShowSearch() const {
    return d_->showSearch_;
}

bool RYXAgencySelection::Stretch() const {
    return d_->stretch_;
}

const std::vector<std::string>& RYXAgencySelection::UnknownCodes() const {
    return d_->unknown_;
}

}  // namespace ryx
