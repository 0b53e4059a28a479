#pragma once

#include "engine/base/Geometry.h"

#include <string_view>

namespace engine {

/// What a text field implements to receive typed text through the input method.
class TextInputClient {
public:
    virtual ~TextInputClient() = default;
    /// Whole characters in UTF-8, as the input method commits them.
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    /// Return or Enter.
    virtual void returnPressed() {}
    /// The on-screen keyboard is about to cover `keyboard` (design units), taking `seconds` to slide in.
    virtual void keyboardWillShow(Rect /*keyboard*/, float /*seconds*/) {}
    virtual void keyboardWillHide(float /*seconds*/) {}
    virtual void detachedByOthers() {}
};

/// The one input method of the process: at most one client is attached at a time.
class TextInput {
public:
    /// Detaches the previous client first. The host then starts composing text (IME) at `area`.
    void attach(TextInputClient& client, Rect area);
    void detach(const TextInputClient& client);
    TextInputClient* client() const { return attached; }
    bool isActive() const { return attached != nullptr; }
    /// The area of the attached field, in design units, for the IME's candidate window.
    Rect area() const { return fieldArea; }

    /// Fed by the host.
    void insert(std::string_view text);
    void deleteBackward();
    void returnPressed();

private:
    TextInputClient* attached = nullptr;
    Rect fieldArea;
};

} // namespace engine
