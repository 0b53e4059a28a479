/*
 * Wraps one IPv4 TCP connection that blocks while connecting but not while transferring. `create`
 * must come before `connect`, which makes the descriptor non-blocking only once the connection
 * stands; from then on `send` and `receive` return at once with a status and a byte count. `fd` is
 * -1 while there is no socket, and a move leaves the source at -1 so that the descriptor has one
 * holder.
 */
#include "engine/socket/TcpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace engine {

namespace {

// The first three errors leave the connection usable, so the caller can simply try again later.
TcpSocket::Status statusOfError(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR ? TcpSocket::Status::NothingYet
                                                                     : TcpSocket::Status::Failed;
}

} // namespace

TcpSocket::TcpSocket(TcpSocket&& other) noexcept
    : fd(std::exchange(other.fd, -1)), connected(std::exchange(other.connected, false)) {}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
    if (this != &other) {
        close();
        fd = std::exchange(other.fd, -1);
        connected = std::exchange(other.connected, false);
    }
    return *this;
}

bool TcpSocket::create() {
    close();
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    return fd != -1;
}

bool TcpSocket::connect(const std::string& ip, uint16_t port) {
    if (fd == -1 || connected)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // Only a numeric IPv4 address passes, not a host name. After a failure the descriptor stays
    // open until `close` or `create` releases it.
    if (::inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1)
        return false;
    int result;
    do {
        result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    } while (result == -1 && errno == EINTR);
    if (result == -1)
        return false;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == -1)
        return false;
    // Every frame is a whole request, sent at once: a request that follows one the server never answers
    // must not wait for the server's delayed acknowledgement.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    connected = true;
    return true;
}

TcpSocket::Transfer TcpSocket::send(std::span<const uint8_t> bytes) {
    if (fd == -1)
        return {Status::Failed, 0};
    // May take fewer bytes than given, so the caller must go on from the returned count.
    // MSG_NOSIGNAL makes writing to a broken connection an error instead of a SIGPIPE.
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0)
        return {statusOfError(errno), 0};
    return {Status::Done, static_cast<std::size_t>(sent)};
}

TcpSocket::Transfer TcpSocket::receive(std::span<uint8_t> room) {
    if (fd == -1 || !connected)
        return {Status::Failed, 0};
    // With no room `recv` could return 0, which below would pass for the peer having closed.
    if (room.empty())
        return {Status::NothingYet, 0};
    const ssize_t got = ::recv(fd, room.data(), room.size(), 0);
    if (got < 0)
        return {statusOfError(errno), 0};
    if (got == 0)
        return {Status::Closed, 0};
    return {Status::Done, static_cast<std::size_t>(got)};
}

void TcpSocket::close() {
    if (fd != -1)
        ::close(fd);
    fd = -1;
    connected = false;
}

} // namespace engine
