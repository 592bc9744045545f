#include "host_lookup.h"

#include <netdb.h>
#include <sys/socket.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace ryx::postgresql {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> entries;
    for (size_t start = 0;;) {
        const size_t comma = list.find(',', start);
        entries.push_back(list.substr(start, comma - start));
        if (comma == std::string::npos) return entries;
        start = comma + 1;
    }
}

std::string joined(const std::vector<std::string>& entries) {
    std::string list;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) list += ',';
        list += entries[i];
    }
    return list;
}

// A name libpq would look up: not a Unix socket's folder ("/..." or "@..." for an abstract one),
// not empty (the default socket) and not an address already.
bool needsLookup(const std::string& host) {
    if (host.empty() || host[0] == '/' || host[0] == '@') return false;
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return true;
    freeaddrinfo(found);
    return false;
}

// What the lookups of one connection share with the threads that make them: a thread that
// outlives a cancel finishes on its own and leaves its answer to nobody.
struct Lookups {
    explicit Lookups(size_t names) : addresses(names), reasons(names), left(names) {}
    std::mutex lock;
    std::condition_variable answered;
    std::vector<std::vector<std::string>> addresses;  // under the lock
    std::vector<std::string> reasons;                 // under the lock: why a name gave none
    size_t left;                                      // under the lock
};

// The addresses of a name as libpq would look it up, as numbers.
void lookUp(const std::shared_ptr<Lookups>& lookups, size_t index, const std::string& name) {
    std::vector<std::string> addresses;
    std::string reason;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(name.c_str(), nullptr, &hints, &found); error != 0) {
        reason =
            "could not translate host name \"" + name + "\" to address: " + gai_strerror(error);
    } else {
        for (const addrinfo* a = found; a; a = a->ai_next) {
            char number[NI_MAXHOST];
            if (getnameinfo(a->ai_addr, a->ai_addrlen, number, sizeof number, nullptr, 0,
                            NI_NUMERICHOST) == 0)
                addresses.emplace_back(number);
        }
        freeaddrinfo(found);
        if (addresses.empty()) reason = "host name \"" + name + "\" has no address";
    }
    {
        std::lock_guard<std::mutex> hold(lookups->lock);
        lookups->addresses[index] = std::move(addresses);
        lookups->reasons[index] = std::move(reason);
        --lookups->left;
    }
    lookups->answered.notify_all();
}

// Waits for every lookup, looking at the cancel flag as every wait of the connection does.
void awaitLookups(Lookups& lookups, Clock::time_point deadline, const std::atomic<bool>* cancelled,
                  const ServerFailure& timeUp) {
    constexpr auto kCancelLook = std::chrono::milliseconds(20);
    std::unique_lock<std::mutex> hold(lookups.lock);
    while (lookups.left > 0) {
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            throw ServerFailure("the connection was cancelled");
        const Clock::time_point now = Clock::now();
        if (now >= deadline) throw timeUp;
        lookups.answered.wait_until(
            hold, cancelled && deadline - now > kCancelLook ? now + kCancelLook : deadline);
    }
}

}  // namespace

std::optional<HostList> lookUpHostNames(const HostList& hosts, Clock::time_point deadline,
                                        const std::atomic<bool>* cancelled,
                                        const ServerFailure& timeUp, std::string& failures) {
    if (!hosts.host) return std::nullopt;
    const std::vector<std::string> names = split(*hosts.host);
    const std::vector<std::string> numbers =
        hosts.hostaddr ? split(*hosts.hostaddr) : std::vector<std::string>(names.size());
    const std::vector<std::string> ports =
        hosts.port ? split(*hosts.port) : std::vector<std::string>();
    if (numbers.size() != names.size() || (ports.size() > 1 && ports.size() != names.size()))
        return std::nullopt;
    std::vector<size_t> toLookUp;  // the entries, by position
    for (size_t i = 0; i < names.size(); ++i)
        if (numbers[i].empty() && needsLookup(names[i])) toLookUp.push_back(i);
    if (toLookUp.empty()) return std::nullopt;

    auto lookups = std::make_shared<Lookups>(toLookUp.size());
    for (size_t k = 0; k < toLookUp.size(); ++k) {
        const std::string& name = names[toLookUp[k]];
        try {
            std::thread([lookups, k, name] { lookUp(lookups, k, name); }).detach();
        } catch (const std::system_error&) {
            lookUp(lookups, k, name);  // no thread to be had: looked up here, as libpq would
        }
    }
    awaitLookups(*lookups, deadline, cancelled, timeUp);

    std::vector<std::string> host, hostaddr, port;
    for (size_t i = 0, k = 0; i < names.size(); ++i) {
        std::vector<std::string> addresses = {numbers[i]};
        if (k < toLookUp.size() && toLookUp[k] == i) {
            addresses = lookups->addresses[k];
            if (addresses.empty()) failures += (failures.empty() ? "" : " ") + lookups->reasons[k];
            ++k;
        }
        for (const std::string& address : addresses) {
            host.push_back(names[i]);
            hostaddr.push_back(address);
            if (ports.size() > 1) port.push_back(ports[i]);
        }
    }
    if (host.empty()) throw ServerFailure(failures);
    HostList found{joined(host), joined(hostaddr), hosts.port};
    if (ports.size() > 1) found.port = joined(port);
    return found;
}

}  // namespace ryx::postgresql
