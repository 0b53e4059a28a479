/*
 * Sets up a board test without a real server: the game's shared managers are put in a known state,
 * the client is connected to a local peer, and a scene is built when the test asks for it. A test
 * first adjusts GameData if it needs lots, markers or another square, then calls enter(), and from
 * there advances time with frames() or seconds(). Messages go to the client through send() and are
 * acted on in later frames; what the client sends back is collected by requests(). The record
 * builders fill in messages but send nothing themselves.
 */
#pragma once

// The board on its own, with the pack's tables, maps and art: a software screen, the clock stepped in
// frames, and a loopback peer in the server's place that hears the board's requests and sends it the
// server's messages, in one write or frames apart.

#include "Config/GameTables.h"
#include "Game/GameData.h"
#include "Game/LayerKinds.h"
#include "Game/Player/Player.h"
#include "Net/NetManager.h"
#include "Net/Protocol/Framing.h"
#include "Net/Receivers/MsgHandle.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/Rules/BoardGeometry.h"
#include "Scene/Board/Rules/DiceWalk.h"
#include "Scene/Pawn/BaseActor.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "drive/Session.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/Loopback.h"
#include "support/OwnAddress.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

class BoardStage : public ::testing::Test {
public:
    static constexpr int kMap = 2;
    // Tiles are numbered row by row: on this map of 15 columns, 10 * 15 + 3 = 153. One tile up is
    // therefore 15 less, one to the right 1 more.
    static constexpr int16_t kStartTile = 153; // column 3, row 10 of map 2's ring
    static constexpr uint8_t kFacingRight = 3;
    static constexpr float kFrame = drive::Session::kFrameSeconds;

protected:
    /// The atlases the loading scene loads before the board.
    static constexpr const char* kAtlases[] = {
        "publicbtn", "char",     "systemui",   "publicback",     "publicback2",    "hero1",        "hero2",
        "hero3",     "fight1",   "battle",     "map/funbuilder", "map/canbuilder", "diceframedot", "itemicon",
        "card",      "mapimage", "publicbtn2", "publicbtn3",     "skill/other20",  "exitGame"};

    static void SetUpTestSuite() {
        engine::setResourceDirectory("res");
        loadInterfaceTexts();
        loadGameTables();
    }

    void SetUp() override {
        engine::setLogThreshold(engine::LogLevel::Error);
        // The listener holds this fixture, so TearDown has to take it off before the members go.
        engine::setLogListener([this](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
        engine::Director::shared().reset();
        session = std::make_unique<drive::Session>(engine::Size{800, 480});
        engine::Director::shared().setDesignSize({800, 480});
        for (const char* atlas : kAtlases)
            if (engine::isPackaged(std::string(atlas) + ".plist"))
                engine::SpriteFrames::shared().addAtlas(std::string(atlas) + ".plist");
        UIManager::Instance()->setLayerKinds(gameLayerKinds());
        // Looked up at the time of the call: null until enter() has made the board, and null again
        // once TearDown has dropped it.
        UIManager::Instance()->hooks().boardScene = [this] { return board ? board->scene() : nullptr; };
        GameData& data = *GameData::Instance();
        // GameData is a singleton and outlives a test, so what an earlier test left in it is
        // cleared before the start values go in.
        data.reset();
        data.mapId = kMap;
        data.previousMapId = kMap;
        data.pendingCardBagItem = -1;
        data.mapInfo = {};
        data.mapInfo.mapId = kMap;
        data.mapInfo.square = kStartTile;
        data.mapInfo.facing = kFacingRight;
        data.npcListInfo = {};
        data.mapStateInfo = {};
        data.mapStateInfo.mapId = kMap;
        protocol::World2ClientGetPlayerInfoResult me;
        me.base.name = "Tao Sen";
        me.base.figure = 1;
        me.base.level = 3;
        Player::Instance()->OnGetPlayerBaseInfoResult(me);

        MsgHandle::Instance()->Init();
        NetManager& link = NetManager::instance();
        link.Init();
        ASSERT_EQ(link.Connect(peer.address(), peer.port()), 1);
        peer.accept();
        // Takes the client's greeting off the stream. Left there, its bytes would reach the frame
        // assembler in requests() ahead of the first real frame.
        peer.receive(protocol::kGreetingSize);
    }

    void TearDown() override {
        // A test that never entered, or whose SetUp failed at the connection, has no board to
        // release.
        if (board)
            board->releaseAll();
        // The director lets go of the running scene before the board that built it is destroyed.
        engine::Director::shared().reset();
        board.reset();
        NetManager::instance().Relase();
        engine::setLogListener({});
    }

    /// Enters the board with the lists the server gave.
    void enter() {
        // The board is stored before setUp() runs, so the boardScene hook can already find it
        // while the scene is being built.
        board = std::make_unique<GameMapScene>();
        engine::Director::shared().runWithScene(board->setUp());
        frames(1);
    }

    /// Frames as the game runs them: the link, the board's tick, then the engine.
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // The link goes first, so that a message which has arrived is handled before the same
            // frame's tick. The time is cut to whole milliseconds: 1/60 s would count as 16.
            NetManager::instance().Update(static_cast<int>(kFrame * 1000));
            board->tick(kFrame);
            session->frames(1);
        }
    }
    // Rounds to the nearest frame. With frames of 0.05 s, 2.79 s is 55.8 frames and runs 56;
    // without the added half it would run 55.
    void seconds(float wait) { frames(static_cast<int>(wait / kFrame + 0.5f)); }

