/*
 * Wraps the agency-selection control as a Qt widget: getters read the control directly, and
 * setters go through set(), writeProperty() or a ChangeScope so that what changed is announced
 * afterwards. announceCriterion() compares what the control now holds with what Private recorded
 * last and emits selectionChanged, criterionChanged, countChanged and unknownCodesPasted only for
 * real differences; announceCounts() does the same for the three counts alone. The constructor's
 * property listener drives the layout, the pasted-codes flag and the fill signals, CountWords
 * keeps the count line in the widget's language, and describeParts() names each child for a screen
 * reader.
 */
#include "ryx/qt/agency_selection_widget.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <utility>

#include "count_words.h"
#include "ryx/common/row_flags.h"
#include "ryx/errors.h"

namespace ryx::qt {

// The state last announced, which announceCriterion() and announceCounts() compare against so that
// a signal is emitted only when something differs.
struct AgencySelectionWidget::Private {
    std::string setting;
    std::vector<uint8_t> picked;  // the picked rows announced last
    // Compared with CrystalStyle(): a change of style counts as a criterion change only while some
    // row is picked.
    bool crystal = true;
    // Starting at -1 each, the first announceCounts() emits countChanged for any counts of zero or
    // more.
    std::array<int, 3> counts{-1, -1, -1};  // picked, total, shown, as announced last
    bool unknownPasted = false;             // a paste found codes no agency has
};

// The design size is 2820 by 1740 twips; the listener reacts to the control's properties by name.
AgencySelectionWidget::AgencySelectionWidget(QWidget* parent, bool newInstance)
    : ControlWidget(parent, 2820, 1740, newInstance), d(std::make_unique<Private>()) {
    connect(this, &ControlHost::propertyChangedNamed, this, [this](const QString& name) {
        if (name == QLatin1String("Stretch") || name == QLatin1String("ShowSearch")) applyStretch();
        // Only marks the paste: the next announceCriterion() reads UnknownCodes() and emits them
        // once.
        if (name == QLatin1String("UnknownCodes")) d->unknownPasted = true;
        // Filling turning false is the end of a fill, whether run in the background or finished by
        // finishFill().
        if (name == QLatin1String("Filling") && !control().Filling()) emit fillFinished();
        if (name == QLatin1String("RowsRead"))  // told only of a fill in the background
            emit fillProgress(control().RowsRead());
    });
    // Parented to this widget, so it goes with it; it also sets the count texts at once.
    new CountWords(this, control());
    // The lambda is kept under the list's name; ControlHostPrivate::countedPicks() finds it by
    // matching the list's widget.
    countPicksWith("LstAgMast",
                   [this] { return std::pair(control().PickedCount(), control().AgencyCount()); });
    applyStretch();
    // Last, once the listener, the count words and the size policy are in place.
    startAnnouncing();
}

// With Stretch the widget grows in a layout, never below the size its design needs.
void AgencySelectionWidget::applyStretch() {
    if (control().Stretch()) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The minimum width is the design's 2820 twips in pixels; the height is the control's own
        // minimum.
        setMinimumSize(toPixels(2820), toPixels(control().minimumHeight()));
    } else {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // Without Stretch the minimum set before is removed, so the widget may shrink again.
        setMinimumSize(0, 0);
    }
    // The layout learns of the new policy and minimum only through this.
    updateGeometry();
}

bool AgencySelectionWidget::showSearch() const {
    return control().ShowSearch();
}

void AgencySelectionWidget::setShowSearch(bool v) {
    set("ShowSearch", &RYXAgencySelection::setShowSearch, v);
}

bool AgencySelectionWidget::fillInBackground() const {
    return control().FillInBackground();
}

void AgencySelectionWidget::setFillInBackground(bool v) {
    set("FillInBackground", &RYXAgencySelection::setFillInBackground, v);
}

bool AgencySelectionWidget::filling() const {
    return control().Filling();
}

qint64 AgencySelectionWidget::rowsRead() const {
    return control().RowsRead();
}

void AgencySelectionWidget::finishFill() {
    // The scope is open while the fill ends, so what the end changes is announced when it closes.
    ChangeScope scope(*this);
    control().finishFill();
}

// Reached through ControlHostPrivate::fillFaulted(), so a fault in the fill arrives as the same
// signal as a failed setDatabaseName().
void AgencySelectionWidget::fillFaulted(const QString& message) {
    emit databaseError(message);
}

bool AgencySelectionWidget::stretch() const {
    return control().Stretch();
}

void AgencySelectionWidget::setStretch(bool v) {
    set("Stretch", &RYXAgencySelection::setStretch, v);
}

QString AgencySelectionWidget::searchText() const {
    return QString::fromStdString(control().SearchText());
}

void AgencySelectionWidget::setSearchText(const QString& text) {
    ChangeScope scope(*this);
    control().setSearchText(text.toStdString());
}

