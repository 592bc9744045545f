/*
 * Routes each fill to an SQLite, ODBC or PostgreSQL record source, chosen from the database name
 * at the moment the fill starts. It then passes blocks, closing and record set requests on to that
 * source. The design's name, connect text and query are kept so that a fresh engine source can be
 * built each time, and source_ holds only the source of the last fill started.
 */
#include "ryx/sources/database_record_source.h"

#include "ryx/errors.h"
#include "ryx/fill_executor.h"
#include "ryx/records/connection_string.h"
#include "ryx/records/missing_record_source.h"
#include "ryx/sqlite/sqlite_record_source.h"
#ifdef RYX_HAVE_ODBC
#include "ryx/odbc/odbc_record_source.h"
#endif
#ifdef RYX_HAVE_POSTGRESQL
#include "ryx/postgresql/postgres_record_source.h"
#endif

namespace ryx::sources {
namespace {

// Throws for a connection string that names an engine this build lacks. It is maybe_unused because
// with both ODBC and PostgreSQL built in, no call to it remains.
[[noreturn, maybe_unused]] void builtWithout(std::string_view name, std::string_view what) {
    throw DataSourceError("cannot connect to the agency database \"" +
                          records::ConnectionString::describe(name) +
                          "\": this program is built without " + std::string(what));
}

}  // namespace

DatabaseRecordSource::DatabaseRecordSource(const DataSourceDesign& design)
    : name_(design.name), connect_(design.connect), query_(design.recordSource) {}

DatabaseRecordSource::~DatabaseRecordSource() = default;

void DatabaseRecordSource::refresh() {
    refreshByFill(*this);
}

// The engine is chosen here, on the control's thread; its fill reads wherever it runs.
std::unique_ptr<RecordFill> DatabaseRecordSource::startFill() {
    // Reset before choosing, so that a name that cannot be routed leaves no earlier source, and no
    // record set, open.
    source_.reset();
    const DataSourceDesign design{name_, connect_, query_};
    std::unique_ptr<RecordSource> source;
    if (records::ConnectionString::namesOdbcSource(database_)) {
#ifdef RYX_HAVE_ODBC
        source = odbc::makeRecordSource(design);
#else
        builtWithout(database_, "ODBC");
#endif
    } else if (records::ConnectionString::namesPostgresSource(database_)) {
#ifdef RYX_HAVE_POSTGRESQL
        source = postgresql::makeRecordSource(design);
#else
        builtWithout(database_, "PostgreSQL (libpq)");
#endif
    } else {
        source = sqlite::makeRecordSource(design);
    }
    source->setDatabaseName(database_);
    source_ = std::move(source);
    return source_->startFill();
}

void DatabaseRecordSource::takeBlock(std::unique_ptr<RecordBlock> block) {
    // A block that arrives after closeRecords, or after a failed start, finds no source and is
    // dropped.
    if (source_) source_->takeBlock(std::move(block));
}

void DatabaseRecordSource::closeRecords() {
    source_.reset();
}

RecordSet& DatabaseRecordSource::recordset() {
    if (!source_) throw records::noRecordsOpen(records::ConnectionString::describe(database_));
    return source_->recordset();
}

std::unique_ptr<RecordSource> makeRecordSource(const DataSourceDesign& design) {
    return std::make_unique<DatabaseRecordSource>(design);
}

}  // namespace ryx::sources
