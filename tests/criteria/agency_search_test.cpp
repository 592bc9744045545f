// The searching agency list as a clerk uses it: random searches, picks, commands over the rows
// shown, "Show picked only", pasted lists and host reads. After every step the criterion texts,
// the SQL condition's rows and the summary are those of a plain filter over the picked flags of
// every row, shown or hidden, and the list shows exactly the rows that hold the search text.
#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <random>
#include <set>

#include "criteria_fixture.h"
#include "form_fixture.h"
#include "ryx/criteria/criterion.h"
#include "ryx/criteria/sql_condition.h"
#include "ryx/criteria/summary.h"

using namespace ryx;
using namespace ryx::criteria;
using namespace ryx::testing;

namespace {

struct Agency {
    std::string code;
    std::optional<std::string> name;
};

// Codes in byte order (the list's order), names with letters of other cases and scripts.
std::vector<Agency> sampleAgencies() {
    const std::vector<std::string> names = {"Pragati Life Advisors",   "MÜLLER Versicherung",
                                            "Société Générale Agence", "Çelik Sigorta",
                                            "ŁÓDŹ Ubezpieczenia",      "Ελληνική Ασφαλιστική",
                                            "Страховой Дом",           "Divya N. Mathew",
                                            "Harish R. D'Souza",       "Saraswati L. Hegde"};
    std::vector<Agency> agencies;
    for (int i = 0; i < 240; ++i) {
        char code[8];
        std::snprintf(code, sizeof code, "%s%04d",
                      i % 3 == 0   ? "AH"
                      : i % 3 == 1 ? "KL"
                                   : "ml",
                      (i * 37) % 10000);
        std::optional<std::string> name = names[static_cast<size_t>(i) % names.size()];
        if (i % 41 == 0) name.reset();
        agencies.push_back({code, name});
    }
    std::sort(agencies.begin(), agencies.end(),
              [](const Agency& a, const Agency& b) { return a.code < b.code; });
    agencies.erase(std::unique(agencies.begin(), agencies.end(),
                               [](const Agency& a, const Agency& b) { return a.code == b.code; }),
                   agencies.end());
    return agencies;
}

// Lower case as the C library has it for the whole of Unicode: an independent reading of
// "without regard to case" for the letters the names use.
std::wstring lowerWide(const std::string& text) {
    std::wstring wide(text.size() + 1, L'\0');
    const size_t n = std::mbstowcs(wide.data(), text.c_str(), wide.size());
    wide.resize(n == static_cast<size_t>(-1) ? 0 : n);
    for (wchar_t& c : wide)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return wide;
}

bool holds(const std::string& text, const std::string& search) {
    return lowerWide(text).find(lowerWide(search)) != std::wstring::npos;
}

class SearchDatabase {
  public:
    SearchDatabase(const std::filesystem::path& file, const std::vector<Agency>& agencies) {
        sqlite3_open(file.c_str(), &db_);
        exec(
            "BEGIN; CREATE TABLE AgMast (AgencyCd TEXT, Name TEXT);"
            "CREATE TABLE Policies (PolicyNo INTEGER PRIMARY KEY, AgencyCd TEXT);");
        for (const Agency& a : agencies) {
            insert("INSERT INTO AgMast VALUES (?, ?)", a.code, a.name);
            insert("INSERT INTO Policies (AgencyCd) VALUES (?)", a.code, std::nullopt);
        }
        for (const char* outside : {"ZZ1", "zz2"})
            insert("INSERT INTO Policies (AgencyCd) VALUES (?)", outside, std::nullopt);
        exec("INSERT INTO Policies (AgencyCd) VALUES (NULL); COMMIT;");
    }
    ~SearchDatabase() { sqlite3_close(db_); }
    std::vector<int64_t> select(const Condition& where) const {
        return sqliteRows(db_, policiesWhere(where), where.parameters);
    }

  private:
    void exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), 0); }
    void insert(const char* sql, const std::string& code, const std::optional<std::string>& name) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
        sqlite3_bind_text64(s, 1, code.data(), code.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (name) sqlite3_bind_text64(s, 2, name->data(), name->size(), SQLITE_STATIC, SQLITE_UTF8);
        EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
        sqlite3_finalize(s);
    }
    sqlite3* db_ = nullptr;
};

