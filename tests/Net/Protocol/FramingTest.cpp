/*
 * Tests the layer that turns a byte stream into message bodies and back: the greeting, the flag
 * byte, the head and the FrameAssembler. The byte-level tests compare with hand-written bytes and
 * with lengths on either side of each limit. The assembler tests append pieces of a stream and use
 * popAll() to collect the bodies, then look at why popping stopped: more bytes are needed, or the
 * head is bad.
 */
#include "Net/Protocol/Framing.h"
#include "Net/Protocol/Land.h"
#include "Net/Protocol/WireBytes.h"

#include <gmock/gmock.h>

using namespace protocol;

namespace {

/// Pops every complete frame; the last element tells how popping stopped.
struct Popped {
    std::vector<std::vector<uint8_t>> bodies;
    FrameAssembler::Next stop{};
};

// Each body is copied out before the next pop, since it is a view and not a buffer of its own. The
// loop's condition stores every result, so stop ends up holding the first one that was not a
// frame.
Popped popAll(FrameAssembler& assembler) {
    Popped popped;
    Bytes body;
    while ((popped.stop = assembler.pop(body)) == FrameAssembler::Next::Frame)
        popped.bodies.emplace_back(body.begin(), body.end());
    return popped;
}

const auto kFirst = wire({0x14, 0x58, 0xea, 0x03});
const auto kSecond = wire({0x59, 0x58});                        // an id that nothing receives
const auto kThird = wire({0x33, 0x58, 0x10, 0x27, 0x00, 0x00}); // behind a 5-byte head
const auto kStream = frame(kFirst) + frame(kSecond) + frame(kThird, true);

} // namespace

