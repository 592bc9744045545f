/*
 * Gives line edits marked as masked boxes an accessible interface whose value and text read as
 * empty while the box holds no letter or digit. install marks the box with a dynamic property and
 * registers the factory once. The factory answers only for QLineEdit objects that carry that
 * property. Selection and caret are reported against the box's own text, and requests to change
 * them are ignored.
 */
#include "masked_box_accessible.h"

#include <algorithm>
#include <mutex>

namespace ryx::qt {
namespace {

constexpr const char* kMaskedBox = "ryxMaskedBox";

QAccessibleInterface* maskedBoxFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLineEdit") || !object ||
        !object->property(kMaskedBox).toBool())
        return nullptr;
    return new MaskedBoxAccessible(static_cast<QLineEdit*>(object));
}

}  // namespace

MaskedBoxAccessible::MaskedBoxAccessible(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

void MaskedBoxAccessible::install(QLineEdit* box) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(&maskedBoxFactory); });
    box->setProperty(kMaskedBox, true);
    // An interface Qt made for the box as it was built goes: the next one asked is this class.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    // Qt keeps one interface per object. Deleting one of another class makes the next query go
    // through the factory, which yields this class.
    if (made && !dynamic_cast<MaskedBoxAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void* MaskedBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString MaskedBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return shown();
    return QAccessibleWidget::text(t);
}

QAccessible::State MaskedBoxAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !box()->isReadOnly();
    s.selectableText = true;
    return s;
}

// Only prompts and literals: no letter or digit typed.
bool MaskedBoxAccessible::blank() const {
    const QString t = box()->text();
    // A mask such as "__/__/____" holds only prompts and literals, so it counts as blank. Once one
    // digit is typed, the whole text becomes the value, prompts included.
    return std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

QString MaskedBoxAccessible::shown() const {
    return blank() ? QString() : box()->text();
}

void MaskedBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // While the box is blank, no selection is reported, even if prompt characters are selected, so
    // the selection matches the empty text.
    if (selectionIndex != 0 || blank() || !box()->hasSelectedText()) return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int MaskedBoxAccessible::selectionCount() const {
    return !blank() && box()->hasSelectedText() ? 1 : 0;
}

int MaskedBoxAccessible::cursorPosition() const {
    return blank() ? 0 : box()->cursorPosition();
}

QString MaskedBoxAccessible::text(int startOffset, int endOffset) const {
    return shown().mid(startOffset, endOffset - startOffset);
}

QRect MaskedBoxAccessible::characterRect(int offset) const {
    const QString t = box()->text();
    // Measured on the box's full text rather than shown(), so the rectangle matches what is drawn.
    // The result is in global coordinates, and an offset outside the text gives an empty
    // rectangle.
    if (offset < 0 || offset >= t.size()) return {};
    const QFontMetrics metrics = box()->fontMetrics();
    const int x = metrics.horizontalAdvance(t.left(offset));
    const QRect local(box()->contentsRect().left() + x, box()->contentsRect().top(),
                      metrics.horizontalAdvance(t.at(offset)), box()->contentsRect().height());
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

QString MaskedBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    (void)offset;
    return {};
}

}  // namespace ryx::qt
