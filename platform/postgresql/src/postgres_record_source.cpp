#include "ryx/postgresql/postgres_record_source.h"

#include "postgres_fill.h"

namespace ryx::postgresql {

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
