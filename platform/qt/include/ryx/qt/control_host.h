/// \file
/// The Qt home of one control: a QWidget that is the control's surface and its container. It
/// builds the control's children as real Qt widgets, delivers keys, mouse and focus to the
/// control's handlers, and turns the control's events into Qt signals.
///
/// It also tells a host what changed without the host knowing the design: after each action
/// of the user, each call of a widget's own setters, and each change the control makes when
/// called directly, the widget class compares what a host would read with what it announced
/// last, and emits its Qt signals (criterionChanged() and the rest) for what differs, once.
#pragma once

#include <QMetaEnum>
#include <QPalette>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "ryx/host.h"
#include "ryx/qt/keyboard.h"
#include "ryx/qt_export.h"

/// The controls as Qt widgets.
namespace ryx::qt {

class QtNode;
class QtFrameBox;

/// Makes the record source of a control's design (the agency table's).
using RecordSourceFactory = std::function<std::unique_ptr<RecordSource>(const DataSourceDesign&)>;

/// The QWidget that holds one control: its surface, its container and its Qt signals.
class RYX_QT_EXPORT ControlHost : public QWidget, public ryx::Container {
    Q_OBJECT
  public:
    /// An empty host under `parent`; ControlWidget places the control in it.
    explicit ControlHost(QWidget* parent = nullptr);
    ~ControlHost() override;

    /// The control, through the interface every control has.
    ryx::HostedControl& hostedControl() const;

    /// Design mode (false: a form designer holds the control) or run mode (true, the default).
    void setUserMode(bool run);
    /// The factory of the agency table's record source for the widgets created from now on,
    /// in place of the library's own (ryx::sources::makeRecordSource, which reads an SQLite
    /// file or an ODBC connection string, as DatabaseName says). An empty one restores the
    /// library's.
    static void setRecordSourceFactory(RecordSourceFactory factory);
    /// Whether the application replaced the library's factory.
    static bool hasRecordSourceFactory();
    /// The factory of this widget's record source, from its next fill on; an empty one goes
    /// back to the application's.
    void useRecordSourceFactory(RecordSourceFactory factory);

    /// \name Container services
    ///@{
    void propertyChanged(std::string_view name) override;
    bool userMode() const override;
    Twips width() const override;
    Twips height() const override;
    void setSize(Twips width, Twips height) override;
    void setSurfaceEnabled(bool v) override;
    void setSurfaceBackColor(Color c) override;
    const Font& font() const override;
    void repaint() override;
    void raiseEvent(EventId id, EventArgs& args) override;
    ryx::Keyboard& keyboard() override;
    const Clock& clock() const override;
    std::string clipboardText() const override;
    bool focusFromBehind() const override;

    Frame& addFrame(const WidgetDesign& d) override;
    Label& addLabel(const WidgetDesign& d) override;
    CheckBox& addCheckBox(const WidgetDesign& d) override;
    ListBox& addListBox(const WidgetDesign& d) override;
    TextBox& addTextBox(const WidgetDesign& d) override;
    CommandButton& addCommandButton(const WidgetDesign& d) override;
    Image& addImage(const WidgetDesign& d) override;
    MaskedEdit& addMaskedEdit(const WidgetDesign& d) override;
    RecordSource& addRecordSource(const DataSourceDesign& d) override;
    /// A worker thread for the agency list's fills, its blocks taken on this widget's thread
    /// through the event queue; made when first asked for, ended with the widget.
    FillExecutor* fillExecutor() override;
    ///@}

    /// The Qt widget of a child, by its design name and index (for tests and hosts).
    QWidget* childWidget(std::string_view name, int16_t index = -1) const;
    /// The list box child of that design name as the control reads it (a host picks rows
    /// through it); null when there is none.
    ListBox* childList(std::string_view name) const;

    /// Twips and pixels at this screen's logical dpi (15 twips a pixel at 96 dpi).
    ///@{
    int toPixels(Twips t) const;
    Twips toTwips(int px) const;
    ///@}

