// Every registered receiver fed every cut of a whole body, the same with a success code and with every list
// count at its largest, and noise, in each game state from the logo to the board, against the practice
// server inside the process. A read outside a body, an allocation by an unchecked count or a crash is what
// the sanitizers report; the test asks that the game goes on running and, in an optimised build, that no
// receiver and no frame after one takes longer than a frame may.

#include "Net/InGame/InGame.h"

#include "Game/GameData.h"
#include "Net/Protocol/Filled.h"
#include "Net/Protocol/MapState.h"
#include "Net/Protocol/Messages.h"
#include "Net/Receivers/MapState.h"
#include "Net/Receivers/MsgHandle.h"

#include <fmt/format.h>

#include <ctime>
#include <random>
#include <vector>

using namespace protocol;

namespace {

using Body = std::vector<uint8_t>;

constexpr int kNoiseBodies = 6;
constexpr std::size_t kLongestNoise = 600;
constexpr uint16_t kSuccess = static_cast<uint16_t>(ResultCode::Success);
constexpr int kSwallowed = 1'000'000;
constexpr int16_t kLargestCount = std::numeric_limits<int16_t>::max();
/// What one message may cost the frame it arrives in, or any frame after it, in an optimised build.
constexpr double kFrameBudgetMs = 50;
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
constexpr bool kTimed = true;
#else
constexpr bool kTimed = false; // the sanitizers and the debug build are many times slower
#endif

/// The processor time this thread has used, so that other programs on the machine do not count.
double threadMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The bodies that a receiver gets for `id`: its record with every field set, the same with 1002 where a
/// result code stands, and again with every list's count at its largest, and noise behind the id, with and
/// without that code.
std::vector<Body> bodiesFor(MsgId id, std::mt19937& random) {
    std::vector<Body> bodies;
    std::vector<std::size_t> counts;
    ServerMessages::visitId(id, [&]<class T>() {
        bodies.push_back(encode(filled<T>()));
        counts = listCountsOf(filled<T>());
    });
    const auto withSuccess = [](Body body) {
        if (body.size() >= kIdSize + sizeof(uint16_t))
            detail::store(&body[kIdSize], kSuccess);
        return body;
    };
    if (!bodies.empty()) {
        bodies.push_back(withSuccess(bodies.front()));
        if (!counts.empty()) {
            Body largest = bodies.back();
            for (const std::size_t at : counts)
                detail::store(&largest[at], kLargestCount);
            bodies.push_back(largest);
        }
    }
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
    /// Puts the game back in the state under test when a receiver has moved it on; the new scene comes in
    /// in a frame of its own.
    void keepState(GameMain::GAMESTATE wanted) {
        if (state() == wanted)
            return;
        game().changeState(wanted);
        session->frames(1);
    }
    /// Runs `step` and keeps what it cost beyond `usual` when that is the dearest so far; `what` names it.
    void timed(const std::string& what, const std::function<void()>& step, double usual = 0) {
        const double start = threadMs();
        step();
        const double spent = threadMs() - start - usual;
        if (timing && spent > dearestMs) {
            dearestMs = spent;
            dearest = what;
        }
    }
    /// What a frame costs with no message before it: the loading scene, say, works in every frame.
    double plainFrame() {
        const double start = threadMs();
        session->frames(1);
        return threadMs() - start;
    }

    bool timing = true;
    double dearestMs = 0;
    std::string dearest;
};

TEST_P(ReceiverSweep, NoBodyOfAnyLengthOrContentBreaksAReceiver) {
    const auto [wanted, afterBoard] = GetParam();
    if (afterBoard) {
        ASSERT_NO_FATAL_FAILURE(reachBoard());
    } else {
        launch({800, 480});
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
    }
    // Where frames are timed the practice server, which runs in this thread, answers nothing more: what
    // is timed is the game's own work for each message.
    if (kTimed)
        RequestMessages::forEach([]<class T>() {
            ASSERT_EQ(
                serverCommand(fmt::format("swallow {:#06x} {}", static_cast<uint16_t>(T::kId), kSwallowed)),
                "true");
        });
    std::mt19937 random(static_cast<unsigned>(wanted) * 2 + afterBoard);
    keepState(wanted);
    session->frames(1);
    std::string last;
    for (const ReceiverRow& row : MsgHandle::receivers()) {
        SCOPED_TRACE(nameOf(row.id));
        keepState(wanted);
        last = nameOf(row.id);
        const std::vector<Body> bodies = bodiesFor(row.id, random);
        // Where frames are timed, the bodies go twice: the first time pays for what the game loads once
        // (a font's glyphs, a page's pictures), the second shows what every such message costs.
        for (int pass = kTimed ? 2 : 1; pass > 0; --pass) {
            timing = pass == 1;
            int kind = 0;
            for (const Body& whole : bodies) {
                // Each cut in a buffer of its own size, so that a read past it is a fault the sanitizer
                // sees; then what they started plays for a frame.
                for (std::size_t length = kIdSize; length < whole.size(); ++length) {
                    const Body cut(whole.begin(), whole.begin() + static_cast<long>(length));
                    timed(fmt::format("{} of {} bytes", last, length), [&] { row.receive(cut); });
                }
                session->frames(1);
                // The whole body alone: it and the frame after it, beyond what a frame costs anyway.
                const std::string what = fmt::format("{}'s body {} of {} bytes", last, kind++, whole.size());
                const double usual = plainFrame();
                timed(
                    what,
                    [&] {
                        row.receive(whole);
                        session->frames(1);
                    },
                    usual);
            }
        }
    }
    for (int after = 0; after < 40; ++after)
        session->frames(1);
    EXPECT_NE(engine::Director::shared().runningScene(), nullptr) << "the game still runs";
    if (kTimed) {
        EXPECT_LT(dearestMs, kFrameBudgetMs) << dearest;
    }
    std::fprintf(stderr, "the dearest: %s, %.1f ms\n", dearest.c_str(), dearestMs);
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

/// The opponent list and a pawn's state list at their largest count, over a body that holds none of their
/// elements: the board is built from the opponents kept, and no frame of it takes longer than a frame may.
TEST_F(InGame, TheLargestCountsOfTheBoardsListsCostNoFrameMoreThanAFrame) {
    ASSERT_NO_FATAL_FAILURE(reachBoard());
    const auto counted = [](MsgId id, std::initializer_list<uint8_t> fields) {
        Body body(kIdSize);
        detail::store(body.data(), id);
        body.push_back(static_cast<uint8_t>(kSuccess & 0xFF));
        body.push_back(static_cast<uint8_t>(kSuccess >> 8));
        body.insert(body.end(), fields);
        body.push_back(static_cast<uint8_t>(kLargestCount & 0xFF));
        body.push_back(static_cast<uint8_t>(kLargestCount >> 8));
        return body;
    };
    double dearest = 0;
    const auto time = [&](const std::function<void()>& step) {
        const double start = threadMs();
        step();
        dearest = std::max(dearest, threadMs() - start);
    };
    constexpr uint8_t kPlayersCamp = 1;
    time([&] { ProcessGetObjectStateInfoResult(counted(MsgId::GetObjectStateInfoResult, {kPlayersCamp})); });
    time([&] { ProcessGetNpcListInfoResult(counted(MsgId::GetNpcListInfoResult, {})); });
    EXPECT_LE(GameData::Instance()->npcListInfo.npcs.size(),
              kLongestReceivedBody / fixedSize<Msg_MapNpcInfo>())
        << "no more opponents than a body could carry";
    // The map-state reply of the practice server brings the loading scene, and the board comes back.
    for (int frame = 0; frame < kPatienceFrames && state() != GameMain::GAMESTATE_LOADINGMAP; ++frame)
        time([&] { session->frames(1); });
    ASSERT_EQ(state(), GameMain::GAMESTATE_LOADINGMAP);
    for (int frame = 0; frame < kPatienceFrames && state() != GameMain::GAMESTATE_GAMEMAP; ++frame)
        time([&] { session->frames(1); });
    ASSERT_EQ(state(), GameMain::GAMESTATE_GAMEMAP);
    for (int frame = 0; frame < kSettleFrames; ++frame)
        time([&] { session->frames(1); });
    std::fprintf(stderr, "the dearest frame: %.1f ms\n", dearest);
    if (kTimed) {
        EXPECT_LT(dearest, kFrameBudgetMs);
    }
}
