#pragma once

// The far end of a loopback connection, for tests: listens on its own 127.x.y.z address, accepts one
// client, and sends, receives and closes as a server would.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class LoopbackPeer {
public:
    /// Waits no longer than this for bytes that must come.
    static constexpr int kPatienceMs = 5000;

    explicit LoopbackPeer(std::string address) : ip(std::move(address)) {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        ::inet_pton(AF_INET, ip.c_str(), &where.sin_addr);
        socklen_t size = sizeof(where);
        if (::bind(listener, reinterpret_cast<sockaddr*>(&where), size) != 0 || ::listen(listener, 4) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&where), &size) != 0)
            throw std::runtime_error("cannot listen on " + ip);
        boundPort = ntohs(where.sin_port);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer() {
        closeClient();
        stopListening();
    }

    const std::string& address() const { return ip; }
    uint16_t port() const { return boundPort; }

    /// Takes the client that connected (its connect has already returned).
    void accept() { client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); }
    void stopListening() {
        if (listener != -1)
            ::close(listener);
        listener = -1;
    }

    void send(std::span<const uint8_t> bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                throw std::runtime_error("the loopback peer cannot send");
            bytes = bytes.subspan(static_cast<std::size_t>(sent));
        }
    }

    /// Exactly `count` bytes, waiting for them as long as they keep coming.
    std::vector<uint8_t> receive(std::size_t count) {
        std::vector<uint8_t> bytes(count);
        std::size_t got = 0;
        while (got < count && waitFor(client, POLLIN)) {
            const ssize_t now = ::recv(client, bytes.data() + got, count - got, 0);
            if (now <= 0)
                break;
            got += static_cast<std::size_t>(now);
        }
        bytes.resize(got);
        return bytes;
    }

    /// True when nothing more than what was received so far has arrived.
    bool receivedNothingMore() {
        pollfd wait{client, POLLIN, 0};
        return ::poll(&wait, 1, 0) == 0;
    }

    void closeClient() {
        if (client != -1)
            ::close(client);
        client = -1;
    }

    /// Closes with a reset instead of an orderly end.
    void resetClient() {
        linger hard{1, 0};
        ::setsockopt(client, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
        closeClient();
    }

    /// Waits until the given handle can be read (or has an error to report).
    static bool waitFor(int handle, short events = POLLIN) {
        pollfd wait{handle, events, 0};
        return ::poll(&wait, 1, kPatienceMs) == 1;
    }

private:
    std::string ip;
    uint16_t boundPort = 0;
    int listener = -1;
    int client = -1;
};
