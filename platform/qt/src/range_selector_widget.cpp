/*
 * Exposes the range selector control's properties to Qt: each getter turns the control's
 * std::string into a QString, and each setter passes its change to writeProperty or
 * writeEnumProperty as a lambda that sets the control. announceCriterion compares the start and
 * end texts with the last pair it announced and emits rangeChanged and criterionChanged only when
 * either differs. describeParts names the two text boxes and the list button after the frame's
 * caption for assistive technology.
 */
#include "ryx/qt/range_selector_widget.h"

namespace ryx::qt {
namespace {

QString qstr(const std::string& s) {
    return QString::fromStdString(s);
}

// The widget's copy of the user-keys value must equal the control's, or the build stops.
static_assert(static_cast<int>(RangeSelectorWidget::RYXANUserKeys) == ryx::RYXANUserKeys);

}  // namespace

struct RangeSelectorWidget::Private {
    QString start, end;
};

RangeSelectorWidget::RangeSelectorWidget(QWidget* parent, bool newInstance)
    : ControlWidget(parent, 3615, 1200, newInstance), d(std::make_unique<Private>()) {
    // d is made in the initializer list, so it exists before this call runs.
    startAnnouncing();
}

RangeSelectorWidget::~RangeSelectorWidget() = default;

QString RangeSelectorWidget::startText() const {
    return qstr(control().StartText());
}

void RangeSelectorWidget::setStartText(const QString& text) {
    writeProperty("startText", [&] { control().setStartText(text.toStdString()); });
}

QString RangeSelectorWidget::endText() const {
    return qstr(control().EndText());
}

void RangeSelectorWidget::setEndText(const QString& text) {
    writeProperty("endText", [&] { control().setEndText(text.toStdString()); });
}

QString RangeSelectorWidget::controlType() const {
    return qstr(control().ControlType());
}

void RangeSelectorWidget::setControlType(const QString& type) {
    writeProperty("ControlType", [&] { control().setControlType(type.toStdString()); });
}

RangeSelectorWidget::RYXRgSelTxtType RangeSelectorWidget::textType() const {
    return static_cast<RYXRgSelTxtType>(control().TextType());
}

// The value is cast to the control's enum here and back in textType, so the two enums must keep
// the same numbers.
void RangeSelectorWidget::setTextType(RYXRgSelTxtType v) {
    writeEnumProperty("TextType", v,
                      [&] { control().setTextType(static_cast<ryx::RYXRgSelTxtType>(v)); });
}

// The int is stored as a 32-bit Variant; this class shows no matching getter.
void RangeSelectorWidget::setMaxLength(int v) {
    writeProperty("MaxLength", [&] { control().setMaxLength(Variant(static_cast<int32_t>(v))); });
}

QString RangeSelectorWidget::caption() const {
    return qstr(control().Caption());
}

void RangeSelectorWidget::setCaption(const QString& text) {
    writeProperty("Caption", [&] { control().setCaption(text.toStdString()); });
}

QString RangeSelectorWidget::footNote() const {
    return qstr(control().FootNote());
}

void RangeSelectorWidget::setFootNote(const QString& text) {
    writeProperty("FootNote", [&] { control().setFootNote(text.toStdString()); });
}

void RangeSelectorWidget::announceCriterion() {
    const QString start = startText(), end = endText();
    // d starts with both texts empty, so a first call with two empty boxes emits nothing. After
    // "A" and "B", a change to "A" and "" emits each signal once.
    if (start == d->start && end == d->end) return;
    d->start = start;
    d->end = end;
    emit rangeChanged(start, end);
    emit criterionChanged();
}

// The boxes are named after the frame's caption: "Start of range of policies".
void RangeSelectorWidget::describeParts() {
    // A caption of "Policies" gives "Start of policies"; an empty caption falls back to the
    // translated "range".
    const QString range = frameCaption().toLower();
    const QString items = range.isEmpty() ? tr("range") : range;
    describePart("RYXT", 0, tr("Start of %1").arg(items),
                 tr("The first item the report covers; blank for no lower limit. F4, Alt+Down "
                    "or Alt+P offers a list"));
    describePart("RYXT", 1, tr("End of %1").arg(items),
                 tr("The last item the report covers; blank for no upper limit. F4, Alt+Down "
                    "or Alt+P offers a list"));
    // The list button is one part, named with -1 rather than a box index.
    describePart("cmdpop", -1, tr("List for the %1").arg(items),
                 tr("Offers a list of items for the box in use (Alt+P, F4 or Alt+Down in a box)"));
}

}  // namespace ryx::qt
