/*
 * Builds the run's manifest as JSON with keys in insertion order, and gives each written output
 * its size and SHA-256 read back from its file. manifestJson uses only what the RunRecord holds,
 * so equal records give equal text. checksumOf reads the file through its descriptor from offset 0
 * to the end, independent of where writing left the position.
 */
#include "run_manifest.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "ryx/errors.h"
#include "ryx/version.h"
#include "sql_command.h"

using nlohmann::ordered_json;
using ryx::criteria::isoDate;

namespace {

ordered_json dayOrNull(const std::optional<ryx::CivilDate>& day) {
    return day ? ordered_json(isoDate(*day)) : ordered_json(nullptr);
}

}  // namespace

std::string manifestJson(const RunRecord& r) {
    ordered_json periods = ordered_json::array();
    for (const RunRecord::Period& p : r.periods)
        periods.push_back({{"control", p.control},
                           {"preset", p.preset ? ordered_json(*p.preset) : ordered_json(nullptr)},
                           {"start", dayOrNull(p.start)},
                           {"end", dayOrNull(p.end)}});
    ordered_json parameters = ordered_json::array();
    for (const ryx::criteria::Parameter& p : r.parameters)
        parameters.push_back(ordered_json::parse(parameterJson(p).dump()));
    ordered_json outputs = ordered_json::array();
    for (const RunRecord::Output& o : r.outputs)
        outputs.push_back(
            {{"kind", o.kind}, {"file", o.path}, {"bytes", o.bytes}, {"sha256", o.sha256}});
    const ordered_json manifest = {
        {"format", "ryx-report-manifest/1"},
        {"version", RYX_VERSION_STRING},
        {"criteria", r.criteriaFile},
        {"set", ordered_json::parse(ryx::criteria::toJson(*r.set))},
        {"day", isoDate(r.day)},
        {"databases", {{"agencies", r.agencies}, {"policies", r.policies}}},
        {"periods", periods},
        {"query",
         {{"dialect", r.dialect == ryx::criteria::Dialect::SQLite ? "sqlite" : "postgresql"},
          {"sql", r.sql},
          {"parameters", parameters}}},
        {"missingCodes", r.missingCodes},
        {"heading", r.report->heading},
        {"policies", r.report->rows.size()},
        {"premiumTotal", decimalRupees(r.report->totalPaise)},
        {"outputs", outputs}};
    try {
        // nlohmann's dump throws on a string that is not valid UTF-8, such as an odd file name;
        // that becomes an InvalidValueError.
        return manifest.dump(2) + "\n";
    } catch (const nlohmann::json::exception& e) {
        throw ryx::InvalidValueError(std::string("the manifest cannot be written as JSON: ") +
                                     e.what());
    }
}

RunRecord::Output checksumOf(int fd, std::string kind, std::string path) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char block[1 << 16];
    uint64_t at = 0;
    for (;;) {
        // pread reads at an explicit offset, so the file position is neither used nor moved. EINTR
        // retries the same block, 0 bytes marks the end, and at finishes as the byte count.
        const ssize_t n = ::pread(fd, block, sizeof block, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            throw ryx::Error("cannot read back " + path +
                             " for its checksum: " + std::strerror(errno));
        if (n == 0) break;
        hash.addData(QByteArrayView(block, n));
        at += static_cast<uint64_t>(n);
    }
    return {std::move(kind), std::move(path), at, hash.result().toHex().toStdString()};
}
