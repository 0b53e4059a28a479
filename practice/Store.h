#pragma once

// The accounts and their players, in one SQLite file. Each change is one transaction, so a kill leaves
// every player as it was before a request or as it is after it. Passwords are kept only as hashes.

#include "practice/PlayerState.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace practice {

class Store {
public:
    /// Opens or makes "accounts.db" in the folder; nothing when that fails, with the reason in `error`.
    static std::unique_ptr<Store> open(const std::filesystem::path& folder, std::string& error);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    enum class Login { Accepted, WrongPassword, Failed };
    /// An own account: the first login with a name makes it, with that password.
    Login ownAccount(std::string_view name, std::string_view password, uint32_t& accountId);
    /// A platform account, taken on trust and made at its first login.
    std::optional<uint32_t> platformAccount(uint32_t platform, uint32_t userId);
    /// A new own account with a name of the server's choosing.
    std::optional<uint32_t> issueAccount(std::string_view password, std::string& name);

    /// An account by its number or its name (platform accounts are named "platform:user").
    std::optional<uint32_t> findAccount(std::string_view numberOrName);

    std::optional<PlayerState> loadPlayer(uint32_t accountId);
    /// Writes the whole player in one transaction; false when the name is taken or the write failed.
    bool savePlayer(uint32_t accountId, PlayerState& player);
    bool nameTaken(std::string_view name, uint32_t exceptAccount);

    /// Keeps a fight report of an account at a battle point, the newest few of each point; the report's
    /// GUID is given here. Nothing when it cannot be kept.
    std::optional<int64_t> keepReport(uint32_t accountId, int32_t battlePoint,
                                      protocol::Msg_FightReportInfo& report);
    /// A report kept for the account, by its GUID or as the number-th newest (from 1) of a battle point.
    std::optional<protocol::Msg_FightReportInfo> report(uint32_t accountId, int64_t guid);
    std::optional<protocol::Msg_FightReportInfo> reportAt(uint32_t accountId, int32_t battlePoint,
                                                          int number);

    /// A payment the store reported: it waits for its account's confirmation or next login. False for an
    /// order known already, an unknown account, an empty order or nothing paid.
    bool notePayment(std::string_view order, uint32_t accountId, int32_t money);
    struct Payment {
        std::string order;
        int32_t money = 0;
    };
    /// Whether an order of the account was credited; nothing when the store never reported it.
    std::optional<bool> paymentCredited(std::string_view order, uint32_t accountId);
    /// The account's payments not credited yet.
    std::vector<Payment> pendingPayments(uint32_t accountId);
    /// Credits payments and saves the player in one transaction, so each is credited exactly once.
    bool creditPayments(uint32_t accountId, const std::vector<std::string>& orders, PlayerState& player);

    /// The server's clock and the wall clock at one moment, in milliseconds.
    struct Clock {
        uint32_t serverMs = 0;
        int64_t wallMs = 0;
    };
    /// The clock as it was last saved; nothing for a new store.
    std::optional<Clock> savedClock();
    /// Where the clock is read; it is saved with every change of a player, so a restart goes on from it.
    void keepClock(std::function<Clock()> read) { clockNow = std::move(read); }
    bool saveClock();

    /// The ranking of the real players: rank to account.
    std::vector<std::pair<uint16_t, uint32_t>> rankedPlayers();
    /// Saves the players whose ranks changed, with their ranks, in one transaction.
    bool saveRanks(const std::vector<std::pair<uint32_t, PlayerState*>>& players);

private:
    explicit Store(sqlite3* db) : db(db) {}
    bool run(const char* sql);
    bool writePlayer(uint32_t accountId, PlayerState& player);
    bool writeClock();
    std::optional<uint32_t> insertAccount(std::string_view name, std::string_view hash, uint32_t platform,
                                          uint32_t userId);

    sqlite3* db;
    std::function<Clock()> clockNow;
};

} // namespace practice
