#pragma once

#include "Game/GameData.h"
#include "Scene/UILayer/SysUILayer/ChatRules.h"
#include "Widget/BaseUILayer.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/TextField.h"

#include <array>
#include <deque>
#include <string>

namespace engine {
class Button;
class Sprite;
} // namespace engine

class CharTextLayer;
class ExtScrollView;
class VoLabelTTF;

/// The state of the chat window, which the strip is told as well.
enum CHARSTATE : int { CHAR_CLOSED = 0, CHAR_OPEN = 1, CHAR_CHOOSING_CHANNEL = 3 };

/// The chat window over the board: the newest lines of the server on two pages (all, private), the input
/// box with its channel, and the send and close buttons. Words of the word list are never sent. It lives
/// as long as the board and is only hidden while closed.
class CharLayer : public engine::Factory<CharLayer, BaseUILayer>,
                  public engine::ScrollViewDelegate,
                  public engine::EditBoxDelegate {
public:
    static constexpr size_t kShownLines = 20;
    static constexpr int32_t kBannedWordError = 2303;

    bool init();

    /// A received line, shown on the pages it belongs to.
    void getServerSend(const CharInfoShow& line);
    void changeState(CHARSTATE state);
    void changeCharType(ChatChannelType channel);
    void showCharChange(bool shown);
    void relistCharLabel();
    /// A tap on the text at a point of the text container: the line's sender becomes the private target.
    void getTouchEnd(engine::Point point);

    void touchYesAction();
    void touchBackAction();
    void touchChangeWorldAction();
    void touchChangeSiAction();
    void touchWorldAction();
    void touchSiAction();

    bool touchBegan(const engine::Touch& touch) override;
    void editingBegan(engine::EditBox& box) override;
    void editingEnded(engine::EditBox& box) override;
    void textChanged(engine::EditBox& box, std::string_view text) override;
    void returnPressed(engine::EditBox& box) override;

    CHARSTATE state() const { return charState; }
    ChatChannelType channel() const { return sendChannel; }
    ChatPage page() const { return shownPage; }
    std::string_view privateTarget() const { return target.data(); }
    engine::EditBox& inputBox() const { return *input; }
    CharTextLayer& textContainer() const { return *container; }
    size_t lineCount() const { return lines.size(); }
    /// The label of the i-th line, oldest first.
    VoLabelTTF* lineLabel(size_t index) const { return index < lines.size() ? lines[index].label : nullptr; }
    void setBannedWords(chat::BannedWords words) { bannedWords = std::move(words); }

private:
    /// A shown line and the message it came with.
    struct Line {
        VoLabelTTF* label = nullptr;
        int32_t channel = 0;
        std::string sender;
    };

    void setSwallowing(bool swallow);

    ExtScrollView* textArea = nullptr;
    CharTextLayer* container = nullptr;
    chat::BannedWords bannedWords;
    engine::EditBox* input = nullptr;
    engine::Sprite* channelPopup = nullptr;
    engine::Sprite* channelImage = nullptr;
    engine::Button* worldChannelButton = nullptr;
    engine::Button* privateChannelButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* sendButton = nullptr;
    engine::Button* worldTab = nullptr;
    engine::Button* privateTab = nullptr;
    std::deque<Line> lines;
    CHARSTATE charState = CHAR_CLOSED;
    ChatChannelType sendChannel = ChatChannelType::World;
    ChatPage shownPage = ChatPage::All;
    std::array<char, 32> target{};
};
