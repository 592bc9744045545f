/*
 * Implements the Qt Quick side of a control's child widgets. QuickNode owns its QQuickItem,
 * converts the design's twips to item pixels, applies the design font, and reports enabled,
 * visible and state changes to the host. Captions pass through shown, which translates the
 * design's own caption and drops the & markers. The frame, label, check box, button and image
 * nodes push their texts into item properties. The edit template keeps its engine as the source of
 * text and selection: showEngine copies it to the field, and afterQuickMouse copies the mouse's
 * selection back.
 */
#include "quick_nodes.h"

#include <QCoreApplication>
#include <QFont>
#include <QVariant>

#include "control_item_private.h"

namespace ryx::quick {

QString shownCaption(std::string_view caption) {
    QString shown;
    const QString text = QString::fromUtf8(caption.data(), static_cast<int>(caption.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A & followed by another character is dropped and that character kept, so "Cu&t" shows
        // "Cut" and "&&" shows "&"; a trailing & stays.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

QuickNode::QuickNode(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item)
    : ChildNode(d), host_(host), item_(item), designCaption_(d.caption) {
    item_->setObjectName(QString::fromStdString(displayName()));
    item_->setActiveFocusOnTab(false);
    applyGeometry();
    // The design's size and weight in the style's own family; a list's rows take the same.
    QFont font = item_->property("font").value<QFont>();
    font.setPointSizeF(d.font.size);
    font.setBold(d.font.bold);
    // An item with a rowFont property, such as a list, takes the font there instead of in font.
    item_->setProperty(item_->property("rowFont").isValid() ? "rowFont" : "font", font);
}

QuickNode::~QuickNode() {
    // The node owns its item and deletes it with itself.
    delete item_.data();
}

QString QuickNode::shown(std::string_view caption) const {
    // Only a caption equal to the design's caption is translated, in the DesignWords context; a
    // caption set by code is shown as given, minus its markers.
    if (caption.empty() || caption != designCaption_) return shownCaption(caption);
    const QString translated =
        QCoreApplication::translate("ryx::qt::DesignWords", designCaption_.c_str());
    return shownCaption(translated.toStdString());
}

void QuickNode::applyGeometry() {
    if (!item_) return;
    // Twips become pixels at 15 per pixel, so 1440 twips give 96 pixels.
    item_->setPosition({left_ / 15.0, top_ / 15.0});
    item_->setSize({width_ / 15.0, height_ / 15.0});
}

void QuickNode::changed() {
    host_.stateChanged();
}

void QuickNode::setEnabledFlag(bool v) {
    // Setting the same value again does nothing, so focus policies and state are updated only on a
    // real change.
    if (enabled_ == v) return;
    enabled_ = v;
    item_->setEnabled(v);
    host_.updateFocusPolicies();
    changed();
}

void QuickNode::setVisibleFlag(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    item_->setVisible(v);
    host_.updateFocusPolicies();
    changed();
}

bool QuickNode::canTakeFocusNow() const {
    return host_.canTakeFocus(*this);
}

void QuickNode::takeFocus() {
    item_->forceActiveFocus(host_.codeFocusReason());
}

QuickFrame::QuickFrame(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item)
    : QuickWidgetOf(host, d, item), back_(d.backColor), fore_(d.foreColor) {
    setCaption(d.caption);
}

void QuickFrame::setCaption(std::string_view text) {
    caption_ = std::string(text);
    item_->setProperty("title", shown(text));
    changed();
}

void QuickFrame::showDesignTexts() {
    item_->setProperty("title", shown(caption_));
}

void QuickFrame::setEnabled(bool v) {
    // A disabled frame passes no input to its parts, which keep their own look.
    enabled_ = v;
    host_.updateFocusPolicies();
    changed();
}

void QuickFrame::setWidth(Twips w) {
    width_ = w;
    applyGeometry();
}

void QuickFrame::setHeight(Twips h) {
    height_ = h;
    applyGeometry();
}

QuickLabel::QuickLabel(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item)
    : QuickWidgetOf(host, d, item) {
    setCaption(d.caption);
}

void QuickLabel::setCaption(std::string_view text) {
    caption_ = std::string(text);
    item_->setProperty("text", shown(text));
    changed();
}

void QuickLabel::showDesignTexts() {
    item_->setProperty("text", shown(caption_));
}

QuickCheckBox::QuickCheckBox(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item)
    : QuickWidgetOf(host, d, item) {
    showDesignTexts();
}

void QuickCheckBox::showDesignTexts() {
    item_->setProperty("text", shown(designCaption_));
}

// A change of the value, by the clerk or by code, raises Click.
void QuickCheckBox::setValue(int16_t v) {
    // Any nonzero value counts as checked, so setValue(2) on a checked box changes nothing and
    // raises no Click.
    const int16_t value = v ? 1 : 0;
    if (value == value_) return;
    value_ = value;
    item_->setProperty("checked", value == 1);
    changed();
    notify(Notify::Click);
}

void QuickCheckBox::keyCharDefault(int16_t keyChar) {
    if (keyChar == vk::Space) setValue(value_ == 1 ? 0 : 1);
}

void QuickCheckBox::clicked() {
    setValue(value_ == 1 ? 0 : 1);
}

template <class Interface, class Engine>
QuickEditOf<Interface, Engine>::QuickEditOf(ControlItemPrivate& host, const WidgetDesign& d,
                                            QQuickItem* item)
    : common::TextFieldOf<QuickWidgetOf<Interface>, Engine>(host, d, item) {
    // A masked engine takes the design's mask; any other engine takes the design caption as its
    // text.
    if constexpr (std::is_same_v<Engine, common::MaskedText>)
        this->engine_.setMask(d.mask);
    else
        this->engine_.setText(d.caption);
    showEngine();
}

template <class Interface, class Engine>
void QuickEditOf<Interface, Engine>::showEngine() {
    if (this->displayHeld() || !this->item_) return;
    QQuickItem* field = this->item_;
    const QString text = QString::fromStdString(this->engine_.text());
    // The text is written, and a change reported, only when it differs from what the field already
    // shows.
    if (field->property("text").toString() != text) {
        this->changed();
        field->setProperty("text", text);
    }
    const int start = this->engine_.selStart(), length = this->engine_.selLength();
    // A selection is drawn only while the field has active focus; otherwise the caret is placed at
    // the selection start.
    if (length > 0 && field->hasActiveFocus())
        QMetaObject::invokeMethod(field, "select", Q_ARG(int, start), Q_ARG(int, start + length));
    else
        field->setProperty("cursorPosition", start);
}

// The mouse placed the caret or made a selection: the engine takes it over.
template <class Interface, class Engine>
void QuickEditOf<Interface, Engine>::afterQuickMouse() {
    QQuickItem* field = this->item_;
    const int start = field->property("selectionStart").toInt();
    const int end = field->property("selectionEnd").toInt();
    // For example, selectionStart 2 and selectionEnd 5 give the engine start 2 and length 3. Equal
    // ends leave a caret at cursorPosition.
    if (end > start) {
        this->engine_.setSelStart(start);
        this->engine_.setSelLength(end - start);
    } else {
        this->engine_.setSelLength(0);
        this->engine_.setSelStart(field->property("cursorPosition").toInt());
    }
    showEngine();
}

void QuickMaskedEdit::setMask(std::string_view mask) {
    // changed is reported before the engine takes the new mask and the field is refreshed.
    changed();
    engine_.setMask(mask);
    showEngine();
}

QuickCommandButton::QuickCommandButton(ControlItemPrivate& host, const WidgetDesign& d,
                                       QQuickItem* item)
    : QuickWidgetOf(host, d, item), back_(d.backColor) {
    showDesignTexts();
}

void QuickCommandButton::showDesignTexts() {
    item_->setProperty("text", shown(designCaption_));
}

void QuickCommandButton::setLeft(Twips v) {
    left_ = v;
    applyGeometry();
}

void QuickCommandButton::setTop(Twips v) {
    top_ = v;
    applyGeometry();
}

void QuickCommandButton::keyCharDefault(int16_t keyChar) {
    if (keyChar == vk::Space) notify(Notify::Click);
}

QuickImage::QuickImage(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item)
    : QuickWidgetOf(host, d, item) {
    item_->setProperty(
        "text", d.picture == "calendar" ? QStringLiteral("\u25A6") : QStringLiteral("\u25BE"));
}

// The template is defined in this file, so these two instantiations are the combinations other
// files can use.
template class QuickEditOf<ryx::TextBox, common::LineEdit>;
template class QuickEditOf<ryx::MaskedEdit, common::MaskedText>;

}  // namespace ryx::quick
