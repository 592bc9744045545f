/*
 * Bridges a range selector control to Qt Quick as a set of named properties. Each getter reads
 * from control_ and returns an empty string or zero while there is no control. Each setter passes
 * its change to writeProperty under the property's name. announceCriterion signals only when the
 * start or end text differs from the pair it last announced, and nameParts names the child boxes
 * after the frame's caption.
 */
#include <QCoreApplication>

#include "ryx/quick/range_selector_item.h"

namespace ryx::quick {

RangeSelectorItem::RangeSelectorItem(QQuickItem* parent) : ControlItem(parent, 3615, 1200) {
    connect(this, &ControlItem::propertyChangedNamed, this, &RangeSelectorItem::designChanged);
}

std::unique_ptr<Control> RangeSelectorItem::makeControl(Container& site) {
    return newControl(site, control_);
}

QString RangeSelectorItem::controlType() const {
    return control_ ? QString::fromStdString(control_->ControlType()) : QString();
}

void RangeSelectorItem::setControlType(const QString& type) {
    // Only runs inside writeProperty, so control_ is not checked here.
    writeProperty("controlType", [&] { control_->setControlType(type.toStdString()); });
}

int RangeSelectorItem::textType() const {
    return control_ ? static_cast<int>(control_->TextType()) : 0;
}

void RangeSelectorItem::setTextType(int v) {
    writeProperty("textType", [&] { control_->setTextType(static_cast<RYXRgSelTxtType>(v)); });
}

int RangeSelectorItem::maxLength() const {
    return control_ ? control_->MaxLength().toInt32() : 0;
}

void RangeSelectorItem::setMaxLength(int v) {
    // The int is narrowed to int32_t and wrapped in a Variant, which maxLength() reads back with
    // toInt32().
    writeProperty("maxLength", [&] { control_->setMaxLength(Variant(static_cast<int32_t>(v))); });
}

QString RangeSelectorItem::caption() const {
    return control_ ? QString::fromStdString(control_->Caption()) : QString();
}

void RangeSelectorItem::setCaption(const QString& text) {
    writeProperty("caption", [&] { control_->setCaption(text.toStdString()); });
}

QString RangeSelectorItem::footNote() const {
    return control_ ? QString::fromStdString(control_->FootNote()) : QString();
}

void RangeSelectorItem::setFootNote(const QString& text) {
    writeProperty("footNote", [&] { control_->setFootNote(text.toStdString()); });
}

QString RangeSelectorItem::startText() const {
    return control_ ? QString::fromStdString(control_->StartText()) : QString();
}

void RangeSelectorItem::setStartText(const QString& text) {
    writeProperty("startText", [&] { control_->setStartText(text.toStdString()); });
}

QString RangeSelectorItem::endText() const {
    return control_ ? QString::fromStdString(control_->EndText()) : QString();
}

void RangeSelectorItem::setEndText(const QString& text) {
    writeProperty("endText", [&] { control_->setEndText(text.toStdString()); });
}

// Compares with the last pair announced, not the last pair set: if "A"–"Z" was announced and a
// write leaves both texts the same, neither signal is emitted.
void RangeSelectorItem::announceCriterion() {
    const QString start = startText(), end = endText();
    if (start == start_ && end == end_) return;
    start_ = start;
    end_ = end;
    // rangeChanged carries the new texts and criterionChanged follows it.
    emit rangeChanged(start, end);
    emit criterionChanged();
}

// The boxes are named after the frame's caption: "Start of range of policies".
void RangeSelectorItem::nameParts() {
    // One translation context for all three names, so they translate together.
    const char* words = "ryx::qt::RangeSelectorWidget";
    // The caption is lowercased so it reads inside a sentence; an empty caption falls back to the
    // translated word "range".
    const QString range = frameCaption().toLower();
    const QString items = range.isEmpty() ? QCoreApplication::translate(words, "range") : range;
    namePart("RYXT", 0, QCoreApplication::translate(words, "Start of %1").arg(items));
    namePart("RYXT", 1, QCoreApplication::translate(words, "End of %1").arg(items));
    namePart("cmdpop", -1, QCoreApplication::translate(words, "List for the %1").arg(items));
}

}  // namespace ryx::quick
