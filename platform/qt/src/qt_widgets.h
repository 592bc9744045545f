// The Qt widgets behind the controls' children. Each adapter does only what a toolkit does:
// store and show state, and report input to the control's handler through the host.
#pragma once

#include <QAbstractListModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <string>
#include <vector>

#include "ryx/common/input_router.h"
#include "ryx/common/line_edit.h"
#include "ryx/common/list_rows.h"
#include "ryx/common/masked_text.h"
#include "ryx/common/type_ahead.h"
#include "ryx/host.h"

namespace ryx::qt {

class NodeHost;

// What the host knows of every child, whatever its kind.
class QtNode : public common::InputTarget {
  public:
    QtNode(NodeHost& host, const WidgetDesign& d, QWidget* widget);
    virtual ~QtNode() = default;

    QWidget* widget() const { return widget_; }
    const std::string& name() const { return name_; }
    int16_t index() const { return index_; }
    bool inFrame() const { return inFrame_; }
    int tabIndex() const { return tabIndex_; }
    bool isEnabledFlag() const { return enabled_; }
    bool isVisibleFlag() const { return visible_; }
    std::string displayName() const;

    void notify(Notify what, EventArgs& args) override;
    void notify(Notify what);
    // The design's font on this platform; a caption may be shown smaller to fit.
    QFont designFont() const;

    virtual bool takesFocus() const { return false; }
    virtual Qt::FocusPolicy focusPolicy() const { return Qt::NoFocus; }
    // The widget's own reaction to a key, after the handler has seen it.
    void keyDownDefault(int16_t keyCode, int16_t shift) override {
        (void)keyCode;
        (void)shift;
    }
    void keyCharDefault(int16_t keyChar) override { (void)keyChar; }
    // A click (press and release on the widget) at a point of `on` (the widget or its viewport).
    virtual void clickDefault(QWidget* on, QPoint at) {
        (void)on;
        (void)at;
        notify(Notify::Click);
    }
    // Text fields let Qt place the caret with the mouse, then read it back.
    virtual bool qtHandlesMouse() const { return false; }
    virtual void afterQtMouse() {}

    // The place the design gives the widget, in pixels of its parent.
    QRect designRect() const;
    // What the layout of the children asks (see child_layout.h): the width its caption needs
    // (0: no caption to fit), whether it ends where the widget on its right begins, and for a
    // list the height of the whole rows that fit in `height`.
    virtual int captionWidth() const { return 0; }
    virtual bool endsAtNeighbour() const { return false; }
    virtual bool showsRows() const { return false; }
    virtual int wholeRowsHeight(int height) const { return height; }

    // Text fields: the selection, the caret placed at a point (a drop, a middle click), and
    // showing the engine's state again (the focus came in: only a focused box shows its
    // selection).
    bool isTextField() const override { return false; }
    void selectAll() override {}
    std::string selectedText() const override { return {}; }
    virtual void placeCaretAt(QPoint at) { (void)at; }
    virtual void showState() {}
    // What the widget's accessible description ends with besides what the control says of
    // it (a list: how many rows are picked).
    virtual QString describedState() const { return {}; }
    // Whether a character typed now could enter the field (its engine's answer; `overwriting`
    // while the Insert toggle is on): a paste stops once it cannot.
    bool takesCharacter(bool overwriting) const override {
        (void)overwriting;
        return false;
    }

  protected:
    void storeHandler(NotifyHandler h) { handler_ = std::move(h); }
    // What the widget holds or shows changed: the host may have something to announce.
    void changed();
    void setRoleColor(QPalette::ColorRole role, Color c, bool everyState = false);
    void applyGeometry();
    void setEnabledFlag(bool v);
    void setVisibleFlag(bool v);
    void focusByCode();

    NodeHost& host_;
    QWidget* widget_;
    std::string name_;
    int16_t index_;
    bool inFrame_;
    int tabIndex_;
    bool enabled_ = true;
    bool visible_ = true;
    Twips left_, top_, width_, height_;

  private:
    NotifyHandler handler_;
    Font font_;
};

template <class Interface>
class QtWidgetOf : public Interface, public QtNode {
  public:
    using QtNode::QtNode;
    void setHandler(NotifyHandler h) override { storeHandler(std::move(h)); }
    void setBounds(Twips left, Twips top, Twips width, Twips height) override {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        applyGeometry();
    }
};

// A group box whose access letter reaches the control rather than focusing a child.
class QtFrameBox : public QGroupBox {
  public:
    QtFrameBox(NodeHost& host, QWidget* parent) : QGroupBox(parent), host_(host) {}

  protected:
    bool event(QEvent* e) override;

  private:
    NodeHost& host_;
};

class QtFrame : public QtWidgetOf<ryx::Frame> {
  public:
    QtFrame(NodeHost& host, const WidgetDesign& d, QtFrameBox* box);
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view text) override;
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override;
    Color foreColor() const override { return fore_; }
    void setForeColor(Color c) override;
    void setEnabled(bool v) override;
    Twips width() const override { return width_; }
    void setWidth(Twips w) override;
    void setHeight(Twips h) override;

  private:
    void paintTitle();
    std::string caption_;
    Color back_, fore_;
};

class QtLabel : public QtWidgetOf<ryx::Label> {
  public:
    QtLabel(NodeHost& host, const WidgetDesign& d, QWidget* parent);
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view text) override;
    void setEnabled(bool v) override;
    void setVisible(bool v) override;
    int captionWidth() const override;
    bool endsAtNeighbour() const override { return true; }

  private:
    void showCaption();
    void listenForAccessLetter(const QString& caption);
    std::string caption_;
    QString plainCaption_;
    QShortcut* shortcut_ = nullptr;
};

