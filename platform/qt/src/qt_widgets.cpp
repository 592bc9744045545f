#include "qt_widgets.h"

#include "masked_box_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStyle>
#include <QTimer>
#include <limits>

#include "design_words.h"
#include "image_widget.h"
#include "node_host.h"
#include "picture.h"
#include "ryx/control.h"
#include "ryx/errors.h"

namespace ryx::qt {
namespace {

QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

}  // namespace

// ---- every child -------------------------------------------------------------------------

QtNode::QtNode(NodeHost& host, const WidgetDesign& d, QWidget* widget)
    : ChildNode(d), host_(host), widget_(widget), font_(d.font), toolTip_(d.toolTip) {
    widget_->setObjectName(qstr(displayName()));
    widget_->setFont(designFont());
    if (!toolTip_.empty()) widget_->setToolTip(designText(toolTip_));
    applyGeometry();
}

void QtNode::showDesignTexts() {
    if (!toolTip_.empty()) widget_->setToolTip(designText(toolTip_));
}

QFont QtNode::designFont() const {
    return host_.fontOf(font_);
}

void QtNode::changed() {
    host_.stateChanged();
}

void QtNode::setRoleColor(QPalette::ColorRole role, Color c, bool everyState) {
    host_.setRoleColor(widget_, role, c, everyState);
}

QRect QtNode::designRect() const {
    return {host_.toPixels(left_), host_.toPixels(top_), host_.toPixels(width_),
            host_.toPixels(height_)};
}

// The whole layout of the children follows: a child's new place may give its neighbours room.
void QtNode::applyGeometry() {
    changed();
    widget_->setGeometry(designRect());
    host_.layOutChildren();
}

void QtNode::setEnabledFlag(bool v) {
    changed();
    enabled_ = v;
    widget_->setEnabled(v);
    host_.updateFocusPolicies();
}

void QtNode::setVisibleFlag(bool v) {
    changed();
    visible_ = v;
    widget_->setVisible(v);
    host_.layOutChildren();
}

bool QtNode::canTakeFocusNow() const {
    return host_.canTakeFocus(*this);
}

void QtNode::takeFocus() {
    widget_->setFocus(host_.codeFocusReason());
    host_.flushKeys();
}

// ---- frame -------------------------------------------------------------------------------

bool QtFrameBox::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut) {
        // The frame's access letter belongs to the control, which decides what it does.
        const QString keys = static_cast<QShortcutEvent*>(e)->key().toString();
        const QChar letter = keys.isEmpty() ? QChar() : keys.back().toLower();
        host_.accessKeyPressed(accessLetter_ ? accessLetter_
                                             : static_cast<int16_t>(letter.unicode()));
        return true;
    }
    return QGroupBox::event(e);
}

QtFrame::QtFrame(NodeHost& host, const WidgetDesign& d, QtFrameBox* box)
    : QtWidgetOf(host, d, box), caption_(d.caption), back_(d.backColor), fore_(d.foreColor) {
    box->setAutoFillBackground(true);
    showDesignTexts();
    setRoleColor(QPalette::Window, back_);
    paintTitle();
}

void QtFrame::setCaption(std::string_view text) {
    changed();
    caption_ = text;
    showDesignTexts();
}

void QtFrame::showDesignTexts() {
    QtNode::showDesignTexts();
    auto* box = static_cast<QtFrameBox*>(widget_);
    box->setTitle(designText(caption_));
    box->setAccessLetter(ryx::Control::accessLetters(caption_).substr(0, 1).c_str()[0]);
}

void QtFrame::setBackColor(Color c) {
    back_ = c;
    setRoleColor(QPalette::Window, c);
}

void QtFrame::setForeColor(Color c) {
    fore_ = c;
    paintTitle();
}

// A disabled frame greys its caption and lets no input through, while the widgets inside
// keep their own look: the frame itself is never disabled in Qt, which would grey them all.
void QtFrame::paintTitle() {
    const Color greyText = static_cast<Color>(0x80000011);
    setRoleColor(QPalette::WindowText, enabled_ ? fore_ : greyText);
}

void QtFrame::setEnabled(bool v) {
    enabled_ = v;
    paintTitle();
    host_.updateFocusPolicies();
}

void QtFrame::setWidth(Twips w) {
    width_ = w;
    applyGeometry();
}

void QtFrame::setHeight(Twips h) {
    height_ = h;
    applyGeometry();
}

// ---- label -------------------------------------------------------------------------------

// A label two lines high or more wraps its words.
QtLabel::QtLabel(NodeHost& host, const WidgetDesign& d, QWidget* parent)
    : QtWidgetOf(host, d, new QLabel(parent)), caption_(d.caption) {
    auto* label = static_cast<QLabel*>(widget_);
    label->setWordWrap(d.height >= 400);
    showCaption();
    setRoleColor(QPalette::WindowText, d.foreColor);
}

