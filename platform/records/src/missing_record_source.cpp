/*
 * Builds the DataSourceError messages for two cases: no engine can open the named database, and
 * records are asked for before any have been read. An empty name gets its own message.
 */
#include "ryx/records/missing_record_source.h"

#include "ryx/errors.h"

namespace ryx::records {

void MissingRecordSource::fail() const {
    throw DataSourceError("cannot open database \"" + name_ +
                          "\": no database engine is set up for this form");
}

DataSourceError noRecordsOpen(std::string_view shownName) {
    if (shownName.empty())
        return DataSourceError("no agency records are open: no database name is set");
    return DataSourceError("no agency records are open: the agency database \"" +
                           std::string(shownName) + "\" has not been read");
}

}  // namespace ryx::records
