// A kill in the middle of purchases: every request is one transaction, so whatever the server had done
// when it died, the money spent matches the goods it bought.

#include "practice/PracticeFixture.h"
#include "support/OwnAddress.h"

#include "Config/ZhaocaiInfoManager.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace protocol;

namespace {

constexpr int32_t kSoulPillRow = 13; // the jade shop's row for a soul pill
constexpr int32_t kSoulPill = 60001;
// Has to agree with the shop row above, since the final sum works out the money spent from the
// number of pills found.
constexpr int32_t kPillPrice = 10;
// Far more than the pills can use up: 120 of them at 10 each come to 1200.
constexpr int32_t kMoney = 100000;

} // namespace

// The server runs in a child process so that SIGKILL can stop it with no chance to finish or tidy
// up. A second server, in the test's own process, then has to make sense of what was stored.
class Kill : public PracticeFixture {
protected:
    /// A server in a child process, which runs the control lines it reads from a pipe.
    void startChild() {
        // `ready` carries one byte from the child to the test once the server is open; `lines`
        // carries control lines the other way.
        int ready[2], lines[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(lines), 0);
        child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block: it exits if the server cannot open, and otherwise
        // loops until it is killed. Returning would run the rest of the test a second time.
        if (child == 0) {
            practice::ServerOptions options;
            options.address = ownAddress();
            options.dataFolder = data.path();
            options.seed = kSeed;
            std::string error;
            auto alone = practice::Server::open(options, error);
            if (!alone)
                ::_exit(1);
            ::write(ready[1], "r", 1);
            std::string line;
            for (;;) {
                alone->wait(std::chrono::milliseconds(2));
                pollfd waiting{lines[0], POLLIN, 0};
                char c = 0;
                // Reads only while `poll` reports a byte, so an idle pipe never holds up the
                // server, which shares this thread. A line that has arrived only in part stays in
                // `line` for the next round.
                while (::poll(&waiting, 1, 0) == 1 && ::read(lines[0], &c, 1) == 1) {
                    if (c != '\n') {
                        line.push_back(c);
                        continue;
                    }
                    alone->controls().command(line);
                    line.clear();
                }
            }
        }
        commands = lines[1];
        char c = 0;
        // Blocks until the child reports its server open, so that the test does not connect too
        // early.
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
    }
    // Only writes the line, since the command's answer stays in the child. The caller has to wait
    // for the effect on its link.
    void command(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(::write(commands, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void TearDown() override {
        // Ends a child left over from a test that stopped early. The check for a positive id
        // matters, because `kill` with -1 would signal every process it is allowed to.
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    }

    pid_t child = -1;
    int commands = -1;
};

TEST_F(Kill, KillingTheServerDuringPurchasesKeepsMoneyAndGoodsInStep) {
    startChild();
    {
        auto game = enterGame(nullptr, ownAddress(), "zed", "ember");
        game->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{});
        command("set zed money " + std::to_string(kMoney));
        // Waits for the change to reach the client, which proves the child has run the command
        // before any purchase is sent.
        game->until<World2ClientPlayerBaseProChange>();
        const int32_t gold =
            game->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).base.gold;
        ASSERT_GT(gold, 0);

        // Many purchases at once, and the kill while they are being served.
        for (int i = 0; i < 120; ++i) {
            // Each pass buys one pill and every tenth also exchanges money for gold, which makes
            // 120 pills and 12 exchanges.
            game->send(Client2WorldBuyItem{0, kSoulPillRow});
            if (i % 10 == 0)
                game->send(Client2WorldBuyItem{2, 1});
        }
        // Each reply counts as one, and a missing reply adds 100 so that the loop ends instead of
        // waiting forever. Stopping at 40 of 132 leaves the rest in progress when the kill comes.
        for (int replies = 0; replies < 40;)
            replies += game->until<World2ClientBuyItemResult>().has<World2ClientBuyItemResult>() ? 1 : 100;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been waited for, so its id is cleared and `TearDown` leaves it alone.
        child = -1;

        start(ownAddress());
        auto back = enterGame("zed", "ember");
        const auto base = back->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).base;
        int pills = 0;
        for (const uint8_t bag : {1, 2, 0}) {
            const auto items = back->ask<World2ClientGetItemListResult>(Client2WorldGetItemList{bag});
            for (const auto& item : items.items)
                if (item.baseId == kSoulPill)
                    pills += item.count;
        }
        const auto info = back->ask<World2ClientGetUserInfoResult>(Client2WorldGetUserInfo{}).values;
        const uint32_t exchanges = info[userInfoAt(UserInfoType::ExchangesMade)];
        const ZhaocaiInfo* rates = ZhaocaiInfoManager::Instance()->FindZhaocaiInfo(base.level);
        ASSERT_NE(rates, nullptr);
        // Served in the order sent, the first 40 purchases hold 36 pills and 4 exchanges, so 30
        // leaves some room.
        EXPECT_GE(pills, 30) << "what was answered was kept";
        // Must balance wherever the kill fell. With 36 pills and 4 exchanges, the money gone is
        // 360 plus the cost of the first four exchanges.
        EXPECT_EQ(kMoney - base.money,
                  kPillPrice * pills + rates->costOfExchanges(0, static_cast<int>(exchanges)));
        // Gold is compared with the amount read before the purchases, and only the exchanges may
        // have raised it.
        EXPECT_EQ(base.gold - gold, rates->goldPerExchange * static_cast<int32_t>(exchanges));
    }
}
