/*
 * Checks the fight report layout against bytes written out by hand, so a mistake shared by reader
 * and writer still shows. The constants hold the report's head and one fighter, and
 * expectedReport() is the same content as a record. The tests join these pieces with list counts,
 * decode them and compare, and one also writes the record back. Others cut the bytes short to pin
 * down what a truncated report turns into.
 */
#include "Net/Protocol/FightReport.h"
#include "Net/Protocol/WireBytes.h"

#include <gmock/gmock.h>

using namespace protocol;

namespace {

// 38 bytes: 14 of fixed fields, 13 for side A's player and 11 for side B's. A name is a 2-byte
// count and its letters, so "Li" takes 4 bytes and an empty name 2.
const std::vector<uint8_t> kHead = wire({
    0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,                             // GUID
    0x01, 0x00,                                                                 // Type: PvP
    0x05, 0x00,                                                                 // Result
    0x03, 0x00,                                                                 // stars
    0x07, 0x00, 0x00, 0x00, 0x02, 0x00, 0x1e, 0x00, 0x04, 0x02, 0x00, 'L', 'i', // side A's player
    0xff, 0xff, 0xff, 0xff, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,           // side B's, no name
});

const std::vector<uint8_t> kFighter = wire({
    0x65, 0x00, 0x00, 0x00,                         // Id 101
    0xf4, 0x01, 0x58, 0x02,                         // Hp 500, MaxHp 600
    0x0a, 0x04,                                     // Lv 10, Pos 4
    0x32, 0x00, 0x28, 0x00, 0x1e, 0x00, 0x14, 0x00, // ADC, DF, APC, MF
    0x05, 0x00, 0x06, 0x00, 0x07, 0x00, 0x08, 0x00, // the four bonuses
});

// Must hold the values of kFighter in the same order; change both together.
const Msg_FightHeroInfo kFighterRecord{101, 500, 600, 10, 4, 50, 40, 30, 20, 5, 6, 7, 8};

Msg_FightReportInfo expectedReport() {
    Msg_FightReportInfo report;
    // The bytes run from 0x08 up to 0x01 in the head because the low byte comes first.
    report.GUID = 0x0102030405060708;
    report.Type = static_cast<int16_t>(FightType::Pvp);
    report.Result = 5;
    report.Stars = 3;
    report.APlayer = {7, 2, 30, 4, "Li"};
    report.BPlayer = {-1, 0, 1, 0, ""};
    report.ATeam = {kFighterRecord};
    report.FightInfo = {{15, 12, 2}};
    return report;
}

} // namespace

TEST(FightReport, RecordSizes) {
    EXPECT_EQ(fixedSize<Msg_FightHeroInfo>(), 26u);
    EXPECT_EQ(fixedSize<Msg_FightEventInfo>(), 3u);
    EXPECT_EQ(fixedSize<Msg_FightPlayerInfo>(), 11u); // and the name
    EXPECT_FALSE(isFixed<Msg_FightPlayerInfo>());
    // The last term is the 2-byte counts of the three lists, both teams and the events, which
    // gives 42 with everything empty.
    EXPECT_EQ(fixedSize<Msg_FightReportInfo>(), 14u + 2 * 11 + 3 * 2);
}

TEST(FightReport, ReadsAndWritesTheHandWrittenBytes) {
    const auto bytes =
        kHead + wire({0x01, 0x00}) + kFighter + wire({0x00, 0x00}) + wire({0x01, 0x00, 0x0f, 0x0c, 0x02});
    Msg_FightReportInfo report;
    EXPECT_EQ(decodeRecord(Bytes(bytes), report), bytes.size());
    EXPECT_EQ(report, expectedReport());

    // Ten spare bytes make written() prove itself: the report must end after 73 bytes, not at the
    // end of the buffer.
    std::vector<uint8_t> written(bytes.size() + 10);
    Writer writer(written);
    writer(report);
    written.resize(writer.written());
    EXPECT_EQ(written, bytes);
}

TEST(FightReport, ATeamThatEndsEarlyRepeatsItsLastWholeFighterAndMissingEventsAreZero) {
    auto second = kFighter;
    second[0] = 0x66;
    // The count says 3 but two fighters follow; the last two bytes are too few for a 26-byte
    // record. The second has Id 0x66, 102, so the repeat is seen to come from it and not from the
    // first.
    const auto bytes = kHead + wire({0x03, 0x00}) + kFighter + second + wire({0x01, 0x02});
    Msg_FightReportInfo report;
    decodeRecord(Bytes(bytes), report);
    ASSERT_EQ(report.ATeam.size(), 3u);
    EXPECT_EQ(report.ATeam[1].Id, 102);
    EXPECT_EQ(report.ATeam[2], report.ATeam[1]);
    EXPECT_TRUE(report.BTeam.empty());
    EXPECT_TRUE(report.FightInfo.empty());

    Msg_FightReportInfo noneWhole;
    // The cut leaves 25 of the first fighter's 26 bytes. With no whole fighter to repeat, both
    // counted entries keep their default values.
    decodeRecord(cut(kHead + wire({0x02, 0x00}) + kFighter, kHead.size() + 2 + 25), noneWhole);
    EXPECT_THAT(noneWhole.ATeam, testing::ElementsAre(Msg_FightHeroInfo{}, Msg_FightHeroInfo{}));
}

TEST(FightReport, ClearEmptiesAndSetCopiesDeeply) {
    Msg_FightReportInfo copy;
    {
        // The source is gone before the comparison, so the copy has to own its name and lists.
        const Msg_FightReportInfo source = expectedReport();
        copy.Set(source);
    }
    EXPECT_EQ(copy, expectedReport());
    copy.Clear();
    EXPECT_EQ(copy, Msg_FightReportInfo{});
}
