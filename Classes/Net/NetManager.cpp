/*
 * Keeps one TCP link alive for the game and turns its byte stream into calls to registered
 * receivers. Each Update reads at most one chunk into the frame assembler, dispatches the complete
 * frames and then advances the reply timer. Receivers run inside that dispatch and may send or
 * reconnect, so shared state such as the waiting flag and the socket generation is settled with
 * that in mind. Init has to create a socket before Connect can use it.
 */
#include "Net/NetManager.h"

#include "engine/base/Log.h"

#include <algorithm>

using engine::TcpSocket;

NetManager& NetManager::instance() {
    static NetManager connection;
    return connection;
}

void NetManager::Init() {
    Relase();
    if (!socket.create())
        engine::logError("cannot create a socket");
    ++generation;
}

int NetManager::Relase() {
    socket.close();
    return 1;
}

int NetManager::Connect(const std::string& address, uint16_t portNumber) {
    // Stored before the attempt, so that after a failure ReConnect with an empty address tries
    // this same server again.
    ip = address;
    port = portNumber;
    engine::logInfo("ip1 ================= {}", ip);
    engine::logInfo("port1 ================= {}", port);
    if (!socket.connect(ip, port)) {
        engine::logWarning("cannot link server............");
        return 0;
    }
    // Half a frame from the previous link would corrupt every frame of this one.
    received.dropIncomplete();
    sendAll(protocol::encodeGreeting(greeting)); // the server answers with a link notice, or not at all
    return 1;
}

int NetManager::ReConnect(const std::string& address, uint16_t portNumber) {
    Relase();
    Init();
    if (!address.empty()) {
        ip = address;
        port = portNumber;
    }
    Connect(std::string(ip), port);
    return 1;
}

int NetManager::SetSendMsgTimeOutFun(std::function<void(protocol::MsgId)> callback) {
    timeOutCallback = std::move(callback);
    return 1;
}

void NetManager::Register_Msg(protocol::MsgId id, const MessageHandler& handler) {
    handlers.try_emplace(id, handler);
}

// The timer runs even without a connection, so a request pending when the link drops still times
// out.
void NetManager::Update(int elapsedMs) {
    if (socket.isConnected())
        receiveOnce();
    runReplyTimer(elapsedMs);
}

void NetManager::receiveOnce() {
    auto room = received.freeSpace();
    room = room.first(std::min(room.size(), protocol::kReceiveChunk));
    const TcpSocket::Transfer got = socket.receive(room);
    switch (got.status) {
    case TcpSocket::Status::NothingYet: return;
    case TcpSocket::Status::Done:
        // Any arriving bytes end the wait, whatever their id. The flag is cleared before
        // dispatching, so a request sent by a receiver keeps the timer it has just armed.
        waiting = false;
        received.commit(got.bytes);
        dispatchBuffered();
        return;
    case TcpSocket::Status::Closed:
    case TcpSocket::Status::Failed: {
        engine::logWarning("{}", got.status == TcpSocket::Status::Closed
                                     ? "the server closed the connection"
                                     : "receiving from the server failed");
        // If the link is number 3 and a receiver reconnects during the dispatch, Init makes it 4;
        // the numbers differ and the new socket is left open.
        const unsigned link = generation;
        dispatchBuffered();
        if (link == generation) // unless a receiver has connected anew
            Relase();
        return;
    }
    }
}

void NetManager::dispatchBuffered() {
    protocol::Bytes body;
    for (;;) {
        switch (received.pop(body)) {
        case protocol::FrameAssembler::Next::NeedMore: return;
        case protocol::FrameAssembler::Next::Bad:
            engine::logWarning("a frame with a bad head: closing the connection");
            received.clear();
            Relase();
            return;
        case protocol::FrameAssembler::Next::Frame: {
            protocol::MsgId id{};
            protocol::peekId(body, id);
            // Receivers are never removed, so the reference outlives a registration made by the call.
            if (auto handler = handlers.find(id); handler != handlers.end())
                handler->second(body);
            break;
        }
        }
    }
}

void NetManager::armReplyTimer(protocol::MsgId id) {
    replyElapsedMs = 0;
    waiting = true;
    awaited = id;
}

void NetManager::runReplyTimer(int elapsedMs) {
    if (!waiting)
        return;
    // With 9,990 ms counted, a 16 ms update gives 10,006 and the time-out fires; exactly 10,000
    // fires too.
    replyElapsedMs += elapsedMs;
    if (replyElapsedMs < kReplyTimeoutMs)
        return;
    // Cleared before the callback, so it fires once per request and a request sent from within it
    // stays timed.
    waiting = false;
    if (timeOutCallback)
        timeOutCallback(awaited);
}

bool NetManager::sendAll(std::span<const uint8_t> bytes) {
    // The socket may take only part: of 100 bytes, 60 sent leave 40 for the next round. Zero bytes
    // sent counts as failure, which keeps the loop from spinning forever.
    while (!bytes.empty()) {
        const TcpSocket::Transfer sent = socket.send(bytes);
        if (sent.status != TcpSocket::Status::Done || sent.bytes == 0)
            return false;
        bytes = bytes.subspan(sent.bytes);
    }
    return true;
}

int NetManager::sendFrame(std::span<const uint8_t> frame) {
    if (sendAll(frame))
        return 1;
    Relase();
    return -1;
}

int NetConnectServer(const std::string& ip, int port) {
    NetManager& connection = NetManager::instance();
    connection.Relase();
    connection.Init();
    if (connection.Connect(ip, static_cast<uint16_t>(port)))
        return 1;
    if (connection.gameServerUnreachable)
        connection.gameServerUnreachable();
    return 0;
}
