// Random sequences of what a user does on a report-criteria screen holding all four controls
// (clicks, keys with modifiers, typed and pasted text, focus moves) and of what its host does
// (Locked and Enabled, property sets with odd values and texts that are not UTF-8, agency
// databases that break, change or are pipes, event handlers that change their arguments or the
// controls, save and reload), with the screen's invariants checked after every step:
// - the criterion texts are well formed in both syntaxes: "+", "-", or the picked items, each
//   one of the listed codes, in brackets and quotes that balance in the formula syntax;
// - the agency list shows "*   Others" and the rows of the table last read, or nothing after a
//   failed read, and its criterion names the codes of the picked rows;
// - the date boxes always hold a mask-shaped text, and StartDate and EndDate are either empty
//   or a valid date in the syntax asked for, the end never before the start, as the preview
//   says;
// - both range boxes share one maximum length;
// - a user's action never fails, and a host's call fails only with the library's own errors;
// - a saved form loads into a new screen that saves the same document.
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agency_databases.h"
#include "fuzz_support.h"
#include "ryx/agency_selection.h"
#include "ryx/date_range.h"
#include "ryx/errors.h"
#include "ryx/headless/form.h"
#include "ryx/headless/form_file.h"
#include "ryx/policy_status.h"
#include "ryx/range_selector.h"
#include "ryx/sqlite/sqlite_record_source.h"

