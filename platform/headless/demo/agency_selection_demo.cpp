/*
 * Runs an agency selection control on a headless form: it names a database for the control, prints
 * how many agencies the list shows, then clicks three rows, the "Your Agencies" check box and
 * "Deselect All", printing the control's criterion after each step.
 */
#include <filesystem>
#include <system_error>

#include "demo.h"
#include "ryx/agency_selection.h"
#include "ryx/records/connection_string.h"
#include "ryx/sources/database_record_source.h"

namespace demo {
namespace {

// The sample database that the build makes beside the demo program (<build>/data).
std::string sampleDatabase() {
    std::error_code error;
    // /proc/self/exe names the running program; when it cannot be read or no database lies in data
    // beside it, the path built into the program is used.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto beside = program.parent_path() / "data" / "agencies.db";
        if (std::filesystem::exists(beside)) return beside.string();
    }
    return RYX_SAMPLE_DATABASE;
}

void showCriterion(ryx::RYXAgencySelection& agencies) {
    // Shows ReturnedText in both syntaxes, then leaves the formula style set for DefaultSetting
    // and after return.
    agencies.setCrystalStyle(true);
    show("ReturnedText (formula syntax)", agencies.ReturnedText());
    agencies.setCrystalStyle(false);
    show("ReturnedText (plain syntax)  ", agencies.ReturnedText());
    agencies.setCrystalStyle(true);
    show("DefaultSetting               ", "\"" + agencies.DefaultSetting().toString() + "\"");
}

}  // namespace

void agencySelection(ryx::headless::Form& form, const std::string& database) {
    using namespace ryx::headless;
    form.setRecordSourceFactory(ryx::sources::makeRecordSource);
    auto& agencies = form.add<ryx::RYXAgencySelection>("AgencySelection1", 2820, 1740);
    auto& site = form.site("AgencySelection1");
    auto& list = site.child<HListBox>("LstAgMast");

    const std::string name = database.empty() ? sampleDatabase() : database;
    agencies.setDatabaseName(name);
    // An ODBC source name is described; a database file is shown by its file name alone.
    std::cout << "Agency selection: " << list.listCount() - 1 << " agencies from "
              << (ryx::records::ConnectionString::namesOdbcSource(name)
                      ? ryx::records::ConnectionString::describe(name)
                      : std::filesystem::path(name).filename().string())
              << "\n";

    // The rows named here are the ones clicked below, in the order 2, 5, 0.
    std::cout << "Agency selection: the user clicks \"" << list.list(2) << "\", \"" << list.list(5)
              << "\" and \"" << list.list(0) << "\"\n";
    form.clickRow(list, 2);
    form.clickRow(list, 5);
    form.clickRow(list, 0);
    showCriterion(agencies);

    std::cout << "Agency selection: the user checks \"Your Agencies\"\n";
    form.click(site.child<HCheckBox>("chkAgmast", 1));
    showCriterion(agencies);

    std::cout << "Agency selection: the user clicks \"Deselect All\"\n";
    form.click(site.child<HCommandButton>("cmdDeselect"));
    showCriterion(agencies);
}

}  // namespace demo
