/*
 * Answers what a control asks of its Qt host, mostly by forwarding each call to one of the
 * ControlHostPrivate helpers (announcements, appearance, children, input). A record source is
 * always a FactoryRecordSource. Its factory is chosen in this order: the widget's own factory,
 * then the application's, then sources::makeRecordSource. Background fills run on a
 * ThreadFillExecutor that is made on first request. Its worker hands closures back by queueing
 * them under postedLock_ and asking the event loop to call runPosted, and it reports a fault's
 * message through d_.fillFaulted.
 */
#include "host_container.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <exception>
#include <utility>

#include "control_host_private.h"
#include "factory_record_source.h"
#include "ryx/common/thread_fill_executor.h"
#include "ryx/sources/database_record_source.h"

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
    // A function-local static, so one factory is shared by every host and is built on the first
    // call.
    static RecordSourceFactory factory;
    return factory;
}

RecordSourceFactory factoryInForce() {
    // Returns a copy of the application's factory, so replacing it later does not change a source
    // already made.
    if (applicationFactory()) return applicationFactory();
    return sources::makeRecordSource;
}

}  // namespace

HostContainer::HostContainer(ControlHostPrivate& d) : d_(d) {}

HostContainer::~HostContainer() = default;

void HostContainer::propertyChanged(std::string_view name) {
    // The state change is announced before the signal goes out, and the font scale is reapplied
    // only for FollowFont.
    d_.announcements.stateChanged();
    if (name == "FollowFont") d_.appearance.applyFontScale();
    // A string_view need not end in a null, so its size is passed explicitly.
    emit d_.q.propertyChangedNamed(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
}

bool HostContainer::userMode() const {
    return d_.userMode;
}

Twips HostContainer::width() const {
    return d_.appearance.width();
}

Twips HostContainer::height() const {
    return d_.appearance.height();
}

void HostContainer::setSize(Twips width, Twips height) {
    d_.appearance.setSize(width, height);
}

void HostContainer::setSurfaceEnabled(bool v) {
    d_.children.setSurfaceEnabled(v);
}

void HostContainer::setSurfaceBackColor(Color c) {
    d_.appearance.setRoleColor(&d_.q, QPalette::Window, c, false);
}

const Font& HostContainer::font() const {
    // Every host answers with the same default-built Font, whatever the widget's own font is.
    static const Font standard;
    return standard;
}

void HostContainer::repaint() {
    d_.q.repaint();
}

void HostContainer::raiseEvent(EventId id, EventArgs& args) {
    d_.announcements.raise(id, args);
}

ryx::Keyboard& HostContainer::keyboard() {
    return d_.input.keyboard();
}

const Clock& HostContainer::clock() const {
    static const SystemClock clock;
    return clock;
}

std::string HostContainer::clipboardText() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // With no application there is no clipboard, and the answer is an empty string.
    return clipboard ? clipboard->text().toStdString() : std::string();
}

bool HostContainer::focusFromBehind() const {
    return d_.input.focusFromBehind();
}

Frame& HostContainer::addFrame(const WidgetDesign& d) {
    return d_.children.addFrame(d);
}

Label& HostContainer::addLabel(const WidgetDesign& d) {
    return d_.children.addLabel(d);
}

CheckBox& HostContainer::addCheckBox(const WidgetDesign& d) {
    return d_.children.addCheckBox(d);
}

ListBox& HostContainer::addListBox(const WidgetDesign& d) {
    return d_.children.addListBox(d);
}

TextBox& HostContainer::addTextBox(const WidgetDesign& d) {
    return d_.children.addTextBox(d);
}

CommandButton& HostContainer::addCommandButton(const WidgetDesign& d) {
    return d_.children.addCommandButton(d);
}

Image& HostContainer::addImage(const WidgetDesign& d) {
    return d_.children.addImage(d);
}

MaskedEdit& HostContainer::addMaskedEdit(const WidgetDesign& d) {
    return d_.children.addMaskedEdit(d);
}

void HostContainer::setApplicationFactory(RecordSourceFactory factory) {
    applicationFactory() = std::move(factory);
}

bool HostContainer::hasApplicationFactory() {
    return static_cast<bool>(applicationFactory());
}

void HostContainer::useFactory(RecordSourceFactory factory) {
    ownFactory_ = std::move(factory);
    // Only a source that has already been made is retargeted. The cast holds because
    // addRecordSource makes nothing else. An empty factory falls back to factoryInForce.
    if (recordSource_)
        static_cast<FactoryRecordSource&>(*recordSource_)
            .setFactory(ownFactory_ ? ownFactory_ : factoryInForce());
}

RecordSource& HostContainer::addRecordSource(const DataSourceDesign& design) {
    // A second call replaces the earlier source and destroys it.
    recordSource_ =
        std::make_unique<FactoryRecordSource>(design, ownFactory_ ? ownFactory_ : factoryInForce());
    return *recordSource_;
}

// The worker posts to this widget's thread; the widget outlives it, as the host's destructor
// ends it first. A fault the delivery passes on is the fill's: the agency widget emits it.
FillExecutor* HostContainer::fillExecutor() {
    if (!fills_) {
        fills_ = std::make_unique<common::ThreadFillExecutor>(
            [this](std::function<void()> deliver) { postToOwnThread(std::move(deliver)); },
            [this](std::exception_ptr fault) {
                try {
                    // The fault is rethrown only to reach its message, and only a std::exception
                    // is reported.
                    std::rethrow_exception(fault);
                } catch (const std::exception& e) {
                    d_.fillFaulted(QString::fromUtf8(e.what()));
                }
            });
    }
    return fills_.get();
}

void HostContainer::endFills() {
    // Destroys the executor while this widget and its queue still exist.
    fills_.reset();
}

// Queues `run` under the widget's own lock and asks the event loop, by the slot's name, to run
// what is queued: the queued call carries no object the worker made, so whatever passes from
// the worker to this thread passes through that lock.
void HostContainer::postToOwnThread(std::function<void()> run) {
    {
        std::lock_guard<std::mutex> hold(postedLock_);
        posted_.push_back(std::move(run));
    }
    // Each post queues one call. A call that finds posted_ already emptied by an earlier swap runs
    // nothing.
    QMetaObject::invokeMethod(this, "runPosted", Qt::QueuedConnection);
}

void HostContainer::runPosted() {
    std::vector<std::function<void()>> runs;
    {
        std::lock_guard<std::mutex> hold(postedLock_);
        // The batch is taken whole and run outside the lock. A run may then post again without
        // deadlock, and anything it posts waits for the next call.
        runs.swap(posted_);
    }
    for (const std::function<void()>& run : runs)
        run();
}

}  // namespace ryx::qt
