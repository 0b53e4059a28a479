// Client and practice server share these field lists, so they would agree on a wrong layout: every size
// here is the one the wire description gives, written out by hand.

#include "Net/Protocol/Messages.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using namespace protocol;

namespace {

// Holds size and kind together, so a message that turns from fixed to variable fails the
// comparison even if its least size stays the same.
struct Size {
    std::size_t bytes; // the whole body, id included; for a variable message its least size
    bool variable = false;

    bool operator==(const Size&) const = default;
    // GoogleTest finds this by argument lookup and uses it in failure messages, where a variable
    // message of at least 10 bytes appears as 10+.
    friend void PrintTo(const Size& size, std::ostream* out) {
        *out << size.bytes << (size.variable ? "+" : "");
    }
};
constexpr bool kVariable = true;

// Keyed by id. A size of 2 is a request with nothing but its id, and an entry without kVariable
// has one exact size. Do not fill in a new entry from a failing test's output, or it no longer
// checks the layout.
const std::map<uint16_t, Size> kRequestSizes = {
    {0x4201, {2}},
    {0x4202, {2}},
    {0x4203, {42}},
    {0x4204, {39}},
    {0x4205, {6}},
    {0x4206, {90}},
    {0x4207, {102}},
    {0x4208, {38}},
    {0x4209, {2}},
    {0x420a, {2}},
    {0x420b, {115}},
    {0x420c, {2}},
    {0x420d, {2}},
    {0x420e, {3}},
    {0x4210, {4}},
    {0x4211, {2}},
    {0x4212, {3}},
    {0x4213, {2}},
    {0x4214, {2}},
    {0x4215, {2}},
    {0x4216, {6}},
    {0x4217, {6}},
    {0x4218, {2}},
    {0x4219, {25}},
    {0x421a, {3}},
    {0x421b, {2}},
    {0x421c, {4}},
    {0x421d, {4, kVariable}},
    {0x421e, {7}},
    {0x421f, {2}},
    {0x4220, {6}},
    {0x4221, {12}},
    {0x4222, {15}},
    {0x4223, {19}},
    {0x4224, {11}},
    {0x4225, {7}},
    {0x4226, {3}},
    {0x4227, {7}},
    {0x4228, {3}},
    {0x4229, {2}},
    {0x422a, {2}},
    {0x422b, {2}},
    {0x422c, {5}},
    {0x422d, {10}},
    {0x422e, {7}},
    {0x422f, {2}},
    {0x4230, {4}},
    {0x4231, {2}},
    {0x4232, {2}},
    {0x4233, {3}},
    {0x4234, {4}},
    {0x4235, {2}},
    {0x4236, {4}},
    {0x4237, {5, kVariable}},
    {0x4238, {2}},
    {0x4239, {3}},
    {0x423a, {3}},
    {0x423b, {6}},
    {0x423c, {2}},
    {0x423d, {6}},
    {0x423e, {3}},
    {0x423f, {8}},
    {0x4240, {6}},
    {0x4241, {9, kVariable}},
    {0x4242, {8, kVariable}},
    {0x4243, {3}},
};

// For example, 0x5833 is 6 bytes: 2 of id and 4 of time. 0x5817 is at least 6: the id, 2 more
// bytes and the 2-byte count of an empty list.
const std::map<uint16_t, Size> kServerSizes = {
    {0x5601, {2}},
    {0x5602, {2}},
    {0x5801, {10, kVariable}},
    {0x5802, {44}},
    {0x5803, {12}},
    {0x5804, {14, kVariable}},
    {0x5805, {4}},
    {0x5806, {64, kVariable}},
    {0x5807, {4}},
    {0x5808, {12}},
    {0x5809, {9}},
    {0x580a, {3}},
    {0x580b, {15, kVariable}},
    {0x580c, {4}},
    {0x580d, {115}},
    {0x580e, {5}},
    {0x580f, {4}},
    {0x5810, {4}},
    {0x5811, {13}},
    {0x5812, {44}},
    {0x5813, {82}},
    {0x5814, {4}},
    {0x5815, {17}},
    {0x5816, {36}},
    {0x5817, {6, kVariable}},
    {0x5818, {6, kVariable}},
    {0x5819, {4}},
    {0x581a, {4}},
    {0x581b, {7, kVariable}},
    {0x581c, {4}},
    {0x581d, {49}},
    {0x581e, {15}},
    {0x581f, {27}},
    {0x5820, {9, kVariable}},
    {0x5821, {6, kVariable}},
    {0x5822, {4}},
    {0x5823, {25}},
    {0x5824, {15}},
    {0x5825, {16, kVariable}},
    {0x5826, {8}},
    {0x5827, {8}},
    {0x5828, {12}},
    {0x5829, {16}},
    {0x582a, {17}},
    {0x582b, {13}},
    {0x582c, {4}},
    {0x582d, {4}},
    {0x582e, {5}},
    {0x582f, {4}},
    {0x5830, {4}},
    {0x5831, {4}},
    {0x5832, {4}},
    {0x5833, {6}},
    {0x5834, {6, kVariable}},
    {0x5835, {10}},
    {0x5836, {6, kVariable}},
    {0x5837, {7}},
    {0x5838, {6 + 42, kVariable}},
    {0x5839, {4 + 42, kVariable}},
    {0x583a, {20}},
    {0x583b, {6, kVariable}},
    {0x583c, {4}},
    {0x583d, {6}},
    {0x583e, {10, kVariable}},
    {0x583f, {4}},
    {0x5840, {7, kVariable}},
    {0x5841, {16}},
    {0x5842, {8, kVariable}},
    {0x5843, {19}},
    {0x5844, {40}},
    {0x5845, {16}},
    {0x5846, {16}},
    {0x5847, {6, kVariable}},
    {0x5848, {5}},
    {0x5849, {8}},
    {0x584a, {7, kVariable}},
    {0x584b, {13}},
    {0x584c, {6, kVariable}},
    {0x584d, {6, kVariable}},
    {0x584e, {4}},
    {0x584f, {8, kVariable}},
    {0x5850, {13, kVariable}},
    {0x5851, {8, kVariable}},
    {0x5852, {4}},
    {0x5853, {5, kVariable}},
    {0x5854, {7}},
    {0x5855, {8}},
    {0x5856, {8}},
    {0x5857, {6}},
    {0x5858, {3}},
};

// Builds the same kind of map from the records themselves, with the least size for those that are
// not fixed.
template <class List>
std::map<uint16_t, Size> measured() {
    std::map<uint16_t, Size> sizes;
    List::forEach([&]<class T>() {
        // emplace() keeps the first entry when an id comes twice and reports false. Without this
        // check a second record with the same id would vanish from the map unnoticed.
        EXPECT_TRUE(
            sizes.emplace(static_cast<uint16_t>(T::kId), Size{messageSize<T>(), !isFixed<T>()}).second)
            << "two records for " << std::hex << static_cast<int>(T::kId);
    });
    return sizes;
}

} // namespace

