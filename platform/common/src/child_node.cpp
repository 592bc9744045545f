/*
 * Keeps a child widget's design-time name, index, tab order, frame and bounds, and passes
 * notifications to its handler. holdDisplay() and textChanged() work as a pair: while any hold is
 * open, a text change is only recorded. Closing the last hold shows the outcome and sends one
 * Change.
 */
#include "ryx/common/child_node.h"

#include "ryx/errors.h"

namespace ryx::common {

ChildNode::ChildNode(const WidgetDesign& d)
    : name_(d.name),
      index_(d.index),
      tabIndex_(d.tabIndex),
      inFrame_(d.inFrame),
      left_(d.left),
      top_(d.top),
      width_(d.width),
      height_(d.height) {}

std::string ChildNode::displayName() const {
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

void ChildNode::notify(Notify what, EventArgs& args) {
    if (handler_) handler_(what, args);
}

void ChildNode::notify(Notify what) {
    EventArgs args;
    notify(what, args);
}

// Holds nest as a count, so only the release that brings the count to zero or below shows the
// outcome and sends the recorded Change.
void ChildNode::holdDisplay(bool hold) {
    held_ += hold ? 1 : -1;
    if (held_ > 0) return;
    showHeldOutcome();
    if (!changedWhileHeld_) return;
    changedWhileHeld_ = false;
    notify(Notify::Change);
}

void ChildNode::textChanged() {
    if (held_ > 0)
        changedWhileHeld_ = true;
    else
        notify(Notify::Change);
}

void ChildNode::focusByCode() {
    if (!canTakeFocusNow())
        throw WidgetError(displayName() + " cannot take the focus: it is hidden or disabled");
    takeFocus();
}

}  // namespace ryx::common
