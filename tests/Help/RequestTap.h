/*
 * Carries bytes both ways between accepted clients and the server, cutting them into frames so
 * that message ids can be read on the way. The constructor opens two listening ports; the caller
 * gives loginServer() to the game and then calls pump again and again. Each accepted client gets a
 * Link, which owns its two sockets and keeps the unfinished bytes of each direction. A login link
 * has to come first, because the server's answer on it supplies the port that game links connect
 * to. Nothing is locked, so pump and requests belong on one thread.
 */
#pragma once

// A relay between the game and a practice server on loopback that keeps the id of every request the game
// sends to the game server. It stands for both servers: the login server's answer to the server choice is
// rewritten to send the game to the relay's own game port. Everything runs when `pump` is called, once a
// frame, without waiting.

#include "Net/Protocol/Framing.h"
#include "Net/Protocol/Login.h"
#include "Net/Protocol/MsgId.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class RequestTap {
public:
    RequestTap(std::string ownAddress, std::string serverAddress, uint16_t loginPort)
        : own(std::move(ownAddress)), server(std::move(serverAddress)), serverLoginPort(loginPort) {
        loginListener = listenOn(loginListenPort);
        gameListener = listenOn(gameListenPort);
    }
    // Only the listeners are closed here. The sockets of open links close afterwards, when the
    // vector of links is destroyed.
    ~RequestTap() {
        for (int socket : {loginListener, gameListener})
            ::close(socket);
    }
    // A copy would close the same listening sockets a second time.
    RequestTap(const RequestTap&) = delete;
    RequestTap& operator=(const RequestTap&) = delete;

    std::string loginServer() const { return own + ":" + std::to_string(loginListenPort); }
    /// The ids of the requests to the game server, in the order sent.
    const std::vector<protocol::MsgId>& requests() const { return sent; }

    void pump() {
        // Accepting comes first, so a new client's bytes can be relayed in the same call.
        acceptFrom(loginListener, false);
        acceptFrom(gameListener, true);
        for (auto& link : links) {
            relay(*link, link->client, link->upstream, link->toServer, true);
            relay(*link, link->upstream, link->client, link->toClient, false);
        }
        // Closed links go only after both directions were relayed, so whole frames read just
        // before the close are still passed on. Removing a link inside the loop would also upset
        // the iteration.
        std::erase_if(links, [](const auto& link) { return link->closed; });
    }

