// A criteria set as its JSON document: written with every choice in the words of the format,
// read strictly, so that a key misspelt in a hand-written set is an error rather than a choice
// quietly left out.
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ryx/control.h"
#include "ryx/criteria/criteria_set.h"
#include "ryx/criteria/sql_condition.h"
#include "ryx/date_text.h"
#include "ryx/errors.h"

namespace ryx::criteria {
namespace {

using nlohmann::json;

// Preset keys in the order of RYXDtRgPeriod. presetKey indexes them by the enum's value, and
// presetOfKey returns kPeriods at the same index, so the orders must match.
constexpr std::array<std::string_view, 8> kPresetKeys = {
    "thisMonth",         "lastMonth",         "thisQuarter", "lastQuarter",
    "thisFinancialYear", "lastFinancialYear", "yearToDate",  "financialYearToDate"};

// The agency kinds as written. entry() picks them by index and the reader maps each index through
// kinds[] in agencies(), so the order is shared. "others" is the Picked kind with only the others
// row.
constexpr std::array<std::string_view, 6> kAgencyKinds = {"all",    "table",  "others",
                                                          "picked", "allBut", "tableBut"};

// Refuses text that is not UTF-8 and names where it stood; JSON text must be UTF-8, and nlohmann's
// dump would otherwise throw without saying where.
json text(std::string_view value, const std::string& where) {
    if (invalidUtf8At(value) != std::string_view::npos)
        throw InvalidValueError("the criteria set cannot hold " + where +
                                ": its text is not UTF-8");
    return std::string(value);
}

// Each item is checked under its own index, as in "controls.a.codes[3]".
json texts(const std::vector<std::string>& values, const std::string& where) {
    json list = json::array();
    for (size_t i = 0; i < values.size(); ++i)
        list.push_back(text(values[i], where + "[" + std::to_string(i) + "]"));
    return list;
}

// A blank date is written as null, which the reader's date() takes back as blank; any other date
// is written as yyyy-mm-dd.
json dateValue(const std::optional<CivilDate>& day) {
    return day ? json(isoDate(*day)) : json(nullptr);
}

// Writes one choice with exactly the keys the reader accepts for its type, so onlyKeys passes
// whatever toJson writes.
json entry(const std::string& where, const ControlChoice& choice) {
    return std::visit(
        [&](const auto& c) -> json {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, StatusChoice>) {
                // An empty list means every status and is written as "all"; the reader refuses an
                // empty list, so each meaning has a single form.
                return {{"type", "RYXPolicyStatus"},
                        {"statuses",
                         c.codes.empty() ? json("all") : texts(c.codes, where + ".statuses")}};
            } else if constexpr (std::is_same_v<C, AgencyChoice>) {
                json e = {{"type", "RYXAgencySelection"}};
                // Picked with others and no codes is the others row alone, written as "others"
                // rather than as "picked" with an empty list.
                const bool onlyOthers =
                    c.kind == AgencyChoice::Kind::Picked && c.others && c.codes.empty();
                using Kind = AgencyChoice::Kind;
                // Index 2, "others", is reached only through onlyOthers; every other kind maps to
                // its own place, e.g. TableBut to 5.
                e["agencies"] = onlyOthers ? "others"
                                           : kAgencyKinds[c.kind == Kind::Every    ? 0
                                                          : c.kind == Kind::Table  ? 1
                                                          : c.kind == Kind::Picked ? 3
                                                          : c.kind == Kind::AllBut ? 4
                                                                                   : 5];
                // Picked always writes others, even when false, so "picked" with no codes and
                // others false is written with "codes": [].
                if (c.kind == Kind::Picked && !onlyOthers) {
                    e["codes"] = texts(c.codes, where + ".codes");
                    e["others"] = c.others;
                }
                // The left-out kinds carry codes but no others, a key the reader refuses outside
                // "picked".
                if (c.kind == Kind::AllBut || c.kind == Kind::TableBut)
                    e["codes"] = texts(c.codes, where + ".codes");
                return e;
            } else if constexpr (std::is_same_v<C, DateChoice>) {
                // A preset is written with its month and no dates, the dates form without the
                // month; the reader tells the two apart by "preset".
                if (c.preset)
                    return {{"type", "RYXDateRange"},
                            {"preset", presetKey(*c.preset)},
                            {"financialYearStart", c.financialYearStart}};
                return {{"type", "RYXDateRange"},
                        {"start", dateValue(c.start)},
                        {"end", dateValue(c.end)}};
            } else {
                // All three range texts are checked for UTF-8, each under its own place.
                return {{"type", "RYXRangeSelector"},
                        {"kind", text(c.kind, where + ".kind")},
                        {"start", text(c.start, where + ".start")},
                        {"end", text(c.end, where + ".end")}};
            }
        },
        choice);
}

// ---- reading ---------------------------------------------------------------------------------

// Reads one document, naming the place of every fault.
class Reader {
  public:
    // Only the view is kept, so the text that source refers to must outlive the reader.
    explicit Reader(std::string_view source) : source_(source) {}