    /// Paints a colour role of a child (or of the surface) in a colour of the control. A system
    /// colour follows the palette the control inherits: a change of the desktop's palette
    /// repaints it. `everyState` paints the disabled look too.
    void setRoleColor(QWidget* w, QPalette::ColorRole role, Color c, bool everyState = false);
    /// The Qt colour a colour of the control stands for here.
    QColor resolveColor(Color c) const;
    /// A child's font: the design's size in the application's font family.
    QFont fontOf(const Font& f) const;

    /// The adapter's widgets report every change of what they hold; see the header comment.
    void stateChanged();

    /// The reason a child gets the focus from the control's code: Tab or Shift+Tab while the
    /// focus enters the control from the keyboard, else Qt::OtherFocusReason.
    Qt::FocusReason codeFocusReason() const;

    /// Whether input may reach a child: not locked, and not inside a disabled frame.
    bool inputBlocked(const QtNode& n) const;
    /// Whether a child can take the focus now: it takes focus, is enabled and shown, and input
    /// reaches it.
    bool canTakeFocus(const QtNode& n) const;
    /// Locked controls and disabled frames take no focus: Tab passes over their children.
    void updateFocusPolicies();
    /// Places every child: its design place fitted to this platform's fonts (child_layout.h).
    void layOutChildren();
    /// Sends the keys the control injected, now.
    void flushKeys();
    /// The frame's access letter was pressed.
    void accessKeyPressed(int16_t keyChar);

    QSize sizeHint() const override;  ///< the control's size in pixels
    /// The size the control gave itself (its design size, or what it set since), in pixels: no
    /// layout makes the children overlap. A minimum size set on the widget comes first.
    QSize minimumSizeHint() const override;
    /// The pixels of a twip and the size of the text, relative to the design's: the application
    /// font's size over the design's 8.25 points while the control has FollowFont, else 1.
    double fontScale() const;

  signals:
    /// One signal per event, with the arguments by reference: a handler connected directly
    /// may change them, and the control goes on with the changed values.
    ///@{
    void Click(ryx::EventArgs& args);
    void DblClick(ryx::EventArgs& args);
    void Change(ryx::EventArgs& args);
    void KeyDown(ryx::EventArgs& args);
    void KeyPress(ryx::EventArgs& args);
    void KeyUp(ryx::EventArgs& args);
    void MouseDown(ryx::EventArgs& args);
    void MouseMove(ryx::EventArgs& args);
    void MouseUp(ryx::EventArgs& args);
    void ButtonClick(ryx::EventArgs& args);  ///< number 10: ButtonClick, or FillList
    ///@}
    /// Every event, by its number (EventId), before the signal of its own.
    void eventRaised(int id, ryx::EventArgs& args);
    /// The control said that a property changed, by the property's name.
    void propertyChangedNamed(const QString& name);
    /// What a host reads from the control changed (by the user, by code, by a load): its
    /// criterion text, its dates, its texts or its default setting. Never sent when nothing did.
    void criterionChanged();
    /// A value written to a property through its Qt setter (setProperty(), a .ui file, a
    /// property editor, code generated by uic) that the control does not take: the property
    /// keeps its value. `name` is the property's name, `message` says what is wrong with the
    /// value. A warning says the same.
    void propertyRefused(const QString& name, const QString& message);

  protected:
    /// Marks a user's action or a call of the widget's own API: what changed during it is
    /// announced once, when the outermost scope ends. A change made outside any scope (the
    /// control called directly) is announced when control returns to the event loop.
    class RYX_QT_EXPORT ChangeScope {
      public:
        /// Opens a scope on `host`.
        explicit ChangeScope(ControlHost& host);
        /// A host's handler of the signals may throw, as a handler of the events may.
        ~ChangeScope() noexcept(false);
        ChangeScope(const ChangeScope&) = delete;
        ChangeScope& operator=(const ChangeScope&) = delete;

