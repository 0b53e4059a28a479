#pragma once

#include "engine/input/TextInput.h"
#include "engine/input/Touch.h"
#include "engine/text/Label.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// A label that takes typed text through the input method once attached. What it does with the text is
/// up to its owner (`onInsert`, `onDelete`); by default it appends and deletes whole characters.
class TextField : public Factory<TextField, Label>, public TextInputClient {
public:
    ~TextField() override;
    bool init(std::string_view placeholder, std::string_view fontName, float fontSize, Size dimensions = {},
              HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Center);

    /// The text typed so far (the label may show something else, such as stars).
    const std::string& text() const { return typed; }
    void setText(std::string_view text);
    const std::string& placeholder() const { return hint; }
    void setPlaceholder(std::string_view text);
    void attach();
    void detach();
    bool isAttached() const;

    /// Return true to say the insertion or deletion was handled (the field then does nothing itself).
    std::function<bool(std::string_view)> onInsert;
    std::function<bool()> onDelete;
    std::function<void()> onAttach, onDetach;
    std::function<void(Rect keyboard, float seconds)> onKeyboardWillShow;
    std::function<void(float seconds)> onKeyboardWillHide;

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void keyboardWillShow(Rect keyboard, float seconds) override;
    void keyboardWillHide(float seconds) override;
    void onExit() override;

private:
    std::string typed;
    std::string hint;
};

struct SpriteFrame;
class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editingBegan(EditBox&) {}
    virtual void editingEnded(EditBox&) {}
    virtual void textChanged(EditBox&, std::string_view) {}
    virtual void returnPressed(EditBox&) {}
};

/// A box on a nine-slice picture that edits a line of text when tapped, limited in characters.
class EditBox : public Factory<EditBox, Node>, public TouchHandler, public TextInputClient {
public:
    ~EditBox() override;
    bool init(Size size, std::string_view backgroundFrame);
    /// On a picture that is not in the frame cache, such as a whole file.
    bool init(Size size, Ref<SpriteFrame> background);

    const std::string& text() const { return value; }
    void setText(std::string_view text);
    void setPlaceholder(std::string_view text);
    void setFont(std::string_view fontName, float fontSize);
    void setFontColor(Color color);
    /// In characters, not bytes; 0 for no limit.
    void setMaxLength(int characters) { limit = characters; }
    void setDelegate(EditBoxDelegate* delegate) { listener = delegate; }
    void setTouchPriority(int priority);
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Starts or ends editing, as a tap does.
    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing; }

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void returnPressed() override;
    void detachedByOthers() override;
    void onEnter() override;
    void onExit() override;

private:
    void showText();
    Rect worldRect() const;

    std::string value;
    std::string hint;
    int limit = 0;
    EditBoxDelegate* listener = nullptr;
    int priority = 0;
    bool enabled_ = true;
    bool editing = false;
    Label* shownText = nullptr;
    std::string fontName;
    float fontSize = 20;
    Color textColor = kWhite, hintColor{160, 160, 160};
};

} // namespace engine
