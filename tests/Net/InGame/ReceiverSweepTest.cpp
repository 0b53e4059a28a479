// Every registered receiver fed every cut of a whole body, the same with a success code, and noise, in
// each game state from the logo to the board, against the practice server inside the process. A read
// outside a body, an allocation by an unchecked count or a crash is what the sanitizers report; the test
// itself asks only that the game goes on running.

#include "Net/InGame/InGame.h"

#include "Net/Protocol/Filled.h"
#include "Net/Protocol/Messages.h"
#include "Net/Receivers/MsgHandle.h"

#include <fmt/format.h>

#include <random>
#include <vector>

using namespace protocol;

namespace {

using Body = std::vector<uint8_t>;

constexpr int kNoiseBodies = 6;
constexpr std::size_t kLongestNoise = 600;
constexpr uint16_t kSuccess = static_cast<uint16_t>(ResultCode::Success);

/// The bodies that a receiver gets for `id`: its record with every field set, the same with 1002 where a
/// result code stands, and noise behind the id, with and without that code.
std::vector<Body> bodiesFor(MsgId id, std::mt19937& random) {
    std::vector<Body> bodies;
    ServerMessages::visitId(id, [&]<class T>() { bodies.push_back(encode(filled<T>())); });
    const auto withSuccess = [](Body body) {
        if (body.size() >= kIdSize + sizeof(uint16_t))
            detail::store(&body[kIdSize], kSuccess);
        return body;
    };
    if (!bodies.empty())
        bodies.push_back(withSuccess(bodies.front()));
    for (int noise = 0; noise < kNoiseBodies; ++noise) {
        Body body(kIdSize + random() % kLongestNoise);
        detail::store(body.data(), id);
        for (std::size_t at = kIdSize; at < body.size(); ++at)
            body[at] = static_cast<uint8_t>(random());
        bodies.push_back(noise % 2 ? withSuccess(body) : body);
    }
    return bodies;
}

std::string nameOf(MsgId id) {
    return fmt::format("{:#06x}", static_cast<uint16_t>(id));
}

} // namespace

/// A game state, and whether the board has been entered once before it: until then there is no board for
/// the board's messages to reach.
struct SweptState {
    GameMain::GAMESTATE state;
    bool afterBoard;
};

class ReceiverSweep : public InGame, public testing::WithParamInterface<SweptState> {
protected:
    /// Puts the game back in the state under test when a receiver has moved it on.
    void keepState(GameMain::GAMESTATE wanted) {
        if (state() != wanted)
            game().changeState(wanted);
    }
};

TEST_P(ReceiverSweep, NoBodyOfAnyLengthOrContentBreaksAReceiver) {
    const auto [wanted, afterBoard] = GetParam();
    if (afterBoard) {
        ASSERT_NO_FATAL_FAILURE(reachBoard());
    } else {
        launch({800, 480});
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
    }
    std::mt19937 random(static_cast<unsigned>(wanted) * 2 + afterBoard);
    keepState(wanted);
    session->frames(1);
    for (const ReceiverRow& row : MsgHandle::receivers()) {
        SCOPED_TRACE(nameOf(row.id));
        keepState(wanted);
        for (const Body& whole : bodiesFor(row.id, random))
            for (std::size_t length = kIdSize; length <= whole.size(); ++length) {
                // Each cut in a buffer of its own size, so that a read past it is a fault the sanitizer
                // sees.
                const Body cut(whole.begin(), whole.begin() + static_cast<long>(length));
                row.receive(cut);
            }
        // Whatever the receivers started plays for a frame.
        session->frames(1);
    }
    session->frames(40);
    EXPECT_NE(engine::Director::shared().runningScene(), nullptr) << "the game still runs";
}

std::vector<SweptState> sweptStates() {
    std::vector<SweptState> states;
    for (int state = GameMain::GAMESTATE_LOGO; state <= GameMain::GAMESTATE_CREATE; ++state)
        states.push_back({static_cast<GameMain::GAMESTATE>(state), true});
    // Before the first board: the server list, and naming a new player.
    states.push_back({GameMain::GAMESTATE_MAINMENU, false});
    states.push_back({GameMain::GAMESTATE_CREATE, false});
    return states;
}

INSTANTIATE_TEST_SUITE_P(EachGameState, ReceiverSweep, testing::ValuesIn(sweptStates()),
                         [](const testing::TestParamInfo<SweptState>& info) {
                             return fmt::format("State{}{}", static_cast<int>(info.param.state),
                                                info.param.afterBoard ? "AfterBoard" : "BeforeBoard");
                         });