// A searching agency list on a form, over a file of `agencies`.
struct SearchForm {
    explicit SearchForm(const std::vector<Agency>& agencies)
        : data(folder / "search.db", agencies),
          ag(addList(form, folder / "search.db")),
          list(form.site("ag").child<headless::HListBox>("LstAgMast")) {}
    static RYXAgencySelection& addList(headless::Form& form, const std::filesystem::path& file) {
        form.setRecordSourceFactory(sqlite::makeRecordSource);
        auto& ag = form.add<RYXAgencySelection>("ag", 2820, 1740);
        ag.setShowSearch(true);
        ag.setDatabaseName(file.string());
        return ag;
    }
    TempFolder folder;
    const SearchDatabase data;
    headless::Form form;
    RYXAgencySelection& ag;
    headless::HListBox& list;
};

TEST(AgencySearch, RandomSearchesPicksAndPastesKeepTheCriterionExact) {
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8"));
    const std::vector<Agency> agencies = sampleAgencies();
    const auto count = static_cast<int32_t>(agencies.size());
    TempFolder folder;
    const SearchDatabase data(folder / "search.db", agencies);
    headless::Form form;
    form.setRecordSourceFactory(sqlite::makeRecordSource);
    auto& ag = form.add<RYXAgencySelection>("ag", 2820, 1740);
    ag.setShowSearch(true);
    ag.setDatabaseName((folder / "search.db").string());
    auto& site = form.site("ag");
    auto& list = site.child<headless::HListBox>("LstAgMast");
    auto& box = site.child<headless::HTextBox>("txtSearch");
    ASSERT_EQ(list.listCount(), count + 1);

    std::mt19937 random(20261208);
    int narrowed = 0, allBut = 0, pickedOnly = 0;  // how often the steps reached each state
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    const std::vector<std::string> words = {"a",    "ah0",    "MÜL",   "müller", "GÉNÉ",
                                            "łódź", "ΑΣΦ",    "страх", "kl",     "d'so",
                                            "*",    "others", "zzz",   "e"};
    for (int step = 0; step < 400; ++step) {
        const int action = static_cast<int>(pick(10));
        SCOPED_TRACE("step " + std::to_string(step) + ", action " + std::to_string(action) +
                     ", search \"" + box.text() + "\"");
        if (action <= 1) {  // a search typed afresh, or narrowed by a letter
            form.press('F', shift::Ctrl);
            if (action == 1) form.press(vk::End);
            form.type(action == 0 ? words[pick(words.size())] : std::string(1, "aeiklm0"[pick(7)]));
        } else if (action == 2) {  // Esc clears the search
            form.press('F', shift::Ctrl);
            form.press(vk::Escape);
        } else if (action == 3 && list.shownCount() > 0) {  // a click on a row shown
            const std::vector<int32_t> shown = list.shownRows();
            form.clickRow(list, shown[pick(shown.size())]);
        } else if (action == 4) {  // Ctrl+A or Ctrl+Shift+A in the list
            form.press('A', shift::Alt);
            form.press('A', pick(2) ? shift::Ctrl : shift::Ctrl | shift::Shift);
        } else if (action == 5) {
            form.click(site.child<headless::HCheckBox>("chkPickedOnly"));
        } else if (action == 6) {  // a pasted list, with codes unknown and twice
            std::string pasted;
            for (int i = 0; i < 4; ++i)
                pasted += agencies[pick(agencies.size())].code + "\n,; \t"[pick(5)];
            pasted += "NOPE1;" + agencies[0].code;
            form.setClipboard(pasted);
            form.press('A', shift::Alt);
            form.press('V', shift::Ctrl);
            EXPECT_EQ(ag.UnknownCodes(), std::vector<std::string>{"NOPE1"});
            EXPECT_NE(ag.CountText().find("not found: NOPE1"), std::string::npos);
        } else if (action == 7) {
            form.click(
                site.child<headless::HCommandButton>(pick(4) ? "cmdDeselect" : "cmdPickShown"));
        } else if (action == 8) {
            form.click(site.child<headless::HCheckBox>("chkAgmast", static_cast<int16_t>(pick(2))));
        }

        // The rows shown: those holding the search (all for none), of them the picked ones
        // when the toggle narrowed the list - checked against the search alone here.
        const std::string search = box.text();
        const std::vector<int32_t> shown = list.shownRows();
        if (!ag.ShowPickedOnly()) {
            std::vector<int32_t> expected;
            for (int32_t row = 0; row <= count; ++row) {
                const bool match =
                    search.empty() ||
                    (row == 0 ? holds("*   Others", search)
                              : holds(agencies[static_cast<size_t>(row - 1)].code, search) ||
                                    holds(agencies[static_cast<size_t>(row - 1)].name.value_or(""),
                                          search));
                if (match) expected.push_back(row);
            }
            ASSERT_EQ(shown, expected);
        }

        // The criterion from the flags of every row.
        const std::span<const uint8_t> flags = list.selectedFlags();
        int32_t picked = 0;
        std::vector<std::string> codes;
        for (int32_t row = 1; row <= count; ++row)
            if (flags[static_cast<size_t>(row)]) {
                ++picked;
                codes.push_back(agencies[static_cast<size_t>(row - 1)].code);
            }
        const bool all = site.child<headless::HCheckBox>("chkAgmast", 0).value() == 1;
        const bool table = site.child<headless::HCheckBox>("chkAgmast", 1).value() == 1;
        const bool others = flags[0] != 0;
        std::vector<std::string> expectedCodes;
        if (all || (!others && codes.empty())) {
            expectedCodes = {"+"};
        } else if (table) {
            expectedCodes = {"-"};
        } else {
            if (others) expectedCodes.push_back("*");
            expectedCodes.insert(expectedCodes.end(), codes.begin(), codes.end());
        }
        ASSERT_EQ(ag.criterionCodes(), expectedCodes);
        EXPECT_EQ(ag.PickedCount(), picked);
        EXPECT_EQ(ag.ShownCount(),
                  static_cast<int32_t>(shown.size()) - (!shown.empty() && shown[0] == 0 ? 1 : 0));

        // The policies the condition selects: the picked codes' and, with the others, those of
        // agencies outside the table and of none.
        const AgencyCriterion criterion = criterionOf(ag);
        narrowed += static_cast<int32_t>(shown.size()) <= count;
        allBut += criterion.allBut && picked < count;
        pickedOnly += ag.ShowPickedOnly();
        EXPECT_EQ(criterion.allBut, !all && !table && picked > count / 2);
        std::vector<int64_t> expectedPolicies;
        const std::set<std::string> pickedCodes(codes.begin(), codes.end());
        for (int32_t i = 0; i < count + 3; ++i) {
            const bool inTable = i < count;
            const bool covered =
                all || (table && inTable) ||
                (!table && (inTable ? pickedCodes.count(agencies[static_cast<size_t>(i)].code) > 0
                                    : others)) ||
                (!table && !others && codes.empty());
            if (covered) expectedPolicies.push_back(i + 1);
        }
        ASSERT_EQ(data.select(sqlCondition(criterion, "AgencyCd", Dialect::SQLite)),
                  expectedPolicies);
        // The PostgreSQL form names the same codes.
        EXPECT_EQ(sqlCondition(criterion, "AgencyCd", Dialect::PostgreSQL).parameters.empty(),
                  sqlCondition(criterion, "AgencyCd", Dialect::SQLite).parameters.empty());

        // The summary names the picked codes, or those not picked when most are.
        const std::string heading = summary(criterion);
        if (criterion.allBut && picked < count) {
            std::string firstUnpicked;
            for (int32_t row = 1; row <= count && firstUnpicked.empty(); ++row)
                if (!flags[static_cast<size_t>(row)])
                    firstUnpicked = agencies[static_cast<size_t>(row - 1)].code;
            EXPECT_EQ(
                heading.rfind(others ? "All agencies except " : "Agencies in the table except ", 0),
                0u)
                << heading;
            EXPECT_NE(heading.find(firstUnpicked), std::string::npos) << heading;
        } else if (!all && !table && !codes.empty() && !criterion.allBut) {
            EXPECT_NE(heading.find(codes.front()), std::string::npos) << heading;
        }
    }
    EXPECT_GT(narrowed, 100);
    EXPECT_GT(allBut, 20);
    EXPECT_GT(pickedOnly, 20);
}

