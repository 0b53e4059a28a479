// Fields that take typed text: the bare text field and the edit box.
#include "engine/controls/TextField.h"

#include "engine/base/Utf8.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <limits>

namespace engine {
namespace {

TextInput& input() {
    return Director::shared().textInput();
}

// The count is in characters, not bytes, so a letter that takes several bytes is removed whole.
// Empty text is returned as it is, because count - 1 would wrap round to a huge size_t.
std::string_view withoutLastCharacter(std::string_view text) {
    const size_t count = countCharacters(text);
    return count == 0 ? text : cutToCharacters(text, count - 1);
}

} // namespace

// --- TextField --------------------------------------------------------------------------------------------

TextField::~TextField() {
    // Goes straight to the input method and not through detach(), so onDetach is not called from
    // the destructor.
    input().detach(*this);
}

bool TextField::init(std::string_view placeholder, std::string_view fontName, float fontSize, Size dimensions,
                     HAlign hAlign, VAlign vAlign) {
    hint = placeholder;
    return Label::init(hint, fontName, fontSize, dimensions, hAlign, vAlign);
}

// The typed text and the label's string are kept apart: with nothing typed the label shows the
// hint, while text() still returns an empty string.
void TextField::setText(std::string_view newText) {
    typed = newText;
    setString(typed.empty() ? hint : typed);
}

void TextField::setPlaceholder(std::string_view text) {
    hint = text;
    if (typed.empty())
        setString(hint);
}

void TextField::attach() {
    input().attach(*this, nodeToWorld().apply(Rect{{}, contentSize()}));
    if (onAttach)
        onAttach();
}

// Only the current client gets past the check, so a field that is not attached can be detached
// without onDetach being called.
void TextField::detach() {
    if (!isAttached())
        return;
    input().detach(*this);
    if (onDetach)
        onDetach();
}

bool TextField::isAttached() const {
    return input().client() == this;
}

// When onInsert returns true, nothing is appended here; the owner has either refused the text or
// changed the field itself through setText.
void TextField::insertText(std::string_view text) {
    if (onInsert && onInsert(text))
        return;
    setText(typed + std::string(text));
}

void TextField::deleteBackward() {
    if (onDelete && onDelete())
        return;
    setText(withoutLastCharacter(typed));
}

void TextField::keyboardWillShow(Rect keyboard, float seconds) {
    if (onKeyboardWillShow)
        onKeyboardWillShow(keyboard, seconds);
}

void TextField::keyboardWillHide(float seconds) {
    if (onKeyboardWillHide)
        onKeyboardWillHide(seconds);
}

// The field gives up the input method before it leaves the stage; otherwise typed text would still
// be sent to it there.
void TextField::onExit() {
    detach();
    Label::onExit();
}

// --- EditBox ----------------------------------------------------------------------------------------------

namespace {

// The text keeps this far from the box's left and right edges.
constexpr float kTextMargin = 6;
// Half of the lowest int lies far beneath the label, which is added without a depth of its own.
constexpr int kBackgroundDepth = std::numeric_limits<int>::min() / 2;

} // namespace

// Unlike endEditing(), this tells the delegate nothing about an edit that was still going on.
EditBox::~EditBox() {
    input().detach(*this);
}

bool EditBox::init(Size size, std::string_view backgroundFrame) {
    return init(size, SpriteFrames::shared().frame(backgroundFrame));
}

// The content size must be set before setFont(), which reads it to lay out the label. That call
// also creates the first label, using the default font members.
bool EditBox::init(Size size, Ref<SpriteFrame> backgroundFrame) {
    setAnchor(anchors::kCenter);
    setContentSize(size);
    auto background = NineSlice::create(std::move(backgroundFrame));
    background->setContentSize(size);
    background->setPosition(size.center());
    addChild(std::move(background), kBackgroundDepth);
    setFont(fontName, fontSize);
    return true;
}

// Changing the font replaces the label. The text, hint and colors live in the box itself, so
// showText() can fill the new label with them. In a box 200 wide the label gets 200 - 2 * 6 = 188,
// and a box narrower than 12 gets 0 rather than a negative width.
void EditBox::setFont(std::string_view name, float size) {
    fontName = name;
    fontSize = size;
    if (shownText)
        shownText->removeFromParent();
    const Size box = contentSize();
    auto label =
        Label::create("", fontName, fontSize, Size{std::max(0.0f, box.width - 2 * kTextMargin), box.height},
                      HAlign::Left, VAlign::Center);
    label->setAnchor(anchors::kLeft);
    label->setPosition(kTextMargin, box.height / 2);
    // The plain pointer has to be taken before the move empties the reference. From then on the
    // box's children keep the label alive.
    shownText = label.get();
    addChild(std::move(label));
    showText();
}

// Text set from code is cut to the limit like typed text, but the delegate is not told. With a
// limit of 3, "abcde" becomes "abc". A limit set later does not shorten a text that is already
// there.
void EditBox::setText(std::string_view text) {
    value = limit > 0 ? cutToCharacters(text, static_cast<size_t>(limit)) : text;
    showText();
}

void EditBox::setPlaceholder(std::string_view text) {
    hint = text;
    showText();
}

void EditBox::setFontColor(Color color) {
    textColor = color;
    showText();
}

void EditBox::showText() {
    if (!shownText)
        return;
    if (value.empty()) {
        shownText->setString(hint);
        shownText->setColor(hintColor);
        return;
    }
    shownText->setString(value);
    shownText->setColor(textColor);
}

// The priority is also stored, because onEnter() registers the box anew each time and passes it
// on.
void EditBox::setTouchPriority(int newPriority) {
    priority = newPriority;
    Director::shared().touches().setPriority(*this, priority);
}

Rect EditBox::worldRect() const {
    return nodeToWorld().apply(Rect{{}, contentSize()});
}

// The flag is raised before the calls out, so a delegate that calls beginEditing() again from
// editingBegan returns at once.
void EditBox::beginEditing() {
    if (!enabled_ || editing)
        return;
    editing = true;
    input().attach(*this, worldRect());
    if (listener)
        listener->editingBegan(*this);
}

// The flag drops before the calls out, so a nested endEditing() or detachedByOthers() returns
// early and editingEnded is reported once for each edit.
void EditBox::endEditing() {
    if (!editing)
        return;
    editing = false;
    input().detach(*this);
    if (listener)
        listener->editingEnded(*this);
}

bool EditBox::touchBegan(const Touch& touch) {
    const bool inside = enabled_ && isShownOnScreen() && worldRect().contains(touch.location);
    // A tap anywhere else ends the editing and goes on to whatever lies there.
    if (!inside)
        endEditing();
    return inside;
}

// Editing starts when the finger lifts, and only if it is still over the box; sliding off first
// leaves the box as it was. beginEditing() checks again that the box is enabled.
void EditBox::touchEnded(const Touch& touch) {
    if (worldRect().contains(touch.location))
        beginEditing();
}

// Only as many characters as still fit are taken: with a limit of 10 and 8 characters present,
// room is 2 and "abcde" adds "ab". The min keeps the subtraction from wrapping when the limit was
// lowered below the present length. If nothing fits, the delegate is not told.
void EditBox::insertText(std::string_view text) {
    std::string_view accepted = text;
    if (limit > 0) {
        const size_t room =
            static_cast<size_t>(limit) - std::min(countCharacters(value), static_cast<size_t>(limit));
        accepted = cutToCharacters(text, room);
    }
    if (accepted.empty())
        return;
    value += accepted;
    showText();
    if (listener)
        listener->textChanged(*this, value);
}

void EditBox::deleteBackward() {
    if (value.empty())
        return;
    value = withoutLastCharacter(value);
    showText();
    if (listener)
        listener->textChanged(*this, value);
}

// The delegate may remove the box from its parent here. The extra reference keeps it alive until
// endEditing() has run.
void EditBox::returnPressed() {
    const Ref<Node> keep = handle();
    if (listener)
        listener->returnPressed(*this);
    endEditing();
}

// Does what endEditing() does, but without detaching, since the input method has already let go of
// this box.
void EditBox::detachedByOthers() {
    if (!editing)
        return;
    editing = false;
    if (listener)
        listener->editingEnded(*this);
}

void EditBox::onEnter() {
    Director::shared().touches().add(*this, priority, true);
    Node::onEnter();
}

// Editing ends first, while the box is still registered and on stage, so the delegate hears
// editingEnded before the box leaves.
void EditBox::onExit() {
    endEditing();
    Director::shared().touches().remove(*this);
    Node::onExit();
}

} // namespace engine
