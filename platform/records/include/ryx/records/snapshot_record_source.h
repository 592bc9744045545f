/// \file
/// What the record sources that keep their rows as a snapshot share: the names, the snapshot of
/// the last fill, and a refresh that is a fill taken whole.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ryx/records.h"
#include "ryx/records_export.h"

namespace ryx::records {

class SnapshotRecordSet;

/// A record source whose fills read snapshot blocks (SnapshotBlock): each engine gives only its
/// fill.
class RYX_RECORDS_EXPORT SnapshotRecordSource : public RecordSource {
  public:
    ~SnapshotRecordSource() override;
    SnapshotRecordSource(const SnapshotRecordSource&) = delete;
    SnapshotRecordSource& operator=(const SnapshotRecordSource&) = delete;

    void setDatabaseName(std::string_view name) override { database_ = name; }
    std::string databaseName() const override { return database_; }
    std::string recordSource() const override { return query_; }
    /// A fill taken whole, in place: the snapshot is positioned on its first record. The fill's
    /// DataSourceError reaches the caller, and a failed refresh leaves no record set open.
    void refresh() override;
    /// The snapshot of the last refresh or fill; DataSourceError when none is open.
    RecordSet& recordset() override;
    /// The engine's fill; the record set is closed until its first block is taken.
    std::unique_ptr<RecordFill> startFill() override;
    /// Takes a block the fill read: the first opens the record set, each later one is appended.
    void takeBlock(std::unique_ptr<RecordBlock> block) override;
    void closeRecords() override;

  protected:
    /// A source of the design's query, with no database named yet.
    explicit SnapshotRecordSource(std::string_view query);
    /// A fill of the engine over the database named now and the query.
    virtual std::unique_ptr<RecordFill> makeFill() = 0;
    /// The database name and the query, as the fill is to read them.
    ///@{
    const std::string& database() const { return database_; }
    const std::string& query() const { return query_; }
    ///@}

  private:
    std::string query_, database_;
    std::unique_ptr<SnapshotRecordSet> records_;
};

}  // namespace ryx::records