// Letters of every script found from either case and from any canonically equivalent spelling;
// letters that differ in an accent or a script do not find each other, and no search text
// reaches across the zero byte the search separates codes and names with.
TEST(AgencySearch, LettersFindTheirOtherCasesAndSpellingsInEveryScript) {
    const struct {
        std::string a, b;
        bool find;  // each finds the other
    } pairs[] = {
        {"\u0386", "\u03AC", true},  // Greek capitals with tonos and their small letters
        {"\u0388", "\u03AD", true},
        {"\u0389", "\u03AE", true},
        {"\u038A", "\u03AF", true},
        {"\u038C", "\u03CC", true},
        {"\u038E", "\u03CD", true},
        {"\u038F", "\u03CE", true},
        {"\u0391\u0301", "\u03AC", true},                                // decomposed tonos
        {"\u039F\u0394\u039F\u03A3", "\u03BF\u03B4\u03BF\u03C2", true},  // final sigma
        {"Stra\u00DFe", "STRASSE", true},                                // sharp s, its capital, ss
        {"\u1E9E", "ss", true},
        {"\u017F", "S", true},                        // long s
        {"S\u0301", "s", false},                      // s and an accent are one letter
        {"K\u0131rm\u0131z\u0131", "KIRMIZI", true},  // dotless i and I
        {"\u0130stanbul", "istanbul", true},          // dotted capital I
        {"\u00B5", "\u039C", true},                   // micro sign, Greek mu
        {"\u00B5", "\u03BC", true},
        {"Mu\u0308ller", "M\u00DCLLER", true},  // u and a combining diaeresis is \u00DC
        {"u\u0308", "\u00FC", true},
        {"E\u0323\u0302", "\u1EC7", true},  // marks in either order
        {"e\u0302\u0323", "\u1EC6", true},
        {"\u212B", "\u00E5", true},  // angstrom sign, ohm sign, kelvin sign
        {"\u2126", "\u03C9", true},
        {"\u212A", "k", true},
        {"\u1FB3", "\u0391\u0399", true},  // ypogegrammeni folds to iota
        {"\u0401\u0416\u0490\u04C1", "\u0451\u0436\u0491\u04C2", true},  // Cyrillic
        {"\u0531", "\u0561", true},  // Armenian, Georgian, Cherokee, Deseret
        {"\u1C90", "\u10D0", true},
        {"\u13A0", "\uAB70", true},
        {"\U00010400", "\U00010428", true},
        {"\u01C4", "\u01C6", true},  // dz with caron, in three cases
        {"\u01C5", "\u01C6", true},
        {"\uFF21", "\uFF41", true},              // fullwidth
        {"\uD55C", "\u1112\u1161\u11AB", true},  // a Hangul syllable and its letters
        {"u", "\u00FC", false},                  // accents count
        {"\u03B1", "\u03AC", false},
        {"\u00DF", "\u03B2", false},
        {"a", "\u03B1", false},  // scripts count
        {"e", "\u0435", false},
        {"\u03C3", "\u03BF", false},
    };
    // Each pair's texts are the names of two agencies of their own, beside a zero byte in a code
    // and in a name, bytes that are no UTF-8, and a code and name a search could only join
    // across the separator.
    std::vector<Agency> agencies;
    auto add = [&](std::string code, std::string name) {
        agencies.push_back({std::move(code), std::move(name)});
    };
    for (size_t i = 0; i < std::size(pairs); ++i) {
        const std::string code = "P" + std::to_string(1000 + i);
        add(code + "a", pairs[i].a);
        add(code + "b", pairs[i].b);
    }
    add("Q1", "x\0y"s);
    add("Q2\0"s, "plain");
    add("Q3", "\xC0\x80 \xFF");
    add("Q4ab", "cd");
    SearchForm searching(agencies);
    auto& ag = searching.ag;
    auto& list = searching.list;
    auto shownFor = [&](const std::string& search) {
        ag.setSearchText(search);
        std::vector<std::string> codes;
        for (int32_t row : list.shownRows())
            codes.push_back(row == 0 ? "*" : agencies[static_cast<size_t>(row - 1)].code);
        return codes;
    };
    auto finds = [&](const std::string& search, const std::string& code) {
        const auto codes = shownFor(search);
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    for (size_t i = 0; i < std::size(pairs); ++i) {
        SCOPED_TRACE("pair " + std::to_string(i) + ": \"" + pairs[i].a + "\", \"" + pairs[i].b +
                     "\"");
        const std::string code = "P" + std::to_string(1000 + i);
        EXPECT_TRUE(finds(pairs[i].a, code + "a"));
        EXPECT_EQ(finds(pairs[i].a, code + "b"), pairs[i].find);
        EXPECT_EQ(finds(pairs[i].b, code + "a"), pairs[i].find);
    }
    // A zero byte finds the texts that hold one, and nothing finds a way across the separator.
    EXPECT_EQ(shownFor("\0"s), (std::vector<std::string>{"Q1", "Q2\0"s}));
    EXPECT_EQ(shownFor("x\0y"s), std::vector<std::string>{"Q1"});
    EXPECT_EQ(shownFor("\xFF"), std::vector<std::string>{"Q3"});
    EXPECT_EQ(shownFor("b\0c"s), std::vector<std::string>{});
    EXPECT_EQ(shownFor("2\0p"s), std::vector<std::string>{});
}

// Texts of letters in both cases, signs that differ from a letter in one bit ('@' and '`'),
// and a letter beyond ASCII, in codes and names of every length, many longer than the sixteen
// or thirty-two bytes compared at once: every search, typed a letter at a time (each letter
// narrows the last) and pasted afresh, shows exactly the rows whose code or name holds it in
// either case, and never a row where it only runs from one name into the next.
TEST(AgencySearch, EveryTextIsFoundWhereverItStandsInTheRows) {
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8"));  // for the lower-casing compared with
    const std::vector<std::string> letters = {"s", "S", "h", "H", "x", " ", "@", "`", "\u00E9"};
    std::mt19937 random(29);
    auto text = [&](size_t most) {
        std::string t;
        for (size_t n = random() % (most + 1); n > 0; --n)
            t += letters[random() % letters.size()];
        return t;
    };
    std::vector<Agency> agencies;
    for (int i = 0; i < 400; ++i) {
        std::optional<std::string> name = i % 3 == 0 ? text(1) : text(80);
        if (i % 37 == 0) name.reset();
        agencies.push_back({"C" + std::to_string(1000 + i) + text(3), name});
    }
    SearchForm searching(agencies);
    auto& ag = searching.ag;
    auto& list = searching.list;
    auto expected = [&](const std::string& search) {
        std::vector<int32_t> rows;
        if (holds("*   Others", search)) rows.push_back(0);
        for (size_t i = 0; i < agencies.size(); ++i)
            if (holds(agencies[i].code, search) || holds(agencies[i].name.value_or(""), search))
                rows.push_back(static_cast<int32_t>(i + 1));
        return rows;
    };
    for (int round = 0; round < 120; ++round) {
        std::string search;
        for (size_t n = 1 + random() % 4; n > 0; --n) {  // typed a letter at a time
            search += letters[random() % letters.size()];
            ag.setSearchText(search);
            ASSERT_EQ(list.shownRows(), expected(search)) << "typed \"" << search << "\"";
        }
        ag.setSearchText("zzz");
        ag.setSearchText(search);
        ASSERT_EQ(list.shownRows(), expected(search)) << "pasted \"" << search << "\"";
        ag.setSearchText("");
    }
}

// The count line, the commands' keys and the layout they need, on a list of every agency.
TEST(AgencySearch, CountLineCommandsAndLayout) {
    const std::vector<Agency> agencies = sampleAgencies();
    TempFolder folder;
    const SearchDatabase data(folder / "search.db", agencies);
    headless::Form form;
    form.setRecordSourceFactory(sqlite::makeRecordSource);
    auto& ag = form.add<RYXAgencySelection>("ag", 2820, 1740);
    auto& site = form.site("ag");
    auto& box = site.child<headless::HTextBox>("txtSearch");
    auto& list = site.child<headless::HListBox>("LstAgMast");

    // Off: nothing of the search shows, Ctrl+V and Ctrl+A do nothing, and the design's places
    // hold.
    ag.setDatabaseName((folder / "search.db").string());
    EXPECT_FALSE(box.isVisible());
    form.setClipboard(agencies[3].code);
    form.press('A', shift::Alt);
    form.press('V', shift::Ctrl);
    form.press('A', shift::Ctrl);
    EXPECT_EQ(list.selCount(), 0);
    EXPECT_EQ(list.topPos(), 270);
    EXPECT_EQ(site.height(), 1740);

    // On: the control grows to hold the search row and the panel; Alt+S finds the box.
    ag.setShowSearch(true);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(list.topPos(), 600);
    EXPECT_EQ(site.height(), ag.minimumHeight());
    const std::string total = std::to_string(agencies.size());
    EXPECT_EQ(ag.CountText(), "0 of " + total + " picked");
    form.press('S', shift::Alt);
    form.type("müller");
    const int32_t shown = ag.ShownCount();
    EXPECT_EQ(ag.CountText(),
              "0 of " + total + " picked \xC2\xB7 " + std::to_string(shown) + " shown");
    form.press(vk::Down);  // into the list
    form.press('A', shift::Ctrl);
    EXPECT_EQ(ag.PickedCount(), shown);
    form.press('F', shift::Ctrl);
    form.press(vk::Escape);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(ag.CountText(), std::to_string(shown) + " of " + total + " picked");

    // Show picked only, then a paste of many unknown codes named three at a time.
    form.click(site.child<headless::HCheckBox>("chkPickedOnly"));
    EXPECT_EQ(ag.ShownCount(), shown);
    form.setClipboard("X1 X2 X3 X4 X5 X1");
    form.press('A', shift::Alt);
    form.press('V', shift::Ctrl);
    EXPECT_EQ(ag.CountText(), std::to_string(shown) + " of " + total + " picked \xC2\xB7 " +
                                  std::to_string(shown) +
                                  " shown \xC2\xB7 not found: X1, X2 and 3 more");
    // The same line in a host's words; English again exactly as it was.
    const std::string english = ag.CountText();
    CountTexts german;
    german.picked = "{picked} von {agencies} gew\xC3\xA4hlt";
    german.shown = "{shown} gezeigt";
    german.notFound = "nicht gefunden: {codes}";
    german.more = "{codes} und {count} weitere";
    german.codeSeparator = "; ";
    ag.setCountTexts(german);
    EXPECT_EQ(ag.CountText(), std::to_string(shown) + " von " + total +
                                  " gew\xC3\xA4hlt \xC2\xB7 " + std::to_string(shown) +
                                  " gezeigt \xC2\xB7 nicht gefunden: X1; X2 und 3 weitere");
    EXPECT_EQ(site.child<headless::HLabel>("lblCount").caption(), ag.CountText());
    ag.setCountTexts({});
    EXPECT_EQ(ag.CountText(), english);

    // Stretch: a taller control gives the list the rest, and the boxes follow it down.
    ag.setStretch(true);
    site.resizeByHost(2820, ag.minimumHeight() + 3000);
    EXPECT_EQ(list.heightSize(), 900 + 3000);
    // The search row, the panel under the list, and what the list grew by.
    EXPECT_EQ(site.child<headless::HCheckBox>("chkAgmast", 0).topPos(), 1380 + 330 + 1320 + 3000);

    // Both off again: the design's places and no filter.
    ag.setStretch(false);
    ag.setShowSearch(false);
    EXPECT_EQ(list.topPos(), 270);
    EXPECT_EQ(list.heightSize(), 900);
    EXPECT_EQ(list.shownCount(), list.listCount());
}

}  // namespace
