/*
 * Numbers the messages of the protocol and derives two lists of ids from those numbers at compile
 * time. Each id packs a group byte and a position within the group, which mainOf and subOf take
 * apart again. The lists are built by counting through number ranges rather than by reading the
 * enum, so an id added beyond a range, or a gap left inside one, has to be carried into the
 * bounds, the skipped value and the array size below.
 */
#pragma once

// Every message id: main x 256 + sub, written little-endian as the first field of a body.
// 0x42xx are requests, 0x58xx replies and pushes, 0x56xx the two link notices.

#include <array>
#include <cstddef>
#include <cstdint>

namespace protocol {

// The values are the wire format, so an entry cannot be renumbered or reused without the server
// doing the same. The fixed uint16_t type keeps an id at two bytes: GetServerList, 0x4201, travels
// as 01 42.
enum class MsgId : uint16_t {
    // Requests, client to server.
    GetServerList = 0x4201,
    GetSystemAccount = 0x4202,
    AccontLogin = 0x4203,
    PelmAccountLogin = 0x4204,
    SelServer = 0x4205,
    LoginGateServer = 0x4206,
    GetPlayerInfo = 0x4207,
    CreatePlayer = 0x4208,
    PlayerMove = 0x4209,
    GetMapInfo = 0x420a,
    SendChat = 0x420b,
    ChangeDir = 0x420c,
    BuildUp = 0x420d,
    BuildCreate = 0x420e,
    // Sub 0x0f is passed over: BuildCreate is 0x420e and this is 0x4210. kRequestIds leaves out
    // the same number through kUnused.
    ChangeServer = 0x4210,
    BuyLand = 0x4211,
    GetRefreshHeroInfo = 0x4212,
    GetRefreshItemInfo = 0x4213,
    GetHeroList = 0x4214,
    GetLaidoffHeroList = 0x4215,
    WordHero = 0x4216,
    LaidoffHero = 0x4217,
    GetQueueInfo = 0x4218,
    SaveQueueInfo = 0x4219,
    GetItemList = 0x421a,
    GetTempItemList = 0x421b,
    DrawTempItem = 0x421c,
    DrawPelmConsume = 0x421d,
    BuyItem = 0x421e,
    GetBaseInfoExInfo = 0x421f,
    EnlistHero = 0x4220,
    DelItem = 0x4221,
    EquipItem = 0x4222,
    UseItem = 0x4223,
    ConsoItem = 0x4224,
    CureHero = 0x4225,
    Train = 0x4226,
    ExpCacheHero = 0x4227,
    Collect = 0x4228,
    GetServerTime = 0x4229,
    GetUserInfo = 0x422a,
    GetBattleInfo = 0x422b,
    AttackBattlePoint = 0x422c,
    GetFightReport = 0x422d,
    GetFightReportByBattle = 0x422e,
    GetTechnologyInfo = 0x422f,
    LearnTechnology = 0x4230,
    GetNpcListInfo = 0x4231,
    EndCurrentAct = 0x4232,
    GetObjectStateInfo = 0x4233,
    GetMapStateInfo = 0x4234,
    GetPassedMapInfo = 0x4235,
    ChangeMap = 0x4236,
    ChangeName = 0x4237,
    GetMyPvpInfo = 0x4238,
    GetRankingInfo = 0x4239,
    Drat = 0x423a,
    GetMissionPrize = 0x423b,
    GetNewPlayHelpNumPush = 0x423c,
    BuyMobilePoint = 0x423d,
    GetRecruitHeroInfo = 0x423e,
    GuessToHero = 0x423f,
    GetGift = 0x4240,
    ExtAccountLogin = 0x4241,
    DrawExtConsume = 0x4242,
    // The highest request id; kRequestIds stops here through its own kLast, so a request added
    // after it must raise that bound and the array size.
    GetAnnounce = 0x4243,

    // Link notices.
    CommonLoginSuceed = 0x5601,
    CommonGateSuceed = 0x5602,

