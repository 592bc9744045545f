// Writes the tables of src/agencyselection/unicode_tables.h from the Unicode character
// database (Debian: unicode-data, in /usr/share/unicode):
//   make_unicode_tables <folder> <output.cpp>
// The folder holds UnicodeData.txt (combining classes, canonical decompositions),
// CaseFolding.txt (full case folding: the lines of status C and F, and T as below) and
// CompositionExclusions.txt. Hangul syllables are left to the arithmetic of their own.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Sequence = std::vector<char32_t>;
constexpr char32_t kEnd = 0x110000;
constexpr int kBlockShift = 7;
constexpr char32_t kHangulFirst = 0xAC00, kHangulLast = 0xD7A3;
constexpr uint8_t kSecond = 1, kQuick = 2;

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line.substr(0, line.find('#')));
    while (std::getline(in, part, ';'))
        parts.push_back(part);
    return parts;
}

Sequence codes(const std::string& text) {
    Sequence out;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        if (word[0] != '<') out.push_back(static_cast<char32_t>(std::stoul(word, nullptr, 16)));
    return out;
}

std::vector<std::string> lines(const std::string& folder, const char* name) {
    std::ifstream in(folder + "/" + name);
    if (!in) throw std::runtime_error(folder + "/" + name + " cannot be read");
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') all.push_back(line);
    return all;
}

struct Database {
    std::vector<uint8_t> combiningClass = std::vector<uint8_t>(kEnd);
    std::map<char32_t, Sequence> decomposition;  // canonical, one level, as the file gives it
    std::map<char32_t, Sequence> folding;        // full case folding
    std::set<char32_t> excluded;

    explicit Database(const std::string& folder) {
        for (const std::string& line : lines(folder, "UnicodeData.txt")) {
            const auto f = fields(line);
            const auto c = static_cast<char32_t>(std::stoul(f[0], nullptr, 16));
            combiningClass[c] = static_cast<uint8_t>(std::stoi(f[3]));
            if (!f[5].empty() && f[5][0] != '<') decomposition[c] = codes(f[5]);
        }
        std::map<char32_t, Sequence> turkic;
        for (const std::string& line : lines(folder, "CaseFolding.txt")) {
            const auto f = fields(line);
            if (f.size() < 3) continue;
            const char32_t c = codes(f[0])[0];
            const std::string status = f[1].substr(f[1].find_first_not_of(' '), 1);
            if (status == "C" || status == "F") folding[c] = codes(f[2]);
            if (status == "T") turkic[c] = codes(f[2]);
        }
        // A Turkic folding names a letter that other languages fold elsewhere: the dotless i,
        // which Turkish writes I in capitals, folds as I does, so that I, i and ı find each
        // other. (The dotted capital İ is I and a dot above, which the fold drops after an i.)
        for (const auto& [c, t] : turkic) {
            const auto usual = folding.find(c);
            if (t.size() == 1 && !folding.count(t[0]) && usual != folding.end() &&
                usual->second.size() == 1)
                folding[t[0]] = usual->second;
        }
        for (const std::string& line : lines(folder, "CompositionExclusions.txt")) {
            const Sequence c = codes(fields(line)[0]);
            if (!c.empty()) excluded.insert(c[0]);
        }
    }

    Sequence decomposed(char32_t c) const {
        const auto d = decomposition.find(c);
        if (d == decomposition.end()) return {c};
        Sequence out;
        for (const char32_t part : d->second) {
            const Sequence more = decomposed(part);
            out.insert(out.end(), more.begin(), more.end());
        }
        return out;
    }

    // The folding of each code point of the text, decomposed again.
    Sequence folded(char32_t c) const {
        const auto f = folding.find(c);
        if (f == folding.end()) return {};
        Sequence out;
        for (const char32_t part : f->second) {
            const Sequence more = decomposed(part);
            out.insert(out.end(), more.begin(), more.end());
        }
        return out;
    }

    // Primary composites: two-part decompositions that are not excluded and do not start with
    // a non-starter (singletons never compose).
    std::vector<std::array<char32_t, 3>> compositions() const {
        std::vector<std::array<char32_t, 3>> out;
        for (const auto& [c, d] : decomposition)
            if (d.size() == 2 && !excluded.count(c) && combiningClass[c] == 0 &&
                combiningClass[d[0]] == 0)
                out.push_back({d[0], d[1], c});
        std::sort(out.begin(), out.end());
        return out;
    }
};

struct Entry {
    uint8_t combiningClass = 0, flags = 0;
    Sequence decomposition, folding;
    auto key() const { return std::tie(combiningClass, flags, decomposition, folding); }
    bool operator<(const Entry& o) const { return key() < o.key(); }
};

class Writer {
  public:
    explicit Writer(std::ostream& out) : out_(out) {}
    template <class T>
    void array(const std::string& declaration, const std::vector<T>& values, int perLine = 16) {
        out_ << declaration << " = {";
        for (size_t i = 0; i < values.size(); ++i)
            out_ << (i % perLine == 0 ? "\n    " : " ") << values[i] << ",";
        out_ << "\n};\n";
    }
    std::ostream& out_;
};

