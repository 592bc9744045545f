/// \file
/// The agency table's record source of one Qt widget: it makes its engine's source with a
/// factory that the host may replace while the widget lives. A replaced factory takes over at
/// the next fill; the rows of the last fill stay readable until then.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ryx/records.h"

namespace ryx::qt {

/// A record source that forwards to one made by its factory when first needed.
class FactoryRecordSource : public RecordSource {
  public:
    using Factory = std::function<std::unique_ptr<RecordSource>(const DataSourceDesign&)>;
    /// A source of the design `d`, made by `factory`.
    FactoryRecordSource(const DataSourceDesign& d, Factory factory);
    ~FactoryRecordSource() override;

    /// The factory of the next fill.
    void setFactory(Factory factory);

    void setDatabaseName(std::string_view name) override;
    std::string databaseName() const override { return database_; }
    std::string recordSource() const override { return query_; }
    /// Makes the source anew when the factory was replaced since the last one was made.
    void refresh() override;
    RecordSet& recordset() override;
    /// The made source's fill, block by block; the source is made anew as for a refresh.
    ///@{
    std::unique_ptr<RecordFill> startFill() override;
    void takeBlock(std::unique_ptr<RecordBlock> block) override;
    void closeRecords() override;
    ///@}

  private:
    RecordSource& source();

    std::string name_, connect_, query_, database_;
    Factory factory_;
    bool replaced_ = false;
    std::unique_ptr<RecordSource> source_;
};

}  // namespace ryx::qt
