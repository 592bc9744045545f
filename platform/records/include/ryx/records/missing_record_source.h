/// \file
/// The agency data source of a host that has set up no database engine: it keeps the name it is
/// given, and every attempt to read fails with an error that says so.
#pragma once

#include <string>
#include <string_view>

#include "ryx/errors.h"
#include "ryx/records.h"
#include "ryx/records_export.h"

namespace ryx::records {

/// A record source that keeps its names and fails every read with a DataSourceError.
class RYX_RECORDS_EXPORT MissingRecordSource : public RecordSource {
  public:
    /// A source of the design `d`, which it keeps the query of.
    explicit MissingRecordSource(const DataSourceDesign& d) : query_(d.recordSource) {}
    void setDatabaseName(std::string_view name) override { name_ = name; }
    std::string databaseName() const override { return name_; }
    std::string recordSource() const override { return query_; }
    void refresh() override { fail(); }
    RecordSet& recordset() override { fail(); }

  private:
    [[noreturn]] void fail() const;
    std::string name_, query_;
};

/// The error of a source asked for its records before a fill read them: `shownName` is the
/// database name as a message may show it (passwords masked), empty when none is set.
RYX_RECORDS_EXPORT DataSourceError noRecordsOpen(std::string_view shownName);

}  // namespace ryx::records
