// The host names of a connection looked up off the connecting thread, so that a resolver that
// does not answer holds no fill beyond its limit or a cancel: libpq looks a name up itself,
// blocking, inside PQconnectStartParams and PQconnectPoll, but connects to the addresses it is
// given in hostaddr without a lookup, and still uses the name for everything else (the server's
// certificate, the password file, Kerberos).
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

#include "server_session.h"

namespace ryx::postgresql {

// A connection's host, hostaddr and port lists as libpq takes them (comma-separated).
struct HostList {
    std::optional<std::string> host, hostaddr, port;
};

// `hosts` with each name that needs a lookup (not a Unix socket, not a number, no hostaddr of its
// own) given its addresses, one entry of the lists for each address; a name that cannot be
// looked up is left out, and its reason added to `failures`. Nothing when no name needs a
// lookup, or when libpq would refuse the lists as they are (it then says why). ServerFailure
// when no name of the list can be looked up, `timeUp` at the deadline, and soon after
// `cancelled` (null for none) is set.
std::optional<HostList> lookUpHostNames(const HostList& hosts,
                                        std::chrono::steady_clock::time_point deadline,
                                        const std::atomic<bool>* cancelled,
                                        const ServerFailure& timeUp, std::string& failures);

}  // namespace ryx::postgresql
