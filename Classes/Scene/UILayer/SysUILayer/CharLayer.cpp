/*
 * Runs the chat window: it lists the lines the server sends, filters them by page, and sends what
 * the player types to the world or to one player. The window is kept and parked off screen when
 * closed, so lines go on arriving while it is hidden. changeState is the hub that decides which
 * controls answer in each of the three states. Lines are stored oldest first, and relistCharLabel
 * lays them out again whenever one arrives or the page changes. Tapping another player's line
 * makes that player the target of private messages.
 */
#include "Scene/UILayer/SysUILayer/CharLayer.h"

#include "Config/ErrorDescriptionInfoManager.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Senders/Chat.h"
#include "Scene/UILayer/SysUILayer/CharSmallLayer.h"
#include "Scene/UILayer/SysUILayer/CharTextLayer.h"
#include "Widget/ExtViews.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIHelpers.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::string_view kWordList = "client/csv/Dirty.csv";
constexpr engine::Point kParked{-1000, -1000};
constexpr engine::Point kPopupShown{135, 170};
constexpr engine::Point kPopupParked{-500, -500};
constexpr engine::Size kTextArea{642, 220};
constexpr engine::Point kTextAreaAt{80, 150};
constexpr engine::Size kInputBox{380, 50};
constexpr std::string_view kInputBack = "charback.png";
constexpr engine::Color kInputColour{255, 0, 0};
constexpr int kInputCharacters = 28;
constexpr int kInputPriority = -129;
constexpr int kTextAreaPriority = -15;
constexpr int kControlPriority = -14;
constexpr int kWindowPriority = -13;
/// The newest line stands this far above the bottom of the text, which keeps as much room above the top.
constexpr float kTextMargin = 10;
constexpr engine::Point kHiddenLine{0, -100};

// World and every channel without a picture of its own share the default.
std::string_view channelFrame(ChatChannelType channel) {
    switch (channel) {
    case ChatChannelType::Private: return "changesi.png";
    case ChatChannelType::Own: return "changegong.png";
    default: return "changeworld.png";
    }
}

} // namespace