void QtLabel::setCaption(std::string_view text) {
    changed();
    caption_ = text;
    showCaption();
    host_.layOutChildren();
}

void QtLabel::showDesignTexts() {
    QtNode::showDesignTexts();
    showCaption();
}

// The letter after a single "&" is shown underlined, as a button shows its access letter;
// "&&" is a plain "&".
void QtLabel::showCaption() {
    auto* label = static_cast<QLabel*>(widget_);
    const QString caption = designText(caption_);
    QString plain, rich;
    QChar marked;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        QChar c = caption[i];
        bool letter = false;
        if (c == u'&' && i + 1 < caption.size()) {
            c = caption[++i];
            letter = c != u'&';
        }
        plain += c;
        const QString escaped = QString(c).toHtmlEscaped();
        rich += letter ? QStringLiteral("<u>%1</u>").arg(escaped) : escaped;
        if (letter && marked.isNull()) marked = c;
    }
    plainCaption_ = plain;
    label->setTextFormat(marked.isNull() ? Qt::PlainText : Qt::RichText);
    label->setText(marked.isNull() ? plain : rich);
    listenForAccessLetter(marked);
}

// Alt with the letter the caption shown marks reaches the control while the label shows, as a
// frame's does; the control hears the letter of its own caption.
void QtLabel::listenForAccessLetter(QChar shown) {
    delete shortcut_;
    shortcut_ = nullptr;
    const std::string own = ryx::Control::accessLetters(caption_).substr(0, 1);
    if (own.empty()) return;
    if (shown.isNull()) shown = QChar::fromLatin1(own[0]);
    shortcut_ =
        new QShortcut(QKeySequence(QStringLiteral("Alt+") + QString(shown).toUpper()), widget_);
    shortcut_->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut_, &QShortcut::activated, widget_,
                     [this, own] { host_.accessKeyPressed(static_cast<int16_t>(own[0])); });
}

int QtLabel::captionWidth() const {
    if (static_cast<QLabel*>(widget_)->wordWrap()) return 0;  // it takes more lines instead
    return widget_->fontMetrics().horizontalAdvance(plainCaption_);
}

int QtLabel::wrappedHeight(int width) const {
    auto* label = static_cast<QLabel*>(widget_);
    return label->wordWrap() && !plainCaption_.isEmpty() ? label->heightForWidth(width) : 0;
}

void QtLabel::setEnabled(bool v) {
    setEnabledFlag(v);
}
void QtLabel::setVisible(bool v) {
    setVisibleFlag(v);
}

// ---- check box ---------------------------------------------------------------------------

QtCheckBox::QtCheckBox(NodeHost& host, const WidgetDesign& d, QWidget* parent)
    : QtWidgetOf(host, d, new QCheckBox(parent)), caption_(d.caption) {
    box()->setText(designText(caption_));
    // The box and its caption stand on the control's colour (a button's own role is Button).
    box()->setBackgroundRole(QPalette::Window);
    box()->setAutoFillBackground(true);
    setRoleColor(QPalette::Window, d.backColor);
    setRoleColor(QPalette::WindowText, d.foreColor);
}

void QtCheckBox::showDesignTexts() {
    QtNode::showDesignTexts();
    box()->setText(designText(caption_));
}

void QtCheckBox::setValue(int16_t v) {
    if (v < 0 || v > 2)
        throw OverflowError("check box value " + std::to_string(v) + " is not 0, 1 or 2");
    if (v == value_) return;
    changed();
    value_ = v;
    box()->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    notify(Notify::Click);
}

void QtCheckBox::setBackColor(Color c) {
    setRoleColor(QPalette::Window, c);
}
void QtCheckBox::setEnabled(bool v) {
    setEnabledFlag(v);
}

void QtCheckBox::keyCharDefault(int16_t keyChar) {
    if (keyChar == vk::Space) setValue(value_ == 1 ? 0 : 1);
}

void QtCheckBox::clickDefault(QWidget*, QPoint) {
    setValue(value_ == 1 ? 0 : 1);
}

// ---- text fields -------------------------------------------------------------------------

template <class Interface, class Engine>
QtEditOf<Interface, Engine>::QtEditOf(NodeHost& host, const WidgetDesign& d, QWidget* parent)
    : common::TextFieldOf<QtWidgetOf<Interface>, Engine>(host, d, new QLineEdit(parent)) {
    // Menus, drops and input methods reach the control's host, which types their text through
    // the engine; the line edit itself never inserts anything.
    edit()->setDragEnabled(false);
    edit()->setAcceptDrops(true);
    // The engine keeps the length; the line edit shows whatever it holds.
    edit()->setMaxLength(std::numeric_limits<int>::max());
    this->setRoleColor(QPalette::Base, d.backColor);
    this->setRoleColor(QPalette::Text, d.foreColor);
}

