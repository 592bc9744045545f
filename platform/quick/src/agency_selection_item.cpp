/*
 * Wraps the agency selection control as a Qt Quick item. Each getter reads the control directly
 * and gives an empty text, false or zero while no control exists; each setter runs inside
 * writeProperty under its property's name. Setters and actions that may raise a DataSourceError go
 * through act(), which turns that fault into the databaseError signal. announceCriterion()
 * compares the control's fill state, default setting, picked rows, syntax flag and counts with the
 * values it last announced, and emits only the signals whose values moved. nameParts() gives the
 * list and the search box their accessible names.
 */
#include <QCoreApplication>

#include "ryx/quick/agency_selection_item.h"

#include <algorithm>

#include "ryx/common/row_flags.h"
#include "ryx/errors.h"

namespace ryx::quick {

// Every change the base reports through propertyChangedNamed is passed on as designChanged.
AgencySelectionItem::AgencySelectionItem(QQuickItem* parent) : ControlItem(parent, 2820, 1740) {
    connect(this, &ControlItem::propertyChangedNamed, this, &AgencySelectionItem::designChanged);
}

std::unique_ptr<Control> AgencySelectionItem::makeControl(Container& site) {
    return newControl(site, control_);
}

// A fault of the agency table reaches the host as databaseError, never as an exception out of
// QML's property system.
template <class Act>
void AgencySelectionItem::act(const char* name, Act&& action) {
    // Only DataSourceError is caught here; any other exception goes on into writeProperty as it
    // would from a plain setter.
    writeProperty(name, [&] {
        try {
            action();
        } catch (const ryx::DataSourceError& e) {
            emit databaseError(QString::fromUtf8(e.what()));
        }
    });
}

QString AgencySelectionItem::databaseName() const {
    return control_ ? QString::fromStdString(control_->DatabaseName()) : QString();
}

// The name is kept whether or not the list can be filled from it.
void AgencySelectionItem::setDatabaseName(const QString& name) {
    // Goes through act, so a data source fault raised while applying the new name arrives as
    // databaseError.
    act("databaseName", [&] { control_->setDatabaseName(name.toStdString()); });
}

bool AgencySelectionItem::fillInBackground() const {
    return control_ && control_->FillInBackground();
}

void AgencySelectionItem::setFillInBackground(bool v) {
    // These plain setters catch nothing themselves: a DataSourceError is not expected from them
    // and is left to writeProperty.
    writeProperty("fillInBackground", [&] { control_->setFillInBackground(v); });
}

bool AgencySelectionItem::showSearch() const {
    return control_ && control_->ShowSearch();
}

void AgencySelectionItem::setShowSearch(bool v) {
    writeProperty("showSearch", [&] { control_->setShowSearch(v); });
}

bool AgencySelectionItem::stretch() const {
    return control_ && control_->Stretch();
}

void AgencySelectionItem::setStretch(bool v) {
    writeProperty("stretch", [&] { control_->setStretch(v); });
}

bool AgencySelectionItem::crystalStyle() const {
    return control_ && control_->CrystalStyle();
}

void AgencySelectionItem::setCrystalStyle(bool v) {
    writeProperty("crystalStyle", [&] { control_->setCrystalStyle(v); });
}

QString AgencySelectionItem::searchText() const {
    return control_ ? QString::fromStdString(control_->SearchText()) : QString();
}

void AgencySelectionItem::setSearchText(const QString& text) {
    writeProperty("searchText", [&] { control_->setSearchText(text.toStdString()); });
}

QString AgencySelectionItem::returnedText() const {
    return control_ ? QString::fromStdString(control_->ReturnedText()) : QString();
}

int AgencySelectionItem::pickedCount() const {
    return control_ ? control_->PickedCount() : 0;
}

int AgencySelectionItem::agencyCount() const {
    return control_ ? control_->AgencyCount() : 0;
}

int AgencySelectionItem::shownCount() const {
    return control_ ? control_->ShownCount() : 0;
}

QString AgencySelectionItem::countText() const {
    return control_ ? QString::fromStdString(control_->CountText()) : QString();
}

bool AgencySelectionItem::filling() const {
    return control_ && control_->Filling();
}

void AgencySelectionItem::pickAllShown() {
    // Picking and unpicking can touch the agency table, so both go through act like the name.
    act("pickAllShown", [&] { control_->pickAllShown(); });
}

void AgencySelectionItem::unpickAllShown() {
    act("unpickAllShown", [&] { control_->unpickAllShown(); });
}

// Returns the codes the control did not know; if pickCodes throws a DataSourceError, the list
// comes back empty and databaseError is emitted instead.
QStringList AgencySelectionItem::pickCodes(const QString& codes) {
    QStringList unknown;
    act("pickCodes", [&] {
        for (const std::string& code : control_->pickCodes(codes.toStdString()))
            unknown << QString::fromStdString(code);
    });
    return unknown;
}

void AgencySelectionItem::finishFill() {
    act("finishFill", [&] { control_->finishFill(); });
}

void AgencySelectionItem::announceCriterion() {
    // fillingChanged fires only when the fill state differs from filling_, the state last
    // announced.
    const bool filling = control_->Filling();
    if (filling != filling_) {
        filling_ = filling;
        emit fillingChanged();
    }
    // While the list is filling, the picks are not compared, so a half-filled list announces no
    // selection; the counts below are still checked.
    if (!filling) {
        std::string setting = control_->DefaultSetting().toString();
        const std::span<const uint8_t> picked = control_->pickedRows();
        const bool crystal = control_->CrystalStyle();
        const bool samePicked = common::samePicks(picked, announcedPicks_);
        const bool selection = setting != announcedSetting_ || !samePicked;
        // A switch of CrystalStyle alone changes the criterion text only when some entry of
        // pickedRows holds 1; with none, toggling it emits nothing.
        const bool syntax =
            crystal != crystal_ && std::find(picked.begin(), picked.end(), 1) != picked.end();
        announcedSetting_ = std::move(setting);
        // The stored picks are copied only when they differ, so an unchanged selection costs no
        // copy.
        if (!samePicked) announcedPicks_.assign(picked.begin(), picked.end());
        crystal_ = crystal;
        // A selection change emits both signals; a syntax-only change emits criterionChanged
        // alone.
        if (selection) emit selectionChanged();
        if (selection || syntax) emit criterionChanged();
    }
    // All three counts go out together when any of them moves, e.g. 3 picked of 40 with 40 shown
    // becoming 4 of 40 with 40 shown.
    const int picked = pickedCount(), total = agencyCount(), shown = shownCount();
    if (picked == picked_ && total == total_ && shown == shown_) return;
    picked_ = picked;
    total_ = total;
    shown_ = shown;
    emit countChanged(picked, total, shown);
}

// The list is named after the frame, in the widgets' words where it has no caption.
void AgencySelectionItem::nameParts() {
    // The translation context of the widgets' class, so both names use the texts already
    // translated for the widgets.
    const char* words = "ryx::qt::AgencySelectionWidget";
    const QString caption = frameCaption();
    namePart("LstAgMast", -1,
             caption.isEmpty() ? QCoreApplication::translate(words, "Agencies") : caption);
    namePart("txtSearch", -1, QCoreApplication::translate(words, "Search agencies"));
}

}  // namespace ryx::quick