class QtCheckBox : public QtWidgetOf<ryx::CheckBox> {
  public:
    QtCheckBox(NodeHost& host, const WidgetDesign& d, QWidget* parent);
    int16_t value() const override { return value_; }
    void setValue(int16_t v) override;
    void setBackColor(Color c) override;
    void setEnabled(bool v) override;
    void setVisible(bool v) override { setVisibleFlag(v); }

    bool takesFocus() const override { return true; }
    Qt::FocusPolicy focusPolicy() const override { return Qt::StrongFocus; }
    void keyCharDefault(int16_t keyChar) override;
    void clickDefault(QWidget* on, QPoint at) override;
    int captionWidth() const override { return box()->sizeHint().width(); }

  private:
    QCheckBox* box() const { return static_cast<QCheckBox*>(widget_); }
    int16_t value_ = 0;
};

// A QLineEdit that shows the state of one of the shared editing engines. Keys are applied to
// the engine, never to the QLineEdit itself, so typing behaves as on every other platform.
template <class Interface, class Engine>
class QtEditOf : public QtWidgetOf<Interface> {
  public:
    QtEditOf(NodeHost& host, const WidgetDesign& d, QWidget* parent);

    bool takesFocus() const override { return true; }
    Qt::FocusPolicy focusPolicy() const override { return Qt::StrongFocus; }
    void keyDownDefault(int16_t keyCode, int16_t shift) override {
        const bool changed = engine_.keyDown(keyCode, shift);
        show();
        if (changed) textChanged();
    }
    void keyCharDefault(int16_t keyChar) override {
        const bool changed = engine_.keyChar(keyChar);
        show();
        if (changed) textChanged();
    }
    bool qtHandlesMouse() const override { return true; }
    void afterQtMouse() override;
    bool isTextField() const override { return true; }
    void selectAll() override {
        engine_.selectAll();
        show();
    }
    std::string selectedText() const override { return engine_.selectedText(); }
    void placeCaretAt(QPoint at) override {
        engine_.setSelStart(edit()->cursorPositionAt(at));
        show();
    }
    void showState() override { show(); }
    bool takesCharacter(bool overwriting) const override {
        return engine_.takesCharacter(overwriting);
    }
    void holdDisplay(bool hold) override {
        held_ += hold ? 1 : -1;
        if (held_ > 0) return;
        show();
        if (changedWhileHeld_) {
            changedWhileHeld_ = false;
            this->notify(Notify::Change);
        }
    }

  protected:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(this->widget_); }
    void show();
    Engine engine_;

  private:
    // Typed text reports one change when it is all in.
    void textChanged() {
        if (held_ > 0)
            changedWhileHeld_ = true;
        else
            this->notify(Notify::Change);
    }

    int held_ = 0;
    bool changedWhileHeld_ = false;
};

class QtTextBox : public QtEditOf<ryx::TextBox, common::LineEdit> {
  public:
    QtTextBox(NodeHost& host, const WidgetDesign& d, QWidget* parent);
    std::string text() const override { return engine_.text(); }
    void setText(std::string_view text) override;
    int32_t selStart() const override { return engine_.selStart(); }
    void setSelStart(int32_t v) override;
    int32_t selLength() const override { return engine_.selLength(); }
    void setSelLength(int32_t v) override;
    int32_t maxLength() const override { return engine_.maxLength(); }
    void setMaxLength(int32_t v) override {
        changed();
        engine_.setMaxLength(v);
    }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override;
    void setEnabled(bool v) override;
    void setVisible(bool v) override;
    void setFocus() override { focusByCode(); }

  private:
    Color back_;
};

class QtMaskedEdit : public QtEditOf<ryx::MaskedEdit, common::MaskedText> {
  public:
    QtMaskedEdit(NodeHost& host, const WidgetDesign& d, QWidget* parent);
    void setMask(std::string_view mask) override;
    std::string text() const override { return engine_.text(); }
    void setText(std::string_view text) override;
    int32_t selStart() const override { return engine_.selStart(); }
    void setSelStart(int32_t v) override;
    int32_t selLength() const override { return engine_.selLength(); }
    void setSelLength(int32_t v) override;
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override;
    void setForeColor(Color c) override;
    void setFocus() override { focusByCode(); }

  private:
    Color back_;
};

class QtCommandButton : public QtWidgetOf<ryx::CommandButton> {
  public:
    QtCommandButton(NodeHost& host, const WidgetDesign& d, QWidget* parent);
    bool visible() const override { return visible_; }
    void setVisible(bool v) override { setVisibleFlag(v); }
    void setEnabled(bool v) override;
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override;
    Twips left() const override { return left_; }
    void setLeft(Twips v) override;
    Twips top() const override { return top_; }
    void setTop(Twips v) override;
    Twips width() const override { return width_; }

    bool takesFocus() const override { return true; }
    Qt::FocusPolicy focusPolicy() const override { return Qt::StrongFocus; }
    void keyCharDefault(int16_t keyChar) override;
    int captionWidth() const override;

  private:
    Color back_;
};

class QtImage : public QtWidgetOf<ryx::Image> {
  public:
    QtImage(NodeHost& host, const WidgetDesign& d, QWidget* parent);
    bool visible() const override { return visible_; }
    void setVisible(bool v) override { setVisibleFlag(v); }
};

}  // namespace ryx::qt
