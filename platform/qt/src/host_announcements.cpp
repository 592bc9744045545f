#include "ryx/qt/control_host.h"

#include "host_private.h"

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

void ControlHost::startAnnouncing() {
    const QSignalBlocker quiet(this);
    announce();
}

void ControlHost::refuseProperty(const char* name, const QString& message) {
    qWarning().noquote() << QStringLiteral("%1 \"%2\": %3 refused: %4")
                                .arg(QLatin1String(metaObject()->className()), objectName(),
                                     QLatin1String(name), message);
    emit propertyRefused(QLatin1String(name), message);
}

// "TextType -1 is none of RYXANUAlphaNumeric, RYXANDigits, RYXANUserKeys"
QString ControlHost::noSuchEnumerator(const char* name, const QMetaEnum& e, int v) {
    QStringList keys;
    for (int i = 0; i < e.keyCount(); ++i)
        keys << QLatin1String(e.key(i));
    return QStringLiteral("%1 %2 is none of %3")
        .arg(QLatin1String(name))
        .arg(v)
        .arg(keys.join(QStringLiteral(", ")));
}

ControlHost::ChangeScope::ChangeScope(ControlHost& host)
    : host_(host), exceptions_(std::uncaught_exceptions()) {
    ++host_.d->scopeDepth;
}

// A scope that an exception ends announces later, never while the stack unwinds.
ControlHost::ChangeScope::~ChangeScope() noexcept(false) {
    if (--host_.d->scopeDepth > 0 || host_.d->changes == host_.d->announcedChanges) return;
    if (std::uncaught_exceptions() > exceptions_)
        host_.scheduleAnnouncement();
    else
        host_.announce();
}

void ControlHost::stateChanged() {
    ++d->changes;
    if (d->scopeDepth == 0) scheduleAnnouncement();
}

void ControlHost::scheduleAnnouncement() {
    if (d->announceScheduled) return;
    d->announceScheduled = true;
    QTimer::singleShot(0, this, [this] {
        d->announceScheduled = false;
        if (d->changes != d->announcedChanges) announce();
    });
}

// A handler of the signals that changes the control again gets an announcement of its own,
// after this one.
void ControlHost::announce() {
    if (d->announcing || !d->control) {
        scheduleAnnouncement();
        return;
    }
    d->announcing = true;
    d->announcedChanges = d->changes;
    try {
        describeParts();
        announceDesignProperties();
        announceCriterion();
    } catch (...) {
        d->announcing = false;
        throw;
    }
    d->announcing = false;
}

// The NOTIFY signal of each design property of the widget class whose value changed.
void ControlHost::announceDesignProperties() {
    const QMetaObject* meta = metaObject();
    const int first = ControlHost::staticMetaObject.propertyCount();
    d->designValues.resize(static_cast<size_t>(std::max(0, meta->propertyCount() - first)));
    for (int i = first; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isDesignable() || !property.hasNotifySignal()) continue;
        QVariant value = property.read(this);
        QVariant& known = d->designValues[static_cast<size_t>(i - first)];
        if (known == value) continue;
        const bool recorded = known.isValid();
        known = std::move(value);
        if (recorded) property.notifySignal().invoke(this);
    }
}

void ControlHost::describePart(std::string_view name, int16_t index, const QString& accessibleName,
                               const QString& description) {
    QWidget* w = childWidget(name, index);
    if (!w) return;
    if (w->accessibleName() != accessibleName) w->setAccessibleName(accessibleName);
    const QtNode* node = nodeOf(w);
    const QString full = description + (node ? node->describedState() : QString());
    if (w->accessibleDescription() != full) w->setAccessibleDescription(full);
}

QString ControlHost::frameCaption() const {
    return d->frame ? withoutAccessKey(d->frame->title()) : QString();
}

QString ControlHost::buttonCaption(std::string_view name, int16_t index) const {
    const auto* button = qobject_cast<const QAbstractButton*>(childWidget(name, index));
    return button ? withoutAccessKey(button->text()) : QString();
}

void ControlHost::raiseEvent(EventId id, EventArgs& args) {
    emit eventRaised(static_cast<int>(id), args);
    switch (id) {
        case EventId::Click:
            emit Click(args);
            break;
        case EventId::DblClick:
            emit DblClick(args);
            break;
        case EventId::Change:
            emit Change(args);
            break;
        case EventId::KeyDown:
            emit KeyDown(args);
            break;
        case EventId::KeyPress:
            emit KeyPress(args);
            break;
        case EventId::KeyUp:
            emit KeyUp(args);
            break;
        case EventId::MouseDown:
            emit MouseDown(args);
            break;
        case EventId::MouseMove:
            emit MouseMove(args);
            break;
        case EventId::MouseUp:
            emit MouseUp(args);
            break;
        case EventId::ButtonClick:
            emit ButtonClick(args);
            break;
    }
}

}  // namespace ryx::qt
