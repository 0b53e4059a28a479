#include "engine/input/TextInput.h"

namespace engine {

void TextInput::attach(TextInputClient& client, Rect area) {
    fieldArea = area;
    if (attached == &client)
        return;
    // The field that loses the input method hears of it once the new one holds it.
    TextInputClient* previous = attached;
    attached = &client;
    if (previous)
        previous->detachedByOthers();
}

void TextInput::detach(const TextInputClient& client) {
    if (attached == &client)
        attached = nullptr;
}

void TextInput::insert(std::string_view text) {
    if (attached && !text.empty())
        attached->insertText(text);
}

void TextInput::deleteBackward() {
    if (attached)
        attached->deleteBackward();
}

void TextInput::returnPressed() {
    if (attached)
        attached->returnPressed();
}

} // namespace engine
