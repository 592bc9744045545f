#include "ryx/qt/agency_selection_widget.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "ryx/errors.h"

namespace ryx::qt {
namespace {

// Whether two sets of flags pick the same rows: a list refilled since has rows of its own, but
// no row is picked in it until the user picks one.
bool samePick(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    if (a.size() > b.size()) std::swap(a, b);
    if (!a.empty() && std::memcmp(a.data(), b.data(), a.size()) != 0) return false;
    return std::none_of(b.begin() + static_cast<std::ptrdiff_t>(a.size()), b.end(),
                        [](uint8_t f) { return f != 0; });
}

}  // namespace

struct AgencySelectionWidget::Private {
    std::string setting;
    std::vector<uint8_t> picked;  // the picked rows announced last
    bool crystal = true;
};

AgencySelectionWidget::AgencySelectionWidget(QWidget* parent, bool newInstance)
    : ControlWidget(parent, 2820, 1740, newInstance), d(std::make_unique<Private>()) {
    startAnnouncing();
}

AgencySelectionWidget::~AgencySelectionWidget() = default;

QColor AgencySelectionWidget::buttonBackColor() const {
    return resolveColor(control().ButtonBackColor());
}

void AgencySelectionWidget::setButtonBackColor(const QColor& c) {
    set("ButtonBackColor", &RYXAgencySelection::setButtonBackColor, c);
}

QString AgencySelectionWidget::databaseName() const {
    return QString::fromStdString(control().DatabaseName());
}

// The name is kept whether or not the list can be filled from it.
void AgencySelectionWidget::setDatabaseName(const QString& name) {
    writeProperty("DatabaseName", [&] {
        try {
            control().setDatabaseName(name.toStdString());
        } catch (const ryx::Error& e) {
            emit databaseError(QString::fromUtf8(e.what()));
        }
    });
}

QStringList AgencySelectionWidget::selectedCodes() const {
    QStringList codes;
    for (const std::string& code : control().criterionCodes())
        codes << QString::fromStdString(code);
    return codes;
}

QString AgencySelectionWidget::returnedText() {
    return QString::fromStdString(control().ReturnedText());
}

QString AgencySelectionWidget::defaultSetting() const {
    return QString::fromStdString(control().DefaultSetting().toString());
}

void AgencySelectionWidget::setDefaultSetting(const QString& setting) {
    ChangeScope scope(*this);
    control().setDefaultSetting(setting.toStdString());
}

// The picked rows are compared as flags, never as codes: a million agencies cost a comparison
// of a million bytes when something changed, not a criterion text. The syntax shows only in a
// list of codes.
void AgencySelectionWidget::announceCriterion() {
    std::string setting = control().DefaultSetting().toString();
    const std::span<const uint8_t> picked = control().pickedRows();
    const bool crystal = control().CrystalStyle();
    const bool samePicked = samePick(picked, d->picked);
    const bool selection = setting != d->setting || !samePicked;
    const bool syntax =
        crystal != d->crystal && std::find(picked.begin(), picked.end(), 1) != picked.end();
    d->setting = std::move(setting);
    if (!samePicked) d->picked.assign(picked.begin(), picked.end());
    d->crystal = crystal;
    if (selection) emit selectionChanged();
    if (selection || syntax) emit criterionChanged();
}

void AgencySelectionWidget::describeParts() {
    const QString caption = frameCaption();
    describePart("LstAgMast", -1, caption.isEmpty() ? tr("Agencies") : caption,
                 tr("The agencies the report covers: a click or Space picks the current agency, "
                    "typing a code finds it"));
    describePart("chkAgmast", 0, buttonCaption("chkAgmast", 0),
                 tr("Covers every agency, those not in the agency table included"));
    describePart("chkAgmast", 1, buttonCaption("chkAgmast", 1),
                 tr("Covers the agencies of the agency table"));
    describePart("cmdDeselect", -1, buttonCaption("cmdDeselect"),
                 tr("Clears the agencies picked and both choices (Alt with / on the keypad)"));
}

}  // namespace ryx::qt
