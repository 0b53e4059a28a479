#pragma once

#include "Widget/BaseUILayer.h"
#include "Widget/UIHooks.h"

namespace engine {
class Button;
class Sprite;
} // namespace engine
class VoLabelTTF;

/// The game's one modal message box (UITYPE 44): a notice that closes by itself, on a tap or with OK, or a
/// confirmation with OK, Cancel and a tick box that stops these questions. It reads its type and text
/// from the UI manager, which routed the message. With the questions stopped a confirmation is answered
/// at once and no box is made.
class MessageBoxLayer : public engine::Factory<MessageBoxLayer, BaseUILayer> {
public:
    enum MSGBOXTYPE : int32_t {
        MSGBOX_MODE_AUTO = 0,
        MSGBOX_MODE_TEXT = 1,
        MSGBOX_MODE_OK = 2,
        MSGBOX_MODE_OK_CANCEL = 3,
    };
    static constexpr int kTouchPriority = -58;
    static constexpr int kButtonPriority = -59;
    static constexpr float kAutoCloseSeconds = 4.0f;
    static constexpr engine::Color kTextColour{255, 236, 169};

    /// False when a confirmation was answered at once.
    bool init();
    void initShowLogic();
    void initShowSallBox();
    void changeBoxType(MSGBOXTYPE mode);
    void touchOKAction();
    void touchCancelAction();
    void touchShowTipAction();
    /// Asks to delete the piece the box named: 1 when asked, 0 when there was none to sell.
    int btnSallBoxOk();
    void closeThis();
    /// The reply to the request of a box of `answered`'s type came and left the box open (a refusal):
    /// its OK may ask again.
    void requestAnswered(MessageBoxType answered);
    /// OK has asked and the reply has not come.
    bool awaitsReply() const { return awaitingReply; }
    void tick(float delta) override;

    bool touchBegan(const engine::Touch&) override { return true; }
    void touchEnded(const engine::Touch& touch) override;

    MessageBoxType boxType() const { return type; }
    MSGBOXTYPE boxMode() const { return mode; }
    const std::string& text() const;
    bool showsMoneyTip() const { return showMoneyTip; }
    engine::Button* okButton() const { return ok; }
    engine::Button* cancelButton() const { return cancel; }
    engine::Button* noTipButton() const { return noTip; }
    engine::Sprite* noTipTick() const { return tickMark; }
    engine::Sprite* back() const { return panel; }

private:
    struct Placed {
        engine::Node* node;
        engine::Point at;
    };
    void place(const Placed& part, bool shown);
    void setText(std::string_view text);

    VoLabelTTF* textLabel = nullptr;
    MessageBoxType type = MSGBOX_SELL_ITEM;
    MSGBOXTYPE mode = MSGBOX_MODE_AUTO;
    float autoCloseTime = kAutoCloseSeconds;
    float elapsed = 0;
    engine::Sprite* panel = nullptr;
    engine::Button* ok = nullptr;
    engine::Button* cancel = nullptr;
    engine::Button* noTip = nullptr;
    engine::Sprite* tickMark = nullptr;
    VoLabelTTF* noTipLabel = nullptr;
    bool showMoneyTip = true;
    /// The piece the sell question named.
    SaleOffer offer;
    bool closed = false;
    /// A box that stays until its reply sends one request until that reply comes.
    bool awaitingReply = false;
};