TEST(Records, EveryMessageHasItsSize) {
    // Comparing whole maps also catches a record without an entry and an entry without a record,
    // not just a wrong size.
    EXPECT_EQ(measured<RequestMessages>(), kRequestSizes);
    EXPECT_EQ(measured<ServerMessages>(), kServerSizes);
}

// These sizes have no id in them. They need a check of their own because a list counts as empty in
// a message's least size, so a wrong element width would not show there.
TEST(Records, EveryEmbeddedRecordHasItsSize) {
    EXPECT_EQ(fixedSize<PlayerBuildInfo>(), 8u);
    EXPECT_EQ(fixedSize<Msg_MapNpcInfo>(), 36u);
    EXPECT_EQ(fixedSize<Msg_MapThiefInfo>(), 12u);
    EXPECT_EQ(fixedSize<Msg_MapHeroInfo>(), 12u);
    EXPECT_EQ(fixedSize<Msg_ObjectStateInfo>(), 11u);
    EXPECT_EQ(fixedSize<Msg_MapStateInfo>(), 15u);
    EXPECT_EQ(fixedSize<Msg_PassedMapInfo>(), 2u);
    EXPECT_EQ(fixedSize<ServerIp>(), 18u);
    EXPECT_EQ(fixedSize<PlayerBaseInfoEx>(), 8u);
    EXPECT_EQ(fixedSize<Msg_FightDropInfo>(), 5u);
    EXPECT_EQ(fixedSize<Msg_PlayerBattle>(), 3u);
    EXPECT_EQ(fixedSize<Msg_PrizeInfo>(), 6u);
    EXPECT_EQ(fixedSize<Msg_PlayerHeroInfo>(), 45u);
    EXPECT_EQ(fixedSize<Msg_PlayerLaidoffHeroInfo>(), 11u);
    EXPECT_EQ(fixedSize<Msg_PlayerItemInfo>(), 18u);
    EXPECT_EQ(fixedSize<Msg_PlayerTempItemInfo>(), 9u);
    EXPECT_EQ(fixedSize<Msg_PlayerQueueHeroInfo>(), 22u);
    EXPECT_EQ(fixedSize<Msg_PlayerTechnologInfo>(), 3u);
    // Variable: the least size, with an empty name.
    EXPECT_EQ(fixedSize<Msg_ServerListInfo>(), 5u);
    // The names in these records count as their 2-byte length alone.
    EXPECT_EQ(fixedSize<PlayerBaseInfo>(), 60u);
    EXPECT_EQ(fixedSize<Msg_PlayerPvpInfo>(), 19u);
    EXPECT_EQ(fixedSize<Msg_PlayerRenkingInfo>(), 10u);
}

TEST(Records, TheIdListsMatchTheRecords) {
    std::set<MsgId> requests, server;
    RequestMessages::forEach([&]<class T>() { requests.insert(T::kId); });
    ServerMessages::forEach([&]<class T>() { server.insert(T::kId); });
    // Going through sets makes the order of the list irrelevant, and a repeated id in it would not
    // show here.
    EXPECT_EQ(requests, std::set<MsgId>(kRequestIds.begin(), kRequestIds.end()));
    for (MsgId id : requests)
        EXPECT_EQ(mainOf(id), kRequestMain);

    std::set<MsgId> registered(kRegisteredIds.begin(), kRegisteredIds.end());
    // This counts distinct ids, so a repeated id in the list lowers the number and fails.
    EXPECT_EQ(registered.size(), 89u);
    // Must be checked before the insert below, which would otherwise hide that the id had been
    // registered after all.
    EXPECT_FALSE(registered.contains(MsgId::GetRecruitHeroInfoResult));
    registered.insert(MsgId::GetRecruitHeroInfoResult);
    // The 89 registered ids and the one added make 90, as many as kServerSizes has entries. A
    // server message added without registering its id fails here.
    EXPECT_EQ(server, registered);
}
