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

int16_t mouseButtons(Qt::MouseButtons b) {
    int16_t bits = 0;
    if (b & Qt::LeftButton) bits |= 1;
    if (b & Qt::RightButton) bits |= 2;
    if (b & Qt::MiddleButton) bits |= 4;
    return bits;
}

bool isInputEvent(QEvent::Type t) {
    switch (t) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

bool isTab(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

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

// What the input router asks of the Qt host: the focus, the clipboard, the Insert toggle, the
// edit menu, and the delivery of an injected key to the focused widget.
class ControlHost::Input : public common::InputHost {
  public:
    explicit Input(ControlHost& host) : host_(host) {}
    bool inputReaches(const common::InputTarget& t) const override {
        return !host_.inputBlocked(static_cast<const QtNode&>(t));
    }
    bool hasFocus(const common::InputTarget& t) const override {
        return QApplication::focusWidget() == static_cast<const QtNode&>(t).widget();
    }
    bool overwriting() const override { return host_.keyboard_.keyState(vk::Insert) != 0; }
    std::string clipboardText() const override {
        return QGuiApplication::clipboard()->text().toStdString();
    }
    void setClipboardText(const std::string& text) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
    bool showEditMenu(common::InputTarget& t) override {
        auto& n = static_cast<QtNode&>(t);
        QWidget* w = n.widget();
        const QPoint caret = w->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft();
        host_.showEditMenu(n, w->mapToGlobal(caret));
        return true;
    }
    void deliverInjected(const common::KeyStroke& k) override { QtKeyboard::sendToFocus(k); }

  private:
    ControlHost& host_;
};

ControlHost::ControlHost(QWidget* parent)
    : QWidget(parent),
      input_(std::make_unique<Input>(*this)),
      router_(std::make_unique<common::InputRouter>(*input_)),
      keyboard_(this, *router_) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setRoleColor(this, QPalette::Window, 0x00C0C0FF);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
}

ControlHost::~ControlHost() {
    // Focus changes while the widgets go must not reach a host that is half destroyed.
    disconnect(qApp, nullptr, this, nullptr);
    // The control goes first: it may still hold its children.
    control_.reset();
}

void ControlHost::setRecordSourceFactory(RecordSourceFactory factory) {
    applicationFactory() = std::move(factory);
}

bool ControlHost::hasRecordSourceFactory() {
    return static_cast<bool>(applicationFactory());
}

void ControlHost::useRecordSourceFactory(RecordSourceFactory factory) {
    ownFactory_ = std::move(factory);
    if (recordSource_)
        static_cast<FactoryRecordSource&>(*recordSource_)
            .setFactory(ownFactory_ ? ownFactory_ : factoryInForce());
}

void ControlHost::setInitialSize(Twips width, Twips height) {
    widthTwips_ = width;
    heightTwips_ = height;
    applyingSize_ = true;
    resize(toPixels(width), toPixels(height));
    applyingSize_ = false;
}

void ControlHost::attachControl(std::unique_ptr<HostedControl> control) {
    control_ = std::move(control);
}

void ControlHost::startAnnouncing() {
    const QSignalBlocker quiet(this);
    announce();
}

void ControlHost::applyTabOrder() {
    std::vector<QtNode*> stops;
    for (const auto& n : nodes_)
        if (n->takesFocus() && n->tabIndex() >= 0) stops.push_back(n.get());
    std::stable_sort(stops.begin(), stops.end(),
                     [](QtNode* a, QtNode* b) { return a->tabIndex() < b->tabIndex(); });
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1]->widget(), stops[i]->widget());
}

int ControlHost::toPixels(Twips t) const {
    return static_cast<int>(std::lround(t * logicalDpiX() / 1440.0));
}

Twips ControlHost::toTwips(int px) const {
    return static_cast<Twips>(std::round(px * 1440.0 / logicalDpiX()));
}

QSize ControlHost::sizeHint() const {
    return {toPixels(widthTwips_), toPixels(heightTwips_)};
}

// ---- container services ------------------------------------------------------------------

