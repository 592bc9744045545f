/// \file
/// The Qt Quick home of one control: an item that is the control's surface. Behind it, the
/// control's container builds the control's children as Qt Quick Controls (so the application's
/// style and palette apply), delivers keys, mouse and focus to the control's handlers through
/// the same input path as the widgets, and turns the control's events into signals.
///
/// After each action of the clerk and each write of a property, the item compares what a host
/// would read with what it announced last, and emits its signals (criterionChanged() and the
/// rest) for what differs, once.
#pragma once

#include <QQuickItem>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>

#include "ryx/control.h"
#include "ryx/host.h"
#include "ryx/quick_export.h"

/// The controls as Qt Quick items.
namespace ryx::quick {

class ControlItemPrivate;

/// Makes the record source of a control's design (the agency table's).
using RecordSourceFactory = std::function<std::unique_ptr<RecordSource>(const DataSourceDesign&)>;

/// The item that holds one control. Its implicit size is the control's design size, so that
/// layouts respect it; a QML engine makes it (the control's children are made by that engine).
class RYX_QUICK_EXPORT ControlItem : public QQuickItem {
    Q_OBJECT
    /// The control's Enabled: its parts greyed and taking no input. It stands apart from the
    /// item's own `enabled`, which Qt Quick passes to every child.
    Q_PROPERTY(bool controlEnabled READ controlEnabled WRITE setControlEnabled NOTIFY
                   controlEnabledChanged)
    /// The control's Locked: no input, nothing greyed.
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)
    QML_ANONYMOUS
  public:
    ~ControlItem() override;

    /// The control, through the interface every control has.
    HostedControl& hostedControl() const;
    /// The item of a child by its design name and index ("MskDate", 0), for tests and hosts.
    QQuickItem* childItem(std::string_view name, int16_t index = -1) const;
    /// The list box child of that design name as the control reads it; null when there is none.
    ListBox* childList(std::string_view name) const;

    /// The factory of the agency table's record source for the items made from now on, in place
    /// of the library's own (ryx::sources::makeRecordSource); an empty one restores the library's.
    static void setRecordSourceFactory(RecordSourceFactory factory);

    /// What a C++ host runs on each event of the control, before eventRaised(), with the
    /// arguments by reference: it may change them, and the control goes on with the changed
    /// values (a KeyPress handler that sets KeyAscii to 0 keeps the key out of the box).
    using EventHandler = std::function<void(EventId id, EventArgs& args)>;
    /// Runs `handler` on each event from now on, in place of the last one; an empty one runs
    /// none.
    void setEventHandler(EventHandler handler);

    bool controlEnabled() const;     ///< the control's Enabled
    void setControlEnabled(bool v);  ///< sets the control's Enabled
    bool locked() const;             ///< the control's Locked
    void setLocked(bool v);          ///< sets the control's Locked

  signals:
    /// Every event of the control, by its number (EventId).
    void eventRaised(int id);
    /// The control said that a property changed, by the property's design name.
    void propertyChangedNamed(const QString& name);
    /// What a host reads from the control changed (by the clerk, by code, by a load).
    void criterionChanged();
    /// A value written to a property that the control does not take: the property keeps its
    /// value; `message` says what is wrong with it.
    void propertyRefused(const QString& name, const QString& message);
    /// Notifications of the properties above.
    ///@{
    void controlEnabledChanged();
    void lockedChanged();
    ///@}

  protected:
    /// An empty item of the design size `width` by `height` twips; the control is made when the
    /// QML engine begins the item (classBegin), as its children need the engine.
    ControlItem(QQuickItem* parent, Twips width, Twips height);
    /// Each item class: makes its control on `site` and gives it its default properties.
    virtual std::unique_ptr<Control> makeControl(Container& site) = 0;
    /// A new control of type C on `site`, placed as a designer places it (InitProperties and
    /// the size rule); `made` points at it.
    template <class C>
    static std::unique_ptr<Control> newControl(Container& site, C*& made) {
        auto control = std::make_unique<C>(site);
        made = control.get();
        control->InitProperties();
        control->Resize();
        return control;
    }
    /// The control, once made.
    Control& baseControl() const;
    /// Each item class: emits its own signals for what changed since the last call.
    virtual void announceCriterion() {}
    /// Each item class: the accessible names of its parts, which may follow the captions; in the
    /// words the widgets use, so that the widgets' translations name them too.
    virtual void nameParts() {}
    /// Gives a part its accessible name, and its description where it has one.
    void namePart(std::string_view part, int16_t index, const QString& name,
                  const QString& description = {});
    /// The frame's caption as shown, without its access-key marker.
    QString frameCaption() const;
    /// Each item class: what it does itself on an event of its control, after a C++ host's
    /// handler (the date range opens its calendar on ButtonClick).
    virtual void controlEvent(EventId id, const EventArgs& args) {
        (void)id;
        (void)args;
    }
    /// A fill in the background ended with this fault; the agency item passes it on.
    virtual void fillFaulted(const QString& message) { (void)message; }
    /// What a host reads may have changed: it is compared and announced when the event loop
    /// comes back, or at the end of the running action.
    void stateChanged();
    /// Writes a property as one change: `write` calls the control's setter. A value the setter
    /// refuses leaves the property as it was and is reported by propertyRefused().
    template <class Write>
    void writeProperty(const char* name, Write&& write) {
        QString refusal;
        try {
            write();
            stateChanged();
            return;
        } catch (const std::exception& e) {
            refusal = QString::fromUtf8(e.what());
        }
        refuseProperty(name, refusal);
    }
    /// Reports a value refused for the property `name`.
    void refuseProperty(const char* name, const QString& message);

    /// Qt Quick's calls: the engine begins the item (the control is made) and completes it (its
    /// state is announced); a layout sizes it (the control lays out its parts); the item comes
    /// into a window (the host follows the window's focus and language).
    ///@{
    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    ///@}

  private:
    friend class ControlItemPrivate;
    std::unique_ptr<ControlItemPrivate> d;
};

/// Registers the module's types under "RYXReport" for a program that links the library itself
/// rather than loading the module's plugin.
RYX_QUICK_EXPORT void registerTypes();

}  // namespace ryx::quick
