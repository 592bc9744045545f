// The headless agency control where its work grows with the agency table: filling the list,
// building the criterion text, and selecting every row.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <memory>

#include "benchmarks.h"
#include "ryx/agency_selection.h"
#include "ryx/common/list_rows.h"
#include "ryx/common/type_ahead.h"
#include "ryx/headless/form.h"
#include "ryx/sqlite/sqlite_record_source.h"

namespace ryx::bench {
namespace {

// An agency control on a headless form in run mode, reading SQLite files.
struct AgencyForm {
    AgencyForm() {
        form.setRecordSourceFactory(sqlite::makeRecordSource);
        control = &form.add<RYXAgencySelection>("ag", 2820, 1740);
        auto& site = form.site("ag");
        list = &site.child<headless::HListBox>("LstAgMast");
        all = &site.child<headless::HCheckBox>("chkAgmast", 0);
    }
    headless::Form form;
    RYXAgencySelection* control;
    headless::HListBox* list;
    headless::HCheckBox* all;
};

// A control filled from the table with every agency row picked: "All Agencies", then a click
// on "*   Others" takes it off and leaves pick mode. Kept between repetitions; the record of
// the events that other benchmarks raised on it is emptied each time it is handed out, so that
// no benchmark measures the growth of a record left by another.
AgencyForm& pickedForm(const AgencyTable& table) {
    static std::map<size_t, std::unique_ptr<AgencyForm>> forms;
    auto& form = forms[table.rows];
    if (!form) {
        form = std::make_unique<AgencyForm>();
        form->control->setDatabaseName(table.file.string());
        form->form.click(*form->all);
        form->form.clickRow(*form->list, 0);
    }
    form->form.clearEvents();
    return *form;
}

const std::vector<std::string>& codesOf(const AgencyTable& table) {
    static std::map<size_t, std::vector<std::string>> codes;
    auto& c = codes[table.rows];
    if (c.empty()) c = readCodes(table.file);
    return c;
}

// ---- fill ----------------------------------------------------------------------------------

void fillAgency(benchmark::State& state, const AgencyTable& table) {
    AgencyForm f;
    for (auto _ : state)
        f.control->setDatabaseName(table.file.string());
    if (f.list->listCount() != static_cast<int32_t>(table.rows) + 1)
        state.SkipWithError("the list does not hold every agency");
}

// Prepare, step, and copy both columns into a vector of strings.
void fillStrings(benchmark::State& state, const AgencyTable& table) {
    std::vector<std::string> values;
    for (auto _ : state) {
        values.clear();
        sqlite3* db = nullptr;
        sqlite3_open_v2(table.file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, kAgencyQuery, -1, &query, nullptr);
        while (sqlite3_step(query) == SQLITE_ROW) {
            for (int column = 0; column < 2; ++column) {
                const auto* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(query, column));
                values.emplace_back(text, static_cast<size_t>(sqlite3_column_bytes(query, column)));
            }
        }
        sqlite3_finalize(query);
        sqlite3_close(db);
        benchmark::DoNotOptimize(values.data());
    }
    if (values.size() != 2 * table.rows) state.SkipWithError("the query missed rows");
}

// ---- criterion text ------------------------------------------------------------------------

void textAgency(benchmark::State& state, const AgencyTable& table, bool crystal) {
    AgencyForm& f = pickedForm(table);
    f.control->setCrystalStyle(crystal);
    size_t length = 0;
    for (auto _ : state) {
        std::string text = f.control->ReturnedText();
        length = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(length);
}

// The same codes joined into one reserved string: quoted and comma-separated in brackets for
// the formula form, end to end for the plain form. Not inlined, so that callgrind can count it
// beside ReturnedText.
[[gnu::noinline]] std::string joinCodes(const std::vector<std::string>& codes, size_t total,
                                        bool crystal) {
    std::string text;
    text.reserve(total);
    if (crystal) {
        text += '[';
        for (const std::string& c : codes) {
            if (text.size() > 1) text += ',';
            text += '"';
            text += c;
            text += '"';
        }
        text += ']';
    } else {
        for (const std::string& c : codes)
            text += c;
    }
    return text;
}

void textJoin(benchmark::State& state, const AgencyTable& table, bool crystal) {
    const std::vector<std::string>& codes = codesOf(table);
    size_t total = 2;
    for (const std::string& c : codes)
        total += c.size() + 3;
    size_t length = 0;
    for (auto _ : state) {
        std::string text = joinCodes(codes, total, crystal);
        length = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(length);
}

// ---- selection -----------------------------------------------------------------------------

// "All Agencies" selects every row; a click on one row takes it off and leaves pick mode.
void selectAgency(benchmark::State& state, const AgencyTable& table) {
    AgencyForm& f = pickedForm(table);
    size_t clicks = 0;
    for (auto _ : state) {
        f.form.click(*f.all);
        f.form.clickRow(*f.list, 1);
        if (++clicks % 1024 == 0) f.form.clearEvents();  // as a host reads them now and then
    }
    if (f.all->value() != 0 || f.list->selected(1) || !f.list->selected(2))
        state.SkipWithError("the clicks did not select as expected");
    f.form.clickRow(*f.list, 0);  // back to every agency row picked, "*   Others" not
    f.form.clickRow(*f.list, 1);
    f.form.clearEvents();
}

void selectFlags(benchmark::State& state, const AgencyTable& table) {
    std::vector<uint8_t> flags(table.rows + 1);
    for (auto _ : state) {
        std::fill(flags.begin(), flags.end(), uint8_t{1});
        flags[1] = 0;
        benchmark::DoNotOptimize(flags.data());
        benchmark::ClobberMemory();
    }
}

// ---- type-ahead ----------------------------------------------------------------------------

// The clerk types the code of an agency half way down the list, a key at a time: each key moves
// the current row to the first row that starts with what was typed so far.
void typeAheadAgency(benchmark::State& state, const AgencyTable& table) {
    AgencyForm& f = pickedForm(table);
    const std::string& code = codesOf(table)[table.rows / 2];
    f.form.setFocus(*f.list);
    for (auto _ : state) {
        f.form.advanceClock(std::chrono::seconds(2));  // a pause: the search starts afresh
        f.form.type(code);
        f.form.clearEvents();
    }
    if (!f.list->list(f.list->listIndex()).starts_with(code))
        state.SkipWithError("type-ahead did not reach the typed code");
    state.counters["keys"] = static_cast<double>(code.size());
}

// The same keys answered by looking at the rows one by one from the top.
void typeAheadScan(benchmark::State& state, const AgencyTable& table) {
    AgencyForm& f = pickedForm(table);
    const std::string& code = codesOf(table)[table.rows / 2];
    auto startsWith = [](const std::string& text, std::string_view prefix) {
        if (text.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) !=
                std::tolower(static_cast<unsigned char>(prefix[i])))
                return false;
        return true;
    };
    int32_t found = -1;
    for (auto _ : state) {
        for (size_t typed = 1; typed <= code.size(); ++typed) {
            const std::string_view prefix(code.data(), typed);
            for (found = 0; found < f.list->listCount(); ++found)
                if (startsWith(f.list->list(found), prefix)) break;
        }
        benchmark::DoNotOptimize(found);
    }
}

// A key held down on a list of the table's codes that holds one code of 100,000 characters: each
// key adds a character to the text typed so far. The last thousand keys of the code, against
// its first thousand: a key must cost the same however much was typed before it.
constexpr size_t kLongCode = 100000;
constexpr size_t kHeldKeys = 1000;

struct HeldKey {
    std::vector<std::string> codes;  // in code order, the long one among them
    common::ListRows rows;           // asked for their texts as the agency list asks
    common::TypeAhead late;          // the search with all but the last kHeldKeys typed
    common::TypeAhead::Clock::time_point at{};
    int32_t longRow = -1;
};

const HeldKey& heldKey(const AgencyTable& table) {
    static std::map<size_t, std::unique_ptr<HeldKey>> made;
    auto& held = made[table.rows];
    if (held) return *held;
    held = std::make_unique<HeldKey>();
    HeldKey& h = *held;
    h.codes = codesOf(table);
    const std::string code(kLongCode, 'A');
    const auto at = std::lower_bound(h.codes.begin(), h.codes.end(), code);
    h.longRow = static_cast<int32_t>(at - h.codes.begin());
    h.codes.insert(at, code);
    h.rows.add(static_cast<int32_t>(h.codes.size()),
               [&codes = h.codes](int32_t row, std::string& text) {
                   text = codes[static_cast<size_t>(row)];
               });
    h.at += std::chrono::seconds(10);
    for (size_t k = 0; k < kLongCode - kHeldKeys; ++k) {
        h.at += std::chrono::milliseconds(30);
        h.late.key(h.rows, U'a', h.at);
    }
    return h;
}

// Types `keys` more of the held key after what `typeAhead` holds; the row the last one reached.
int32_t holdKey(const HeldKey& h, common::TypeAhead& typeAhead, size_t keys) {
    auto at = h.at;
    int32_t row = -1;
    for (size_t k = 0; k < keys; ++k) {
        at += std::chrono::milliseconds(30);
        row = typeAhead.key(h.rows, U'a', at);
    }
    return row;
}

void heldKeyLate(benchmark::State& state, const AgencyTable& table) {
    const HeldKey& h = heldKey(table);
    int32_t row = -1;
    for (auto _ : state) {
        common::TypeAhead typeAhead = h.late;
        row = holdKey(h, typeAhead, kHeldKeys);
    }
    if (row != h.longRow) state.SkipWithError("the held key left the long code");
}

void heldKeyEarly(benchmark::State& state, const AgencyTable& table) {
    const HeldKey& h = heldKey(table);
    int32_t row = -1;
    for (auto _ : state) {
        common::TypeAhead typeAhead;
        row = holdKey(h, typeAhead, kHeldKeys);
    }
    if (row != h.longRow) state.SkipWithError("the held key did not reach the long code");
}

}  // namespace

std::string rowsText(size_t rows) {
    std::string digits = std::to_string(rows), text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

void registerAgencyBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs) {
    for (const AgencyTable& t : tables.all()) {
        const std::string layout = t.covering ? "covering" : "plain";
        registerPair(
            pairs, "Fill/" + std::to_string(t.rows) + "/" + layout,
            "Fill " + rowsText(t.rows) + (t.covering ? ", covering index" : ""), 1.2,
            [&t](benchmark::State& s) { fillAgency(s, t); },
            [&t](benchmark::State& s) { fillStrings(s, t); });
    }
    for (const AgencyTable& t : tables.all()) {
        if (t.covering) continue;
        for (bool crystal : {true, false}) {
            registerPair(
                pairs,
                std::string("Text/") + std::to_string(t.rows) + (crystal ? "/formula" : "/plain"),
                "Criterion text " + rowsText(t.rows) + (crystal ? ", formula" : ", plain"), 1.5,
                [&t, crystal](benchmark::State& s) { textAgency(s, t, crystal); },
                [&t, crystal](benchmark::State& s) { textJoin(s, t, crystal); });
        }
    }
    const AgencyTable& big = tables.get(tables.all().back().rows, false);
    registerPair(
        pairs, "Select/" + std::to_string(big.rows), "Selection " + rowsText(big.rows), 3.0,
        [&big](benchmark::State& s) { selectAgency(s, big); },
        [&big](benchmark::State& s) { selectFlags(s, big); });
    // A code typed into the list, against a scan from the top for every key.
    registerPair(
        pairs, "TypeAhead/" + std::to_string(big.rows), "Type-ahead, 6 keys, " + rowsText(big.rows),
        0.01, [&big](benchmark::State& s) { typeAheadAgency(s, big); },
        [&big](benchmark::State& s) { typeAheadScan(s, big); });
    // The last thousand keys of a key held along a code of 100,000 characters, against the
    // first thousand.
    registerPair(
        pairs, "HeldKey/" + std::to_string(big.rows), "Held key, keys 99,001-100,000 / 1-1,000",
        1.5, [&big](benchmark::State& s) { heldKeyLate(s, big); },
        [&big](benchmark::State& s) { heldKeyEarly(s, big); });
}

}  // namespace ryx::bench
