/*
 * Defines how the widgets behave. Each constructor copies what it needs of its design: caption,
 * colours, items, text or mask. The key and click defaults turn Space and clicks into value
 * changes and Click notices. A node's focus requests go through its site's form, so the form's
 * rules decide. List boxes leave keys and selection to their list engine and raise Click only when
 * the engine reports one.
 */
#include "ryx/headless/widgets.h"

#include "ryx/errors.h"
#include "ryx/headless/form.h"
#include "ryx/headless/site.h"

namespace ryx::headless {

bool Node::canTakeFocusNow() const {
    // A plain widget has no site, so asking it throws rather than answering.
    if (!site_) throw WidgetError(displayName() + " is not on a form");
    return site_->form().canTakeFocus(*this);
}

void Node::takeFocus() {
    site_->form().setFocus(*this);
}

HFrame::HFrame(Site* site, const WidgetDesign& d)
    : WidgetOf(site, d), caption_(d.caption), back_(d.backColor), fore_(d.foreColor) {}

HLabel::HLabel(Site* site, const WidgetDesign& d)
    : WidgetOf(site, d), caption_(d.caption), back_(d.backColor) {}

HCheckBox::HCheckBox(Site* site, const WidgetDesign& d)
    : WidgetOf(site, d), caption_(d.caption), back_(d.backColor) {}

// Values outside 0 to 2 throw. Setting the current value raises no Click. clickDefault toggles: 1
// becomes 0, and 0 or 2 becomes 1.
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

HListBox::HListBox(Site* site, const WidgetDesign& d)
    : WidgetOf(site, d), engine_(displayName()), back_(d.backColor), fore_(d.foreColor) {
    for (std::string_view item : d.items)
        engine_.add(item);
}

std::vector<int32_t> HListBox::shownRows() const {
    const common::ListRows& rows = engine_.rows();
    std::vector<int32_t> shown(static_cast<size_t>(rows.shownCount()));
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i] = rows.shownRow(static_cast<int32_t>(i));
    return shown;
}

void HListBox::apply(common::ListEngine::Change change) {
    if (change.click) notify(Notify::Click);
}

void HListBox::keyDownDefault(int16_t keyCode, int16_t) {
    apply(engine_.keyDown(keyCode));
}

void HListBox::keyCharDefault(int16_t keyChar) {
    // Type-ahead timing uses the form's clock, which may be fixed, or the system clock for a
    // widget without a site.
    apply(engine_.keyChar(keyChar, site_ ? site_->form().now() : common::TypeAhead::Clock::now()));
}

HTextBox::HTextBox(Site* site, const WidgetDesign& d) : HTextFieldOf(site, d), back_(d.backColor) {
    engine_.setText(d.caption);
}

HCommandButton::HCommandButton(Site* site, const WidgetDesign& d)
    : WidgetOf(site, d), caption_(d.caption), toolTip_(d.toolTip), back_(d.backColor) {}

void HCommandButton::keyCharDefault(int16_t keyChar) {
    if (keyChar == vk::Space) clickDefault();
}

HMaskedEdit::HMaskedEdit(Site* site, const WidgetDesign& d)
    : HTextFieldOf(site, d), back_(d.backColor), fore_(d.foreColor) {
    engine_.setMask(d.mask);
}

}  // namespace ryx::headless
