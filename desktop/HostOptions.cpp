/*
 * Turns a command line into checked host options, then prepares the engine to run the game with
 * them. parseCommandLine lets CLI11 fill plain variables, checks the values that need more than a
 * type, and gives back either the options or a text with an exit code. prepareGame takes those
 * options and works in a fixed order: pack, folders, settings, seed. Its result carries a factory
 * for the store platform, so the platform is made later by whoever launches the game. Mistakes
 * travel back as one line of text and nothing is printed here.
 */
#include "desktop/HostOptions.h"

#include "desktop/DesktopPlatform.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <regex>

namespace desktop {
namespace fs = std::filesystem;
namespace {

constexpr int kBadOption = 2;
constexpr int kLargestSide = 16384;
constexpr int kSmallestSide = 16;
constexpr int kLoginPort = 5556;
constexpr int kLargestPort = 65535;
constexpr std::string_view kFolderName = "dice-and-banners";

// The whole text must match, so "1280x720" passes while "1280x720px" gives nothing. At most five
// digits a side keeps stoi within int, and the range check then refuses a size such as 99999x720.
std::optional<engine::Size> parseSize(const std::string& text) {
    static const std::regex shape{R"((\d{1,5})x(\d{1,5}))"};
    std::smatch match;
    if (!std::regex_match(text, match, shape))
        return std::nullopt;
    const int width = std::stoi(match[1]), height = std::stoi(match[2]);
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (!fits(width) || !fits(height))
        return std::nullopt;
    return engine::Size{width, height};
}

/// The dotted IPv4 address of a host, which is all the game's socket takes: a dotted one as it stands, a
/// name as the system resolves it ("localhost" from the hosts file).
std::optional<std::string> ipv4Of(const std::string& host) {
    static const std::regex dotted{R"([0-9.]+)"};
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    // Numbers that make no address must not go out to a name server.
    wanted.ai_flags = std::regex_match(host, dotted) ? AI_NUMERICHOST : 0;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0 || !found)
        return std::nullopt;
    std::array<char, INET_ADDRSTRLEN> text{};
    // Takes the first answer. The cast holds because the request was for AF_INET alone, and the
    // text must be written before the list is freed, as the address points into it.
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const bool written = ::inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()) != nullptr;
    ::freeaddrinfo(found);
    return written ? std::optional<std::string>(text.data()) : std::nullopt;
}

/// HOST or HOST:PORT as "a.b.c.d:port", or else the line that says what is wrong.
struct ServerAddress {
    // One of the two is empty: callers test problem first and read address when there is none.
    std::string address;
    std::string problem;
};

// The host pattern has no colon, so an IPv6 address is refused here as badly shaped. "localhost"
// takes the port 5556, and "localhost:70000" matches the pattern but fails the range check.
// Resolving a name may wait for the network.
ServerAddress parseServer(const std::string& text) {
    static const std::regex shape{R"(([A-Za-z0-9.-]+)(?::(\d{1,5}))?)"};
    std::smatch match;
    if (!std::regex_match(text, match, shape))
        return {{}, fmt::format("--server wants HOST or HOST:PORT, not \"{}\"", text)};
    const int port = match[2].matched ? std::stoi(match[2]) : kLoginPort;
    if (port < 1 || port > kLargestPort)
        return {{}, fmt::format("--server wants a port from 1 to {}, not \"{}\"", kLargestPort, text)};
    const auto address = ipv4Of(match[1].str());
    if (!address)
        return {{}, fmt::format("--server names no IPv4 host in \"{}\"", text)};
    return {fmt::format("{}:{}", *address, port), {}};
}

// Parser messages may span lines, while a CommandLineExit for a mistake promises a single one.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

CommandLineExit mistake(const ProgramInfo& program, std::string_view what) {
    return {kBadOption, fmt::format("{}: {} (see {} --help)", program.name, what, program.name)};
}

// An empty HOME counts as unset. Next comes the user's entry in the password database, and last
// the current folder, so the caller gets a path even without either.
fs::path home(const std::function<const char*(const char*)>& environment) {
    if (const char* set = environment("HOME"); set && *set)
        return set;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return fs::current_path();
}

/// An XDG base folder: the variable when it holds an absolute path, else its default below $HOME.
fs::path baseFolder(const std::function<const char*(const char*)>& environment, const char* variable,
                    const fs::path& fallbackBelowHome) {
    // An empty or relative value fails is_absolute and falls through to the default, as the XDG
    // rules ask.
    if (const char* set = environment(variable); set && fs::path(set).is_absolute())
        return set;
    return home(environment) / fallbackBelowHome;
}

} // namespace

