/*
 * Gives a widget an accessible notification that is never drawn and that screen readers speak.
 * speak finds the owner's SpokenNotice among its direct children or makes one. say stores the
 * words and, when accessibility is active and the words are not empty, raises ObjectShow on the
 * notice. The factory, installed once per process, answers for SpokenNotice objects with an
 * interface that reports the stored words as its name, the owner as its parent and the owner's
 * rectangle as its own.
 */
#include "spoken_notice.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

#include "ryx/qt/spoken_words.h"

namespace ryx::qt {
namespace {

// The notice as assistive technology reads it: a notification named with its words, the child
// of its owner, where the owner is.
class SpokenNoticeAccessible : public QAccessibleObject {
  public:
    explicit SpokenNoticeAccessible(SpokenNotice* notice) : QAccessibleObject(notice) {}
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        // Only the Name text carries the words; every other text is empty.
        return t == QAccessible::Name ? notice()->words() : QString();
    }
    // An empty state: the notice is never reported as invisible.
    QAccessible::State state() const override { return {}; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(notice()->owner());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QRect rect() const override {
        const QWidget* owner = notice()->owner();
        return owner ? QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()) : QRect();
    }

  private:
    // The object is always a SpokenNotice, since the factory makes this interface only for that
    // class.
    SpokenNotice* notice() const { return static_cast<SpokenNotice*>(object()); }
};

QAccessibleInterface* noticeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(SpokenNotice::staticMetaObject.className()) && object)
        return new SpokenNoticeAccessible(static_cast<SpokenNotice*>(object));
    return nullptr;
}

}  // namespace

SpokenNotice::SpokenNotice(QWidget* owner) : QObject(owner) {
    // The lambda runs only for the first notice, so the factory is installed once per process.
    static const bool registered = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    (void)registered;
}

QWidget* SpokenNotice::owner() const {
    return static_cast<QWidget*>(parent());
}

// A notification is spoken as it shows: each text shows it again.
void SpokenNotice::say(const QString& words) {
    words_ = words;
    // The words are stored even when nothing is announced, so a later read of the name gives the
    // latest text; an empty text raises no event.
    if (!QAccessible::isActive() || words.isEmpty()) return;
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void speak(QWidget* owner, const QString& words) {
    // A null owner does nothing, and no notice is made.
    if (!owner) return;
    // Only a direct child is reused, so each widget has its own notice.
    auto* notice = owner->findChild<SpokenNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice) notice = new SpokenNotice(owner);
    notice->say(words);
}

}  // namespace ryx::qt
