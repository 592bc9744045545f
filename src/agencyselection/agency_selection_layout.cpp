// Where the agency control's children stand: the design's places with both layout properties
// off; the search row above the list and the panel under it with ShowSearch; a list that fills
// the control with Stretch.
#include <algorithm>

#include "agency_design.h"
#include "agency_selection_private.h"
#include "ryx/agency_selection.h"

namespace ryx {
using namespace agency;

void RYXAgencySelection::setStretch(bool v) {
    if (v == d_->stretch_) return;
    d_->stretch_ = v;
    layOut();
    changed("Stretch");
}

Twips RYXAgencySelection::minimumHeight() const {
    return kFrameHeight + (d_->showSearch_ ? kSearchRow + kPanel : 0);
}

void RYXAgencySelection::Resize() {
    layOut();
}

// The room above and below the list, the list's own height aside.
Twips RYXAgencySelection::listHeight() const {
    if (!d_->stretch_) return kListHeight;
    const Twips around = kFrameHeight - kListHeight + (d_->showSearch_ ? kSearchRow + kPanel : 0);
    return std::max(kListHeight, site().height() - around);
}

// The progress line of a fill lies over the foot of the list, inside its border.
void RYXAgencySelection::placeProgressLine(Twips listTop, Twips listWidth, Twips listHeight) {
    d_->lblProgress_.setBounds(kList.left + 15, listTop + listHeight - kProgressLine.height - 15,
                               listWidth - 30, kProgressLine.height);
}

// The frame follows the control's width, never narrower than 2820. Without the layout
// properties heights never change, so a taller control shows its surface below the frame; with
// them, the rows under the list move down by what the list and the search take more than the
// design, and the control is at least as tall as its frame.
void RYXAgencySelection::layOut() {
    Twips width = site().width();
    if (width < kMinWidth) {
        site().setSize(kMinWidth, site().height());
        width = kMinWidth;
    }
    frame().setWidth(width);
    d_->LstAgMast_.setWidth(width - 360);
    d_->cmdDeselect_.setLeft(width - d_->cmdDeselect_.width() - 230);
    if (!d_->showSearch_ && !d_->stretch_) {
        frame().setHeight(kFrameHeight);
        d_->LstAgMast_.setBounds(kList.left, kListTop, width - 360, kListHeight);
        placeProgressLine(kListTop, width - 360, kListHeight);
        d_->chkAgmast_[kYourAgencies]->setBounds(kYourAgenciesBox.left, kYourAgenciesBox.top,
                                                 kYourAgenciesBox.width, kYourAgenciesBox.height);
        d_->chkAgmast_[kAllAgencies]->setBounds(kAllAgenciesBox.left, kAllAgenciesBox.top,
                                                kAllAgenciesBox.width, kAllAgenciesBox.height);
        d_->cmdDeselect_.setTop(kButton.top);
        return;
    }
    const Twips listTop = kListTop + (d_->showSearch_ ? kSearchRow : 0);
    const Twips list = listHeight();
    const Twips listBottom = listTop + list;
    const Twips below = listBottom - (kListTop + kListHeight) + (d_->showSearch_ ? kPanel : 0);
    const Twips frameHeight = kFrameHeight + below;
    if (site().height() < frameHeight) site().setSize(width, frameHeight);
    frame().setHeight(d_->stretch_ ? std::max(frameHeight, site().height()) : frameHeight);
    d_->LstAgMast_.setBounds(kList.left, listTop, width - 360, list);
    placeProgressLine(listTop, width - 360, list);
    d_->chkAgmast_[kYourAgencies]->setBounds(kYourAgenciesBox.left, kYourAgenciesBox.top + below,
                                             kYourAgenciesBox.width, kYourAgenciesBox.height);
    d_->chkAgmast_[kAllAgencies]->setBounds(kAllAgenciesBox.left, kAllAgenciesBox.top + below,
                                            kAllAgenciesBox.width, kAllAgenciesBox.height);
    d_->cmdDeselect_.setTop(kButton.top + below);
    if (!d_->showSearch_) return;
    d_->txtSearch_.setBounds(kSearchBox.left, kSearchBox.top, width - kSearchBox.left - 195,
                             kSearchBox.height);
    d_->lblCount_.setBounds(kCountLine.left, listBottom + 15, width - 360, kCountLine.height);
    // The two commands share the row.
    const Twips button = (width - 360 - 60) / 2;
    d_->cmdPickShown_.setBounds(kList.left, listBottom + 690, button, kPickShownButton.height);
    d_->cmdUnpickShown_.setBounds(kList.left + button + 60, listBottom + 690, button,
                                  kUnpickShownButton.height);
    d_->chkPickedOnly_.setBounds(kPickedOnlyBox.left, listBottom + 1005, width - 360,
                                 kPickedOnlyBox.height);
}

}  // namespace ryx
