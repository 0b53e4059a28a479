#pragma once

// What the feature pages say and where: interface texts by key, formatted through the checked
// formatter, and the floating messages that go to the board.

#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Widget/UIType.h"

#include <string>
#include <string_view>

namespace engine {
class Node;
}

/// The interface text of `key` with its places filled from `args`.
template <class... Args>
std::string textOf(std::string_view key, const Args&... args) {
    return formatText(uiText(key), args...);
}

/// Where the pages' floating messages go: the board's scene, or the running scene when there is no board.
engine::Node* boardMessageNode();
/// A floating message with this text, on the board unless told where.
void showHover(std::string_view text, engine::Node* on = boardMessageNode());
/// A message of a type that brings its own text (not enough money, gold or room) on `parent`.
void showMessage(MessageBoxType type, engine::Node* parent);
