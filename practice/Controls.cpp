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
#include <charconv>
#include <span>
#include <sstream>

namespace practice {

namespace {

using protocol::BaseProperty;

constexpr std::string_view kServerName = "Practice";
// The states name the list's "serverstate%d" texts.
constexpr uint8_t kServerOpen = 0;
constexpr uint8_t kServerClosed = 3;
/// As many as a list reply has room for, with names of any length.
constexpr int kMostListedServers = 50;

struct BaseName {
    std::string_view name;
    BaseProperty property;
};

constexpr BaseName kBaseNames[] = {
    {"gold", BaseProperty::Gold},
    {"money", BaseProperty::Money},
    {"exp", BaseProperty::Exp},
    {"renown", BaseProperty::Renown},
    {"troops", BaseProperty::Troops},
    {"heropoints", BaseProperty::HeroPoints},
    {"level", BaseProperty::Level},
    {"renownblue", BaseProperty::RenownBlue},
    {"renownpurple", BaseProperty::RenownPurple},
    {"renowngold", BaseProperty::RenownGold},
};

template <class Number>
std::optional<Number> numberIn(std::string_view text) {
    Number number{};
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    const auto* end = text.data() + text.size();
    if (text.empty() || std::from_chars(text.data(), end, number, base).ptr != end)
        return std::nullopt;
    return number;
}

/// Every word from `first` on as a number, or nothing when one is not.
template <class Number>
std::optional<std::vector<Number>> numbersIn(std::span<const std::string> words, std::size_t first) {
    std::vector<Number> numbers;
    for (std::size_t i = first; i < words.size(); ++i) {
        const auto number = numberIn<Number>(words[i]);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::vector<uint8_t>> bytesIn(std::string_view hex) {
    std::vector<uint8_t> bytes;
    std::string digits;
    for (char c : hex)
        if (c != ' ')
            digits.push_back(c);
    if (digits.size() % 2 != 0)
        return std::nullopt;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const auto byte = numberIn<unsigned>(std::string("0x") + digits.substr(i, 2));
        if (!byte)
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(*byte));
    }
    return bytes;
}

} // namespace

std::optional<uint32_t> Controls::accountOf(std::string_view who) {
    return server.store().findAccount(who);
}

bool Controls::setBase(std::string_view who, BaseProperty property, int32_t value) {
    const auto account = accountOf(who);
    return account && server.changePlayer(*account, [&](PlayerState& player, Link* online) {
        int32_t before = 0;
        if (property == BaseProperty::Level) {
            before = player.base.level;
            player.base.level = static_cast<uint16_t>(value);
        } else if (int32_t* field = baseValue(player.base, property)) {
            before = *field;
            *field = value;
        } else {
            return;
        }
        if (online)
            online->send(protocol::World2ClientPlayerBaseProChange{static_cast<uint16_t>(property),
                                                                   value - before, value, 0});
    });
}

bool Controls::setUserInfo(std::string_view who, uint32_t key, uint32_t value) {
    const auto account = accountOf(who);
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

bool Controls::setMap(std::string_view who, int mapId) {
    const auto account = accountOf(who);
    const Board* board = server.board(mapId);
    return account && board && server.changePlayer(*account, [&](PlayerState& player, Link* online) {
        placeOnMap(player, *board, server.chance());
        if (online)
            online->session().roundOpen = false;
    });
}

bool Controls::setTile(std::string_view who, int tile, std::optional<uint8_t> facing) {
    const auto account = accountOf(who);
    return account && server.changePlayer(*account, [&](PlayerState& player, Link*) {
        player.tile = static_cast<int16_t>(tile);
        if (facing)
            player.facing = *facing;
    });
}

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
    for (const protocol::PlayerBuildInfo& lot : stored->lots)
        text += fmt::format(" {}:{}:{}", lot.landNumber, lot.owner, lot.buildingId);
    return text;
}

Controls::Verdict Controls::verdictFor(protocol::MsgId request) {
    for (auto rule = rules.begin(); rule != rules.end(); ++rule) {
        if (rule->request != request)
            continue;
        const Verdict verdict = rule->verdict;
        if (--rule->timesLeft <= 0)
            rules.erase(rule);
        return verdict;
    }
    return {};
}

bool Controls::addPawnState(std::string_view who, uint8_t camp, int16_t kind, uint8_t turns) {
    const auto account = accountOf(who);
    Link* link = account ? server.playerLink(*account) : nullptr;
    if (!link || (camp != kPlayerCamp && !link->session().player.rival(camp) &&
                  !link->session().player.wanderer(camp)))
        return false;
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
    if (!board || !board->contains(tile) || board->square(tile).kind != MapBlockType::Land)
        return false;
    Context context{server, *link, protocol::MsgId{}};
    const int key = board->landKey(tile);
    setOwner(context, key, camp);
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
    const bool given = addItem(context, baseId, count).has_value();
    server.store().savePlayer(*account, link->session().player);
    link->flush();
    return given;
}

bool Controls::packItem(std::string_view who, int32_t baseId, uint8_t count) {
    const auto account = accountOf(who);
    Link* link = account ? server.playerLink(*account) : nullptr;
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

bool Controls::pushRaw(std::string_view who, protocol::Bytes bytes) {
    const auto account = accountOf(who);
    Link* link = account ? server.playerLink(*account) : nullptr;
    if (link) {
        link->sendRaw(bytes);
        link->flush();
    }
    return link != nullptr;
}

std::string Controls::command(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    const auto rest = [&](std::size_t from) {
        std::string joined;
        for (std::size_t i = from; i < words.size(); ++i)
            joined += words[i];
        return joined;
    };
    const auto answer = [](bool done) { return std::string(done ? "ok" : "error: no such player or value"); };
    std::string usage = "error: unknown command '" + std::string(line) + "'";
    if (words.empty())
        return usage;
    const std::string& verb = words[0];

    if (verb == "set" && words.size() >= 4) {
        const std::string& who = words[1];
        const std::string& what = words[2];
        for (const BaseName& base : kBaseNames)
            if (what == base.name) {
                const auto value = numberIn<int32_t>(words[3]);
                return value ? answer(setBase(who, base.property, *value)) : usage;
            }
        if (what == "info" && words.size() >= 5) {
            const auto key = numberIn<uint32_t>(words[3]);
            const auto value = numberIn<uint32_t>(words[4]);
            return key && value ? answer(setUserInfo(who, *key, *value)) : usage;
        }
        const auto value = numberIn<int>(words[3]);
        if (!value)
            return usage;
        if (what == "stage")
            return answer(setStage(who, static_cast<uint32_t>(*value)));
        if (what == "map")
            return answer(setMap(who, *value));
        if (what == "tile") {
            std::optional<uint8_t> facing;
            if (words.size() >= 5) {
                facing = numberIn<uint8_t>(words[4]);
                if (!facing)
                    return usage;
            }
            return answer(setTile(who, *value, facing));
        }
        return usage;
    }
    if (verb == "roll" && words.size() >= 2) {
        const auto faces = numbersIn<int>(words, 1);
        if (!faces)
            return usage;
        for (int face : *faces)
            fixNextRoll(face);
        return "ok";
    }
    if (verb == "event" && words.size() >= 2) {
        const auto kinds = numbersIn<uint8_t>(words, 1);
        if (!kinds)
            return usage;
        for (uint8_t kind : *kinds)
            fixNextEvent(kind);
        return "ok";
    }
    if (verb == "cards" && words.size() == 2 && (words[1] == "always" || words[1] == "sometimes")) {
        setEagerCards(words[1] == "always");
        return "ok";
    }
    if ((verb == "refuse" || verb == "delay" || verb == "swallow" || verb == "cut") && words.size() >= 2) {
        const auto id = numberIn<uint16_t>(words[1]);
        if (!id)
            return usage;
        const auto request = static_cast<protocol::MsgId>(*id);
        const auto times = [&](std::size_t at) { return words.size() > at ? numberIn<int>(words[at]) : 1; };
        if (verb == "swallow" || verb == "cut") {
            const auto count = times(2);
            if (!count)
                return usage;
            verb == "swallow" ? swallow(request, *count) : cut(request, *count);
            return "ok";
        }
        if (verb == "delay") {
            const auto ms = words.size() > 2 ? numberIn<uint32_t>(words[2]) : std::nullopt;
            const auto count = times(3);
            if (!ms || !count)
                return usage;
            delay(request, *ms, *count);
            return "ok";
        }
        std::optional<uint16_t> code = static_cast<uint16_t>(Refusal::BadRequest);
        if (words.size() > 2) {
            const auto named = refusalNamed(words[2]);
            code = named ? std::optional(static_cast<uint16_t>(*named)) : numberIn<uint16_t>(words[2]);
        }
        const auto count = times(3);
        if (!code || !count)
            return usage;
        refuse(request, static_cast<protocol::ResultCode>(*code), *count);
        return "ok";
    }
    if (verb == "pace" && words.size() == 2) {
        const auto ms = numberIn<uint32_t>(words[1]);
        if (!ms)
            return usage;
        paceBatches(*ms);
        return "ok";
    }
    if (verb == "arrive" && words.size() == 2) {
        if (words[1] != "thief" && words[1] != "general")
            return usage;
        forceArrival(
            static_cast<uint8_t>(words[1] == "thief" ? Wanderer::Kind::Thief : Wanderer::Kind::General));
        return "ok";
    }
    if (verb == "state" && words.size() == 5) {
        const auto camp = numberIn<uint8_t>(words[2]);
        const auto kind = numberIn<int16_t>(words[3]);
        const auto turns = numberIn<uint8_t>(words[4]);
        if (!camp || !kind || !turns)
            return usage;
        return answer(addPawnState(words[1], *camp, *kind, *turns));
    }
    if (verb == "lot" && words.size() == 5) {
        const auto tile = numberIn<int>(words[2]);
        const auto camp = numberIn<uint8_t>(words[3]);
        const auto building = numberIn<int32_t>(words[4]);
        return tile && camp && building ? answer(setLot(words[1], *tile, *camp, *building)) : usage;
    }
    if ((verb == "give" || verb == "pack") && (words.size() == 3 || words.size() == 4)) {
        const auto item = numberIn<int32_t>(words[2]);
        const auto count = words.size() == 4 ? numberIn<uint8_t>(words[3]) : std::optional<uint8_t>(1);
        if (!item || !count)
            return usage;
        return answer(verb == "give" ? giveItem(words[1], *item, *count) : packItem(words[1], *item, *count));
    }
    if (verb == "finish" && words.size() == 3) {
        const auto mission = numberIn<int32_t>(words[2]);
        return mission ? answer(finishMission(words[1], *mission)) : usage;
    }
    if (verb == "servers" && words.size() >= 2) {
        const auto count = numberIn<int>(words[1]);
        std::vector<int16_t> closed;
        for (std::size_t i = 2; i < words.size(); ++i) {
            const auto id = numberIn<int16_t>(words[i]);
            if (!id)
                return usage;
            closed.push_back(*id);
        }
        if (!count)
            return usage;
        return listServers(*count, closed) ? "ok" : "error: no such server";
    }
    if (verb == "record" && words.size() == 1) {
        recordRequests();
        return "ok";
    }
    if (verb == "requests" && words.size() == 1) {
        std::string ids;
        for (protocol::MsgId id : seen)
            ids += fmt::format("{}{:#06x}", ids.empty() ? "" : " ", static_cast<uint16_t>(id));
        return ids;
    }
    if (verb == "show" && words.size() == 2) {
        const auto shown = describe(words[1]);
        return shown ? *shown : answer(false);
    }
    if (verb == "heal" && words.size() == 2)
        return answer(healHeroes(words[1]));
    if (verb == "drop" && words.size() == 2)
        return answer(dropLink(words[1]));
    if ((verb == "push" || verb == "push-raw") && words.size() >= 3) {
        const auto bytes = bytesIn(rest(2));
        if (!bytes)
            return usage;
        return answer(verb == "push" ? pushFrame(words[1], *bytes) : pushRaw(words[1], *bytes));
    }
    return usage;
}

bool ListedServer::closed() const {
    return state == kServerClosed;
}

Controls::Controls(Server& server) : server(server) {
    listServers(1, {});
}

bool Controls::listServers(int count, const std::vector<int16_t>& closed) {
    if (count < 1 || count > kMostListedServers)
        return false;
    for (int16_t id : closed)
        if (id < 1 || id > count)
            return false;
    listed.clear();
    for (int number = 1; number <= count; ++number) {
        const auto id = static_cast<int16_t>(number);
        const bool shut = std::ranges::find(closed, id) != closed.end();
        listed.push_back({id, id == 1 ? std::string(kServerName) : fmt::format("{} {}", kServerName, id),
                          shut ? kServerClosed : kServerOpen});
    }
    return true;
}

const ListedServer* Controls::listedServer(int16_t id) const {
    const auto found = std::ranges::find(listed, id, &ListedServer::id);
    return found == listed.end() ? nullptr : &*found;
}

std::optional<Refusal> refusalNamed(std::string_view name) {
    for (const RefusalName& refusal : kRefusals)
        if (refusal.name == name)
            return refusal.code;
    return std::nullopt;
}

} // namespace practice
