/*
 * Hosts a control as a Qt Quick item, handing almost all work to its private part `d`.
 * `classBegin` makes the control before QML sets any property, and `componentComplete` then
 * announces and names the child parts. Sizes cross between the control's twips and the item's
 * units at 15 twips per unit. Geometry and window changes are passed on so the control can lay out
 * its children and follow the focus.
 */
#include "ryx/quick/control_item.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QQuickWindow>

#include "control_item_private.h"

// The registration of the module's types, which Qt's build tools write for the library.
void qml_register_types_RYXReport();

namespace ryx::quick {

ControlItem::ControlItem(QQuickItem* parent, Twips width, Twips height)
    : QQuickItem(parent), d(std::make_unique<ControlItemPrivate>(*this, width, height)) {
    setFlag(ItemIsFocusScope, false);
    // 15 twips per item unit: a 1500 by 450 twip design gives an implicit size of 100 by 30.
    setImplicitSize(width / 15.0, height / 15.0);
}

ControlItem::~ControlItem() {
    // The private part, which keeps a reference to this item, goes first, while the item is still
    // whole.
    d.reset();
}

// Dereferences the control, so this is valid only after classBegin has attached it; the same holds
// for baseControl.
HostedControl& ControlItem::hostedControl() const {
    return *d->control;
}

Control& ControlItem::baseControl() const {
    return *d->control;
}

QQuickItem* ControlItem::childItem(std::string_view name, int16_t index) const {
    QuickNode* n = d->nodeNamed(name, index);
    return n ? n->item() : nullptr;
}

ListBox* ControlItem::childList(std::string_view name) const {
    // nodeNamed matches the index exactly, so only a part stored with index -1 is found.
    return dynamic_cast<ListBox*>(d->nodeNamed(name, -1));
}

void ControlItem::setRecordSourceFactory(RecordSourceFactory factory) {
    // One static factory for every item, used by any record source added after this call.
    ControlItemPrivate::applicationFactory() = std::move(factory);
}

void ControlItem::setEventHandler(EventHandler handler) {
    d->eventHandler = std::move(handler);
}

bool ControlItem::controlEnabled() const {
    return d->control && d->control->Enabled();
}

void ControlItem::setControlEnabled(bool v) {
    writeProperty("controlEnabled", [&] { baseControl().setEnabled(v); });
}

bool ControlItem::locked() const {
    return d->control && d->control->Locked();
}

void ControlItem::setLocked(bool v) {
    writeProperty("locked", [&] { baseControl().setLocked(v); });
}

void ControlItem::namePart(std::string_view part, int16_t index, const QString& name,
                           const QString& description) {
    QQuickItem* item = childItem(part, index);
    if (!item) return;
    // Each property is written only when it differs, and the description only when the item has
    // that property.
    if (item->property("accessibleName").toString() != name)
        item->setProperty("accessibleName", name);
    const QVariant described = item->property("accessibleDescription");
    if (described.isValid() && described.toString() != description)
        item->setProperty("accessibleDescription", description);
}

QString ControlItem::frameCaption() const {
    QQuickItem* frame = d->frameItem();
    return frame ? frame->property("title").toString() : QString();
}

void ControlItem::stateChanged() {
    d->stateChanged();
}

void ControlItem::refuseProperty(const char* name, const QString& message) {
    qWarning("%s: %s", name, qPrintable(message));
    emit propertyRefused(QString::fromLatin1(name), message);
}

// The children are Qt Quick Controls that the item's own engine makes: the control is made
// as soon as the engine begins the item, before QML sets its properties.
void ControlItem::classBegin() {
    QQuickItem::classBegin();
    d->attach(makeControl(*d));
}

void ControlItem::componentComplete() {
    QQuickItem::componentComplete();
    announceCriterion();
    nameParts();
}

void ControlItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // Back to twips: a width of 100.4 becomes 1506; sizedTo ignores changes under one twip.
    if (now.size() != before.size() && d->control)
        d->sizedTo(static_cast<Twips>(now.width() * 15.0), static_cast<Twips>(now.height() * 15.0));
}

void ControlItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // The window is null when the item leaves its scene, and followWindow then stops watching the
    // old window.
    if (change == ItemSceneChange) d->followWindow(value.window);
}

void registerTypes() {
    qml_register_types_RYXReport();
}

}  // namespace ryx::quick
