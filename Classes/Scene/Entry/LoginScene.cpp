/*
 * Runs the account form: two text fields, an OK button, a tick box and a status line. LoginLayer
 * receives the touches, opens or closes its fields on a tap, and then passes the release point to
 * LoginScene::getTouchEnd, which tests the button and the box. OK sends the typed name and
 * password to the server; the answers come back through returnMsg or loggedIn. The typed password
 * lives in the layer's password string, while its field displays asterisks, and copyPassword moves
 * both entries into GameData.
 */
#include "Scene/Entry/LoginScene.h"

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Net/Senders/Login.h"
#include "Widget/UIHelpers.h"
#include "Widget/UIType.h"
#include "Widget/VoLabelTTF.h"
#include "engine/base/Utf8.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

constexpr engine::Point kAccountFieldAt{481, 442};
constexpr engine::Point kPasswordFieldAt{481, 322};
constexpr int kFieldDepth = 100;
constexpr std::string_view kAccountHint = "输入帐号";
constexpr std::string_view kPasswordHint = "输入密码";

// These points and kStatusAt are measured on the background sprite, whereas the two field points
// above are measured on the form layer.
constexpr engine::Point kOkAt{602, 55};
constexpr engine::Point kTickAt{113, 154};
constexpr engine::Point kAccountBackAt{401, 362};
constexpr engine::Point kPasswordBackAt{401, 242};
/// On the background, under its plaque and left of OK: the form's own place for it, above the
/// background, is off a screen that the background covers.
constexpr engine::Point kStatusAt{290, 70};
constexpr float kStatusFontSize = 36;
constexpr engine::Color kStatusColor{255, 55, 55};
constexpr std::string_view kWrongPasswordText = "用户名或密码错误";
constexpr std::string_view kNoSuchAccountText = "用户名不存在";

enum Field { kAccountField = 0, kPasswordField = 1 };

// Tests in the node's own coordinates, so the form's scale needs no correction here. A point that
// touchInNode cannot convert counts as a miss.
bool hits(const engine::Node& node, engine::Point world) {
    const auto local = touchInNode(node, world);
    return local && engine::Rect{{}, node.contentSize()}.contains(*local);
}

} // namespace

bool LoginLayer::init(LoginScene& owner) {
    if (!Layer::init())
        return false;
    scene = &owner;
    setContentSize(kFormSize);
    auto accountText = engine::TextField::create(kAccountHint, kLabelFont, FONT_SIZE_36);
    accountText->setPosition(kAccountFieldAt);
    account = accountText.get();
    addChild(accountText, kFieldDepth);
    auto passwordText = engine::TextField::create(kPasswordHint, kLabelFont, FONT_SIZE_36);
    passwordText->setPosition(kPasswordFieldAt);
    // The real characters go into password and the field gets one asterisk for each: an empty
    // string padded to the character count, so three characters show as ***.
    passwordText->onInsert = [this](std::string_view typed) {
        password += typed;
        passwordField->setString(fmt::format("{:*^{}}", "", engine::countCharacters(password)));
        return true;
    };
    passwordText->onDelete = [this] {
        // Counts characters and not bytes, so a multi-byte character is removed whole and one
        // asterisk disappears with it. On an empty password nothing is cut.
        const size_t count = engine::countCharacters(password);
        if (count > 0)
            password = std::string(engine::cutToCharacters(password, count - 1));
        // An emptied field shows the hint again. The hint is display text and does not reach
        // password, which getPassword returns.
        passwordField->setString(password.empty()
                                     ? std::string(kPasswordHint)
                                     : fmt::format("{:*^{}}", "", engine::countCharacters(password)));
        return true;
    };
    passwordField = passwordText.get();
    addChild(passwordText, kFieldDepth);
    setTouchEnabled(true);
    return true;
}

void LoginLayer::registerForTouches() {
    engine::Director::shared().touches().add(*this, 0, false);
}

bool LoginLayer::touchBegan(const engine::Touch& touch) {
    touchBegin = touch.location;
    scene->getTouchBegin(touch.location);
    return true;
}

void LoginLayer::touchEnded(const engine::Touch& touch) {
    const engine::Point end = touch.location;
    // The distance is truncated to whole units and checked on x and y separately: 5.9 becomes 5
    // and is still a tap, 6 is a drag.
    const bool dragged = static_cast<int>(std::fabs(end.x - touchBegin.x)) > kTapSlack ||
                         static_cast<int>(std::fabs(end.y - touchBegin.y)) > kTapSlack;
    if (dragged) {
        touchBegin = {-1, -1};
    } else {
        // The areas are given on the unscaled 960 x 640 page, so the point is converted to the
        // layer's coordinates first.
        const auto local = touchInNode(*this, end);
        // Both fields are told about the tap: a tap in one closes the other, and a tap outside
        // both closes both.
        onClickTrackNode(local && kAccountArea.contains(*local), kAccountField);
        onClickTrackNode(local && kPasswordArea.contains(*local), kPasswordField);
    }
    // Runs after a drag as well, so OK and the tick box react to where the touch ends.
    scene->getTouchEnd(end);
}

