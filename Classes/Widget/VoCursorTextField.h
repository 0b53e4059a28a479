#pragma once

#include "engine/controls/TextField.h"
#include "engine/input/Touch.h"

#include <string>
#include <string_view>

namespace engine {
class Action;
class Sprite;
} // namespace engine

/// A text field with a blinking cursor bar that a short tap opens (the keyboard comes up) and a short
/// tap outside closes; it limits the text in bytes and may show stars for a password.
class VoCursorTextField : public engine::Factory<VoCursorTextField, engine::TextField>,
                          public engine::TouchHandler {
public:
    static constexpr int kDefaultLimit = 30;
    static constexpr int kTouchPriority = -128;
    /// A touch that moved further than this between down and up was a drag, not a tap.
    static constexpr int kTapSlop = 20;

    static engine::Ref<VoCursorTextField> createWithPlaceholder(std::string_view placeholder,
                                                                engine::Size dimensions,
                                                                engine::HAlign hAlign, engine::VAlign vAlign,
                                                                std::string_view fontName, float fontSize);
    static engine::Ref<VoCursorTextField> createWithPlaceholder(std::string_view placeholder,
                                                                std::string_view fontName, float fontSize);
    bool init(std::string_view placeholder, engine::Size dimensions, engine::HAlign hAlign,
              engine::VAlign vAlign, std::string_view fontName, float fontSize);

    void setString(std::string_view text);
    /// Shows `shown` while the field holds `text`.
    void setString(std::string_view shown, std::string_view text);
    const std::string& inputText() const { return entered; }
    int characterCount() const { return characters; }

    engine::Rect getRect() const;
    bool isInTextField(const engine::Touch& touch) const;
    void setDesignedSize(engine::Size size) { designedSize = size; }
    engine::Size getDesignedSize() const { return designedSize; }
    void setIsPsw(bool password) { isPsw = password; }
    bool getIsPsw() const { return isPsw; }
    void setLimitNum(int limit) { limitNum = limit; }
    int getLimitNum() const { return limitNum; }
    void setEnabled(bool enable) { enabled = enable; }
    void setSpriteColor(engine::Color color);
    engine::Sprite* cursor() const { return cursorSprite; }

    void openIME();
    void closeIME();
    void autoSetPox();

    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void keyboardWillShow(engine::Rect keyboard, float seconds) override;
    void keyboardWillHide(float seconds) override;
    void onEnter() override;
    void onExit() override;

private:
    void initCursorSprite(float fontSize);
    void showEntered();

    engine::Point touchBeginPoint{-1, -1};
    engine::Sprite* cursorSprite = nullptr;
    engine::Point cursorPosition;
    bool isPsw = false;
    int limitNum = kDefaultLimit;
    engine::Size designedSize;
    bool enabled = true;
    std::string entered;
    int characters = 0;
    float typeSize = 0;
};
