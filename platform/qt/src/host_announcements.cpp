#include "host_announcements.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QMetaProperty>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <utility>

#include "control_host_private.h"
#include "qt_widgets.h"
#include "spoken_notice.h"

namespace ryx::qt {
namespace {

// A caption as read aloud: "&&" is an ampersand, a single "&" only marks the access key.
QString withoutAccessKey(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

}  // namespace

HostAnnouncements::Scope::Scope(HostAnnouncements& a)
    : a_(a), exceptions_(std::uncaught_exceptions()) {
    a_.open();
}

HostAnnouncements::Scope::~Scope() noexcept(false) {
    a_.close(std::uncaught_exceptions() > exceptions_);
}

void HostAnnouncements::open() {
    ++scopeDepth_;
}

void HostAnnouncements::close(bool unwinding) {
    if (--scopeDepth_ > 0 || changes_ == announcedChanges_) return;
    if (unwinding)
        schedule();
    else
        announce();
}

void HostAnnouncements::start() {
    const QSignalBlocker quiet(&d_.q);
    announce();
}

void HostAnnouncements::refuse(const char* name, const QString& message) {
    ControlHost& q = d_.q;
    qWarning().noquote() << QStringLiteral("%1 \"%2\": %3 refused: %4")
                                .arg(QLatin1String(q.metaObject()->className()), q.objectName(),
                                     QLatin1String(name), message);
    emit q.propertyRefused(QLatin1String(name), message);
}

QString HostAnnouncements::noSuchEnumerator(const char* name, const QMetaEnum& e, int v) {
    QStringList keys;
    for (int i = 0; i < e.keyCount(); ++i)
        keys << QLatin1String(e.key(i));
    return QStringLiteral("%1 %2 is none of %3")
        .arg(QLatin1String(name))
        .arg(v)
        .arg(keys.join(QStringLiteral(", ")));
}

void HostAnnouncements::stateChanged() {
    ++changes_;
    if (scopeDepth_ == 0) schedule();
}

void HostAnnouncements::schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, &d_.q, [this] {
        scheduled_ = false;
        if (changes_ != announcedChanges_) announce();
    });
}

// A handler of the signals that changes the control again gets an announcement of its own,
// after this one.
void HostAnnouncements::announce() {
    if (announcing_ || !d_.control) {
        schedule();
        return;
    }
    announcing_ = true;
    announcedChanges_ = changes_;
    try {
        d_.describeParts();
        sayTold();
        announceDesignProperties();
        d_.announceCriterion();
    } catch (...) {
        announcing_ = false;
        throw;
    }
    announcing_ = false;
}

// The NOTIFY signal of each design property of the widget class whose value changed.
void HostAnnouncements::announceDesignProperties() {
    ControlHost& q = d_.q;
    const QMetaObject* meta = q.metaObject();
    const int first = ControlHost::staticMetaObject.propertyCount();
    designValues_.resize(static_cast<size_t>(std::max(0, meta->propertyCount() - first)));
    for (int i = first; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isDesignable() || !property.hasNotifySignal()) continue;
        QVariant value = property.read(&q);
        QVariant& known = designValues_[static_cast<size_t>(i - first)];
        if (known == value) continue;
        const bool recorded = known.isValid();
        known = std::move(value);
        if (recorded) property.notifySignal().invoke(&q);
    }
}

void HostAnnouncements::describePart(std::string_view name, int16_t index,
                                     const QString& accessibleName, const QString& description) {
    QWidget* w = d_.children.childWidget(name, index);
    if (!w) return;
    if (w->accessibleName() != accessibleName) w->setAccessibleName(accessibleName);
    const QtNode* node = d_.children.nodeOf(w);
    const QString full = description + (node ? node->describedState() : QString());
    if (w->accessibleDescription() != full) w->setAccessibleDescription(full);
}

void HostAnnouncements::tell(const QString& words) {
    if (words.isEmpty()) return;
    told_ << words;
    stateChanged();
}

void HostAnnouncements::tellWhenChanged(const QString& state) {
    if (stateRecorded_ && state != toldState_) told_ << state;
    stateRecorded_ = true;
    toldState_ = state;
}

// A rule's words may come while the focus is still in the control (a host that reads the
// criterion at each change applies the rules): they are told as the focus leaves, once.
void HostAnnouncements::tellOnLeaving(const QString& note) {
    if (note.isEmpty()) {
        leavingNote_.clear();
        return;
    }
    if (note == leavingNote_ || !hadFocus_ || focusInControl()) return;
    told_ << note;
    leavingNote_ = note;
}

bool HostAnnouncements::focusInControl() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &d_.q || d_.q.isAncestorOf(focus));
}

// What was told is said as one notice, while the focus is in the control or has just left it:
// a change made by code while the clerk works elsewhere is not theirs to hear. Words of the
// leaving are said after the screen reader has heard where the focus went, so that they are
// the last it says.
void HostAnnouncements::sayTold() {
    const bool inside = focusInControl();
    const bool leaving = hadFocus_ && !inside;
    // The focus counts as just gone until something is told after it left: the rule of
    // leaving may change the dates an action or two after the one that moved the focus.
    if (inside || !told_.isEmpty()) hadFocus_ = inside;
    if (told_.isEmpty()) return;
    const QString words = told_.join(QStringLiteral(". "));
    told_.clear();
    if (!inside && !leaving) return;
    if (!notice_) notice_ = new SpokenNotice(&d_.q);
    if (inside) {
        notice_->say(words);
        return;
    }
    // The control the focus went to may pass it on and tell of the widget that ends with it at
    // the next turn of the event loop; a screen reader cuts off what it says at each focus, so
    // the words of leaving come a turn after that.
    QTimer::singleShot(0, notice_, [notice = notice_, words] {
        QTimer::singleShot(0, notice, [notice, words] { notice->say(words); });
    });
}

QString HostAnnouncements::frameCaption() const {
    const QtFrameBox* frame = d_.children.frame();
    return frame ? withoutAccessKey(frame->title()) : QString();
}

QString HostAnnouncements::buttonCaption(std::string_view name, int16_t index) const {
    const auto* button = qobject_cast<const QAbstractButton*>(d_.children.childWidget(name, index));
    return button ? withoutAccessKey(button->text()) : QString();
}

void HostAnnouncements::raise(EventId id, EventArgs& args) {
    ControlHost& q = d_.q;
    emit q.eventRaised(static_cast<int>(id), args);
    switch (id) {
        case EventId::Click:
            emit q.Click(args);
            break;
        case EventId::DblClick:
            emit q.DblClick(args);
            break;
        case EventId::Change:
            emit q.Change(args);
            break;
        case EventId::KeyDown:
            emit q.KeyDown(args);
            break;
        case EventId::KeyPress:
            emit q.KeyPress(args);
            break;
        case EventId::KeyUp:
            emit q.KeyUp(args);
            break;
        case EventId::MouseDown:
            emit q.MouseDown(args);
            break;
        case EventId::MouseMove:
            emit q.MouseMove(args);
            break;
        case EventId::MouseUp:
            emit q.MouseUp(args);
            break;
        case EventId::ButtonClick:
            emit q.ButtonClick(args);
            break;
    }
}

}  // namespace ryx::qt