namespace {

using namespace ryx;
using namespace ryx::headless;
using namespace ryx::fuzzing;

// ---- odd values ----------------------------------------------------------------------------

int32_t oddNumber(FuzzedDataProvider& in) {
    // About half the time a small value from -2 to 14, which reaches just past the ends of small
    // enumerated ranges; otherwise any 32-bit integer, so setters meet both near misses and
    // extreme values.
    return in.ConsumeBool() ? in.ConsumeIntegralInRange(-2, 14) : in.ConsumeIntegral<int32_t>();
}

Color oddColor(FuzzedDataProvider& in) {
    static const Color kColors[] = {
        kTitleColor, kFrameBackColor, kEntryBackColor, kSystemLight3D, 0, -1, Color(0x8000000F)};
    // One consumed bool picks between the library's named colours with a few fixed values, and any
    // 32-bit integer.
    return in.ConsumeBool() ? in.PickValueInArray(kColors) : in.ConsumeIntegral<int32_t>();
}

// ---- the criterion texts -------------------------------------------------------------------

// The items of a formula-syntax list, ["a","b"] with "" standing for a quote inside an item;
// nothing when the brackets and quotes do not balance.
std::optional<std::vector<std::string>> formulaItems(std::string_view text) {
    // The shortest list is [""], four characters. Trace ["a","b"]: the item at 1..3 gives "a" and
    // stops on the quote at 3; i moves to the comma at 4, then to 5, reads "b" and stops on the
    // quote at 7; i becomes 8, the closing bracket, and both items are returned.
    if (text.size() < 4 || text.front() != '[' || text.back() != ']') return std::nullopt;
    std::vector<std::string> items;
    size_t i = 1;
    while (true) {
        if (text[i] != '"') return std::nullopt;
        std::string item;
        for (++i;; ++i) {
            // Reaching the closing bracket inside an item means its quote never closed; this bound
            // also keeps the look-ahead at text[i + 1] inside the text.
            if (i >= text.size() - 1) return std::nullopt;
            if (text[i] != '"') {
                item += text[i];
            } else if (text[i + 1] == '"') {
                item += '"';
                ++i;
            } else {
                break;
            }
        }
        items.push_back(std::move(item));
        ++i;  // past the closing quote
        // The list ends only when the closing bracket follows an item's closing quote directly, so
        // a trailing comma as in ["a",] fails on the next pass.
        if (i == text.size() - 1) return items;
        // Anything other than a comma between items, as in ["a"x], means the text does not
        // balance.
        if (text[i] != ',') return std::nullopt;
        ++i;
    }
}

// Builds the text the control must return for the picks in row order: "+" when nothing is picked,
// a balanced formula list of exactly the picks, or the picks joined by plainSeparator.
void checkCriterion(const std::string& text, bool crystal, const std::vector<std::string>& picked,
                    std::string_view plainSeparator, const char* control) {
    std::string shown;
    // Each pick is prefixed by "|" in the message so empty codes stay visible.
    for (const std::string& item : picked)
        shown += "|" + item;
    const std::string where =
        std::string(control) + " criterion \"" + text + "\" for the picks " + shown;
    if (picked.empty()) {
        CHECK(text == "+", where + ": nothing picked is not \"+\"");
        return;
    }
    if (crystal) {
        const auto items = formulaItems(text);
        CHECK(items.has_value(), where + ": brackets or quotes do not balance");
        CHECK(*items == picked, where + ": not the picked items");
        return;
    }
    std::string plain;
    for (const std::string& item : picked)
        plain += (plain.empty() ? "" : std::string(plainSeparator)) + item;
    CHECK(text == plain && plain != "+" && plain != "-", where + ": not the picked items, plain");
}

// Empty, or a real day as ‘Date( 2001,05,15)’ (formula syntax) or ‘15/05/2001’; the day.
std::optional<CivilDate> checkDate(const Variant& v, bool crystal, const char* which) {
    // An empty value means no day, and the caller then skips the ordering checks for it.
    if (v.isEmpty()) return std::nullopt;
    CHECK(v.isString(), std::string(which) + " is neither empty nor a text");
    const std::string text = v.toString();
    std::string dmy = text;
    if (crystal) {
        CHECK(text.size() == 17 && text.starts_with("Date( ") && text[10] == ',' &&
                  text[13] == ',' && text[16] == ')',
              std::string(which) + " \"" + text + "\" is not a formula date");
        // In "Date( 2001,05,15)" the year sits at 6..9, the month at 11..12 and the day at 14..15,
        // so it becomes "15/05/2001" and both syntaxes share one validity test.
        dmy = text.substr(14, 2) + "/" + text.substr(11, 2) + "/" + text.substr(6, 4);
    }
    CHECK(isDayMonthYear(dmy) && isDate(dmy),
          std::string(which) + " \"" + text + "\" is not a valid date");
    // The parsed day lets checkDates compare start and end and match them against the preview.
    return dateOf(dmy);
}

// ---- the screen ----------------------------------------------------------------------------

constexpr const char* kStatusCodes[] = {"I", "L", "P", "F", "S", "M", "D", "R"};

// How the host answers the controls' events.
enum class Answer { Nothing, DropKey, ChangeKey, DropKeyCode, PickOnClick, AnswerButton, ReadAll };

// One report screen: a text box and a button around the four controls, direct pointers to each
// control, every node that clicks and focus moves can target, the model of the agency table the
// list should show, and the host's current way of answering events.
class Screen {
  public:
    // A new screen as the designer places it, or one loaded from a saved document.
    explicit Screen(const std::string* saved, CivilDate today, bool runMode) {
        // Record sources come from the SQLite factory, so agency database names are opened as
        // SQLite files.
        form.setRecordSourceFactory(ryx::sqlite::makeRecordSource);
        form.setToday(today);
        // In the designer (runMode false) setting an agency database name stores it without
        // reading, as setDatabaseName below expects.
        form.setUserMode(runMode);
        // The text box before and the button after give clicks and focus moves targets outside the
        // four controls.
        before = &form.addTextBox("txtBefore");
        if (saved) {
            // Sites are created empty and named after their types, the same names a new screen
            // uses, so the saved document's controls land on them and loadFormJson can report none
            // skipped.
            for (const char* type :
                 {"RYXDateRange", "RYXRangeSelector", "RYXAgencySelection", "RYXPolicyStatus"})
                form.create(type, type);
            const LoadReport report = loadFormJson(form, *saved, "saved screen");
            CHECK(report.skipped.empty(), "a saved control was passed over on loading");
        } else {
            form.add<RYXDateRange>("RYXDateRange");
            form.add<RYXRangeSelector>("RYXRangeSelector");
            form.add<RYXAgencySelection>("RYXAgencySelection", 2820, 1740);
            form.add<RYXPolicyStatus>("RYXPolicyStatus");
        }
        after = &form.addButton("cmdAfter");
        // Both construction paths find the controls by name, so the pointers below are set the
        // same way either way.
        dates = &control<RYXDateRange>("RYXDateRange");
        range = &control<RYXRangeSelector>("RYXRangeSelector");
        agencies = &control<RYXAgencySelection>("RYXAgencySelection");
        statuses = &control<RYXPolicyStatus>("RYXPolicyStatus");
        nodes = {before, after};
        for (const auto& s : form.sites()) {
            nodes.push_back(&s->surface());
            for (const auto& n : s->children())
                nodes.push_back(n.get());
            // Every site's events go to answer with the site captured; the handler also captures
            // this, so a Screen must stay at one address while its form can raise events, which
            // holding it by unique_ptr gives.
            s->onEvent = [this, site = s.get()](EventId id, EventArgs& a) { answer(*site, id, a); };
        }
    }

