/*
 * Runs one report from a criteria screen without a display. The policy database is opened first,
 * because its dialect decides how the screen's controls become a condition; the rows are then read
 * and their premiums summed in paise. A RunRecord gathers the periods, the statement as sent, its
 * parameters and each output's checksum. The manifest is written when its turn comes in the output
 * list, so it lists the outputs planned before it. commit runs only once every output has been
 * written.
 */
#include "run_command.h"

#include "policy_database.h"
#include "report_export.h"
#include "report_query.h"
#include "run_manifest.h"
#include "ryx/criteria/criterion.h"
#include "ryx/errors.h"
#include "ryx/records/connection_string.h"

using namespace ryx;
using ryx::records::ConnectionString;

namespace {

PolicyQuery queryOf(const CriteriaScreen& screen, criteria::Dialect dialect) {
    try {
        // Each control is fetched by type and name. A CriterionError, such as a range the dialect
        // cannot express, becomes a SetFault, the error for a bad set.
        return policyQuery(screen.only<RYXPolicyStatus>("RYXPolicyStatus"),
                           screen.only<RYXAgencySelection>("RYXAgencySelection"),
                           screen.only<RYXDateRange>("RYXDateRange"),
                           screen.only<RYXRangeSelector>("RYXRangeSelector"), dialect);
    } catch (const CriterionError& e) {
        throw SetFault(e.what());
    }
}

// The periods of the date controls, as the query read them.
std::vector<RunRecord::Period> periodsOf(const CriteriaScreen& screen) {
    std::vector<RunRecord::Period> periods;
    for (const criteria::NamedControl& c : screen.controls()) {
        // Only date range controls give periods. std::get and at() throw if the set holds no date
        // choice under that control's name.
        const auto* dates = dynamic_cast<const RYXDateRange*>(c.control);
        if (!dates) continue;
        const criteria::DateCriterion period = criteria::criterionOf(*dates);
        const auto& choice = std::get<criteria::DateChoice>(screen.set().controls.at(c.name));
        std::optional<std::string> preset;
        if (choice.preset) preset = std::string(criteria::presetKey(*choice.preset));
        periods.push_back({c.name, preset, period.start, period.end});
    }
    return periods;
}

}  // namespace

std::string runReport(const CriteriaScreen& screen, const RunRequest& request,
                      ReportOutputs& outputs) {
    const std::unique_ptr<PolicyDatabase> database = openPolicyDatabase(request.policies);
    PolicyQuery query = queryOf(screen, database->dialect());
    PolicyReport report;
    report.heading = std::move(query.heading);
    report.database = ConnectionString::describe(request.policies);
    report.rows = database->rows(query.where);
    // Premiums are summed as integer paise, so the total has no rounding drift.
    for (const PolicyRow& row : report.rows)
        report.totalPaise += row.premiumPaise;

    // The record points at the screen's set and at report, which live only for this call.
    RunRecord record{request.criteriaFile,
                     &screen.set(),
                     request.day,
                     ConnectionString::describe(request.agencies),
                     report.database,
                     periodsOf(screen),
                     database->dialect(),
                     database->statement(query.where),
                     query.where.parameters,
                     screen.missingCodes(),
                     &report,
                     {}};
    std::string printed;
    for (const std::string& line : report.heading)
        printed += line + "\n";
    printed += report.countAndTotal() + "\n";
    for (size_t i = 0; i < request.outputs.size(); ++i) {
        const PlannedOutput& planned = request.outputs[i];
        switch (planned.kind) {
            case OutputKind::Csv:
                writeCsv(report, outputs, i, request.csvHeading);
                break;
            case OutputKind::Pdf:
                writePdf(report, outputs, i, request.day);
                break;
            case OutputKind::Json:
                writeJson(report, outputs, i);
                break;
            case OutputKind::Manifest:
                outputs.write(i, manifestJson(record));
                break;
        }
        // The manifest gets no checksum of its own. Every other output is read back from its
        // temporary file once written.
        if (planned.kind != OutputKind::Manifest)
            record.outputs.push_back(
                checksumOf(outputs.temporary(i), std::string(nameOf(planned.kind)), planned.path));
        // Indexed by OutputKind's value, so it relies on Csv, Pdf, Json and Manifest being 0 to 3
        // in this order.
        static constexpr const char* kLabels[] = {"CSV", "PDF", "JSON", "Manifest"};
        printed +=
            std::string(kLabels[static_cast<size_t>(planned.kind)]) + ": " + planned.path + "\n";
    }
    outputs.commit();
    return printed;
}
