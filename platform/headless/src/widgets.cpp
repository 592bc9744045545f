#include "ryx/headless/widgets.h"

#include "ryx/errors.h"
#include "ryx/headless/form.h"
#include "ryx/headless/site.h"

namespace ryx::headless {

Node::Node(Site* site, const WidgetDesign& d)
    : site_(site),
      name_(d.name),
      index_(d.index),
      kind_(d.kind),
      tabIndex_(d.tabIndex),
      inFrame_(d.inFrame),
      left_(d.left),
      top_(d.top),
      width_(d.width),
      height_(d.height) {}

std::string Node::displayName() const {
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

void Node::notify(Notify what, EventArgs& args) {
    if (handler_) handler_(what, args);
}

void Node::notify(Notify what) {
    EventArgs args;
    notify(what, args);
}

void Node::focusByCode() {
    if (!site_) throw WidgetError(displayName() + " is not on a form");
    Form& form = site_->form();
    if (!form.canTakeFocus(*this))
        throw WidgetError(displayName() + " cannot take the focus: it is hidden or disabled");
    form.setFocus(*this);
}

HFrame::HFrame(Site* site, const WidgetDesign& d)
    : WidgetOf(site, d), caption_(d.caption), back_(d.backColor), fore_(d.foreColor) {}

HLabel::HLabel(Site* site, const WidgetDesign& d)
    : WidgetOf(site, d), caption_(d.caption), back_(d.backColor) {}

HCheckBox::HCheckBox(Site* site, const WidgetDesign& d)
    : WidgetOf(site, d), caption_(d.caption), back_(d.backColor) {}

void HCheckBox::setValue(int16_t v) {
    if (v < 0 || v > 2)
        throw OverflowError("check box value " + std::to_string(v) + " is not 0, 1 or 2");
    if (v == value_) return;
    value_ = v;
    notify(Notify::Click);
}

void HCheckBox::keyCharDefault(int16_t keyChar) {
    if (keyChar == vk::Space) clickDefault();
}

void HCheckBox::clickDefault() {
    setValue(value_ == 1 ? 0 : 1);
}

void Node::holdDisplay(bool hold) {
    held_ += hold ? 1 : -1;
    if (held_ > 0 || !changedWhileHeld_) return;
    changedWhileHeld_ = false;
    notify(Notify::Change);
}

void Node::textChanged() {
    if (held_ > 0)
        changedWhileHeld_ = true;
    else
        notify(Notify::Change);
}

HListBox::HListBox(Site* site, const WidgetDesign& d)
    : WidgetOf(site, d), back_(d.backColor), fore_(d.foreColor) {
    for (std::string_view item : d.items)
        addItem(item);
}

void HListBox::checkRow(int32_t row, const char* what) const {
    if (row < 0 || row >= listCount())
        throw IndexError(std::string(what) + ": row " + std::to_string(row) + " is not in " +
                         displayName() + ", which has " + std::to_string(listCount()) + " rows");
}

void HListBox::clear() {
    rows_.clear();
}

void HListBox::addItem(std::string_view text) {
    rows_.add(text);
}

std::string HListBox::list(int32_t row) const {
    checkRow(row, "List");
    return rows_.text(row);
}

bool HListBox::selected(int32_t row) const {
    checkRow(row, "Selected");
    return rows_.selected(row);
}

void HListBox::setSelected(int32_t row, bool v) {
    checkRow(row, "Selected");
    if (rows_.setSelected(row, row, v)) notify(Notify::Click);
}

void HListBox::setSelectedRange(int32_t first, int32_t last, bool v) {
    if (first > last) return;
    checkRow(first, "Selected");
    checkRow(last, "Selected");
    if (rows_.setSelected(first, last, v)) notify(Notify::Click);
}

// A hidden row leaves no row current.
void HListBox::setListIndex(int32_t row) {
    if (row != -1) checkRow(row, "ListIndex");
    if (rows_.setCurrent(row)) notify(Notify::Click);
}

void HListBox::setSelectedRows(std::span<const int32_t> rows, bool v) {
    for (const int32_t row : rows)
        checkRow(row, "Selected");
    if (rows_.setSelected(rows, v) > 0) notify(Notify::Click);
}

void HListBox::setShownRows(std::vector<int32_t> rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        checkRow(rows[i], "Shown");
        if (i > 0 && rows[i] <= rows[i - 1])
            throw IndexError("Shown: the rows of " + displayName() +
                             " must be listed in order, each once");
    }
    rows_.show(std::move(rows));
}

std::vector<int32_t> HListBox::shownRows() const {
    std::vector<int32_t> rows(static_cast<size_t>(rows_.shownCount()));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = rows_.shownRow(static_cast<int32_t>(i));
    return rows;
}

void HListBox::clickRow(int32_t row) {
    checkRow(row, "Click");
    if (rows_.positionOf(row) < 0)
        throw IndexError("Click: row " + std::to_string(row) + " of " + displayName() +
                         " is hidden");
    toggle(row);
}

void HListBox::toggle(int32_t row) {
    rows_.setSelected(row, row, !rows_.selected(row));
    rows_.setCurrent(row);
    notify(Notify::Click);
}

// The arrows move among the rows shown.
void HListBox::keyDownDefault(int16_t keyCode, int16_t) {
    const int32_t current = rows_.current();
    int32_t target = current;
    const int32_t shown = rows_.shownCount();
    if (keyCode == vk::Up) target = rows_.step(current, -1);
    if (keyCode == vk::Down) target = rows_.step(current, 1);
    if (keyCode == vk::Home && shown > 0) target = rows_.shownRow(0);
    if (keyCode == vk::End && shown > 0) target = rows_.shownRow(shown - 1);
    makeCurrent(target);
}

void HListBox::makeCurrent(int32_t row) {
    if (row < 0 || row >= listCount()) return;
    if (rows_.setCurrent(row)) notify(Notify::Click);
}

void HListBox::keyCharDefault(int16_t keyChar) {
    const auto c = static_cast<uint16_t>(keyChar);
    if (c == vk::Space) {
        // With no current row the caret stands on the first row shown, as a list shows it.
        const int32_t row = rows_.current() >= 0 ? rows_.current() : rows_.step(-1, 1);
        if (row >= 0) toggle(row);
    } else if (c > vk::Space && c != 127 && site_) {
        makeCurrent(typeAhead_.key(rows_, c, site_->form().now()));
    }
}

HTextBox::HTextBox(Site* site, const WidgetDesign& d) : WidgetOf(site, d), back_(d.backColor) {
    edit_.setText(d.caption);
}

void HTextBox::clickDefault() {
    edit_.setSelLength(0);
    notify(Notify::Click);
}

HCommandButton::HCommandButton(Site* site, const WidgetDesign& d)
    : WidgetOf(site, d), caption_(d.caption), toolTip_(d.toolTip), back_(d.backColor) {}

void HCommandButton::keyCharDefault(int16_t keyChar) {
    if (keyChar == vk::Space) clickDefault();
}

HMaskedEdit::HMaskedEdit(Site* site, const WidgetDesign& d)
    : WidgetOf(site, d), back_(d.backColor), fore_(d.foreColor) {
    edit_.setMask(d.mask);
}

void HMaskedEdit::clickDefault() {
    edit_.setSelLength(0);
    notify(Notify::Click);
}

}  // namespace ryx::headless
