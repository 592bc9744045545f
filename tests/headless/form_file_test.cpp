#include "ryx/headless/form_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>

#include "form_fixture.h"
#include "ryx/date_range.h"
#include "ryx/errors.h"
#include "ryx/policy_status.h"
#include "ryx/property_bag.h"
#include "ryx/range_selector.h"

using namespace ryx;
using namespace ryx::headless;

namespace {

void writeFile(const std::filesystem::path& p, std::string_view text) {
    std::ofstream(p, std::ios::binary) << text;
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FormFile, WhatIsNotAFormFileIsAClearErrorNamingTheFile) {
    ryx::testing::TempFolder tmp;
    struct Case {
        const char* content;  // null: no file at all
        const char* reason;
    } cases[] = {
        {nullptr, "No such file"},
        {"", "invalid JSON"},
        {"{\"format\": \"ryx-form/1\", \"controls\": {", "invalid JSON"},
        {"[1, 2]", "not a JSON object"},
        {"{}", "no \"format\""},
        {"{\"format\": \"other/2\", \"controls\": {}}", "\"other/2\""},
        {"{\"format\": \"ryx-form/1\"}", "no \"controls\""},
        {"{\"format\": \"ryx-form/1\", \"controls\": []}", "no \"controls\""},
        {"\xff\xfe garbage", "invalid JSON"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const auto file = tmp / ("form" + std::to_string(n++) + ".json");
        if (c.content) writeFile(file, c.content);
        Form form;
        EXPECT_TRUE(ryx::testing::mentions(
            ryx::testing::errorOf<FormFileError>([&] { loadForm(form, file); }),
            {file.string(), c.reason}));
        EXPECT_TRUE(form.sites().empty());
    }
}

// Found by fuzzing: the JSON reader reports a number beyond the range of a double with an
// error of its own kind, which ended the program instead of becoming a FormFileError.
TEST(FormFile, ANumberTooLargeForADoubleIsAClearErrorNotACrash) {
    Form form;
    EXPECT_THROW(loadFormJson(form, R"({"format": "ryx-form/1", "controls": {"x": 1e999}})", "f"),
                 FormFileError);
}

TEST(FormFile, ControlsOfUnknownOrOtherTypesArePassedOver) {
    Form form;
    form.add<RYXPolicyStatus>("ps");
    const char* doc = R"({"format": "ryx-form/1", "controls": {
        "ps": {"type": "RYXDateRangeX", "properties": {}},
        "other": {"type": "NoSuchControl"},
        "bare": 5,
        "fresh": {"type": "RYXPolicyStatus", "properties": {"Titlecolor": 7}}}})";
    LoadReport report = loadFormJson(form, doc, "inline");
    EXPECT_EQ(report.skipped.size(), 3u);
    ASSERT_NE(form.findSite("fresh"), nullptr);
    EXPECT_EQ(dynamic_cast<RYXPolicyStatus&>(form.site("fresh").control()).TitleColor(), 7);
}

