#include "ryx/qt/control_host.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDebug>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "child_layout.h"
#include "factory_record_source.h"
#include "qt_widgets.h"
#include "ryx/errors.h"
#include "ryx/sources/database_record_source.h"
#include "system_colors.h"

namespace ryx::qt {

void ControlHost::applyTabOrder() {
    std::vector<QtNode*> stops;
    for (const auto& n : nodes_)
        if (n->takesFocus() && n->tabIndex() >= 0) stops.push_back(n.get());
    std::stable_sort(stops.begin(), stops.end(),
                     [](QtNode* a, QtNode* b) { return a->tabIndex() < b->tabIndex(); });
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1]->widget(), stops[i]->widget());
}

QWidget* ControlHost::parentFor(const WidgetDesign& d) {
    if (d.inFrame && frame_) return frame_;
    return this;
}

template <class W, class... Args>
W& ControlHost::add(const WidgetDesign& d, Args&&... args) {
    auto node = std::make_unique<W>(*this, d, std::forward<Args>(args)...);
    W& ref = *node;
    QWidget* w = ref.widget();
    w->installEventFilter(this);
    if (auto* view = qobject_cast<QAbstractScrollArea*>(w))
        view->viewport()->installEventFilter(this);
    w->setFocusPolicy(ref.focusPolicy());
    w->show();
    nodes_.push_back(std::move(node));
    updateFocusPolicies();
    layOutChildren();
    return ref;
}

Frame& ControlHost::addFrame(const WidgetDesign& d) {
    auto* box = new QtFrameBox(*this, this);
    QtFrame& f = add<QtFrame>(d, box);
    if (!frame_) frame_ = box;
    return f;
}

Label& ControlHost::addLabel(const WidgetDesign& d) {
    return add<QtLabel>(d, parentFor(d));
}

CheckBox& ControlHost::addCheckBox(const WidgetDesign& d) {
    return add<QtCheckBox>(d, parentFor(d));
}

ListBox& ControlHost::addListBox(const WidgetDesign& d) {
    return add<QtListBox>(d, parentFor(d));
}

TextBox& ControlHost::addTextBox(const WidgetDesign& d) {
    return add<QtTextBox>(d, parentFor(d));
}

CommandButton& ControlHost::addCommandButton(const WidgetDesign& d) {
    return add<QtCommandButton>(d, parentFor(d));
}

Image& ControlHost::addImage(const WidgetDesign& d) {
    return add<QtImage>(d, parentFor(d));
}

MaskedEdit& ControlHost::addMaskedEdit(const WidgetDesign& d) {
    return add<QtMaskedEdit>(d, parentFor(d));
}

QWidget* ControlHost::childWidget(std::string_view name, int16_t index) const {
    for (const auto& n : nodes_)
        if (n->name() == name && n->index() == index) return n->widget();
    return nullptr;
}

QtNode* ControlHost::nodeOf(QObject* o) const {
    for (const auto& n : nodes_) {
        QWidget* w = n->widget();
        if (w == o) return n.get();
        if (auto* view = qobject_cast<QAbstractScrollArea*>(w); view && view->viewport() == o)
            return n.get();
    }
    return nullptr;
}

void ControlHost::layOutChildren() {
    std::vector<PlacedChild> children;
    for (const auto& n : nodes_)
        if (n->widget() != frame_) children.push_back({n.get(), n->designRect()});
    fitChildren(children);
    for (const PlacedChild& c : children)
        c.node->widget()->setGeometry(c.rect);
}

}  // namespace ryx::qt
