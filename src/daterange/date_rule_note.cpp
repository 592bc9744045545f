// The sentences that tell the clerk why a date changed once a box or the control was left: a
// screen reader reads them, a host may show them, so that no date changes without a word.
#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "filled_pattern.h"
#include "ryx/date_order.h"
#include "ryx/date_rules.h"
#include "ryx/date_text.h"

namespace ryx {
namespace {

// The texts as the clerk left them in a box of `order`, the dates as that box shows them, and
// the words of the sentences.
class NoteWriter {
  public:
    NoteWriter(const DateRules& rules, RYXDtRgDateOrder order, const DateRuleTexts& words)
        : rules_(rules), order_(order), words_(words) {}

    std::string boxNote(size_t index, const std::string& typed, const std::string& now,
                        const std::optional<CivilDate>& start) const {
        // The typed text is read with its prompts removed, so a box left as prompts alone gives no
        // date, just as an empty box does.
        const std::optional<CivilDate> before = dateInBox(typed), after = dateInBox(now);
        // The start shown is the one the clerk typed when this is the start box and it was a date,
        // otherwise the start the boxes now hold. The end shown is the typed end, and only for the
        // end box.
        const Values v{.box = index == 0 ? words_.startBox : words_.endBox,
                       .typed = asTyped(typed),
                       .date = after ? written(*after) : std::string(),
                       .start = index == 0 && before ? written(*before)
                                : start              ? written(*start)
                                                     : std::string(),
                       .end = index == 1 && before ? written(*before) : std::string()};
        // The typed text was no date but the box now holds one. A text that was only prompts,
        // blanks and slashes counts as blank here, since asTyped strips all three.
        if (!before && after)
            return filled(v.typed.empty() ? words_.blankFilled : words_.notADateFilled, v);
        if (!before) return filled(words_.notADateCleared, v);
        // Both texts name the same day, so only the writing changed: "15/8/01" left as
        // "15/08/2001", for example. ruleNote never calls this for identical texts.
        if (after && sameDay(*before, *after)) return filled(words_.writtenInFull, v);
        if (index == 1) return filled(endPattern(*before, after, start), v);
        return filled(after ? words_.startChanged : words_.startCleared, v);
    }

    const DateRuleTexts& words() const { return words_; }

  private:
    struct Values {
        std::string_view box;
        std::string typed, date, start, end;
    };

    // What became of an end date the clerk typed, beside the start the boxes hold.
    const std::string& endPattern(const CivilDate& end, const std::optional<CivilDate>& now,
                                  const std::optional<CivilDate>& start) const {
        // The end is judged against the start the boxes hold after the rules ran, not the start
        // the clerk typed.
        if (start && earlier(end, *start))
            return now ? words_.endBeforeStartSet : words_.endBeforeStartCleared;
        if (!now) return words_.endUntied;
        // These numbers match the style constants in date_rules.cpp: 1 keeps one month, 2 one
        // calendar year, 3 one financial year. Style 0 and any other value use the plain sentence.
        switch (rules_.style) {
            case 1:
                return words_.endIntoMonth;
            case 2:
                return words_.endIntoYear;
            case 3:
                return words_.endIntoFinancialYear;
            default:
                return words_.endChanged;
        }
    }

    // Each name the pattern asks for is looked up among the five keys, and its value is appended
    // to the text. A name outside the five returns false to appendFilled.
    std::string filled(std::string_view pattern, const Values& v) const {
        const std::pair<std::string_view, std::string_view> values[] = {{"box", v.box},
                                                                        {"typed", v.typed},
                                                                        {"date", v.date},
                                                                        {"start", v.start},
                                                                        {"end", v.end}};
        std::string text;
        shared::appendFilled(text, pattern, [&](std::string_view name) {
            for (const auto& [key, value] : values) {
                if (name != key) continue;
                text += value;
                return true;
            }
            return false;
        });
        return text;
    }

    // The text as the clerk left it, without the mask's prompts: "15/08/01", "1".
    std::string asTyped(const std::string& dayFirst) const {
        // A box left as "1_/__/____" loses its prompts, then its blanks and trailing slashes, and
        // gives "1".
        std::string text = shownInOrder(dayFirst, order_);
        d_RemovePromptChar(text);
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        while (!text.empty() && text.back() == '/')
            text.pop_back();
        return text;
    }

    std::string written(const CivilDate& d) const { return formatDate(d, order_); }

    // The text is taken by value because d_RemovePromptChar rewrites its argument.
    static std::optional<CivilDate> dateInBox(std::string text) {
        return dateOf(d_RemovePromptChar(text));
    }

    // These are references. The writer must not outlive the rules and the words it was given;
    // ruleNote keeps it local for that reason.
    const DateRules& rules_;
    RYXDtRgDateOrder order_;
    const DateRuleTexts& words_;
};

}  // namespace

std::string ruleNote(const DateRules& rules, const std::array<std::string, 2>& typed,
                     const std::array<std::string, 2>& now) {
    return ruleNote(rules, typed, now, RYXDtRgDateOrder::RYXDtRgDayMonthYear);
}

std::string ruleNote(const DateRules& rules, const std::array<std::string, 2>& typed,
                     const std::array<std::string, 2>& now, RYXDtRgDateOrder order) {
    return ruleNote(rules, typed, now, order, DateRuleTexts{});
}

std::string ruleNote(const DateRules& rules, const std::array<std::string, 2>& typed,
                     const std::array<std::string, 2>& now, RYXDtRgDateOrder order,
                     const DateRuleTexts& words) {
    const NoteWriter writer(rules, order, words);
    // This is a copy because d_RemovePromptChar rewrites its argument. The start comes from the
    // texts after the rules ran, so both sentences speak of the start the boxes now show.
    std::string startText = now[0];
    const std::optional<CivilDate> start = dateOf(d_RemovePromptChar(startText));
    std::string note;
    for (size_t i = 0; i < 2; ++i) {
        // A box whose text did not change gets no sentence.
        if (typed[i] == now[i]) continue;
        const std::string sentence = writer.boxNote(i, typed[i], now[i], start);
        if (sentence.empty()) continue;
        // The separator goes only between sentences. A single change gives its sentence alone, and
        // no change gives an empty note.
        note += (note.empty() ? "" : words.sentenceSeparator) + sentence;
    }
    return note;
}

}  // namespace ryx
