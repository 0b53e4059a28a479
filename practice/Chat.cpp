// Chat: every line goes to everyone on the game server, the speaker too; a private line only to the two.

#include "practice/Rules.h"
#include "practice/Server.h"

namespace practice {

namespace {

using namespace protocol;

} // namespace

void addChatRules(Handlers& handlers) {
    handlers.on<Client2WorldSendChat>(Where::Player, [](Context& context, const auto& request) {
        if (request.text.view().empty())
            return context.refuse(Refusal::BadRequest);
        World2ClientRecvChat line{request.channel, {}, request.text};
        line.sender.assignTerminated(context.player().base.name);
        const bool whisper = request.channel == kPrivateChannel;
        context.send(World2ClientSendChatResult{ResultCode::Success});
        for (Link* listener : context.server.playerLinks()) {
            const bool meant = !whisper || listener == &context.link ||
                               listener->session().player.base.name == request.target.view();
            if (!meant)
                continue;
            listener->send(line);
            listener->flush();
        }
    });
}

} // namespace practice
