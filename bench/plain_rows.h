// The agency table's rows read the plain Qt way: through the SQLite C API into a QStringList,
// "*   Others" first, as the baselines of the Qt lists show them.
#pragma once

#include <QStringList>

#include "agency_tables.h"

namespace ryx::bench {

QStringList plainAgencyRows(const AgencyTable& table);

}  // namespace ryx::bench
