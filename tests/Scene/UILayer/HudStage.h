#pragma once

#include "Config/GameTables.h"
#include "Game/GameData.h"
#include "Game/LayerKinds.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerBattleInfo.h"
#include "Game/Player/PlayerMissionInfo.h"
#include "Help/PlayerHelpManager.h"
#include "Net/NetManager.h"
#include "Net/Protocol/Codec.h"
#include "Net/Protocol/Framing.h"
#include "Scene/UILayer/MapUILayer/BoardLink.h"
#include "Scene/UILayer/MapUILayer/CardTargeting.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "engine/base/Files.h"
#include "engine/controls/Button.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "support/FreshSingletons.h"
#include "support/Loopback.h"
#include "support/OwnAddress.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// A pack of a test's own: the real pack's pictures, fonts and tables, with the tables a test writes in
/// place of the real ones.
class HudPack {
public:
    HudPack() {
        namespace fs = std::filesystem;
        const fs::path real = fs::path(PACK_DIR) / "res";
        fs::create_directories(folder.path() / "res");
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "client")
                fs::create_directory_symlink(entry.path(), folder.path() / "res" / entry.path().filename());
        for (const char* part : {"csv", "map", "config"}) {
            fs::create_directories(folder.path() / "res/client" / part);
            if (fs::exists(real / "client" / part))
                for (const auto& entry : fs::directory_iterator(real / "client" / part))
                    fs::create_symlink(entry.path(),
                                       folder.path() / "res/client" / part / entry.path().filename());
        }
        engine::setPackRoot(folder.path());
    }
    /// A table in place of the real one: its rows after the byte-order mark and a header line.
    void table(const std::string& path, std::string_view rows) const {
        std::filesystem::remove(folder.path() / "res" / path);
        folder.write("res/" + path, std::string("\xEF\xBB\xBF") + "header\n" + std::string(rows));
    }

private:
    PackRootKept kept;
    TempFolder folder;
};

/// The board's scene and the heads-up display's world as the pages see it: a fresh director drawing on a
/// software canvas, the pack's pictures and texts, the game's layer kinds, a player, a board link that
/// the test fills in, and the game server's end of the connection, which records every request.
class HudStage : public testing::Test {
protected:
    static constexpr float kFrame = 0.025f;
    static constexpr size_t kUserInfoValues = 40;

