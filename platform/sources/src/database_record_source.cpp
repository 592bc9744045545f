#include "ryx/sources/database_record_source.h"

#include "ryx/errors.h"
#include "ryx/records/connection_string.h"
#include "ryx/records/missing_record_source.h"
#include "ryx/sqlite/sqlite_record_source.h"
#ifdef RYX_HAVE_ODBC
#include "ryx/odbc/odbc_record_source.h"
#endif

namespace ryx::sources {

DatabaseRecordSource::DatabaseRecordSource(const DataSourceDesign& design)
    : name_(design.name), connect_(design.connect), query_(design.recordSource) {}

DatabaseRecordSource::~DatabaseRecordSource() = default;

void DatabaseRecordSource::refresh() {
    source_.reset();
    const DataSourceDesign design{name_, connect_, query_};
    std::unique_ptr<RecordSource> source;
    if (records::ConnectionString::namesOdbcSource(database_)) {
#ifdef RYX_HAVE_ODBC
        source = odbc::makeRecordSource(design);
#else
        throw DataSourceError("cannot connect to the agency database \"" +
                              records::ConnectionString::describe(database_) +
                              "\": this program is built without ODBC");
#endif
    } else {
        source = sqlite::makeRecordSource(design);
    }
    source->setDatabaseName(database_);
    source->refresh();
    source_ = std::move(source);
}

RecordSet& DatabaseRecordSource::recordset() {
    if (!source_) throw records::noRecordsOpen(records::ConnectionString::describe(database_));
    return source_->recordset();
}

std::unique_ptr<RecordSource> makeRecordSource(const DataSourceDesign& design) {
    return std::make_unique<DatabaseRecordSource>(design);
}

}  // namespace ryx::sources