    // The message names the source and then the place, e.g. "... is no criteria set:
    // controls.period.preset "x" is no preset period".
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw InvalidValueError(std::string(source_) + " is no criteria set: " + where + " " +
                                what);
    }

    // The type must match exactly. nlohmann reads 3 as number_unsigned but -1 as number_integer
    // and 3.0 as number_float, so asking for number_unsigned refuses the last two.
    const json& member(const json& object, const std::string& key, const std::string& where,
                       json::value_t type) const {
        const auto found = object.find(key);
        if (found == object.end()) fail(where, "has no \"" + key + "\"");
        if (found->type() != type) fail(where + "." + key, "is not " + typeName(type));
        return *found;
    }

    std::string textOf(const json& value, const std::string& where) const {
        if (!value.is_string()) fail(where, "is not a text");
        return value.get<std::string>();
    }

    // Each item is read as a text on its own, so a wrong item is named by its index.
    std::vector<std::string> textsOf(const json& value, const std::string& where) const {
        if (!value.is_array()) fail(where, "is not a list");
        std::vector<std::string> out;
        out.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i)
            out.push_back(textOf(value[i], where + "[" + std::to_string(i) + "]"));
        return out;
    }

    // Any key outside keys fails at once, which is how a misspelt key in a hand-written set is
    // caught.
    void onlyKeys(const json& object, const std::string& where,
                  std::initializer_list<std::string_view> keys) const {
        for (const auto& [key, value] : object.items())
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                fail(where + "." + key, "is no key of this control");
    }

    // The format is checked first, then "controls"; other top-level keys fail only after both are
    // found.
    CriteriaSet read(const json& doc) const {
        if (!doc.is_object()) fail("the document", "is not a JSON object");
        const json& format = member(doc, "format", "the document", json::value_t::string);
        if (format.get<std::string>() != kCriteriaSetFormat)
            fail("format", "\"" + format.get<std::string>() + "\" is not \"" +
                               std::string(kCriteriaSetFormat) + "\"");
        const json& controls = member(doc, "controls", "the document", json::value_t::object);
        onlyKeys(doc, "the document", {"format", "controls"});
        CriteriaSet set;
        // Each control is read with its place given as "controls.<name>".
        for (const auto& [name, e] : controls.items())
            set.controls.emplace(name, control(e, "controls." + name));
        return set;
    }

  private:
    // Words for the types member is asked for here: text, object and number_unsigned; every type
    // not listed reads as a whole number.
    static std::string typeName(json::value_t type) {
        switch (type) {
            case json::value_t::string:
                return "a text";
            case json::value_t::object:
                return "an object";
            case json::value_t::array:
                return "a list";
            case json::value_t::boolean:
                return "true or false";
            default:
                return "a whole number";
        }
    }

    // Dispatches on "type"; fail throws, so control never falls off the end of the function.
    ControlChoice control(const json& e, const std::string& where) const {
        if (!e.is_object()) fail(where, "is not an object");
        const std::string type = member(e, "type", where, json::value_t::string).get<std::string>();
        if (type == "RYXPolicyStatus") return statuses(e, where);
        if (type == "RYXAgencySelection") return agencies(e, where);
        if (type == "RYXDateRange") return dates(e, where);
        if (type == "RYXRangeSelector") return range(e, where);
        fail(where + ".type", "\"" + type + "\" is none of the four controls");
    }

    StatusChoice statuses(const json& e, const std::string& where) const {
        onlyKeys(e, where, {"type", "statuses"});
        const auto found = e.find("statuses");
        if (found == e.end()) fail(where, "has no \"statuses\"");
        // Only the exact text "all" is accepted as a text; "All" or any other text fails below as
        // neither.
        if (found->is_string() && found->get<std::string>() == "all") return {};
        if (!found->is_array()) fail(where + ".statuses", "is neither \"all\" nor a list");
        StatusChoice c{textsOf(*found, where + ".statuses")};
        // An empty list fails so that "all" stays the only way to ask for every status.
        if (c.codes.empty()) fail(where + ".statuses", "lists no status: write \"all\"");
        return c;
    }

    AgencyChoice agencies(const json& e, const std::string& where) const {
        onlyKeys(e, where, {"type", "agencies", "codes", "others"});
        const std::string kind =
            member(e, "agencies", where, json::value_t::string).get<std::string>();
        const auto at = std::find(kAgencyKinds.begin(), kAgencyKinds.end(), kind);
        // A kind outside the six fails, and the message lists the valid names.
        if (at == kAgencyKinds.end())
            fail(where + ".agencies",
                 "\"" + kind + "\" is none of all, table, others, picked, allBut, tableBut");
        AgencyChoice c;
        using Kind = AgencyChoice::Kind;
        const Kind kinds[] = {Kind::Every,  Kind::Table,  Kind::Picked,
                              Kind::Picked, Kind::AllBut, Kind::TableBut};
        // kinds[] stands at the same indices as kAgencyKinds: "others" (2) and "picked" (3) both
        // give Picked.
        c.kind = kinds[at - kAgencyKinds.begin()];
        const bool listed = kind == "picked" || kind == "allBut" || kind == "tableBut";
        // codes must be present exactly for the listed kinds: "all" with codes fails, and "allBut"
        // without them fails; an empty list is allowed.
        if (e.contains("codes") != listed)
            fail(where, listed ? "has no \"codes\"" : "lists codes for \"" + kind + "\"");
        if (e.contains("others") && kind != "picked")
            fail(where + ".others", "belongs to \"picked\" alone");
        if (listed) c.codes = textsOf(e["codes"], where + ".codes");
        // The others kind has no key for the flag, so the kind sets it; for picked it comes from
        // the optional "others" key.
        if (kind == "others") c.others = true;
        if (e.contains("others")) {
            if (!e["others"].is_boolean()) fail(where + ".others", "is not true or false");
            c.others = e["others"].get<bool>();
        }
        return c;
    }

    std::optional<CivilDate> date(const json& e, const std::string& key,
                                  const std::string& where) const {
        const auto found = e.find(key);
        if (found == e.end()) fail(where, "has no \"" + key + "\"");
        if (found->is_null()) return std::nullopt;
        const std::string iso = textOf(*found, where + "." + key);
        int y = 0, m = 0, d = 0;
        char end = 0;
        // The size of 10 and the dashes at 4 and 7 fix the layout. sscanf returns 4 when anything
        // follows the day, so "2001-05-1x" fails. y below 1000 refuses a signed or short year such
        // as "-999-01-01".
        if (iso.size() != 10 || std::sscanf(iso.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &end) != 3 ||
            iso[4] != '-' || iso[7] != '-' || y < 1000 || m < 1 || m > 12 || d < 1 ||
            d > d_DaysInMonth(m, y))
            fail(where + "." + key, "\"" + iso + "\" is no day written yyyy-mm-dd");
        return CivilDate{y, m, d};
    }

    DateChoice dates(const json& e, const std::string& where) const {
        DateChoice c;
        // The presence of "preset" chooses the form, and onlyKeys then refuses the other form's
        // keys, such as "start" beside a preset.
        if (!e.contains("preset")) {
            onlyKeys(e, where, {"type", "start", "end"});
            // Both dates are required keys, but either may be null for a blank date.
            c.start = date(e, "start", where);
            c.end = date(e, "end", where);
            return c;
        }
        onlyKeys(e, where, {"type", "preset", "financialYearStart"});
        // preset must be a text naming one of kPresetKeys.
        const std::string key = textOf(e["preset"], where + ".preset");
        c.preset = presetOfKey(key);
        if (!c.preset) fail(where + ".preset", "\"" + key + "\" is no preset period");
        // The month must be a non-negative whole number; the range check then refuses 0 and 13.
        const json& month = member(e, "financialYearStart", where, json::value_t::number_unsigned);
        if (month.get<uint64_t>() < 1 || month.get<uint64_t>() > 12)
            fail(where + ".financialYearStart", "is not a month from 1 to 12");
        c.financialYearStart = static_cast<int>(month.get<uint64_t>());
        return c;
    }

    RangeChoice range(const json& e, const std::string& where) const {
        onlyKeys(e, where, {"type", "kind", "start", "end"});
        // kind, start and end are all required texts; empty ones are accepted.
        return {member(e, "kind", where, json::value_t::string).get<std::string>(),
                member(e, "start", where, json::value_t::string).get<std::string>(),
                member(e, "end", where, json::value_t::string).get<std::string>()};
    }

    std::string_view source_;
};

