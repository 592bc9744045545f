/*
 * ControlHost passes almost every call on to its private part, whose helpers do the work: Qt's
 * resize and change events go to the appearance, focus, key and mouse events to the input.
 * ChangeScope brackets a change so its announcements are gathered and released when the scope
 * ends. The destructor takes things down in a set order before the members go.
 */
#include "ryx/qt/control_host.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <exception>
#include <utility>

#include "control_host_private.h"

namespace ryx::qt {

ControlHost::ControlHost(QWidget* parent, Twips width, Twips height)
    : QWidget(parent), d(std::make_unique<ControlHostPrivate>(*this)) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    d->appearance.setRoleColor(this, QPalette::Window, 0x00C0C0FF, false);
    d->appearance.setInitialSize(width, height);
}

// These steps run before the private part's members are destroyed, in this order, whatever order
// the members would go in.
ControlHost::~ControlHost() {
    // Focus changes while the widgets go must not reach a host that is half destroyed.
    d->input.stopFollowingFocus();
    // A fill still running ends before anything it reads for goes.
    d->container.endFills();
    // The control goes first: it may still hold its children.
    d->control.reset();
}

ryx::HostedControl& ControlHost::hostedControl() const {
    return *d->control;
}

void ControlHost::setUserMode(bool run) {
    d->userMode = run;
}

bool ControlHost::userMode() const {
    return d->userMode;
}

void ControlHost::setRecordSourceFactory(RecordSourceFactory factory) {
    // Static: the factory is kept for the whole application, while useRecordSourceFactory() sets
    // one for this host's container only.
    HostContainer::setApplicationFactory(std::move(factory));
}

bool ControlHost::hasRecordSourceFactory() {
    return HostContainer::hasApplicationFactory();
}

void ControlHost::useRecordSourceFactory(RecordSourceFactory factory) {
    d->container.useFactory(std::move(factory));
}

QWidget* ControlHost::childWidget(std::string_view name, int16_t index) const {
    return d->children.childWidget(name, index);
}

ListBox* ControlHost::childList(std::string_view name) const {
    return d->children.childList(name);
}

int ControlHost::toPixels(Twips t) const {
    return d->appearance.toPixels(t);
}

QSize ControlHost::sizeHint() const {
    return d->appearance.sizeHint();
}

QSize ControlHost::minimumSizeHint() const {
    return d->appearance.minimumSizeHint();
}

double ControlHost::fontScale() const {
    return d->appearance.fontScale();
}

Container& ControlHost::site() const {
    return d->container;
}

void ControlHost::attachControl(std::unique_ptr<HostedControl> control) {
    d->control = std::move(control);
    d->children.applyTabOrder();
}

// Records how many exceptions are in flight, so the destructor can tell whether the scope is
// ending through a new exception.
ControlHost::ChangeScope::ChangeScope(ControlHost& host)
    : host_(host), exceptions_(std::uncaught_exceptions()) {
    host_.d->announcements.open();
}

// close() is told whether an exception is unwinding; noexcept(false) lets close() throw when none
// is.
ControlHost::ChangeScope::~ChangeScope() noexcept(false) {
    host_.d->announcements.close(std::uncaught_exceptions() > exceptions_);
}

void ControlHost::stateChanged() {
    d->announcements.stateChanged();
}

void ControlHost::refuseProperty(const char* name, const QString& message) {
    d->announcements.refuse(name, message);
}

void ControlHost::refuseEnumerator(const char* name, const QMetaEnum& e, int v) {
    d->announcements.refuse(name, HostAnnouncements::noSuchEnumerator(name, e, v));
}

QColor ControlHost::resolveColor(Color c) const {
    return d->appearance.resolveColor(c);
}

void ControlHost::startAnnouncing() {
    d->announcements.start();
}

void ControlHost::describePart(std::string_view name, int16_t index, const QString& accessibleName,
                               const QString& description) {
    d->announcements.describePart(name, index, accessibleName, description);
}

QString ControlHost::frameCaption() const {
    return d->announcements.frameCaption();
}

void ControlHost::tellWhenChanged(const QString& state) {
    d->announcements.tellWhenChanged(state);
}

void ControlHost::tellOnLeaving(const QString& note) {
    d->announcements.tellOnLeaving(note);
}

void ControlHost::countPicksWith(std::string_view list, PickCount count) {
    // A second registration under the same list name replaces the first.
    d->pickCounts.insert_or_assign(std::string(list), std::move(count));
}

QString ControlHost::buttonCaption(std::string_view name, int16_t index) const {
    return d->announcements.buttonCaption(name, index);
}

void ControlHost::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    d->appearance.resized(*e);
}

void ControlHost::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    d->appearance.changed(*e);
}

void ControlHost::focusInEvent(QFocusEvent* e) {
    // The focus change and whatever it sets off are announced together when this scope ends.
    HostAnnouncements::Scope changes(d->announcements);
    QWidget::focusInEvent(e);
    d->input.surfaceFocusIn();
}

void ControlHost::focusOutEvent(QFocusEvent* e) {
    HostAnnouncements::Scope changes(d->announcements);
    QWidget::focusOutEvent(e);
    d->input.surfaceFocusOut();
}

void ControlHost::keyPressEvent(QKeyEvent* e) {
    // A key the input does not take goes on to QWidget's own handling.
    if (!d->input.surfaceKey(*e, true)) QWidget::keyPressEvent(e);
}

void ControlHost::keyReleaseEvent(QKeyEvent* e) {
    if (!d->input.surfaceKey(*e, false)) QWidget::keyReleaseEvent(e);
}

// Mouse events go only to the input and are never passed on to QWidget.
void ControlHost::mousePressEvent(QMouseEvent* e) {
    d->input.surfaceMouse(*e);
}

void ControlHost::mouseMoveEvent(QMouseEvent* e) {
    d->input.surfaceMouse(*e);
}

void ControlHost::mouseReleaseEvent(QMouseEvent* e) {
    d->input.surfaceMouse(*e);
}

}  // namespace ryx::qt
