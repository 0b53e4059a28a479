#pragma once

// The login road: the login server, the server list and choice, and the gate server.

#include "Net/Protocol/Codec.h"

#include <string>
#include <vector>

namespace protocol {

/// The gate address handed to the game shell.
struct ServerIp {
    FixedText<16> ip; // dotted IPv4, at most 15 characters
    uint16_t port{};

    void fields(auto& io) { io(ip, port); }
};

struct Client2WorldGetServerList {
    static constexpr MsgId kId = MsgId::GetServerList;
    void fields(auto&) {}
};

/// Asks the server to issue an account.
struct Client2WorldGetSystemAccount {
    static constexpr MsgId kId = MsgId::GetSystemAccount;
    void fields(auto&) {}
};

struct Client2WorldAccontLogin {
    static constexpr MsgId kId = MsgId::AccontLogin;
    FixedText<20> account;
    FixedText<20> password;

    void fields(auto& io) { io(account, password); }
};

/// The second platform's login.
struct Client2WorldPelmAccountLogin {
    static constexpr MsgId kId = MsgId::PelmAccountLogin;
    uint32_t userId{};
    FixedText<33> ticket; // at most 32 characters

    void fields(auto& io) { io(userId, ticket); }
};

/// The other platforms' login.
struct Client2WorldExtAccountLogin {
    static constexpr MsgId kId = MsgId::ExtAccountLogin;
    uint8_t platform{};
    uint32_t userId{};
    std::string ticket;

    void fields(auto& io) { io(platform, userId, ticket); }
};

struct Client2WorldSelServer {
    static constexpr MsgId kId = MsgId::SelServer;
    int32_t serverId{};

    void fields(auto& io) { io(serverId); }
};

struct Client2WorldLoginGateServer {
    static constexpr MsgId kId = MsgId::LoginGateServer;
    uint32_t accountId{};
    FixedText<20> account;
    FixedText<64> gateKey; // at most 63 characters

    void fields(auto& io) { io(accountId, account, gateKey); }
};

struct Client2WorldChangeServer {
    static constexpr MsgId kId = MsgId::ChangeServer;
    int16_t serverId{};

    void fields(auto& io) { io(serverId); }
};

/// The login server announces the link.
struct World2ClientCommonLoginSuceed {
    static constexpr MsgId kId = MsgId::CommonLoginSuceed;
    void fields(auto&) {}
};

/// The gate server announces the link.
struct World2ClientCommonGateSuceed {
    static constexpr MsgId kId = MsgId::CommonGateSuceed;
    void fields(auto&) {}
};

struct Msg_ServerListInfo {
    int16_t serverId{};
    std::string name;
    uint8_t state{};

    void fields(auto& io) { io(serverId, name, state); }
};

struct World2ClientGetServerListResult {
    static constexpr MsgId kId = MsgId::GetServerListResult;
    ResultCode result{};
    int16_t serverCount{}; // the rows the shell shows, apart from the entries
    int16_t lastServerId{};
    std::vector<Msg_ServerListInfo> servers; // ends at the first entry the body does not hold whole

    void fields(auto& io) { io(result, serverCount, lastServerId, servers); }
};

struct World2ClientGetSystemAccountResult {
    static constexpr MsgId kId = MsgId::GetSystemAccountResult;
    ResultCode result{}; // not examined
    FixedText<20> account;
    FixedText<20> password;

    void fields(auto& io) { io(result, account, password); }
};

struct World2ClientLoginResult {
    static constexpr MsgId kId = MsgId::LoginResult;
    ResultCode result{};
    uint32_t accountId{};
    uint32_t loginKey{};

    void fields(auto& io) { io(result, accountId, loginKey); }
};

struct World2ClientSelServerResult {
    static constexpr MsgId kId = MsgId::SelServerResult;
    ResultCode result{};
    int32_t serverId{};
    std::string ip; // the gate's address
    uint16_t port{};
    std::string key; // the gate key

    void fields(auto& io) { io(result, serverId, ip, port, key); }
};

struct World2ClientLoginGateServerResult {
    static constexpr MsgId kId = MsgId::LoginGateServerResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientChangeServerResult {
    static constexpr MsgId kId = MsgId::ChangeServerResult;
    ResultCode result{};
    FixedText<16> ip;
    uint16_t port{};
    FixedText<60> key;

    void fields(auto& io) { io(result, ip, port, key); }
};

/// The same account logged in elsewhere.
struct Gate2ClientKickRepeat {
    static constexpr MsgId kId = MsgId::KickRepeat;
    uint8_t flag{}; // 0: this login was replaced

    void fields(auto& io) { io(flag); }
};

} // namespace protocol
