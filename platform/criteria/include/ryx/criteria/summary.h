/// \file
/// A line of plain words per criterion, for the heading of a report: "Policies: In - Force,
/// Fully PaidUp", "Agencies: AH1300, AH2944 and 1,204 more", "15 May 2001 to 10 February 2002",
/// "Policy numbers 1000100 to 1000500". The words come from SummaryTexts (English when none are
/// given). Codes and range texts appear as they are, except that each character that would not
/// show as itself is shown as U+FFFD (the replacement character, a question mark in a diamond):
/// a byte that is not UTF-8, a control character (C0 and C1), a line or paragraph separator
/// (U+2028, U+2029) and every format character of Unicode 15.0 (bidirectional controls such as
/// U+202E, zero-width spaces and joiners, the soft hyphen, tags). So a heading is always text a
/// toolkit can show, a code can neither start a line of it nor turn or hide its text, and the
/// reader still sees that something stood there. The words of SummaryTexts are the host's own
/// and are used as they are.
#pragma once

#include <string>

#include "ryx/criteria/criterion.h"
#include "ryx/criteria/summary_texts.h"
#include "ryx/criteria_export.h"

namespace ryx::criteria {

/// The English texts.
RYX_CRITERIA_EXPORT const SummaryTexts& englishTexts();

/// The heading line of a criterion, in the words of `texts`.
RYX_CRITERIA_EXPORT std::string summary(const StatusCriterion& criterion,
                                        const SummaryTexts& texts = englishTexts());
/// Up to three codes are named; of more, the first two and how many more there are.
RYX_CRITERIA_EXPORT std::string summary(const AgencyCriterion& criterion,
                                        const SummaryTexts& texts = englishTexts());
/// The heading line of a criterion, in the words of `texts`.
///@{
RYX_CRITERIA_EXPORT std::string summary(const DateCriterion& criterion,
                                        const SummaryTexts& texts = englishTexts());
RYX_CRITERIA_EXPORT std::string summary(const RangeCriterion& criterion,
                                        const SummaryTexts& texts = englishTexts());
///@}

}  // namespace ryx::criteria
