// The sentences that tell the clerk why a date changed once a box or the control was left: a
// screen reader reads them, a host may show them, so that no date changes without a word.
#include <algorithm>
#include <optional>
#include <string_view>

#include "ryx/date_order.h"
#include "ryx/date_rules.h"
#include "ryx/date_text.h"

namespace ryx {
namespace {

// The period each tying date style keeps the end in, as the sentence names it.
constexpr std::array<std::string_view, 4> kStartPeriods{"", "month", "calendar year",
                                                        "financial year"};

// The text as the clerk left it in a box of `order`, without the mask's prompts: "15/08/01",
// "1".
std::string asTyped(const std::string& dayFirst, RYXDtRgDateOrder order) {
    std::string text = shownInOrder(dayFirst, order);
    d_RemovePromptChar(text);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    return text;
}

std::optional<CivilDate> dateInBox(std::string text) {
    return dateOf(d_RemovePromptChar(text));
}

std::string boxName(size_t index) {
    return index == 0 ? "The start date" : "The end date";
}

// What became of a box that held no date.
std::string filledNote(size_t index, const std::string& typed, const CivilDate& now,
                       RYXDtRgDateOrder order) {
    const std::string shown = asTyped(typed, order);
    const std::string was = shown.empty() ? " was blank" : " \"" + shown + "\" is not a date";
    return boxName(index) + was + ": it is set to the default, " + formatDate(now, order) + ".";
}

// What became of an end date the clerk typed, beside the start the boxes hold.
std::string endNote(const DateRules& r, const CivilDate& end, const std::optional<CivilDate>& now,
                    const std::optional<CivilDate>& start, RYXDtRgDateOrder order) {
    auto written = [order](const CivilDate& d) { return formatDate(d, order); };
    const std::string was = boxName(1) + " " + written(end);
    if (start && earlier(end, *start)) {
        const std::string before = was + " lay before the start date " + written(*start);
        return now ? before + ": it is set to " + written(*now) + "." : before + ": it is cleared.";
    }
    if (!now) return was + " is cleared: this date style ties no end to the start.";
    if (r.style >= 1 && r.style <= 3)
        return was + " is moved to " + written(*now) + " to lie in the start date's " +
               std::string(kStartPeriods[r.style]) + ".";
    return was + " is changed to " + written(*now) + ".";
}

std::string boxNote(const DateRules& r, size_t index, const std::string& typed,
                    const std::string& now, const std::optional<CivilDate>& start,
                    RYXDtRgDateOrder order) {
    auto written = [order](const CivilDate& d) { return formatDate(d, order); };
    const std::optional<CivilDate> before = dateInBox(typed), after = dateInBox(now);
    if (!before && after) return filledNote(index, typed, *after, order);
    if (!before)
        return boxName(index) + " \"" + asTyped(typed, order) + "\" is not a date: it is cleared.";
    if (after && sameDay(*before, *after))
        return boxName(index) + " " + asTyped(typed, order) +
               " is written in full: " + written(*after) + ".";
    if (index == 1) return endNote(r, *before, after, start, order);
    if (!after) return boxName(index) + " " + written(*before) + " is cleared.";
    return boxName(index) + " " + written(*before) + " is changed to " + written(*after) + ".";
}

}  // namespace

std::string ruleNote(const DateRules& rules, const std::array<std::string, 2>& typed,
                     const std::array<std::string, 2>& now) {
    return ruleNote(rules, typed, now, RYXDtRgDateOrder::RYXDtRgDayMonthYear);
}

std::string ruleNote(const DateRules& rules, const std::array<std::string, 2>& typed,
                     const std::array<std::string, 2>& now, RYXDtRgDateOrder order) {
    const std::optional<CivilDate> start = dateInBox(now[0]);
    std::string note;
    for (size_t i = 0; i < 2; ++i) {
        if (typed[i] == now[i]) continue;
        const std::string sentence = boxNote(rules, i, typed[i], now[i], start, order);
        if (sentence.empty()) continue;
        note += (note.empty() ? "" : " ") + sentence;
    }
    return note;
}

}  // namespace ryx