void ControlHost::propertyChanged(std::string_view name) {
    stateChanged();
    emit propertyChangedNamed(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
}

void ControlHost::setSize(Twips width, Twips height) {
    if (width == widthTwips_ && height == heightTwips_) return;
    stateChanged();
    setInitialSize(width, height);
    updateGeometry();
    if (control_) control_->Resize();
}

void ControlHost::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (applyingSize_ || !control_) return;
    const Twips w = toTwips(e->size().width()), h = toTwips(e->size().height());
    if (toPixels(widthTwips_) == e->size().width() && toPixels(heightTwips_) == e->size().height())
        return;
    widthTwips_ = w;
    heightTwips_ = h;
    control_->Resize();
}

void ControlHost::setSurfaceEnabled(bool v) {
    surfaceEnabled_ = v;
    stateChanged();
    updateFocusPolicies();
}

void ControlHost::setSurfaceBackColor(Color c) {
    setRoleColor(this, QPalette::Window, c);
}

// ---- colours and fonts ----------------------------------------------------------------------

void ControlHost::setRoleColor(QWidget* w, QPalette::ColorRole role, Color c, bool everyState) {
    stateChanged();
    auto same = [&](const RoleColor& r) { return r.widget == w && r.role == role; };
    roleColors_.erase(std::remove_if(roleColors_.begin(), roleColors_.end(),
                                     [](const RoleColor& r) { return r.widget.isNull(); }),
                      roleColors_.end());
    const auto known = std::find_if(roleColors_.begin(), roleColors_.end(), same);
    if (known != roleColors_.end())
        *known = {w, role, c, everyState};
    else
        roleColors_.push_back({w, role, c, everyState});
    QPalette pal = w->palette();
    const QColor color = resolveColor(c);
    if (everyState) {
        pal.setColor(role, color);
    } else {
        pal.setColor(QPalette::Active, role, color);
        pal.setColor(QPalette::Inactive, role, color);
    }
    const bool repainting = std::exchange(repaintingColors_, true);
    w->setPalette(pal);
    repaintingColors_ = repainting;
}

// The palette the control would have without its own colours: its parent's, or the
// application's for a window of its own.
QPalette ControlHost::inheritedPalette() const {
    return parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
}

QColor ControlHost::resolveColor(Color c) const {
    return toQColor(c, inheritedPalette());
}

// Only system colours change with the palette; the design's own colours stay as they are.
void ControlHost::repaintSystemColors() {
    const std::vector<RoleColor> painted = roleColors_;
    for (const RoleColor& r : painted)
        if (r.widget && isSystemColor(r.color))
            setRoleColor(r.widget, r.role, r.color, r.everyState);
}

void ControlHost::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    switch (e->type()) {
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::ParentChange:
            if (!repaintingColors_) {
                repaintingColors_ = true;
                repaintSystemColors();
                repaintingColors_ = false;
            }
            break;
        case QEvent::ApplicationFontChange:
            for (const auto& n : nodes_)
                n->widget()->setFont(n->designFont());
            layOutChildren();
            break;
        default:
            break;
    }
}

// The design's fonts are Windows fonts; here each is the application's family (its fixed
// family for the fixed font) at the design's point size. The layout of the children makes a
// caption smaller where this family needs more room than there is (child_layout.h).
QFont ControlHost::fontOf(const Font& f) const {
    const bool fixed = f.name == "Fixedsys";
    QFont font(fixed ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family()
                     : QApplication::font().family());
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    return font;
}

const Font& ControlHost::font() const {
    static const Font standard;
    return standard;
}

void ControlHost::repaint() {
    QWidget::repaint();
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

// ---- announcements -------------------------------------------------------------------------

ControlHost::ChangeScope::ChangeScope(ControlHost& host)
    : host_(host), exceptions_(std::uncaught_exceptions()) {
    ++host_.scopeDepth_;
}

// A scope that an exception ends announces later, never while the stack unwinds.
ControlHost::ChangeScope::~ChangeScope() noexcept(false) {
    if (--host_.scopeDepth_ > 0 || host_.changes_ == host_.announcedChanges_) return;
    if (std::uncaught_exceptions() > exceptions_)
        host_.scheduleAnnouncement();
    else
        host_.announce();
}

void ControlHost::stateChanged() {
    ++changes_;
    if (scopeDepth_ == 0) scheduleAnnouncement();
}

void ControlHost::scheduleAnnouncement() {
    if (announceScheduled_) return;
    announceScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        announceScheduled_ = false;
        if (changes_ != announcedChanges_) announce();
    });
}

