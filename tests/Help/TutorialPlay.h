#pragma once

// A new account in the whole game, on a practice server of the test's own that keeps the ids of the requests
// it hears, led through the tutorial by taps on what the screen shows: the finger's copy, the dialogue, the
// caption, and between the chapters whatever the board asks.

#include "shell/ShellFixture.h"
#include "support/OwnAddress.h"

#include "Fight/FightLayer.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/TestJni.h"
#include "Help/BlackCaption.h"
#include "Help/ButtonTip.h"
#include "Help/PlayerHelpManager.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/BaseActor.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "Widget/SystemMessageBox.h"
#include "Widget/VoAirTalk.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "practice/Controls.h"
#include "practice/Server.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

class TutorialPlay : public ShellFixture {
public:
    /// Frames before each tap when playing patiently: about a second, time to read.
    static constexpr int kPatient = 40;
    static constexpr int kQuick = 0;

protected:
    static PlayerHelpManager& machine() { return *PlayerHelpManager::Instance(); }
    static int counter() { return machine().getNowHelpType(); }
    static GameData& gameData() { return *GameData::Instance(); }
    static uint32_t stage() { return Player::Instance()->GetUserInfo(UserInfoType::TutorialStage); }
    practice::Controls& controls() { return server->controls(); }

    /// The game and its own practice server.
    void start(engine::Size pixels = {1280, 720}) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::setLogThreshold(engine::LogLevel::Error);
        engine::setLogListener([this](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
        engine::Director::shared().reset();
        practice::ServerOptions options;
        options.address = ownAddress();
        options.loginPort = 0;
        options.dataFolder = data.path() / "practice";
        options.clock = [] { return static_cast<uint32_t>(engine::Director::shared().clock() * 1000); };
        std::string error;
        server = practice::Server::open(options, error);
        ASSERT_TRUE(server) << error;
        server->controls().recordRequests();
        session = std::make_unique<drive::Session>(pixels);
        engine::settings().open(data.path() / "settings");
        LaunchOptions launching{server->address() + ":" + std::to_string(server->loginPort()), kUser,
                                data.path() / "saves",
                                [] { return std::make_unique<desktop::DesktopPlatform>(kUser, true); }};
        launchGame(launching);
        // A shot of each step, a moment into it, when HELP_SHOT_DIR names a folder.
        if (const char* folder = std::getenv("HELP_SHOT_DIR"))
            std::filesystem::create_directories(shotFolder = folder);
    }

    /// One frame of the game, with the server doing what is ready first.
    void frame() {
        server->poll();
        session->frames(1);
    }
    bool until(const std::function<bool()>& done, int limit = kPatienceFrames) {
        for (int count = 0; count < limit; ++count) {
            if (done())
                return true;
            frame();
        }
        return done();
    }
    bool onBoard() const { return state() == GameMain::GAMESTATE_GAMEMAP && board() && board()->scene(); }
    static GameMapScene* board() { return GameMapScene::board(); }

    /// From the server list (naming the player the first time) to the board.
    void enterBoard() {
        ASSERT_TRUE(until([&] { return imageAt("btngotogame1.png").has_value(); }));
        ASSERT_TRUE(tapImage("btngotogame1.png"));
        ASSERT_TRUE(
            until([&] { return state() == GameMain::GAMESTATE_GAMEMAP || imageAt("btngo1.png").has_value(); },
                  2000))
            << "state " << state() << "\n"
            << logged.substr(logged.size() > 3000 ? logged.size() - 3000 : 0);
        if (state() == GameMain::GAMESTATE_CREATE) {
            frames(100);
            ASSERT_TRUE(tapImage("btngo1.png"));
        }
        ASSERT_TRUE(until([&] { return onBoard(); }, 2000))
            << "state " << state() << "\n"
            << logged.substr(logged.size() > 3000 ? logged.size() - 3000 : 0);
    }
    void frames(int count) {
        for (int index = 0; index < count; ++index)
            frame();
    }
    /// Logs out and back in, to the board of the map the server keeps.
    void logInAgain() {
        game().getTestJni()->callLogout();
        ASSERT_TRUE(until([&] { return state() == GameMain::GAMESTATE_MAINMENU; }, 2000));
        enterBoard();
    }

    static engine::Point centreOf(const engine::Node& node) {
        return node.toWorldSpace(node.contentSize().center());
    }

    /// What the tutorial asks to be tapped now, if anything.
    std::optional<engine::Point> askedTap() const {
        UIManager& ui = *UIManager::Instance();
        if (ui.getLayer(UITYPE_CONNECT_BLANK))
            return std::nullopt;
        if (auto* tip = ui.layer<ButtonTip>(UITYPE_BUTTON_TIP))
            return centreOf(*tip->replica());
        if (auto* caption = ui.layer<BlackCaption>(UITYPE_BLACK_CAPTION))
            return caption->arrow()->isVisible() ? std::optional(centreOf(*caption->arrow())) : std::nullopt;
        if (SystemMessageBox* box = findOnStage<SystemMessageBox>(); box && box->waitsForTap())
            return centreOf(*box->back());
        return std::nullopt;
    }

    /// Plays by the tutorial's taps, each once what it asks for has shown `patience` frames (0: as fast
    /// as the frames allow), until `done` holds; whether it came to hold within `limit` frames. The wait
    /// starts when the ask shows, so that a finger after a walk or a battle is read as long as any.
    bool play(const std::function<bool()>& done, int patience, int limit = 20000) {
        int waited = 0;
        for (int count = 0; count < limit; ++count) {
            note();
            if (done())
                return true;
            const auto at = askedTap();
            if (at && waited >= patience) {
                if (strayTaps)
                    tapBesideFinger();
                session->tap(*at);
                waited = 0;
            } else {
                waited = at ? waited + 1 : 0;
            }
            frame();
        }
        note();
        return done();
    }

    /// Before a finger's copy is pressed: a tap just beside it, on whatever of the page lies there, moves
    /// nothing on, sends nothing and leaves the finger up; any that did is kept in `strayTapsTaken`.
    void tapBesideFinger() {
        auto* tip = UIManager::Instance()->layer<ButtonTip>(UITYPE_BUTTON_TIP);
        if (!tip)
            return;
        const engine::Button& copy = *tip->replica();
        const engine::Point centre = centreOf(copy);
        const float step = copy.contentSize().width;
        const float screenWidth = GameData::Instance()->winSize.width;
        const engine::Point beside{centre.x + step < screenWidth ? centre.x + step : centre.x - step,
                                   centre.y};
        const int before = counter();
        const size_t sent = requests().size();
        session->tap(beside);
        frame();
        if (counter() != before || requests().size() != sent ||
            !UIManager::Instance()->getLayer(UITYPE_BUTTON_TIP))
            strayTapsTaken.push_back(before);
    }

    /// Between the chapters: whatever the board offers, the first of these pictures that shows, or else
    /// the dice once the display lets the player roll.
    std::optional<engine::Point> freeTap() const {
        if (UIManager::Instance()->getLayer(UITYPE_CONNECT_BLANK))
            return std::nullopt;
        for (std::string_view picture :
             {"btnKaizhan.png", "btnok.png", "btn2Cancel.png", "btn2Ok.png", "btnclose.png"})
            if (const auto at = imageAt(picture))
                return at;
        return imageAt("btndiceback.png");
    }
    /// Plays freely (and the tutorial when it asks) until `done` holds. Off the tutorial, the dice are
    /// loaded to walk one square at a time, so that the pawn comes to the boss's city.
    bool playFreely(const std::function<bool()>& done, int patience, int limit = 40000) {
        int waited = 0;
        for (int count = 0; count < limit; ++count) {
            note();
            if (done())
                return true;
            std::optional<engine::Point> at = askedTap();
            if (!at && !gameData().helpRunning) {
                at = freeTap();
                if (at && at == imageAt("btndiceback.png"))
                    controls().fixNextRoll(1);
            }
            if (at && waited >= patience) {
                session->tap(*at);
                waited = 0;
            } else {
                ++waited;
            }
            frame();
        }
        note();
        return done();
    }

    /// The player's pawn's tile.
    static int pawnTile() {
        BaseActor* pawn = board() ? board()->GetActorForCamp(1) : nullptr;
        return pawn ? pawn->tileX + pawn->tileY * board()->shape().columns : -1;
    }

    std::string seen() const {
        std::string list;
        for (int step : steps)
            list += fmt::format("{} ", step);
        return list;
    }

    /// Whether `play` taps beside each finger before pressing it.
    bool strayTaps = false;
    std::vector<int> strayTapsTaken;
    /// The steps whose battle bubble was cut at the screen's edge or lay over the end button.
    std::vector<int> bubblesCut;
    std::vector<int> steps;
    /// The pawn's tile each time the counter moved.
    std::vector<std::pair<int, int>> tiles;
    std::filesystem::path shotFolder;
    /// Each request with the counter when it was seen.
    std::vector<std::pair<int, protocol::MsgId>> sentAt;
    size_t heard = 0;

private:
    static constexpr int kUser = 1;
    static constexpr int kShotDelay = 12;
    /// The hand's skin, light and hardly tinted, as against the sleeve, the sparks and the glow.
    static constexpr int kSkinLeast = 150;
    static constexpr int kSkinTint = 70;
    /// More than the black a node drawn alone stands on.
    static constexpr int kInk = 60;
    /// How far above and below the copy's middle the fingertip is looked for.
    static constexpr float kTipBand = 6;

    /// The finger just opened: on the screen, its copy's picture lies over a live one of the same name.
    /// The kinds' fixed offsets leave a copy up to a few units beside it (the close point is an 800 x 480
    /// page's, the raised kinds stand by a set height). The formation grid's copy lies over its right-most
    /// open place.
    void lookAtFinger() {
        auto* tip = UIManager::Instance()->layer<ButtonTip>(UITYPE_BUTTON_TIP);
        if (!tip)
            return;
        const engine::Button& copy = *tip->replica();
        const std::string picture = copy.background() && copy.background()->frame()
                                        ? copy.background()->frame()->name
                                        : std::string();
        const engine::Point at = centreOf(copy);
        constexpr float kNear = 3;
        // The copy itself and the live button.
        const auto over = std::ranges::count_if(session->look().images, [&](const auto& image) {
            return image.name == picture && std::abs(image.x - at.x) <= kNear &&
                   std::abs(image.y - at.y) <= kNear;
        });
        const bool covers = tip->foundTarget() && over >= 2;
        auto [entry, first] = fingerCovers.try_emplace(tip->kind(), covers);
        entry->second = entry->second && covers;
        if (const std::optional<bool> onTarget = tipOnTarget(*tip)) {
            auto [tipEntry, firstTip] = fingerTipsOnTarget.try_emplace(tip->kind(), *onTarget);
            tipEntry->second = tipEntry->second && *onTarget;
        }
    }
    /// Whether the fingertip, as the screen shows it, lies on the copy; on the drawer, whose entries stand
    /// close together, neither there nor where the swing takes it may it lie on another entry of the row
    /// or column. The finger has just opened, so it is at, or a frame from, the start of its swing.
    /// Nothing when no hand shows (a loading picture over the board).
    std::optional<bool> tipOnTarget(ButtonTip& tip) {
        const std::optional<engine::Point> end = drawnFingertip(tip);
        if (!end)
            return std::nullopt;
        const auto inside = [](const engine::Node& node, engine::Point at) {
            const engine::Point low = node.toWorldSpace({0, 0});
            const engine::Point high =
                node.toWorldSpace({node.contentSize().width, node.contentSize().height});
            return at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y;
        };
        if (!inside(*tip.replica(), *end))
            return false;
        const auto* drawer = UIManager::Instance()->layer<SysMenuLayer>(UITYPE_SYS_MENU);
        if (!drawer || tipKind(tip.kind())->page != UITYPE_SYS_MENU)
            return true;
        const engine::Node* target = liveTipButton(tip.kind());
        for (int tag = 0; tag < SysMenuLayer::kMenuButtons; ++tag) {
            const engine::Button* entry = drawer->menuButton(static_cast<eMenuTag>(tag));
            // The entries of the target's own strip: those of a shut drawer are slid out of sight.
            if (!entry || entry == target || !target || entry->parent() != target->parent())
                continue;
            for (const engine::Point at : {*end, *end - engine::Point{ButtonTip::kSwing, 0}})
                if (inside(*entry, at))
                    return false;
        }
        return true;
    }
    /// Where the hand ends towards the copy: the finger is drawn alone, and the far-most pixel of the
    /// hand's light skin along the copy's mid-height is its tip.
    std::optional<engine::Point> drawnFingertip(ButtonTip& tip) {
        std::vector<std::pair<engine::Node*, bool>> hidden;
        const auto hideAllBut = [&](engine::Node& parent, const engine::Node* kept) {
            for (const auto& child : parent.children())
                if (child.get() != kept) {
                    hidden.emplace_back(child.get(), child->isVisible());
                    child->setVisible(false);
                }
        };
        hideAllBut(*engine::Director::shared().runningScene(), &tip);
        hideAllBut(tip, tip.replica());
        hideAllBut(*tip.replica(), tip.finger());
        engine::Canvas& canvas = session->canvas();
        engine::Director::shared().draw(canvas);
        const std::vector<uint8_t> pixels = canvas.readPixels();
        for (auto& [node, shown] : hidden)
            node->setVisible(shown);

        const engine::Button& copy = *tip.replica();
        const engine::Point middle = centreOf(copy);
        const bool fromLeft = centreOf(*tip.finger()).x < middle.x;
        const engine::Affine toPixels = canvas.designToPixels();
        const engine::Size size = canvas.pixelSize();
        const auto width = static_cast<int>(size.width), height = static_cast<int>(size.height);
        const auto skin = [&](int x, int y) {
            const uint8_t* at =
                &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            return at[0] > kSkinLeast && at[1] > kSkinLeast && at[2] > kSkinLeast &&
                   std::abs(at[0] - at[2]) < kSkinTint;
        };
        const engine::Point pixelMiddle = toPixels.apply(middle);
        const int band = static_cast<int>(kTipBand * canvas.pixelScale());
        std::optional<int> far;
        for (int y = std::max(0, static_cast<int>(pixelMiddle.y) - band);
             y <= std::min(height - 1, static_cast<int>(pixelMiddle.y) + band); ++y)
            for (int x = 0; x < width; ++x)
                if (skin(x, y) && (!far || (fromLeft ? x > *far : x < *far)))
                    far = x;
        if (!far)
            return std::nullopt;
        return toPixels.inverse().apply({static_cast<float>(*far), pixelMiddle.y});
    }
    void note() {
        for (; heard < requests().size(); ++heard)
            sentAt.emplace_back(counter(), requests()[heard]);
        if (steps.empty() || steps.back() != counter()) {
            lookAtFinger();
            steps.push_back(counter());
            tiles.emplace_back(counter(), pawnTile());
            shotDue = kShotDelay;
        }
        if (shotDue >= 0 && --shotDue < 0) {
            lookAtBubbles();
            if (!shotFolder.empty())
                session->shot(shotFolder / fmt::format("step-{:03}.png", counter() - 1));
        }
    }
    /// A moment into a step, the speech bubbles on the battle's cards, each drawn alone, show whole on the
    /// screen (no ink on its edge rows and columns) and share no pixel with the end button drawn alone.
    void lookAtBubbles() {
        auto* battle = UIManager::Instance()->layer<FightLayer>(UITYPE_FIGHT);
        if (!battle || !battle->getEndButton())
            return;
        for (const auto& child : battle->children()) {
            auto* bubble = dynamic_cast<VoAirTalk*>(child.get());
            if (!bubble || !bubble->isVisible() || bubble->state() != VoAirTalk::TALK_SHOW)
                continue;
            const std::vector<bool> shown = drawnAlone(*bubble);
            const std::vector<bool> button = drawnAlone(*battle->getEndButton());
            const auto width = static_cast<size_t>(session->canvas().pixelSize().width);
            const size_t height = shown.size() / width;
            bool cut = false;
            for (size_t at = 0; at < shown.size(); ++at) {
                const size_t x = at % width, y = at / width;
                const bool onEdge = x == 0 || y == 0 || x + 1 == width || y + 1 == height;
                cut = cut || (shown[at] && (onEdge || button[at]));
            }
            if (cut)
                bubblesCut.push_back(counter() - 1);
        }
    }
    /// Which pixels a node inks, drawn with nothing else, row by row from the top.
    std::vector<bool> drawnAlone(engine::Node& node) {
        std::vector<std::pair<engine::Node*, bool>> hidden;
        for (engine::Node* kept = &node; kept->parent(); kept = kept->parent())
            for (const auto& sibling : kept->parent()->children())
                if (sibling.get() != kept) {
                    hidden.emplace_back(sibling.get(), sibling->isVisible());
                    sibling->setVisible(false);
                }
        engine::Canvas& canvas = session->canvas();
        engine::Director::shared().draw(canvas);
        const std::vector<uint8_t> pixels = canvas.readPixels();
        for (auto& [each, shown] : hidden)
            each->setVisible(shown);
        std::vector<bool> inked(pixels.size() / 4);
        for (size_t at = 0; at < inked.size(); ++at)
            inked[at] = pixels[at * 4] + pixels[at * 4 + 1] + pixels[at * 4 + 2] > kInk;
        return inked;
    }

    int shotDue = -1;

protected:
    std::unique_ptr<practice::Server> server;
    /// Each kind of finger seen, and whether its copy covered a live picture of its own each time.
    std::map<int, bool> fingerCovers;
    /// Each kind of finger whose hand showed, and whether its tip lay on its copy each time.
    std::map<int, bool> fingerTipsOnTarget;
    const std::vector<protocol::MsgId>& requests() const { return server->controls().requestsSeen(); }
};
