#pragma once

// A practice server of a test's own: its own loopback address, data folder, clock and seed.

#include "practice/PracticeClient.h"
#include "support/TempFolder.h"

#include "Config/GameTables.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class PracticeFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kStartMs = 1'000'000;
    static constexpr uint32_t kSeed = 7;
    static constexpr int64_t kWallStartMs = 1'000'000'000;

    /// The key of a user-info value, as pushes and the test controls carry it.
    static constexpr uint32_t userInfoKey(protocol::UserInfoType id) { return static_cast<uint32_t>(id); }
    /// Its place in the list that answers a user-info request, which skips the id that is never filled.
    static constexpr std::size_t userInfoAt(protocol::UserInfoType id) {
        const auto key = static_cast<std::size_t>(id);
        return key < static_cast<std::size_t>(protocol::UserInfoType::NeverFilled) ? key : key - 1;
    }

    void SetUp() override {
        engine::setLogThreshold(engine::LogLevel::Error);
        ASSERT_TRUE(loadGameTables());
    }

    /// Starts (or starts again) the server on `address` over the test's data folder.
    void start(const std::string& address) {
        server.reset();
        practice::ServerOptions options;
        options.address = address;
        options.dataFolder = data.path();
        options.clock = [this] { return clockMs; };
        options.wallClock = [this] { return wallMs; };
        options.seed = kSeed;
        std::string error;
        server = practice::Server::open(options, error);
        ASSERT_TRUE(server) << error;
    }

    std::unique_ptr<PracticeClient> loginLink() {
        return loginLink(server.get(), server->address(), server->loginPort());
    }
    /// The login link of a server of this process, or of one in another (null) on that address.
    static std::unique_ptr<PracticeClient> loginLink(practice::Server* at, const std::string& address,
                                                     uint16_t port) {
        auto client = std::make_unique<PracticeClient>(at, address, port);
        client->expect<protocol::World2ClientCommonLoginSuceed>();
        return client;
    }

    /// Logs in with an own account and chooses the server; returns the game link after its gate login.
    std::unique_ptr<PracticeClient> enterGame(const std::string& account, const std::string& password,
                                              uint32_t* accountId = nullptr) {
        return enterGame(server.get(), server->address(), account, password, accountId);
    }
    static std::unique_ptr<PracticeClient> enterGame(practice::Server* at, const std::string& address,
                                                     const std::string& account, const std::string& password,
                                                     uint32_t* accountId = nullptr) {
        using namespace protocol;
        auto login = loginLink(at, address, practice::kLoginPort);
        Client2WorldAccontLogin request;
        request.account.assign(account);
        request.password.assign(password);
        const auto logged = login->ask<World2ClientLoginResult>(request);
        EXPECT_EQ(logged.result, ResultCode::Success);
        if (accountId)
            *accountId = logged.accountId;
        const auto chosen = login->ask<World2ClientSelServerResult>(Client2WorldSelServer{1});
        EXPECT_EQ(chosen.result, ResultCode::Success);
        auto game = std::make_unique<PracticeClient>(at, chosen.ip, chosen.port);
        game->expect<World2ClientCommonGateSuceed>();
        Client2WorldLoginGateServer gate{logged.accountId, {}, {}};
        gate.account.assign(account);
        gate.gateKey.assignTerminated(chosen.key);
        EXPECT_EQ(game->ask<World2ClientLoginGateServerResult>(gate).result, ResultCode::Success);
        return game;
    }

    TempFolder data;
    uint32_t clockMs = kStartMs;
    int64_t wallMs = kWallStartMs;
    std::unique_ptr<practice::Server> server;
};
