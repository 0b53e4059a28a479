#pragma once

#include "Net/Protocol/Codec.h"
#include "Net/Protocol/Framing.h"
#include "engine/socket/TcpSocket.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

/// A receiver: gets a frame's body, starting at its message id. The bytes are its own until it returns.
using MessageHandler = std::function<void(protocol::Bytes body)>;

/// The client's one TCP connection, first to the login server and then to the game server. It greets the
/// server after every connect, frames and sends requests, and once a frame receives what has arrived,
/// reassembles it and hands each body to the receiver registered for its id. It also watches for a reply:
/// when nothing at all arrives for 10 s after a request, the time-out callback hears of it.
///
/// A closed handle (-1) is how the rest of the game learns that the link is gone: the connection closes
/// itself when the peer closes or a receive fails (after dispatching what is buffered), when a frame head
/// is bad, and when a send fails.
class NetManager {
public:
    static constexpr int kReplyTimeoutMs = 10000;

    /// The process-wide connection.
    static NetManager& instance();

    /// Closes any socket and creates a new one.
    void Init();
    /// Closes the socket. Buffered bytes, the reply timer and the receivers stay. Returns 1.
    int Relase();
    /// A blocking connect to a dotted IPv4 address, then the greeting. 1 on success; 0 when the server
    /// cannot be reached (the socket stays created and unconnected).
    int Connect(const std::string& ip, uint16_t port);
    /// Closes, creates and connects again, to the given address or, when it is empty, to the last one.
    int ReConnect(const std::string& ip, uint16_t port);
    int ConnectSuceed() const { return 1; }

    int SetSendMsgTimeOutFun(std::function<void(protocol::MsgId)> callback);
    /// The first receiver registered for an id stays.
    void Register_Msg(protocol::MsgId id, const MessageHandler& handler);

    /// Receives once, dispatches every complete frame, then runs the reply timer.
    void Update(int elapsedMs);

    const engine::TcpSocket& GetSocket() const { return socket; }

    /// Frames and sends one request. 1 when the socket took all of it; -1 when the send failed, and the
    /// connection is then closed.
    template <protocol::Message T>
    int SendMsg(const T& record) {
        armReplyTimer(T::kId);
        std::array<uint8_t, protocol::kSendBufferSize> buffer{};
        const std::size_t body =
            protocol::encode(record, std::span(buffer).subspan(protocol::kShortHeadSize));
        protocol::MakeHead(
            std::span<uint8_t, protocol::kShortHeadSize>(buffer.data(), protocol::kShortHeadSize),
            static_cast<uint16_t>(body));
        return sendFrame(std::span(buffer).first(protocol::kShortHeadSize + body));
    }

    /// The greeting's words, from the settings; all 0 until set.
    void setGreeting(const protocol::Greeting& words) { greeting = words; }
    /// Shows that the chosen game server cannot be reached; the interface sets it at start-up.
    void setGameServerUnreachableHook(std::function<void()> hook) { gameServerUnreachable = std::move(hook); }

    bool waitingReply() const { return waiting; }
    protocol::MsgId awaitedId() const { return awaited; }
    const std::string& serverIp() const { return ip; }
    uint16_t serverPort() const { return port; }

private:
    friend int NetConnectServer(const std::string& ip, int port);

    void armReplyTimer(protocol::MsgId id);
    void runReplyTimer(int elapsedMs);
    void receiveOnce();
    void dispatchBuffered();
    bool sendAll(std::span<const uint8_t> bytes);
    int sendFrame(std::span<const uint8_t> frame);

    engine::TcpSocket socket;
    /// Counts the sockets made, so that a receiver's reconnection is told from the link it replaced.
    unsigned generation = 0;
    std::string ip;
    uint16_t port = 0;
    protocol::Greeting greeting;
    bool waiting = false;
    int replyElapsedMs = 0;
    protocol::MsgId awaited{};
    std::function<void(protocol::MsgId)> timeOutCallback;
    std::function<void()> gameServerUnreachable;
    std::map<protocol::MsgId, MessageHandler> handlers;
    protocol::FrameAssembler received;
};

/// Closes the connection and connects to a game server. 1 when connected; otherwise shows that the server
/// cannot be reached and returns 0.
int NetConnectServer(const std::string& ip, int port);
