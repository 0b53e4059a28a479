// bench: plays a fixed stretch of the game on the software renderer (or, with --gles, on an OpenGL ES 2
// context as the Java host draws) and prints what it costs: start-up,
// board entry, frames on the board and in a battle, page openings, a large map against a small one, the
// processor's share when paced at the host's rate, and the memory's peak. Figures, not a test: nothing
// here passes or fails.
#include "Fight/FightLayer.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Launch.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Widget/UIManager.h"
#include "bench/GraphicsContext.h"
#include "desktop/HostOptions.h"
#include "drive/Session.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using engine::Director;
using engine::Point;

constexpr float kFrameSeconds = drive::Session::kFrameSeconds;
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kPercent = 100.0;
constexpr double kKilobytesPerMegabyte = 1024.0;
constexpr double kNinetyFifth = 0.95;
/// What a phone's GPU takes in a frame without trouble.
constexpr double kMostDrawCalls = 100;
/// Pixels per design unit from which the Java host takes the pack's 2x pictures.
constexpr float kSharpScale = 1.5f;
constexpr float kSharpContent = 2;

// Where a new player's way to the board is tapped, in design units from the lower left.
/// The server list's enter button and the creation page's begin button, found where they stand on the design
/// screen of the size asked for.
constexpr std::string_view kEnterServer = "btngotogame1.png";
constexpr std::string_view kBeginPlaying = "btngo1.png";
constexpr int kFramesToSettle = 120;
/// The tutorial stage after its last chapter.
constexpr int kTutorialDone = 8;
constexpr int kFramesToBoard = 2400;
constexpr float kPacedSeconds = 3.0f;
constexpr int kRolls = 3;
constexpr int kFramesPerRollAtMost = 400;
constexpr int kBattleFrames = 240;
constexpr int kMapFrames = 60;
constexpr int kSmallSide = 16;
constexpr int kLargeSide = 64;
constexpr int kSmallMapId = 9016;
constexpr int kLargeMapId = 9064;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Milliseconds since this process began, by the system's record of its start.
double millisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command's name may hold spaces: the fields that follow it come after its closing bracket.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    constexpr int kStartTimeField = 20; // counted from the state, the field after the name
    unsigned long long startTicks = 0;
    for (int index = 1; fields >> field; ++index)
        if (index == kStartTimeField) {
            startTicks = std::stoull(field);
            break;
        }
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * kMillisecondsPerSecond +
                         static_cast<double>(now.tv_nsec) / (kMillisecondsPerSecond * kMillisecondsPerSecond);
    return nowMs - static_cast<double>(startTicks) * kMillisecondsPerSecond /
                       static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double processorSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

double average(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values)
        sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

/// The game as a host runs it, on a software canvas or a graphics context, with each frame's work timed.
class Stage {
public:
    /// On a graphics context every frame is drawn whole, as the host's buffer is new each frame.
    Stage(drive::Session& session, bool graphicsContext) : session(session), context(graphicsContext) {}

    struct FrameCost {
        double update = 0;
        double draw = 0;
        bool drawn = false;
        size_t calls = 0;     ///< Draw calls that the output took.
        bool changed = false; ///< Something on the screen changed in the frame.
        double total() const { return update + draw; }
    };

    /// One frame: the clock moves a frame on, and the picture is drawn when something changed.
    FrameCost frame() {
        FrameCost cost;
        const Clock::time_point start = Clock::now();
        Director::shared().step(kFrameSeconds);
        cost.update = millisecondsSince(start);
        cost.changed = Director::shared().needsRedraw();
        if (context || cost.changed) {
            const Clock::time_point drawing = Clock::now();
            Director::shared().draw(session.canvas());
            session.canvas().present();
            if (context)
                bench::finishDrawing();
            cost.draw = millisecondsSince(drawing);
            cost.drawn = true;
            cost.calls = session.canvas().drawCallsSinceClear();
        }
        return cost;
    }
    /// Always draws, as the first frame of something new must.
    FrameCost drawnFrame() {
        Director::shared().markDirty();
        return frame();
    }
    std::vector<double> frames(int count) {
        std::vector<double> costs;
        costs.reserve(static_cast<size_t>(std::max(0, count)));
        for (int index = 0; index < count; ++index)
            costs.push_back(frame().total());
        return costs;
    }
    /// Frames until `done`, at most `limit`; false when it never came.
    bool until(const std::function<bool()>& done, int limit) {
        for (int index = 0; index < limit; ++index) {
            if (done())
                return true;
            frame();
        }
        return done();
    }
    /// Frames until one changes nothing on the screen, with no scene fading in or out, at most `limit`;
    /// false when the screen never stood still.
    bool settle(int limit) {
        for (int index = 0; index < limit; ++index)
            if (!frame().changed && !Director::shared().isInTransition())
                return true;
        return false;
    }
    /// The processor's share over `seconds` of frames paced at the host's rate, sleeping between them.
    double pacedPercent(float seconds) {
        const auto interval =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameSeconds));
        const Clock::time_point start = Clock::now();
        const double spentBefore = processorSeconds();
        Clock::time_point next = start;
        const auto end =
            start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
        while (Clock::now() < end) {
            frame();
            next += interval;
            std::this_thread::sleep_until(next);
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        return (processorSeconds() - spentBefore) / wall * kPercent;
    }

    void tap(Point at) { session.tap(at); }
    void tapShown(std::string_view frameName) {
        if (const std::optional<Point> at = centreOf(frameName))
            tap(*at);
    }
    bool shows(std::string_view frameName) const {
        return std::ranges::any_of(session.look().images,
                                   [&](const drive::ShownImage& image) { return image.name == frameName; });
    }
    std::optional<Point> centreOf(std::string_view frameName) const {
        for (const drive::ShownImage& image : session.look().images)
            if (image.name == frameName)
                return Point{static_cast<float>(image.x), static_cast<float>(image.y)};
        return std::nullopt;
    }

