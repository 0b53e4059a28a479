// Resolves every fight of a fight-report file with the game's own tables and rules, and prints what
// happens: a line an event, "tick position type value value2 special", then "lost A B", the hit points
// each side lost. Logs go to the standard error stream only.

#include "Config/FightReportFile.h"
#include "Config/HeroInfoManager.h"
#include "Fight/Rules/FightManager.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kFailed = 1;
constexpr std::string_view kHeroTable = "HeroInfo.csv";

// The loaders read packaged files; an absolute path is read as it stands, whatever the working folder.
bool findFile(const fs::path& path, std::string& absolute) {
    std::error_code error;
    absolute = fs::absolute(path, error).string();
    if (!error && fs::is_regular_file(absolute, error))
        return true;
    engine::logError("cannot read {}", path.string());
    return false;
}

void print(const FightResolution& resolution) {
    for (const My_FightEventInfo& event : resolution.events)
        fmt::print("{} {} {} {} {} {}\n", event.tick, event.position, int(event.type), event.value,
                   event.value2, int(event.special));
    fmt::print("lost {} {}\n", resolution.lost.deadCountA, resolution.lost.deadCountB);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Resolves every fight of a fight-report file and prints its events."};
    std::string tableDir;
    std::string reportFile;
    app.add_option("TABLE_DIR", tableDir, "Folder that holds HeroInfo.csv")->required();
    app.add_option("REPORT_CSV", reportFile, "Fight-report file, one report a row")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }

    std::string heroTable;
    std::string reports;
    if (!findFile(fs::path(tableDir) / kHeroTable, heroTable) || !findFile(reportFile, reports))
        return kFailed;
    HeroInfoManager::Instance()->Load(heroTable);
    for (protocol::Msg_FightReportInfo& report : loadFightReports(reports))
        print(resolveFight(report));
    return 0;
}
