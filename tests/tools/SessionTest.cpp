/*
 * Drives the game's scene through drive::Session and drive::Driver and checks what comes back. The
 * Session tests move the clock, touch the screen, list what is visible and save a picture; the
 * Driver tests send command lines and compare the JSON answers; the last test runs the built
 * program through a shell. Director, the sprite frames, the tool commands and the missing names
 * are shared by the whole process, so the tests reset, clear or allow for what others leave there.
 */
#include "drive/Session.h"
#include "Game/Launch.h"
#include "drive/Driver.h"
#include "engine/base/Log.h"
#include "engine/input/TextInput.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

using namespace engine;
using drive::Session;
using testing::ElementsAre;

namespace {

// Records each touch as a letter ('b' began, 'm' moved, 'e' ended) with its location, so that a
// whole gesture can be compared as one list.
class Finger : public Factory<Finger, Layer> {
public:
    std::vector<std::pair<char, Point>> seen;
    bool touchBegan(const Touch& touch) override {
        seen.emplace_back('b', touch.location);
        return true;
    }
    void touchMoved(const Touch& touch) override { seen.emplace_back('m', touch.location); }
    void touchEnded(const Touch& touch) override { seen.emplace_back('e', touch.location); }
};

/// A red 10 x 10 frame named "btndice.png".
Ref<SpriteFrame> diceFrame() {
    // On a little-endian machine 0xff0000ff lies in memory as ff 00 00 ff, which is opaque red in
    // RGBA order; 100 values fill the 10 x 10 picture.
    const std::vector<uint32_t> red(100, 0xff0000ffu);
    auto texture = TextureCache::shared().fromPixels("dice", {10, 10}, red.data());
    auto frame =
        std::make_shared<SpriteFrame>(SpriteFrame{"btndice.png", texture, {{0, 0}, {10, 10}}, {10, 10}});
    SpriteFrames::shared().add(frame);
    return frame;
}

// Members are built in order before the constructor's body runs: the session exists first, then
// the scene, and only then is the shared director reset and given that scene. A test therefore
// adds its nodes to a scene that is already running.
struct Stage {
    Session session{{800, 480}};
    Ref<Scene> scene = Scene::create();
    Stage() {
        Director::shared().reset();
        Director::shared().runWithScene(scene);
    }
};

} // namespace

TEST(DriveSession, MovesTheClockInWholeFramesAndFeedsTheFinger) {
    Stage stage;
    auto finger = Finger::create();
    finger->setTouchEnabled(true);
    stage.scene->addChild(finger);
    stage.session.frames(4);
    EXPECT_DOUBLE_EQ(Director::shared().clock(), 4 * Session::kFrameSeconds);

    stage.session.tap({731, 62});
    EXPECT_THAT(finger->seen, ElementsAre(std::pair{'b', Point{731, 62}}, std::pair{'e', Point{731, 62}}));
    // Forgets the tap, so that front() below is the drag's own beginning.
    finger->seen.clear();
    stage.session.drag({100, 100}, {300, 100});
    // A beginning, at least one move and an end; how many moves a drag makes is left open. Fatal,
    // because seen[1] is read below.
    ASSERT_GE(finger->seen.size(), 3u);
    EXPECT_EQ(finger->seen.front(), (std::pair{'b', Point{100, 100}}));
    EXPECT_EQ(finger->seen[1].first, 'm');
    EXPECT_GT(finger->seen[1].second.x, 100);
    EXPECT_EQ(finger->seen.back(), (std::pair{'e', Point{300, 100}}));
}

