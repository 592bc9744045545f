// A server that takes connections and never answers them: a Unix socket listening in a new
// temporary folder under the name PostgreSQL gives its socket (".s.PGSQL.5432"), so that
// "host=<folder>" reaches it; or a TCP port of its own on 127.0.0.1. A test learns from it when a
// connection has arrived (the signal to cancel on), whether the client has closed it, and how many
// connections each such server saw. Should a connection it took still be open after a minute, it
// hangs up itself, so that a client that cannot be cancelled fails the test instead of hanging it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace ryx::testing {

class SilentServer {
  public:
    static constexpr std::chrono::seconds kSafety{60};  // only a fault waits this long

    enum class Over { UnixSocket, Loopback };

    explicit SilentServer(Over over = Over::UnixSocket) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ryx-silent-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        if (over == Over::Loopback) {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof address;
            listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
            if (listener_ < 0 ||
                ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                ::listen(listener_, 8) != 0 ||
                ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
                throw std::runtime_error("cannot listen on 127.0.0.1");
            port_ = ntohs(address.sin_port);
            return;
        }
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (folder_ / ".s.PGSQL.5432").string();
        if (path.size() >= sizeof address.sun_path) throw std::runtime_error("path too long");
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (listener_ < 0 ||
            ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            throw std::runtime_error("cannot listen on " + path);
    }
    ~SilentServer() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            ending_ = true;
        }
        ended_.notify_all();
        if (safety_.joinable()) safety_.join();
        if (taken_ >= 0) ::close(taken_);
        ::close(listener_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string folder() const { return folder_.string(); }  // of the Unix socket
    int port() const { return port_; }                       // on 127.0.0.1

    // Waits for a connection and takes it, saying nothing; false when none came.
    bool takeConnection() {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, static_cast<int>(kSafety.count() * 1000)) != 1) return false;
        taken_ = ::accept(listener_, nullptr, nullptr);
        if (taken_ < 0) return false;
        safety_ = std::thread([this] {
            std::unique_lock<std::mutex> hold(lock_);
            if (!ended_.wait_for(hold, kSafety, [this] { return ending_; })) {
                hungUp_ = true;
                ::shutdown(taken_, SHUT_RDWR);
            }
        });
        return true;
    }
    // Whether the client has closed the connection taken (what it sent is read and dropped).
    bool closedByClient() const {
        char buffer[1024];
        for (;;) {
            pollfd reading{taken_, POLLIN, 0};
            if (::poll(&reading, 1, static_cast<int>(kSafety.count() * 1000)) != 1) return false;
            const ssize_t n = ::read(taken_, buffer, sizeof buffer);
            if (n == 0) return !hungUp_;
            if (n < 0) return false;
        }
    }
    // Whether the server had to end the connection itself: the client never did.
    bool hungUp() const { return hungUp_; }
    // How many connections have come and not been taken, taking them now.
    int connectionsWaiting() {
        int count = 0;
        for (pollfd waiting{listener_, POLLIN, 0}; ::poll(&waiting, 1, 0) == 1; ++count) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) break;
            ::close(connection);
        }
        return count;
    }

  private:
    std::filesystem::path folder_;
    int listener_ = -1, taken_ = -1, port_ = 0;
    std::thread safety_;
    std::mutex lock_;
    std::condition_variable ended_;
    bool ending_ = false;
    std::atomic<bool> hungUp_{false};
};

}  // namespace ryx::testing