void write(const Database& db, std::ostream& out) {
    const auto compositions = db.compositions();
    std::vector<bool> second(kEnd);
    for (const auto& c : compositions)
        second[c[1]] = true;
    for (char32_t c = 0x1161; c <= 0x1175; ++c)  // Hangul vowels and finals
        second[c] = true;
    for (char32_t c = 0x11A8; c <= 0x11C2; ++c)
        second[c] = true;
    auto entryOf = [&](char32_t c) {
        Entry e;
        e.combiningClass = db.combiningClass[c];
        if (c < kHangulFirst || c > kHangulLast) {
            const Sequence d = db.decomposed(c);
            if (d != Sequence{c}) e.decomposition = d;
        }
        e.folding = db.folded(c);
        e.flags = second[c] ? kSecond : 0;
        return e;
    };
    auto plain = [&](char32_t c) {
        const Entry e = entryOf(c);
        return e.combiningClass == 0 && e.decomposition.empty() && e.flags == 0;
    };

    const Entry plainStarter{0, kQuick, {}, {}};  // entry 0
    std::map<Entry, uint16_t> index{{plainStarter, 0}};
    std::vector<Entry> entries{plainStarter};
    std::vector<uint16_t> ofCodePoint(kEnd);
    for (char32_t c = 0; c < kEnd; ++c) {
        Entry e = entryOf(c);
        if (plain(c) && (e.folding.empty() || (e.folding.size() == 1 && plain(e.folding[0]) &&
                                               db.folded(e.folding[0]).empty())))
            e.flags |= kQuick;
        auto [at, added] = index.emplace(e, static_cast<uint16_t>(entries.size()));
        if (added) entries.push_back(e);
        ofCodePoint[c] = at->second;
    }

    std::vector<char32_t> sequences;
    std::vector<std::string> codePoints;
    for (const Entry& e : entries) {
        const size_t decomposedAt = sequences.size();
        sequences.insert(sequences.end(), e.decomposition.begin(), e.decomposition.end());
        const size_t foldedAt = sequences.size();
        sequences.insert(sequences.end(), e.folding.begin(), e.folding.end());
        if (sequences.size() > 0xFFFF) throw std::runtime_error("the sequences outgrow 16 bits");
        codePoints.push_back(
            "{" + std::to_string(e.combiningClass) + ", " + std::to_string(e.flags) + ", " +
            std::to_string(e.decomposition.size()) + ", " + std::to_string(e.folding.size()) +
            ", " + std::to_string(decomposedAt) + ", " + std::to_string(foldedAt) + "}");
    }

    constexpr char32_t kBlock = 1u << kBlockShift;
    std::map<std::vector<uint16_t>, uint16_t> blockIndex;
    std::vector<std::vector<uint16_t>> blocks;
    std::vector<uint16_t> blockOf;
    for (char32_t first = 0; first < kEnd; first += kBlock) {
        std::vector<uint16_t> block(ofCodePoint.begin() + first,
                                    ofCodePoint.begin() + first + kBlock);
        auto [at, added] = blockIndex.emplace(block, static_cast<uint16_t>(blocks.size()));
        if (added) blocks.push_back(block);
        blockOf.push_back(at->second);
    }

    Writer w(out);
    out << "// Written by tools/unicode-tables/make_unicode_tables.cpp: do not edit.\n"
           "#include \"agencyselection/unicode_tables.h\"\n\n"
           "namespace ryx::agency::unicode {\n\n";
    w.array("const uint16_t kBlocks[0x110000 >> kBlockShift]", blockOf);
    out << "const uint16_t kEntries[][1 << kBlockShift] = {\n";
    for (const auto& block : blocks) {
        out << "    {";
        for (size_t i = 0; i < block.size(); ++i)
            out << (i % 16 == 0 ? "\n        " : " ") << block[i] << ",";
        out << "\n    },\n";
    }
    out << "};\n";
    w.array("const CodePoint kCodePoints[]", codePoints, 4);
    std::vector<unsigned long> sequenceValues(sequences.begin(), sequences.end());
    w.array("const char32_t kSequences[]",
            sequenceValues.empty() ? std::vector<unsigned long>{0} : sequenceValues);
    std::vector<std::string> pairs;
    for (const auto& c : compositions)
        pairs.push_back("{" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " +
                        std::to_string(c[2]) + "}");
    w.array("const Composition kCompositions[]", pairs, 4);
    out << "const size_t kCompositionCount = " << pairs.size() << ";\n\n"
        << "}  // namespace ryx::agency::unicode\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_unicode_tables <folder of the Unicode data> <output.cpp>\n";
        return 2;
    }
    try {
        const Database db(argv[1]);
        std::ostringstream text;
        write(db, text);
        const std::string temporary = std::string(argv[2]) + ".new";
        {
            std::ofstream out(temporary);
            out << text.str();
            if (!out.flush()) throw std::runtime_error(temporary + " cannot be written");
        }
        if (std::rename(temporary.c_str(), argv[2]) != 0)
            throw std::runtime_error(std::string(argv[2]) + " cannot be written");
    } catch (const std::exception& e) {
        std::cerr << "make_unicode_tables: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
