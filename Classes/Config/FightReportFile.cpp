/*
 * Converts fight reports between their message form and flat table rows, and reads and appends
 * such rows in files. FightReportRow::of flattens a message into fixed slots and report() rebuilds
 * it, while the header function names the columns. loadFightReports turns a whole table into
 * messages. For writing, a CSVFilev must be opened first, which puts out the header;
 * writeFightReport then flattens, measures and appends one report at a time.
 */
#include "Config/FightReportFile.h"

#include "Config/CsvFile.h"
#include "Config/Table.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using protocol::Msg_FightHeroInfo;
using protocol::Msg_FightReportInfo;

// A hero's column names in the order in which each slot repeats them, so the order here fixes the
// header's.
constexpr std::array<std::string_view, 13> kHeroNames = {"Id",  "Hp", "MaxHp", "Lv",    "Pos",   "ADC", "DF",
                                                         "APC", "MF", "ADC_D", "ADF_D", "APC_D", "MF_D"};
constexpr std::array<std::string_view, 3> kEventNames = {"Round", "Heropos", "EventType"};

protocol::Msg_FightPlayerInfo playerOf(const FightReportRow::Player& player) {
    return {player.id, static_cast<uint16_t>(player.headId), static_cast<uint16_t>(player.level),
            static_cast<uint8_t>(player.queueId), player.name};
}

FightReportRow::Player columnsOf(const protocol::Msg_FightPlayerInfo& player) {
    return {player.PlayerId, static_cast<int16_t>(player.HeadId), static_cast<int16_t>(player.Lv),
            player.QueueId, player.Name};
}

std::vector<Msg_FightHeroInfo>
teamOf(const std::array<FightReportRow::Hero, FightReportRow::kHeroSlots>& slots) {
    std::vector<Msg_FightHeroInfo> team;
    for (const FightReportRow::Hero& hero : slots) {
        // An id of 0 marks an unused slot. Ids 7, 0, 9 give a team of two, so a hero's index in
        // the team may differ from its slot; pos is carried separately. The stored team number
        // plays no part in this.
        if (hero.id == 0)
            continue;
        team.push_back({hero.id, hero.hp, hero.maxHp, static_cast<uint8_t>(hero.level),
                        static_cast<uint8_t>(hero.pos), hero.adc, hero.df, hero.apc, hero.mf, hero.adcBonus,
                        hero.adfBonus, hero.apcBonus, hero.mfBonus});
    }
    return team;
}

int32_t slotsOf(const std::vector<Msg_FightHeroInfo>& team,
                std::array<FightReportRow::Hero, FightReportRow::kHeroSlots>& slots) {
    // Heroes beyond the last slot are dropped, and slots beyond the team keep their defaults. The
    // count returned is that of the heroes stored, not the team's full size.
    const size_t count = std::min(team.size(), slots.size());
    for (size_t i = 0; i < count; ++i) {
        const Msg_FightHeroInfo& hero = team[i];
        slots[i] = {hero.Id,  hero.Hp, hero.MaxHp, hero.Lv,    hero.Pos,   hero.ADC, hero.DF,
                    hero.APC, hero.MF, hero.ADC_D, hero.ADF_D, hero.APC_D, hero.MF_D};
    }
    return static_cast<int32_t>(count);
}

} // namespace

size_t FightReportRow::countedEvents() const {
    // The number may come from a file, so it is forced into the array's range before it bounds a
    // loop: -1 gives 0, and anything above kEvents gives kEvents.
    return static_cast<size_t>(std::clamp(fightInfoNum, 0, kEvents));
}

Msg_FightReportInfo FightReportRow::report() const {
    Msg_FightReportInfo report;
    report.GUID = guid;
    report.Type = type;
    report.Result = result;
    report.APlayer = playerOf(a);
    report.BPlayer = playerOf(b);
    report.ATeam = teamOf(aTeam);
    report.BTeam = teamOf(bTeam);
    for (size_t i = 0; i < countedEvents(); ++i) {
        const Event& event = events[i];
        report.FightInfo.push_back({static_cast<uint8_t>(event.round), static_cast<uint8_t>(event.heroPos),
                                    static_cast<uint8_t>(event.eventType)});
    }
    return report;
}

FightReportRow FightReportRow::of(const Msg_FightReportInfo& report) {
    FightReportRow row;
    row.guid = report.GUID;
    row.type = report.Type;
    row.result = report.Result;
    row.a = columnsOf(report.APlayer);
    row.b = columnsOf(report.BPlayer);
    row.aTeamNum = slotsOf(report.ATeam, row.aTeam);
    row.bTeamNum = slotsOf(report.BTeam, row.bTeam);
    // The cap must be set before the loop, whose bound is read from this field; it keeps the index
    // inside both the message's list and the row's array.
    row.fightInfoNum = static_cast<int32_t>(std::min<size_t>(report.FightInfo.size(), kEvents));
    for (size_t i = 0; i < row.countedEvents(); ++i) {
        const protocol::Msg_FightEventInfo& event = report.FightInfo[i];
        row.events[i] = {event.Round, event.Heropos, event.EventType};
    }
    return row;
}

