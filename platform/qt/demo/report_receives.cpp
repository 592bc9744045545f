#include "report_receives.h"

#include <utility>

#include "ryx/date_text.h"
#include "ryx/errors.h"

using namespace ryx;

namespace {

// A Variant as the host sees it: its text, or (empty) for no value at all.
std::string shown(const Variant& v) {
    if (v.isEmpty()) return "(empty)";
    return "\"" + v.toString() + "\"";
}

// A criterion in the formula syntax and in the plain one, the control left in its own.
template <class Control, class Read>
std::pair<std::string, std::string> bothSyntaxes(Control& control, Read read) {
    const bool crystal = control.CrystalStyle();
    control.setCrystalStyle(true);
    std::string formula = read();
    control.setCrystalStyle(false);
    std::string plain = read();
    control.setCrystalStyle(crystal);
    return {std::move(formula), std::move(plain)};
}

}  // namespace

std::string reportReceives(RYXPolicyStatus& ps, RYXAgencySelection& ag, RYXDateRange& dr,
                           RYXRangeSelector& rs) {
    std::string out;
    auto line = [&](const std::string& what, const std::string& formula, const std::string& plain) {
        out += what + "\n  formula: " + formula + "\n  plain:   " + plain + "\n";
    };
    auto [psFormula, psPlain] = bothSyntaxes(ps, [&] { return ps.ReturnedText(); });
    line("Policy status ReturnedText", psFormula, psPlain);
    out += "  DefaultSetting: " + shown(ps.DefaultSetting()) + "\n";
    try {
        auto [agFormula, agPlain] = bothSyntaxes(ag, [&] { return ag.ReturnedText(); });
        line("Agencies ReturnedText", agFormula, agPlain);
        out += "  DefaultSetting: " + shown(ag.DefaultSetting()) + "\n";
    } catch (const ryx::Error& e) {
        out += std::string("Agencies: ") + e.what() + "\n";
    }
    // What a read would give, as a preview: the boxes are neither tidied nor filled before the
    // clerk or the host asks for the dates.
    const RYXDateRange::Period period = dr.previewPeriod();
    line("Date range StartDate", shown(criterionDate(period.start, true)),
         shown(criterionDate(period.start, false)));
    line("Date range EndDate", shown(criterionDate(period.end, true)),
         shown(criterionDate(period.end, false)));
    out += "Range selector\n  StartText: \"" + rs.StartText() + "\"\n  EndText:   \"" +
           rs.EndText() + "\"\n";
    return out;
}