// A handler of the signals that changes the control again gets an announcement of its own,
// after this one.
void ControlHost::announce() {
    if (announcing_ || !control_) {
        scheduleAnnouncement();
        return;
    }
    announcing_ = true;
    announcedChanges_ = changes_;
    try {
        describeParts();
        announceDesignProperties();
        announceCriterion();
    } catch (...) {
        announcing_ = false;
        throw;
    }
    announcing_ = false;
}

// The NOTIFY signal of each design property of the widget class whose value changed.
void ControlHost::announceDesignProperties() {
    const QMetaObject* meta = metaObject();
    const int first = ControlHost::staticMetaObject.propertyCount();
    designValues_.resize(static_cast<size_t>(std::max(0, meta->propertyCount() - first)));
    for (int i = first; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isDesignable() || !property.hasNotifySignal()) continue;
        QVariant value = property.read(this);
        QVariant& known = designValues_[static_cast<size_t>(i - first)];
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
    if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

QString ControlHost::frameCaption() const {
    return frame_ ? withoutAccessKey(frame_->title()) : QString();
}

QString ControlHost::buttonCaption(std::string_view name, int16_t index) const {
    const auto* button = qobject_cast<const QAbstractButton*>(childWidget(name, index));
    return button ? withoutAccessKey(button->text()) : QString();
}

const Clock& ControlHost::clock() const {
    static const SystemClock clock;
    return clock;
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

// ---- building the children ---------------------------------------------------------------

QWidget* ControlHost::parentFor(const WidgetDesign& d) {
    if (d.inFrame && frame_) return frame_;
    return this;
}

template <class W, class... Args>
W& ControlHost::add(const WidgetDesign& d, Args&&... args) {
    auto node = std::make_unique<W>(*this, d, std::forward<Args>(args)...);
    W& ref = *node;
    QWidget* w = ref.widget();
    w->installEventFilter(this);
    if (auto* view = qobject_cast<QAbstractScrollArea*>(w))
        view->viewport()->installEventFilter(this);
    w->setFocusPolicy(ref.focusPolicy());
    w->show();
    nodes_.push_back(std::move(node));
    updateFocusPolicies();
    layOutChildren();
    return ref;
}

Frame& ControlHost::addFrame(const WidgetDesign& d) {
    auto* box = new QtFrameBox(*this, this);
    QtFrame& f = add<QtFrame>(d, box);
    if (!frame_) frame_ = box;
    return f;
}
Label& ControlHost::addLabel(const WidgetDesign& d) {
    return add<QtLabel>(d, parentFor(d));
}
CheckBox& ControlHost::addCheckBox(const WidgetDesign& d) {
    return add<QtCheckBox>(d, parentFor(d));
}
ListBox& ControlHost::addListBox(const WidgetDesign& d) {
    return add<QtListBox>(d, parentFor(d));
}
TextBox& ControlHost::addTextBox(const WidgetDesign& d) {
    return add<QtTextBox>(d, parentFor(d));
}
CommandButton& ControlHost::addCommandButton(const WidgetDesign& d) {
    return add<QtCommandButton>(d, parentFor(d));
}
Image& ControlHost::addImage(const WidgetDesign& d) {
    return add<QtImage>(d, parentFor(d));
}
MaskedEdit& ControlHost::addMaskedEdit(const WidgetDesign& d) {
    return add<QtMaskedEdit>(d, parentFor(d));
}

RecordSource& ControlHost::addRecordSource(const DataSourceDesign& d) {
    recordSource_ =
        std::make_unique<FactoryRecordSource>(d, ownFactory_ ? ownFactory_ : factoryInForce());
    return *recordSource_;
}

QWidget* ControlHost::childWidget(std::string_view name, int16_t index) const {
    for (const auto& n : nodes_)
        if (n->name() == name && n->index() == index) return n->widget();
    return nullptr;
}

QtNode* ControlHost::nodeOf(QObject* o) const {
    for (const auto& n : nodes_) {
        QWidget* w = n->widget();
        if (w == o) return n.get();
        if (auto* view = qobject_cast<QAbstractScrollArea*>(w); view && view->viewport() == o)
            return n.get();
    }
    return nullptr;
}

// ---- input -------------------------------------------------------------------------------

bool ControlHost::inputBlocked(const QtNode& n) const {
    if (!surfaceEnabled_) return true;
    if (n.inFrame() && frame_) {
        for (const auto& f : nodes_)
            if (f->widget() == frame_ && !f->isEnabledFlag()) return true;
    }
    return false;
}

bool ControlHost::canTakeFocus(const QtNode& n) const {
    return n.takesFocus() && n.isEnabledFlag() && n.isVisibleFlag() && !inputBlocked(n);
}

void ControlHost::layOutChildren() {
    std::vector<PlacedChild> children;
    for (const auto& n : nodes_)
        if (n->widget() != frame_) children.push_back({n.get(), n->designRect()});
    fitChildren(children);
    for (const PlacedChild& c : children)
        c.node->widget()->setGeometry(c.rect);
}

// Locked controls and disabled frames take no focus: Tab passes over them.
void ControlHost::updateFocusPolicies() {
    for (const auto& n : nodes_)
        n->widget()->setFocusPolicy(inputBlocked(*n) ? Qt::NoFocus : n->focusPolicy());
}

void ControlHost::accessKeyPressed(int16_t keyChar) {
    if (!surfaceEnabled_ || !control_) return;
    ChangeScope changes(*this);
    common::InputRouter::Action action(*router_);
    control_->AccessKeyPress(keyChar);
    keyboard_.flush();
}

EventArgs ControlHost::mouseArgs(const QMouseEvent* e) const {
    EventArgs args;
    args.Button = mouseButtons(e->type() == QEvent::MouseMove ? e->buttons() : e->button());
    args.Shift = shiftBitsOf(e->modifiers());
    const QPointF p = e->position();
    args.X = static_cast<float>(p.x() * 1440.0 / logicalDpiX());
    args.Y = static_cast<float>(p.y() * 1440.0 / logicalDpiX());
    return args;
}

bool ControlHost::eventFilter(QObject* watched, QEvent* event) {
    QtNode* n = nodeOf(watched);
    if (!n) return QWidget::eventFilter(watched, event);
    ChangeScope changes(*this);
    common::InputRouter::Action action(*router_);
    const QEvent::Type type = event->type();
    if (isInputEvent(type) && inputBlocked(*n)) return true;
    switch (type) {
        case QEvent::KeyPress:
            return filterKey(*n, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: {
            auto* e = static_cast<QKeyEvent*>(event);
            if (isTab(e)) return false;
            router_->keyUp(*n, virtualKeyOf(*e), shiftBitsOf(e->modifiers()));
            keyboard_.flush();
            return true;
        }
        case QEvent::ShortcutOverride:
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return filterMouse(*n, watched, static_cast<QMouseEvent*>(event));
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return n->isTextField() && filterTextEntry(*n, event);
        case QEvent::FocusIn:
            // The widget's own focus handling first; then the control's, which may move the
            // focus on, and the engine's selection shown.
            static_cast<QObject*>(watched)->event(event);
            filterFocusIn(*n, static_cast<QFocusEvent*>(event));
            return true;
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                n->notify(Notify::LostFocus);
                keyboard_.flush();
            }
            return false;
        }
        default:
            return false;
    }
}

// A key goes to the control's handler first (KeyDown, then KeyPress with the character the
// key types), then to the widget's own reaction with whatever the handler left; keys that the
// handler injected follow once all of that is done.
bool ControlHost::filterKey(QtNode& n, QKeyEvent* e) {
    if (isTab(e)) return false;
    if (e->key() == Qt::Key_Insert) QtKeyboard::insertPressed();
    router_->keyDown(n, virtualKeyOf(*e), shiftBitsOf(e->modifiers()));
    if (const int16_t ch = keyCharOf(*e)) router_->keyPress(n, ch);
    keyboard_.flush();
    return true;
}

// Text that enters a box other than by a key is typed into it through the router; the box
// takes the focus first (it is back from a menu, or a drop landed on it), as the typing help
// injects keys, which go to the focused widget.
void ControlHost::typeText(QtNode& n, const QString& text, bool fromClipboard) {
    if (QApplication::focusWidget() != n.widget()) {
        if (!canTakeFocus(n)) return;
        n.widget()->setFocus(Qt::PopupFocusReason);
    }
    if (fromClipboard) return router_->paste(n);
    router_->type(n, common::PastedKeys(
                         std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()),
                                             static_cast<size_t>(text.size()))));
}

