/*
 * Keeps the typed text apart from what is drawn: entered holds the real bytes, while the label
 * shows them, stars or the placeholder. A tap opens or closes the keyboard, whose input arrives in
 * insertText and deleteBackward; both change entered and go through showEntered, which redraws the
 * text and moves the cursor bar. The field hears touches only between onEnter and onExit.
 */
#include "Widget/VoCursorTextField.h"

#include "Widget/UIHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr engine::Size kCursorSize{8, 32};
constexpr float kBlinkSeconds = 0.25f;
constexpr float kKeyboardGap = 10;
constexpr char kPasswordStar = '*';

// Counts the UTF-8 bytes that begin a character by skipping continuation bytes (10xxxxxx): a
// letter followed by a three-byte character is 4 bytes but 2 characters.
int countCharacters(std::string_view text) {
    int count = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++count;
    return count;
}

/// The bytes of the last whole character.
size_t lastCharacterLength(std::string_view text) {
    // Walks back from the end to the byte that begins the character, so a three-byte character
    // gives 3 and an empty text 0.
    size_t length = 0;
    while (length < text.size()) {
        ++length;
        if ((static_cast<unsigned char>(text[text.size() - length]) & 0xC0) != 0x80)
            break;
    }
    return length;
}

engine::Ref<engine::Sprite> whiteBar() {
    const auto pixels = static_cast<size_t>(kCursorSize.width * kCursorSize.height);
    // Four bytes for each of the 8 x 32 pixels, all 0xFF: opaque white, which setSpriteColor can
    // then tint.
    const std::vector<uint8_t> white(pixels * 4, 0xFF);
    auto texture = engine::TextureCache::shared().fromPixels("cursor", kCursorSize, white.data());
    if (!texture)
        return engine::Sprite::create();
    auto frame = std::make_shared<engine::SpriteFrame>();
    frame->name = "cursor";
    frame->texture = texture;
    frame->pixelRect = {{}, kCursorSize};
    frame->size = kCursorSize;
    return engine::Sprite::create(frame);
}

} // namespace

engine::Ref<VoCursorTextField>
VoCursorTextField::createWithPlaceholder(std::string_view placeholder, engine::Size dimensions,
                                         engine::HAlign hAlign, engine::VAlign vAlign,
                                         std::string_view fontName, float fontSize) {
    return create(placeholder, dimensions, hAlign, vAlign, fontName, fontSize);
}

engine::Ref<VoCursorTextField> VoCursorTextField::createWithPlaceholder(std::string_view placeholder,
                                                                        std::string_view fontName,
                                                                        float fontSize) {
    return create(placeholder, engine::Size{}, engine::HAlign::Center, engine::VAlign::Top, fontName,
                  fontSize);
}

bool VoCursorTextField::init(std::string_view placeholder, engine::Size dimensions, engine::HAlign hAlign,
                             engine::VAlign vAlign, std::string_view fontName, float fontSize) {
    if (!TextField::init(placeholder, fontName, fontSize, dimensions, hAlign, vAlign))
        return false;
    initCursorSprite(fontSize);
    return true;
}

void VoCursorTextField::initCursorSprite(float fontSize) {
    // Has to be set before autoSetPox, which works out the cursor's place from it.
    typeSize = fontSize;
    auto bar = whiteBar();
    cursorSprite = bar.get();
    addChild(bar);
    autoSetPox();
    // One blink takes half a second. The action keeps running while the bar is hidden, so openIME
    // only has to make it visible.
    bar->run(engine::repeatForever(
        engine::sequence(engine::fadeOut(kBlinkSeconds), engine::fadeIn(kBlinkSeconds))));
    entered.clear();
    closeIME();
}

void VoCursorTextField::setString(std::string_view text) {
    setString(text, text);
}

void VoCursorTextField::setString(std::string_view shown, std::string_view text) {
    entered = text;
    characters = countCharacters(entered);
    setText(entered);
    // The qualified call reaches the label's own setString; the bare name would find the overloads
    // of this class and recurse without end.
    engine::Label::setString(entered.empty() ? placeholder() : shown);
}

// The touch area relative to the anchor point: 100 x 40 with a centred anchor starts at (-50,
// -20). It follows the designed size, not the text, so it stays the same as the text grows.
engine::Rect VoCursorTextField::getRect() const {
    const engine::Point share = anchor();
    return {{-designedSize.width * share.x, -designedSize.height * share.y}, designedSize};
}

