/*
 * Starts the game for a host and connects its parts. launchGame sets up the director, chooses the
 * login server, fills the UI manager's hooks and page kinds, installs the tool commands and then
 * initialises GameMain. With no server named, a practice server runs in this process and is polled
 * by the scheduler through PracticeHost. The reference in practiceHost() is shared state: it stays
 * empty unless that server started, and the "server" command and notePracticePayment test it
 * first. Tool commands sit in one map by name, which hosts search through findToolCommand.
 */
#include "Game/Launch.h"

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/LayerKinds.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Game/TestJni.h"
#include "Net/NetManager.h"
#include "Scene/Entry/LogoScene.h"
#include "Scene/UILayer/MapUILayer/BuildingPages.h"
#include "Scene/UILayer/SysUILayer/SystemPages.h"
#include "Widget/ExitMenu.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "practice/Server.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <unistd.h>

namespace {

constexpr std::string_view kResourceDirectory = "res";
constexpr float kFrameSeconds = 0.025f;
/// The practice server's frames run before the game's, so that its answers are out when the game reads.
constexpr int kPracticePriority = GameMain::kUpdatePriority - 1;
constexpr double kMillisecondsPerSecond = 1000;

// The map is made on first use, so a handler can be installed at any point of the start. The
// transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, ToolCommand, std::less<>>& toolCommands() {
    static std::map<std::string, ToolCommand, std::less<>> commands;
    return commands;
}

/// The store platform when the host names none: every call is skipped, as with a missing Java class.
class AbsentPlatform : public StorePlatform {
public:
    void login() override {}
    void logout() override {}
    void exit() override {}
    void enterPlatform() override {}
    void pay(std::string_view, float, int, int) override {}
    DeviceTexts deviceTexts() override { return {}; }
};

/// The practice server inside the process, polled once a frame, over real loopback TCP.
class PracticeHost : public engine::Factory<PracticeHost, engine::Node> {
public:
    // Takes over the server, which must not be null, because update and practice() use it without
    // asking. startPractice creates a host only after the server opened.
    bool init(std::unique_ptr<practice::Server> running) {
        server = std::move(running);
        return true;
    }
    void update(float) override { server->poll(); }
    practice::Server& practice() { return *server; }

private:
    std::unique_ptr<practice::Server> server;
};

// An empty reference means that no practice server runs here; startPractice fills it.
engine::Ref<PracticeHost>& practiceHost() {
    static engine::Ref<PracticeHost> host;
    return host;
}

// Without a data folder the process number goes into the name, so two games running at once do not
// share a practice folder.
std::filesystem::path practiceFolder(const LaunchOptions& options) {
    if (!options.dataFolder.empty())
        return options.dataFolder / "practice";
    return std::filesystem::temp_directory_path() / fmt::format("banners-practice-{}", ::getpid());
}

/// Starts the practice server; the login server to use, or nothing when it cannot listen.
std::optional<LoginServerAddress> startPractice(const LaunchOptions& options) {
    practice::ServerOptions settings;
    settings.dataFolder = practiceFolder(options);
    settings.takeAnotherAddress = true;
    // The server reads the director's clock, so both sides count the same time. The clock is in
    // seconds and the server wants milliseconds: 1.5 becomes 1500.
    settings.clock = [] {
        return static_cast<uint32_t>(engine::Director::shared().clock() * kMillisecondsPerSecond);
    };
    settings.seed = static_cast<uint32_t>(engine::chance().next());
    std::string error;
    // open fills error when it returns no server. launchGame passes the empty result on as the
    // login server, and GameMain::loginServer then falls back to the configured IP.
    auto server = practice::Server::open(settings, error);
    if (!server) {
        engine::logError("the practice server cannot start: {}", error);
        return std::nullopt;
    }
    // The address has to be read before the next line moves the server into its host; after that,
    // server is null.
    LoginServerAddress address{server->address(), server->loginPort()};
    practiceHost() = PracticeHost::create(std::move(server));
    engine::Director::shared().scheduler().scheduleUpdate(practiceHost(), kPracticePriority, false);
    return address;
}