private:
    struct Stream {
        std::vector<uint8_t> pending; // bytes not yet whole frames
        bool greeted = false;
    };
    // Owns both sockets, with -1 for one not opened yet. Links are held by unique_ptr, so growing
    // the vector never copies a Link and its sockets are closed once.
    struct Link {
        bool game = false;
        bool closed = false;
        int client = -1;
        int upstream = -1;
        Stream toServer, toClient;
        ~Link() {
            for (int socket : {client, upstream})
                if (socket != -1)
                    ::close(socket);
        }
    };

    // Binds to port 0, which lets the system choose a free port, then reads the number back with
    // getsockname into the caller's field. The socket does not block, so that the accept loop can
    // end when nobody is waiting.
    int listenOn(uint16_t& port) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in where = address(own, 0);
        socklen_t size = sizeof(where);
        if (::bind(socket, reinterpret_cast<sockaddr*>(&where), size) != 0 || ::listen(socket, 4) != 0 ||
            ::getsockname(socket, reinterpret_cast<sockaddr*>(&where), &size) != 0)
            throw std::runtime_error("the request tap cannot listen on " + own);
        port = ntohs(where.sin_port);
        return socket;
    }
    static sockaddr_in address(const std::string& ip, uint16_t port) {
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(port);
        ::inet_pton(AF_INET, ip.c_str(), &where.sin_addr);
        return where;
    }

    void acceptFrom(int listener, bool game) {
        for (int client;
             (client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) != -1;) {
            auto link = std::make_unique<Link>();
            link->game = game;
            link->client = client;
            // This socket blocks until it is connected and only then stops blocking. A
            // non-blocking connect would usually return at once with EINPROGRESS, which the check
            // below would take for a failure.
            link->upstream = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // The game port is 0 until a login link has relayed the server choice's answer.
            const sockaddr_in target = address(server, game ? serverGamePort : serverLoginPort);
            if (::connect(link->upstream, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) != 0)
                throw std::runtime_error("the request tap cannot reach the server");
            ::fcntl(link->upstream, F_SETFL, ::fcntl(link->upstream, F_GETFL) | O_NONBLOCK);
            links.push_back(std::move(link));
        }
    }

    void relay(Link& link, int from, int to, Stream& stream, bool toServer) {
        uint8_t chunk[4096];
        ssize_t got = 0;
        // Reads until nothing is left for now, the other side closes or an error comes. Bytes
        // gathered before a close still go through the framing below.
        while ((got = ::recv(from, chunk, sizeof(chunk), 0)) > 0)
            stream.pending.insert(stream.pending.end(), chunk, chunk + got);
        // Either side closing closes the whole link, as a direct connection would.
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
            link.closed = true;
        // The client greets the server once, unframed; the servers send only frames.
        if (toServer && !stream.greeted) {
            // The greeting may arrive in pieces, so it waits until complete. It must be taken off
            // first, or its bytes would be read as a frame's head.
            if (stream.pending.size() < protocol::kGreetingSize)
                return;
            forward(to, {stream.pending.begin(), stream.pending.begin() + protocol::kGreetingSize});
            stream.pending.erase(stream.pending.begin(), stream.pending.begin() + protocol::kGreetingSize);
            stream.greeted = true;
        }
        // One read can bring several frames or part of one. With a 4 byte head, a 10 byte body and
        // 20 bytes pending, 14 are forwarded and 6 stay for the next round or the next pump.
        for (;;) {
            protocol::Head head;
            if (protocol::readHead(stream.pending, head) != protocol::HeadState::Valid)
                return;
            const size_t whole = head.headSize + head.bodyLength;
            if (stream.pending.size() < whole)
                return;
            std::vector<uint8_t> frame(stream.pending.begin(), stream.pending.begin() + whole);
            stream.pending.erase(stream.pending.begin(), stream.pending.begin() + whole);
            // This is a view into the frame, not a copy, so it is valid only while the frame keeps
            // its bytes.
            const protocol::Bytes body = protocol::Bytes(frame).subspan(head.headSize);
            protocol::MsgId id{};
            protocol::peekId(body, id);
            // Requests on login links are relayed but not recorded.
            if (toServer && link.game)
                sent.push_back(id);
            // The new frame is built completely before it replaces the old one, which the body
            // still views. The body must not be used after this.
            if (!toServer && !link.game && id == protocol::MsgId::SelServerResult)
                frame = pointGameAtTap(body);
            forward(to, frame);
        }
    }

    /// The server choice's answer, with the relay's game port for the game server's.
    std::vector<uint8_t> pointGameAtTap(protocol::Bytes body) {
        auto answer = protocol::decode<protocol::World2ClientSelServerResult>(body);
        // The real port is saved before the answer is overwritten; acceptFrom needs it to reach
        // the game server.
        serverGamePort = answer.port;
        answer.ip = own;
        answer.port = gameListenPort;
        return protocol::frame(protocol::encode(answer));
    }

    // A send may take only part of the bytes: if 6 of 10 go, the next call starts at offset 6. A
    // full buffer is tried again at once; another error gives up. MSG_NOSIGNAL keeps a closed peer
    // from ending the process with SIGPIPE.
    static void forward(int to, const std::vector<uint8_t>& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = ::send(to, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (put > 0)
                done += static_cast<size_t>(put);
            else if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                return;
        }
    }

    std::string own, server;
    uint16_t serverLoginPort = 0;
    uint16_t serverGamePort = 0;
    int loginListener = -1, gameListener = -1;
    uint16_t loginListenPort = 0, gameListenPort = 0;
    std::vector<std::unique_ptr<Link>> links;
    std::vector<protocol::MsgId> sent;
};