std::variant<HostOptions, CommandLineExit> parseCommandLine(const ProgramInfo& program, int argc,
                                                            const char* const* argv) {
    CLI::App app{program.summary, program.name};
    if (!program.footer.empty())
        app.footer(program.footer);
    // The default goes in as text so that the help can show it and parseSize checks it like a
    // typed one.
    std::string size = fmt::format("{}x{}", program.defaultSize.width, program.defaultSize.height);
    std::string server;
    HostOptions options;
    uint32_t seed = 0;
    app.add_option("--size", size, "Window size in points")->type_name("WxH")->capture_default_str();
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--server", server, "Game server HOST[:PORT] (default: a practice server inside the game)")
        ->type_name("ADDRESS");
    app.add_option("--user", options.user, "Store-platform user number")
        ->type_name("N")
        ->capture_default_str();
    app.add_option("--data", options.dataFolder, "Folder for settings and saves (default: the XDG folders)")
        ->type_name("DIR");
    app.add_option("--content", options.contentFolder, "Content pack folder (default: the built pack)")
        ->type_name("DIR");
    // Stays null for a program without a seed, so later code must test it before asking for its
    // count.
    CLI::Option* seedOption =
        program.takesSeed ? app.add_option("--seed", seed, "Seed of the game's chance")->type_name("N")
                          : nullptr;
    std::vector<std::pair<std::string, CLI::Option*>> ownFlags;
    for (const ProgramFlag& flag : program.flags)
        ownFlags.emplace_back(flag.name, app.add_flag(flag.name, flag.help));

    // CallForHelp derives from ParseError, so its handler has to come first; otherwise a request
    // for help would end as a mistake with code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return CommandLineExit{0, app.help()};
    } catch (const CLI::ParseError& error) {
        return mistake(program, oneLine(error.what()));
    }

    const auto window = parseSize(size);
    if (!window)
        return mistake(program, fmt::format("--size wants WIDTHxHEIGHT between {} and {}, such as 1280x720",
                                            kSmallestSide, kLargestSide));
    options.windowSize = *window;
    if (!server.empty()) {
        const ServerAddress parsed = parseServer(server);
        if (!parsed.problem.empty())
            return mistake(program, parsed.problem);
        options.server = parsed.address;
    }
    if (options.user < 1)
        return mistake(program, "--user wants a number from 1 up");
    // The count tells a given "--seed 0" from no seed, which the value alone could not.
    if (seedOption && seedOption->count() > 0)
        options.seed = seed;
    // Flags are stored under the name as declared, dashes included, so a program looks up "--json"
    // and not "json".
    for (const auto& [name, option] : ownFlags)
        if (option->count() > 0)
            options.flags.insert(name);
    return options;
}

// With --data, settings and saves share one folder. The environment comes in as a function, so a
// caller can supply its own variables.
Folders dataFolders(const HostOptions& options, const std::function<const char*(const char*)>& environment) {
    if (!options.dataFolder.empty())
        return {options.dataFolder, options.dataFolder};
    return {baseFolder(environment, "XDG_CONFIG_HOME", ".config") / kFolderName,
            baseFolder(environment, "XDG_DATA_HOME", ".local/share") / kFolderName};
}

// The error code overload makes an unreadable path count as no folder instead of throwing. A pack
// passes if it has a "res" folder; the contents are not looked at.
std::optional<std::string> packProblem(const fs::path& root) {
    std::error_code error;
    if (fs::is_directory(root / "res", error))
        return std::nullopt;
    return fmt::format(
        "no content pack at {} (build it with ./play --build-only, or name one with --content DIR)",
        root.string());
}

// The pack root is set before it is checked, and the folders exist before the settings are opened
// in one of them. A failure returns early but keeps what was already done, such as the new pack
// root.
std::variant<LaunchOptions, std::string> prepareGame(const HostOptions& options) {
    if (!options.contentFolder.empty())
        engine::setPackRoot(fs::absolute(options.contentFolder));
    if (auto problem = packProblem(engine::packRoot()))
        return *problem;

    const Folders folders = dataFolders(options, [](const char* name) { return std::getenv(name); });
    std::error_code error;
    // The error is tested rather than the result, because create_directories also returns false
    // for a folder that already exists, as the second one does under --data.
    for (const fs::path& folder : {folders.settings, folders.saves})
        if (fs::create_directories(folder, error); error)
            return fmt::format("cannot make the folder {}: {}", folder.string(), error.message());
    engine::settings().open(folders.settings);
    if (options.seed)
        engine::pinChanceSeed(*options.seed);
    // An empty server means the practice server, and the platform must know it to settle payments.
    // The factory copies both values, so it does not depend on the options living on.
    const bool practice = options.server.empty();
    return LaunchOptions{options.server, options.user, folders.saves, [user = options.user, practice] {
                             return std::make_unique<DesktopPlatform>(user, practice);
                         }};
}

} // namespace desktop
