// Naming a new character, and the older create request that does the same.

#include "practice/Rules.h"
#include "practice/Server.h"

namespace practice {

namespace {

using namespace protocol;

// Both ends count: a naming request with figure 1 or 4 passes, one with 0 or 5 is refused before
// its name is looked at.
constexpr uint8_t kFirstFigure = 1;
constexpr uint8_t kLastFigure = 4;

/// Why a name cannot be taken, if it cannot.
std::optional<Refusal> nameRefusal(Context& context, std::string_view name) {
    // The search finds no character other than a space both in an empty name and in one made of
    // spaces alone; "a b" passes.
    if (name.empty() || name.find_first_not_of(' ') == std::string_view::npos)
        return Refusal::NameInvalid;
    if (name.find('\0') != std::string_view::npos)
        return Refusal::NameInvalid;
    // Bytes are counted, not letters: 14 pass and 15 do not. A longer name must never be stored,
    // because named() would go on taking the player for unnamed.
    if (name.size() > kLongestName)
        return Refusal::NameTooLong;
    if (context.server.store().nameTaken(name, context.accountId()))
        return Refusal::NameTaken;
    return std::nullopt;
}

// Sends the refusal itself, so a caller answers only when this returns true. It overwrites
// whatever name is there; both handlers therefore test named() first.
bool name(Context& context, std::string_view chosen, uint8_t figure) {
    if (const auto refusal = nameRefusal(context, chosen)) {
        context.refuse(*refusal);
        return false;
    }
    PlayerState& player = context.player();
    player.base.name = std::string(chosen);
    player.base.figure = figure;
    // The save comes before the caller reports success to the client.
    context.save();
    return true;
}

} // namespace

void addNamingRules(Handlers& handlers) {
    handlers.on<Client2WorldChangeName>(Where::Player, [](Context& context, const auto& request) {
        if (request.figure < kFirstFigure || request.figure > kLastFigure)
            return context.refuse(Refusal::BadRequest);
        if (context.player().named()) {
            // A name is chosen once; the same one sent again is answered again.
            if (context.player().base.name != request.name)
                return context.refuse(Refusal::BadRequest);
            return context.send(
                World2ClientChangeNameResult{ResultCode::Success, request.figure, request.name});
        }
        if (name(context, request.name, request.figure))
            context.send(World2ClientChangeNameResult{ResultCode::Success, request.figure, request.name});
    });

    // This request is given no choice of figure, so the first one is stored.
    handlers.on<Client2WorldCreatePlayer>(Where::Player, [](Context& context, const auto& request) {
        if (context.player().named()) {
            if (context.player().base.name != request.name.view())
                return context.refuse(Refusal::BadRequest);
            return context.send(World2ClientCreatePlayerResult{ResultCode::Success});
        }
        if (name(context, request.name.view(), kFirstFigure))
            context.send(World2ClientCreatePlayerResult{ResultCode::Success});
    });
}

} // namespace practice
