#include "control_item_private.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>

#include "child_components.h"
#include "quick_list_box.h"
#include "ryx/sources/database_record_source.h"

namespace ryx::quick {
namespace {

class SystemClock : public Clock {
  public:
    CivilDate today() const override {
        const QDate d = QDate::currentDate();
        return {d.year(), d.month(), d.day()};
    }
};

bool isInputEvent(QEvent::Type t) {
    switch (t) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
    }
}

// Tab and Shift+Tab move the focus; with Ctrl or Alt they are keys like any other.
bool isTab(const QKeyEvent& e) {
    return (e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab) &&
           !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool isTab(const common::KeyStroke& k) {
    return k.keyCode == vk::Tab && !(k.shift & (shift::Ctrl | shift::Alt));
}

// The right button on a text field opens its menu even where the field takes no input (a
// locked control): what it holds can still be copied.
bool opensMenu(const QuickNode& n, const QEvent* e) {
    const bool mouse =
        e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease;
    return mouse && n.isTextField() &&
           static_cast<const QMouseEvent*>(e)->button() == Qt::RightButton;
}

ControlItem* controlItemOf(QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (auto* control = qobject_cast<ControlItem*>(item)) return control;
    return nullptr;
}

}  // namespace

ControlItemPrivate::ControlItemPrivate(ControlItem& owner, Twips width, Twips height)
    : q(owner), width_(width), height_(height), router_(*this), keyboard_(this, router_) {}

ControlItemPrivate::~ControlItemPrivate() {
    disconnect(focusWatch_);
    fills_.reset();
    control.reset();
    nodes_.clear();
}

RecordSourceFactory& ControlItemPrivate::applicationFactory() {
    static RecordSourceFactory factory;
    return factory;
}

// ---- the container -----------------------------------------------------------------------

void ControlItemPrivate::propertyChanged(std::string_view name) {
    stateChanged();
    emit q.propertyChangedNamed(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    if (name == "Enabled") emit q.controlEnabledChanged();
    if (name == "Locked") emit q.lockedChanged();
}

void ControlItemPrivate::setSize(Twips width, Twips height) {
    width_ = width;
    height_ = height;
    q.setImplicitSize(width / 15.0, height / 15.0);
    q.setSize({width / 15.0, height / 15.0});
}

void ControlItemPrivate::sizedTo(Twips width, Twips height) {
    if (std::abs(width - width_) < 1 && std::abs(height - height_) < 1) return;
    width_ = width;
    height_ = height;
    if (control) control->Resize();
}

void ControlItemPrivate::setSurfaceEnabled(bool v) {
    surfaceEnabled_ = v;
    updateFocusPolicies();
}

const Font& ControlItemPrivate::font() const {
    static const Font standard;
    return standard;
}

void ControlItemPrivate::raiseEvent(EventId id, EventArgs& args) {
    if (eventHandler) eventHandler(id, args);
    emit q.eventRaised(static_cast<int>(id));
    q.controlEvent(id, args);
}

const Clock& ControlItemPrivate::clock() const {
    static const SystemClock clock;
    return clock;
}

std::string ControlItemPrivate::clipboardText() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}

QQuickItem* ControlItemPrivate::parentOf(const WidgetDesign& d) const {
    return d.inFrame && frame_ ? frame_->item() : &q;
}

template <class Node>
Node& ControlItemPrivate::add(const WidgetDesign& d) {
    QQmlEngine* engine = qmlEngine(&q);
    if (!engine)
        throw WidgetError("a control's item is made by a QML engine, and this one has none");
    QQuickItem* item = makeChildItem(*engine, d.kind, parentOf(d));
    auto node = std::make_unique<Node>(*this, d, item);
    Node& made = *node;
    item->installEventFilter(this);
    nodes_.push_back(std::move(node));
    if (control) orderTabChain();  // a part the control adds later (the search box) takes its place
    return made;
}

Frame& ControlItemPrivate::addFrame(const WidgetDesign& d) {
    auto& frame = add<QuickFrame>(d);
    frame_ = &frame;
    return frame;
}

Label& ControlItemPrivate::addLabel(const WidgetDesign& d) {
    return add<QuickLabel>(d);
}

CheckBox& ControlItemPrivate::addCheckBox(const WidgetDesign& d) {
    return add<QuickCheckBox>(d);
}

ListBox& ControlItemPrivate::addListBox(const WidgetDesign& d) {
    return add<QuickListBox>(d);
}

TextBox& ControlItemPrivate::addTextBox(const WidgetDesign& d) {
    return add<QuickTextBox>(d);
}

CommandButton& ControlItemPrivate::addCommandButton(const WidgetDesign& d) {
    return add<QuickCommandButton>(d);
}

Image& ControlItemPrivate::addImage(const WidgetDesign& d) {
    return add<QuickImage>(d);
}

MaskedEdit& ControlItemPrivate::addMaskedEdit(const WidgetDesign& d) {
    return add<QuickMaskedEdit>(d);
}

RecordSource& ControlItemPrivate::addRecordSource(const DataSourceDesign& d) {
    const RecordSourceFactory& factory = applicationFactory();
    recordSource_ = factory ? factory(d) : sources::makeRecordSource(d);
    return *recordSource_;
}

// The worker posts to this item's thread; the item outlives it, as the destructor ends it
// first. A fault of a fill is the control's to pass on.
FillExecutor* ControlItemPrivate::fillExecutor() {
    if (!fills_) {
        fills_ = std::make_unique<common::ThreadFillExecutor>(
            [this](std::function<void()> deliver) { postToOwnThread(std::move(deliver)); },
            [this](std::exception_ptr fault) {
                try {
                    std::rethrow_exception(fault);
                } catch (const std::exception& e) {
                    q.fillFaulted(QString::fromUtf8(e.what()));
                }
                stateChanged();
            });
    }
    return fills_.get();
}

// Queues `run` under the item's own lock and asks the event loop, by the slot's name, to run
// what is queued: nothing the worker made passes to this thread but through that lock.
void ControlItemPrivate::postToOwnThread(std::function<void()> run) {
    {
        std::lock_guard<std::mutex> hold(postedLock_);
        posted_.push_back(std::move(run));
    }
    QMetaObject::invokeMethod(this, "runPosted", Qt::QueuedConnection);
}

void ControlItemPrivate::runPosted() {
    std::vector<std::function<void()>> runs;
    {
        std::lock_guard<std::mutex> hold(postedLock_);
        runs.swap(posted_);
    }
    for (const std::function<void()>& run : runs)
        run();
    stateChanged();
}

// ---- what the router asks ----------------------------------------------------------------

bool ControlItemPrivate::inputReaches(const common::InputTarget& t) const {
    const auto& n = static_cast<const QuickNode&>(t);
    return surfaceEnabled_ && n.isEnabled() && (!n.inFrame() || !frame_ || frame_->isEnabled());
}

bool ControlItemPrivate::hasFocus(const common::InputTarget& t) const {
    const QQuickItem* item = static_cast<const QuickNode&>(t).item();
    return item && item->hasActiveFocus();
}

bool ControlItemPrivate::overwriting() const {
    return keyboard_.keyState(vk::Insert) != 0;
}

// The clipboard's QString shares its characters: nothing of a long text is copied.
common::PastedKeys ControlItemPrivate::clipboardKeys(std::shared_ptr<const void>& keep) const {
    auto text = std::make_shared<const QString>(QGuiApplication::clipboard()->text());
    keep = text;
    return common::PastedKeys(std::u16string_view(
        reinterpret_cast<const char16_t*>(text->constData()), static_cast<size_t>(text->size())));
}

void ControlItemPrivate::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// The Menu key and Shift+F10 open the menu under the caret.
bool ControlItemPrivate::showEditMenu(common::InputTarget& t) {
    auto& n = static_cast<QuickNode&>(t);
    if (!n.item()) return false;
    editMenu_.open(n, n.item()->inputMethodQuery(Qt::ImCursorRectangle).toRectF().bottomLeft());
    return true;
}

void ControlItemPrivate::afterEditMenu(QuickNode& n, int choice, const std::string& command) {
    if (canTakeFocus(n) && !n.item()->hasActiveFocus())
        n.item()->forceActiveFocus(Qt::PopupFocusReason);
    Acting acting(acting_, router_);
    switch (choice) {
        case QuickEditMenu::Cut:
        case QuickEditMenu::Copy:
            router_.copy(n, choice == QuickEditMenu::Cut);
            break;
        case QuickEditMenu::Paste:
            router_.paste(n);
            break;
        case QuickEditMenu::Delete:
            n.keyDownDefault(vk::Delete, 0);
            break;
        case QuickEditMenu::SelectAll:
            n.selectAll();
            break;
        default:
            try {
                if (choice >= QuickEditMenu::Command)
                    control->runMenuCommand(n.name(), n.index(), command);
            } catch (const ryx::Error&) {
                // no longer on offer: the day changed while the menu was open
            }
    }
    keyboard_.flush();
    if (acting.outermost()) announce();
}

// A key the control injected goes where the focus is now: on a control's child it takes that
// control's input path; Tab moves the focus along the window's chain; any other item gets it as
// a Qt key event.
void ControlItemPrivate::deliverInjected(const common::KeyStroke& k) {
    QQuickItem* focus = window_ ? window_->activeFocusItem() : nullptr;
    if (!focus) return;
    if (isTab(k)) {
        const bool forward = !(k.shift & shift::Shift);
        QQuickItem* next = focus->nextItemInFocusChain(forward);
        if (next && next != focus)
            next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
    if (ControlItem* owner = controlItemOf(focus))
        if (QuickNode* n = owner->d->nodeOf(focus)) return owner->d->deliverHere(*n, k);
    const QString text = k.keyChar ? QString(QChar(static_cast<char16_t>(k.keyChar))) : QString();
    QKeyEvent press(QEvent::KeyPress, 0, {}, text);
    QGuiApplication::sendEvent(focus, &press);
}

void ControlItemPrivate::deliverHere(QuickNode& n, const common::KeyStroke& k) {
    Acting acting(acting_, router_);
    if (!inputReaches(n)) return;
    const bool typesCharacter = k.keyChar != 0 && !(k.shift & shift::Alt);
    router_.keyDown(n, k.keyCode, k.shift);
    if (typesCharacter) router_.keyPress(n, k.keyChar);
    router_.keyUp(n, k.keyCode, k.shift);
    keyboard_.flush();
    if (acting.outermost()) announce();
}

// ---- the children ------------------------------------------------------------------------

void ControlItemPrivate::stateChanged() {
    if (announceScheduled_ || acting_ > 0) return;
    announceScheduled_ = true;
    QMetaObject::invokeMethod(this, "announce", Qt::QueuedConnection);
}

void ControlItemPrivate::announce() {
    announceScheduled_ = false;
    if (!control) return;
    q.announceCriterion();
    q.nameParts();
}

bool ControlItemPrivate::canTakeFocus(const QuickNode& n) const {
    return n.takesFocus() && n.isEnabled() && n.isVisible() && inputReaches(n) && n.item() &&
           n.item()->isVisible();
}

void ControlItemPrivate::updateFocusPolicies() {
    for (const auto& n : nodes_)
        if (n->item()) n->item()->setActiveFocusOnTab(canTakeFocus(*n));
}

void ControlItemPrivate::clickList(QuickNode& list, const std::function<void()>& act) {
    Acting acting(acting_, router_);
    if (!inputReaches(list)) return;
    if (canTakeFocus(list) && !list.item()->hasActiveFocus())
        list.item()->forceActiveFocus(Qt::MouseFocusReason);
    act();
    keyboard_.flush();
    if (acting.outermost()) announce();
}

// Qt Quick walks Tab along the items in the order of their parents' children: the children
// are stacked in the order of the design's tab indexes.
void ControlItemPrivate::attach(std::unique_ptr<Control> made) {
    control = std::move(made);
    orderTabChain();
}

void ControlItemPrivate::orderTabChain() {
    std::vector<QuickNode*> ordered;
    for (const auto& n : nodes_)
        if (n->tabIndex() >= 0 && n->item()) ordered.push_back(n.get());
    std::stable_sort(ordered.begin(), ordered.end(), [](const QuickNode* a, const QuickNode* b) {
        return a->tabIndex() < b->tabIndex();
    });
    for (size_t i = 1; i < ordered.size(); ++i) {
        QQuickItem* item = ordered[i]->item();
        for (size_t j = i; j-- > 0;) {
            if (ordered[j]->item()->parentItem() == item->parentItem()) {
                item->stackAfter(ordered[j]->item());
                break;
            }
        }
    }
    updateFocusPolicies();
}

QuickNode* ControlItemPrivate::nodeOf(const QObject* item) const {
    for (const auto& n : nodes_)
        if (n->item() == item) return n.get();
    return nullptr;
}

QuickNode* ControlItemPrivate::nodeNamed(std::string_view name, int16_t index) const {
    for (const auto& n : nodes_)
        if (n->name() == name && n->index() == index) return n.get();
    return nullptr;
}

bool ControlItemPrivate::holdsItem(const QQuickItem* item) const {
    for (; item; item = item->parentItem())
        if (item == &q) return true;
    return false;
}

// ---- the children's events ---------------------------------------------------------------

bool ControlItemPrivate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::LanguageChange) showDesignTexts();
    QuickNode* n = nodeOf(watched);
    if (!n || !control) return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (isInputEvent(type) && !inputReaches(*n) && !opensMenu(*n, event)) return true;
    Acting acting(acting_, router_);
    bool taken = false;
    switch (type) {
        case QEvent::KeyPress:
            taken = filterKey(*n, static_cast<QKeyEvent*>(event));
            break;
        case QEvent::KeyRelease: {
            auto* e = static_cast<QKeyEvent*>(event);
            if (isTab(*e)) break;
            router_.keyUp(*n, qt::virtualKeyOf(*e), qt::shiftBitsOf(e->modifiers()));
            taken = true;
            break;
        }
        case QEvent::InputMethod:
            // Only committed text enters the box; text still being composed is not shown.
            if (n->isTextField()) {
                typeText(*n, static_cast<QInputMethodEvent*>(event)->commitString());
                taken = true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            taken = filterMouse(*n, static_cast<QMouseEvent*>(event));
            break;
        case QEvent::FocusIn:
            focusIn(*n, static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::FocusOut: {
            // The window left for another, or a popup of the toolkit's: the box was not left.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                !editMenu_.isOpen() && !refocusing_)
                n->notify(Notify::LostFocus);
            break;
        }
        default:
            break;
    }
    keyboard_.flush();
    if (acting.outermost()) announce();
    return taken;
}

// A key goes to the control's handler first (KeyDown, then KeyPress with the character the
// key types), then to the widget's own reaction with whatever the handler left; keys that the
// handler injected follow once all of that is done. An access letter of the control goes to it.
bool ControlItemPrivate::filterKey(QuickNode& n, QKeyEvent* e) {
    if (isTab(*e)) return false;
    if ((e->modifiers() & Qt::AltModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
        int16_t letter = static_cast<int16_t>('a' + (e->key() - Qt::Key_A));
        if (control->accessKeys().find(static_cast<char>(letter)) != std::string::npos) {
            control->AccessKeyPress(letter);
            return true;
        }
    }
    if (e->key() == Qt::Key_Insert) qt::QtKeyboard::insertPressed();
    router_.keyDown(n, qt::virtualKeyOf(*e), qt::shiftBitsOf(e->modifiers()));
    if (const int16_t ch = qt::keyCharOf(*e)) router_.keyPress(n, ch);
    return true;
}

// Buttons and check boxes: a press takes the focus, a release over the item is a click. Text
// fields: Qt Quick places the caret, and the engine takes it over; the middle button's paste
// of the selection never inserts behind the engine's back; the right button's press takes the
// focus and its release opens the field's menu where it was pressed.
bool ControlItemPrivate::filterMouse(QuickNode& n, QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) return true;
    if (e->button() == Qt::RightButton && n.isTextField()) {
        if (e->type() == QEvent::MouseButtonPress && canTakeFocus(n))
            n.item()->forceActiveFocus(Qt::MouseFocusReason);
        if (e->type() == QEvent::MouseButtonRelease) editMenu_.open(n, e->position());
        return true;
    }
    if (e->button() != Qt::LeftButton) return false;
    if (n.quickHandlesMouse()) {
        if (e->type() == QEvent::MouseButtonRelease) {
            QMetaObject::invokeMethod(
                this,
                [this, node = &n] {
                    if (nodeOf(node->item())) node->afterQuickMouse();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    if (n.rowsTakeClicks()) return false;
    if (e->type() == QEvent::MouseButtonPress) {
        if (canTakeFocus(n)) n.item()->forceActiveFocus(Qt::MouseFocusReason);
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease && n.item()->contains(e->position())) n.clicked();
    return true;
}

void ControlItemPrivate::typeText(QuickNode& n, const QString& text) {
    if (text.isEmpty()) return;
    router_.type(n, common::PastedKeys(
                        std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()),
                                            static_cast<size_t>(text.size()))));
}

}  // namespace ryx::quick
