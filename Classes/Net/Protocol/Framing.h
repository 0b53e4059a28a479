#pragma once

// The frame and the greeting, both directions. A frame is a flag byte, the body length (2 bytes, or 4),
// and the body: the uint16 message id and the record. The greeting goes once, unframed, after every
// connect.

#include "Net/Protocol/Codec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace protocol {

/// The three words of the greeting; the server defines them.
struct Greeting {
    uint32_t code{};
    uint32_t firstVersion{};
    uint32_t secondVersion{};

    bool operator==(const Greeting&) const = default;
};

constexpr std::size_t kGreetingSize = 16;
/// The greeting's first word: the count of the bytes behind it.
constexpr uint32_t kGreetingCount = kGreetingSize - sizeof(uint32_t);

std::array<uint8_t, kGreetingSize> encodeGreeting(const Greeting& greeting);
/// What a server reads; nothing when the bytes are short or the count word is not 12.
std::optional<Greeting> decodeGreeting(Bytes bytes);

// The flag byte: bit 0 marks a system packet (0 in requests, ignored on receipt); bits 7-6 give the
// width of the length, 10 for 2 bytes and 11 for 4; bits 5-1 are 0 and ignored.
constexpr uint8_t kSystemPacketBit = 0x01;
constexpr uint8_t kLengthWidthMask = 0xC0;
constexpr uint8_t kShortLengthFlag = 0x80;
constexpr uint8_t kLongLengthFlag = 0xC0;
constexpr std::size_t kShortHeadSize = 3;
constexpr std::size_t kLongHeadSize = 5;

/// A received frame, head included, must fit the receive buffer.
constexpr std::size_t kMaxFrameSize = 2600;
static_assert(kLongestReceivedBody == kMaxFrameSize - kShortHeadSize, "the codec pads lists for this frame");
/// A request's frame: its head and at most 1,037 body bytes.
constexpr std::size_t kSendBufferSize = 1040;
constexpr std::size_t kMaxRequestBody = kSendBufferSize - kShortHeadSize;
/// At most this many bytes enter in one receive.
constexpr std::size_t kReceiveChunk = 1040;

void set_syspacket(bool on, uint8_t& flag);
/// Keeps bits 5-0 and sets the width bits for a length: 2 bytes up to 0xFFFF, 4 above.
void set_len_flag(std::size_t length, uint8_t& flag);
/// The width of the length that a flag byte announces: 2, 4, or 0 for an invalid flag.
int get_len_flag(uint8_t flag);
/// Writes the 3-byte head of a request (flag 0x80) into head[0..2].
void MakeHead(std::span<uint8_t, kShortHeadSize> head, uint16_t bodyLength);
/// The body length that a frame's head gives and the head's size; 0 for an invalid flag or when the
/// bytes are too few for the head, and then headLength is left as it was.
int64_t get_Datelength(Bytes frame, std::size_t& headLength);

/// The head in front of a body: 3 bytes, or 5 when `longHead` or when the length needs them.
std::vector<uint8_t> frame(Bytes body, bool longHead = false);

/// What the front of a byte stream holds.
enum class HeadState {
    Incomplete, // more bytes are needed to tell
    Valid,
    Invalid, // a bad flag, a body too short to hold the id, or a frame over kMaxFrameSize
};

struct Head {
    std::size_t headSize = 0;
    std::size_t bodyLength = 0;
};

HeadState readHead(Bytes bytes, Head& head);

/// Reassembles frames from a byte stream cut anywhere, in a fixed buffer.
class FrameAssembler {
public:
    enum class Next { Frame, NeedMore, Bad };

    /// The free tail of the buffer, for a receive to write into; then `commit` what it wrote.
    std::span<uint8_t> freeSpace() { return std::span<uint8_t>(buffer).subspan(count); }
    void commit(std::size_t written) { count += written; }
    /// Appends as much as there is room for; returns how much that was.
    std::size_t append(Bytes bytes);

    /// Copies the first complete frame's body out into `body` and removes the frame from the buffer.
    /// `body` is valid until the next call.
    Next pop(Bytes& body);

    /// Keeps the complete frames at the front and forgets whatever follows them.
    void dropIncomplete();
    void clear() { count = 0; }
    std::size_t buffered() const { return count; }

private:
    std::array<uint8_t, kMaxFrameSize> buffer{};
    std::size_t count = 0;
    std::array<uint8_t, kMaxFrameSize> popped{};
};

} // namespace protocol
