/*
 * Carries one hosted control on a form. The site owns the control's child widgets, its surface
 * widget and its record source. It passes size changes to the control, and it hands raised events
 * and requests for the keyboard, clock and clipboard on to the owning form. The surface is an
 * image widget: its handler turns focus notices into the control's GotFocus and LostFocus and
 * passes every other event to SurfaceEvent. Children receive input only while the surface is
 * enabled, and widgets marked inFrame also need the site's first frame enabled. Property notices
 * and resizes are recorded until clearRecords.
 */
#include "ryx/headless/site.h"

#include "ryx/errors.h"
#include "ryx/headless/form.h"

namespace ryx::headless {
namespace {

// The surface of the control: a focus target of its own whose key and mouse events go to the
// control's surface handler.
WidgetDesign surfaceDesign(const std::string& name) {
    return {.kind = WidgetKind::Frame, .name = name, .inFrame = false};
}

}  // namespace

Site::Site(Form& form, std::string name, Twips width, Twips height)
    : form_(form), name_(std::move(name)), width_(width), height_(height) {
    surface_ = std::make_unique<HImage>(this, surfaceDesign(name_));
    // Before a control is attached the handler does nothing, so events that arrive earlier are
    // dropped.
    static_cast<HImage&>(*surface_).setHandler([this](Notify what, EventArgs& args) {
        if (!control_) return;
        if (what == Notify::GotFocus)
            control_->GotFocus();
        else if (what == Notify::LostFocus)
            control_->LostFocus();
        else
            control_->SurfaceEvent(what, args);
    });
}

Site::~Site() = default;

void Site::propertyChanged(std::string_view name) {
    notifications_.emplace_back(name);
}

bool Site::userMode() const {
    return form_.userMode();
}

// Does nothing when the size is unchanged. resizeByHost always counts a resize and calls Resize,
// even at the same size, and loadEntries calls it with the current size after reading properties.
void Site::setSize(Twips width, Twips height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    ++resizes_;
    if (control_) control_->Resize();
}

void Site::resizeByHost(Twips width, Twips height) {
    width_ = width;
    height_ = height;
    ++resizes_;
    if (control_) control_->Resize();
}

// The host's callback runs before the event is recorded on the form.
void Site::raiseEvent(EventId id, EventArgs& args) {
    if (onEvent) onEvent(id, args);
    form_.record({name_, id, args});
}

Keyboard& Site::keyboard() {
    return form_;
}

const Clock& Site::clock() const {
    return form_;
}

std::string Site::clipboardText() const {
    return form_.clipboard();
}

bool Site::focusFromBehind() const {
    return form_.focusFromBehind();
}

template <class W>
W& Site::add(const WidgetDesign& d) {
    auto w = std::make_unique<W>(this, d);
    W& ref = *w;
    children_.push_back(std::move(w));
    return ref;
}

Frame& Site::addFrame(const WidgetDesign& d) {
    HFrame& f = add<HFrame>(d);
    // Only the first frame added becomes frame_, the frame that inputReaches checks for widgets
    // marked inFrame.
    if (!frame_) frame_ = &f;
    return f;
}
Label& Site::addLabel(const WidgetDesign& d) {
    return add<HLabel>(d);
}
CheckBox& Site::addCheckBox(const WidgetDesign& d) {
    return add<HCheckBox>(d);
}
ListBox& Site::addListBox(const WidgetDesign& d) {
    return add<HListBox>(d);
}
TextBox& Site::addTextBox(const WidgetDesign& d) {
    return add<HTextBox>(d);
}
CommandButton& Site::addCommandButton(const WidgetDesign& d) {
    return add<HCommandButton>(d);
}
Image& Site::addImage(const WidgetDesign& d) {
    return add<HImage>(d);
}
MaskedEdit& Site::addMaskedEdit(const WidgetDesign& d) {
    return add<HMaskedEdit>(d);
}

RecordSource& Site::addRecordSource(const DataSourceDesign& d) {
    recordSource_ = form_.makeRecordSource(d);
    return *recordSource_;
}

Node& Site::node(std::string_view name, int16_t index) const {
    for (const auto& n : children_)
        if (n->name() == name && n->index() == index) return *n;
    std::string shown(name);
    // Children are matched by both name and index; a negative index is left out of the error text.
    if (index >= 0) shown += "(" + std::to_string(index) + ")";
    throw IndexError(name_ + " has no child widget " + shown);
}

void Site::clearRecords() {
    notifications_.clear();
    repaints_ = 0;
    resizes_ = 0;
}

bool Site::inputReaches(const Node& n) const {
    if (!surfaceEnabled_) return false;
    if (&n == surface_.get()) return true;
    if (!n.isEnabled() || !n.isVisible()) return false;
    if (n.inFrame() && frame_ && frame_ != &n && !frame_->isEnabled()) return false;
    return true;
}

FillExecutor* Site::fillExecutor() {
    return form_.backgroundFills() ? &fills_ : nullptr;
}

}  // namespace ryx::headless
