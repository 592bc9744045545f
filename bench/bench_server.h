// The PostgreSQL server of a benchmark run: a private cluster in a temporary folder
// (tests/support/postgres_cluster.h), started at the first call and stopped by stopServer().
#pragma once

#include <string>

#include "postgres_cluster.h"

namespace ryx::bench {

testing::PostgresCluster& benchServer();
// libpq's connection string of a database on it.
std::string libpqConnection(const std::string& database);

}  // namespace ryx::bench
