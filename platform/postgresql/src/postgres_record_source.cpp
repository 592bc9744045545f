#include "ryx/postgresql/postgres_record_source.h"

#include "postgres_fill.h"
#include "ryx/records/connection_string.h"
#include "ryx/records/missing_record_source.h"
#include "ryx/records/snapshot_record_set.h"

namespace ryx::postgresql {

using records::ConnectionString;

PostgresRecordSource::PostgresRecordSource(const DataSourceDesign& design)
    : connect_(design.connect), query_(design.recordSource) {}

PostgresRecordSource::~PostgresRecordSource() = default;

// A refresh is a fill taken whole, in place.
void PostgresRecordSource::refresh() {
    std::unique_ptr<RecordFill> fill = startFill();
    try {
        while (std::unique_ptr<RecordBlock> block = fill->next())
            takeBlock(std::move(block));
    } catch (...) {
        records_.reset();
        throw;
    }
}

std::unique_ptr<RecordFill> PostgresRecordSource::startFill() {
    records_.reset();
    return std::make_unique<PostgresFill>(database_, connect_, query_);
}

void PostgresRecordSource::takeBlock(std::unique_ptr<RecordBlock> block) {
    records::SnapshotRecordSet::take(records_, std::move(block));
}

void PostgresRecordSource::closeRecords() {
    records_.reset();
}

RecordSet& PostgresRecordSource::recordset() {
    if (!records_) throw records::noRecordsOpen(ConnectionString::describe(database_));
    return *records_;
}

std::unique_ptr<RecordSource> makeRecordSource(const DataSourceDesign& design) {
    return std::make_unique<PostgresRecordSource>(design);
}

}  // namespace ryx::postgresql
