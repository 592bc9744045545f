/// \file
/// How a control host tells a host what changed: it counts the changes made during a user's
/// action or a call of the widget's API, and once the outermost of them ends it lets the widget
/// class compare and emit its signals; the control's events become the host's signals.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ryx/events.h"

class QMetaEnum;

namespace ryx::qt {

class ControlHostPrivate;
class SpokenNotice;

/// The announcements of one control host.
class HostAnnouncements {
  public:
    explicit HostAnnouncements(ControlHostPrivate& d) : d_(d) {}

    /// A user's action or a call of the widget's own API, within which changes are announced
    /// once, at the end of the outermost.
    class Scope {
      public:
        explicit Scope(HostAnnouncements& a);
        ~Scope() noexcept(false);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        HostAnnouncements& a_;
        int exceptions_;
    };
    /// The two ends of a scope; `unwinding` when an exception ends it, which announces later,
    /// never while the stack unwinds.
    ///@{
    void open();
    void close(bool unwinding);
    ///@}

    /// What a host reads may have changed.
    void stateChanged();
    /// Records the state a host sees at the start, announcing nothing.
    void start();
    /// Emits the host's signals of one event of the control.
    void raise(EventId id, EventArgs& args);
    /// Reports a value refused for a property by propertyRefused() and a warning.
    void refuse(const char* name, const QString& message);
    /// "TextType -1 is none of RYXANUAlphaNumeric, RYXANDigits, RYXANUserKeys"
    static QString noSuchEnumerator(const char* name, const QMetaEnum& e, int v);

    /// The accessible name and description of a child, set when they differ.
    void describePart(std::string_view name, int16_t index, const QString& accessibleName,
                      const QString& description);
    /// Words a screen reader is told once the clerk's action ends, when the focus is still in
    /// the control: a pick of a row, a rule's words.
    void tell(const QString& words);
    /// A state told whenever it changes, its first value recorded only.
    void tellWhenChanged(const QString& state);
    /// The words of a rule the clerk caused by leaving the control (its parts say them while the
    /// focus is in it): told once, when the focus has just left.
    void tellOnLeaving(const QString& note);
    /// Captions as read aloud, without the access-key marker.
    ///@{
    QString frameCaption() const;
    QString buttonCaption(std::string_view name, int16_t index) const;
    ///@}

  private:
    void schedule();
    void announce();
    void announceDesignProperties();
    void sayTold();
    bool focusInControl() const;

    ControlHostPrivate& d_;
    int scopeDepth_ = 0;
    uint64_t changes_ = 0;
    uint64_t announcedChanges_ = 0;
    bool announcing_ = false;
    bool scheduled_ = false;
    std::vector<QVariant> designValues_;  // by property index, from the widget class's first
    QStringList told_;                    // to be said at the end of the action
    QString toldState_;
    bool stateRecorded_ = false;
    QString leavingNote_;             // the rule's words last told
    bool hadFocus_ = false;           // at the end of the last action
    SpokenNotice* notice_ = nullptr;  // made the first time there is something to say
};

}  // namespace ryx::qt
