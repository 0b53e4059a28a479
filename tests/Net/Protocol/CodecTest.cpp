// Properties that every record must have, run over all of them.

#include "Net/Protocol/Filled.h"
#include "Net/Protocol/Messages.h"
#include "Net/Protocol/WireBytes.h"

#include <gmock/gmock.h>

#include <random>

using namespace protocol;

namespace {

template <class Visit>
void forEveryMessage(Visit&& visit) {
    RequestMessages::forEach(visit);
    ServerMessages::forEach(visit);
}

std::string nameOf(MsgId id) {
    return fmt::format("{:#06x}", static_cast<uint16_t>(id));
}

} // namespace

TEST(Codec, EveryMessageReadsBackWhatWasWritten) {
    forEveryMessage([]<class T>() {
        const auto bytes = encode(filled<T>());
        ASSERT_EQ(bytes.size(), wireSize(filled<T>())) << nameOf(T::kId);
        ASSERT_GE(bytes.size(), kIdSize);
        EXPECT_EQ(bytes[0] | bytes[1] << 8, static_cast<int>(T::kId));
        EXPECT_EQ(encode(decode<T>(bytes)), bytes) << nameOf(T::kId);
        // Trailing bytes are ignored.
        EXPECT_EQ(encode(decode<T>(bytes + wire({1, 2, 3}))), bytes) << nameOf(T::kId);
    });
}

TEST(Codec, ARoomTooSmallEndsTheBodyBeforeTheFirstFieldThatDoesNotFit) {
    forEveryMessage([]<class T>() {
        const auto whole = encode(filled<T>());
        for (std::size_t room = 0; room < whole.size(); ++room) {
            std::vector<uint8_t> buffer(room + 1, 0xEE);
            const std::size_t written = encode(filled<T>(), std::span<uint8_t>(buffer).first(room));
            ASSERT_LT(written, whole.size()) << nameOf(T::kId);
            ASSERT_LE(written, room);
            EXPECT_EQ(buffer[room], 0xEE);
            EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + written, whole.begin()))
                << nameOf(T::kId);
        }
    });
}

TEST(Codec, NoBodyMakesAReaderGoOutsideIt) {
    std::mt19937 random(7);
    forEveryMessage([&]<class T>() {
        const auto whole = encode(filled<T>());
        for (std::size_t length = 0; length <= whole.size(); ++length) {
            // Each cut is copied to a buffer of its own size, so a read past it is a fault the sanitizer
            // sees.
            const std::vector<uint8_t> body(whole.begin(), whole.begin() + length);
            decode<T>(body);
        }
        for (int body = 0; body < 20; ++body) {
            std::vector<uint8_t> noise(random() % 64);
            for (auto& byte : noise)
                byte = static_cast<uint8_t>(random());
            decode<T>(noise);
        }
    });
}

TEST(Codec, APaddedListStopsAtItsCountOrAtWhatTheLongestBodyCouldHold) {
    // The largest count with a body that holds none of its elements: no more of them than a received
    // body has room for.
    const auto body = wire({0x17, 0x58, 0xea, 0x03, 0xff, 0x7f});
    EXPECT_EQ(decode<World2ClientGetHeroListResult>(body).heroes.size(),
              kLongestReceivedBody / fixedSize<Msg_PlayerHeroInfo>());
    const auto three = wire({0x17, 0x58, 0xea, 0x03, 0x03, 0x00});
    EXPECT_EQ(decode<World2ClientGetHeroListResult>(three).heroes.size(), 3u) << "a count it could hold";
    EXPECT_TRUE(
        decode<World2ClientGetHeroListResult>(wire({0x17, 0x58, 0xea, 0x03, 0x00, 0x80})).heroes.empty());
}