    template <protocol::Message T>
    static std::vector<uint8_t> frameOf(const T& record) {
        std::array<uint8_t, protocol::kMaxFrameSize> body{};
        const std::size_t length = protocol::encode(record, body);
        // Frames just the encoded part of the buffer, not its unused rest.
        return protocol::frame(std::span(body).first(length));
    }
    /// The server's messages, in one write.
    template <class... Records>
    void send(const Records&... records) {
        // The fold runs from left to right, so the messages arrive in the order of the arguments.
        // To send them frames apart, call send() again after frames().
        std::vector<uint8_t> bytes;
        (
            [&] {
                const auto one = frameOf(records);
                bytes.insert(bytes.end(), one.begin(), one.end());
            }(),
            ...);
        peer.send(bytes);
    }

    /// The ids of the requests the board has sent since the last call.
    std::vector<protocol::MsgId> requests() {
        std::vector<protocol::MsgId> ids;
        while (!peer.receivedNothingMore()) {
            const auto bytes = peer.receive(1);
            // An empty read ends the loop, which would otherwise go round with nothing to add.
            if (bytes.empty())
                break;
            inbox.append(bytes);
        }
        protocol::Bytes body;
        // A frame that has come only in part stays in the inbox and is completed by a later call.
        // The id is the first two bytes, low byte first: 0x23, 0x42 gives 0x4223. Calling
        // requests() uses the ids up, so keep the result to count more than one kind.
        while (inbox.pop(body) == protocol::FrameAssembler::Next::Frame)
            ids.push_back(static_cast<protocol::MsgId>(body[0] | body[1] << 8));
        return ids;
    }
    int countOf(const std::vector<protocol::MsgId>& ids, protocol::MsgId id) {
        return static_cast<int>(std::ranges::count(ids, id));
    }

    // Needs an entered board and a pawn of that camp on it; the pointer is not checked.
    BaseActor& pawn(int camp) { return *board->GetActorForCamp(camp); }
    PlayerActor& player() { return *board->playerActor(); }
    bool isOpen(UITYPE kind) const { return UIManager::Instance()->getLayer(kind) != nullptr; }

    static protocol::Msg_MapNpcInfo opponent(uint8_t camp, int16_t tile, int32_t kind = 1) {
        protocol::Msg_MapNpcInfo record;
        record.camp = camp;
        record.npcKind = kind;
        record.mapId = kMap;
        record.square = tile;
        record.facing = kFacingRight;
        return record;
    }
    static protocol::Msg_MapThiefInfo thief(uint8_t camp, int16_t tile) {
        protocol::Msg_MapThiefInfo record;
        record.camp = camp;
        record.square = tile;
        record.facing = kFacingRight;
        return record;
    }
    // The end square is taken as given, not worked out from the steps: six steps right from 153
    // have to be passed with 159. For an end that follows the road, use walk().
    static protocol::World2ClientPlayerMoveResult move(uint8_t camp, uint8_t dice, uint8_t steps, int16_t end,
                                                       uint8_t facing = kFacingRight) {
        return {protocol::ResultCode::Success, camp, dice, steps, end, facing, 0};
    }
    /// The server's move for a pawn by `steps`: the end of its walk by the board's own rule.
    protocol::World2ClientPlayerMoveResult walk(uint8_t camp, uint8_t steps) {
        // Reads the pawn's present tile and direction, so call it while the pawn stands where the
        // walk is to begin.
        const BaseActor& mover = pawn(camp);
        const rules::BoardShape& shape = board->shape();
        rules::WalkBoard road;
        road.width = shape.columns;
        road.height = shape.rows;
        road.road = [&](rules::TilePoint at) { return rules::hasRoad(board->getCells(), shape, at); };
        const rules::WalkStep end = rules::walkEnd(
            road, {mover.tileX, mover.tileY}, static_cast<rules::Facing>(mover.getActorDirection()), steps);
        return move(camp, steps, steps, static_cast<int16_t>(shape.indexOf(end.tile)),
                    static_cast<uint8_t>(end.facing));
    }
    static protocol::World2ClientObjectMoveEnd moveEnd(uint8_t camp) { return {camp}; }
    static protocol::World2ClientUpdateObjectStateInfo state(uint8_t op, uint8_t camp, int16_t kind,
                                                             uint8_t rounds) {
        protocol::World2ClientUpdateObjectStateInfo push;
        push.op = op;
        push.camp = camp;
        push.state.kind = kind;
        push.state.roundsLeft = rounds;
        return push;
    }

    // Inside SetUp this name is hidden by the local reference to GameData.
    TempFolder data;
    LoopbackPeer peer{ownAddress()};
    std::unique_ptr<drive::Session> session;
    std::unique_ptr<GameMapScene> board;
    // Lives as long as the test, because a frame may be split between two calls of requests().
    protocol::FrameAssembler inbox;
    std::string logged;
};
