#pragma once

// What every receiver shares. A receiver reads a body into a zeroed record (never beyond the body), acts
// on result 1002 and shows any other result as the error table's text.

#include "Net/Protocol/Codec.h"
#include "Widget/UIType.h"

#include <span>

namespace engine {
class Node;
}

/// A receiver: the body starts at the message id.
using Receiver = void (*)(protocol::Bytes body);

struct ReceiverRow {
    protocol::MsgId id;
    Receiver receive;
};

inline bool succeeded(protocol::ResultCode result) {
    return result == protocol::ResultCode::Success;
}

/// The error table's text for the code as a floating message on `where`; nothing for a code without a
/// text, or with nowhere to show it.
void showResultError(protocol::ResultCode result, engine::Node* where);
/// The same where the game shows errors now: on the board while it is shown, else on the running scene.
void showResultError(protocol::ResultCode result);
void removeWaitingBlanket();
/// The reply to the open message box's request of that type has come: the box may ask again.
void answerBox(MessageBoxType type);
/// The red marks of the open pages that point at something to do: the menu bar's.
void refreshWarningMarks();