TEST(DriveSession, LooksAtWhatIsShownAndShootsIt) {
    Stage stage;
    auto title = Label::create("Yao Ning", "Thonburi", 20);
    title->setPosition(400, 300);
    auto hidden = Label::create("secret", "Thonburi", 20);
    hidden->setVisible(false);
    // Visible, but at x 5000 it lies far outside the 800 units of the screen.
    auto far = Label::create("far away", "Thonburi", 20);
    far->setPosition(5000, 300);
    auto dice = Sprite::create(diceFrame());
    dice->setPosition(731, 62);
    // A box that waits at scale 0 to pop up shows neither itself nor its words.
    auto waiting = Sprite::create(diceFrame());
    waiting->setPosition(200, 200);
    waiting->setScale(0);
    waiting->addChild(Label::create("not yet", "Thonburi", 20));
    for (const auto& node : std::vector<Ref<Node>>{title, hidden, far, dice, waiting})
        stage.scene->addChild(node);

    // Of the five nodes only the title and the dice may be reported: the others are hidden, off
    // the screen or scaled to nothing, and the last takes its child label with it.
    const drive::Sight sight = stage.session.look();
    EXPECT_THAT(sight.texts, ElementsAre("Yao Ning"));
    ASSERT_EQ(sight.images.size(), 1u);
    EXPECT_EQ(sight.images[0].name, "btndice.png");
    EXPECT_EQ(sight.images[0].x, 731);
    EXPECT_EQ(sight.images[0].y, 62);

    TempFolder folder;
    ASSERT_TRUE(stage.session.shot(folder.path() / "shot.png"));
    EXPECT_THAT(*readFile(folder.path() / "shot.png"), testing::StartsWith("\x89PNG"));
    // The dice's centre, counted from the top of the picture.
    const auto pixels = stage.session.canvas().readPixels();
    // The canvas rows run from the top while positions count from the bottom, so y 62 is row 418.
    // The index is (418 * 800 + 731) * 4 = 1340524, the red byte of that pixel.
    const size_t centre = (size_t{480 - 62} * 800 + 731) * 4;
    EXPECT_EQ(pixels[centre], 255);
    EXPECT_EQ(pixels[centre + 1], 0);
    // A folder that does not exist makes the shot fail with false; it is neither created nor
    // reported by an exception.
    EXPECT_FALSE(stage.session.shot(folder.path() / "no-such-folder" / "shot.png"));
}

// Between two frames drawn, a node added after another but beneath it is still listed first, as drawn,
// and a child of negative depth before its parent. A picture drawn greyed, as a switched-off button is,
// is listed dimmed; one only tinted is not.
TEST(DriveSession, ListsWhatIsShownInTheOrderItIsDrawn) {
    Stage stage;
    auto over = Sprite::create(diceFrame());
    over->setPosition(400, 240);
    over->setColor({255, 120, 120});
    stage.scene->addChild(over, 5);
    auto under = Sprite::create(diceFrame());
    under->setPosition(300, 240);
    // Equal channels below white count as greyed, hence dimmed; the 255, 120, 120 above is a tint
    // and must not.
    under->setColor({200, 200, 200});
    auto shadow = Label::create("shadow", "Thonburi", 20);
    under->addChild(shadow, -1);
    under->addChild(Label::create("name", "Thonburi", 20));
    stage.scene->addChild(under, 1);

    // No frame is run between adding the nodes and looking, so the order has to come from the
    // depths (1 before 5) and not from the order of adding (5 came first).
    const drive::Sight sight = stage.session.look();
    ASSERT_EQ(sight.images.size(), 2u);
    EXPECT_EQ(sight.images[0].x, 300) << "the one beneath first";
    EXPECT_EQ(sight.images[1].x, 400);
    EXPECT_TRUE(sight.images[0].dimmed);
    EXPECT_FALSE(sight.images[1].dimmed);
    EXPECT_THAT(sight.texts, ElementsAre("shadow", "name"));
}