bool CharLayer::init() {
    if (!BaseUILayer::init())
        return false;
    // Loaded once here and then used by touchYesAction for each message.
    bannedWords = chat::loadBannedWords(kWordList);
    setContentSize(kDesignPage);
    setLayerLocation(LOCATION_CENTER);
    setLayerBlackBack();
    setPosition(kParked);
    sendChannel = ChatChannelType::World;
    shownPage = ChatPage::All;
    charState = CHAR_CLOSED;

    addPanel(*this, "group", {730, 400}, {400, 220});
    addSprite(*this, "charback.png", {398, 260});

    auto text = CharTextLayer::create(*this);
    text->setContentSize(kTextArea);
    // The text is placed by its lower left corner, so the y values of relistCharLabel count
    // upwards from the bottom of the text.
    text->setIgnoreAnchorForPosition(false);
    text->setAnchor(engine::anchors::kBottomLeft);
    container = text.get();
    auto area = ExtScrollView::create(kTextArea, text);
    area->setDirection(engine::ScrollDirection::Vertical);
    area->setTouchPriority(kTextAreaPriority);
    // The text below hears of the same touches, to tell a tap on a line from a drag.
    area->setSwallowsTouches(false);
    area->setDelegate(this);
    area->setPosition(kTextAreaAt);
    textArea = area.get();
    addChild(std::move(area));

    addSprite(*this, "arrowup.png", {388, 384});
    addSprite(*this, "arrowup.png", {388, 142})->setFlipY(true);
    addSprite(*this, "charinputback.png", {414, 86});
    // The popup waits off screen with its two channel buttons as children, so moving it moves them
    // too.
    channelPopup = addSprite(*this, "btncharup.png", kPopupParked);
    worldChannelButton = addButton(
        *channelPopup, "charworld.png", {76, 110}, [this] { touchChangeWorldAction(); }, kControlPriority);
    privateChannelButton = addButton(
        *channelPopup, "charsi.png", {76, 50}, [this] { touchChangeSiAction(); }, kControlPriority);
    channelImage = addSprite(*this, "changeworld.png", {135, 86});

    // The input's back is the picture file of that name, not the window's frame that shares it.
    auto box = engine::EditBox::create(kInputBox, engine::Sprite::fromFile(kInputBack)->frame());
    box->setFont(kLabelFont, FONT_SIZE_24);
    box->setFontColor(kInputColour);
    box->setPlaceholder("");
    box->setMaxLength(kInputCharacters);
    box->setTouchPriority(kInputPriority);
    box->setDelegate(this);
    box->setPosition(420, 87);
    input = box.get();
    addChild(std::move(box));

    worldTab = addButton(
        *this, "pageworld.png", {120, 416}, [this] { touchWorldAction(); }, kControlPriority);
    privateTab = addButton(
        *this, "pagesi1.png", {240, 416}, [this] { touchSiAction(); }, kControlPriority);
    for (engine::Button* tab : {worldTab, privateTab})
        tab->setAnchor(engine::anchors::kBottom);
    sendButton = addButton(
        *this, "btnfasong.png", {676, 86}, [this] { touchYesAction(); }, kControlPriority);
    closeButton = addButton(
        *this, "btnclose.png", kCloseButtonAt, [this] { touchBackAction(); }, kControlPriority);

    setTouchPriority(kWindowPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    // Must come after every control is made, because closing reaches through all of their
    // pointers.
    changeState(CHAR_CLOSED);
    return true;
}

// The flag alone is not enough for a layer already registered for touches, so it is added again
// with the new value. A layer that is not registered is left so, and only keeps the flag for
// later.
void CharLayer::setSwallowing(bool swallow) {
    setSwallowsTouches(swallow);
    auto& touches = engine::Director::shared().touches();
    if (touches.contains(*this))
        touches.add(*this, touchPriority(), swallow);
}

// Sets position, touch swallowing and enabled controls for the new state. Opening does not put the
// channel popup away, so whoever leaves the choosing state must also call showCharChange(false).
void CharLayer::changeState(CHARSTATE state) {
    charState = state;
    switch (state) {
    case CHAR_CLOSED: {
        setPosition(kParked);
        setVisible(false);
        setSwallowing(false);
        for (engine::Button* button :
             {closeButton, sendButton, worldTab, privateTab, worldChannelButton, privateChannelButton})
            button->setEnabled(false);
        // Editing is ended before the box is disabled, so a window put away does not leave an edit
        // running.
        input->endEditing();
        input->setEnabled(false);
        textArea->setTouchEnabled(false);
        break;
    }
    case CHAR_OPEN: {
        // The window size is read at each opening; 800 by 480 puts the layer at (400, 240).
        const engine::Size screen = GameData::Instance()->winSize;
        setPosition(screen.width / 2, screen.height / 2);
        setVisible(true);
        setSwallowing(true);
        for (engine::Button* button : {closeButton, sendButton, worldTab, privateTab})
            button->setEnabled(true);
        for (engine::Button* button : {worldChannelButton, privateChannelButton})
            button->setEnabled(false);
        input->setEnabled(true);
        textArea->setTouchEnabled(true);
        break;
    }
    // The window stays where it is and goes on swallowing touches. Only the two channel buttons
    // answer; a touch elsewhere is handled by touchBegan, which returns to the open state.
    case CHAR_CHOOSING_CHANNEL: {
        showCharChange(true);
        for (engine::Button* button : {closeButton, sendButton, worldTab, privateTab})
            button->setEnabled(false);
        for (engine::Button* button : {worldChannelButton, privateChannelButton})
            button->setEnabled(true);
        input->endEditing();
        input->setEnabled(false);
        textArea->setTouchEnabled(false);
        break;
    }
    }
}

void CharLayer::changeCharType(ChatChannelType channel) {
    sendChannel = channel;
    channelImage->setFrame(channelFrame(channel));
    // Going to the world channel drops the typed text; going to the private one keeps it.
    if (channel == ChatChannelType::World)
        input->setText("");
}

void CharLayer::showCharChange(bool shown) {
    channelPopup->setPosition(shown ? kPopupShown : kPopupParked);
}

bool CharLayer::touchBegan(const engine::Touch& touch) {
    if (charState == CHAR_OPEN) {
        // The bounding box of the channel picture is in this layer's coordinates, so the touch is
        // converted to them before the test.
        const auto local = touchInNode(*this, touch.location);
        if (local && touchInNode(*channelImage, touch.location) &&
            channelImage->boundingBox().contains(*local))
            changeState(CHAR_CHOOSING_CHANNEL);
    } else if (charState == CHAR_CHOOSING_CHANNEL) {
        // A touch beside the popup keeps the channel as it was. It still passes through
        // changeCharType, so with the world channel the typed text is cleared.
        changeCharType(sendChannel);
        changeState(CHAR_OPEN);
        showCharChange(false);
    }
    return true;
}

void CharLayer::touchChangeWorldAction() {
    changeCharType(ChatChannelType::World);
    changeState(CHAR_OPEN);
    showCharChange(false);
}

// Changes only the channel. The receiver stays the one last set by a tap on a line in getTouchEnd.
void CharLayer::touchChangeSiAction() {
    changeCharType(ChatChannelType::Private);
    changeState(CHAR_OPEN);
    showCharChange(false);
}

void CharLayer::touchWorldAction() {
    if (charState != CHAR_OPEN || shownPage == ChatPage::All)
        return;
    // The page has to be set before relisting, which filters the lines by it.
    shownPage = ChatPage::All;
    relistCharLabel();
    worldTab->setBackground("pageworld.png");
    privateTab->setBackground("pagesi1.png");
}

void CharLayer::touchSiAction() {
    if (charState != CHAR_OPEN || shownPage == ChatPage::Private)
        return;
    shownPage = ChatPage::Private;
    relistCharLabel();
    worldTab->setBackground("pageworld1.png");
    privateTab->setBackground("pagesi.png");
}

void CharLayer::touchBackAction() {
    // The small strip is closed along with the window if it is there.
    if (auto* strip = ui::layer<CharSmallLayer>(UITYPE_CHAR_SMALL))
        strip->changeState(CHAR_CLOSED);
    changeState(CHAR_CLOSED);
}

void CharLayer::touchYesAction() {
    if (charState != CHAR_OPEN)
        return;
    std::string text = input->text();
    if (text.empty())
        return;
    // The limit counts bytes, not characters. The cut text is also put back into the box, so the
    // player sees what will be sent, and the word check below runs on the cut text.
    if (text.size() > chat::kTypedLimit) {
        text = std::string(chat::cutTyped(text));
        input->setText(text);
    }
    if (chat::containsBannedWord(text, bannedWords)) {
        if (const auto* error =
                ErrorDescriptionInfoManager::Instance()->FindErrorDescriptionInfo(kBannedWordError))
            ui::addMsgLayer(MSGBOX_HOVER_TEXT, GameMain::Instance()->messageScene(), error->text);
        // The refused text stays in the box for the player to change.
        return;
    }
    // Only a private message carries the name of its receiver; any other goes out with an empty
    // one.
    const bool toOne = sendChannel == ChatChannelType::Private;
    NetSendChat(static_cast<uint8_t>(sendChannel), text.c_str(), toOne ? target.data() : "");
    input->setText("");
}

void CharLayer::getServerSend(const CharInfoShow& line) {
    const GameData& data = *GameData::Instance();
    Line entry;
    // The line itself brings only text and colour, so channel and sender are taken from the newest
    // entry of the chat list. The caller must therefore have added that entry before calling. With
    // an empty list both keep their defaults.
    if (!data.chatList.empty()) {
        entry.channel = data.chatList.back().channel;
        entry.sender = std::string(data.chatList.back().name.view());
    }
    // A label without a box gives the width of the text on a single row, from which the number of
    // rows and so the height of the real label follow. This one is never added to the scene.
    auto measure = engine::Label::create(line.line, kLabelFont, FONT_SIZE_24);
    const int width = static_cast<int>(measure->contentSize().width);
    const float height = static_cast<float>(chat::rowsOfLine(width) * chat::kRowHeight);
    entry.label =
        addTextBox(*container, line.line, {}, {static_cast<float>(chat::kLineWidth), height}, FONT_SIZE_24,
                   engine::HAlign::Left, engine::VAlign::Top, {line.red, line.green, line.blue});
    entry.label->setAnchor(engine::anchors::kTopLeft);
    lines.push_back(entry);
    // One line is added per call, so dropping one is enough to hold the limit. Its label must
    // leave the container before the entry that points to it goes.
    if (lines.size() > kShownLines) {
        lines.front().label->removeFromParent();
        lines.pop_front();
    }
    relistCharLabel();
}

// Stacks the lines from the newest at the bottom upwards. Labels hang from their top edge, so each
// height is added before its label is placed: from a margin of 10, heights of 30 and 60 put the
// tops at 40 and 100, and the text needs 110.
void CharLayer::relistCharLabel() {
    float y = kTextMargin;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!chat::pageShows(shownPage, line->channel)) {
            // A line of another page is parked and hidden and adds no height, so it leaves no gap.
            line->label->setPosition(kHiddenLine);
            line->label->setVisible(false);
            continue;
        }
        y += line->label->contentSize().height;
        line->label->setPosition(0, y);
        line->label->setVisible(true);
    }
    const engine::Size size = container->contentSize();
    // The height never shrinks: it starts at the 220 of the view and grows with the stack.
    container->setContentSize({kTextArea.width, std::max(size.height, y + kTextMargin)});
    textArea->setContentOffset(textArea->contentOffset());
}

