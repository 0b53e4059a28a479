#pragma once

// How a family of rules answers requests: each registers a handler per request id, with where the
// request is accepted. The server checks the link and the request's size before a handler runs, and
// saves the player afterwards when the handler changed it.

#include "Net/Protocol/Messages.h"
#include "practice/Link.h"
#include "practice/Refusal.h"

#include <functional>
#include <map>

namespace practice {

class Server;

/// Where a request is accepted.
enum class Where {
    LoginLink, // the login server
    GateLink,  // the game server, before its gate login
    Player,    // the game server, with a player logged in
    AnyLink,   // either server, logged in or not
};

struct Context {
    Server& server;
    Link& link;
    protocol::MsgId request;
    bool changed = false;

    Session& session() { return link.session(); }
    PlayerState& player() { return link.session().player; }
    uint32_t accountId() const { return link.session().accountId.value_or(0); }

    template <protocol::Message T>
    void send(const T& message) {
        link.send(message);
    }
    /// Answers the request with its reply carrying the code.
    void refuse(Refusal refusal);
    /// The player is saved when the request is done.
    void save() { changed = true; }
};

class Handlers {
public:
    using Run = std::function<void(Context&, protocol::Bytes body)>;
    struct Entry {
        Where where;
        Run run;
    };

    /// A request whose body lacks a field is refused before the handler sees it.
    template <protocol::Message Request, class Handle>
    void on(Where where, Handle handle) {
        entries[Request::kId] = {where, [handle](Context& context, protocol::Bytes body) {
                                     Request request{};
                                     protocol::Reader reader(body.subspan(protocol::kIdSize));
                                     request.fields(reader);
                                     if (reader.ended())
                                         return context.refuse(Refusal::BadRequest);
                                     handle(context, request);
                                 }};
    }

    const Entry* find(protocol::MsgId id) const {
        const auto found = entries.find(id);
        return found == entries.end() ? nullptr : &found->second;
    }

private:
    std::map<protocol::MsgId, Entry> entries;
};

// The families of rules, a file each.
void addLoginRules(Handlers& handlers);
void addLoadingRules(Handlers& handlers);
void addNamingRules(Handlers& handlers);
void addMapEntryRules(Handlers& handlers);
void addRoundRules(Handlers& handlers);
void addTutorialRules(Handlers& handlers);
void addChatRules(Handlers& handlers);
void addLandRules(Handlers& handlers);
void addServiceRules(Handlers& handlers);
void addTavernRules(Handlers& handlers);
void addEquipmentRules(Handlers& handlers);
void addTechnologyRules(Handlers& handlers);
void addBattleRules(Handlers& handlers);
void addCardRules(Handlers& handlers);
void addMissionRules(Handlers& handlers);
void addRankingRules(Handlers& handlers);
void addHeroRules(Handlers& handlers);
void addFormationRules(Handlers& handlers);
void addPackRules(Handlers& handlers);
void addPaymentRules(Handlers& handlers);
void addLevyRules(Handlers& handlers);

/// Puts the player on a map's start square.
void moveToMap(Context& context, int mapId);

/// Sends the reply of a request with a refusal code; a request without a reply gets nothing.
void sendRefusal(Link& link, protocol::MsgId request, protocol::ResultCode code);
/// The reply that answers a request, if it has one.
std::optional<protocol::MsgId> replyOf(protocol::MsgId request);

} // namespace practice
