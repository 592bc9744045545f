// A clerk's random session at a date range, step by step, as the session tests replay it.
#pragma once

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "date_range_fixture.h"

// What a clerk does: Tab, type a date into a box as people type them, let the host read both
// dates (in either order), or pick a preset period.
struct Step {
    enum Kind { Tab, Type, ReadStartFirst, ReadEndFirst, Preset } kind = ReadStartFirst;
    int box = 0;
    std::string typed;
    RYXDtRgPeriod period{};
};

// Types dates as people do, in the boxes' order: in full, with a short year, as eight digits,
// without the year, blank, or cut short. A plain clerk types only dates whose day and month a
// box takes, in full, with a short year, as digits or blank, drawing the same numbers.
class Clerk {
  public:
    explicit Clerk(unsigned seed, RYXDtRgDateOrder order = RYXDtRgDateOrder::RYXDtRgDayMonthYear,
                   bool plain = false)
        : random_(seed), order_(order), plain_(plain) {}
    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    CivilDate day() {
        const int y = 1999 + pick(4), m = 1 + pick(12);
        return {y, m, pick(3) == 0 ? d_DaysInMonth(m, y) : 1 + pick(28)};
    }
    Step next() {  // the parts are drawn in this order
        return {static_cast<Step::Kind>(pick(5)), pick(2), typedDate(),
                kPeriods[static_cast<size_t>(pick(8))]};
    }

  private:
    // The three numbers in the boxes' order, joined by `separator`; without the year when
    // `year` is empty.
    std::string written(const std::string& dd, const std::string& mm, const std::string& year,
                        const std::string& separator) const {
        switch (order_) {
            case RYXDtRgDateOrder::RYXDtRgMonthDayYear:
                return mm + separator + dd + (year.empty() ? "" : separator + year);
            case RYXDtRgDateOrder::RYXDtRgYearMonthDay:
                return (year.empty() ? "" : year + separator) + mm + separator + dd;
            default:
                return dd + separator + mm + (year.empty() ? "" : separator + year);
        }
    }
    std::string typedDate() {
        const int d = 1 + pick(31);
        int m = 1 + pick(13);
        const int y = 1995 + pick(16);
        if (plain_) m = std::min(m, 12);
        const std::string dd = std::to_string(d), mm = std::to_string(m), yyyy = std::to_string(y);
        const std::string ways[] = {
            written(dd, mm, yyyy, "/"),
            written(dd, mm, yyyy.substr(2), "/"),
            written((d < 10 ? "0" : "") + dd, (m < 10 ? "0" : "") + mm, yyyy, ""),
            written(dd, mm, "", "/"),
            "",
            written(dd, mm, yyyy.substr(0, 3), "/")};
        const int way = pick(6);
        return ways[plain_ && (way == 3 || way == 5) ? 0 : way];
    }
    std::mt19937 random_;
    RYXDtRgDateOrder order_;
    bool plain_;
};

// Takes the step at the desk; the dates the host read, start first, when it read. A preset the
// style refuses changes nothing; one it takes is what the host would read.
inline std::optional<std::pair<Variant, Variant>> take(Desk& desk, const Step& step,
                                                       std::string& story) {
    RYXDateRange& dr = *desk.dr;
    switch (step.kind) {
        case Step::Tab:
            desk.form.tab();
            story += " Tab";
            return std::nullopt;
        case Step::Type:
            desk.form.click(*desk.box[step.box]);
            desk.form.type(step.typed);
            story += std::string(step.box ? " E:" : " S:") + step.typed;
            return std::nullopt;
        case Step::Preset: {
            story += " " + std::string(periodName(step.period));
            const std::string boxes = desk.box[0]->text() + desk.box[1]->text();
            if (!dr.acceptsPeriod(step.period)) {
                EXPECT_THROW(dr.SelectPeriod(step.period), InvalidValueError) << story;
                EXPECT_EQ(desk.box[0]->text() + desk.box[1]->text(), boxes) << story;
                return std::nullopt;
            }
            dr.SelectPeriod(step.period);
            const DateSpan span =
                periodDates(step.period, desk.form.today(), dr.FinancialYearStart());
            const RYXDateRange::Period read = dr.previewPeriod();
            EXPECT_TRUE(read.start && read.end && sameDay(*read.start, span.first) &&
                        sameDay(*read.end, span.last))
                << story;
            return std::nullopt;
        }
        default: {
            const bool endFirst = step.kind == Step::ReadEndFirst;
            story += endFirst ? " read E,S" : " read S,E";
            Variant first = endFirst ? dr.EndDate() : dr.StartDate();
            Variant second = endFirst ? dr.StartDate() : dr.EndDate();
            if (endFirst) std::swap(first, second);
            return std::pair{first, second};
        }
    }
}
