// What the fuzz targets share: how a finding ends the run, and the odd values a host passes.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "ryx/variant.h"

namespace ryx::fuzzing {

// Prints what was found, a zero byte shown as \0, and ends the run as a crash.
[[noreturn]] inline void finding(const std::string& what) {
    std::string shown;
    for (char c : what)
        shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    std::fprintf(stderr, "finding: %s\n", shown.c_str());
    std::abort();
}

#define CHECK(ok, what)                         \
    do {                                        \
        if (!(ok)) ryx::fuzzing::finding(what); \
    } while (0)

// A folder of the run's own under /tmp, named after `prefix`, with a pipe named `pipe` that
// no one ever writes to; removed at the end of the run.
struct RunFolder {
    RunFolder(const std::string& prefix, const char* pipe) {
        std::string pattern = "/tmp/" + prefix + "-XXXXXX";
        if (!mkdtemp(pattern.data())) finding("cannot make a temporary folder");
        path = pattern;
        if (mkfifo((path / pipe).c_str(), 0600) != 0) finding("cannot make a pipe");
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// "dd/mm/yyyy" in shape: digits with slashes at the third and sixth places.
inline bool isDayMonthYear(std::string_view s) {
    if (s.size() != 10 || s[2] != '/' || s[5] != '/') return false;
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// Up to twelve characters of what a date box takes and what people type in one.
inline std::string dateLike(FuzzedDataProvider& in) {
    static constexpr std::string_view kChars = "0123456789/_ -.,";
    std::string s;
    const size_t n = in.ConsumeIntegralInRange<size_t>(0, 12);
    for (size_t i = 0; i < n; ++i)
        s += kChars[in.ConsumeIntegralInRange<size_t>(0, kChars.size() - 1)];
    return s;
}

// A value a host may pass where a Variant is taken: empty, a Boolean, numbers of each kind (small
// ones and halves often), texts that read as numbers, settings or dates or do not, any bytes.
inline Variant oddVariant(FuzzedDataProvider& in) {
    static const char* kTexts[] = {
        "",    "+",       "-",          "*",          "0",         "1",   "12",     " 12 ",
        "2.5", "3.5",     "-1",         "1e9",        "1e10",      "1D2", "&H7FFF", "&H7FFFFFFF",
        "&H",  "&O17",    "&HFFFFFFFF", "abc",        "+4",        "1,5", "True",   ".",
        "IF",  "ILRFSMD", "31/12/2000", "05/13/2000", "11/11/1111"};
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0:
            return Variant();
        case 1:
            return Variant(in.ConsumeBool());
        case 2:
            return Variant(in.ConsumeBool() ? in.ConsumeIntegralInRange<int16_t>(-3, 40)
                                            : in.ConsumeIntegral<int16_t>());
        case 3:
            return Variant(in.ConsumeIntegral<int32_t>());
        case 4:
            return Variant(in.ConsumeBool()
                               ? static_cast<double>(in.ConsumeIntegralInRange(-5, 60)) / 2
                               : in.ConsumeFloatingPoint<double>());
        case 5:
            return Variant(in.PickValueInArray(kTexts));
        case 6:
            return Variant(dateLike(in));
        default:
            return Variant(in.ConsumeRandomLengthString(12));
    }
}

}  // namespace ryx::fuzzing
