/// \file
/// How a control host tells a host what changed: it counts the changes made during a user's
/// action or a call of the widget's API, and once the outermost of them ends it lets the widget
/// class compare and emit its signals; the control's events become the host's signals.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ryx/events.h"

class QMetaEnum;

namespace ryx::qt {

class ControlHostPrivate;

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
    /// Captions as read aloud, without the access-key marker.
    ///@{
    QString frameCaption() const;
    QString buttonCaption(std::string_view name, int16_t index) const;
    ///@}

  private:
    void schedule();
    void announce();
    void announceDesignProperties();

    ControlHostPrivate& d_;
    int scopeDepth_ = 0;
    uint64_t changes_ = 0;
    uint64_t announcedChanges_ = 0;
    bool announcing_ = false;
    bool scheduled_ = false;
    std::vector<QVariant> designValues_;  // by property index, from the widget class's first
};

}  // namespace ryx::qt
