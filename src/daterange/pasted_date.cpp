#include "pasted_date.h"

#include <array>
#include <string>
#include <vector>

#include "char_class.h"
#include "ryx/date_text.h"
#include "utf8_char.h"

namespace ryx::daterange {
namespace {

// The months and weekdays by their English names, always known; a name is also known by its
// first three letters, and September by "Sept".
constexpr std::array<std::string_view, 12> kMonths = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};
constexpr std::array<std::string_view, 7> kWeekdays = {
    "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};

// A pasted line as numbers, words and the separators between them.
struct Token {
    enum Kind { Number, Word, Separator } kind;
    std::string text;  // digits, a word in lower case, or the separator's characters
};

bool isSeparator(char32_t c) {
    return c == U'/' || c == U'-' || c == U'.' || c == U',' || c == U' ' || c == U'\t' ||
           c == 0xA0 || c == 0x202F;  // the no-break spaces of "15 May 2001" in many locales
}

// Basic Latin letters in lower case; every other character as it is.
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
    return out;
}

// A name as a pasted word may give it: in lower case, without the "." of a short name.
std::string asWord(std::string_view name) {
    std::string word = lowerAscii(name);
    while (!word.empty() && (word.back() == '.' || word.back() == ' '))
        word.pop_back();
    return word;
}

// Digits of every script as '0' to '9', the separators as they are, and everything else as
// words of any script, their basic Latin letters in lower case.
std::optional<std::vector<Token>> tokens(std::string_view line) {
    std::vector<Token> out;
    for (size_t at = 0; at < line.size();) {
        const shared::Utf8Char u = shared::utf8CharAt(line, at);
        if (u.length == 0) return std::nullopt;
        const std::string_view bytes = line.substr(at, u.length);
        at += u.length;
        const char32_t c = shared::asAsciiDigit(u.value);
        if (shared::isDirectionMark(c)) continue;
        Token::Kind kind = Token::Word;
        std::string text = lowerAscii(bytes);
        if (shared::isAsciiDigit(c)) {
            kind = Token::Number;
            text = std::string(1, static_cast<char>(c));
        } else if (isSeparator(c)) {
            kind = Token::Separator;
            const bool mark = c == U'.' || c == U'/' || c == U'-' || c == U',';
            text = mark ? std::string(1, static_cast<char>(c)) : " ";
        }
        if (out.empty() || out.back().kind != kind) out.push_back({kind, {}});
        out.back().text += text;
    }
    if (!out.empty() && out.front().kind == Token::Separator) out.erase(out.begin());
    if (!out.empty() && out.back().kind == Token::Separator) out.pop_back();
    return out;
}

// The month a word names, 1 to 12, or 0.
int monthNamed(std::string_view word, const PastedDateNames& names) {
    for (size_t m = 0; m < kMonths.size(); ++m) {
        const std::string_view name = kMonths[m];
        if (word == name || word == name.substr(0, 3) || (m == 8 && word == "sept"))
            return static_cast<int>(m) + 1;
    }
    for (const auto& set : names.months)
        for (size_t m = 0; m < set.size(); ++m)
            if (!set[m].empty() && word == asWord(set[m])) return static_cast<int>(m) + 1;
    return 0;
}

bool isWeekday(std::string_view word, const PastedDateNames& names) {
    for (const std::string_view name : kWeekdays)
        if (word == name || word == name.substr(0, 3)) return true;
    for (const std::string& name : names.weekdays)
        if (!name.empty() && word == asWord(name)) return true;
    return false;
}

// A number of one or two digits, a year of four; -1 otherwise.
int dayOrMonth(const Token& t) {
    if (t.kind != Token::Number || t.text.size() > 2) return -1;
    return std::stoi(t.text);
}
int fourDigitYear(const Token& t) {
    if (t.kind != Token::Number || t.text.size() != 4) return -1;
    return std::stoi(t.text);
}

// The separator between the numbers of a date: one of "/", "-" or "." with blanks round it or
// not, or blanks alone; "" for any other.
std::string numericSeparator(const Token& t) {
    std::string mark;
    for (const char c : t.text)
        if (c != ' ') mark += c;
    if (mark.size() > 1 || mark == ",") return "";
    return mark.empty() ? " " : mark;
}

std::optional<CivilDate> realDay(int year, int month, int day) {
    if (year < 1000 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > d_DaysInMonth(month, year))
        return std::nullopt;
    return CivilDate{year, month, day};
}

// Three numbers with the same separator twice: the year first ("2001-05-15", "2001/05/15"),
// or the year last in the box's order: day, month, year ("15/05/2001", "15.05.2001",
// "15 05 2001") or month, day, year ("05/15/2001"). A box that takes the year first cannot
// tell which of the two a year-last date is.
std::optional<CivilDate> numericDate(const std::vector<Token>& t, RYXDtRgDateOrder order) {
    if (t.size() != 5 || t[0].kind != Token::Number || t[2].kind != Token::Number ||
        t[4].kind != Token::Number)
        return std::nullopt;
    const std::string mark = numericSeparator(t[1]);
    if (mark.empty() || mark != numericSeparator(t[3])) return std::nullopt;
    if (const int year = fourDigitYear(t[0]); year >= 0)
        return realDay(year, dayOrMonth(t[2]), dayOrMonth(t[4]));
    switch (order) {
        case RYXDtRgDateOrder::RYXDtRgDayMonthYear:
            return realDay(fourDigitYear(t[4]), dayOrMonth(t[2]), dayOrMonth(t[0]));
        case RYXDtRgDateOrder::RYXDtRgMonthDayYear:
            return realDay(fourDigitYear(t[4]), dayOrMonth(t[0]), dayOrMonth(t[2]));
        default:
            return std::nullopt;
    }
}

// "15th" is the 15th.
bool dropOrdinalSuffix(std::vector<Token>& t, size_t number) {
    if (number + 1 >= t.size() || t[number + 1].kind != Token::Word) return true;
    const std::string& s = t[number + 1].text;
    if (s != "st" && s != "nd" && s != "rd" && s != "th") return false;
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(number) + 1);
    return true;
}

// A month by name with the day before it ("15 May 2001", "15. May 2001", "15-May-2001") or
// after it ("May 15, 2001"), a weekday before them allowed ("Tuesday, 15 May 2001").
std::optional<CivilDate> longDate(std::vector<Token> t, const PastedDateNames& names) {
    if (!t.empty() && t[0].kind == Token::Word && isWeekday(t[0].text, names)) {
        t.erase(t.begin());
        if (!t.empty() && t[0].kind == Token::Separator) t.erase(t.begin());
    }
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].kind == Token::Number && !dropOrdinalSuffix(t, i)) return std::nullopt;
    if (t.size() != 5 || t[1].kind != Token::Separator || t[3].kind != Token::Separator)
        return std::nullopt;
    if (const int month = t[2].kind == Token::Word ? monthNamed(t[2].text, names) : 0; month > 0)
        return realDay(fourDigitYear(t[4]), month, dayOrMonth(t[0]));
    if (const int month = t[0].kind == Token::Word ? monthNamed(t[0].text, names) : 0; month > 0)
        return realDay(fourDigitYear(t[4]), month, dayOrMonth(t[2]));
    return std::nullopt;
}

}  // namespace

std::optional<CivilDate> readPastedDate(std::string_view line, const PastedDateNames& names,
                                        RYXDtRgDateOrder order) {
    const std::optional<std::vector<Token>> t = tokens(line);
    if (!t) return std::nullopt;
    if (std::optional<CivilDate> d = numericDate(*t, order)) return d;
    return longDate(*t, names);
}

}  // namespace ryx::daterange
