/*
 * Holds the snapshot that a fill builds. startFill drops the old record set before making the
 * fill, each taken block becomes or extends records_, and recordset throws until the first block
 * has arrived.
 */
#include "ryx/records/snapshot_record_source.h"

#include "ryx/fill_executor.h"
#include "ryx/records/connection_string.h"
#include "ryx/records/missing_record_source.h"
#include "ryx/records/snapshot_record_set.h"

namespace ryx::records {

SnapshotRecordSource::SnapshotRecordSource(std::string_view query) : query_(query) {}

SnapshotRecordSource::~SnapshotRecordSource() = default;

void SnapshotRecordSource::refresh() {
    refreshByFill(*this);
}

RecordSet& SnapshotRecordSource::recordset() {
    if (!records_) throw noRecordsOpen(ConnectionString::describe(database_));
    return *records_;
}

std::unique_ptr<RecordFill> SnapshotRecordSource::startFill() {
    // Dropped first, so that a fill that fails leaves no record set of an earlier refresh open.
    records_.reset();
    return makeFill();
}

void SnapshotRecordSource::takeBlock(std::unique_ptr<RecordBlock> block) {
    SnapshotRecordSet::take(records_, std::move(block));
}

void SnapshotRecordSource::closeRecords() {
    records_.reset();
}

}  // namespace ryx::records
