// The Qt Quick Controls behind a control's children. Each shell only does what a toolkit does:
// it shows the state the control and the shared engines keep, and reports input to the
// control's handler through the host.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <string>

#include "ryx/common/child_node.h"
#include "ryx/common/line_edit.h"
#include "ryx/common/masked_text.h"
#include "ryx/common/text_field.h"
#include "ryx/host.h"

namespace ryx::quick {

class ControlItemPrivate;

// What the host knows of every child, whatever its kind, beside what every toolkit keeps.
class QuickNode : public common::ChildNode {
  public:
    QuickNode(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item);
    ~QuickNode() override;

    QQuickItem* item() const { return item_; }
    // A press and release of the mouse's left button on the item, as a person clicks it.
    virtual void clicked() { notify(Notify::Click); }
    // Text fields let Qt Quick place the caret with the mouse, then read it back.
    virtual bool quickHandlesMouse() const { return false; }
    virtual void afterQuickMouse() {}
    // A list's rows take their own clicks, and tell the list which row it was.
    virtual bool rowsTakeClicks() const { return false; }
    // The focus came in: a text field shows its engine's selection again.
    virtual void showState() {}
    // Places the item where the design says, in the item's pixels (15 twips a pixel; Qt Quick
    // scales pixels to the screen).
    void applyGeometry();
    // The design's texts in the translation installed now (a translation came or went).
    virtual void showDesignTexts() {}

  protected:
    // A caption as shown, "&" dropped: the design's own in the installed translation, any
    // other (a host's, one the control makes) exactly as set.
    QString shown(std::string_view caption) const;
    // What the widget holds or shows changed: the host may have something to announce.
    void changed();
    void setEnabledFlag(bool v);
    void setVisibleFlag(bool v);
    bool canTakeFocusNow() const override;
    void takeFocus() override;

    ControlItemPrivate& host_;
    QPointer<QQuickItem> item_;
    std::string designCaption_;
};

template <class Interface>
class QuickWidgetOf : public Interface, public QuickNode {
  public:
    using QuickNode::QuickNode;
    void setHandler(NotifyHandler h) override { storeHandler(std::move(h)); }
    void setBounds(Twips left, Twips top, Twips width, Twips height) override {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        applyGeometry();
    }
};

// A GroupBox with the control's caption on its border.
class QuickFrame : public QuickWidgetOf<ryx::Frame> {
  public:
    QuickFrame(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item);
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view text) override;
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override { back_ = c; }
    Color foreColor() const override { return fore_; }
    void setForeColor(Color c) override { fore_ = c; }
    void setEnabled(bool v) override;
    Twips width() const override { return width_; }
    void setWidth(Twips w) override;
    void setHeight(Twips h) override;
    void showDesignTexts() override;

  private:
    std::string caption_;
    Color back_, fore_;
};

class QuickLabel : public QuickWidgetOf<ryx::Label> {
  public:
    QuickLabel(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item);
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view text) override;
    void setEnabled(bool v) override { setEnabledFlag(v); }
    void setVisible(bool v) override { setVisibleFlag(v); }
    void showDesignTexts() override;

  private:
    std::string caption_;
};

class QuickCheckBox : public QuickWidgetOf<ryx::CheckBox> {
  public:
    QuickCheckBox(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item);
    int16_t value() const override { return value_; }
    void setValue(int16_t v) override;
    void setBackColor(Color) override {}
    void setEnabled(bool v) override { setEnabledFlag(v); }
    void setVisible(bool v) override { setVisibleFlag(v); }
    bool takesFocus() const override { return true; }
    void keyCharDefault(int16_t keyChar) override;
    void clicked() override;
    void showDesignTexts() override;

  private:
    int16_t value_ = 0;
};

// A TextField that shows the state of one of the shared editing engines. Keys are applied to
// the engine, never to the field itself, so typing behaves as on every other toolkit.
template <class Interface, class Engine>
class QuickEditOf : public common::TextFieldOf<QuickWidgetOf<Interface>, Engine> {
  public:
    QuickEditOf(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item);
    bool quickHandlesMouse() const override { return true; }
    void afterQuickMouse() override;
    void showState() override { showEngine(); }
    void setFocus() override { this->focusByCode(); }
    bool takesFocus() const override { return true; }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override { back_ = c; }

  protected:
    void showEngine() override;
    Color back_ = kEntryBackColor;
};

class QuickTextBox : public QuickEditOf<ryx::TextBox, common::LineEdit> {
  public:
    using QuickEditOf::QuickEditOf;
    int32_t maxLength() const override { return engine_.maxLength(); }
    void setMaxLength(int32_t v) override {
        changed();
        engine_.setMaxLength(v);
    }
    void setEnabled(bool v) override { setEnabledFlag(v); }
    void setVisible(bool v) override { setVisibleFlag(v); }
};

class QuickMaskedEdit : public QuickEditOf<ryx::MaskedEdit, common::MaskedText> {
  public:
    using QuickEditOf::QuickEditOf;
    void setMask(std::string_view mask) override;
    void setForeColor(Color) override {}
};

class QuickCommandButton : public QuickWidgetOf<ryx::CommandButton> {
  public:
    QuickCommandButton(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item);
    bool visible() const override { return visible_; }
    void setVisible(bool v) override { setVisibleFlag(v); }
    void setEnabled(bool v) override { setEnabledFlag(v); }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override { back_ = c; }
    Twips left() const override { return left_; }
    void setLeft(Twips v) override;
    Twips top() const override { return top_; }
    void setTop(Twips v) override;
    Twips width() const override { return width_; }
    bool takesFocus() const override { return true; }
    void keyCharDefault(int16_t keyChar) override;
    void showDesignTexts() override;

  private:
    Color back_;
};

// A picture of the design (the calendar beside a date box), drawn as a tool button.
class QuickImage : public QuickWidgetOf<ryx::Image> {
  public:
    QuickImage(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item);
    bool visible() const override { return visible_; }
    void setVisible(bool v) override { setVisibleFlag(v); }
};

// The text a control's caption shows: "&" marks the access letter, "&&" is a plain "&".
QString shownCaption(std::string_view caption);

}  // namespace ryx::quick
