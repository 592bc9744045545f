// A report written to a file: every row as CSV for a spreadsheet, or a PDF to print with the
// heading, the count and total and the first rows. Files are put in place by ReportOutputs:
// whole or not at all, only where a regular file or nothing stands, never in place of the
// database the report read; a failed export leaves an earlier file of that name as it was. A
// file that cannot be written is a ryx::Error naming it.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>

#include "policy_report.h"

class ReportOutputs;

// The PDF lists this many rows at most, and says so when the report has more.
inline constexpr size_t kPdfRows = 500;

// A line of column headings, then a line per policy: numbers as they are, texts in quotes.
// With `heading`, the report's heading lines come first, each a text cell of its own, then an
// empty line. Written into the temporary file of output `i`, which `outputs.commit()` puts in
// place.
void writeCsv(const PolicyReport& report, ReportOutputs& outputs, size_t i, bool heading = false);
// The PDF, written the same way: the heading, the count and total and the first rows, and on a
// last page of its own the criteria in words. With `dated`, the PDF is dated that day at
// midnight UTC rather than at the moment it is made, so that the same report makes the same
// file on any run.
void writePdf(const PolicyReport& report, ReportOutputs& outputs, size_t i,
              std::optional<ryx::CivilDate> dated = std::nullopt);
// The rows as one JSON document, written the same way:
//   {"format": "ryx-report-rows/1", "heading": [...], "policies": 2,
//    "premiumTotal": "1234.50", "rows": [{"PolicyNo": 1000001, "StatusCd": "I",
//    "AgencyCd": "AH2944" or null, "Commenced": "2001-05-15", "Premium": "617.25"}, ...]}
// Amounts are decimal texts with two places, exact as the CSV's; a row a line.
void writeJson(const PolicyReport& report, ReportOutputs& outputs, size_t i);

// The CSV or the PDF as the one file `path`, put in place at once.
void writeCsv(const PolicyReport& report, const QString& path);
void writePdf(const PolicyReport& report, const QString& path);

// A text cell: in double quotes, a quote inside written twice; a text that a spreadsheet
// would take for a formula (=, +, -, @ or a control character first) starts with an
// apostrophe. An empty text is "" and a missing one (a null QString) stays empty.
QString csvText(const QString& text);
