/// \file
/// The agency table's record source for hosts: whatever DatabaseName holds, the right engine
/// reads it. An ODBC connection string (a DRIVER= or DSN= key, in any case) goes to the ODBC
/// source; a PostgreSQL URI ("postgresql://", "postgres://") or libpq key=value text with a
/// "dbname=" key to the PostgreSQL source; any other name is an SQLite file, exactly as the
/// SQLite source reads it.
///
/// The engine is chosen afresh at every refresh, so one control can move between a file and a
/// server: each refresh starts from nothing and never shows rows of an earlier one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ryx/records.h"
#include "ryx/sources_export.h"

/// The agency table read by SQLite, ODBC or libpq, as the database name says.
namespace ryx::sources {

/// The agency table's record source that reads an SQLite file, an ODBC source or a PostgreSQL
/// database, by the name.
class RYX_SOURCES_EXPORT DatabaseRecordSource : public RecordSource {
  public:
    /// A source of the design's query, with no database named yet.
    explicit DatabaseRecordSource(const DataSourceDesign& design);
    ~DatabaseRecordSource() override;

    void setDatabaseName(std::string_view name) override { database_ = name; }
    std::string databaseName() const override { return database_; }
    std::string recordSource() const override { return query_; }
    /// DataSourceError as the chosen source gives it, or naming the connection string when
    /// this build has no ODBC or no libpq. A failed refresh leaves no record set open.
    void refresh() override;
    /// The snapshot of the last refresh; DataSourceError when none is open.
    RecordSet& recordset() override;
    /// The chosen source's fill, block by block.
    ///@{
    std::unique_ptr<RecordFill> startFill() override;
    void takeBlock(std::unique_ptr<RecordBlock> block) override;
    void closeRecords() override;
    ///@}

  private:
    std::string name_, connect_, query_, database_;
    std::unique_ptr<RecordSource> source_;  // of the last fill started
};

/// Creates the record sources of a form's controls; suitable for Form::setRecordSourceFactory
/// and ControlHost::setRecordSourceFactory.
RYX_SOURCES_EXPORT std::unique_ptr<RecordSource> makeRecordSource(const DataSourceDesign& design);

}  // namespace ryx::sources