bool VoCursorTextField::isInTextField(const engine::Touch& touch) const {
    const auto local = touchInNode(*this, touch.location);
    // The touch is measured from the node's corner and getRect from its anchor, so the anchor is
    // subtracted before comparing.
    return local && getRect().contains(*local - anchorInPoints());
}

void VoCursorTextField::setSpriteColor(engine::Color colour) {
    cursorSprite->setColor(colour);
}

void VoCursorTextField::autoSetPox() {
    const auto bytes = static_cast<float>(entered.size());
    // Allows half the font size per byte: 4 bytes at size 20 put the bar at x = 50. A three-byte
    // character therefore moves it by one and a half font sizes.
    cursorPosition = {(bytes + 1) * typeSize * 0.5f, contentSize().height * 0.5f};
    cursorSprite->setPosition(cursorPosition);
}

void VoCursorTextField::openIME() {
    cursorSprite->setVisible(true);
    autoSetPox();
    // With nothing typed the bar goes to the left instead: width 200 at size 20 gives x = -90. The
    // height is the one autoSetPox has just stored.
    if (entered.empty())
        cursorSprite->setPosition(-dimensions().width * 0.5f + typeSize * 0.5f, cursorPosition.y);
    attach();
}

void VoCursorTextField::closeIME() {
    cursorSprite->setVisible(false);
    autoSetPox();
    detach();
}

bool VoCursorTextField::touchBegan(const engine::Touch& touch) {
    if (!enabled)
        return false;
    // Touches outside the field are accepted too, because touchEnded needs them to close the
    // keyboard.
    touchBeginPoint = touch.location;
    return true;
}

void VoCursorTextField::touchEnded(const engine::Touch& touch) {
    const engine::Point moved = touch.location - touchBeginPoint;
    // The distance is cut to whole units, so 20.9 still counts as a tap and 21 as a drag. A drag
    // leaves the keyboard as it is.
    if (std::abs(static_cast<int>(moved.x)) > kTapSlop || std::abs(static_cast<int>(moved.y)) > kTapSlop) {
        touchBeginPoint = {-1, -1};
        return;
    }
    if (isInTextField(touch))
        openIME();
    else
        closeIME();
}

void VoCursorTextField::showEntered() {
    // One star per byte, not per character, which keeps the stars in step with the cursor's
    // byte-based place.
    if (isPsw)
        setString(std::string(entered.size(), kPasswordStar), entered);
    else
        setString(entered);
    autoSetPox();
}

void VoCursorTextField::insertText(std::string_view text) {
    // Input that would pass the limit is refused whole, never cut: with 28 of 30 bytes used, a
    // three-byte character is dropped but two letters fit.
    if (entered.size() + text.size() > static_cast<size_t>(limitNum))
        return;
    entered += text;
    showEntered();
}

void VoCursorTextField::deleteBackward() {
    // Removes a whole character, so no broken UTF-8 tail is left. On an empty field it removes
    // nothing.
    entered.resize(entered.size() - lastCharacterLength(entered));
    showEntered();
}

void VoCursorTextField::keyboardWillShow(engine::Rect keyboard, float seconds) {
    engine::Node* holder = parent();
    if (!holder)
        return;
    const engine::Rect area = getRect();
    const engine::Rect field = nodeToWorld().apply(engine::Rect{area.origin + anchorInPoints(), area.size});
    const float keyboardTop = keyboard.top();
    // Moves the parent, so that the whole form rises with the field: a field bottom at 100 under a
    // keyboard top at 300 lifts it by 210. A field already clear stays put.
    if (field.bottom() < keyboardTop)
        holder->run(engine::moveTo(
            seconds, holder->position() + engine::Point{0, keyboardTop - field.bottom() + kKeyboardGap}));
}

void VoCursorTextField::keyboardWillHide(float seconds) {
    if (engine::Node* holder = parent())
        holder->run(engine::moveTo(seconds, engine::Point{}));
}

void VoCursorTextField::onEnter() {
    TextField::onEnter();
    engine::Director::shared().touches().add(*this, kTouchPriority, false);
}

void VoCursorTextField::onExit() {
    // Lets go of the keyboard before the field leaves the scene.
    detach();
    TextField::onExit();
    engine::Director::shared().touches().remove(*this);
}
