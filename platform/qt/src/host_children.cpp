#include "ryx/qt/control_host.h"

#include "host_private.h"

#include <QAbstractButton>
#include <QAbstractItemView>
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
#include "focus_frame_style.h"
#include "qt_list_box.h"
#include "qt_widgets.h"
#include "ryx/errors.h"
#include "ryx/sources/database_record_source.h"
#include "system_colors.h"

namespace ryx::qt {

void ControlHost::applyTabOrder() {
    std::vector<QtNode*> stops;
    for (const auto& n : d->nodes)
        if (n->takesFocus() && n->tabIndex() >= 0) stops.push_back(n.get());
    std::stable_sort(stops.begin(), stops.end(),
                     [](QtNode* a, QtNode* b) { return a->tabIndex() < b->tabIndex(); });
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1]->widget(), stops[i]->widget());
}

QWidget* ControlHost::parentFor(const WidgetDesign& design) {
    if (design.inFrame && d->frame) return d->frame;
    return this;
}

template <class W, class... Args>
W& ControlHost::add(const WidgetDesign& design, Args&&... args) {
    auto node = std::make_unique<W>(*this, design, std::forward<Args>(args)...);
    W& ref = *node;
    QWidget* w = ref.widget();
    w->installEventFilter(this);
    if (auto* view = qobject_cast<QAbstractScrollArea*>(w))
        view->viewport()->installEventFilter(this);
    w->setFocusPolicy(ref.focusPolicy());
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w))
        w->setStyle(focusFrameStyle());
    w->show();
    d->nodes.push_back(std::move(node));
    updateFocusPolicies();
    layOutChildren();
    return ref;
}

Frame& ControlHost::addFrame(const WidgetDesign& design) {
    auto* box = new QtFrameBox(*this, this);
    QtFrame& f = add<QtFrame>(design, box);
    if (!d->frame) d->frame = box;
    return f;
}

Label& ControlHost::addLabel(const WidgetDesign& design) {
    return add<QtLabel>(design, parentFor(design));
}

CheckBox& ControlHost::addCheckBox(const WidgetDesign& design) {
    return add<QtCheckBox>(design, parentFor(design));
}

ListBox& ControlHost::addListBox(const WidgetDesign& design) {
    return add<QtListBox>(design, parentFor(design));
}

TextBox& ControlHost::addTextBox(const WidgetDesign& design) {
    return add<QtTextBox>(design, parentFor(design));
}

CommandButton& ControlHost::addCommandButton(const WidgetDesign& design) {
    return add<QtCommandButton>(design, parentFor(design));
}

Image& ControlHost::addImage(const WidgetDesign& design) {
    return add<QtImage>(design, parentFor(design));
}

MaskedEdit& ControlHost::addMaskedEdit(const WidgetDesign& design) {
    return add<QtMaskedEdit>(design, parentFor(design));
}

QWidget* ControlHost::childWidget(std::string_view name, int16_t index) const {
    for (const auto& n : d->nodes)
        if (n->name() == name && n->index() == index) return n->widget();
    return nullptr;
}

ListBox* ControlHost::childList(std::string_view name) const {
    for (const auto& n : d->nodes)
        if (n->name() == name)
            if (auto* list = dynamic_cast<QtListBox*>(n.get())) return list;
    return nullptr;
}

QtNode* ControlHost::nodeOf(QObject* o) const {
    for (const auto& n : d->nodes) {
        QWidget* w = n->widget();
        if (w == o) return n.get();
        if (auto* view = qobject_cast<QAbstractScrollArea*>(w); view && view->viewport() == o)
            return n.get();
    }
    return nullptr;
}

void ControlHost::layOutChildren() {
    std::vector<PlacedChild> children;
    for (const auto& n : d->nodes)
        if (n->widget() != d->frame) children.push_back({n.get(), n->designRect()});
    fitChildren(children);
    for (const PlacedChild& c : children)
        c.node->widget()->setGeometry(c.rect);
}

}  // namespace ryx::qt
