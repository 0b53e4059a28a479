/*
 * Checks reading and writing of a small settings file through CIniFile: exact lookup of section
 * and key, default values, cut buffers, and changes that keep the other entries. Each test writes
 * its files into a temporary folder and compares either the value returned or the whole text of
 * the file. Reads and writes depend on the same text limit: what lies beyond it is not found, and
 * a file that does not fit is left as it is.
 */
#include "Config/IniFile.h"
#include "engine/base/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <array>

namespace {

struct Lookup {
    int found = 0;
    std::string value;
};

Lookup lookUp(const CIniFile& ini, std::string_view section, std::string_view key, size_t size = 64) {
    // The buffer starts full of 'x', so a value without its closing zero byte would not compare
    // equal. The size must be at least 1, because the text is read back up to that zero.
    std::vector<char> out(size, 'x');
    Lookup result;
    result.found = ini.GetString(section, key, "none", out);
    result.value = out.data();
    return result;
}

} // namespace

TEST(IniFile, FindsEntriesByExactSectionAndKey) {
    TempFolder folder;
    const CIniFile ini(folder.write("IP.ini", "[ServerInfo]\nIP=10.0.0.7\nport=5556\n"
                                              ";IP=commented\n"
                                              "[Spaced]\nport =1\n"
                                              "=orphan\n"
                                              "[Server]\nI=short\n"
                                              "[Other]\r\nIP= 10.0.0.8\r\nport= 77x\r\n"
                                              "[Twice]\na=1\n[Twice]\nb=2\n"));
    struct Case {
        std::string_view section, key;
        int found;
        std::string value;
    };
    const Case cases[] = {
        {"ServerInfo", "IP", 1, "10.0.0.7"},
        {"ServerInfo", "port", 1, "5556"},
        {"ServerInfo", ";IP", 0, "none"}, // a comment is no entry
        {"ServerInfo", "", 0, "none"},    // nor is a line that starts with the equals sign
        {"Spaced", "port", 0, "none"},    // the blank before the equals sign is part of the key
        {"Spaced", "port ", 1, "1"},
        {"Server", "I", 1, "short"},
        {"Server", "IP", 0, "none"}, // names must be equal, not just begin alike
        {"ServerInfoX", "IP", 0, "none"},
        {"serverinfo", "IP", 0, "none"}, // and are case-sensitive
        {"Other", "IP", 1, " 10.0.0.8"}, // the value keeps its blank
        {"Twice", "b", 1, "2"},          // a later section of the same name is searched too
        {"Twice", "c", 0, "none"},
    };
    // The default is "none", so a miss shows both in the result 0 and in the value.
    for (const Case& c : cases) {
        const Lookup result = lookUp(ini, c.section, c.key);
        EXPECT_EQ(result.found, c.found) << c.section << "/" << c.key;
        EXPECT_EQ(result.value, c.value) << c.section << "/" << c.key;
    }
    EXPECT_EQ(ini.GetInteger("ServerInfo", "port", 0), 5556);
    EXPECT_EQ(ini.GetInteger("Other", "port", 0), 77);
    EXPECT_EQ(ini.GetInteger("Other", "IP", -1), 10);
    EXPECT_EQ(ini.GetInteger("Other", "none", -1), -1);
}

TEST(IniFile, CutsValuesAndKeepsEmptyOrMissingFilesQuiet) {
    TempFolder folder;
    const CIniFile ini(folder.write("IP.ini", "[S]\nIP=123456789\n"));
    // Five bytes hold four characters and the closing zero, so the value is cut to "1234".
    EXPECT_EQ(lookUp(ini, "S", "IP", 5).value, "1234");
    // With no room at all the entry still counts as found, and nothing can be written. This calls
    // GetString directly, since lookUp needs room for the zero.
    std::array<char, 0> nothing{};
    EXPECT_EQ(ini.GetString("S", "IP", "d", nothing), 1);

    std::array<char, 4> out{'k', 'e', 'p', 't'};
    // With a null default a miss leaves the buffer untouched. It has no closing zero, so the next
    // line compares by length.
    EXPECT_EQ(CIniFile(folder.path() / "absent.ini").GetString("S", "IP", nullptr, out), 0);
    EXPECT_EQ(std::string(out.data(), out.size()), "kept");
    EXPECT_EQ(lookUp(CIniFile(folder.path() / "absent.ini"), "S", "IP").value, "none");
    EXPECT_EQ(CIniFile(folder.path() / "absent.ini").GetInteger("S", "port", 9), 9);

    // A mark before the bracket hides the section; a byte 255 ends the text.
    EXPECT_EQ(lookUp(CIniFile(folder.write("bom.ini", "\xEF\xBB\xBF[S]\nIP=1\n")), "S", "IP").found, 0);
    EXPECT_EQ(lookUp(CIniFile(folder.write("ff.ini", "[S]\nA=1\n\xFF\nB=2\n")), "S", "B").found, 0);
    EXPECT_EQ(lookUp(CIniFile(folder.write("open.ini", "[S\nIP=1\n")), "S", "IP").found, 0);
    // The line feeds fill the whole limit, so the section behind them is outside the text that is
    // searched.
    const std::string longText(CIniFile::kTextLimit, '\n');
    EXPECT_EQ(lookUp(CIniFile(folder.write("long.ini", longText + "[S]\nIP=1\n")), "S", "IP").found, 0);
    EXPECT_EQ(lookUp(CIniFile(std::string(5000, 'p')), "S", "IP").found, 0); // a long path overruns nothing
}

TEST(IniFile, WritesInPlaceOrAddsWhatIsMissing) {
    TempFolder folder;
    const auto path = folder.path() / "set.ini";
    const CIniFile ini(path);
    EXPECT_EQ(ini.WriteString("S", "a", "1"), 1);
    // The first write creates the file and the section together.
    EXPECT_EQ(engine::readFile(path), "[S]\na=1\n");
    EXPECT_EQ(ini.WriteInteger("S", "b", -2), 1);
    // A new key goes directly under its section's header, before the older ones. A key that
    // exists, as in the next write, is changed where it stands, even if its value grows.
    EXPECT_EQ(engine::readFile(path), "[S]\nb=-2\na=1\n");
    EXPECT_EQ(ini.WriteString("S", "a", "long value"), 1);
    EXPECT_EQ(engine::readFile(path), "[S]\nb=-2\na=long value\n");
    EXPECT_EQ(ini.WriteString("T", "c", "3"), 1);
    // A missing section is added at the end, after a blank line.
    EXPECT_EQ(engine::readFile(path), "[S]\nb=-2\na=long value\n\n[T]\nc=3\n");
    EXPECT_EQ(ini.GetInteger("T", "c", 0), 3);

    // A file that cannot be read whole is never rewritten.
    const std::string longText = "[S]\n" + std::string(CIniFile::kTextLimit, ';');
    const auto longPath = folder.write("long.ini", longText);
    EXPECT_EQ(CIniFile(longPath).WriteString("S", "a", "1"), 0);
    EXPECT_EQ(engine::readFile(longPath), longText);
    // The byte 255 ends the text early, so this short file also counts as not read whole.
    const auto markedPath = folder.write("ff.ini", "[S]\na=1\n\xFF");
    EXPECT_EQ(CIniFile(markedPath).WriteString("S", "a", "2"), 0);
    // Refused for its size as well: with this value the text would no longer fit within the limit.
    EXPECT_EQ(ini.WriteString("S", "big", std::string(CIniFile::kTextLimit, 'v')), 0);
}
