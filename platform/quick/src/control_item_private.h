// What stands behind a control's item: the control's container (its children as Qt Quick
// Controls, its keyboard, clock, clipboard and record source) and the one input path of the
// controls, fed with Qt Quick's key, mouse, input-method and focus events.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "edit_menu.h"
#include "quick_nodes.h"
#include "ryx/common/input_router.h"
#include "ryx/common/thread_fill_executor.h"
#include "ryx/host.h"
#include "ryx/qt/keyboard.h"
#include "ryx/quick/control_item.h"

class QQuickWindow;

namespace ryx::quick {

// One action of the clerk or of code: the keys injected during it go once it is done, and
// what changed is announced when the outermost action ends.
class Acting {
  public:
    Acting(int& depth, common::InputRouter& router) : depth_(depth), action_(router) { ++depth_; }
    ~Acting() { --depth_; }
    bool outermost() const { return depth_ == 1; }

  private:
    int& depth_;
    common::InputRouter::Action action_;
};

class ControlItemPrivate : public QObject, public Container, public common::InputHost {
    Q_OBJECT
  public:
    ControlItemPrivate(ControlItem& q, Twips width, Twips height);
    ~ControlItemPrivate() override;

    // What the control asks of its host.
    void propertyChanged(std::string_view name) override;
    bool userMode() const override { return true; }
    Twips width() const override { return width_; }
    Twips height() const override { return height_; }
    void setSize(Twips width, Twips height) override;
    void setSurfaceEnabled(bool v) override;
    void setSurfaceBackColor(Color) override {}
    const Font& font() const override;
    void repaint() override { q.update(); }
    void raiseEvent(EventId id, EventArgs& args) override;
    ryx::Keyboard& keyboard() override { return keyboard_; }
    const Clock& clock() const override;
    std::string clipboardText() const override;
    bool focusFromBehind() const override { return fromBehind_; }
    Frame& addFrame(const WidgetDesign& d) override;
    Label& addLabel(const WidgetDesign& d) override;
    CheckBox& addCheckBox(const WidgetDesign& d) override;
    ListBox& addListBox(const WidgetDesign& d) override;
    TextBox& addTextBox(const WidgetDesign& d) override;
    CommandButton& addCommandButton(const WidgetDesign& d) override;
    Image& addImage(const WidgetDesign& d) override;
    MaskedEdit& addMaskedEdit(const WidgetDesign& d) override;
    RecordSource& addRecordSource(const DataSourceDesign& d) override;
    FillExecutor* fillExecutor() override;

    // What the input router asks of the toolkit.
    bool inputReaches(const common::InputTarget& t) const override;
    bool hasFocus(const common::InputTarget& t) const override;
    bool overwriting() const override;
    common::PastedKeys clipboardKeys(std::shared_ptr<const void>& keep) const override;
    void setClipboardText(const std::string& text) override;
    bool showEditMenu(common::InputTarget& t) override;
    void deliverInjected(const common::KeyStroke& k) override;

    // What the children ask of their host.
    void stateChanged();
    bool canTakeFocus(const QuickNode& n) const;
    Qt::FocusReason codeFocusReason() const { return focusReason_; }
    void updateFocusPolicies();
    // A click on a row of a list: input like a key, on the same path.
    void clickList(QuickNode& list, const std::function<void()>& act);
    // The text field's menu has closed with `choice` (a QuickEditMenu::Choice; `command` is the
    // control's command chosen): the box takes its focus back, then the choice is carried out.
    void afterEditMenu(QuickNode& n, int choice, const std::string& command);

    // The control is made: its children are ordered for Tab as the design's tab indexes say.
    void attach(std::unique_ptr<Control> control);
    void orderTabChain();
    // The item came into a window: the host follows where its focus goes.
    void followWindow(QQuickWindow* window);
    // The design's captions in the translation installed now.
    void showDesignTexts();
    // The item's size changed from outside (a layout): the control lays out its children.
    void sizedTo(Twips width, Twips height);
    QuickNode* nodeOf(const QObject* item) const;
    QuickNode* nodeNamed(std::string_view name, int16_t index) const;
    QQuickItem* frameItem() const { return frame_ ? frame_->item() : nullptr; }
    // Sends one key to the child `n`, as a person's key, and what it injects after it.
    void deliverHere(QuickNode& n, const common::KeyStroke& k);

    static RecordSourceFactory& applicationFactory();

    ControlItem& q;
    std::unique_ptr<Control> control;
    ControlItem::EventHandler eventHandler;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    void runPosted();
    void announce();

  private:
    template <class Node>
    Node& add(const WidgetDesign& d);
    QQuickItem* parentOf(const WidgetDesign& d) const;
    bool filterKey(QuickNode& n, QKeyEvent* e);
    bool filterMouse(QuickNode& n, QMouseEvent* e);
    void typeText(QuickNode& n, const QString& text);
    void focusIn(QuickNode& n, Qt::FocusReason reason);
    void activeFocusMoved();
    void passFocusLater(QuickNode& reached, Qt::FocusReason reason);
    bool holdsItem(const QQuickItem* item) const;
    void postToOwnThread(std::function<void()> run);

    Twips width_, height_;
    std::vector<std::unique_ptr<QuickNode>> nodes_;
    QuickNode* frame_ = nullptr;
    common::InputRouter router_;
    qt::QtKeyboard keyboard_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection focusWatch_;
    bool surfaceEnabled_ = true;
    bool focusInside_ = false;
    bool fromBehind_ = false;
    bool announceScheduled_ = false;
    bool refocusing_ = false;
    int acting_ = 0;
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
    QuickEditMenu editMenu_{*this};
    std::unique_ptr<RecordSource> recordSource_;
    std::unique_ptr<common::ThreadFillExecutor> fills_;
    std::mutex postedLock_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace ryx::quick