// Only the box with the focus shows its selection, so the clerk never sees a selection in one
// box while typing goes into another.
template <class Interface, class Engine>
void QtEditOf<Interface, Engine>::showEngine() {
    if (this->displayHeld()) return;
    const QString text = QString::fromStdString(this->engine_.text());
    if (edit()->text() != text) {
        this->changed();
        edit()->setText(text);
    }
    if (this->engine_.selLength() > 0 && edit()->hasFocus())
        edit()->setSelection(this->engine_.selStart(), this->engine_.selLength());
    else
        edit()->setCursorPosition(this->engine_.selStart());
}

// The mouse placed the caret or made a selection: the engine takes it over.
template <class Interface, class Engine>
void QtEditOf<Interface, Engine>::afterQtMouse() {
    if (edit()->hasSelectedText()) {
        this->engine_.setSelStart(edit()->selectionStart());
        this->engine_.setSelLength(static_cast<int32_t>(edit()->selectedText().size()));
    } else {
        this->engine_.setSelLength(0);
        this->engine_.setSelStart(edit()->cursorPosition());
    }
}

QtTextBox::QtTextBox(NodeHost& host, const WidgetDesign& d, QWidget* parent)
    : QtEditOf(host, d, parent), back_(d.backColor) {
    engine_.setText(d.caption);
    showEngine();
}

void QtTextBox::setBackColor(Color c) {
    back_ = c;
    setRoleColor(QPalette::Base, c);
}

void QtTextBox::setEnabled(bool v) {
    setEnabledFlag(v);
}
void QtTextBox::setVisible(bool v) {
    setVisibleFlag(v);
}

QtMaskedEdit::QtMaskedEdit(NodeHost& host, const WidgetDesign& d, QWidget* parent)
    : QtEditOf(host, d, parent), back_(d.backColor) {
    MaskedBoxAccessible::install(static_cast<QLineEdit*>(widget_));
    // A mask's literals ("__/__/____") read left to right in a right-to-left screen too.
    widget_->setLayoutDirection(Qt::LeftToRight);
    engine_.setMask(d.mask);
    showEngine();
}

void QtMaskedEdit::setMask(std::string_view mask) {
    engine_.setMask(mask);
    showEngine();
}

void QtMaskedEdit::setBackColor(Color c) {
    back_ = c;
    setRoleColor(QPalette::Base, c);
}

// The text colour shows in every state: a control greys its own text by colour.
void QtMaskedEdit::setForeColor(Color c) {
    setRoleColor(QPalette::Text, c, true);
}

// ---- button and image --------------------------------------------------------------------

QtCommandButton::QtCommandButton(NodeHost& host, const WidgetDesign& d, QWidget* parent)
    : QtWidgetOf(host, d, new QPushButton(parent)), caption_(d.caption), back_(d.backColor) {
    auto* button = static_cast<QPushButton*>(widget_);
    button->setText(designText(caption_));
    button->setAutoFillBackground(true);
    button->setAutoDefault(false);
    setRoleColor(QPalette::Button, back_);
    if (!d.picture.empty()) {
        const int w = host.toPixels(d.width) - 4, h = host.toPixels(d.height) - 4;
        button->setIcon(QIcon(new PictureIconEngine(d.picture)));
        button->setIconSize(QSize(std::max(w, 8), std::max(h, 8)));
    }
}

void QtCommandButton::showDesignTexts() {
    QtNode::showDesignTexts();
    static_cast<QPushButton*>(widget_)->setText(designText(caption_));
}

void QtCommandButton::setEnabled(bool v) {
    setEnabledFlag(v);
}

void QtCommandButton::setBackColor(Color c) {
    back_ = c;
    setRoleColor(QPalette::Button, c);
}

void QtCommandButton::setLeft(Twips v) {
    left_ = v;
    applyGeometry();
}

void QtCommandButton::setTop(Twips v) {
    top_ = v;
    applyGeometry();
}

int QtCommandButton::captionWidth() const {
    const QString text = static_cast<QPushButton*>(widget_)->text();
    if (text.isEmpty()) return 0;
    const QStyle* style = widget_->style();
    return widget_->fontMetrics().horizontalAdvance(text) +
           2 * (style->pixelMetric(QStyle::PM_ButtonMargin) +
                style->pixelMetric(QStyle::PM_DefaultFrameWidth));
}

void QtCommandButton::keyCharDefault(int16_t keyChar) {
    if (keyChar == vk::Space) notify(Notify::Click);
}

QtImage::QtImage(NodeHost& host, const WidgetDesign& d, QWidget* parent)
    : QtWidgetOf(host, d, new ImageWidget(d.picture, parent)) {}

template class QtEditOf<ryx::TextBox, common::LineEdit>;
template class QtEditOf<ryx::MaskedEdit, common::MaskedText>;

}  // namespace ryx::qt