/// "host:port"; nothing when it is not that.
std::optional<LoginServerAddress> parseServer(std::string_view text) {
    // Splitting at the last colon lets the host hold colons itself: "::1:80" gives host "::1" and
    // port 80. A text with no colon, or with nothing before it, is refused.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    uint16_t port = 0;
    const std::string_view digits = text.substr(colon + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The digits must fill the rest of the text and fit 16 bits. "host:", "host:80x", "host:70000"
    // and "host:0" all give nothing.
    if (error != std::errc() || end != digits.data() + digits.size() || port == 0)
        return std::nullopt;
    return LoginServerAddress{std::string(text.substr(0, colon)), port};
}

ToolAnswer jsonAnswer(std::string text) {
    return {true, std::move(text)};
}

ToolAnswer refusal(std::string text) {
    return {false, std::move(text)};
}

/// A plain line as a JSON string.
std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// The whole text must be the number: "12" gives 12, while an empty text, "12x", " 12" and a value
// too large for int give nothing. "-3" is accepted, so callers check the range themselves.
std::optional<int> numberIn(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// The live kinds. The exit boxes of kinds 56 to 59 share one slot, so the box tells which of them it is.
std::vector<int> liveKinds() {
    std::vector<int> live;
    for (UITYPE kind : UIManager::Instance()->openKinds()) {
        // Only the shared exit slot is looked into. A box whose kind() is 2 is listed as
        // UITYPE_CONNECT_BLANK + 2; if the slot yields no box, its own kind is listed.
        const auto* box = kind == UITYPE_EXIT_LOST ? UIManager::Instance()->layer<ExitMenu>(kind) : nullptr;
        live.push_back(box ? int{UITYPE_CONNECT_BLANK} + int{box->kind()} : int{kind});
    }
    return live;
}

// Handlers take their argument as text and check it before acting, since a cast of an unknown
// number to UITYPE or GAMESTATE would reach code that expects a real one. They look up the game's
// objects when called, so they capture nothing.
void installGameCommands() {
    installToolCommand("state", [](std::string_view) {
        return jsonAnswer(std::to_string(static_cast<int>(GameMain::Instance()->getGameState())));
    });
    installToolCommand("layers", [](std::string_view) {
        std::string list = "[";
        for (int kind : liveKinds())
            list += fmt::format("{}{}", list.size() > 1 ? "," : "", kind);
        return jsonAnswer(list + "]");
    });
    installToolCommand("open", [](std::string_view argument) {
        const auto kind = numberIn(argument);
        if (!kind || *kind < 0 || *kind >= kUITypeCount)
            return refusal(fmt::format("no UITYPE \"{}\"", argument));
        // Success is judged by looking at the live kinds afterwards, not by a result of createUI.
        // A page that was already open therefore also answers "true".
        UIManager::Instance()->createUI(static_cast<UITYPE>(*kind),
                                        engine::Director::shared().runningScene());
        // A kind without a page class, or one that cannot open here, is only a line in the log.
        if (std::ranges::count(liveKinds(), *kind) == 0)
            return refusal(fmt::format("UITYPE {} did not open (the log tells why)", *kind));
        return jsonAnswer("true");
    });
    installToolCommand("enter", [](std::string_view argument) {
        const auto state = numberIn(argument);
        // Both ends of the range are allowed. The answer "true" says that changeState was called,
        // not that the new state has finished loading.
        if (!state || *state < GameMain::GAMESTATE_START || *state > GameMain::GAMESTATE_CREATE)
            return refusal(fmt::format("no game state \"{}\"", argument));
        GameMain::Instance()->changeState(static_cast<GameMain::GAMESTATE>(*state));
        return jsonAnswer("true");
    });
    installToolCommand("server", [](std::string_view line) {
        if (!practiceHost())
            return refusal("the game runs on another server");
        // A control answers "ok", an error, or what was asked for.
        const std::string answer = practiceHost()->practice().controls().command(line);
        // Only the exact text "ok" becomes true and a text beginning with "error" becomes a
        // refusal. Anything else is data and must be quoted to be valid JSON.
        if (answer == "ok")
            return jsonAnswer("true");
        if (answer.starts_with("error"))
            return refusal(answer);
        return jsonAnswer(jsonString(answer));
    });
}

// Gives the widget code its way into the game without knowing the game's classes. The lambdas read
// the singletons at each call, so they see the current map, name and connection; uiScale and
// boardZoom are plain values set once here.
void fillInterfaceHooks() {
    UIHooks& hooks = UIManager::Instance()->hooks();
    hooks.boardScene = [] {
        // There is no board outside the game map, so callers must be ready for a null scene.
        const BaseScene* board = GameMain::Instance()->getGameMapScene();
        return board ? board->getScene() : nullptr;
    };
    hooks.mapId = [] { return GameData::Instance()->mapId; };
    hooks.previousMapId = [] { return GameData::Instance()->previousMapId; };
    hooks.moneyTip = [] { return GameMain::Instance()->getMoneyTip(); };
    hooks.setMoneyTip = [](bool on) { GameMain::Instance()->setMoneyTip(on); };
    hooks.uiScale = 1.0f;
    hooks.boardZoom = GameData::kBoardZoom;
    hooks.quitGame = [] { GameMain::Instance()->getTestJni()->ExitGame(); };
    hooks.logout = [] { GameMain::Instance()->getTestJni()->callLogout(); };
    hooks.restartFromLogo = [] { GameMain::Instance()->changeState(GameMain::GAMESTATE_LOGO); };
    hooks.reconnectLoginServer = [] { LogoScene::connectToServerList(); };
    // Uses the gate last stored in selectServer, the same address that
    // GameMain::selectServerCallFunc connects to.
    hooks.reconnectGameServer = [] {
        const protocol::ServerIp& gate = GameData::Instance()->selectServer;
        NetConnectServer(std::string(gate.ip.view()), gate.port);
    };
    hooks.tipTexts = [] {
        const SysBoxText& texts = GameData::Instance()->sysBoxText;
        return TipTexts{texts.first, texts.second, texts.firstNumber, texts.secondNumber};
    };
    hooks.playerName = [] { return Player::Instance()->getPlayerBaseInfo().name; };
    hooks.changeMap = [] {
        GameData::Instance()->ChangeMapResult();
        GameMain::Instance()->changeState(GameMain::GAMESTATE_GETMAPINFO);
    };
    addBuildingConfirmations(hooks);
    addSystemPageConfirmations(hooks);
    linkSystemPages();
}

} // namespace

void launchGame(const LaunchOptions& options) {
    engine::setResourceDirectory(std::string(kResourceDirectory));
    engine::Director& director = engine::Director::shared();
    // The design size is worked out from the window size, which the host must therefore have set
    // before the launch.
    director.setDesignSize(designSizeFor(director.windowSize()));
    director.setAnimationInterval(kFrameSeconds);

    GameMain& game = *GameMain::Instance();
    // Three cases: an empty text starts the practice server, a valid "host:port" is used as given,
    // and a malformed one sets no address. In the last case no practice server is started either.
    if (options.server.empty()) {
        game.setLoginServer(startPractice(options));
    } else if (auto address = parseServer(options.server)) {
        game.setLoginServer(std::move(address));
    } else {
        engine::logWarning("\"{}\" is no host:port; the login server of IP.ini it is", options.server);
    }

    // Hooks, page kinds and commands are in place before game.init, so whatever it opens can
    // already rely on them.
    fillInterfaceHooks();
    UIManager::Instance()->setLayerKinds(gameLayerKinds());
    installGameCommands();
    game.init(options.storePlatform ? options.storePlatform() : std::make_unique<AbsentPlatform>());
    // The platform of this edition, set before the first frame: with any other no login is sent.
    game.getTestJni()->platformKind = TestJni::PLATFORM_QUOR;
}

// Also false when the practice server has no account for this platform user; notePayment is then
// not called.
bool notePracticePayment(std::string_view order, uint32_t platformUser, int32_t money) {
    if (!practiceHost())
        return false;
    practice::Server& server = practiceHost()->practice();
    const auto account = server.store().platformAccount(TestJni::PLATFORM_QUOR, platformUser);
    return account && server.notePayment(order, *account, money);
}

std::string practiceControlHelp(std::string_view indent) {
    return practice::Controls::help(indent);
}

// A second handler under the same name replaces the first.
void installToolCommand(std::string name, ToolCommand handler) {
    toolCommands().insert_or_assign(std::move(name), std::move(handler));
}

// Null when no handler has the name. The pointer leads into the map and stays valid while other
// commands are installed, but not after clearToolCommands.
const ToolCommand* findToolCommand(std::string_view name) {
    const auto found = toolCommands().find(name);
    return found == toolCommands().end() ? nullptr : &found->second;
}

void clearToolCommands() {
    toolCommands().clear();
}
