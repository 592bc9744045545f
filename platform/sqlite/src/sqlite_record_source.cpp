/*
 * Builds the SQLite record source from a data source design, and makes each fill a new SqliteFill
 * that opens the file again with the source's database, query and time limit.
 */
#include "ryx/sqlite/sqlite_record_source.h"

#include "sqlite_fill.h"

namespace ryx::sqlite {

SqliteRecordSource::SqliteRecordSource(const DataSourceDesign& design)
    : SnapshotRecordSource(design.recordSource), name_(design.name), connect_(design.connect) {}

SqliteRecordSource::~SqliteRecordSource() = default;

std::unique_ptr<RecordFill> SqliteRecordSource::makeFill() {
    // The limit is copied when the fill is made, so a later change to fillTimeLimit_ reaches only
    // fills made after it.
    return std::make_unique<SqliteFill>(database(), query(), fillTimeLimit_);
}

std::unique_ptr<RecordSource> makeRecordSource(const DataSourceDesign& design) {
    return std::make_unique<SqliteRecordSource>(design);
}

}  // namespace ryx::sqlite