private:
    drive::Session& session;
    bool context = false;
};

GameMain::GAMESTATE state() {
    return GameMain::Instance()->getGameState();
}

GameMapScene* board() {
    return dynamic_cast<GameMapScene*>(GameMain::Instance()->getGameMapScene());
}

/// A square map of `side` tiles in the pack's tile sets: a road round the edge, grass inside, scenery on
/// every third tile.
std::string ringMap(int side) {
    constexpr int kRoad = 15, kGrass = 17, kScenery = 23;
    std::string walk, ground, scenery;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const bool inner = row > 0 && row < side - 1 && column > 0 && column < side - 1;
            const bool edge = inner && (row == 1 || row == side - 2 || column == 1 || column == side - 2);
            const bool inside = row > 1 && row < side - 2 && column > 1 && column < side - 2;
            const char* comma = row == 0 && column == 0 ? "" : ",";
            walk += fmt::format("{}{}", comma, edge ? kRoad : 0);
            ground += fmt::format("{}{}", comma, kGrass);
            scenery += fmt::format("{}{}", comma, inside && (row * side + column) % 3 == 0 ? kScenery : 0);
        }
    const auto layer = [side](int id, const char* name, const std::string& data) {
        return fmt::format(" <layer id=\"{}\" name=\"{}\" width=\"{}\" height=\"{}\">\n  <data "
                           "encoding=\"csv\">{}</data>\n </layer>\n",
                           id, name, side, side, data);
    };
    return fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<map version=\"1.10\" orientation=\"isometric\" renderorder=\"right-down\" width=\"{0}\" "
        "height=\"{0}\" tilewidth=\"256\" tileheight=\"128\" infinite=\"0\">\n"
        " <tileset firstgid=\"1\" name=\"walk\" tilewidth=\"256\" tileheight=\"128\" tilecount=\"16\" "
        "columns=\"16\"><image source=\"walk.png\" width=\"4096\" height=\"128\"/></tileset>\n"
        " <tileset firstgid=\"17\" name=\"ground\" tilewidth=\"256\" tileheight=\"128\" tilecount=\"6\" "
        "columns=\"6\"><image source=\"ground.png\" width=\"1536\" height=\"128\"/></tileset>\n"
        " <tileset firstgid=\"23\" name=\"scenery\" tilewidth=\"256\" tileheight=\"256\" tilecount=\"7\" "
        "columns=\"7\"><image source=\"scenery.png\" width=\"1792\" height=\"256\"/></tileset>\n"
        "{1}{2}{3}</map>\n",
        side, layer(1, "ground", ground), layer(2, "walk", walk), layer(3, "build0", scenery));
}

/// Five heroes of the pack against five of its monsters, front and middle ranks, resolved by the game.
protocol::Msg_FightReportInfo fiveAgainstFive() {
    constexpr int kSide = 5;
    constexpr int kFirstMonster = 3001;
    constexpr uint16_t kHitPoints = 3000, kAttack = 600, kDefence = 200;
    constexpr uint8_t kLevel = 30;
    protocol::Msg_FightReportInfo report;
    report.APlayer.Name = "Loyal Army";
    report.APlayer.Lv = kLevel;
    report.BPlayer.Name = "Rebel Horde";
    report.BPlayer.Lv = kLevel;
    for (int slot = 0; slot < kSide; ++slot)
        for (const int id : {slot + 1, kFirstMonster + slot}) {
            protocol::Msg_FightHeroInfo fighter;
            fighter.Id = id;
            fighter.Pos = static_cast<uint8_t>(slot);
            fighter.Hp = fighter.MaxHp = kHitPoints;
            fighter.Lv = kLevel;
            fighter.ADC = fighter.APC = kAttack;
            fighter.DF = fighter.MF = kDefence;
            (id < kFirstMonster ? report.ATeam : report.BTeam).push_back(fighter);
        }
    return report;
}