// The control's own commands for the box (the date boxes' preset periods), then Cut, Copy,
// Paste, Delete and Select All, each doing what its key does once the menu has closed and the
// box has the focus again (the window may take it back only after the menu).
void ControlHost::showEditMenu(QtNode& n, QPoint at) {
    enum Choice { Cut, Copy, Paste, Delete, SelectAll, Command };  // Command + i: commands[i]
    const bool selection = !n.selectedText().empty();
    const bool editable = !inputBlocked(n);
    const bool clipboardText = !QGuiApplication::clipboard()->text().isEmpty();
    QMenu menu(n.widget());
    const std::vector<std::string> commands = control_->menuCommands(n.name(), n.index());
    for (size_t i = 0; i < commands.size(); ++i)
        menu.addAction(QString::fromStdString(commands[i]))->setData(Command + static_cast<int>(i));
    if (!commands.empty()) menu.addSeparator();
    const struct {
        const char* text;
        Choice choice;
        bool enabled;
    } items[] = {{"Cu&t", Cut, selection && editable},
                 {"&Copy", Copy, selection},
                 {"&Paste", Paste, editable && clipboardText},
                 {"&Delete", Delete, selection && editable},
                 {"Select &All", SelectAll, true}};
    for (const auto& item : items) {
        if (item.choice == SelectAll) menu.addSeparator();
        QAction* action = menu.addAction(tr(item.text));
        action->setData(item.choice);
        action->setEnabled(item.enabled);
    }
    const QAction* chosen = menu.exec(at);
    if (!chosen) return;
    const int choice = chosen->data().toInt();
    const std::string command =
        choice >= Command ? commands[static_cast<size_t>(choice - Command)] : std::string();
    auto run = [this, &n, choice, command] {
        if (choice == Cut || choice == Copy) router_->copy(n, choice == Cut);
        if (choice == Paste) typeText(n, {}, true);
        if (choice == Delete) n.keyDownDefault(vk::Delete, 0);
        if (choice == SelectAll) n.selectAll();
        if (choice >= Command) {
            try {
                control_->runMenuCommand(n.name(), n.index(), command);
            } catch (const ryx::Error&) {
                QApplication::beep();  // no longer on offer: the day changed under the menu
            }
        }
        keyboard_.flush();
    };
    if (QApplication::focusWidget() == n.widget()) {
        run();
        return;
    }
    afterFocusReturns_ = {&n, run};
    n.widget()->setFocus(Qt::PopupFocusReason);
    n.widget()->activateWindow();
}

