#pragma once

// The test controls: what a test, `drive` or a developer does to the practice server from its host.
// They are a C++ interface and one line command per control (`command`, whose forms `help` lists);
// nothing of them is reachable over the network.

#include "Net/Protocol/Messages.h"
#include "practice/Refusal.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace practice {

class Server;

/// A game server as the login server lists it. Every open one leads to this server's one world.
struct ListedServer {
    int16_t id;
    std::string name;
    uint8_t state;

    bool closed() const;
};

class Controls {
public:
    explicit Controls(Server& server);

    // A player's values; an online player's client is told at once.
    bool setBase(std::string_view who, protocol::BaseProperty property, int32_t value);
    bool setUserInfo(std::string_view who, uint32_t key, uint32_t value);
    bool setStage(std::string_view who, uint32_t stage);
    bool setMap(std::string_view who, int mapId);
    bool setTile(std::string_view who, int tile, std::optional<uint8_t> facing = std::nullopt);

    /// The face of the next roll that is not fixed yet, whoever rolls.
    void fixNextRoll(int face) { nextRolls.push_back(face); }
    std::optional<int> takeFixedRoll();
    /// The kind of the next random event that is not fixed yet, whoever meets it.
    void fixNextEvent(uint8_t kind) { nextEvents.push_back(kind); }
    std::optional<uint8_t> takeFixedEvent();
    /// Rivals play a card at every chance, not now and then.
    void setEagerCards(bool on) { eagerCards = on; }
    bool cardsEagerly() const { return eagerCards; }

    void refuse(protocol::MsgId request, protocol::ResultCode code, int times = 1);
    void delay(protocol::MsgId request, uint32_t ms, int times = 1);
    void swallow(protocol::MsgId request, int times = 1);
    void cut(protocol::MsgId request, int times = 1);

    /// "gold G money J map M tile T lots N:OWNER:BUILDING ...", as the server holds the player; nothing for
    /// no such player.
    std::optional<std::string> describe(std::string_view who);

    /// Puts a card state on a pawn of an online player's board, as a card would.
    bool addPawnState(std::string_view who, uint8_t camp, int16_t kind, uint8_t turns);

    /// Puts an item into an online player's bag, as a gain would.
    bool giveItem(std::string_view who, int32_t baseId, uint8_t count);
    bool setLot(std::string_view who, int tile, uint8_t camp, int32_t buildingId);
    /// Into the temporary pack, as a full bag keeps a prize there.
    bool packItem(std::string_view who, int32_t baseId, uint8_t count);
    /// Finishes a mission the online player holds open, as its deeds would.
    bool finishMission(std::string_view who, int32_t missionId);
    /// Brings every hero of the online player back to full health, as a hospital would.
    bool healHeroes(std::string_view who);

    /// How far apart a round's batches leave; 0 sends the round in one write.
    void paceBatches(uint32_t ms) { batchPause = ms; }
    uint32_t batchPauseMs() const { return batchPause; }
    /// A wanderer of that kind (its number as the rules keep it) arrives at the end of the next round.
    void forceArrival(uint8_t kind) { arrival = kind; }
    std::optional<uint8_t> takeForcedArrival() { return std::exchange(arrival, std::nullopt); }

    /// The login server lists `count` servers, numbered from 1; those in `closed` refuse to be chosen.
    /// False, and nothing changes, for no server or a closed number that is not listed.
    bool listServers(int count, const std::vector<int16_t>& closed);
    const std::vector<ListedServer>& servers() const { return listed; }
    /// The listed server of that number, if any.
    const ListedServer* listedServer(int16_t id) const;

    bool dropLink(std::string_view who);
    bool pushFrame(std::string_view who, protocol::Bytes body);
    bool pushRaw(std::string_view who, protocol::Bytes bytes);

    /// Runs one line command; the answer is "ok", what was asked for, or says what was wrong.
    std::string command(std::string_view line);
    /// The line commands' forms and what each does, a line each, every line after `indent`.
    static std::string help(std::string_view indent = {});

    /// What becomes of a request that arrives now.
    struct Verdict {
        enum class Kind { Pass, Refuse, Delay, Swallow, Cut } kind = Kind::Pass;
        protocol::ResultCode code{};
        uint32_t delayMs = 0;
    };
    Verdict verdictFor(protocol::MsgId request);

    /// Once asked to, keeps every request that arrives, in order, for a test to read what a client sent.
    void recordRequests() { recording = true; }
    void noteRequest(protocol::MsgId request) {
        if (recording)
            seen.push_back(request);
    }
    const std::vector<protocol::MsgId>& requestsSeen() const { return seen; }

private:
    struct Rule {
        protocol::MsgId request;
        Verdict verdict;
        int timesLeft;
    };

    std::optional<uint32_t> accountOf(std::string_view who);

    Server& server;
    std::vector<Rule> rules;
    std::deque<int> nextRolls;
    std::deque<uint8_t> nextEvents;
    bool eagerCards = false;
    uint32_t batchPause = 0;
    std::optional<uint8_t> arrival;
    bool recording = false;
    std::vector<protocol::MsgId> seen;
    std::vector<ListedServer> listed;
};

} // namespace practice
