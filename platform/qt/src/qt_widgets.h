// The Qt widgets behind the controls' children. Each adapter does only what a toolkit does:
// store and show state, and report input to the control's handler through the host.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <string>
#include <vector>

#include "ryx/common/child_node.h"
#include "ryx/common/line_edit.h"
#include "ryx/common/masked_text.h"
#include "ryx/common/text_field.h"
#include "ryx/host.h"

namespace ryx::qt {

class NodeHost;

// What the host knows of every child, whatever its kind, beside what every toolkit keeps.
class QtNode : public common::ChildNode {
  public:
    QtNode(NodeHost& host, const WidgetDesign& d, QWidget* widget);

    QWidget* widget() const { return widget_; }
    // The flags as the control last set them, by the names the host reads them.
    bool isEnabledFlag() const { return isEnabled(); }
    bool isVisibleFlag() const { return isVisible(); }
    // The design's font on this platform; a caption may be shown smaller to fit.
    QFont designFont() const;

    virtual Qt::FocusPolicy focusPolicy() const { return Qt::NoFocus; }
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
    // (0: no caption to fit), the height its wrapped lines need at `width` (0: it does not
    // wrap), whether it ends where the widget on its right begins, and for a list the height of
    // the whole rows that fit in `height`.
    virtual int captionWidth() const { return 0; }
    virtual int wrappedHeight(int width) const {
        (void)width;
        return 0;
    }
    virtual bool endsAtNeighbour() const { return false; }
    virtual bool showsRows() const { return false; }
    virtual int wholeRowsHeight(int height) const { return height; }

    // Text fields: the caret placed at a point (a drop, a middle click), and showing the
    // engine's state again (the focus came in: only a focused box shows its selection).
    virtual void placeCaretAt(QPoint at) { (void)at; }
    virtual void showState() {}
    // What the widget's accessible description ends with besides what the control says of
    // it (a list: how many rows are picked).
    virtual QString describedState() const { return {}; }
    // The design's texts in the translation installed now (a translation came or went).
    virtual void showDesignTexts();

  protected:
    // What the widget holds or shows changed: the host may have something to announce.
    void changed();
    void setRoleColor(QPalette::ColorRole role, Color c, bool everyState = false);
    void applyGeometry();
    void setEnabledFlag(bool v);
    void setVisibleFlag(bool v);
    // The focus by code goes through the host, which says whether the widget can take it.
    bool canTakeFocusNow() const override;
    void takeFocus() override;

    NodeHost& host_;
    QWidget* widget_;

  private:
    Font font_;
    std::string toolTip_;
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
    // The letter the control knows its caption by, whatever letter the title shown marks.
    void setAccessLetter(char letter) { accessLetter_ = letter; }

  protected:
    bool event(QEvent* e) override;

  private:
    NodeHost& host_;
    char accessLetter_ = 0;
};

class QtFrame : public QtWidgetOf<ryx::Frame> {
  public:
    QtFrame(NodeHost& host, const WidgetDesign& d, QtFrameBox* box);
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view text) override;
    void showDesignTexts() override;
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
    int wrappedHeight(int width) const override;
    void showDesignTexts() override;
    bool endsAtNeighbour() const override { return true; }

  private:
    void showCaption();
    void listenForAccessLetter(QChar shown);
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
    void showDesignTexts() override;

  private:
    QCheckBox* box() const { return static_cast<QCheckBox*>(widget_); }
    std::string caption_;
    int16_t value_ = 0;
};

// A QLineEdit that shows the state of one of the shared editing engines. Keys are applied to
// the engine, never to the QLineEdit itself, so typing behaves as on every other platform.
template <class Interface, class Engine>
class QtEditOf : public common::TextFieldOf<QtWidgetOf<Interface>, Engine> {
  public:
    QtEditOf(NodeHost& host, const WidgetDesign& d, QWidget* parent);

    Qt::FocusPolicy focusPolicy() const override { return Qt::StrongFocus; }
    bool qtHandlesMouse() const override { return true; }
    void afterQtMouse() override;
    void placeCaretAt(QPoint at) override {
        this->engine_.setSelStart(edit()->cursorPositionAt(at));
        showEngine();
    }
    void showState() override { showEngine(); }
    void setFocus() override { this->focusByCode(); }

  protected:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(this->widget_); }
    void showEngine() override;
};

class QtTextBox : public QtEditOf<ryx::TextBox, common::LineEdit> {
  public:
    QtTextBox(NodeHost& host, const WidgetDesign& d, QWidget* parent);
    int32_t maxLength() const override { return engine_.maxLength(); }
    void setMaxLength(int32_t v) override {
        changed();
        engine_.setMaxLength(v);
    }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override;
    void setEnabled(bool v) override;
    void setVisible(bool v) override;

  private:
    Color back_;
};

class QtMaskedEdit : public QtEditOf<ryx::MaskedEdit, common::MaskedText> {
  public:
    QtMaskedEdit(NodeHost& host, const WidgetDesign& d, QWidget* parent);
    void setMask(std::string_view mask) override;
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override;
    void setForeColor(Color c) override;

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
    void showDesignTexts() override;

  private:
    std::string caption_;
    Color back_;
};

class QtImage : public QtWidgetOf<ryx::Image> {
  public:
    QtImage(NodeHost& host, const WidgetDesign& d, QWidget* parent);
    bool visible() const override { return visible_; }
    void setVisible(bool v) override { setVisibleFlag(v); }
};

}  // namespace ryx::qt
