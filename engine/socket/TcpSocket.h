#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// A TCP connection over IPv4: created, connected with a blocking connect, then non-blocking. Its handle
/// reads -1 while no socket is open.
class TcpSocket {
public:
    enum class Status {
        Done,       // some bytes went or came
        NothingYet, // the call would have had to wait
        Closed,     // the peer closed the connection
        Failed,     // any other error, or no connection
    };

    struct Transfer {
        Status status = Status::Failed;
        std::size_t bytes = 0;
    };

    TcpSocket() = default;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;
    TcpSocket(TcpSocket&& other) noexcept;
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    ~TcpSocket() { close(); }

    /// Closes any socket held, then creates a new one. False when the system refuses.
    bool create();
    /// Connects the created socket to a dotted IPv4 address, waiting for the answer; on success the socket
    /// turns non-blocking. A failed connect leaves it created and unconnected.
    bool connect(const std::string& ip, uint16_t port);
    /// One send; never raises a signal, even when the peer has gone.
    Transfer send(std::span<const uint8_t> bytes);
    /// One receive into `room`.
    Transfer receive(std::span<uint8_t> room);
    /// Closing twice is harmless.
    void close();

    int handle() const { return fd; }
    bool isOpen() const { return fd != -1; }
    bool isConnected() const { return connected; }

private:
    int fd = -1;
    bool connected = false;
};

} // namespace engine