// Nesting is counted before parsing, so that a document of a million brackets is refused at
// once rather than built and torn down.
bool nestedTooDeep(std::string_view document) {
    // Depth counts the open brackets outside texts; the brackets inside {"a":"[[["} are not
    // counted.
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < document.size(); ++i) {
        const char c = document[i];
        if (inText) {
            // A backslash skips the next byte, so an escaped quote inside a text does not end it.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // Stops as soon as the limit is passed, without scanning the rest.
            if (++depth > kMaxCriteriaSetDepth) return true;
        } else if (c == ']' || c == '}') {
            // Extra closers can take depth below zero; the parser refuses such a document
            // afterwards.
            --depth;
        }
    }
    return false;
}

}  // namespace

std::string_view presetKey(RYXDtRgPeriod period) {
    // at() throws std::out_of_range for a period past the eighth key.
    return kPresetKeys.at(static_cast<size_t>(period));
}

std::optional<RYXDtRgPeriod> presetOfKey(std::string_view key) {
    // Searches the eight keys in order; an unknown key gives nullopt, which the reader reports.
    for (size_t i = 0; i < kPresetKeys.size(); ++i)
        if (kPresetKeys[i] == key) return kPeriods[i];
    return std::nullopt;
}

std::string toJson(const CriteriaSet& set) {
    json controls = json::object();
    for (const auto& [name, choice] : set.controls) {
        const std::string where = "controls." + name;
        // The name is checked for UTF-8 and its JSON value dropped, since a key does not otherwise
        // pass through text().
        text(name, where);
        controls[name] = entry(where, choice);
    }
    const json doc = {{"format", kCriteriaSetFormat}, {"controls", controls}};
    // Indented by two spaces and ended with a newline.
    return doc.dump(2) + "\n";
}

