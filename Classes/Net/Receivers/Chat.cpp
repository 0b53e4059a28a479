/*
 * Takes in chat lines, the answers to sent ones, and prompt pushes. A received line goes through
 * GameData first, and what comes back from there is handed to the chat window and the small strip,
 * whichever of them are open. A prompt goes straight to the board.
 */
#include "Net/Receivers/Chat.h"

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Net/Protocol/Chat.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/UILayer/SysUILayer/CharLayer.h"
#include "Scene/UILayer/SysUILayer/CharSmallLayer.h"
#include "Widget/UIManager.h"

#include <array>

using namespace protocol;

// A line that went needs no answer; a refused one says why.
void ProcessSendChatResult(Bytes body) {
    const auto reply = decode<World2ClientSendChatResult>(body);
    if (!succeeded(reply.result))
        showResultError(reply.result);
}

void ProcessRecvChat(Bytes body) {
    const auto line = decode<World2ClientRecvChat>(body);
    // Chat is neither kept nor shown before the board.
    if (GameMain::Instance()->getGameState() != GameMain::GAMESTATE_GAMEMAP)
        return;
    CharMsg message;
    message.name.assignTerminated(line.sender.view());
    message.text.assignTerminated(line.text.view());
    message.channel = line.channel;
    // An empty answer means there is nothing to show, so neither view is touched.
    const auto shown = GameData::Instance()->OnGetCharInfo(message);
    if (!shown)
        return;
    UIManager& ui = *UIManager::Instance();
    // The two views are looked up separately: either can be missing without keeping the line from
    // the other.
    if (auto* window = ui.layer<CharLayer>(UITYPE_CHAR))
        window->getServerSend(*shown);
    if (auto* strip = ui.layer<CharSmallLayer>(UITYPE_CHAR_SMALL))
        strip->getServerSend(&*shown);
}

void ProcessPromptUpdateResult(Bytes body) {
    const auto push = decode<World2ClientPromptUpdate>(body);
    // Without a live board the push is decoded and dropped; nothing is kept for later.
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->OnPromptUpdateResult(push);
}

// The array takes its length from the rows, so a new receiver needs just one more line here.
std::span<const ReceiverRow> chatReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::SendChatResult, ProcessSendChatResult},
        ReceiverRow{MsgId::RecvChat, ProcessRecvChat},
        ReceiverRow{MsgId::PromptUpdate, ProcessPromptUpdateResult},
    };
    return rows;
}