struct Figure {
    const char* key;
    std::string what;
    double value;
    double goal;
    /// False when the run never reached what the figure measures.
    bool measured = true;
};

class Bench {
public:
    Bench(drive::Session& session, bool graphicsContext, std::filesystem::path scratch)
        : stage(session, graphicsContext), scratch(std::move(scratch)) {}

    std::vector<Figure> run(double firstFrame) {
        figures.push_back({"first_frame_ms", "process start to the first frame", firstFrame, 150});
        stage.frames(kFramesToSettle);
        // The server list may still be fading in: only a screen that has stopped changing counts.
        const bool still = stage.settle(kFramesToBoard);
        figures.push_back({"still_cpu_percent", "one core at 40 frames a second, an unchanging screen",
                           stage.pacedPercent(kPacedSeconds), 1, still});
        enterBoard();
        figures.push_back({"board_idle_cpu_percent",
                           "one core at 40 frames a second, the board waiting for a roll",
                           stage.pacedPercent(kPacedSeconds), 6});
        walk();
        battle();
        pages();
        maps();
        figures.push_back({"peak_rss_mb", "peak resident memory over the whole run", peakMegabytes(), 100});
        return figures;
    }

private:
    void enterBoard() {
        stage.tapShown(kEnterServer);
        stage.until([] { return state() == GameMain::GAMESTATE_CREATE; }, kFramesToSettle * 2);
        // The new player has played the tutorial, which would otherwise hold the board for its first chapter.
        if (const ToolCommand* server = findToolCommand("server"))
            (*server)(fmt::format("set 1 stage {}", kTutorialDone));
        stage.frames(kFramesToSettle / 2);
        stage.tapShown(kBeginPlaying);
        // From the map request on, only the frames' work counts: the loading scene's pauses are scripted.
        stage.until([] { return state() == GameMain::GAMESTATE_GETMAPINFO; }, kFramesToBoard);
        double work = 0;
        bool entered = false;
        for (int index = 0; index < kFramesToBoard && !entered; ++index) {
            const Stage::FrameCost cost = stage.frame();
            entered = state() == GameMain::GAMESTATE_GAMEMAP && GameMain::Instance()->isBoardShown();
            work += entered ? cost.total() : cost.update;
        }
        figures.push_back(
            {"board_entry_ms", "work from the map request to the first board frame", work, 300, entered});
        stage.until([this] { return stage.shows("btndice.png"); }, kFramesToBoard);
        stage.frames(kFramesToSettle);
        // The announcement board that greets a player past the tutorial.
        UIManager::Instance()->removeUI(UITYPE_GONGGAO);
        stage.frames(kFramesToSettle / 4);
    }

    void walk() {
        const Shown before = shown();
        std::vector<double> costs;
        std::vector<double> calls;
        for (int roll = 0; roll < kRolls; ++roll) {
            const std::optional<Point> dice = stage.centreOf("btndice.png");
            if (!dice || !board() || !board()->playerActor())
                break;
            stage.tap(*dice);
            PlayerActor& pawn = *board()->playerActor();
            stage.until([&] { return pawn.isMoving; }, kFramesPerRollAtMost);
            while (pawn.isMoving && costs.size() < static_cast<size_t>(kFramesPerRollAtMost) * kRolls) {
                const Stage::FrameCost cost = stage.frame();
                costs.push_back(cost.total());
                if (cost.drawn)
                    calls.push_back(static_cast<double>(cost.calls));
            }
            // Whatever the landing opened goes, and the round runs out.
            closeAllBut(before, false);
            stage.until([this] { return stage.shows("btndice.png"); }, kFramesPerRollAtMost);
            stage.frames(kFramesToSettle / 4);
        }
        figures.push_back({"board_frame_p95_ms", "update and drawing while the pawn walks",
                           percentile(costs, kNinetyFifth), 6, !costs.empty()});
        figures.push_back({"board_frame_ms", "the same, on average", average(costs), 6, !costs.empty()});
        figures.push_back({"board_draw_calls", "draw calls of a frame while the pawn walks, on average",
                           average(calls), kMostDrawCalls, !calls.empty()});
    }

