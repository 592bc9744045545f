// Criteria sets from arbitrary bytes: a clear error or a set, never a crash or a hang. A set
// that reads writes a document that reads as the same set again, and applying it to a screen
// either changes the screen to what the set states or, refused, changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "fuzz_support.h"
#include "ryx/criteria/criteria_set.h"
#include "ryx/errors.h"
#include "ryx/headless/form.h"
#include "ryx/headless/widgets.h"
#include "ryx/sqlite/sqlite_record_source.h"

namespace {

using namespace ryx::criteria;
using ryx::fuzzing::finding;

// The four controls of a report screen, on a day of their own, over an agency table of three
// codes: every other code a set picks is reported as no longer in the table.
struct Screen {
    Screen() {
        const std::string db = (folder.path / "agencies.db").string();
        sqlite3* handle = nullptr;
        sqlite3_open(db.c_str(), &handle);
        sqlite3_exec(handle,
                     "CREATE TABLE AgMast (AgencyCd TEXT, Name TEXT);"
                     "INSERT INTO AgMast VALUES ('X', 'Ex'), ('A  B', 'Blanks'), ('*', 'Others');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(handle);
        form.setToday({2001, 8, 15});
        form.setRecordSourceFactory(ryx::sqlite::makeRecordSource);
        controls = {{"PolicyStatus1", &form.add<ryx::RYXPolicyStatus>("PolicyStatus1")},
                    {"AgencySelection1", &agencies(db),
                     &form.site("AgencySelection1").child<ryx::headless::HListBox>("LstAgMast")},
                    {"DateRange1", &form.add<ryx::RYXDateRange>("DateRange1")},
                    {"RangeSelector1", &form.add<ryx::RYXRangeSelector>("RangeSelector1")}};
    }
    ryx::RYXAgencySelection& agencies(const std::string& db) {
        auto& control = form.add<ryx::RYXAgencySelection>("AgencySelection1");
        control.setDatabaseName(db);
        return control;
    }
    ryx::fuzzing::RunFolder folder{"ryx-fuzz-criteria", "pipe"};
    ryx::headless::Form form;
    std::vector<NamedControl> controls;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CriteriaSet set;
    try {
        set = readCriteriaSet(text, "fuzz input");
    } catch (const ryx::InvalidValueError&) {
        return 0;
    }
    const std::string written = toJson(set);
    if (toJson(readCriteriaSet(written, "written")) != written)
        finding("a set written and read again differs:\n" + written);

    static Screen screen;
    const std::string before = toJson(captureCriteria(screen.controls));
    try {
        applyCriteria(set, screen.controls);
    } catch (const ryx::InvalidValueError& e) {
        if (toJson(captureCriteria(screen.controls)) != before)
            finding(std::string("a refused set changed the screen: ") + e.what());
        if (std::string(e.what()).find("controls.") == std::string::npos)
            finding(std::string("the error names no place: ") + e.what());
    }
    return 0;
}