    template <class C>
    C& control(std::string_view name) {
        // A reference dynamic_cast throws std::bad_cast when the site holds another type; that is
        // not a library Error, so host would let it through.
        return dynamic_cast<C&>(form.site(name).control());
    }

    Form form;
    HTextBox* before = nullptr;
    HCommandButton* after = nullptr;
    RYXDateRange* dates = nullptr;
    RYXRangeSelector* range = nullptr;
    RYXAgencySelection* agencies = nullptr;
    RYXPolicyStatus* statuses = nullptr;
    std::vector<Node*> nodes;

    // The table the agency list shows: nothing before the first read and after a failed one.
    std::optional<AgencyTable> agencyTable;
    // Chosen by a step; answer reads it on every event.
    Answer host = Answer::Nothing;
    // The replacement key for ChangeKey and DropKeyCode, and by its parity the default PickOnClick
    // sets.
    int16_t hostKey = 0;
    // Depth of nested answer calls, raised on entry and lowered on exit.
    int answering = 0;

  private:
    void answer(Site& site, EventId id, EventArgs& a) {
        ++answering;
        const auto* control = &site.control();
        // Setting KeyAscii to 0 drops the key the control was about to take.
        if (host == Answer::DropKey && id == EventId::KeyPress) a.KeyAscii = 0;
        if (host == Answer::ChangeKey && id == EventId::KeyPress) a.KeyAscii = hostKey;
        if (host == Answer::DropKeyCode && id == EventId::KeyDown) a.KeyCode = hostKey;
        // hostKey parity picks the default: 3 and -3 both give "+" (as -3 % 2 is -1), 4 gives "*".
        if (host == Answer::PickOnClick && id == EventId::Click && control == agencies)
            agencies->setDefaultSetting(hostKey % 2 ? "+" : "*");
        if (host == Answer::PickOnClick && id == EventId::Click && control == statuses)
            statuses->setDefaultSetting(hostKey % 2 ? "+" : "IF");
        // A button click on the range selector is answered by filling both range texts.
        if (host == Answer::AnswerButton && id == EventId::ButtonClick && control == range) {
            range->setStartText("100");
            range->setEndText("2000");
        }
        // A button click on the date range is answered with a start date, and ImageClick is
        // cleared.
        if (host == Answer::AnswerButton && id == EventId::ButtonClick && control == dates) {
            dates->setStartDate(Variant("01/04/2001"));
            dates->ImageClick = false;
        }
        // Reads of the criteria may raise further events that re-enter answer, so reading only
        // below depth 3 stops the recursion.
        if (host == Answer::ReadAll && answering < 3) {
            try {
                (void)dates->StartDate();
                (void)agencies->ReturnedText();
                (void)statuses->ReturnedText();
            } catch (const DataSourceError&) {
                // a pick read before any agency table was read
            } catch (const CriterionError&) {
                // a plain pick that would read as another set
            }
        }
        --answering;
    }
};

// ---- the invariants ------------------------------------------------------------------------

void checkDateBox(HMaskedEdit& box) {
    // The text is checked against the shape of the mask "##/##/####" rather than against a date,
    // since a user may leave prompts in it.
    const std::string text = box.text();
    CHECK(box.mask() == "##/##/####", "a date box lost its mask");
    // With a text shorter than 10, shaped is false and the && in the loop keeps text[i] from being
    // read.
    bool shaped = text.size() == 10 && text[2] == '/' && text[5] == '/';
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        shaped = shaped && ((text[i] >= '0' && text[i] <= '9') || text[i] == '_');
    CHECK(shaped, "date box text \"" + text + "\" is not mask-shaped");
}

// Checks the agency list against the model of the last read table and the returned criterion
// against the checked boxes and picked rows, in the syntax given.
void checkAgencies(Screen& s, bool crystal) {
    Site& site = s.form.site("RYXAgencySelection");
    auto& list = site.child<HListBox>("LstAgMast");
    const int16_t all = site.child<HCheckBox>("chkAgmast", 0).value();
    const int16_t yours = site.child<HCheckBox>("chkAgmast", 1).value();
    // Checkbox 0 is "all" and checkbox 1 is "yours"; both at once fails.
    CHECK(!(all == 1 && yours == 1), "both agency boxes checked");

    const int32_t rows = list.listCount();
    if (!s.agencyTable) {
        CHECK(rows == 0, "agency rows without a table read");
    } else {
        // Row 0 is the fixed others row, so a table of two rows shows three.
        CHECK(rows == static_cast<int32_t>(s.agencyTable->rows.size()) + 1,
              "agency rows are not the table's");
        CHECK(list.list(0) == "*   Others", "agency row 0 is not the others");
        for (int32_t r = 1; r < rows; ++r)
            CHECK(list.list(r) == s.agencyTable->rows[static_cast<size_t>(r - 1)],
                  "agency row \"" + list.list(r) + "\" is not the table's");
    }

    // The syntax is set before the read; checkScreen sets the other syntax first and the control's
    // own last, which leaves it as it was.
    s.agencies->setCrystalStyle(crystal);
    std::vector<std::string> picked;
    // The others row picks "*"; row r picks the code of table row r - 1.
    if (rows > 0 && list.selected(0)) picked.push_back("*");
    for (int32_t r = 1; r < rows; ++r)
        if (list.selected(r)) picked.push_back(s.agencyTable->codes[static_cast<size_t>(r - 1)]);
    std::string text;
    try {
        text = s.agencies->ReturnedText();
    } catch (const DataSourceError&) {
        // A missing table may fail the read only while neither box is checked.
        CHECK(!s.agencyTable && all == 0 && yours == 0, "agency pick unreadable with a table read");
        return;
    } catch (const CriterionError&) {
        // Only a plain pick that would read as another set is refused.
        std::string joined;
        bool emptyCode = false;
        for (const std::string& code : picked) {
            joined += code;
            emptyCode = emptyCode || code.empty();
        }
        // A plain pick may be refused only when a code is empty or the codes join to "+" or "-",
        // such as a lone row whose code is "-".
        CHECK(!crystal && all == 0 && yours == 0 && (emptyCode || joined == "+" || joined == "-"),
              "agency pick \"" + joined + "\" refused");
        return;
    }
    // A checked box decides the text whatever the list holds: "all" gives "+", "yours" gives "-".
    if (all == 1 || yours == 1) {
        CHECK(text == (all == 1 ? "+" : "-"), "agency box criterion \"" + text + "\"");
        return;
    }
    // Agency codes are joined with no separator in the plain syntax.
    checkCriterion(text, crystal, picked, "", "agency");
}

// The status list always has eight rows, row r standing for kStatusCodes[r], and ChkAll gives "+".
// Nothing here catches errors, so any throw from ReturnedText ends the run as a crash.
void checkStatuses(Screen& s, bool crystal) {
    Site& site = s.form.site("RYXPolicyStatus");
    auto& list = site.child<HListBox>("LstPolicyStatus");
    CHECK(list.listCount() == 8, "policy statuses lost a row");
    s.statuses->setCrystalStyle(crystal);
    const std::string text = s.statuses->ReturnedText();
    if (site.child<HCheckBox>("ChkAll").value() == 1) {
        CHECK(text == "+", "all policies not \"+\"");
        return;
    }
    std::vector<std::string> picked;
    for (int32_t r = 0; r < 8; ++r)
        if (list.selected(r)) picked.push_back(kStatusCodes[r]);
    checkCriterion(text, crystal, picked, ",", "policy status");
}

// A read period never ends before it starts (unless the host is answering a calendar image).
void checkDates(Screen& s) {
    // The other syntax is read first and the control's own last, so the control ends in the syntax
    // it had.
    for (bool crystal : {!s.dates->CrystalStyle(), s.dates->CrystalStyle()}) {
        s.dates->setCrystalStyle(crystal);
        const auto start = checkDate(s.dates->StartDate(), crystal, "StartDate");
        const auto end = checkDate(s.dates->EndDate(), crystal, "EndDate");
        // While ImageClick is set the reads are still checked for shape, but ordering and preview
        // are not.
        if (s.dates->ImageClick) continue;
        // Equal start and end days are allowed; only an end strictly earlier fails.
        CHECK(!(start && end && earlier(*end, *start)),
              "the period read ends before it starts: " + formatDate(*start) + " .. " +
                  formatDate(*end));
        // Both a missing day and a present one must agree with the preview, matched by the lambda
        // below.
        const auto preview = s.dates->previewPeriod();
        auto same = [](const std::optional<CivilDate>& a, const std::optional<CivilDate>& b) {
            return a.has_value() == b.has_value() && (!a || sameDay(*a, *b));
        };
        CHECK(same(preview.start, start) && same(preview.end, end),
              "the preview of a settled period differs from what was read");
    }
}

// readDates is fixed once per input, so some runs never read the dates and leave blank boxes as
// the user left them.
void checkScreen(Screen& s, bool readDates) {
    Site& dates = s.form.site("RYXDateRange");
    checkDateBox(dates.child<HMaskedEdit>("MskDate", 0));
    checkDateBox(dates.child<HMaskedEdit>("MskDate", 1));
    if (readDates) {  // reading fills blank dates and tidies typed ones
        checkDates(s);
        checkDateBox(dates.child<HMaskedEdit>("MskDate", 0));
        checkDateBox(dates.child<HMaskedEdit>("MskDate", 1));
    }

    Site& range = s.form.site("RYXRangeSelector");
    // Both range boxes must share one non-negative maximum length, and MaxLength must report that
    // same value.
    const int32_t length = range.child<HTextBox>("RYXT", 0).maxLength();
    CHECK(length >= 0 && length == range.child<HTextBox>("RYXT", 1).maxLength(),
          "the range boxes differ in maximum length");
    CHECK(s.range->MaxLength() == Variant(length), "MaxLength is not the boxes' length");

    // Each criterion in the other syntax first, then in its own, which is left as it was.
    for (bool crystal : {!s.agencies->CrystalStyle(), s.agencies->CrystalStyle()})
        checkAgencies(s, crystal);
    for (bool crystal : {!s.statuses->CrystalStyle(), s.statuses->CrystalStyle()})
        checkStatuses(s, crystal);
    // The events and records gathered so far, including those raised by the checks' own reads, are
    // dropped before the next step.
    s.form.clearEvents();
    for (const auto& site : s.form.sites())
        site->clearRecords();
}

// ---- the steps -----------------------------------------------------------------------------

// A call of the host: it may fail with the library's own errors, never otherwise.
template <class Call>
void host(Call&& call) {
    // Only library errors are taken as a refusal; any other exception leaves the fuzz target and
    // is reported.
    try {
        call();
    } catch (const Error&) {
    }
}

Control& anyControl(Screen& s, FuzzedDataProvider& in) {
    // Locked and Enabled are set through the Control base, so any of the four can be picked.
    Control* controls[] = {s.dates, s.range, s.agencies, s.statuses};
    return *in.PickValueInArray(controls);
}

// Each call applies one date-range property chosen by the input; dates are half date-like texts
// and half odd variants.
void setDateRange(Screen& s, FuzzedDataProvider& in) {
    RYXDateRange& d = *s.dates;
    auto date = [&] { return in.ConsumeBool() ? Variant(dateLike(in)) : oddVariant(in); };
    const std::function<void()> calls[] = {
        [&] { d.setStartDate(date()); },
        [&] { d.setEndDate(date()); },
        [&] { d.setDateStyle(oddNumber(in)); },
        [&] { d.setAllowBlank(oddNumber(in)); },
        [&] { d.setMonth(oddNumber(in)); },
        [&] {
            // The year is either from a fixed band of ordinary years or an odd number.
            d.setYear(in.ConsumeBool() ? in.ConsumeIntegralInRange(1590, 2210) : oddNumber(in));
        },
        [&] { d.setCrystalStyle(in.ConsumeBool()); },
        [&] { d.ImageClick = in.ConsumeBool(); },
        [&] { d.setCalendarPosition(oddNumber(in)); },
        [&] { d.setCaption(in.ConsumeRandomLengthString(20)); },
        [&] { d.setFootNote(in.ConsumeRandomLengthString(20)); },
        [&] { d.setShowCalendar(in.ConsumeBool()); },
        [&] { d.setFinancialYearStart(oddNumber(in)); },
        [&] { d.SelectPeriod(in.PickValueInArray(kPeriods)); },
        [&] { (void)d.d_DefaultDate(in.ConsumeIntegral<uint8_t>()); },
    };
    // A refused property set is fine as long as the error is the library's own.
    host(in.PickValueInArray(calls));
}

void setRangeSelector(Screen& s, FuzzedDataProvider& in) {
    // Known control types appear in both cases, with a leading blank and empty; random strings
    // cover the rest.
    static const char* kTypes[] = {"policyno", "PolicyNo", "name",      "familycode",
                                   "pincode",  "plan",     "phsdept",   "receiptnonsc",
                                   "date",     "Date",     " policyno", ""};
    RYXRangeSelector& r = *s.range;
    const std::function<void()> calls[] = {
        [&] {
            r.setControlType(in.ConsumeBool() ? std::string(in.PickValueInArray(kTypes))
                                              : in.ConsumeRandomLengthString(12));
        },
        [&] { r.setStartText(in.ConsumeRandomLengthString(12)); },
        [&] { r.setEndText(in.ConsumeRandomLengthString(12)); },
        [&] { r.setMaxLength(oddVariant(in)); },
        [&] { r.setTextType(static_cast<RYXRgSelTxtType>(oddNumber(in))); },
        [&] { r.setSelStart(oddVariant(in), oddVariant(in)); },
        [&] { r.setSellength(oddVariant(in), oddVariant(in)); },
        [&] { r.setCaption(in.ConsumeRandomLengthString(12)); },
        [&] { r.setFootNote(in.ConsumeRandomLengthString(12)); },
        [&] { r.setButtonVisible(in.ConsumeBool()); },
        [&] {
            (void)r.SelStart(oddVariant(in));
            (void)r.Sellength(oddVariant(in));
        },
    };
    host(in.PickValueInArray(calls));
}

// Keeps the model in step with the control: in run mode, the name's expected contents decide
// whether the read must succeed, and the model becomes that table or nothing.
void setDatabaseName(Screen& s, const std::string& name) {
    if (!s.form.userMode()) {  // the designer keeps the name and reads nothing
        s.agencies->setDatabaseName(name);
        CHECK(s.agencies->DatabaseName() == name, "DatabaseName not kept in the designer");
        return;
    }
    // The expected contents come from the harness's own databases model; an empty optional means
    // the file must fail to read.
    auto expected = Databases::contents(name);
    try {
        s.agencies->setDatabaseName(name);
        CHECK(expected.has_value(), "agency list filled from an unreadable file " + name);
        s.agencyTable = std::move(expected);
    } catch (const DataSourceError& e) {
        CHECK(!expected, "agency list not filled from a readable file " + name + ": " + e.what());
        // A failed read must say which file failed.
        CHECK(std::string(e.what()).find(name) != std::string::npos,
              std::string("the database error does not name the file: ") + e.what());
        // After a failed read the model holds no table, so the list must show no rows.
        s.agencyTable.reset();
    }
}

// Unlike the other property steps the call is not wrapped in host: setDatabaseName handles
// database errors itself and checks them, while the remaining entries wrap their own calls.
void setAgencies(Screen& s, FuzzedDataProvider& in) {
    RYXAgencySelection& a = *s.agencies;
    const auto& names = databases().names();
    const std::function<void()> calls[] = {
        [&] { setDatabaseName(s, names[in.ConsumeIntegralInRange<size_t>(0, names.size() - 1)]); },
        [&] { host([&] { a.setDefaultSetting(oddVariant(in)); }); },
        [&] { host([&] { a.setCrystalStyle(in.ConsumeBool()); }); },
        [&] { host([&] { a.setForeColor(oddColor(in)); }); },
        [&] { host([&] { a.setButtonBackColor(oddColor(in)); }); },
        [&] { databases().replaceLive(in.ConsumeIntegralInRange<size_t>(0, 3)); },
    };
    // replaceLive changes a database file behind the control without touching the model, so the
    // list must keep the rows of the table last read.
    in.PickValueInArray(calls)();
}

// Reading DefaultSetting is included as one of the host's calls.
void setStatuses(Screen& s, FuzzedDataProvider& in) {
    RYXPolicyStatus& p = *s.statuses;
    const std::function<void()> calls[] = {
        [&] { p.setDefaultSetting(oddVariant(in)); },
        [&] { p.setCrystalStyle(in.ConsumeBool()); },
        [&] { p.setForeColor(oddColor(in)); },
        [&] { (void)p.DefaultSetting(); },
    };
    host(in.PickValueInArray(calls));
}

// One to six pieces, each either a listed key notation, including a lone "{", or up to three
// random characters.
std::string keyNotation(FuzzedDataProvider& in) {
    static const char* kKeys[] = {"{TAB}",  "+{TAB}",  "{HOME}",  "{END}",  "{DEL}",   "{BS}",
                                  "{LEFT}", "{RIGHT}", "{UP}",    "{DOWN}", "{ENTER}", "~",
                                  "%p",     "%a",      "%{DOWN}", "^x",     "/",       "1",
                                  "5",      "9",       "0",       " ",      "a",       "Z",
                                  "-",      "{INS}",   "{ESC}",   "{"};
    std::string keys;
    const int n = in.ConsumeIntegralInRange(1, 6);
    for (int i = 0; i < n; ++i)
        keys += in.ConsumeBool() ? std::string(in.PickValueInArray(kKeys))
                                 : in.ConsumeRandomLengthString(3);
    return keys;
}

// Named virtual keys, letters and digits by their character codes and the listed number, or any
// 16-bit value.
int16_t anyKeyCode(FuzzedDataProvider& in) {
    static const int16_t kCodes[] = {
        vk::Back, vk::Tab, vk::Return, vk::Escape, vk::Space,  vk::End,    vk::Home,
        vk::Left, vk::Up,  vk::Right,  vk::Down,   vk::Insert, vk::Delete, vk::Divide,
        'A',      'P',     'Z',        '0',        '5',        '9',        191};
    return in.ConsumeBool() ? in.PickValueInArray(kCodes) : in.ConsumeIntegral<int16_t>();
}

// nodes always holds the text box and the button, so the range is never empty.
Node& anyNode(Screen& s, FuzzedDataProvider& in) {
    return *s.nodes[in.ConsumeIntegralInRange<size_t>(0, s.nodes.size() - 1)];
}

// The form holds at least the four control sites, so the range is never empty.
Site& anySite(Screen& s, FuzzedDataProvider& in) {
    return *s.form.sites()[in.ConsumeIntegralInRange<size_t>(0, s.form.sites().size() - 1)];
}

// Saves the screen, closes it and opens the saved form on a new screen; the new screen saves
// the same document.
void saveAndReload(std::unique_ptr<Screen>& s, CivilDate today) {
    // The document is saved before the old screen goes, and the new screen reopens it in the same
    // mode.
    const std::string saved = formToJson(s->form);
    auto reopened = std::make_unique<Screen>(&saved, today, s->form.userMode());
    // A load that loses or alters any property shows as a differing second save.
    CHECK(formToJson(reopened->form) == saved, "a saved form does not load as it was saved:\n" +
                                                   saved + "\n---\n" + formToJson(reopened->form));
    // The new Screen starts with no table in its model, so in the designer the loaded list must
    // show no rows, and in run mode the first database is named again.
    s = std::move(reopened);
    // The host names the agency database again once the screen is open.
    if (s->form.userMode()) setDatabaseName(*s, databases().names().front());
}

// One user or host action chosen by the input; the invariants are checked by the caller after it.
void step(std::unique_ptr<Screen>& screen, FuzzedDataProvider& in, CivilDate today) {
    Screen& s = *screen;
    Form& f = s.form;
    // Sends one mouse event through a pointer to a Form member, with any button and shift values
    // and any finite coordinates.
    auto mouse = [&](auto event) {
        Node& n = anyNode(s, in);
        const auto button = in.ConsumeIntegral<int16_t>();
        const auto shift = in.ConsumeIntegral<int16_t>();
        const float x = in.ConsumeFloatingPoint<float>(), y = in.ConsumeFloatingPoint<float>();
        (f.*event)(n, button, shift, x, y);
    };
    // What the user does never fails; what the host does may fail with the library's errors.
    const std::function<void()> actions[] = {
        [&] { f.click(anyNode(s, in)); },
        [&] { f.doubleClick(anyNode(s, in)); },
        [&] { mouse(&Form::mouseDown); },
        [&] { mouse(&Form::mouseMove); },
        [&] { mouse(&Form::mouseUp); },
        [&] {
            const bool agencies = in.ConsumeBool();
            auto& list = f.site(agencies ? "RYXAgencySelection" : "RYXPolicyStatus")
                             .child<HListBox>(agencies ? "LstAgMast" : "LstPolicyStatus");
            // The agency list is empty with no table read, and a row range of 0 to -1 cannot be
            // asked for, so the click is skipped.
            if (list.listCount() > 0)
                f.clickRow(list, in.ConsumeIntegralInRange<int32_t>(0, list.listCount() - 1));
        },
        [&] { f.press(anyKeyCode(in), in.ConsumeIntegralInRange<int16_t>(0, 7)); },
        [&] { f.type(in.ConsumeRandomLengthString(8)); },
        [&] { f.type(dateLike(in)); },
        [&] { f.keys(keyNotation(in)); },
        [&] { in.ConsumeBool() ? f.tab() : f.shiftTab(); },
        [&] { f.focusControl(anySite(s, in)); },
        [&] { host([&] { f.setFocus(anyNode(s, in)); }); },
        [&] {
            f.accessKey(anySite(s, in),
                        in.ConsumeBool() ? int16_t{13} : in.ConsumeIntegral<int16_t>());
        },
        [&] { f.setInsertToggle(in.ConsumeBool()); },
        [&] { host([&] { anyControl(s, in).setLocked(in.ConsumeBool()); }); },
        [&] { host([&] { anyControl(s, in).setEnabled(in.ConsumeBool()); }); },
        [&] { setDateRange(s, in); },
        [&] { setRangeSelector(s, in); },
        [&] { setAgencies(s, in); },
        [&] { setStatuses(s, in); },
        [&] {
            // 0 to 6 covers all seven Answer values.
            s.host = static_cast<Answer>(in.ConsumeIntegralInRange(0, 6));
            s.hostKey = in.ConsumeIntegral<int16_t>();
        },
        [&] { checkDates(s); },
        [&] { saveAndReload(screen, today); },
        [&] { f.setUserMode(!f.userMode()); },
        [&] {  // a paste: a text put on the clipboard, then Ctrl+V or Shift+Insert
            // Half the pastes are date-like texts, which the date boxes may take.
            f.setClipboard(in.ConsumeBool() ? dateLike(in) : in.ConsumeRandomLengthString(12));
            in.ConsumeBool() ? f.press('V', shift::Ctrl) : f.press(vk::Insert, shift::Shift);
        },
        [&] {
            // The site is chosen before host runs, and a host resize may fail only with library
            // errors.
            Site& site = anySite(s, in);
            host([&] {
                site.resizeByHost(in.ConsumeFloatingPoint<float>(),
                                  in.ConsumeFloatingPoint<float>());
            });
        },
    };
    // The chosen action runs unwrapped; each host call inside wraps itself in host.
    in.PickValueInArray(actions)();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Days stop at 28 so that any year and month give a real day.
    const CivilDate today{in.ConsumeIntegralInRange(1000, 9999), in.ConsumeIntegralInRange(1, 12),
                          in.ConsumeIntegralInRange(1, 28)};
    // Fixed for the whole input: either every step reads the dates or none does.
    const bool readDatesEveryStep = in.ConsumeBool();
    // The live database is put back to its first contents, so an input does not start from the one
    // left by the previous input.
    databases().replaceLive(0);
    auto screen = std::make_unique<Screen>(nullptr, today, true);
    // Run mode reads the first database, so the model begins with its table.
    setDatabaseName(*screen, databases().names().front());
    // At most 200 steps, ending early when the input is used up.
    for (int steps = 0; steps < 200 && in.remaining_bytes() > 0; ++steps) {
        step(screen, in, today);
        // Every step is followed by the full set of invariants.
        checkScreen(*screen, readDatesEveryStep);
    }
    return 0;
}
