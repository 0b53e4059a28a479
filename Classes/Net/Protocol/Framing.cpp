/*
 * Builds and parses the greeting and the frame heads, and cuts whole frames out of a received byte
 * stream. The width bits of the flag byte decide how a length is written and read, so building and
 * parsing share the same flag helpers. Received bytes collect at the front of the assembler's
 * buffer, where readHead judges the head and pop or dropIncomplete acts on its verdict.
 */
#include "Net/Protocol/Framing.h"

#include <cstring>
#include <limits>

namespace protocol {

namespace {

constexpr std::size_t kShortLength = 2;
constexpr std::size_t kLongLength = 4;

} // namespace

std::array<uint8_t, kGreetingSize> encodeGreeting(const Greeting& greeting) {
    std::array<uint8_t, kGreetingSize> bytes{};
    Writer writer(bytes);
    uint32_t count = kGreetingCount;
    uint32_t code = greeting.code, first = greeting.firstVersion, second = greeting.secondVersion;
    writer(count, code, first, second);
    return bytes;
}

std::optional<Greeting> decodeGreeting(Bytes bytes) {
    uint32_t count = 0;
    Greeting greeting;
    Reader reader(bytes);
    reader(count, greeting.code, greeting.firstVersion, greeting.secondVersion);
    if (reader.ended() || count != kGreetingCount)
        return std::nullopt;
    return greeting;
}

void set_syspacket(bool on, uint8_t& flag) {
    flag = on ? (flag | kSystemPacketBit) : (flag & ~kSystemPacketBit);
}

void set_len_flag(std::size_t length, uint8_t& flag) {
    flag = static_cast<uint8_t>(
        (flag & ~kLengthWidthMask) |
        (length <= std::numeric_limits<uint16_t>::max() ? kShortLengthFlag : kLongLengthFlag));
}

int get_len_flag(uint8_t flag) {
    switch (flag & kLengthWidthMask) {
    case kShortLengthFlag: return kShortLength;
    case kLongLengthFlag: return kLongLength;
    default: return 0;
    }
}

void MakeHead(std::span<uint8_t, kShortHeadSize> head, uint16_t bodyLength) {
    // The setters below change only their own bits, so a stale byte has to be zeroed first. A
    // uint16_t length always selects the 2-byte width, which gives 0x80.
    head[0] = 0;
    set_syspacket(false, head[0]);
    set_len_flag(bodyLength, head[0]);
    detail::store(&head[1], bodyLength);
}

int64_t get_Datelength(Bytes frame, std::size_t& headLength) {
    if (frame.empty())
        return 0;
    switch (get_len_flag(frame[0])) {
    case kShortLength:
        if (frame.size() < kShortHeadSize)
            return 0;
        headLength = kShortHeadSize;
        return detail::load<uint16_t>(&frame[1]);
    case kLongLength:
        if (frame.size() < kLongHeadSize)
            return 0;
        headLength = kLongHeadSize;
        // Read as signed: a length with its top bit set comes out negative, and readHead rejects
        // it.
        return detail::load<int32_t>(&frame[1]);
    default: return 0;
    }
}

std::vector<uint8_t> frame(Bytes body, bool longHead) {
    uint8_t flag = 0;
    // 65,536 is the smallest length that selects the 4-byte width, so passing it forces the long
    // head even for a small body.
    set_len_flag(longHead ? std::numeric_limits<uint16_t>::max() + std::size_t{1} : body.size(), flag);
    std::vector<uint8_t> out{flag};
    if (get_len_flag(flag) == kShortLength) {
        out.resize(kShortHeadSize);
        detail::store(&out[1], static_cast<uint16_t>(body.size()));
    } else {
        out.resize(kLongHeadSize);
        detail::store(&out[1], static_cast<int32_t>(body.size()));
    }
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

HeadState readHead(Bytes bytes, Head& head) {
    if (bytes.empty())
        return HeadState::Incomplete;
    const int width = get_len_flag(bytes[0]);
    if (width == 0)
        return HeadState::Invalid;
    std::size_t headSize = 0;
    const int64_t length = get_Datelength(bytes, headSize);
    // The flag is valid here, so an untouched headSize means that the head is cut short; a length
    // of 0 alone could not tell that from an empty body.
    if (headSize == 0)
        return HeadState::Incomplete;
    // The lower bound comes first and stops negative lengths before the unsigned cast. With a
    // 3-byte head the longest body accepted is 2,597 bytes, with a 5-byte head 2,595.
    if (length < static_cast<int64_t>(kIdSize) || static_cast<uint64_t>(length) + headSize > kMaxFrameSize)
        return HeadState::Invalid;
    head = {headSize, static_cast<std::size_t>(length)};
    return HeadState::Valid;
}

std::size_t FrameAssembler::append(Bytes bytes) {
    const std::size_t taken = std::min(bytes.size(), buffer.size() - count);
    std::memcpy(buffer.data() + count, bytes.data(), taken);
    count += taken;
    return taken;
}

FrameAssembler::Next FrameAssembler::pop(Bytes& body) {
    Head head;
    switch (readHead(Bytes(buffer).first(count), head)) {
    case HeadState::Incomplete: return Next::NeedMore;
    // Nothing is removed, so further calls return Bad until the buffer is cleared.
    case HeadState::Invalid: return Next::Bad;
    case HeadState::Valid: break;
    }
    const std::size_t size = head.headSize + head.bodyLength;
    if (count < size)
        return Next::NeedMore;
    // The body leaves the buffer before anyone sees it, so a receiver may reconnect or clear at will.
    std::memcpy(popped.data(), buffer.data() + head.headSize, head.bodyLength);
    // The ranges can overlap, hence memmove. With 20 bytes buffered and a 13-byte frame, the last
    // 7 move to the front.
    std::memmove(buffer.data(), buffer.data() + size, count - size);
    count -= size;
    body = Bytes(popped).first(head.bodyLength);
    return Next::Frame;
}

void FrameAssembler::dropIncomplete() {
    std::size_t kept = 0;
    Head head;
    while (readHead(Bytes(buffer).first(count).subspan(kept), head) == HeadState::Valid &&
           count - kept >= head.headSize + head.bodyLength)
        kept += head.headSize + head.bodyLength;
    // Whole frames of 13 and 8 bytes followed by 4 stray bytes leave count at 21; an invalid head
    // ends the walk too.
    count = kept;
}

} // namespace protocol
