// The state of RYXDateRange, kept out of its public header so that it may grow within a major
// version without changing the class's size.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "ryx/date_range.h"

namespace ryx {

struct RYX_CORE_NO_EXPORT RYXDateRange::Private {
    MaskedEdit& MskDate0_;
    MaskedEdit& MskDate1_;
    Image& ImgCalendar0_;
    Image& ImgCalendar1_;
    Label& lblStart_;
    Label& lblEnd_;
    Label& lblFooter_;

    MaskedEdit& MskDate(uint8_t index) const { return index == 0 ? MskDate0_ : MskDate1_; }

    uint8_t dateStyle_ = 0;
    uint8_t allowBlank_ = 0;
    uint8_t calendarPosition_ = 2;
    uint8_t month_ = 0;
    int16_t year_ = 0;
    uint8_t financialYearStart_ = 4;
    uint8_t dateOrder_ = 0;
    // What SelectPeriod set last: the period, and the boxes and financial year it gave.
    struct SelectedPeriod {
        RYXDtRgPeriod period;
        std::array<std::string, 2> boxes;
        uint8_t financialYearStart;
    };
    std::optional<SelectedPeriod> selected_{};
    std::string ruleNote_{};
    PastedDateNames pastedDateNames_{};
    DateRuleTexts ruleTexts_{};
};

}  // namespace ryx
