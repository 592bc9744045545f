/*
 * Builds and keeps the control host's child widgets. Each add call wraps a design row in a node,
 * routes the widget's events (and a scroll area's viewport's) through the host's input filter, and
 * then refreshes every child's focus policy and place. Nodes stay in the order they were added,
 * and every lookup scans them in that order. Layout places the frame first, fits the other
 * children, and records how far the worst caption falls short. The surface's enabled flag and the
 * frame's own flag decide which children input reaches, and so whether Tab stops on them.
 */
#include "host_children.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <algorithm>
#include <utility>

#include "child_layout.h"
#include "control_host_private.h"
#include "focus_frame_style.h"
#include "frame_accessible.h"
#include "qt_list_box.h"

namespace ryx::qt {

HostChildren::HostChildren(ControlHostPrivate& d) : d_(d) {}

HostChildren::~HostChildren() = default;

void HostChildren::applyTabOrder() {
    // Only children that take focus and have a non-negative tab index join the chain. The stable
    // sort keeps design order for equal indexes: indexes 2, 0, 2 chain as 0, then the first 2,
    // then the second 2.
    std::vector<QtNode*> stops;
    for (const auto& n : nodes_)
        if (n->takesFocus() && n->tabIndex() >= 0) stops.push_back(n.get());
    std::stable_sort(stops.begin(), stops.end(),
                     [](QtNode* a, QtNode* b) { return a->tabIndex() < b->tabIndex(); });
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1]->widget(), stops[i]->widget());
}

QWidget* HostChildren::parentFor(const WidgetDesign& design) {
    // An inFrame child goes into the frame only if a frame was already added. Before that it lands
    // on the surface, so the frame's row must come first.
    if (design.inFrame && frame_) return frame_;
    return &d_.q;
}

// Every child's events, and a list's viewport's, pass the host's input filter first.
template <class W, class... Args>
W& HostChildren::add(const WidgetDesign& design, Args&&... args) {
    auto node = std::make_unique<W>(d_, design, std::forward<Args>(args)...);
    W& ref = *node;
    QWidget* w = ref.widget();
    w->installEventFilter(&d_.input);
    if (auto* view = qobject_cast<QAbstractScrollArea*>(w))
        view->viewport()->installEventFilter(&d_.input);
    w->setFocusPolicy(ref.focusPolicy());
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w))
        w->setStyle(focusFrameStyle());
    w->show();
    nodes_.push_back(std::move(node));
    // Each add refreshes focus and layout for all nodes, so building n children lays them out n
    // times.
    updateFocusPolicies();
    layOutChildren();
    return ref;
}

Frame& HostChildren::addFrame(const WidgetDesign& design) {
    auto* box = new QtFrameBox(d_, &d_.q);
    FrameAccessible::install(box);
    QtFrame& f = add<QtFrame>(design, box);
    // Only the first frame becomes frame_. Later frames sit on the surface, and inFrame children
    // still go into the first one.
    if (!frame_) frame_ = box;
    return f;
}

Label& HostChildren::addLabel(const WidgetDesign& design) {
    return add<QtLabel>(design, parentFor(design));
}

CheckBox& HostChildren::addCheckBox(const WidgetDesign& design) {
    return add<QtCheckBox>(design, parentFor(design));
}

ListBox& HostChildren::addListBox(const WidgetDesign& design) {
    return add<QtListBox>(design, parentFor(design));
}

TextBox& HostChildren::addTextBox(const WidgetDesign& design) {
    return add<QtTextBox>(design, parentFor(design));
}

CommandButton& HostChildren::addCommandButton(const WidgetDesign& design) {
    return add<QtCommandButton>(design, parentFor(design));
}

Image& HostChildren::addImage(const WidgetDesign& design) {
    return add<QtImage>(design, parentFor(design));
}

MaskedEdit& HostChildren::addMaskedEdit(const WidgetDesign& design) {
    return add<QtMaskedEdit>(design, parentFor(design));
}

QWidget* HostChildren::childWidget(std::string_view name, int16_t index) const {
    for (const auto& n : nodes_)
        if (n->name() == name && n->index() == index) return n->widget();
    return nullptr;
}

ListBox* HostChildren::childList(std::string_view name) const {
    for (const auto& n : nodes_)
        if (n->name() == name)
            if (auto* list = dynamic_cast<QtListBox*>(n.get())) return list;
    return nullptr;
}

QtNode* HostChildren::nodeOf(const QObject* o) const {
    for (const auto& n : nodes_) {
        QWidget* w = n->widget();
        if (w == o) return n.get();
        // A list's mouse events arrive on its viewport, so the viewport resolves to the list's
        // node too.
        if (auto* view = qobject_cast<QAbstractScrollArea*>(w); view && view->viewport() == o)
            return n.get();
    }
    return nullptr;
}

// The design is drawn left to right: under a right-to-left layout each child, the frame first,
// takes the mirror image of its place in its parent.
void HostChildren::layOutChildren() {
    const bool mirrored = d_.q.layoutDirection() == Qt::RightToLeft;
    const auto place = [mirrored](QWidget* w, QRect r) {
        // Mirroring example: with a parent 200 wide and a rect spanning 10..59, left becomes 200 -
        // 59 - 1 = 140. The child then ends at 189, 10 pixels from the right edge.
        if (mirrored && w->parentWidget()) r.moveLeft(w->parentWidget()->width() - r.right() - 1);
        w->setGeometry(r);
    };
    // The frame is placed before its children so that children mirrored inside it measure against
    // its current width.
    if (const QtNode* frame = frame_ ? nodeOf(frame_) : nullptr) place(frame_, frame->designRect());
    std::vector<PlacedChild> children;
    for (const auto& n : nodes_)
        if (n->widget() != frame_) children.push_back({n.get(), n->designRect()});
    shortfall_ = fitChildren(children);
    for (const PlacedChild& c : children)
        place(c.node->widget(), c.rect);
    if (frame_ && frame_->width() > 0)
        shortfall_ =
            std::max(shortfall_, double(frame_->minimumSizeHint().width()) / frame_->width());
    // makeRoomForCaptions lays out again through placeAgain; its makingRoom_ guard stops the
    // recursion.
    if (shortfall_ > 1.0) d_.appearance.makeRoomForCaptions();
}

void HostChildren::setSurfaceEnabled(bool v) {
    surfaceEnabled_ = v;
    d_.announcements.stateChanged();
    updateFocusPolicies();
}

bool HostChildren::inputBlocked(const QtNode& n) const {
    if (!surfaceEnabled_) return true;
    if (n.inFrame() && frame_) {
        for (const auto& f : nodes_)
            if (f->widget() == frame_ && !f->isEnabledFlag()) return true;
    }
    return false;
}

bool HostChildren::canTakeFocus(const QtNode& n) const {
    return n.takesFocus() && n.isEnabledFlag() && n.isVisibleFlag() && !inputBlocked(n);
}

void HostChildren::updateFocusPolicies() {
    for (const auto& n : nodes_)
        n->widget()->setFocusPolicy(inputBlocked(*n) ? Qt::NoFocus : n->focusPolicy());
}

}  // namespace ryx::qt
