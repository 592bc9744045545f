#include "run_command.h"

#include "policy_report.h"
#include "report_export.h"
#include "report_query.h"
#include "ryx/errors.h"
#include "ryx/records/connection_string.h"

using namespace ryx;

std::string runReport(const CriteriaScreen& screen, const std::string& database,
                      ReportOutputs& outputs) {
    if (records::ConnectionString::namesOdbcSource(database))
        throw InvalidValueError("the report reads the policies of an SQLite file, and " + database +
                                " names an ODBC source");
    PolicyQuery query = policyQuery(screen.only<RYXPolicyStatus>("RYXPolicyStatus"),
                                    screen.only<RYXAgencySelection>("RYXAgencySelection"),
                                    screen.only<RYXDateRange>("RYXDateRange"),
                                    screen.only<RYXRangeSelector>("RYXRangeSelector"));
    const PolicyReport report = PolicyReport::run(database, query.where, std::move(query.heading));
    writeCsv(report, outputs, 0);
    writePdf(report, outputs, 1);
    outputs.commit();
    std::string out;
    for (const std::string& line : report.heading)
        out += line + "\n";
    return out + report.countAndTotal() + "\nCSV: " + outputs.outputs()[0].path +
           "\nPDF: " + outputs.outputs()[1].path + "\n";
}
