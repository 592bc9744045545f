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
#include "host_private.h"
#include "qt_widgets.h"
#include "ryx/errors.h"
#include "ryx/sources/database_record_source.h"
#include "system_colors.h"

namespace ryx::qt {
namespace {

class SystemClock : public Clock {
  public:
    CivilDate today() const override {
        const QDate d = QDate::currentDate();
        return {d.year(), d.month(), d.day()};
    }
};

// The application's replacement of the library's factory; empty while it has none.
RecordSourceFactory& applicationFactory() {
    static RecordSourceFactory factory;
    return factory;
}

RecordSourceFactory factoryInForce() {
    if (applicationFactory()) return applicationFactory();
    return sources::makeRecordSource;
}

}  // namespace

ControlHost::ControlHost(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(*this)) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setRoleColor(this, QPalette::Window, 0x00C0C0FF);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
}

ControlHost::~ControlHost() {
    // Focus changes while the widgets go must not reach a host that is half destroyed.
    disconnect(qApp, nullptr, this, nullptr);
    // A fill still running ends before anything it reads for goes.
    d->fills.reset();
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

Twips ControlHost::width() const {
    return d->widthTwips;
}

Twips ControlHost::height() const {
    return d->heightTwips;
}

ryx::Keyboard& ControlHost::keyboard() {
    return d->keyboard;
}

bool ControlHost::focusFromBehind() const {
    return d->focusFromBehind;
}

Qt::FocusReason ControlHost::codeFocusReason() const {
    return d->codeFocusReason;
}

void ControlHost::flushKeys() {
    d->keyboard.flush();
}

void ControlHost::setRecordSourceFactory(RecordSourceFactory factory) {
    applicationFactory() = std::move(factory);
}

bool ControlHost::hasRecordSourceFactory() {
    return static_cast<bool>(applicationFactory());
}

void ControlHost::useRecordSourceFactory(RecordSourceFactory factory) {
    d->ownFactory = std::move(factory);
    if (d->recordSource)
        static_cast<FactoryRecordSource&>(*d->recordSource)
            .setFactory(d->ownFactory ? d->ownFactory : factoryInForce());
}

void ControlHost::setInitialSize(Twips width, Twips height) {
    d->ownWidth = width;
    d->ownHeight = height;
    resizeInTwips(width, height);
}

void ControlHost::resizeInTwips(Twips width, Twips height) {
    d->widthTwips = width;
    d->heightTwips = height;
    d->applyingSize = true;
    resize(toPixels(width), toPixels(height));
    d->applyingSize = false;
}

void ControlHost::attachControl(std::unique_ptr<HostedControl> control) {
    d->control = std::move(control);
}

int ControlHost::toPixels(Twips t) const {
    return static_cast<int>(std::lround(t * logicalDpiX() * d->fontScale / 1440.0));
}

Twips ControlHost::toTwips(int px) const {
    return static_cast<Twips>(std::round(px * 1440.0 / (logicalDpiX() * d->fontScale)));
}

QSize ControlHost::sizeHint() const {
    return {toPixels(d->widthTwips), toPixels(d->heightTwips)};
}

QSize ControlHost::minimumSizeHint() const {
    const QSize own(toPixels(d->ownWidth), toPixels(d->ownHeight));
    return minimumSize().isEmpty() ? own : minimumSize();
}

void ControlHost::propertyChanged(std::string_view name) {
    stateChanged();
    if (name == "FollowFont") applyFontScale();
    emit propertyChangedNamed(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
}

void ControlHost::setSize(Twips width, Twips height) {
    if (width == d->widthTwips && height == d->heightTwips) return;
    stateChanged();
    setInitialSize(width, height);
    updateGeometry();
    if (d->control) d->control->Resize();
}

void ControlHost::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (d->applyingSize || !d->control) return;
    const Twips w = toTwips(e->size().width()), h = toTwips(e->size().height());
    if (toPixels(d->widthTwips) == e->size().width() &&
        toPixels(d->heightTwips) == e->size().height())
        return;
    d->widthTwips = w;
    d->heightTwips = h;
    d->control->Resize();
}

void ControlHost::setSurfaceEnabled(bool v) {
    d->surfaceEnabled = v;
    stateChanged();
    updateFocusPolicies();
}

void ControlHost::setSurfaceBackColor(Color c) {
    setRoleColor(this, QPalette::Window, c);
}

const Font& ControlHost::font() const {
    static const Font standard;
    return standard;
}

void ControlHost::repaint() {
    QWidget::repaint();
}

const Clock& ControlHost::clock() const {
    static const SystemClock clock;
    return clock;
}

std::string ControlHost::clipboardText() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}

RecordSource& ControlHost::addRecordSource(const DataSourceDesign& design) {
    d->recordSource = std::make_unique<FactoryRecordSource>(
        design, d->ownFactory ? d->ownFactory : factoryInForce());
    return *d->recordSource;
}

// The worker posts to this widget's thread; the widget outlives it, as the destructor ends it
// first. A fault the delivery passes on is the fill's: the agency widget emits it.
FillExecutor* ControlHost::fillExecutor() {
    if (!d->fills) {
        d->fills = std::make_unique<common::ThreadFillExecutor>(
            [this](std::function<void()> deliver) { postToOwnThread(std::move(deliver)); },
            [this](std::exception_ptr fault) {
                try {
                    std::rethrow_exception(fault);
                } catch (const ryx::Error& e) {
                    fillFaulted(QString::fromUtf8(e.what()));
                } catch (const std::exception& e) {
                    fillFaulted(QString::fromUtf8(e.what()));
                }
            });
    }
    return d->fills.get();
}

// Queues `run` under the widget's own lock and asks the event loop, by the slot's name, to run
// what is queued: the queued call carries no object the worker made, so whatever passes from
// the worker to this thread passes through that lock.
void ControlHost::postToOwnThread(std::function<void()> run) {
    {
        std::lock_guard<std::mutex> hold(d->postedLock);
        d->posted.push_back(std::move(run));
    }
    QMetaObject::invokeMethod(this, "runPosted", Qt::QueuedConnection);
}

void ControlHost::runPosted() {
    std::vector<std::function<void()>> runs;
    {
        std::lock_guard<std::mutex> hold(d->postedLock);
        runs.swap(d->posted);
    }
    for (const std::function<void()>& run : runs)
        run();
}

}  // namespace ryx::qt
