// The state of RYXAgencySelection, kept out of its public header so that it may grow within a major
// version without changing the class's size.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "agency_search.h"
#include "ryx/agency_selection.h"

namespace ryx {

struct RYX_CORE_NO_EXPORT RYXAgencySelection::Private {
    ListBox& LstAgMast_;
    std::array<CheckBox*, 2> chkAgmast_{};  // 0 "All Agencies", 1 "Your Agencies"
    CommandButton& cmdDeselect_;
    Label& lblSearch_;
    TextBox& txtSearch_;
    Label& lblCount_;
    CommandButton& cmdPickShown_;
    CommandButton& cmdUnpickShown_;
    CheckBox& chkPickedOnly_;
    Label& lblProgress_;
    RecordSource& DatAgMast_;
    std::unique_ptr<agency::AgencySearch> search_{};
    std::vector<std::string> unknown_{};
    std::string countText_{};  // the count line, written again into the same room at each click
    CountTexts countTexts_{};
    bool filtered_ = false;    // the list shows the rows of a search or the picked rows only
    int32_t othersShown_ = 1;  // 1 while the list shows "*   Others", else 0
    bool selectionBusy_ = false;
    bool listBusy_ = false;
    bool showSearch_ = false;
    bool stretch_ = false;
    bool fillInBackground_ = false;
    bool filling_ = false;
    bool listOpen_ = false;  // "*   Others" added: the fill's first block has come
    int64_t rowsRead_ = 0;
};

}  // namespace ryx
