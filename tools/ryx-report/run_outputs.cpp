/*
 * Turns a run's options into the files it writes, one PlannedOutput per output kind that its own
 * option or --out-dir places, in the order of kKinds. setFileName gives the set's part of each
 * --out-dir name.
 */
#include "run_outputs.h"

#include "ryx/criteria/sql_condition.h"

namespace {

struct Kind {
    OutputKind kind;
    std::string_view name;
    std::string_view ending;  // of the file's name under --out-dir
};
// Kept in the order of OutputKind's values, because nameOf indexes this array by the enum's value.
constexpr Kind kKinds[] = {{OutputKind::Csv, "csv", ".csv"},
                           {OutputKind::Pdf, "pdf", ".pdf"},
                           {OutputKind::Json, "json", ".json"},
                           {OutputKind::Manifest, "manifest", ".manifest.json"}};

constexpr size_t kLongestSetName = 100;

bool keptInName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

}  // namespace

std::string_view nameOf(OutputKind kind) {
    return kKinds[static_cast<size_t>(kind)].name;
}

std::vector<PlannedOutput> plannedOutputs(const std::map<std::string, std::string>& options,
                                          const std::string& criteriaFile, ryx::CivilDate day) {
    const auto outDir = options.find("out-dir");
    std::vector<PlannedOutput> planned;
    for (const Kind& k : kKinds) {
        const std::string name(k.name);
        // A kind's own option wins over --out-dir, and a kind named by neither is left out.
        if (const auto given = options.find(name); given != options.end()) {
            planned.push_back({k.kind, "--" + name, given->second});
        } else if (outDir != options.end()) {
            std::string folder = outDir->second;
            // An empty folder gets no slash, so the name is relative to the working directory.
            // Both "out" and "out/" give out/West-<yyyy-mm-dd>.csv for sets/West.json.
            if (!folder.empty() && folder.back() != '/') folder += '/';
            planned.push_back({k.kind, "--out-dir",
                               folder + setFileName(criteriaFile) + "-" +
                                   ryx::criteria::isoDate(day) + std::string(k.ending)});
        }
    }
    return planned;
}

std::string setFileName(const std::string& criteriaFile) {
    std::string name = criteriaFile.substr(criteriaFile.rfind('/') + 1);  // npos + 1 is 0
    // Only a name longer than ".json" loses it: ".json" alone stays, and its leading dot then
    // makes it "_json".
    if (name.size() > 5 && name.ends_with(".json")) name.resize(name.size() - 5);
    if (name.size() > kLongestSetName) name.resize(kLongestSetName);
    for (char& c : name)
        if (!keptInName(c)) c = '_';
    if (!name.empty() && (name[0] == '.' || name[0] == '-')) name[0] = '_';
    return name.empty() ? "report" : name;
}