int AgencySelectionWidget::pickedCount() const {
    return control().PickedCount();
}

int AgencySelectionWidget::agencyCount() const {
    return control().AgencyCount();
}

int AgencySelectionWidget::shownCount() const {
    return control().ShownCount();
}

QString AgencySelectionWidget::countText() const {
    return QString::fromStdString(control().CountText());
}

void AgencySelectionWidget::pickAllShown() {
    ChangeScope scope(*this);
    control().pickAllShown();
}

void AgencySelectionWidget::unpickAllShown() {
    ChangeScope scope(*this);
    control().unpickAllShown();
}

// Picks the codes the control knows and returns the ones it does not, in the order the control
// gives them; an empty list means every code was found.
QStringList AgencySelectionWidget::pickCodes(const QString& codes) {
    ChangeScope scope(*this);
    QStringList unknown;
    for (const std::string& code : control().pickCodes(codes.toStdString()))
        unknown << QString::fromStdString(code);
    return unknown;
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
    // A ryx::Error from the control is caught here, so the write itself completes and the host
    // hears of the failure only through databaseError.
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
// While a fill runs only the counts are told: the choice is read once the fill has ended.
void AgencySelectionWidget::announceCriterion() {
    // During a fill the picks and setting are not compared; only the counts are emitted.
    if (control().Filling()) return announceCounts();
    std::string setting = control().DefaultSetting().toString();
    const std::span<const uint8_t> picked = control().pickedRows();
    const bool crystal = control().CrystalStyle();
    const bool samePicked = common::samePicks(picked, d->picked);
    const bool selection = setting != d->setting || !samePicked;
    // With nothing picked the syntax has nothing to show: switching CrystalStyle then emits
    // nothing.
    const bool syntax =
        crystal != d->crystal && std::find(picked.begin(), picked.end(), 1) != picked.end();
    d->setting = std::move(setting);
    // Copied only when different, so an unchanged list costs one comparison and no copy.
    if (!samePicked) d->picked.assign(picked.begin(), picked.end());
    d->crystal = crystal;
    if (selection) emit selectionChanged();
    // A setting or pick change emits both signals; a style change with rows picked emits only
    // criterionChanged.
    if (selection || syntax) emit criterionChanged();
    announceCounts();
    // The flag is cleared before reading, and an empty UnknownCodes() emits nothing.
    if (d->unknownPasted) {
        d->unknownPasted = false;
        QStringList unknown;
        for (const std::string& code : control().UnknownCodes())
            unknown << QString::fromStdString(code);
        if (!unknown.isEmpty()) emit unknownCodesPasted(unknown);
    }
}

void AgencySelectionWidget::announceCounts() {
    const std::array<int, 3> counts{control().PickedCount(), control().AgencyCount(),
                                    control().ShownCount()};
    // All three counts are compared together: a change in any one emits all three.
    if (counts == d->counts) return;
    d->counts = counts;
    emit countChanged(counts[0], counts[1], counts[2]);
}

void AgencySelectionWidget::describeParts() {
    const QString caption = frameCaption();
    // The list takes the frame's caption as its name, or "Agencies" when the frame has none.
    describePart("LstAgMast", -1, caption.isEmpty() ? tr("Agencies") : caption,
                 tr("The agencies the report covers: a click or Space picks the current agency, "
                    "typing a code finds it"));
    // The two choices of chkAgmast are described apart by their indexes 0 and 1.
    describePart("chkAgmast", 0, buttonCaption("chkAgmast", 0),
                 tr("Covers every agency, those not in the agency table included"));
    describePart("chkAgmast", 1, buttonCaption("chkAgmast", 1),
                 tr("Covers the agencies of the agency table"));
    describePart("cmdDeselect", -1, buttonCaption("cmdDeselect"),
                 tr("Clears the agencies picked and both choices (Alt with / on the keypad)"));
    describePart("txtSearch", -1, tr("Search agencies"),
                 tr("Shows the agencies whose code or name contains what is typed (Ctrl+F)"));
    describePart("lblCount", -1, QString::fromStdString(control().CountText()),
                 tr("How many agencies are picked"));
    describePart("cmdPickShown", -1, buttonCaption("cmdPickShown"),
                 tr("Picks every agency shown (Ctrl+A in the list)"));
    describePart("cmdUnpickShown", -1, buttonCaption("cmdUnpickShown"),
                 tr("Unpicks every agency shown (Ctrl+Shift+A in the list)"));
    describePart("chkPickedOnly", -1, buttonCaption("chkPickedOnly"),
                 tr("Shows only the agencies picked"));
    // The count line is heard as it changes (a pick, a search, a paste), not while rows arrive.
    // Spoken, its parts are parted by commas rather than by the dots drawn between them.
    if (!control().Filling())
        tellWhenChanged(QString::fromStdString(control().CountText())
                            .replace(QStringLiteral(" \u00B7 "), ", "));
}

}  // namespace ryx::qt