// An input method's committed text, a drop, and the menu of a text field.
bool ControlHost::filterTextEntry(QtNode& n, QEvent* event) {
    switch (event->type()) {
        case QEvent::InputMethod:
            // Only committed text enters the box; text still being composed is not shown.
            typeText(n, static_cast<QInputMethodEvent*>(event)->commitString());
            return true;
        case QEvent::ContextMenu:
            showEditMenu(n, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (drag->mimeData()->hasText())
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasText()) return true;
            if (canTakeFocus(n)) n.widget()->setFocus(Qt::MouseFocusReason);
            n.placeCaretAt(drop->position().toPoint());
            typeText(n, drop->mimeData()->text());
            drop->acceptProposedAction();
            return true;
        }
        default:
            return false;
    }
}

bool ControlHost::filterMouse(QtNode& n, QObject* watched, QMouseEvent* e) {
    auto* on = static_cast<QWidget*>(watched);
    if (n.isTextField() && e->type() == QEvent::MouseButtonDblClick) {
        n.selectAll();  // a double click selects the whole box
        n.notify(Notify::DblClick);
        keyboard_.flush();
        return true;
    }
    if (n.isTextField() && e->button() == Qt::MiddleButton) {
        // The X11 primary selection is pasted where the middle button is let go.
        if (e->type() == QEvent::MouseButtonRelease &&
            QGuiApplication::clipboard()->supportsSelection()) {
            if (canTakeFocus(n)) n.widget()->setFocus(Qt::MouseFocusReason);
            n.placeCaretAt(e->position().toPoint());
            typeText(n, QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        return true;
    }
    if (n.qtHandlesMouse()) {
        // A text field places its caret itself; the engine then takes the caret over.
        static_cast<QObject*>(on)->event(e);
        n.afterQtMouse();
    }
    EventArgs args = mouseArgs(e);
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (canTakeFocus(n) && QApplication::focusWidget() != n.widget())
                n.widget()->setFocus(Qt::MouseFocusReason);
            mousePressedOn_ = watched;
            n.notify(Notify::MouseDown, args);
            break;
        case QEvent::MouseButtonRelease:
            n.notify(Notify::MouseUp, args);
            if (mousePressedOn_ == watched && e->button() == Qt::LeftButton &&
                on->rect().contains(e->position().toPoint()))
                n.clickDefault(on, e->position().toPoint());
            mousePressedOn_ = nullptr;
            break;
        case QEvent::MouseButtonDblClick:
            n.notify(Notify::DblClick);
            break;
        default:
            n.notify(Notify::MouseMove, args);
            break;
    }
    keyboard_.flush();
    return true;
}

void ControlHost::filterFocusIn(QtNode& n, QFocusEvent* e) {
    const bool entering = !focusInside_;
    focusInside_ = true;
    const bool byKeyboard =
        e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    if (entering && control_ && byKeyboard) {
        // Focus entering along the tab order reaches the control first; a box it passes the
        // focus on to counts as entered from the keyboard too.
        const Qt::FocusReason outer = codeFocusReason_;
        codeFocusReason_ = e->reason();
        focusFromBehind_ = e->reason() == Qt::BacktabFocusReason;
        control_->GotFocus();
        focusFromBehind_ = false;
        codeFocusReason_ = outer;
        if (QApplication::focusWidget() != n.widget()) {
            keyboard_.flush();
            return;
        }
    }
    // A text field entered from the keyboard selects its text, so typing replaces it.
    if (n.isTextField()) {
        if (byKeyboard) n.selectAll();
        n.showState();
    }
    n.notify(Notify::GotFocus);
    keyboard_.flush();
    if (afterFocusReturns_.box == &n) std::exchange(afterFocusReturns_, {}).run();
}

void ControlHost::focusChanged(QWidget* old, QWidget* now) {
    (void)old;
    if (!focusInside_ || !now) return;  // no widget: the window was left, not the control
    if (now == this || isAncestorOf(now)) return;
    ChangeScope changes(*this);
    focusInside_ = false;
    if (control_) control_->ExitFocus();
    keyboard_.flush();
}

// ---- the surface itself ------------------------------------------------------------------

void ControlHost::surfaceEvent(Notify what, EventArgs& args) {
    if (!surfaceEnabled_ || !control_) return;
    ChangeScope changes(*this);
    common::InputRouter::Action action(*router_);
    control_->SurfaceEvent(what, args);
    keyboard_.flush();
}

void ControlHost::focusInEvent(QFocusEvent* e) {
    ChangeScope changes(*this);
    QWidget::focusInEvent(e);
    focusInside_ = true;
    if (control_) control_->GotFocus();
    keyboard_.flush();
}

void ControlHost::focusOutEvent(QFocusEvent* e) {
    ChangeScope changes(*this);
    QWidget::focusOutEvent(e);
    if (control_) control_->LostFocus();
}

void ControlHost::keyPressEvent(QKeyEvent* e) {
    if (isTab(e)) return QWidget::keyPressEvent(e);
    EventArgs down;
    down.KeyCode = virtualKeyOf(*e);
    down.Shift = shiftBitsOf(e->modifiers());
    surfaceEvent(Notify::KeyDown, down);
    if (const int16_t ch = keyCharOf(*e)) {
        EventArgs press;
        press.KeyAscii = ch;
        surfaceEvent(Notify::KeyPress, press);
    }
}

void ControlHost::keyReleaseEvent(QKeyEvent* e) {
    if (isTab(e)) return QWidget::keyReleaseEvent(e);
    EventArgs up;
    up.KeyCode = virtualKeyOf(*e);
    up.Shift = shiftBitsOf(e->modifiers());
    surfaceEvent(Notify::KeyUp, up);
}

void ControlHost::mousePressEvent(QMouseEvent* e) {
    EventArgs args = mouseArgs(e);
    surfaceEvent(Notify::MouseDown, args);
}

void ControlHost::mouseMoveEvent(QMouseEvent* e) {
    EventArgs args = mouseArgs(e);
    surfaceEvent(Notify::MouseMove, args);
}

void ControlHost::mouseReleaseEvent(QMouseEvent* e) {
    EventArgs args = mouseArgs(e);
    surfaceEvent(Notify::MouseUp, args);
}

}  // namespace ryx::qt
