#include "Game/StoredPassword.h"
#include "engine/base/Settings.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

TEST(StoredPassword, SealedUnderAKeyOnlyTheOwnerReads) {
    TempFolder folder;
    engine::settings().open(folder.path());

    const std::string stored = protectPassword("opensesame");
    EXPECT_EQ(stored.find("opensesame"), std::string::npos);
    EXPECT_NE(protectPassword("opensesame"), stored); // a fresh nonce each time
    EXPECT_EQ(revealPassword(stored), "opensesame");
    EXPECT_EQ(protectPassword(""), "");

    struct stat key {};
    ASSERT_EQ(::stat((folder.path() / "password.key").c_str(), &key), 0);
    EXPECT_EQ(key.st_mode & 0777, 0600u);

    std::string tampered = stored;
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_EQ(revealPassword(tampered), "");
    EXPECT_EQ(revealPassword("short"), "");

    std::filesystem::remove(folder.path() / "password.key");
    EXPECT_EQ(revealPassword(stored), "");
}
