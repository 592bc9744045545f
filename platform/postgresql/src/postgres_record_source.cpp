#include "ryx/postgresql/postgres_record_source.h"

#include "postgres_fill.h"
#include "ryx/records/connection_string.h"
#include "shown_name.h"

namespace ryx::postgresql {
namespace {

// With libpq in the program, every name a message shows is read as libpq reads it, whichever
// source the message comes from.
[[maybe_unused]] const bool kNamesReadByLibpq =
    (records::ConnectionString::setNameCheck(&shownAsLibpqReadsIt), true);

}  // namespace

PostgresRecordSource::PostgresRecordSource(const DataSourceDesign& design)
    : SnapshotRecordSource(design.recordSource), connect_(design.connect) {}

PostgresRecordSource::~PostgresRecordSource() = default;

std::unique_ptr<RecordFill> PostgresRecordSource::makeFill() {
    return std::make_unique<PostgresFill>(database(), connect_, query());
}

std::unique_ptr<RecordSource> makeRecordSource(const DataSourceDesign& design) {
    return std::make_unique<PostgresRecordSource>(design);
}

}  // namespace ryx::postgresql