      private:
        ControlHost& host_;
        int exceptions_;
    };
    /// Writes a property as one change: `write` calls the control's setter. A value that the
    /// setter refuses with an exception leaves the property as it was and is reported by
    /// propertyRefused() and a warning instead: whatever a .ui file, a property editor or a
    /// slot writes, no exception leaves a write through the Qt property system.
    template <class Write>
    void writeProperty(const char* name, Write&& write) {
        ChangeScope scope(*this);
        stateChanged();
        QString refusal;
        try {
            write();
            return;
        } catch (const std::exception& e) {
            refusal = QString::fromUtf8(e.what());
        }
        refuseProperty(name, refusal);
    }
    /// Writes a property of a Qt enumeration as writeProperty() does, when the value is one of
    /// the enumeration's: any other value (a misspelt enumerator in a .ui file reads as -1) is
    /// refused, whatever the control's own setter would make of it.
    template <class E, class Write>
    void writeEnumProperty(const char* name, E v, Write&& write) {
        const QMetaEnum e = QMetaEnum::fromType<E>();
        if (!e.valueToKey(static_cast<int>(v)))
            return refuseProperty(name, noSuchEnumerator(name, e, static_cast<int>(v)));
        writeProperty(name, std::forward<Write>(write));
    }
    /// Reports a value refused for the property `name`, as writeProperty() does.
    void refuseProperty(const char* name, const QString& message);
    /// The font scale changed (FollowFont, or the application's font under it): the control
    /// is placed and sized again; a widget class adds what depends on its pixel size.
    virtual void fontScaleChanged() {}
    /// A fill in the background ended with this fault; the agency widget passes it on.
    virtual void fillFaulted(const QString& message) { (void)message; }
    /// Records the state a host sees at the start, announcing nothing: the end of construction.
    void startAnnouncing();
    /// Each widget class: emits its own signals for what changed since the last call.
    virtual void announceCriterion() {}
    /// Each widget class: the accessible names and descriptions of its children, which may
    /// follow the captions.
    virtual void describeParts() {}
    /// Sets the accessible name and description of a child when they differ.
    void describePart(std::string_view name, int16_t index, const QString& accessibleName,
                      const QString& description);
    /// The frame's caption as shown, without its access-key marker.
    QString frameCaption() const;
    /// The caption of a check box or button child, without its access-key marker.
    QString buttonCaption(std::string_view name, int16_t index = -1) const;

    /// Sizes the widget in twips without raising Resize: the size a control starts at.
    void setInitialSize(Twips width, Twips height);
    /// Orders the children's focus chain by the tab indexes of the design.
    void applyTabOrder();
    /// Takes the control to hold, once it has built its children.
    void attachControl(std::unique_ptr<HostedControl> control);
    /// Passes the children's keys, mouse, focus and entered text to the control's handlers.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Qt's events of the surface itself: a resize raises Resize; a change of palette or font
    /// repaints the system colours and fonts; focus, keys and mouse go to the control's
    /// GotFocus, LostFocus and SurfaceEvent.
    ///@{
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    ///@}

  private:
    template <class W, class... Args>
    W& add(const WidgetDesign& d, Args&&... args);
    QWidget* parentFor(const WidgetDesign& d);
    QtNode* nodeOf(QObject* o) const;
    static QString noSuchEnumerator(const char* name, const QMetaEnum& e, int v);
    void postToOwnThread(std::function<void()> run);
    Q_INVOKABLE void runPosted();
    bool filterKey(QtNode& n, QKeyEvent* e);
    void typeText(QtNode& n, const QString& text, bool fromClipboard = false);
    void showEditMenu(QtNode& n, QPoint at);
    bool filterTextEntry(QtNode& n, QEvent* event);
    bool filterMouse(QtNode& n, QObject* watched, QMouseEvent* e);
    void filterFocusIn(QtNode& n, QFocusEvent* e);
    void announceFocusLater();
    void surfaceEvent(Notify what, EventArgs& args);
    void focusChanged(QWidget* old, QWidget* now);
    EventArgs mouseArgs(const QMouseEvent* e) const;
    QPalette inheritedPalette() const;
    void repaintSystemColors();
    void pairText(QWidget* w);
    void resizeInTwips(Twips width, Twips height);
    void applyFontScale();
    void pairTextWithBackgrounds();
    void scheduleAnnouncement();
    void announce();
    void announceDesignProperties();