CriteriaSet readCriteriaSet(std::string_view document, std::string_view source) {
    const Reader reader(source);
    // Too large a document is refused before any parsing, and so is too deep a nesting below.
    if (document.size() > kMaxCriteriaSetBytes)
        reader.fail("the document", "has " + std::to_string(document.size()) +
                                        " bytes, more than the " +
                                        std::to_string(kMaxCriteriaSetBytes) + " a set may have");
    if (nestedTooDeep(document))
        reader.fail("the document",
                    "is nested deeper than " + std::to_string(kMaxCriteriaSetDepth) + " levels");
    // JSON leaves a key given twice to the reader; a set would lose one of the two choices.
    std::vector<std::vector<std::string>> keys;
    std::string twice;
    // One list of keys per open object: "type" in two sibling controls is allowed, while "a" twice
    // in one object is recorded.
    const json::parser_callback_t noKeyTwice = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) keys.emplace_back();
        if (event == json::parse_event_t::object_end) keys.pop_back();
        if (event != json::parse_event_t::key || keys.empty()) return true;
        const std::string key = parsed.get<std::string>();
        auto& seen = keys.back();
        // Only the first repeat is kept. The callback always keeps the value, so parsing goes on
        // and the repeat is reported afterwards.
        if (twice.empty() && std::find(seen.begin(), seen.end(), key) != seen.end()) twice = key;
        seen.push_back(key);
        return true;
    };
    json doc;
    try {
        doc = json::parse(document, noKeyTwice);
    } catch (const json::exception& e) {
        // fail throws, so doc is used only after a successful parse.
        reader.fail("the document", std::string("is not JSON: ") + e.what());
    }
    if (!twice.empty()) reader.fail("the document", "gives the key \"" + twice + "\" twice");
    return reader.read(doc);
}

CriteriaSet readCriteriaSetFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        throw InvalidValueError("the criteria set " + name +
                                " cannot be read: there is no such file");
    // Directories, pipes and devices are refused before the file is opened.
    if (!S_ISREG(st.st_mode))
        throw InvalidValueError("the criteria set " + name + " is no regular file");
    // The size from stat is checked before reading, so an oversized file is never loaded.
    if (static_cast<uintmax_t>(st.st_size) > kMaxCriteriaSetBytes)
        throw InvalidValueError("the criteria set " + name + " has " + std::to_string(st.st_size) +
                                " bytes, more than the " + std::to_string(kMaxCriteriaSetBytes) +
                                " a set may have");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // Streaming an empty file into an ostringstream sets its failbit, so this error counts only
    // when the file has bytes. An empty file reaches readCriteriaSet and fails there as not JSON.
    if (!(in && text << in.rdbuf()) && st.st_size > 0)
        throw InvalidValueError("the criteria set " + name + " cannot be read");
    // The file's path is the source the reader names in its errors.
    return readCriteriaSet(text.str(), name);
}

}  // namespace ryx::criteria
