/*
 * Runs a connection as a read loop and a write loop that share the `closed` flag. Incoming bytes
 * first fill the greeting, and whatever follows goes through the frame assembler to the server,
 * one body at a time. Outgoing bytes gather in `queued` and move to `writing` when no write is
 * pending, so two writes never overlap on the socket. Each pending operation holds a shared
 * pointer to the link, so a `std::shared_ptr` must own it before `start` is called.
 */
#include "practice/Link.h"

#include "engine/base/Log.h"
#include "practice/Server.h"

namespace practice {

Link::Link(asio::ip::tcp::socket socket, Side side, uint32_t number, Server& server)
    : socket(std::move(socket)), linkSide(side), linkNumber(number), server(server) {}

void Link::start() {
    asio::error_code ignored;
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    readMore();
}

void Link::readMore() {
    if (closed)
        return;
    socket.async_read_some(asio::buffer(chunk),
                           [self = shared_from_this()](asio::error_code error, std::size_t count) {
                               // A pending read still completes after the link is closed, and must
                               // then neither reach the server nor start another read.
                               if (self->closed)
                                   return;
                               if (error) {
                                   self->close();
                                   return;
                               }
                               self->received(count);
                               self->readMore();
                           });
}

void Link::received(std::size_t count) {
    protocol::Bytes bytes(chunk.data(), count);
    if (!greeted) {
        // A request may follow the greeting in the same bytes.
        const std::size_t wanted = protocol::kGreetingSize - greetingBytes.size();
        // The greeting may arrive in pieces. Only the bytes it still lacks are taken, and the rest
        // of the chunk stays for the frame loop below.
        const std::size_t taken = std::min(wanted, bytes.size());
        greetingBytes.insert(greetingBytes.end(), bytes.begin(),
                             bytes.begin() + static_cast<std::ptrdiff_t>(taken));
        bytes = bytes.subspan(taken);
        if (greetingBytes.size() < protocol::kGreetingSize)
            return;
        if (!protocol::decodeGreeting(greetingBytes)) {
            server.garbage(*this, "a bad greeting");
            return;
        }
        greeted = true;
        server.greeted(*this);
        flush();
    }
    while (!bytes.empty() && !closed) {
        // The assembler may take just a part of the bytes, so complete frames are popped before
        // the remainder is offered.
        bytes = bytes.subspan(frames.append(bytes));
        protocol::Bytes body;
        for (;;) {
            const auto next = frames.pop(body);
            if (next == protocol::FrameAssembler::Next::NeedMore)
                break;
            if (next == protocol::FrameAssembler::Next::Bad) {
                server.garbage(*this, "a bad frame head");
                return;
            }
            server.received(*this, body);
            // Handling a request can close the link; the frames left in the chunk are then
            // dropped.
            if (closed)
                return;
        }
    }
}

void Link::sendBody(protocol::Bytes body) {
    const std::vector<uint8_t> framed = protocol::frame(body);
    if (framed.size() > protocol::kMaxFrameSize) {
        engine::logError("practice server: a frame of {} bytes is more than a client takes; not sent",
                         framed.size());
        return;
    }
    sendRaw(framed);
}

void Link::sendRaw(protocol::Bytes bytes) {
    if (!closed)
        queued.insert(queued.end(), bytes.begin(), bytes.end());
}

void Link::flush() {
    // While a write is pending, new bytes wait in `queued`; its completion calls `flush` again and
    // picks them up, or carries out a close that was asked for meanwhile.
    if (closed || !writing.empty())
        return;
    if (queued.empty()) {
        if (closeWhenFlushed)
            close();
        return;
    }
    writing.swap(queued);
    writeMore();
}

void Link::writeMore() {
    asio::async_write(socket, asio::buffer(writing),
                      [self = shared_from_this()](asio::error_code error, std::size_t) {
                          self->writing.clear();
                          if (self->closed)
                              return;
                          if (error) {
                              self->close();
                              return;
                          }
                          self->flush();
                      });
}

void Link::close() {
    if (closed)
        return;
    closed = true;
    // `writing` is left alone, because a pending write may still refer to it; the completion
    // handler clears it.
    queued.clear();
    asio::error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

void Link::closeAfterFlush() {
    closeWhenFlushed = true;
    flush();
}

} // namespace practice