// An array and a vector cannot be compared with ==, hence this copy.
template <std::size_t N>
std::vector<uint8_t> asVector(const std::array<uint8_t, N>& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(Framing, TheGreetingIsFourLittleEndianWords) {
    const Greeting greeting{0x11223344, 1, 2};
    const auto bytes = wire({0x0c, 0, 0, 0, 0x44, 0x33, 0x22, 0x11, 0x01, 0, 0, 0, 0x02, 0, 0, 0});
    EXPECT_EQ(asVector(encodeGreeting(greeting)), bytes);
    EXPECT_EQ(decodeGreeting(bytes), greeting);
    // One byte short of the 16, and below it a first word of 11 instead of 12, must both be
    // refused rather than read in part.
    EXPECT_EQ(decodeGreeting(cut(bytes, 15)), std::nullopt);
    auto wrongCount = bytes;
    wrongCount[0] = 0x0b;
    EXPECT_EQ(decodeGreeting(wrongCount), std::nullopt);
}

TEST(Framing, ARequestHasAThreeByteHead) {
    EXPECT_EQ(frame(encode(Client2WorldBuyLand{})), wire({0x80, 0x02, 0x00, 0x11, 0x42}));
    std::array<uint8_t, kShortHeadSize> head{};
    // The length is written low byte first: 0x0102 becomes 0x02, 0x01.
    MakeHead(head, 0x0102);
    EXPECT_EQ(asVector(head), wire({0x80, 0x02, 0x01}));
    EXPECT_EQ(frame(wire({0x11, 0x42}), true), wire({0xc0, 0x02, 0x00, 0x00, 0x00, 0x11, 0x42}));
}

TEST(Framing, TheFlagByte) {
    // The top two bits choose the width of the length: 10 gives 2 bytes, 11 gives 4, and 00 or 01
    // gives 0, which is no valid head. The lower six bits play no part.
    for (auto [flag, width] :
         {std::pair{0x00, 0}, {0x40, 0}, {0x7f, 0}, {0x80, 2}, {0x81, 2}, {0xbf, 2}, {0xc0, 4}, {0xff, 4}})
        EXPECT_EQ(get_len_flag(static_cast<uint8_t>(flag)), width) << flag;
    // Starting with the lower six bits set shows that the setters leave them alone. 0x10000 needs
    // more than two bytes, so both top bits are set; 0xffff still fits, so bit 6 is cleared again.
    uint8_t flag = 0x3f;
    set_len_flag(0x10000, flag);
    EXPECT_EQ(flag, 0xff);
    set_len_flag(0xffff, flag);
    EXPECT_EQ(flag, 0xbf);
    // The system-packet mark is bit 0, so 0xbf becomes 0xbe and back.
    set_syspacket(false, flag);
    EXPECT_EQ(flag, 0xbe);
    set_syspacket(true, flag);
    EXPECT_EQ(flag, 0xbf);
}

TEST(Framing, Heads) {
    struct Case {
        std::vector<uint8_t> bytes;
        HeadState state;
        std::size_t headSize = 0, bodyLength = 0;
    };
    // Lengths sit at their limits: 0x0a25 is 2,597, which with a 3-byte head makes exactly 2,600,
    // and 0x0a26 is one too many. A single 0x40 is already invalid, without waiting for more
    // bytes.
    const Case cases[] = {
        {{}, HeadState::Incomplete},
        {wire({0x80, 0x02}), HeadState::Incomplete},
        {wire({0xc0, 0x02, 0x00, 0x00}), HeadState::Incomplete},
        {wire({0x80, 0x02, 0x00}), HeadState::Valid, 3, 2},
        {wire({0x81, 0x02, 0x00}), HeadState::Valid, 3, 2}, // the system-packet bit is ignored
        {wire({0xc0, 0x04, 0x00, 0x00, 0x00}), HeadState::Valid, 5, 4},
        {wire({0x80, 0x25, 0x0a}), HeadState::Valid, 3, 2597}, // 2,600 bytes with the head
        {wire({0x00, 0x02, 0x00}), HeadState::Invalid},
        {wire({0x40}), HeadState::Invalid},
        {wire({0x80, 0x00, 0x00}), HeadState::Invalid}, // no room for the id
        {wire({0x80, 0x01, 0x00}), HeadState::Invalid},
        {wire({0x80, 0x26, 0x0a}), HeadState::Invalid},             // 2,601 bytes
        {wire({0xc0, 0x00, 0x00, 0x01, 0x00}), HeadState::Invalid}, // 65,536
        {wire({0xc0, 0xff, 0xff, 0xff, 0xff}), HeadState::Invalid}, // negative
        {wire({0xc0, 0xfe, 0xff, 0xff, 0x7f}), HeadState::Invalid}, // would overflow a sum
    };
    for (const Case& c : cases) {
        Head head;
        EXPECT_EQ(readHead(c.bytes, head), c.state) << testing::PrintToString(c.bytes);
        // The sizes mean something for a valid head alone.
        if (c.state == HeadState::Valid) {
            EXPECT_EQ(head.headSize, c.headSize);
            EXPECT_EQ(head.bodyLength, c.bodyLength);
        }
    }
}

TEST(Framing, FramesSplitAtEveryByteComeOutWholeAndInOrder) {
    for (std::size_t split = 0; split <= kStream.size(); ++split) {
        FrameAssembler assembler;
        assembler.append(cut(kStream, split));
        Popped first = popAll(assembler);
        // A cut on a frame boundary, or before any byte, also counts as needing more; it is not an
        // error.
        EXPECT_EQ(first.stop, FrameAssembler::Next::NeedMore);
        assembler.append(Bytes(kStream).subspan(split));
        Popped rest = popAll(assembler);
        first.bodies.insert(first.bodies.end(), rest.bodies.begin(), rest.bodies.end());
        EXPECT_THAT(first.bodies, testing::ElementsAre(kFirst, kSecond, kThird)) << split;
        EXPECT_EQ(assembler.buffered(), 0u);
    }
}

TEST(Framing, AFrameArrivingAByteAtATimeComesOutWithItsLastByte) {
    FrameAssembler assembler;
    const auto one = frame(kThird, true);
    for (std::size_t i = 0; i < one.size(); ++i) {
        assembler.append(Bytes(one).subspan(i, 1));
        // The frame has 11 bytes, so the appends at i from 0 to 9 give nothing and the one at i =
        // 10 gives the body.
        EXPECT_EQ(popAll(assembler).bodies.size(), i + 1 == one.size() ? 1u : 0u) << i;
    }
}

TEST(Framing, ABadHeadStopsThePoppingForGood) {
    FrameAssembler assembler;
    assembler.append(frame(kFirst) + wire({0x00, 0x02, 0x00, 0x14, 0x58}) + frame(kSecond));
    Popped popped = popAll(assembler);
    EXPECT_THAT(popped.bodies, testing::ElementsAre(kFirst));
    EXPECT_EQ(popped.stop, FrameAssembler::Next::Bad);
    // Asking again must not skip ahead to the good frame behind the bad head.
    EXPECT_EQ(popAll(assembler).stop, FrameAssembler::Next::Bad);
}

TEST(Framing, DroppingTheIncompleteRemainderKeepsTheCompleteFrames) {
    FrameAssembler assembler;
    // The remainder is a 3-byte head and one byte of body. If it stayed, the frame appended next
    // would be swallowed as the rest of that body.
    assembler.append(frame(kFirst) + frame(kSecond) + cut(frame(kThird), 4));
    assembler.dropIncomplete();
    assembler.append(frame(kThird));
    EXPECT_THAT(popAll(assembler).bodies, testing::ElementsAre(kFirst, kSecond, kThird));

    // Bytes with a bad head can never become a frame, so dropping the remainder removes them as
    // well.
    assembler.append(wire({0x40, 0x02, 0x00, 0x14, 0x58}));
    assembler.dropIncomplete();
    EXPECT_EQ(assembler.buffered(), 0u);
}

TEST(Framing, TheBufferTakesNoMoreThanItHolds) {
    FrameAssembler assembler;
    const std::vector<uint8_t> lots(kMaxFrameSize + 10, 0x80);
    // append() returns how much it took, and the ten bytes too many are left to the caller. A full
    // buffer takes 0.
    EXPECT_EQ(assembler.append(lots), kMaxFrameSize);
    EXPECT_EQ(assembler.append(lots), 0u);
    EXPECT_TRUE(assembler.freeSpace().empty());
}
