// Every request of the protocol gets an answer from the practice server, or the silence its receiver
// expects, whatever its fields say, and none of them harms the link.

#include "practice/PracticeFixture.h"
#include "support/OwnAddress.h"

#include "practice/Rules.h"

#include <algorithm>

using namespace protocol;

namespace {

/// The requests that have no reply of their own.
constexpr MsgId kSilent[] = {MsgId::GetNewPlayHelpNumPush, MsgId::GetAnnounce};

bool silent(MsgId id) {
    return std::ranges::find(kSilent, id) != std::end(kSilent);
}

} // namespace

class Requests : public PracticeFixture {};

TEST_F(Requests, EachOfTheSixtySixIsAnsweredOnTheGameLinkEvenWithEmptyFields) {
    start(ownAddress());
    auto game = enterGame("ivy", "reed");
    int asked = 0;
    RequestMessages::forEach([&]<class Request>() {
        ++asked;
        const MsgId id = Request::kId;
        game->send(Request{});
        const Received received = game->drain();
        if (silent(id)) {
            EXPECT_FALSE(practice::replyOf(id).has_value()) << std::hex << static_cast<int>(id);
        } else {
            const auto reply = practice::replyOf(id);
            ASSERT_TRUE(reply.has_value()) << "no reply is known for 0x" << std::hex << static_cast<int>(id);
            EXPECT_LT(received.indexOf(*reply), received.bodies.size())
                << "0x" << std::hex << static_cast<int>(id) << " went unanswered; " << received.bodies.size()
                << " messages";
        }
        EXPECT_TRUE(game->open()) << "0x" << std::hex << static_cast<int>(id) << " closed the link";
    });
    EXPECT_EQ(asked, static_cast<int>(kRequestIds.size()));
}
