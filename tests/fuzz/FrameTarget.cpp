// A byte stream from a peer, cut into receives as the connection cuts it, reassembled into frames, and
// every frame's body read by the record of its id: the server's messages as the client reads them, the
// requests as a server reads them. Each record read is written again and must read back the same.

#include "Net/Protocol/Framing.h"
#include "Net/Protocol/Messages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace protocol;

namespace {

/// Something the reader promised and broke: the fuzzer reports it like a crash.
void require(bool holds) {
    if (!holds)
        std::abort();
}

template <Message T>
void readBody(Bytes body) {
    const T record = decode<T>(body);
    const std::vector<uint8_t> written = encode(record);
    require(written.size() >= kIdSize);
    require(encode(decode<T>(written)) == written);
}

void readFrame(Bytes body) {
    require(body.size() >= kIdSize && body.size() + kShortHeadSize <= kMaxFrameSize);
    MsgId id{};
    require(peekId(body, id));
    const auto read = [body]<class T>() { readBody<T>(body); };
    if (mainOf(id) == kRequestMain)
        RequestMessages::visitId(id, read);
    else
        ServerMessages::visitId(id, read);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Bytes input(data, size);
    // A server reads a greeting at the front of a link; a client never receives one.
    decodeGreeting(input);
    if (input.empty())
        return 0;

    // The first byte picks how much each receive takes, from one byte to a whole receive.
    const std::size_t receive = 1 + input[0] % kReceiveChunk;
    Bytes stream = input.subspan(1);
    static FrameAssembler assembler;
    assembler.clear();
    while (!stream.empty()) {
        const std::size_t taken = assembler.append(stream.first(std::min(receive, stream.size())));
        stream = stream.subspan(taken);
        Bytes body;
        FrameAssembler::Next next;
        while ((next = assembler.pop(body)) == FrameAssembler::Next::Frame)
            readFrame(body);
        // A bad head closes the link; a full buffer without a frame cannot happen.
        if (next == FrameAssembler::Next::Bad)
            return 0;
        require(taken > 0 || assembler.buffered() < kMaxFrameSize);
        if (taken == 0)
            return 0;
    }
    assembler.dropIncomplete();
    return 0;
}