    void battle() {
        const Shown before = shown();
        GameData::Instance()->OnGetFightInfo(fiveAgainstFive());
        UIManager::Instance()->createUI(UITYPE_FIGHT, Director::shared().runningScene());
        const bool fighting = UIManager::Instance()->getFightLayer() != nullptr;
        std::vector<double> costs;
        std::vector<double> calls;
        for (int frame = 0; frame < kBattleFrames; ++frame) {
            const Stage::FrameCost cost = stage.frame();
            costs.push_back(cost.total());
            if (cost.drawn)
                calls.push_back(static_cast<double>(cost.calls));
        }
        figures.push_back({"battle_frame_p95_ms", "update and drawing while a 5-against-5 fight plays",
                           percentile(costs, kNinetyFifth), 6, fighting});
        figures.push_back({"battle_frame_ms", "the same, on average", average(costs), 6, fighting});
        figures.push_back({"battle_draw_calls", "draw calls of a fight's frame, on average", average(calls),
                           kMostDrawCalls, fighting && !calls.empty()});
        closeAllBut(before, true);
        stage.frames(kFramesToSettle / 4);
    }

    /// What the board shows at some moment, so that whatever opens later can be closed again.
    struct Shown {
        std::vector<UITYPE> kinds;
        std::vector<engine::Ref<engine::Node>> nodes;
    };
    static Shown shown() {
        Shown now{UIManager::Instance()->openKinds(), {}};
        if (engine::Node* scene = Director::shared().runningScene())
            now.nodes = scene->children();
        return now;
    }
    /// Closes every layer that opened after `before` and, when `nodesToo`, removes every node that came on
    /// the scene after it. Only forgetting the layers would leave them drawn on the board, each one adding
    /// to the cost of every later frame.
    static void closeAllBut(const Shown& before, bool nodesToo) {
        for (const UITYPE kind : UIManager::Instance()->openKinds())
            if (std::ranges::find(before.kinds, kind) == before.kinds.end())
                UIManager::Instance()->removeUI(kind);
        engine::Node* scene = Director::shared().runningScene();
        if (!scene || !nodesToo)
            return;
        std::vector<engine::Ref<engine::Node>> added;
        for (const engine::Ref<engine::Node>& child : scene->children())
            if (std::ranges::find(before.nodes, child) == before.nodes.end())
                added.push_back(child);
        for (const engine::Ref<engine::Node>& child : added)
            child->removeFromParent(true);
    }

    /// Every kind that opens from the board, each from a clear board: its first frame, set-up included.
    void pages() {
        double slowest = 0;
        int slowestKind = -1;
        const Shown before = shown();
        for (int kind = 0; kind < kUITypeCount; ++kind) {
            // The board's own layers are part of it rather than pages that open from it.
            if (kind == UITYPE_FIGHT || std::ranges::find(before.kinds, kind) != before.kinds.end())
                continue;
            const Clock::time_point start = Clock::now();
            UIManager::Instance()->createUI(static_cast<UITYPE>(kind), Director::shared().runningScene());
            if (!UIManager::Instance()->getLayer(static_cast<UITYPE>(kind)))
                continue;
            stage.drawnFrame();
            if (const double spent = millisecondsSince(start); spent > slowest) {
                slowest = spent;
                slowestKind = kind;
            }
            closeAllBut(before, true);
            stage.frames(2);
        }
        figures.push_back({"page_open_max_ms",
                           fmt::format("the slowest page's first frame (UITYPE {})", slowestKind), slowest,
                           25, slowestKind >= 0});
    }

    /// A board frame while the view pans across the middle of a map of `side` tiles.
    double boardFrame(int side, int mapId) {
        const std::filesystem::path& real = engine::packRoot();
        const std::filesystem::path folder = scratch / "res/client/map";
        if (!std::filesystem::exists(folder)) {
            // The real pack but for the maps' folder, which holds the generated map beside the tiles.
            linkEntries(real, scratch, "res");
            linkEntries(real / "res", scratch / "res", "client");
            linkEntries(real / "res/client", scratch / "res/client", "map");
            linkEntries(real / "res/client/map", folder, "");
        }
        std::ofstream(folder / fmt::format("maps_{}.tmx", mapId)) << ringMap(side);
        engine::setPackRoot(scratch);
        GameData& data = *GameData::Instance();
        data.mapInfo.mapId = static_cast<int16_t>(mapId);
        data.mapId = mapId;
        data.mapInfo.square = static_cast<int16_t>(side + 1);
        Director::shared().replaceScene(board()->setUp());
        stage.frames(2);
        board()->MoveViewToPosition(board()->tileToPosition(side / 2, side / 2));
        stage.frames(2);
        std::vector<double> costs;
        for (int index = 0; index < kMapFrames; ++index) {
            engine::Node* objects = board()->getObjectLayer();
            objects->setPosition(objects->position() + Point{1, 0});
            costs.push_back(stage.drawnFrame().total());
        }
        return average(costs);
    }

