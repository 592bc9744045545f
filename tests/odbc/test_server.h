// The PostgreSQL server that the ODBC tests share, started before the first test and stopped
// after the last (odbc_record_source_test.cpp).
#pragma once

#include "postgres_cluster.h"

namespace ryx::testing {

PostgresCluster& testServer();

}  // namespace ryx::testing
