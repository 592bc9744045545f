// The date range on a headless form of its own, between two text boxes, as the date range's
// tests use it.
#pragma once

#include "ryx/date_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>

#include "form_fixture.h"
#include "ryx/headless/form.h"
#include "ryx/headless/form_file.h"

using namespace ryx;
using namespace ryx::headless;
using ryx::testing::countEvents;

inline constexpr const char* kEmpty = "__/__/____";
inline constexpr RYXDtRgDateOrder kDateOrders[] = {RYXDtRgDateOrder::RYXDtRgDayMonthYear,
                                                   RYXDtRgDateOrder::RYXDtRgMonthDayYear,
                                                   RYXDtRgDateOrder::RYXDtRgYearMonthDay};

// A date range between two text boxes on a form of its own, placed new or loaded from a form
// document.
struct Desk {
    explicit Desk(CivilDate today, const std::string& document = "") {
        form.setToday(today);
        before = &form.addTextBox("txtBefore");
        if (document.empty())
            dr = &form.add<RYXDateRange>("dr");
        else
            loadFormJson(form, document, "inline");
        dr = &dynamic_cast<RYXDateRange&>(form.site("dr").control());
        after = &form.addTextBox("txtAfter");
        box[0] = &form.site("dr").child<HMaskedEdit>("MskDate", 0);
        box[1] = &form.site("dr").child<HMaskedEdit>("MskDate", 1);
    }
    Form form;
    RYXDateRange* dr = nullptr;
    HMaskedEdit* box[2] = {};
    HTextBox* before = nullptr;
    HTextBox* after = nullptr;
};

class DateRangeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.clearEvents();
        site->clearRecords();
    }
    void setUp(int style, int allowBlank, const char* s, const char* e) {
        dr->setDateStyle(style);
        dr->setAllowBlank(allowBlank);
        dr->setStartDate(s);
        dr->setEndDate(e);
    }
    void typeInto(HMaskedEdit& box, std::string_view text) {
        form.setFocus(box);
        form.type(text);
    }
    HImage& image(int16_t i) { return site->child<HImage>("ImgCalendar", i); }

    Desk desk{{2001, 8, 15}};
    Form& form = desk.form;
    RYXDateRange* dr = desk.dr;
    Site* site = &form.site("dr");
    HMaskedEdit *start = desk.box[0], *end = desk.box[1];
    HTextBox *before = desk.before, *after = desk.after;
};
