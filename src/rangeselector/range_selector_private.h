// The state of RYXRangeSelector, kept out of its public header so that it may grow within a major
// version without changing the class's size.
#pragma once

#include <array>
#include <string>

#include "ryx/range_selector.h"

namespace ryx {

struct RYX_CORE_NO_EXPORT RYXRangeSelector::Private {
    std::array<TextBox*, 2> RYXT_{};  // RYXT(0) the start, RYXT(1) the end
    CommandButton& cmdpop_;
    Label& lblStart_;
    Label& lblEnd_;
    Label& lblFooter_;
    std::string footNote_{};
    std::string caption_{};
    std::string controlType_{};
    RYXRgSelTxtType textType_ = RYXANUAlphaNumeric;
};

}  // namespace ryx
