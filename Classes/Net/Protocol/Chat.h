#pragma once

// Chat lines and announcements.

#include "Net/Protocol/Codec.h"

#include <string>

namespace protocol {

/// The private channel, the only one with a target name.
constexpr uint8_t kPrivateChannel = 2;

struct Client2WorldSendChat {
    static constexpr MsgId kId = MsgId::SendChat;
    uint8_t channel{};
    FixedText<32> target; // at most 31 bytes
    FixedText<80> text;   // at most 79 bytes

    void fields(auto& io) { io(channel, target, text); }
};

/// Its result is not examined.
struct World2ClientSendChatResult {
    static constexpr MsgId kId = MsgId::SendChatResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientRecvChat {
    static constexpr MsgId kId = MsgId::RecvChat;
    uint8_t channel{};
    FixedText<32> sender;
    FixedText<80> text;

    void fields(auto& io) { io(channel, sender, text); }
};

/// A received chat line as the game-data store keeps it; both texts stay terminated.
struct CharMsg {
    FixedText<32> name;
    FixedText<80> text;
    int32_t channel{};
};

struct Client2WorldGetAnnounce {
    static constexpr MsgId kId = MsgId::GetAnnounce;
    uint8_t zero{};

    void fields(auto& io) { io(zero); }
};

/// The two kinds of announcement.
enum class PromptType : int16_t { BarLine = 1, BoardText = 2 };

struct World2ClientPromptUpdate {
    static constexpr MsgId kId = MsgId::PromptUpdate;
    int16_t type{}; // a PromptType
    int16_t carried{};
    std::string text;

    void fields(auto& io) { io(type, carried, text); }
};

} // namespace protocol