    // Replies and pushes, server to client.
    GetServerListResult = 0x5801,
    GetSystemAccountResult = 0x5802,
    LoginResult = 0x5803,
    // Reply subs do not follow request subs: SelServer is 0x4205 but its result is 0x5804. A
    // reply's id therefore cannot be computed from its request's and has to be looked up by name.
    SelServerResult = 0x5804,
    LoginGateServerResult = 0x5805,
    GetPlayerInfoResult = 0x5806,
    CreatePlayerResult = 0x5807,
    PlayerMoveResult = 0x5808,
    UpdateMapMoveInfoResult = 0x5809,
    ObjectMoveEnd = 0x580a,
    GetMapInfoResult = 0x580b,
    SendChatResult = 0x580c,
    RecvChat = 0x580d,
    ChangeDirResult = 0x580e,
    BuildUpResult = 0x580f,
    BuildCreateResult = 0x5810,
    UpdateBuildInfo = 0x5811,
    UpdateAccountInfoResult = 0x5812,
    ChangeServerResult = 0x5813,
    BuyLandResult = 0x5814,
    GetRefreshHeroResult = 0x5815,
    GetRefreshItemResult = 0x5816,
    GetHeroListResult = 0x5817,
    GetLaidoffHeroListResult = 0x5818,
    WordHeroResult = 0x5819,
    LaidoffHeroResult = 0x581a,
    GetQueueInfoResult = 0x581b,
    SaveQueueInfoResult = 0x581c,
    UpdateHeroInfoResult = 0x581d,
    UpdateLaidoffHeroInfoResult = 0x581e,
    UpdateQueueInfoResult = 0x581f,
    GetItemListResult = 0x5820,
    GetTempItemListResult = 0x5821,
    DrawItemResult = 0x5822,
    UpdateItemInfoResult = 0x5823,
    UpdateTempItemInfoResult = 0x5824,
    DrawPelmConsumeResult = 0x5825,
    BuyItemResult = 0x5826,
    EnlistHeroResult = 0x5827,
    GetBaseInfoExInfoResult = 0x5828,
    PlayerBaseProChange = 0x5829,
    NpcBaseProChange = 0x582a,
    DelItemResult = 0x582b,
    EquipItemResult = 0x582c,
    UseItemResult = 0x582d,
    ConsoItemResult = 0x582e,
    CureHeroResult = 0x582f,
    TrainResult = 0x5830,
    ExpCacheHeroResult = 0x5831,
    CollectResult = 0x5832,
    GetServerTimeResult = 0x5833,
    GetUserInfoResult = 0x5834,
    UpdateUserInfo = 0x5835,
    GetBattleInfoResult = 0x5836,
    UpdateBattlePointInfoResult = 0x5837,
    AttackBattlePointResult = 0x5838,
    GetFightReportResult = 0x5839,
    UpdateRandEventResult = 0x583a,
    GetTechnologyInfoResult = 0x583b,
    LearnTechnologyResult = 0x583c,
    UpdateTechnologyInfo = 0x583d,
    GetNpcListInfoResult = 0x583e,
    EndCurrentActResult = 0x583f,
    GetObjectStateInfoResult = 0x5840,
    UpdateObjectStateInfo = 0x5841,
    GetMapStateInfoResult = 0x5842,
    UpdateMapStateInfo = 0x5843,
    UpdateMapNpcInfo = 0x5844,
    UpdateMapHeroInfo = 0x5845,
    UpdateMapThiefInfo = 0x5846,
    GetPassedMapInfoResult = 0x5847,
    UpdatePassedMapInfo = 0x5848,
    ChangeMapResult = 0x5849,
    ChangeNameResult = 0x584a,
    UpdateUseCardInfo = 0x584b,
    GetMyPvpInfoResult = 0x584c,
    GetRankingInfoResult = 0x584d,
    DratResult = 0x584e,
    PromptUpdate = 0x584f,
    PublishMission = 0x5850,
    GetMissionPrizeResult = 0x5851,
    BuyMobilePointResult = 0x5852,
    GetRecruitHeroInfoResult = 0x5853, // has a record but no receiver: consumed unread
    GuessToHeroResult = 0x5854,
    BlockUpdate = 0x5855,
    GetGiftResult = 0x5856,
    PublishGift = 0x5857,
    // The highest reply id, and the kLast of kRegisteredIds. A new push at 0x5859 would stay out
    // of that list until the bound and the size there grow.
    KickRepeat = 0x5858,
};

// The high byte, which tells the group: 0x5853 gives 0x58, equal to kReplyMain.
constexpr uint8_t mainOf(MsgId id) {
    return static_cast<uint8_t>(static_cast<uint16_t>(id) >> 8);
}
// The low byte, the position within the group: 0x5853 gives 0x53, or 83.
constexpr uint8_t subOf(MsgId id) {
    return static_cast<uint8_t>(static_cast<uint16_t>(id) & 0xFF);
}

// The three values mainOf yields for the ids of the enum.
constexpr uint8_t kRequestMain = 0x42;
constexpr uint8_t kReplyMain = 0x58;
constexpr uint8_t kLinkNoticeMain = 0x56;

/// 0x4201-0x4243 without sub 0x0f.
constexpr std::array<MsgId, 66> kRequestIds = [] {
    // 0x4201 to 0x4243 spans 67 numbers; without kUnused 66 remain, exactly the array size.
    constexpr uint16_t kFirst = 0x4201, kLast = 0x4243, kUnused = 0x420f;
    std::array<MsgId, 66> ids{};
    std::size_t next = 0;
    // With too small an array the index would run past the end, which stops the compilation
    // because this is evaluated as a constant. Too large an array compiles and leaves id 0 in the
    // spare places.
    for (uint16_t id = kFirst; id <= kLast; ++id)
        if (id != kUnused)
            ids[next++] = static_cast<MsgId>(id);
    return ids;
}();

/// The ids the client registers a receiver for: both link notices and 0x5801-0x5858 but 0x5853.
constexpr std::array<MsgId, 89> kRegisteredIds = [] {
    // 0x5801 to 0x5858 spans 88 numbers; less the one skipped and plus the two link notices that
    // makes 89.
    constexpr uint16_t kFirst = 0x5801, kLast = 0x5858;
    std::array<MsgId, 89> ids{MsgId::CommonLoginSuceed, MsgId::CommonGateSuceed};
    // Places 0 and 1 already hold the link notices, so the replies start at 2; starting at 0 would
    // overwrite them.
    std::size_t next = 2;
    for (uint16_t id = kFirst; id <= kLast; ++id)
        if (static_cast<MsgId>(id) != MsgId::GetRecruitHeroInfoResult)
            ids[next++] = static_cast<MsgId>(id);
    return ids;
}();

} // namespace protocol