// Newest lines are tried first, and the first visible one under the point decides. A tap on the
// player's own line changes nothing.
void CharLayer::getTouchEnd(engine::Point point) {
    if (charState != CHAR_OPEN)
        return;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!line->label->isVisible() || !line->label->boundingBox().contains(point))
            continue;
        if (line->sender == Player::Instance()->getPlayerBaseInfo().name)
            return;
        // The buffer is cleared and at most its size less one is copied, so a longer name is cut
        // and the closing zero always remains. touchYesAction hands it on as a C string.
        target.fill('\0');
        std::copy_n(line->sender.data(), std::min(line->sender.size(), target.size() - 1), target.data());
        sendChannel = ChatChannelType::Private;
        channelImage->setFrame(channelFrame(sendChannel));
        return;
    }
}

void CharLayer::editingBegan(engine::EditBox& box) {
    engine::logInfo("editBox {} DidBegin !", static_cast<void*>(&box));
}

void CharLayer::editingEnded(engine::EditBox& box) {
    engine::logInfo("editBox {} DidEnd !", static_cast<void*>(&box));
}

void CharLayer::textChanged(engine::EditBox& box, std::string_view text) {
    engine::logInfo("editBox {} TextChanged, text: {} ", static_cast<void*>(&box), text);
}

// The editing callbacks only write to the log. Return does not send; that is left to the send
// button.
void CharLayer::returnPressed(engine::EditBox& box) {
    engine::logInfo("editBox {} was returned !", static_cast<void*>(&box));
}
