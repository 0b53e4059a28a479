#pragma once

#include "Config/CsvFile.h"
#include "Net/Protocol/FightReport.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

/// A fight report stored as one CSV row: the head, both players, five hero slots a side and up to
/// twenty events. The tutorial's scripted fights come packaged in this form.
struct FightReportRow {
    static constexpr int kHeroSlots = 5;
    static constexpr int kEvents = 20;

    struct Player {
        int32_t id = 0;
        int16_t headId = 0;
        int16_t level = 0;
        int32_t queueId = 0; // kept in 8 bits
        std::string name;    // one word

        void columns(auto& io) { io(id, headId, level, queueId, name); }
    };
    struct Hero {
        int32_t id = 0; // 0: an empty slot
        uint16_t hp = 0, maxHp = 0;
        int32_t level = 0, pos = 0; // kept in 8 bits
        uint16_t adc = 0, df = 0, apc = 0, mf = 0, adcBonus = 0, adfBonus = 0, apcBonus = 0, mfBonus = 0;

        void columns(auto& io) {
            io(id, hp, maxHp, level, pos, adc, df, apc, mf, adcBonus, adfBonus, apcBonus, mfBonus);
        }
    };
    struct Event {
        int32_t round = 0, heroPos = 0, eventType = 0; // kept in 8 bits each

        void columns(auto& io) { io(round, heroPos, eventType); }
    };

    int64_t guid = 0;
    int16_t type = 0;
    int16_t result = 0;
    Player a, b;
    int32_t aTeamNum = 0; // informative: every slot is read, and empty ones are skipped
    std::array<Hero, kHeroSlots> aTeam{};
    int32_t bTeamNum = 0;
    std::array<Hero, kHeroSlots> bTeam{};
    int32_t fightInfoNum = 0; // how many events count, at most kEvents
    std::array<Event, kEvents> events{};

    void columns(auto& io) {
        io(guid, type, result, a.id, a.headId, a.level, a.queueId, a.name, b.id, b.headId, b.level, b.queueId,
           b.name, aTeamNum, aTeam, bTeamNum, bTeam, fightInfoNum);
        // Only the counted events are stored, so that the row stays short.
        for (size_t i = 0; i < countedEvents(); ++i)
            io(events[i]);
    }

    size_t countedEvents() const;
    protocol::Msg_FightReportInfo report() const;
    static FightReportRow of(const protocol::Msg_FightReportInfo& report);
};

/// The 206 header names of a fight-report file.
std::vector<std::string> fightReportHeader();

/// Every report of a packaged fight-report file, in file order.
std::vector<protocol::Msg_FightReportInfo> loadFightReports(std::string_view path);

/// A fight-report file on the ordinary file system, to read or to append to. Opening it for writing
/// appends a header row.
class CSVFilev {
public:
    static constexpr size_t kLineLimit = 511;

    bool Open(bool read, std::string_view dir, std::string_view name);
    /// The next line's cells; an empty line gives a row without cells.
    bool CSVReadNextRow();
    /// Writes the row cells as a line and empties them. A cell that holds a comma or a double quote is
    /// quoted, so that it reads back as it was.
    void CSVWriteNextRow();
    int FindField(std::string_view name) const;
    /// Splits a line into cells by the table reader's rules.
    static void RowParse(std::string_view line, std::vector<std::string>& cells, size_t start) {
        CSVFile::RowParse(line, cells, start);
    }
    /// Open for writing, and nothing has failed.
    bool writable() const { return mode == Mode::Writing && file.is_open() && file.good(); }

    /// The line that `CSVWriteNextRow` writes for `cells`, without its line feed.
    static std::string lineOf(const std::vector<std::string>& cells);

    std::vector<std::string>& row() { return rowCells; }
    const std::vector<std::string>& headerRow() const { return headerCells; }

private:
    enum class Mode { Closed, Reading, Writing };

    void ReadCSVHead();

    Mode mode = Mode::Closed;
    std::fstream file;
    std::vector<std::string> headerCells;
    std::vector<std::string> rowCells;
};

/// Appends the report as a row. False, writing nothing, when the row would be longer than the table
/// reader reads or the file is not open for writing.
bool writeFightReport(CSVFilev& file, const protocol::Msg_FightReportInfo& report);

/// Replaces every `from` in `text` by `to`, never rescanning what it put in; returns how many.
int replace(std::string& text, std::string_view from, std::string_view to);
