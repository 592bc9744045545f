#include "ryx/sqlite/sqlite_record_source.h"

#include "ryx/records/connection_string.h"
#include "ryx/records/missing_record_source.h"
#include "ryx/records/snapshot_record_set.h"
#include "sqlite_fill.h"

namespace ryx::sqlite {

SqliteRecordSource::SqliteRecordSource(const DataSourceDesign& design)
    : name_(design.name), connect_(design.connect), query_(design.recordSource) {}

SqliteRecordSource::~SqliteRecordSource() = default;

// A refresh is a fill taken whole, in place.
void SqliteRecordSource::refresh() {
    std::unique_ptr<RecordFill> fill = startFill();
    try {
        while (std::unique_ptr<RecordBlock> block = fill->next())
            takeBlock(std::move(block));
    } catch (...) {
        records_.reset();
        throw;
    }
}

std::unique_ptr<RecordFill> SqliteRecordSource::startFill() {
    records_.reset();
    return std::make_unique<SqliteFill>(database_, query_, fillTimeLimit_);
}

void SqliteRecordSource::takeBlock(std::unique_ptr<RecordBlock> block) {
    records::SnapshotRecordSet::take(records_, std::move(block));
}

void SqliteRecordSource::closeRecords() {
    records_.reset();
}

RecordSet& SqliteRecordSource::recordset() {
    if (!records_) throw records::noRecordsOpen(records::ConnectionString::describe(database_));
    return *records_;
}

std::unique_ptr<RecordSource> makeRecordSource(const DataSourceDesign& design) {
    return std::make_unique<SqliteRecordSource>(design);
}

}  // namespace ryx::sqlite