// A save replaces the file by a new one: the new file must keep who may read it (its
// permissions, owner and group), and a name that is a link must stay a link to a file written
// where the links end, even when that file does not exist yet.
TEST(FormFile, ASaveKeepsWhatItReplacesAndWritesWhereTheLinksEnd) {
    namespace fs = std::filesystem;
    ryx::testing::TempFolder tmp;
    Form form;
    auto& ps = form.add<RYXPolicyStatus>("ps");
    ps.setCrystalStyle(false);
    const bool root = ::geteuid() == 0;
    const auto privateFile = tmp / "private.json", othersFile = tmp / "others.json";
    writeFile(privateFile, "old");
    fs::permissions(privateFile, fs::perms::owner_read | fs::perms::owner_write);
    writeFile(othersFile, "old");
    ::chmod(othersFile.c_str(), 0640);
    if (root) {
        ASSERT_EQ(::chown(othersFile.c_str(), 65534, 65534), 0);  // nobody:nogroup
    }
    fs::create_symlink("private.json", tmp / "link.json");
    fs::create_symlink("new/made.json", tmp / "to-missing.json");  // a folder, not the file
    fs::create_directory(tmp / "new");
    fs::create_symlink(tmp / "to-missing.json", tmp / "chain.json");
    const std::string longName(255 - 5, 'n');

    struct Case {
        fs::path name;  // saved through
        fs::path file;  // where the form must be
    } cases[] = {
        {privateFile, privateFile},
        {othersFile, othersFile},
        {tmp / "link.json", privateFile},
        {tmp / "to-missing.json", tmp / "new" / "made.json"},
        {tmp / "chain.json", tmp / "new" / "made.json"},
        {tmp / (longName + ".json"), tmp / (longName + ".json")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.filename().string().substr(0, 20));
        const bool link = fs::is_symlink(c.name);
        struct stat before {};
        const bool existed = ::stat(c.file.c_str(), &before) == 0;
        saveForm(form, c.name);
        EXPECT_EQ(fs::is_symlink(c.name), link);
        EXPECT_NE(readFile(c.file).find("\"CrystalStyle\": false"), std::string::npos);
        struct stat after {};
        ASSERT_EQ(::stat(c.file.c_str(), &after), 0);
        if (existed) {
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_gid, before.st_gid);
        }
        Form loaded;
        EXPECT_TRUE(loadForm(loaded, c.name).skipped.empty());
    }
    for (const auto& entry : fs::recursive_directory_iterator(tmp.path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
}

// Every error names the file the caller gave, with the reason.
TEST(FormFile, ASaveThatCannotBeWrittenNamesTheFileItWasGiven) {
    ryx::testing::TempFolder tmp;
    Form form;
    form.add<RYXPolicyStatus>("ps");
    std::filesystem::create_symlink("loop-b.json", tmp / "loop-a.json");
    std::filesystem::create_symlink("loop-a.json", tmp / "loop-b.json");
    struct Case {
        std::filesystem::path name;
        const char* reason;
    } cases[] = {{tmp / "missing-folder" / "form.json", "No such file or directory"},
                 {tmp / "loop-a.json", "Too many levels of symbolic links"}};
    for (const Case& c : cases)
        EXPECT_TRUE(ryx::testing::mentions(
            ryx::testing::errorOf<FormFileError>([&] { saveForm(form, c.name); }),
            {"cannot save form file " + c.name.string(), c.reason}));
}

// A value of another kind than the one a control saves under a key (a null, an array, a text
// where a number or a flag belongs, a number where a text belongs, a fraction where a whole
// number belongs) or a number out of range loads as if the key were not there at all: never
// as 0, False, a rounded number or the text of a number.
TEST(FormFile, AValueOfAKindThePropertyCannotTakeLoadsAsAMissingKey) {
    const char* types[] = {"RYXPolicyStatus", "RYXDateRange", "RYXRangeSelector",
                           "RYXAgencySelection"};
    auto document = [](const std::string& type, const std::string& properties) {
        return R"({"format": "ryx-form/1", "controls": {"c": {"type": ")" + type +
               R"(", "properties": {)" + properties + "}}}}";
    };
    // What each kind of saved value must refuse, beside a null, an array and an object.
    auto badValues = [](const Variant& saved) -> std::vector<std::string> {
        switch (saved.type()) {
            case Variant::Type::String:
                return {"7", "-1", "true", "0.5"};
            case Variant::Type::Boolean:
                return {R"("True")", R"("0")", R"("x")", "0.5", "1e300"};
            default:
                return {R"("7")", R"("x")",     "7.5",         "-0.5", "true",
                        "false",  "2147483648", "-2147483649", "1e300"};
        }
    };
    // Numbers of the right kind that each property refuses.
    const std::map<std::string, std::vector<std::string>> outOfRange = {
        {"FinancialYearStart", {"0", "13", "-1"}},
        {"DateOrder", {"3", "-1", "256"}},
        {"DateStyle", {"256", "-1"}},
        {"AllowBlank", {"256", "-1"}},
        {"CalendarPosition", {"256", "-1"}},
        {"Month", {"13", "-1", "256"}},
        {"Year", {"1599", "2201", "40000"}},
        {"MaxLength", {"-1"}}};
    for (const std::string type : types) {
        Form designed;
        ASSERT_NE(designed.create(type, "c"), nullptr);
        MemoryPropertyBag saved;
        designed.site("c").control().WriteProperties(saved);
        Form without;
        loadFormJson(without, document(type, ""), "without");
        for (const auto& entry : saved.entries()) {
            std::vector<std::string> bad = badValues(entry.value);
            bad.insert(bad.end(), {"null", "[1]", "{}"});
            if (const auto range = outOfRange.find(entry.key); range != outOfRange.end())
                bad.insert(bad.end(), range->second.begin(), range->second.end());
            for (const std::string& value : bad) {
                SCOPED_TRACE(type + "." + entry.key + ": " + value);
                Form loaded;
                loadFormJson(loaded, document(type, "\"" + entry.key + "\": " + value), "bad");
                EXPECT_EQ(formToJson(loaded), formToJson(without));
            }
        }
    }
}

// Control names and texts keep their bytes exactly through a save and a reload; bytes that are
// not UTF-8 could not be kept in a form file, so they are refused where they are set.
TEST(FormFile, NamesAndTextsAreKeptExactlyOrRefusedNeverChanged) {
    const std::string odd = std::string("q\"\\ \0 \xf4\x8f\xbf\xbf \xc3\xa9", 13);
    const std::string latin1 = "caf\xe9";
    Form form;
    auto& range = form.add<RYXRangeSelector>(odd);
    auto& dates = form.add<RYXDateRange>("dates");
    EXPECT_THROW(form.add<RYXPolicyStatus>(latin1), TypeMismatchError);
    EXPECT_EQ(form.sites().size(), 2u);
    range.setCaption(odd);
    range.setStartText(odd);
    dates.setFootNote(odd);
    const std::function<void(const std::string&)> setters[] = {
        [&](const std::string& v) { range.setCaption(v); },
        [&](const std::string& v) { range.setFootNote(v); },
        [&](const std::string& v) { range.setControlType(v); },
        [&](const std::string& v) { range.setStartText(v); },
        [&](const std::string& v) { range.setEndText(v); },
        [&](const std::string& v) { dates.setCaption(v); },
        [&](const std::string& v) { dates.setFootNote(v); },
    };
    const std::string before = formToJson(form);
    for (const auto& set : setters) {
        EXPECT_THROW(set(latin1), TypeMismatchError);
        EXPECT_THROW(set("\xc0\xaf"), TypeMismatchError);  // an overlong "/"
    }
    EXPECT_EQ(range.StartText(), odd);
    EXPECT_EQ(formToJson(form), before);

    ryx::testing::TempFolder tmp;
    saveForm(form, tmp / "form.json");
    Form loaded;
    loadForm(loaded, tmp / "form.json");
    EXPECT_EQ(dynamic_cast<RYXRangeSelector&>(loaded.site(odd).control()).Caption(), odd);
    EXPECT_EQ(dynamic_cast<RYXDateRange&>(loaded.site("dates").control()).FootNote(), odd);

    // Bytes written on a child widget behind the control's back are refused on save, and the
    // file on disk stays as it was.
    form.site("dates").child<HFrame>("fraDateRange").setCaption(latin1);
    EXPECT_THROW(saveForm(form, tmp / "form.json"), FormFileError);
    EXPECT_EQ(readFile(tmp / "form.json"), formToJson(loaded));
}

}  // namespace