void LoginLayer::onClickTrackNode(bool inside, int field) {
    engine::TextField& text = field == kAccountField ? *account : *passwordField;
    if (inside)
        text.attach();
    else
        text.detach();
}

engine::Ref<engine::Scene> LoginScene::setUp() {
    auto scene = newScene();
    const engine::Size window = GameData::Instance()->winSize;
    auto form = LoginLayer::create(*this);
    layer = form.get();
    scene->addChild(form, 1);

    // Registered before the button and box sprites below are created by frame name.
    engine::SpriteFrames::shared().addAtlas("login.plist");
    auto back = engine::Sprite::create("loginback.png");
    back->setPosition(LoginLayer::kFormSize.center());
    background = back.get();
    layer->addChild(back, 0);
    // The form keeps its shape and is scaled so that its background covers the screen, with no bars.
    const engine::Size picture = back->contentSize();
    // The larger ratio covers the window and lets the other direction overflow: a 960 x 640
    // picture in a 1280 x 720 window gets max(1.33, 1.125) = 1.33 and is about 853 high. A picture
    // without a size would divide by zero, so the form is then fitted by its own page size.
    const float scale = picture.width > 0 && picture.height > 0
                            ? std::max(window.width / picture.width, window.height / picture.height)
                            : std::min(window.width / LoginLayer::kFormSize.width,
                                       window.height / LoginLayer::kFormSize.height);
    form->setScale(scale);
    // Uses the unscaled page size, which centres the form as long as scaling works about the
    // layer's middle. A 1280 x 720 window gives the offset (160, 40).
    form->setPosition(window.center() - LoginLayer::kFormSize.center());
    // Sprites hang on the background, so they move and scale with it.
    auto addToBack = [this](std::string_view frame, engine::Point at) {
        auto sprite = engine::Sprite::create(frame);
        sprite->setPosition(at);
        engine::Sprite* made = sprite.get();
        background->addChild(sprite, 0);
        return made;
    };
    okButton = addToBack("btnok.png", kOkAt);
    tickBox = addToBack("ok1.png", kTickAt);
    addToBack("testback.png", kAccountBackAt);
    addToBack("testback.png", kPasswordBackAt);
    GameData::Instance()->serverId = 0;

    auto line = VoLabelTTF::create("", kLabelFont, kStatusFontSize);
    line->setColor(kStatusColor);
    line->setPosition(kStatusAt);
    status = line.get();
    background->addChild(line, 0);
    return scene;
}

void LoginScene::getTouchEnd(engine::Point point) {
    if (hits(*okButton, point)) {
        const std::string name = layer->getName();
        const std::string& password = layer->getPassword();
        // With either entry empty, OK sends nothing and the status line stays as it was.
        if (!name.empty() && !password.empty())
            NetLoginAccount(name, password);
    } else if (hits(*tickBox, point)) {
        copyPassword();
        changeIsSavePassword();
    }
}

void LoginScene::copyPassword() {
    GameData& data = *GameData::Instance();
    // Limits the stored copies to kAccountLimit bytes, not characters; the text in the form is
    // left uncut.
    data.accountId = std::string(engine::cutToBytes(layer->getName(), GameData::kAccountLimit));
    data.password = std::string(engine::cutToBytes(layer->getPassword(), GameData::kAccountLimit));
}

void LoginScene::changeIsSavePassword() {
    GameData& data = *GameData::Instance();
    // The frame is picked from the value before the flip: if savePassword is true, the box changes
    // to ok0.png and the flag becomes false.
    tickBox->setFrame(fmt::format("ok{}.png", data.savePassword ? 0 : 1));
    data.savePassword = !data.savePassword;
}

// A code other than these two leaves the line unchanged.
void LoginScene::returnMsg(int code) {
    if (code == kWrongPassword)
        status->setString(kWrongPasswordText);
    else if (code == kNoSuchAccount)
        status->setString(kNoSuchAccountText);
}

void LoginScene::loggedIn() {
    // Reads the form, so it comes before the state change that leaves this scene. savePlayerInfo
    // follows it to store the new values.
    copyPassword();
    GameMain::Instance()->savePlayerInfo();
    GameMain::Instance()->changeState(GameMain::GAMESTATE_MAINMENU);
}

void LoginScene::gotoGame() {
    copyPassword();
    // The tick box decides about saving here; GameData holds the entries for this session either
    // way.
    if (GameData::Instance()->savePassword)
        GameMain::Instance()->savePlayerInfo();
    GameMain::Instance()->changeState(GameMain::GAMESTATE_GETMAPINFO);
}