    /// Links each entry of `from` into `to`, but for `except`, which becomes a folder of its own.
    static void linkEntries(const std::filesystem::path& from, const std::filesystem::path& to,
                            const std::string& except) {
        std::filesystem::create_directories(to);
        for (const auto& entry : std::filesystem::directory_iterator(from))
            if (entry.path().filename() != except)
                std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
    }

    void maps() {
        if (!board()) {
            figures.push_back({"big_map_ratio", "no board to measure", 0, 1.2, false});
            return;
        }
        const std::filesystem::path& real = engine::packRoot();
        const double small = boardFrame(kSmallSide, kSmallMapId);
        const double large = boardFrame(kLargeSide, kLargeMapId);
        engine::setPackRoot(real);
        figures.push_back({"big_map_ratio", "board frame on a 64x64 map over one on a 16x16 map",
                           small > 0 ? large / small : 0, 1.2});
    }

    Stage stage;
    std::filesystem::path scratch;
    std::vector<Figure> figures;
};

void printTable(const std::vector<Figure>& figures) {
    std::printf("%-24s %10s %8s  %s\n", "key", "value", "goal", "what");
    for (const Figure& figure : figures)
        std::printf("%-24s %10.2f %8.1f  %s\n", figure.key, figure.value, figure.goal, figure.what.c_str());
}

void printJson(const std::vector<Figure>& figures) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const Figure& figure : figures)
        out[figure.key] = {{"value", figure.value}, {"goal", figure.goal}};
    std::puts(out.dump(2).c_str());
}

} // namespace

int main(int argc, char** argv) {
    const desktop::ProgramInfo program{
        "bench",
        "Plays a fixed stretch of the game on the software renderer and prints what it costs, with the goal "
        "of each figure.",
        {800, 480},
        true,
        {{"--json", "Print the figures as JSON"},
         {"--gles",
          "Draw on an OpenGL ES 2 context, as the Java host does, in place of the software canvas"}}};
    const auto parsed = desktop::parseCommandLine(program, argc, argv);
    if (const auto* exit = std::get_if<desktop::CommandLineExit>(&parsed)) {
        std::fputs((exit->text + '\n').c_str(), exit->code == 0 ? stdout : stderr);
        return exit->code;
    }
    desktop::HostOptions options = std::get<desktop::HostOptions>(parsed);
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / fmt::format("bench-{}", ::getpid());
    if (options.dataFolder.empty())
        options.dataFolder = scratch / "data"; // a new player every run
    if (!options.seed)
        options.seed = 1;
    const auto prepared = desktop::prepareGame(options);
    if (const auto* problem = std::get_if<std::string>(&prepared)) {
        std::fprintf(stderr, "bench: %s\n", problem->c_str());
        return EXIT_FAILURE;
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::setLogThreshold(engine::LogLevel::Warning);

    std::vector<Figure> figures;
    try {
        const bool gles = options.flags.contains("--gles");
        if (gles && !bench::openGraphicsContext(options.windowSize))
            throw std::runtime_error("there is no OpenGL ES 2 context to draw in");
        drive::Session session(gles ? engine::Canvas::forGraphicsContext(options.windowSize)
                                    : engine::Canvas::createSoftware(options.windowSize));
        // As the Java host: the sharp pictures where a design unit takes several pixels.
        if (gles && Director::shared().pixelScale() >= kSharpScale) {
            Director::shared().setContentScale(kSharpContent);
            engine::TextureCache::shared().setContentScale(kSharpContent);
        }
        launchGame(std::get<LaunchOptions>(prepared));
        Stage first(session, gles);
        first.drawnFrame();
        const double firstFrame = millisecondsSinceProcessStart();
        figures = Bench(session, gles, scratch / "pack").run(firstFrame);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    engine::Audio::shared().end();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    if (options.flags.contains("--json"))
        printJson(figures);
    else
        printTable(figures);
    bool complete = true;
    for (const Figure& figure : figures)
        if (!figure.measured) {
            std::fprintf(stderr, "bench: the run never reached what %s measures\n", figure.key);
            complete = false;
        }
    return complete ? EXIT_SUCCESS : EXIT_FAILURE;
}
