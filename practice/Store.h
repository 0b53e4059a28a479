#pragma once

// The accounts and their players, in one SQLite file. Each change is one transaction, so a kill leaves
// every player as it was before a request or as it is after it. Passwords are kept only as hashes.

#include "practice/PlayerState.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

    /// Credits an order once: true the first time the order is seen.
    bool creditOrder(std::string_view order, uint32_t accountId);

private:
    explicit Store(sqlite3* db) : db(db) {}
    bool run(const char* sql);
    std::optional<uint32_t> insertAccount(std::string_view name, std::string_view hash, uint32_t platform,
                                          uint32_t userId);

    sqlite3* db;
};

} // namespace practice