    HudStage() : HudStage({800, 480}, {800, 480}) {}
    /// A window of another shape: the design screen is 800 wide and as high as the window's shape gives.
    HudStage(engine::Size pixels, engine::Size design)
        : canvas(engine::Canvas::createSoftware(pixels)), screen(design) {
        renewTables();
        renewSingletons<GameData, Player, PlayerMissionInfo, PlayerBattleInfo, UIManager,
                        PlayerHelpManager>();
        engine::Director::shared().reset();
        engine::Director::shared().setWindowSize(pixels);
        engine::Director::shared().setDesignSize(design);
        engine::TextureCache::shared().useCanvas(canvas.get());
        engine::TextureCache::shared().setContentScale(1);
    }
    /// Tables a test writes come first; then everything loads.
    void SetUp() override {
        loadInterfaceTexts();
        loadGameTables();
        const std::filesystem::path pictures = engine::packRoot() / "res";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 pictures, std::filesystem::directory_options::follow_directory_symlink))
            if (entry.path().extension() == ".plist" && entry.path().parent_path().filename() != "skill")
                engine::SpriteFrames::shared().addAtlas(entry.path().lexically_relative(pictures).string());
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        frames(1);

        GameData& data = *GameData::Instance();
        data.winSize = screen;
        data.uiScale = 1;
        data.menuSpacingScale = 1;
        data.mapScale = GameData::kBoardZoom;
        data.menuStates.assign(kMenuTagCount, true);
        ui().setLayerKinds(gameLayerKinds());
        ui().hooks().sendMoveEnd = [this] { ++movesEnded; };
        ui().hooks().boardScene = [this] { return scene.get(); };
        board().scene = [this] { return static_cast<engine::Node*>(scene.get()); };
        board().pawn = [this](int32_t camp) -> std::optional<PawnFacts> {
            const auto found = pawns.find(camp);
            return found == pawns.end() ? std::nullopt : std::optional(found->second);
        };
        pawns[kPlayerCamp] = {.camp = kPlayerCamp, .tile = {10, 10}, .figure = 1};

        Player& player = *Player::Instance();
        player.OnGetUserInfo({protocol::ResultCode::Success, std::vector<uint32_t>(kUserInfoValues, 0)});
        protocol::World2ClientGetPlayerInfoResult base;
        base.base.name = "Yao Ning";
        base.base.level = 10;
        base.base.gold = 1000;
        base.base.money = 100;
        player.OnGetPlayerBaseInfoResult(base);

        NetManager& net = NetManager::instance();
        net.Init();
        EXPECT_EQ(net.Connect(server.address(), server.port()), 1);
        server.accept();
        EXPECT_EQ(server.receive(protocol::kGreetingSize).size(), protocol::kGreetingSize);
    }
    ~HudStage() override {
        NetManager::instance().Relase();
        ui().resetForLogin();
        ui().hooks() = {};
        boardLink() = {};
        cardTargeting().reset();
        engine::Director::shared().reset();
    }

    static UIManager& ui() { return *UIManager::Instance(); }
    static BoardLink& board() { return boardLink(); }
    static Player& player() { return *Player::Instance(); }
    static GameData& data() { return *GameData::Instance(); }

    static void frames(int count, float seconds = kFrame) {
        for (int frame = 0; frame < count; ++frame) {
            engine::Director::shared().step(seconds);
            ui().updateUIlayer(seconds);
        }
    }
    static void tap(engine::Point at) { engine::Director::shared().touches().tap(at); }
    /// Taps the middle of a node, wherever it stands on the screen.
    static void tap(const engine::Node& node) { tap(node.toWorldSpace(node.contentSize().center())); }

    /// Opens a kind on the board's scene; null when it could not be built.
    template <class Layer>
    Layer* open(UITYPE kind) {
        ui().createUI(kind, scene.get());
        frames(1);
        return ui().layer<Layer>(kind);
    }

    void setGold(int32_t gold) {
        auto base = player().getPlayerBaseInfo();
        base.gold = gold;
        player().OnGetPlayerBaseInfoResult({protocol::ResultCode::Success, base});
    }
    void setMoney(int32_t money) {
        auto base = player().getPlayerBaseInfo();
        base.money = money;
        player().OnGetPlayerBaseInfoResult({protocol::ResultCode::Success, base});
    }
    static void setUserInfo(UserInfoType id, uint32_t value) { player().SetUserInfo(id, value); }

    /// A request as the server received it.
    struct Request {
        protocol::MsgId id{};
        std::vector<uint8_t> body; // after the id
    };
    /// Every request that arrived since the last call.
    std::vector<Request> requests() {
        std::vector<Request> got;
        while (!server.receivedNothingMore()) {
            const std::vector<uint8_t> head = server.receive(protocol::kShortHeadSize);
            if (head.size() < protocol::kShortHeadSize)
                break;
            const std::vector<uint8_t> body = server.receive(static_cast<size_t>(head[1] | head[2] << 8));
            if (body.size() < 2)
                break;
            got.push_back(
                {static_cast<protocol::MsgId>(body[0] | body[1] << 8), {body.begin() + 2, body.end()}});
        }
        return got;
    }
    std::vector<protocol::MsgId> requestIds() {
        std::vector<protocol::MsgId> ids;
        for (const Request& request : requests())
            ids.push_back(request.id);
        return ids;
    }

    /// Saves what is on screen when HUD_SHOT_DIR names a folder, for a look at the layout.
    void shot(const std::string& name) {
        const char* folder = std::getenv("HUD_SHOT_DIR");
        if (!folder)
            return;
        engine::Director::shared().draw(*canvas);
        canvas->savePng(std::filesystem::path(folder) / (name + ".png"));
    }

    /// The texts shown under `root`, from every label on screen.
    static std::vector<std::string> textsUnder(const engine::Node& root) {
        std::vector<std::string> texts;
        if (const auto* label = dynamic_cast<const engine::Label*>(&root); label && root.isShownOnScreen())
            texts.push_back(label->string());
        for (const auto& child : root.children())
            for (std::string& text : textsUnder(*child))
                texts.push_back(std::move(text));
        return texts;
    }

    HudPack pack;
    std::unique_ptr<engine::Canvas> canvas;
    engine::Size screen;
    engine::Ref<engine::Scene> scene;
    std::map<int32_t, PawnFacts> pawns;
    LoopbackPeer server{ownAddress()};
    int movesEnded = 0;
};
