/// \file
/// The words of the date range's rule notes, in one place. The values are the English texts; a
/// host whose clerks read another language gives its own. In a pattern, {name} stands for a
/// value: {box} the name of the box, {typed} the text as the clerk left it, {date} the date a
/// rule wrote, {start} and {end} the dates the boxes held, each written as the boxes show it.
#pragma once

#include <string>

namespace ryx {

/// The sentences that tell why a date changed.
struct DateRuleTexts {
    std::string startBox = "The start date";  ///< {box} of the start
    std::string endBox = "The end date";      ///< {box} of the end
    /// A box left without a date.
    ///@{
    std::string blankFilled = "{box} was blank: it is set to the default, {date}.";
    std::string notADateFilled =
        "{box} \"{typed}\" is not a date: it is set to the default, {date}.";
    std::string notADateCleared = "{box} \"{typed}\" is not a date: it is cleared.";
    ///@}
    /// A date typed short ("15/08/01") and written in full.
    std::string writtenInFull = "{box} {typed} is written in full: {date}.";
    /// An end the rules changed.
    ///@{
    std::string endBeforeStartSet =
        "The end date {end} lay before the start date {start}: it is set to {date}.";
    std::string endBeforeStartCleared =
        "The end date {end} lay before the start date {start}: it is cleared.";
    std::string endUntied =
        "The end date {end} is cleared: this date style ties no end to the start.";
    std::string endIntoMonth =
        "The end date {end} is moved to {date} to lie in the start date's month.";
    std::string endIntoYear =
        "The end date {end} is moved to {date} to lie in the start date's calendar year.";
    std::string endIntoFinancialYear =
        "The end date {end} is moved to {date} to lie in the start date's financial year.";
    std::string endChanged = "The end date {end} is changed to {date}.";
    ///@}
    /// A start the rules changed.
    ///@{
    std::string startCleared = "The start date {start} is cleared.";
    std::string startChanged = "The start date {start} is changed to {date}.";
    ///@}
    std::string sentenceSeparator = " ";  ///< between the sentences of the two boxes

    /// Two sets are equal when every word is.
    bool operator==(const DateRuleTexts&) const = default;
};

}  // namespace ryx