TEST(DriveAnswers, GameCommandsWaitForTheGamesHandlers) {
    Stage stage;
    drive::Driver driver(stage.session);
    // What the process noted missing before this test (an earlier test's pack lacked the fonts, say)
    // stays noted: the names this test adds come among them.
    const auto missing = [](std::string_view added = {}) {
        // A sorted copy without duplicates, so a name that was already noted appears once in the
        // expected list. Names "a" and "b" give ["a","b"].
        std::set<std::string, std::less<>> names = engine::missingNames();
        if (!added.empty())
            names.emplace(added);
        std::string list;
        for (const std::string& name : names)
            list += (list.empty() ? "\"" : ",\"") + name + "\"";
        return "[" + list + "]";
    };
    // With no handler installed "open" is an error, yet "look" still answers, with a null state
    // and an empty list of layers.
    EXPECT_THAT(driver.answer("open 13"), testing::HasSubstr(R"({"error":)"));
    EXPECT_EQ(driver.answer("look"),
              R"({"state":null,"open":[],"texts":[],"images":[],"placed":[],"missing":)" + missing() + "}");

    std::vector<std::string> opened;
    installToolCommand("open", [&](std::string_view type) {
        opened.emplace_back(type);
        return type == "99" ? ToolAnswer{false, "no UITYPE 99"} : ToolAnswer{};
    });
    // A handler's text goes into the answer as raw JSON: 6 becomes a number and [13,14] an array,
    // while a string must bring its own quotes, as the "server" handler's does.
    installToolCommand("state", [](std::string_view) { return ToolAnswer{true, "6"}; });
    installToolCommand("layers", [](std::string_view) { return ToolAnswer{true, "[13,14]"}; });
    EXPECT_EQ(driver.answer("open 13"), R"({"ok":true})");
    EXPECT_EQ(driver.answer("open 99"), R"({"error":"no UITYPE 99"})");
    EXPECT_THAT(opened, ElementsAre("13", "99"));
    installToolCommand("server", [](std::string_view) { return ToolAnswer{true, R"("0x4209 0x4232")"}; });
    EXPECT_EQ(driver.answer("server requests"), R"({"answer":"0x4209 0x4232"})") << "what a control reports";
    // Built before the name is noted, so the expectation does not depend on noteMissing having
    // worked.
    const std::string withGone = missing("gone.png");
    noteMissing("gone.png");
    EXPECT_EQ(driver.answer("look"),
              R"({"state":6,"open":[13,14],"texts":[],"images":[],"placed":[],"missing":)" + withGone + "}");
    // The "open" handler refers to the local `opened`, so it must not stay installed once this
    // test returns.
    clearToolCommands();
}

TEST(DriveAnswers, TypingNeedsAnAttachedField) {
    Stage stage;
    drive::Driver driver(stage.session);
    EXPECT_EQ(driver.answer("type Tao Sen"), R"({"error":"no text field takes input"})");
    struct Field : TextInputClient {
        std::string text;
        void insertText(std::string_view typed) override { text += typed; }
        void deleteBackward() override {}
    } field;
    Director::shared().textInput().attach(field, {{100, 100}, {200, 30}});
    EXPECT_EQ(driver.answer("type Tao Sen"), R"({"ok":true})");
    EXPECT_EQ(field.text, "Tao Sen");
    // The text input belongs to the shared director and outlives `field`, so the field is detached
    // before it goes out of scope.
    Director::shared().textInput().detach(field);
    // Refused while the line is being read; the message names the accepted range.
    EXPECT_EQ(driver.answer("frames x"), R"({"error":"frames wants a count from 0 to 1000000"})");
}

TEST(DriveProgram, AnswersEachLineAndEndsWithItsInput) {
    TempFolder folder;
    // The empty file is there so that the pack has a res folder.
    folder.write("pack/res/placeholder", "");
    // The third line is wrong on purpose: it must cost one error answer, without ending the
    // program or spoiling the tap after it.
    folder.write("in", "frames 2\nlook\nnonsense\ntap 1 2\n");
    const auto out = folder.path() / "out";
    const int status = std::system(
        fmt::format("{} --seed 7 --content {} --data {} <{} >{} 2>{}", DRIVE_PROGRAM,
                    (folder.path() / "pack").string(), (folder.path() / "data").string(),
                    (folder.path() / "in").string(), out.string(), (folder.path() / "err").string())
            .c_str());
    // std::system returns a wait status, from which WEXITSTATUS takes the exit code. The program's
    // error output is shown if the check fails.
    EXPECT_EQ(WEXITSTATUS(status), 0) << *readFile(folder.path() / "err");
    std::vector<nlohmann::json> answers;
    std::istringstream lines(*readFile(out));
    for (std::string line; std::getline(lines, line);)
        answers.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0], nlohmann::json({{"ok", true}}));
    EXPECT_TRUE(answers[1].contains("texts"));
    EXPECT_TRUE(answers[2].contains("error"));
    EXPECT_EQ(answers[3], nlohmann::json({{"ok", true}}));

    // Without --content it finds the pack built beside it, from any working directory.
    const int elsewhere =
        std::system(fmt::format("cd {} && {} --data {} </dev/null >/dev/null 2>&1", folder.path().string(),
                                DRIVE_PROGRAM, (folder.path() / "data").string())
                        .c_str());
    // The input is empty, so the program ends right after starting; a failed cd would also give a
    // code other than zero.
    EXPECT_EQ(WEXITSTATUS(elsewhere), 0);
}
