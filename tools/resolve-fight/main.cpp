// Resolves every fight of a fight-report file with the game's own tables and rules, and prints what
// happens: a line an event, "tick position type value value2 special", then "lost A B", the hit points
// each side lost. Logs go to the standard error stream only. Without a table folder the hero table comes
// from the pack built with this program, and a report name that is no file is looked up there as well.

#include "Config/FightReportFile.h"
#include "Config/HeroInfoManager.h"
#include "Fight/Rules/FightManager.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kFailed = 1;
constexpr std::string_view kHeroTable = "HeroInfo.csv";
constexpr std::string_view kPackTables = "client/csv";

// The loaders read packaged files; an absolute path is read as it stands, whatever the working folder.
bool findFile(const fs::path& path, std::string& absolute) {
    std::error_code error;
    absolute = fs::absolute(path, error).string();
    if (!error && fs::is_regular_file(absolute, error))
        return true;
    engine::logError("cannot read {}", path.string());
    return false;
}

fs::path packTables() {
    return engine::packRoot() / "res" / kPackTables;
}

/// A report given by its bare name may be one of the pack's own.
fs::path reportPath(const std::string& name) {
    std::error_code error;
    if (fs::is_regular_file(name, error))
        return name;
    if (fs::path packed = packTables() / name; fs::is_regular_file(packed, error))
        return packed;
    return name;
}

void print(const FightResolution& resolution) {
    for (const My_FightEventInfo& event : resolution.events)
        fmt::print("{} {} {} {} {} {}\n", event.tick, event.position, int(event.type), event.value,
                   event.value2, int(event.special));
    fmt::print("lost {} {}\n", resolution.lost.deadCountA, resolution.lost.deadCountB);
}

constexpr std::string_view kColumns = R"(Output, a line an event:
  tick position type value value2 special
    tick      the action: 10 x round + turn, plus 5 for side B
    position  the actor (types 1, 2, 5) or the target (3, 4): slot 0-8 on side A, 10-18 on side B
    type      1 attack, 2 skill, 3 hit by an attack, 4 hit by a skill, 5 end of the actor's action
    value     actor (1, 2): the target type used; hit (3, 4): hit points after; end (5): the actor's
              hit points
    value2    actor: 0; hit: the target's rage after; end: the actor's rage
    special   skill hits: 0 none, 1 stun, 2 critical, 3 both
then, after each fight:
  lost A B    the hit points side A and side B lost)";

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Resolves every fight of a fight-report file and prints its events.", "resolve-fight"};
    std::string first;
    std::string second;
    app.add_option("TABLE_DIR", first, "Folder that holds HeroInfo.csv (default: the pack's tables)");
    app.add_option("REPORT_CSV", second,
                   "Fight-report file, one report a row; a bare name is also looked for among the pack's "
                   "tables");
    app.footer(std::string(kColumns));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    if (first.empty()) {
        engine::logError("resolve-fight needs a fight-report file (see resolve-fight --help)");
        return kFailed;
    }
    // With one argument it is the report.
    const bool tablesGiven = !second.empty();
    const fs::path tableDir = tablesGiven ? fs::path(first) : packTables();
    const std::string reportName = tablesGiven ? second : first;
    std::string heroTable;
    std::string reports;
    if (!findFile(tableDir / kHeroTable, heroTable) || !findFile(reportPath(reportName), reports))
        return kFailed;
    HeroInfoManager::Instance()->Load(heroTable);
    for (protocol::Msg_FightReportInfo& report : loadFightReports(reports))
        print(resolveFight(report));
    return 0;
}