// Builds 16 + 26 * kHeroSlots + 3 * kEvents names: 13 fixed ones, a team number and 13 names per
// slot for either side, the event number, and three names per event.
std::vector<std::string> fightReportHeader() {
    std::vector<std::string> names = {"//GUID", "Type",     "Result", "APlayerId", "AHeadId",
                                      "ALv",    "AQueueId", "AName",  "BPlayerId", "BHeadId",
                                      "BLv",    "BQueueId", "BName"};
    for (const std::string_view side : {"A", "B"}) {
        names.push_back(fmt::format("{}TeamNum", side));
        // Slots count from 0, giving ATeam0Id, ATeam0Hp and so on up to the last slot's MF_D.
        for (int slot = 0; slot < FightReportRow::kHeroSlots; ++slot)
            for (const std::string_view name : kHeroNames)
                names.push_back(fmt::format("{}Team{}{}", side, slot, name));
    }
    names.emplace_back("FightInfoNum");
    for (int event = 0; event < FightReportRow::kEvents; ++event)
        for (const std::string_view name : kEventNames)
            names.push_back(fmt::format("FightInfo{}{}", event, name));
    return names;
}

std::vector<Msg_FightReportInfo> loadFightReports(std::string_view path) {
    std::vector<Msg_FightReportInfo> reports;
    // Each row is converted as it arrives and released with the callback's end, so only the
    // messages pile up.
    loadRows<FightReportRow>(path,
                             [&](std::unique_ptr<FightReportRow> row) { reports.push_back(row->report()); });
    return reports;
}

bool CSVFilev::Open(bool read, std::string_view dir, std::string_view name) {
    mode = Mode::Closed;
    const std::string path = std::string(dir) + std::string(name);
    if (file.is_open())
        file.close();
    file.clear();
    if (read) {
        mode = Mode::Reading;
        // Binary mode keeps line ends byte for byte, with no translation on platforms that would
        // do one.
        file.open(path, std::ios::in | std::ios::binary);
        if (!file.is_open())
            return false;
        ReadCSVHead();
        return true;
    }
    mode = Mode::Writing;
    // Appending keeps what the file already holds; the header goes behind it at every opening for
    // writing.
    file.open(path, std::ios::out | std::ios::app | std::ios::binary);
    if (!file.is_open())
        return false;
    headerCells = fightReportHeader();
    // Writing blanks the row's cells, so the row gets a copy and headerCells stays intact for
    // FindField. Afterwards the row has one empty cell per column.
    rowCells = headerCells;
    CSVWriteNextRow();
    return true;
}

void CSVFilev::ReadCSVHead() {
    // Parsing starts at byte 0: unlike the packaged tables, no byte-order mark is skipped here.
    RowParse(readTableLine(file, kLineLimit).text, headerCells, 0);
}

bool CSVFilev::CSVReadNextRow() {
    if (mode != Mode::Reading || !file.is_open())
        return false;
    const TableLine line = readTableLine(file, kLineLimit);
    // Written rows end in a line feed, so a last line without one is incomplete and is refused. An
    // empty line is not an end here, as it is in CSVFile; it gives a row without cells.
    if (line.noMore || line.endOfText)
        return false;
    RowParse(line.text, rowCells, 0);
    return true;
}

std::string CSVFilev::lineOf(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        std::string cell = cells[i];
        // A cell holding a comma or a quote is wrapped and its quotes are doubled, which RowParse
        // undoes: say "hi" is written as "say ""hi""".
        const bool quoted = cell.find_first_of(",\"") != std::string::npos;
        replace(cell, "\"", "\"\"");
        if (i > 0)
            line += ',';
        line += quoted ? '"' + cell + '"' : cell;
    }
    return line;
}

void CSVFilev::CSVWriteNextRow() {
    if (mode != Mode::Writing || !file.is_open())
        return;
    file << lineOf(rowCells) << '\n';
    // Flushing at once makes a failed write show in the stream's state now, not at some later row.
    file.flush();
    // Only the texts are emptied; the number of cells stays, so the next row can be filled by
    // index.
    for (std::string& cell : rowCells)
        cell.clear();
}

int CSVFilev::FindField(std::string_view name) const {
    if (mode == Mode::Closed)
        return -1;
    const auto found = std::ranges::find(headerCells, name);
    return found == headerCells.end() ? -1 : static_cast<int>(found - headerCells.begin());
}

bool writeFightReport(CSVFilev& file, const Msg_FightReportInfo& report) {
    if (!file.writable())
        return false;
    FightReportRow row = FightReportRow::of(report);
    std::vector<std::string> cells;
    RowWriter writer(cells);
    row.columns(writer);
    // A longer line would be cut by readTableLine at this limit and end the table for every row
    // after it. The line feed is not counted on either side: 1023 bytes still fit, 1024 do not.
    if (CSVFilev::lineOf(cells).size() > CSVFile::kRowLineLimit) {
        engine::logWarning("fight report {} does not fit in a table row", report.GUID);
        return false;
    }
    // The row's cells are replaced as a whole, so whatever a caller had put there is lost.
    file.row() = std::move(cells);
    file.CSVWriteNextRow();
    return file.writable();
}

int replace(std::string& text, std::string_view from, std::string_view to) {
    // An empty search text matches at every position, so the loop below would not end.
    if (from.empty())
        return 0;
    int count = 0;
    // The search resumes behind the inserted text. Doubling quotes depends on this: a"b becomes
    // a""b with a count of 1, and the new quotes are not matched again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}
