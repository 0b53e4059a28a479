/*
 * Carries out the controls that act on a player, and keeps the ones that wait for a later moment.
 * A player control first turns the name into an account, then goes one of two ways. The value
 * setters go through changePlayer, which hands over the player and a link that is null when nobody
 * is online. The others need a live link from playerLink, and those that change the game build a
 * Context on it and call shared functions such as setOwner or addItem. Fixed rolls, fixed events
 * and request rules are queued here instead, and each is used up when it is taken.
 */
#include "practice/Controls.h"

#include "Config/ItemInfoManager.h"
#include "practice/Board.h"
#include "practice/Changes.h"
#include "practice/Land.h"
#include "practice/Missions.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/States.h"
#include "practice/World.h"

#include <fmt/format.h>

#include <algorithm>

namespace practice {

namespace {

using protocol::BaseProperty;

// The first listed server bears this name alone; later ones add their number, as in "Practice 2".
constexpr std::string_view kServerName = "Practice";
// The states name the list's "serverstate%d" texts.
constexpr uint8_t kServerOpen = 0;
constexpr uint8_t kServerClosed = 3;
/// As many as a list reply has room for, with names of any length.
constexpr int kMostListedServers = 50;

} // namespace

// Gives nothing for an unknown name. The callers test for that before they touch the store or a
// link, and report it as failure.
std::optional<uint32_t> Controls::accountOf(std::string_view who) {
    return server.store().findAccount(who);
}

// Sets an absolute value, but the client also gets the difference: going from 100 to 250 sends a
// change of 150 and the new value 250.
bool Controls::setBase(std::string_view who, BaseProperty property, int32_t value) {
    const auto account = accountOf(who);
    return account && server.changePlayer(*account, [&](PlayerState& player, Link* online) {
        int32_t before = 0;
        // Level has its own branch because it is held as 16 bits, while baseValue hands out
        // pointers to 32-bit fields.
        if (property == BaseProperty::Level) {
            before = player.base.level;
            player.base.level = static_cast<uint16_t>(value);
        } else if (int32_t* field = baseValue(player.base, property)) {
            before = *field;
            *field = value;
        } else {
            // A property without a field leaves the player as it was and sends nothing.
            return;
        }
        if (online)
            online->send(protocol::World2ClientPlayerBaseProChange{static_cast<uint16_t>(property),
                                                                   value - before, value, 0});
    });
}

bool Controls::setUserInfo(std::string_view who, uint32_t key, uint32_t value) {
    const auto account = accountOf(who);
    // The key is used directly as an index into the player's info, so it has to be checked before
    // the write. The last valid key is kLastUserInfo itself.
    if (!account || key > static_cast<uint32_t>(kLastUserInfo) ||
        key == static_cast<uint32_t>(UserInfoType::NeverFilled))
        return false;
    return server.changePlayer(*account, [&](PlayerState& player, Link* online) {
        player.info[key] = value;
        if (online)
            online->send(protocol::World2ClientUpdateUserInfo{key, value});
    });
}

bool Controls::setStage(std::string_view who, uint32_t stage) {
    return setUserInfo(who, static_cast<uint32_t>(UserInfoType::TutorialStage), stage);
}

// Fails for an unknown map as well as an unknown player, before anything changes. The server's own
// random generator is passed along for the placement.
bool Controls::setMap(std::string_view who, int mapId) {
    const auto account = accountOf(who);
    const Board* board = server.board(mapId);
    return account && board && server.changePlayer(*account, [&](PlayerState& player, Link* online) {
        placeOnMap(player, *board, server.chance());
        if (online)
            online->session().roundOpen = false;
    });
}

// The tile is not looked up on the board, so the caller has to pass one that exists there. Without
// a facing, the player keeps the present one.
bool Controls::setTile(std::string_view who, int tile, std::optional<uint8_t> facing) {
    const auto account = accountOf(who);
    return account && server.changePlayer(*account, [&](PlayerState& player, Link*) {
        player.tile = static_cast<int16_t>(tile);
        if (facing)
            player.facing = *facing;
    });
}

// First in, first out: after fixing 3 and then 5, the calls give 3, 5 and then nothing, which
// leaves the roll to the caller.
std::optional<int> Controls::takeFixedRoll() {
    if (nextRolls.empty())
        return std::nullopt;
    const int face = nextRolls.front();
    nextRolls.pop_front();
    return face;
}

std::optional<uint8_t> Controls::takeFixedEvent() {
    if (nextEvents.empty())
        return std::nullopt;
    const uint8_t kind = nextEvents.front();
    nextEvents.pop_front();
    return kind;
}

// Rules are appended, and verdictFor searches from the front, so an earlier rule for the same
// request is used up before a later one begins.
void Controls::refuse(protocol::MsgId request, protocol::ResultCode code, int times) {
    rules.push_back({request, {Verdict::Kind::Refuse, code, 0}, times});
}

void Controls::delay(protocol::MsgId request, uint32_t ms, int times) {
    rules.push_back({request, {Verdict::Kind::Delay, {}, ms}, times});
}

void Controls::swallow(protocol::MsgId request, int times) {
    rules.push_back({request, {Verdict::Kind::Swallow, {}, 0}, times});
}

void Controls::cut(protocol::MsgId request, int times) {
    rules.push_back({request, {Verdict::Kind::Cut, {}, 0}, times});
}

// Reads the session's player when there is a link, since that is the copy in play, and loads from
// the store only for a player who is offline.
std::optional<std::string> Controls::describe(std::string_view who) {
    const auto account = accountOf(who);
    if (!account)
        return std::nullopt;
    Link* online = server.playerLink(*account);
    const auto stored =
        online ? std::optional(online->session().player) : server.store().loadPlayer(*account);
    if (!stored)
        return std::nullopt;
    std::string text = fmt::format("gold {} money {} map {} tile {} lots", stored->base.gold,
                                   stored->base.money, stored->mapId, stored->tile);
    // Each lot adds one group after the word "lots": land 12 owned by camp 1 with building 0 reads
    // " 12:1:0".
    for (const protocol::PlayerBuildInfo& lot : stored->lots)
        text += fmt::format(" {}:{}:{}", lot.landNumber, lot.owner, lot.buildingId);
    return text;
}

// Asking spends a use, so call this once per request. With a refusal for 2 times and then a delay
// for 1 time on the same request, the first two calls refuse, the third delays and the fourth
// passes.
Controls::Verdict Controls::verdictFor(protocol::MsgId request) {
    for (auto rule = rules.begin(); rule != rules.end(); ++rule) {
        if (rule->request != request)
            continue;
        // Copied before the erase below, which destroys the rule.
        const Verdict verdict = rule->verdict;
        // The count drops after the match, so a rule added with 0 times still applies once.
        if (--rule->timesLeft <= 0)
            rules.erase(rule);
        return verdict;
    }
    return {};
}

bool Controls::addPawnState(std::string_view who, uint8_t camp, int16_t kind, uint8_t turns) {
    const auto account = accountOf(who);
    Link* link = account ? server.playerLink(*account) : nullptr;
    // The camp has to be the player's own, a rival's or a wanderer's on this player's board.
    if (!link || (camp != kPlayerCamp && !link->session().player.rival(camp) &&
                  !link->session().player.wanderer(camp)))
        return false;
    // No request stands behind this change, so the context carries an empty message id.
    Context context{server, *link, protocol::MsgId{}};
    addState(context, camp, static_cast<CardState>(kind), turns);
    server.store().savePlayer(*account, link->session().player);
    link->flush();
    return true;
}

bool Controls::setLot(std::string_view who, int tile, uint8_t camp, int32_t buildingId) {
    const auto account = accountOf(who);
    Link* link = account ? server.playerLink(*account) : nullptr;
    const Board* board = link ? server.board(link->session().player.mapId) : nullptr;
    // The order matters: contains has to hold before square may be asked for the tile.
    if (!board || !board->contains(tile) || board->square(tile).kind != MapBlockType::Land)
        return false;
    Context context{server, *link, protocol::MsgId{}};
    // The owner and the building are kept by land key, not by tile number.
    const int key = board->landKey(tile);
    setOwner(context, key, camp);
    // Camp 0 only sets the owner; the building id is ignored then.
    if (camp != 0)
        setBuilding(context, key, buildingId);
    server.store().savePlayer(*account, link->session().player);
    link->flush();
    return true;
}

bool Controls::giveItem(std::string_view who, int32_t baseId, uint8_t count) {
    const auto account = accountOf(who);
    Link* link = account ? server.playerLink(*account) : nullptr;
    if (!link)
        return false;
    Context context{server, *link, protocol::MsgId{}};
    // Whether the item found a place decides the answer, but the player is saved and the link
    // flushed either way.
    const bool given = addItem(context, baseId, count).has_value();
    server.store().savePlayer(*account, link->session().player);
    link->flush();
    return given;
}

bool Controls::packItem(std::string_view who, int32_t baseId, uint8_t count) {
    const auto account = accountOf(who);
    Link* link = account ? server.playerLink(*account) : nullptr;
    // An unknown item or a count of zero is turned away here, because keepInPack reports nothing
    // back.
    if (!link || !ItemInfoManager::Instance()->FindItemInfo(baseId) || count == 0)
        return false;
    Context context{server, *link, protocol::MsgId{}};
    keepInPack(context, baseId, count);
    link->flush();
    return true;
}

bool Controls::finishMission(std::string_view who, int32_t missionId) {
    const auto account = accountOf(who);
    Link* link = account ? server.playerLink(*account) : nullptr;
    if (!link)
        return false;
    Context context{server, *link, protocol::MsgId{}};
    // The qualifier is needed: inside this member the plain name finds Controls::finishMission and
    // hides the free function.
    const bool finished = practice::finishMission(context, missionId);
    link->flush();
    return finished;
}

bool Controls::healHeroes(std::string_view who) {
    const auto account = accountOf(who);
    Link* link = account ? server.playerLink(*account) : nullptr;
    if (!link)
        return false;
    Context context{server, *link, protocol::MsgId{}};
    // Only heroes below full health are changed and pushed. With none of them hurt the answer is
    // still true, as it only says that the player is online.
    for (protocol::Msg_PlayerHeroInfo& hero : link->session().player.heroes)
        if (hero.health < protocol::Msg_PlayerHeroInfo::kFullHealth) {
            hero.health = protocol::Msg_PlayerHeroInfo::kFullHealth;
            pushHero(context, hero, UpdateType::Update);
        }
    link->flush();
    return true;
}

bool Controls::dropLink(std::string_view who) {
    const auto account = accountOf(who);
    Link* link = account ? server.playerLink(*account) : nullptr;
    if (link)
        link->close();
    return link != nullptr;
}

bool Controls::pushFrame(std::string_view who, protocol::Bytes body) {
    const auto account = accountOf(who);
    Link* link = account ? server.playerLink(*account) : nullptr;
    if (link) {
        link->sendBody(body);
        link->flush();
    }
    return link != nullptr;
}

// The same as pushFrame, but the bytes go through sendRaw instead of sendBody.
bool Controls::pushRaw(std::string_view who, protocol::Bytes bytes) {
    const auto account = accountOf(who);
    Link* link = account ? server.playerLink(*account) : nullptr;
    if (link) {
        link->sendRaw(bytes);
        link->flush();
    }
    return link != nullptr;
}

bool ListedServer::closed() const {
    return state == kServerClosed;
}

// Starts with one open server. As listServers turns down a count below 1 without touching the
// list, the list is never empty afterwards.
Controls::Controls(Server& server) : server(server) {
    listServers(1, {});
}

bool Controls::listServers(int count, const std::vector<int16_t>& closed) {
    if (count < 1 || count > kMostListedServers)
        return false;
    // All numbers are checked before the list is cleared, so a refused call leaves the old list
    // whole.
    for (int16_t id : closed)
        if (id < 1 || id > count)
            return false;
    listed.clear();
    for (int number = 1; number <= count; ++number) {
        const auto id = static_cast<int16_t>(number);
        // With 3 servers and 2 closed, the list is "Practice" open, "Practice 2" closed and
        // "Practice 3" open. A number given twice in closed makes no difference.
        const bool shut = std::ranges::find(closed, id) != closed.end();
        listed.push_back({id, id == 1 ? std::string(kServerName) : fmt::format("{} {}", kServerName, id),
                          shut ? kServerClosed : kServerOpen});
    }
    return true;
}

// The pointer leads into the list and holds only until the next successful listServers.
const ListedServer* Controls::listedServer(int16_t id) const {
    const auto found = std::ranges::find(listed, id, &ListedServer::id);
    return found == listed.end() ? nullptr : &*found;
}

// The name has to match exactly, case included.
std::optional<Refusal> refusalNamed(std::string_view name) {
    for (const RefusalName& refusal : kRefusals)
        if (refusal.name == name)
            return refusal.code;
    return std::nullopt;
}

} // namespace practice
