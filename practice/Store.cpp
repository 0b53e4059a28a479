/*
 * Runs the Store's queries through short-lived Statements and groups writes that must stand or
 * fall together in a Transaction. Store::open starts libsodium, opens the SQLite file and applies
 * the schema before it hands out a Store. A player is stored as one blob by writePlayer, which
 * writes the clock first; savePlayer, creditPayments and saveRanks open the transaction around it.
 * SQLite does not nest BEGIN, so the write helpers open none themselves. A failed write comes back
 * as false or as an empty optional.
 */
#include "practice/Store.h"

#include "engine/base/Log.h"

#include <fmt/format.h>
#include <sodium.h>
#include <sqlite3.h>

#include <charconv>

namespace practice {

namespace {

// Runs at every open, so each statement has to be harmless on a file that already has its tables.
// IF NOT EXISTS also means that a column changed here does not reach an existing table. The UNIQUE
// and PRIMARY KEY rules do real work below: they refuse a second account or player with the same
// name, a repeated payment order, and two accounts on one rank.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    hash TEXT NOT NULL,
    platform INTEGER NOT NULL DEFAULT 0,
    platform_user INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS players (
    account INTEGER PRIMARY KEY REFERENCES accounts(id),
    name TEXT NOT NULL UNIQUE,
    state BLOB NOT NULL
);
CREATE TABLE IF NOT EXISTS payments (
    text TEXT PRIMARY KEY,
    account INTEGER NOT NULL,
    money INTEGER NOT NULL,
    credited INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS reports (
    guid INTEGER PRIMARY KEY,
    account INTEGER NOT NULL,
    point INTEGER NOT NULL,
    body BLOB NOT NULL
);
CREATE INDEX IF NOT EXISTS reports_of_point ON reports (account, point, guid);
CREATE TABLE IF NOT EXISTS clock (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    server_ms INTEGER NOT NULL,
    wall_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS ranks (
    rank INTEGER PRIMARY KEY,
    account INTEGER NOT NULL UNIQUE
);
)";

/// How many fights of a battle point are kept for replay.
constexpr int kReportsKept = 3;

/// A platform account has no password of its own.
constexpr const char* kNoPassword = "";
// Stands in the platform column of accounts that log in with a password here. It is bound as a
// 64-bit number, so the column holds 4294967295 and not -1.
constexpr uint32_t kOwnAccounts = 0xFFFFFFFF;

/// One prepared statement, finalised when it goes.
class Statement {
public:
    // A failed prepare is logged and leaves the statement null; step and done then return false,
    // so callers see it as no row or a failed write.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            engine::logError("practice server: {}", sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return statement != nullptr; }

    // Parameters count from 1, while the columns read below count from 0. The length is passed
    // along, so the text needs no closing zero, and SQLITE_TRANSIENT makes SQLite copy it, so the
    // caller's buffer may go right after the call.
    Statement& bind(int index, std::string_view text) {
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int index, int64_t number) {
        sqlite3_bind_int64(statement, index, number);
        return *this;
    }
    // The copy SQLite takes here is what allows a temporary vector, such as the result of
    // storeState or encodeReport, to be passed directly.
    Statement& bindBlob(int index, const std::vector<uint8_t>& bytes) {
        sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }

    /// True while there is a row.
    bool step() { return statement && sqlite3_step(statement) == SQLITE_ROW; }
    /// True when a statement without rows went through.
    bool done() { return statement && sqlite3_step(statement) == SQLITE_DONE; }

    int64_t number(int column) const { return sqlite3_column_int64(statement, column); }
    // The text is fetched before its byte count, so that the count belongs to the UTF-8 form. A
    // NULL column gives an empty string.
    std::string text(int column) const {
        const auto* bytes = sqlite3_column_text(statement, column);
        return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                                   static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                     : std::string();
    }
    // A view into SQLite's own memory, not a copy. It holds until the statement steps again or is
    // finalised, so it must be decoded while the Statement still lives.
    protocol::Bytes blob(int column) const {
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
        return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
    }

private:
    sqlite3_stmt* statement = nullptr;
};

/// Commits when told to, and rolls back otherwise.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : db(db) {
        // IMMEDIATE takes the write lock at the start, so a wait for another writer happens here
        // and not halfway through the changes.
        began = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Transaction() {
        if (began && !committed)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Returns false when BEGIN had failed too. After a failed COMMIT, committed stays false and
    // the destructor rolls back. Statements declared after the Transaction are destroyed before
    // it, so they are finalised by then.
    bool commit() {
        committed = began && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        return committed;
    }

private:
    sqlite3* db;
    bool began = false;
    bool committed = false;
};

// The hash text carries its own salt and cost settings, so nothing else has to be stored to verify
// it later. It is slow and takes much memory by design, and gives nothing when that memory cannot
// be had.
std::optional<std::string> hashPassword(std::string_view password) {
    std::string hash(crypto_pwhash_STRBYTES, '\0');
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    // libsodium fills a buffer of fixed size and ends the text with a zero; the padding after it
    // is cut off so that only the text reaches the database.
    hash.resize(hash.find('\0'));
    return hash;
}

} // namespace

std::unique_ptr<Store> Store::open(const std::filesystem::path& folder, std::string& error) {
    // sodium_init returns 1 when it has already run, so only a negative result is a failure.
    if (sodium_init() < 0) {
        error = "the password library cannot start";
        return nullptr;
    }
    std::error_code made;
    // The error code is not looked at: if the folder is missing, opening the file below fails and
    // gives the reason.
    std::filesystem::create_directories(folder, made);
    sqlite3* db = nullptr;
    const std::string path = (folder / "accounts.db").string();
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        error = fmt::format("cannot open {}: {}", path, db ? sqlite3_errmsg(db) : "no memory");
        // SQLite usually hands out a handle even when opening fails, and it has to be closed as
        // well. The message is read before that, as it belongs to the handle.
        sqlite3_close(db);
        return nullptr;
    }
    // From here the Store owns the handle, so an early return closes it. The constructor is
    // private, which rules out std::make_unique.
    std::unique_ptr<Store> store(new Store(db));
    // Another connection's lock is waited for up to 2000 ms before a statement fails. This is set
    // first so that it covers the set-up below too.
    sqlite3_busy_timeout(db, 2000);
    // With the write-ahead log, a commit survives the process being killed without waiting for the disk.
    if (!store->run("PRAGMA journal_mode=WAL") || !store->run("PRAGMA synchronous=NORMAL") ||
        !store->run(kSchema)) {
        error = fmt::format("cannot set up {}: {}", path, sqlite3_errmsg(db));
        return nullptr;
    }
    return store;
}

Store::~Store() {
    // sqlite3_close refuses while statements are open; here each Statement is local to a method
    // and is gone by now.
    sqlite3_close(db);
}

bool Store::run(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Gives nothing when the insert fails, which includes a name that is already taken. The id column
// is the table's rowid, so the last inserted rowid is the new account's number.
std::optional<uint32_t> Store::insertAccount(std::string_view name, std::string_view hash, uint32_t platform,
                                             uint32_t userId) {
    Statement insert(db, "INSERT INTO accounts (name, hash, platform, platform_user) VALUES (?, ?, ?, ?)");
    insert.bind(1, name).bind(2, hash).bind(3, int64_t{platform}).bind(4, int64_t{userId});
    if (!insert.done())
        return std::nullopt;
    return static_cast<uint32_t>(sqlite3_last_insert_rowid(db));
}

// A known name has its password verified, and an unknown one is registered on the spot. accountId
// is set only when the result is Accepted.
Store::Login Store::ownAccount(std::string_view name, std::string_view password, uint32_t& accountId) {
    Statement find(db, "SELECT id, hash FROM accounts WHERE name = ? AND platform = ?");
    find.bind(1, name).bind(2, int64_t{kOwnAccounts});
    if (find.step()) {
        const std::string hash = find.text(1);
        if (hash.empty() || crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) != 0)
            return Login::WrongPassword;
        accountId = static_cast<uint32_t>(find.number(0));
        return Login::Accepted;
    }
    // findAccount also reads digits as an account number, so a new name "12" is turned away as
    // long as account 12 exists.
    if (findAccount(name))
        return Login::WrongPassword; // a platform account's name
    const auto hash = hashPassword(password);
    if (!hash)
        return Login::Failed;
    const auto made = insertAccount(name, *hash, kOwnAccounts, 0);
    if (!made)
        return Login::Failed;
    accountId = *made;
    return Login::Accepted;
}

std::optional<uint32_t> Store::platformAccount(uint32_t platform, uint32_t userId) {
    Statement find(db, "SELECT id FROM accounts WHERE platform = ? AND platform_user = ?");
    find.bind(1, int64_t{platform}).bind(2, int64_t{userId});
    if (find.step())
        return static_cast<uint32_t>(find.number(0));
    // The name is built from both numbers, so platform 3 and user 77 become "3:77". Later logins
    // find the account by its two columns, not by this name.
    return insertAccount(fmt::format("{}:{}", platform, userId), kNoPassword, platform, userId);
}

std::optional<uint32_t> Store::issueAccount(std::string_view password, std::string& name) {
    const auto hash = hashPassword(password);
    if (!hash)
        return std::nullopt;
    Statement last(db, "SELECT COALESCE(MAX(id), 0) + 1 FROM accounts");
    // Starts from the number after the highest id: with 41 as the highest, the first try is
    // guest42, then guest43 if somebody has that name. After 100 taken names it gives up.
    const int64_t next = last.step() ? last.number(0) : 1;
    for (int64_t suffix = next; suffix < next + 100; ++suffix) {
        name = fmt::format("guest{}", suffix);
        if (!findAccount(name))
            return insertAccount(name, *hash, kOwnAccounts, 0);
    }
    return std::nullopt;
}

// The name is tried first, so an account named "12" is found before the account with number 12.
std::optional<uint32_t> Store::findAccount(std::string_view numberOrName) {
    Statement find(db, "SELECT id FROM accounts WHERE name = ?");
    find.bind(1, numberOrName);
    if (find.step())
        return static_cast<uint32_t>(find.number(0));
    uint32_t number = 0;
    const auto* end = numberOrName.data() + numberOrName.size();
    // The whole text must be digits: "12a" stops at the a and finds nothing. Digits too large for
    // 32 bits are read to the end but leave number at 0, and the ids SQLite hands out here start
    // at 1. Empty text would also end at its end, hence the extra check.
    if (std::from_chars(numberOrName.data(), end, number).ptr != end || numberOrName.empty())
        return std::nullopt;
    Statement byId(db, "SELECT id FROM accounts WHERE id = ?");
    byId.bind(1, int64_t{number});
    if (byId.step())
        return number;
    return std::nullopt;
}

// Nothing means either that the account has no player yet or that its blob could not be read; only
// the second is logged.
std::optional<PlayerState> Store::loadPlayer(uint32_t accountId) {
    Statement find(db, "SELECT state FROM players WHERE account = ?");
    find.bind(1, int64_t{accountId});
    if (!find.step())
        return std::nullopt;
    auto state = loadState(find.blob(0));
    if (!state)
        engine::logError("practice server: the player of account {} cannot be read", accountId);
    return state;
}

std::optional<Store::Clock> Store::savedClock() {
    Statement find(db, "SELECT server_ms, wall_ms FROM clock WHERE id = 1");
    if (!find.step())
        return std::nullopt;
    return Clock{static_cast<uint32_t>(find.number(0)), find.number(1)};
}

// Without a clock reader there is nothing to save, and that counts as success so that players can
// still be written. The table holds one row, id 1, which is overwritten each time.
bool Store::writeClock() {
    if (!clockNow)
        return true;
    Statement save(
        db, "INSERT INTO clock (id, server_ms, wall_ms) VALUES (1, ?, ?) "
            "ON CONFLICT(id) DO UPDATE SET server_ms = excluded.server_ms, wall_ms = excluded.wall_ms");
    const Clock clock = clockNow();
    save.bind(1, int64_t{clock.serverMs}).bind(2, clock.wallMs);
    return save.done();
}

bool Store::saveClock() {
    Transaction transaction(db);
    return writeClock() && transaction.commit();
}

// The caller must hold the transaction, so that the clock and the player are saved together. Only
// a conflict on the account turns into an update; a name that belongs to another account's player
// makes the write fail.
bool Store::writePlayer(uint32_t accountId, PlayerState& player) {
    if (!writeClock())
        return false;
    Statement save(db, "INSERT INTO players (account, name, state) VALUES (?, ?, ?) "
                       "ON CONFLICT(account) DO UPDATE SET name = excluded.name, state = excluded.state");
    save.bind(1, int64_t{accountId}).bind(2, player.base.name).bindBlob(3, storeState(player));
    if (!save.done()) {
        engine::logError("practice server: cannot save the player of account {}: {}", accountId,
                         sqlite3_errmsg(db));
        return false;
    }
    return true;
}

bool Store::savePlayer(uint32_t accountId, PlayerState& player) {
    Transaction transaction(db);
    return writePlayer(accountId, player) && transaction.commit();
}

// The account's own row is left out, so a player may keep the name it already has.
bool Store::nameTaken(std::string_view name, uint32_t exceptAccount) {
    Statement find(db, "SELECT 1 FROM players WHERE name = ? AND account != ?");
    find.bind(1, name).bind(2, int64_t{exceptAccount});
    return find.step();
}

namespace {

// The same fields call runs twice: first the Sizer adds up the room needed, then the Writer fills
// it. The result is cut to what was really written.
std::vector<uint8_t> encodeReport(protocol::Msg_FightReportInfo& report) {
    protocol::Sizer sizer;
    report.fields(sizer);
    std::vector<uint8_t> bytes(sizer.size);
    protocol::Writer writer(bytes);
    report.fields(writer);
    bytes.resize(writer.written());
    return bytes;
}

std::optional<protocol::Msg_FightReportInfo> decodeReport(protocol::Bytes bytes) {
    protocol::Msg_FightReportInfo report;
    protocol::Reader reader(bytes);
    report.fields(reader);
    if (reader.ended())
        return std::nullopt;
    return report;
}

} // namespace

std::optional<int64_t> Store::keepReport(uint32_t accountId, int32_t battlePoint,
                                         protocol::Msg_FightReportInfo& report) {
    Transaction transaction(db);
    // The report holds its own GUID, which is known only after a row exists. So an empty row goes
    // in first, the GUID is put into the report, and then the encoded body replaces the empty one.
    Statement insert(db, "INSERT INTO reports (account, point, body) VALUES (?, ?, x'')");
    insert.bind(1, int64_t{accountId}).bind(2, int64_t{battlePoint});
    if (!insert.done())
        return std::nullopt;
    report.GUID = sqlite3_last_insert_rowid(db);
    Statement body(db, "UPDATE reports SET body = ? WHERE guid = ?");
    body.bindBlob(1, encodeReport(report)).bind(2, report.GUID);
    // Newer reports have higher GUIDs, so the highest ones are the newest. With 4, 7 and 9 kept
    // for a point, a new 12 drops 4. Other points and accounts are not touched.
    Statement old(db,
                  "DELETE FROM reports WHERE account = ? AND point = ? AND guid NOT IN "
                  "(SELECT guid FROM reports WHERE account = ? AND point = ? ORDER BY guid DESC LIMIT ?)");
    old.bind(1, int64_t{accountId}).bind(2, int64_t{battlePoint}).bind(3, int64_t{accountId});
    old.bind(4, int64_t{battlePoint}).bind(5, int64_t{kReportsKept});
    if (!body.done() || !old.done() || !transaction.commit())
        return std::nullopt;
    return report.GUID;
}

// The account is part of the search, so a GUID that belongs to another account finds nothing.
std::optional<protocol::Msg_FightReportInfo> Store::report(uint32_t accountId, int64_t guid) {
    Statement find(db, "SELECT body FROM reports WHERE account = ? AND guid = ?");
    find.bind(1, int64_t{accountId}).bind(2, guid);
    if (!find.step())
        return std::nullopt;
    return decodeReport(find.blob(0));
}

std::optional<protocol::Msg_FightReportInfo> Store::reportAt(uint32_t accountId, int32_t battlePoint,
                                                             int number) {
    if (number < 1)
        return std::nullopt;
    // Number 1 skips no rows and gives the newest; number 3 skips two. Past the kept reports there
    // is no row, and the result is nothing.
    Statement find(
        db, "SELECT body FROM reports WHERE account = ? AND point = ? ORDER BY guid DESC LIMIT 1 OFFSET ?");
    find.bind(1, int64_t{accountId}).bind(2, int64_t{battlePoint}).bind(3, int64_t{number - 1});
    if (!find.step())
        return std::nullopt;
    return decodeReport(find.blob(0));
}

bool Store::notePayment(std::string_view order, uint32_t accountId, int32_t money) {
    Statement account(db, "SELECT 1 FROM accounts WHERE id = ?");
    account.bind(1, int64_t{accountId});
    if (order.empty() || money <= 0 || !account.step())
        return false;
    // A known order is ignored without an error, so success of the statement is not enough: the
    // count of changed rows tells a new order (1) from a repeated one (0).
    Statement insert(db, "INSERT OR IGNORE INTO payments (text, account, money) VALUES (?, ?, ?)");
    insert.bind(1, order).bind(2, int64_t{accountId}).bind(3, int64_t{money});
    return insert.done() && sqlite3_changes(db) == 1;
}

std::optional<bool> Store::paymentCredited(std::string_view order, uint32_t accountId) {
    Statement find(db, "SELECT credited FROM payments WHERE text = ? AND account = ?");
    find.bind(1, order).bind(2, int64_t{accountId});
    if (!find.step())
        return std::nullopt;
    return find.number(0) != 0;
}

std::vector<Store::Payment> Store::pendingPayments(uint32_t accountId) {
    std::vector<Payment> pending;
    // rowid follows the order in which the payments were noted, so the oldest comes first.
    Statement find(db, "SELECT text, money FROM payments WHERE account = ? AND credited = 0 ORDER BY rowid");
    find.bind(1, int64_t{accountId});
    while (find.step())
        pending.push_back({find.text(0), static_cast<int32_t>(find.number(1))});
    return pending;
}

// The money is not added here: the player passed in must already have it. If any step fails, the
// marks are rolled back with it, but the player in memory keeps its changes.
bool Store::creditPayments(uint32_t accountId, const std::vector<std::string>& orders, PlayerState& player) {
    Transaction transaction(db);
    for (const std::string& order : orders) {
        Statement mark(db,
                       "UPDATE payments SET credited = 1 WHERE text = ? AND account = ? AND credited = 0");
        mark.bind(1, order).bind(2, int64_t{accountId});
        // An order that is unknown, belongs to another account or was credited before changes no
        // row, and so does the second of two equal orders in the list. Any of these drops the
        // whole batch.
        if (!mark.done() || sqlite3_changes(db) != 1)
            return false;
    }
    return writePlayer(accountId, player) && transaction.commit();
}

std::vector<std::pair<uint16_t, uint32_t>> Store::rankedPlayers() {
    std::vector<std::pair<uint16_t, uint32_t>> ranked;
    Statement find(db, "SELECT rank, account FROM ranks ORDER BY rank");
    while (find.step())
        ranked.emplace_back(static_cast<uint16_t>(find.number(0)), static_cast<uint32_t>(find.number(1)));
    return ranked;
}

// The old rows all go before the first new one is written, because rank and account are both
// unique. If two players swap ranks 3 and 5, inserting the first at 3 would otherwise clash with
// the second, who still holds it. An account that holds one of these ranks but is not in the list
// loses its row, so both sides of a swap belong in it.
bool Store::saveRanks(const std::vector<std::pair<uint32_t, PlayerState*>>& players) {
    Transaction transaction(db);
    for (const auto& [accountId, player] : players) {
        Statement clear(db, "DELETE FROM ranks WHERE account = ? OR rank = ?");
        clear.bind(1, int64_t{accountId}).bind(2, int64_t{player->base.ranking});
        if (!clear.done())
            return false;
    }
    for (const auto& [accountId, player] : players) {
        if (player->base.ranking >= protocol::PlayerBaseInfo::kUnranked)
            continue;
        Statement insert(db, "INSERT INTO ranks (rank, account) VALUES (?, ?)");
        insert.bind(1, int64_t{player->base.ranking}).bind(2, int64_t{accountId});
        if (!insert.done() || !writePlayer(accountId, *player))
            return false;
    }
    // Unranked players get no row in ranks, but their state is saved in the same transaction, so
    // the table and the rankings inside the players agree.
    for (const auto& [accountId, player] : players)
        if (player->base.ranking >= protocol::PlayerBaseInfo::kUnranked && !writePlayer(accountId, *player))
            return false;
    return transaction.commit();
}

} // namespace practice
