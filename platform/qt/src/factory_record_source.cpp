/*
 * Puts off making the real record source until first use, then forwards each record call to it.
 * setFactory only raises replaced_; refresh and startFill drop the made source at their next call.
 */
#include "factory_record_source.h"

#include <utility>

#include "ryx/errors.h"

namespace ryx::qt {

FactoryRecordSource::FactoryRecordSource(const DataSourceDesign& d, Factory factory)
    : name_(d.name), connect_(d.connect), query_(d.recordSource), factory_(std::move(factory)) {}

FactoryRecordSource::~FactoryRecordSource() = default;

void FactoryRecordSource::setFactory(Factory factory) {
    factory_ = std::move(factory);
    replaced_ = true;
}

RecordSource& FactoryRecordSource::source() {
    if (!source_) {
        // The factory gets a design built from the stored name, connect string and query; a null
        // result throws DataSourceError naming the source.
        auto made = factory_({name_, connect_, query_});
        if (!made)
            throw DataSourceError("the record source factory made no source for \"" + name_ + "\"");
        // database_ carries a name set before any source existed over to the new one.
        made->setDatabaseName(database_);
        source_ = std::move(made);
    }
    return *source_;
}

void FactoryRecordSource::setDatabaseName(std::string_view name) {
    database_ = name;
    if (source_) source_->setDatabaseName(name);
}

void FactoryRecordSource::refresh() {
    // takeBlock, closeRecords and recordset never test replaced_, so a fill under way finishes on
    // the source it started with.
    if (std::exchange(replaced_, false)) source_.reset();
    source().refresh();
}

std::unique_ptr<RecordFill> FactoryRecordSource::startFill() {
    if (std::exchange(replaced_, false)) source_.reset();
    return source().startFill();
}

void FactoryRecordSource::takeBlock(std::unique_ptr<RecordBlock> block) {
    source().takeBlock(std::move(block));
}

void FactoryRecordSource::closeRecords() {
    source().closeRecords();
}

RecordSet& FactoryRecordSource::recordset() {
    return source().recordset();
}

}  // namespace ryx::qt