    // The input router's questions, answered by the host.
    class Input;
    // Everything the host holds, so that members can be added without breaking the ABI.
    struct Private;
    std::unique_ptr<Private> d;
};

/// A control in its Qt widget. Construction places a new instance as a designer does
/// (InitProperties and the size rule) unless told that saved properties will follow.
///
/// The accessors of the Qt properties every control has are here; each widget class declares
/// the properties it has.
template <class C>
class ControlWidget : public ControlHost {
  public:
    /// A control of the design size `width` by `height` twips under `parent`; `newInstance`
    /// false when ReadProperties is to follow.
    ControlWidget(QWidget* parent, Twips width, Twips height, bool newInstance = true)
        : ControlHost(parent) {
        setInitialSize(width, height);
        auto control = std::make_unique<C>(static_cast<Container&>(*this));
        control_ = control.get();
        attachControl(std::move(control));
        applyTabOrder();
        if (newInstance) {
            control_->InitProperties();
            control_->Resize();
        }
    }
    /// The control itself, with its whole API.
    C& control() const { return *control_; }

    /// The control's BackColor as a Qt colour: a system colour as the palette gives it.
    QColor backColor() const { return resolveColor(control_->BackColor()); }
    /// Sets BackColor to the plain colour of a Qt colour; an invalid QColor is refused.
    void setBackColor(const QColor& c) { set("BackColor", &C::setBackColor, c); }
    /// The control's ForeColor, as backColor() gives BackColor.
    QColor foreColor() const { return resolveColor(control_->ForeColor()); }
    /// Sets ForeColor, as setBackColor() sets BackColor.
    void setForeColor(const QColor& c) { set("ForeColor", &C::setForeColor, c); }
    /// The control's TitleColor, as backColor() gives BackColor.
    QColor titleColor() const { return resolveColor(control_->TitleColor()); }
    /// Sets TitleColor, as setBackColor() sets BackColor.
    void setTitleColor(const QColor& c) { set("TitleColor", &C::setTitleColor, c); }
    /// The control's CrystalStyle: the syntax of its criterion texts.
    bool crystalStyle() const { return control_->CrystalStyle(); }
    /// Sets CrystalStyle.
    void setCrystalStyle(bool v) { set("CrystalStyle", &C::setCrystalStyle, v); }
    /// The control's Enabled: its children greyed and taking no input. It stands apart from
    /// QWidget's enabled (which greys every child the Qt way) and hides QWidget::setEnabled on
    /// the widget classes, so that code generated from a form sets the control's own.
    bool controlEnabled() const { return control_->Enabled(); }
    /// Sets the control's Enabled (see controlEnabled()).
    void setEnabled(bool v) { set("Enabled", &C::setEnabled, v); }
    /// The control's Locked: no input, nothing greyed.
    bool locked() const { return control_->Locked(); }
    /// Sets Locked.
    void setLocked(bool v) { set("Locked", &C::setLocked, v); }
    /// The control's FollowFont: its text follows the application's font and its layout grows
    /// with it (fontScale()).
    bool followFont() const { return control_->FollowFont(); }
    /// Sets FollowFont.
    void setFollowFont(bool v) { set("FollowFont", &C::setFollowFont, v); }

  protected:
    /// Calls a setter of the control as the write of the Qt property `name` (writeProperty());
    /// a QColor becomes a plain colour, and an invalid one is refused.
    template <class Setter, class Value>
    void set(const char* name, Setter setter, const Value& v) {
        if constexpr (std::is_same_v<Value, QColor>) {
            if (!v.isValid()) {
                refuseProperty(name, QStringLiteral("%1: an invalid QColor is not a colour")
                                         .arg(QLatin1String(name)));
                return;
            }
        }
        // The control by name, not through `this`: GCC's vptr check misreads `this` captured
        // in a lambda of a member template.
        C& control = *control_;
        writeProperty(name, [&] {
            if constexpr (std::is_same_v<Value, QColor>)
                (control.*setter)(fromQColor(v));
            else
                (control.*setter)(v);
        });
    }
    /// The plain colour (0x00BBGGRR) of a Qt colour; its alpha is dropped.
    static Color fromQColor(const QColor& c) {
        const QColor rgb = c.toRgb();
        return static_cast<Color>(static_cast<uint32_t>(rgb.red()) |
                                  (static_cast<uint32_t>(rgb.green()) << 8) |
                                  (static_cast<uint32_t>(rgb.blue()) << 16));
    }

  private:
    C* control_;
};

}  // namespace ryx::qt
