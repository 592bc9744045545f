/*
 * Builds the texts a report heading shows for each kind of criterion, in the words of a
 * SummaryTexts. Each summary overload picks a pattern by which ends or codes the criterion has,
 * then fills its {name} slots through fill. Codes, status texts and range ends pass through
 * shownText first, so characters that would not show as themselves appear as U+FFFD. Dates go
 * through dateText and counts through groupedNumber. englishTexts returns one default-constructed
 * SummaryTexts that every caller shares.
 */
#include "ryx/criteria/summary.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "shown_text.h"

namespace ryx::criteria {
namespace {

// Up to this many codes are named; of more, the first kNamedOfMany.
constexpr size_t kMostNamed = 3;
// Three codes are named A, B and C; five are named A, B and the moreAgencies text with a count of
// 3.
constexpr size_t kNamedOfMany = 2;

// The pattern with each {name} replaced by its value, in one pass: a value is never read as
// a pattern itself.
std::string fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string text;
    while (!pattern.empty()) {
        bool replaced = false;
        if (pattern.front() == '{') {
            for (const auto& [name, value] : values) {
                // The size check keeps the closing brace inside the pattern: for "{list}x" and the
                // name "list", the size 7 exceeds 5, chars 1 to 4 match, char 5 is '}', and 6
                // chars are removed.
                if (pattern.size() > name.size() + 1 && pattern.substr(1, name.size()) == name &&
                    pattern[name.size() + 1] == '}') {
                    text += value;
                    pattern.remove_prefix(name.size() + 2);
                    replaced = true;
                    break;
                }
            }
        }
        // An unmatched '{' is copied like any other character, so an unknown {name} stays in the
        // text as written.
        if (!replaced) {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

std::string groupedNumber(size_t n, const SummaryTexts& texts) {
    const std::string digits = std::to_string(n);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each group of three digits counted from the right: 1234567 gets
        // one at i=1 (6 digits left) and at i=4 (3 left), giving 1,234,567 with ",".
        if (i > 0 && (digits.size() - i) % 3 == 0) text += texts.thousandsSeparator;
        text += digits[i];
    }
    return text;
}

// "A, B and C".
std::string listed(const std::vector<std::string>& items, const SummaryTexts& texts) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        // Only the last item follows lastSeparator; two items give just "A and B".
        if (i > 0) text += i + 1 == items.size() ? texts.lastSeparator : texts.listSeparator;
        text += items[i];
    }
    return text;
}

std::string dateText(const CivilDate& date, const SummaryTexts& texts) {
    const std::string month =
        date.month >= 1 && date.month <= 12 ? texts.months[date.month - 1] : "?";
    return fill(
        texts.date,
        {{"day", std::to_string(date.day)}, {"month", month}, {"year", std::to_string(date.year)}});
}

const SummaryTexts::RangeWords& rangeWords(const std::string& itemWord, const SummaryTexts& texts) {
    // The first entry with the same itemWord wins; with none, otherItems is used.
    for (const SummaryTexts::RangeWords& words : texts.rangeWords)
        if (words.itemWord == itemWord) return words;
    return texts.otherItems;
}

}  // namespace

const SummaryTexts& englishTexts() {
    static const SummaryTexts texts;
    return texts;
}

std::string summary(const StatusCriterion& criterion, const SummaryTexts& texts) {
    if (criterion.everything()) return texts.allPolicies;
    std::string list;
    // Status texts are joined by listSeparator alone, all of them named, with no lastSeparator and
    // no count of the rest.
    for (const StatusCriterion::Status& status : criterion.statuses) {
        if (!list.empty()) list += texts.listSeparator;
        list += shownText(status.text);
    }
    return fill(texts.policies, {{"list", list}});
}

std::string summary(const AgencyCriterion& criterion, const SummaryTexts& texts) {
    switch (criterion.kind) {
        case AgencyCriterion::Kind::Every:
            return texts.allAgencies;
        case AgencyCriterion::Kind::TableAgencies:
            return texts.tableAgencies;
        case AgencyCriterion::Kind::Picked:
            break;
    }
    // All-but with nothing left out: with others every agency, else just the table's.
    if (criterion.allBut && criterion.size() == 0)
        return criterion.others ? texts.allAgencies : texts.tableAgencies;
    // A pick of nothing names no code: with others only the agencies outside the table, without
    // them no limit at all, as sqlCondition then gives no condition.
    if (criterion.size() == 0)
        return criterion.others ? texts.onlyOtherAgencies : texts.allAgencies;
    const size_t named = criterion.size() <= kMostNamed ? criterion.size() : kNamedOfMany;
    std::vector<std::string> items;
    for (size_t i = 0; i < named; ++i) {
        const std::string_view code = criterion.code(i);
        // An empty code would give an empty item, so emptyCode stands for it.
        items.push_back(code.empty() ? texts.emptyCode : shownText(code));
    }
    if (named < criterion.size())
        items.push_back(
            fill(texts.moreAgencies, {{"count", groupedNumber(criterion.size() - named, texts)}}));
    if (criterion.allBut)
        return fill(criterion.others ? texts.allAgenciesExcept : texts.tableAgenciesExcept,
                    {{"list", listed(items, texts)}});
    // The others come last, after the named codes and any count of the rest.
    if (criterion.others) items.push_back(texts.otherAgencies);
    return fill(texts.agencies, {{"list", listed(items, texts)}});
}

std::string summary(const DateCriterion& criterion, const SummaryTexts& texts) {
    // Both dates are written before a pattern is picked; an absent end is an empty text that no
    // pattern below uses.
    const std::string start = criterion.start ? dateText(*criterion.start, texts) : "";
    const std::string end = criterion.end ? dateText(*criterion.end, texts) : "";
    if (criterion.start && criterion.end)
        return fill(texts.period, {{"start", start}, {"end", end}});
    if (criterion.start) return fill(texts.periodFrom, {{"start", start}});
    if (criterion.end) return fill(texts.periodUpTo, {{"end", end}});
    return texts.anyDate;
}

std::string summary(const RangeCriterion& criterion, const SummaryTexts& texts) {
    const SummaryTexts::RangeWords& words = rangeWords(criterion.itemWord, texts);
    const std::string start = shownText(criterion.start);
    // shownText is empty only for an empty text, so an end counts as absent here exactly when
    // sqlCondition skips it.
    const std::string end = shownText(criterion.end);
    const std::string_view pattern = !start.empty() && !end.empty() ? texts.range
                                     : !start.empty()               ? texts.rangeFrom
                                     : !end.empty()                 ? texts.rangeUpTo
                                                                    : texts.rangeAll;
    return fill(pattern,
                {{"Items", words.Items}, {"items", words.items}, {"start", start}, {"end", end}});
}

}  // namespace ryx::criteria
