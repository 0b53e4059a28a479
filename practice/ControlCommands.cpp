// The line commands of the test controls: one table, from which both the parser and the help come.
#include "practice/Controls.h"

#include "practice/PlayerState.h"

#include <fmt/format.h>

#include <charconv>
#include <span>
#include <sstream>

namespace practice {

namespace {

using protocol::BaseProperty;
using Words = std::vector<std::string>;

struct BaseName {
    std::string_view name;
    BaseProperty property;
};

// setValue tries these names before its own words, so an entry called "info", "stage", "map" or
// "tile" here would hide that form.
constexpr BaseName kBaseNames[] = {
    {"gold", BaseProperty::Gold},
    {"money", BaseProperty::Money},
    {"exp", BaseProperty::Exp},
    {"renown", BaseProperty::Renown},
    {"troops", BaseProperty::Troops},
    {"heropoints", BaseProperty::HeroPoints},
    {"level", BaseProperty::Level},
    {"renownblue", BaseProperty::RenownBlue},
    {"renownpurple", BaseProperty::RenownPurple},
    {"renowngold", BaseProperty::RenownGold},
};

// Reads the text as decimal, or as hex after 0x, and gives nothing unless the number reaches to
// the end of the text: "0x1f" is 31, while "12x", "0x" alone, an empty text and, for an unsigned
// type, "-5" are turned away.
template <class Number>
std::optional<Number> numberIn(std::string_view text) {
    Number number{};
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    const auto* end = text.data() + text.size();
    if (text.empty() || std::from_chars(text.data(), end, number, base).ptr != end)
        return std::nullopt;
    return number;
}

/// Every word from `first` on as a number, or nothing when one is not.
template <class Number>
std::optional<std::vector<Number>> numbersIn(std::span<const std::string> words, std::size_t first) {
    std::vector<Number> numbers;
    for (std::size_t i = first; i < words.size(); ++i) {
        const auto number = numberIn<Number>(words[i]);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// Spaces are dropped first and the rest is read in pairs, so "42 11" and "4 211" both give 0x42
// 0x11. An odd number of digits gives nothing, and so does a leading 0x, whose x is not a digit.
// An empty text gives an empty list, not a failure.
std::optional<std::vector<uint8_t>> bytesIn(std::string_view hex) {
    std::vector<uint8_t> bytes;
    std::string digits;
    for (char c : hex)
        if (c != ' ')
            digits.push_back(c);
    if (digits.size() % 2 != 0)
        return std::nullopt;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const auto byte = numberIn<unsigned>(std::string("0x") + digits.substr(i, 2));
        if (!byte)
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(*byte));
    }
    return bytes;
}

/// A command's answer: "ok", what was wrong, or nothing when the words do not fit the command.
using Answer = std::optional<std::string>;
using Run = Answer (*)(Controls& controls, const Words& words);

// The shared answer for controls that report success as a bool. False is still an answer, so
// command passes it on instead of the unknown-command text.
std::string answer(bool done) {
    return done ? "ok" : "error: no such player or value";
}

// The words are the verb, the player, what to set, then the value. A number that cannot be read
// gives nothing, which command turns into the unknown-command text, while a control that returns
// false gives the error about the player or value.
Answer setValue(Controls& controls, const Words& words) {
    if (words.size() < 4)
        return std::nullopt;
    const std::string& who = words[1];
    const std::string& what = words[2];
    for (const BaseName& base : kBaseNames)
        if (what == base.name) {
            const auto value = numberIn<int32_t>(words[3]);
            // Answer is spelled out because a plain string and nullopt share no type for the
            // conditional.
            return value ? Answer(answer(controls.setBase(who, base.property, *value))) : std::nullopt;
        }
    // With only four words "info" falls through to the single-number forms, matches none of them
    // and ends with nothing.
    if (what == "info" && words.size() >= 5) {
        const auto key = numberIn<uint32_t>(words[3]);
        const auto value = numberIn<uint32_t>(words[4]);
        return key && value ? Answer(answer(controls.setUserInfo(who, *key, *value))) : std::nullopt;
    }
    const auto value = numberIn<int>(words[3]);
    if (!value)
        return std::nullopt;
    if (what == "stage")
        return answer(controls.setStage(who, static_cast<uint32_t>(*value)));
    if (what == "map")
        return answer(controls.setMap(who, *value));
    if (what == "tile") {
        // An absent facing is passed on as empty and left to setTile; one that is there but cannot
        // be read turns the whole command down.
        std::optional<uint8_t> facing;
        if (words.size() >= 5) {
            facing = numberIn<uint8_t>(words[4]);
            if (!facing)
                return std::nullopt;
        }
        return answer(controls.setTile(who, *value, facing));
    }
    return std::nullopt;
}

/// A command of one or more numbers: each, in order, to `take`.
template <class Number, class Take>
Answer eachNumber(const Words& words, Take take) {
    // All words are read before the first is handed over, so "roll 3 x" fixes no roll at all, not
    // just the 3.
    const auto numbers = words.size() >= 2 ? numbersIn<Number>(words, 1) : std::nullopt;
    if (!numbers)
        return std::nullopt;
    for (Number number : *numbers)
        take(number);
    return "ok";
}

Answer roll(Controls& controls, const Words& words) {
    return eachNumber<int>(words, [&](int face) { controls.fixNextRoll(face); });
}

Answer event(Controls& controls, const Words& words) {
    return eachNumber<uint8_t>(words, [&](uint8_t kind) { controls.fixNextEvent(kind); });
}

Answer cards(Controls& controls, const Words& words) {
    if (words.size() != 2 || (words[1] != "always" && words[1] != "sometimes"))
        return std::nullopt;
    controls.setEagerCards(words[1] == "always");
    return "ok";
}

/// The request id of a rule, and how many times it holds (the word at `at`, 1 when there is none).
struct RuleWords {
    protocol::MsgId request;
    std::optional<int> times;
};

// `timesAt` is where the count stands: word 3 for refuse and delay, which have an argument before
// it, and word 2 for swallow and cut. A missing count is 1; one that cannot be read stays empty,
// so that the callers can turn the command down instead of applying it once.
std::optional<RuleWords> ruleWords(const Words& words, std::size_t timesAt) {
    const auto id = words.size() >= 2 ? numberIn<uint16_t>(words[1]) : std::nullopt;
    if (!id)
        return std::nullopt;
    return RuleWords{static_cast<protocol::MsgId>(*id),
                     words.size() > timesAt ? numberIn<int>(words[timesAt]) : 1};
}

// "refuse 0x4211" alone refuses one request with BadRequest. The count can only follow a code, so
// "refuse 0x4211 2" means code 2 once, and "refuse 0x4211 2 3" means code 2 three times.
Answer refuse(Controls& controls, const Words& words) {
    const auto rule = ruleWords(words, 3);
    if (!rule)
        return std::nullopt;
    std::optional<uint16_t> code = static_cast<uint16_t>(Refusal::BadRequest);
    if (words.size() > 2) {
        // The word is tried as a name first, and as a number only if no refusal is called that.
        const auto named = refusalNamed(words[2]);
        code = named ? std::optional(static_cast<uint16_t>(*named)) : numberIn<uint16_t>(words[2]);
    }
    if (!code || !rule->times)
        return std::nullopt;
    controls.refuse(rule->request, static_cast<protocol::ResultCode>(*code), *rule->times);
    return "ok";
}

// Unlike the code of refuse, the time has no default: "delay 0x4211 500" holds one request for 500
// ms, and "delay 0x4211" alone is turned down.
Answer delay(Controls& controls, const Words& words) {
    const auto rule = ruleWords(words, 3);
    if (!rule)
        return std::nullopt;
    const auto ms = words.size() > 2 ? numberIn<uint32_t>(words[2]) : std::nullopt;
    if (!ms || !rule->times)
        return std::nullopt;
    controls.delay(rule->request, *ms, *rule->times);
    return "ok";
}

/// "swallow" and "cut": an id and how many times.
Answer countedRule(Controls& controls, const Words& words, void (Controls::*make)(protocol::MsgId, int)) {
    // The two verbs differ only in the Controls method, which comes in as a member pointer;
    // "swallow 0x4211 3" calls swallow with that id and 3.
    const auto rule = ruleWords(words, 2);
    if (!rule || !rule->times)
        return std::nullopt;
    (controls.*make)(rule->request, *rule->times);
    return "ok";
}

Answer swallow(Controls& controls, const Words& words) {
    return countedRule(controls, words, &Controls::swallow);
}

Answer cut(Controls& controls, const Words& words) {
    return countedRule(controls, words, &Controls::cut);
}

Answer drop(Controls& controls, const Words& words) {
    return words.size() == 2 ? Answer(answer(controls.dropLink(words[1]))) : std::nullopt;
}

/// The words from the third on, run together.
std::string hexWords(const Words& words) {
    // The line was already split at blanks, so the bytes may come spaced in any way: "push bob 42
    // 11 0a" gives "42110a" here and three bytes from bytesIn.
    std::string joined;
    for (std::size_t i = 2; i < words.size(); ++i)
        joined += words[i];
    return joined;
}

/// "push" and "push-raw": a player and bytes in hex.
Answer sendBytes(Controls& controls, const Words& words,
                 bool (Controls::*send)(std::string_view, protocol::Bytes)) {
    const auto bytes = words.size() >= 3 ? bytesIn(hexWords(words)) : std::nullopt;
    return bytes ? Answer(answer((controls.*send)(words[1], *bytes))) : std::nullopt;
}

Answer push(Controls& controls, const Words& words) {
    return sendBytes(controls, words, &Controls::pushFrame);
}

Answer pushRaw(Controls& controls, const Words& words) {
    return sendBytes(controls, words, &Controls::pushRaw);
}

Answer pace(Controls& controls, const Words& words) {
    const auto ms = words.size() == 2 ? numberIn<uint32_t>(words[1]) : std::nullopt;
    if (!ms)
        return std::nullopt;
    controls.paceBatches(*ms);
    return "ok";
}

Answer arrive(Controls& controls, const Words& words) {
    if (words.size() != 2 || (words[1] != "thief" && words[1] != "general"))
        return std::nullopt;
    // The check above leaves only two words, so what is not "thief" is "general".
    controls.forceArrival(
        static_cast<uint8_t>(words[1] == "thief" ? Wanderer::Kind::Thief : Wanderer::Kind::General));
    return "ok";
}

Answer state(Controls& controls, const Words& words) {
    if (words.size() != 5)
        return std::nullopt;
    const auto camp = numberIn<uint8_t>(words[2]);
    const auto kind = numberIn<int16_t>(words[3]);
    const auto turns = numberIn<uint8_t>(words[4]);
    // All three numbers must be readable before the control is called. The kind is signed and may
    // be negative here; the camp and the turns may not.
    if (!camp || !kind || !turns)
        return std::nullopt;
    return answer(controls.addPawnState(words[1], *camp, *kind, *turns));
}

Answer lot(Controls& controls, const Words& words) {
    if (words.size() != 5)
        return std::nullopt;
    const auto tile = numberIn<int>(words[2]);
    const auto camp = numberIn<uint8_t>(words[3]);
    const auto building = numberIn<int32_t>(words[4]);
    // An optional that holds 0 still tests true, so camp 0 and building 0 reach setLot as real
    // values.
    return tile && camp && building ? Answer(answer(controls.setLot(words[1], *tile, *camp, *building)))
                                    : std::nullopt;
}

/// "give" and "pack": a player, an item and a count (1 when there is none).
Answer putItem(Controls& controls, const Words& words,
               bool (Controls::*put)(std::string_view, int32_t, uint8_t)) {
    if (words.size() != 3 && words.size() != 4)
        return std::nullopt;
    const auto item = numberIn<int32_t>(words[2]);
    // A missing count is 1, but a count that is there and cannot be read turns the command down.
    // Both branches need the same optional type.
    const auto count = words.size() == 4 ? numberIn<uint8_t>(words[3]) : std::optional<uint8_t>(1);
    if (!item || !count)
        return std::nullopt;
    return answer((controls.*put)(words[1], *item, *count));
}

Answer give(Controls& controls, const Words& words) {
    return putItem(controls, words, &Controls::giveItem);
}

Answer pack(Controls& controls, const Words& words) {
    return putItem(controls, words, &Controls::packItem);
}

Answer finish(Controls& controls, const Words& words) {
    const auto mission = words.size() == 3 ? numberIn<int32_t>(words[2]) : std::nullopt;
    return mission ? Answer(answer(controls.finishMission(words[1], *mission))) : std::nullopt;
}

Answer heal(Controls& controls, const Words& words) {
    return words.size() == 2 ? Answer(answer(controls.healHeroes(words[1]))) : std::nullopt;
}

Answer servers(Controls& controls, const Words& words) {
    if (words.size() < 2)
        return std::nullopt;
    const auto count = numberIn<int>(words[1]);
    std::vector<int16_t> closed;
    // "servers 5 2 3" asks for five servers with 2 and 3 closed. One closed id that cannot be read
    // turns the whole line down, so listServers is not called with part of the list.
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto id = numberIn<int16_t>(words[i]);
        if (!id)
            return std::nullopt;
        closed.push_back(*id);
    }
    if (!count)
        return std::nullopt;
    return controls.listServers(*count, closed) ? "ok" : "error: no such server";
}

Answer record(Controls& controls, const Words& words) {
    if (words.size() != 1)
        return std::nullopt;
    controls.recordRequests();
    return "ok";
}

Answer requests(Controls& controls, const Words& words) {
    if (words.size() != 1)
        return std::nullopt;
    std::string ids;
    // The width of 6 counts the 0x, so an id of 0x11 comes out as 0x0011, a form that numberIn
    // reads back when the id is used in a rule.
    for (protocol::MsgId id : controls.requestsSeen())
        ids += fmt::format("{}{:#06x}", ids.empty() ? "" : " ", static_cast<uint16_t>(id));
    // With nothing kept this is an empty string, which is still an answer; only nullopt would
    // bring the unknown-command text.
    return ids;
}

Answer show(Controls& controls, const Words& words) {
    if (words.size() != 2)
        return std::nullopt;
    const auto shown = controls.describe(words[1]);
    return shown ? *shown : answer(false);
}

// One row of the help. Several rows may share a verb, but only the first one's `run` is called, so
// that function must handle all the forms of the verb.
struct Command {
    std::string_view verb;
    std::string_view arguments; // as the help shows them
    std::string_view what;
    Run run;
};

// A verb with several forms has a row per form; the first row of a verb runs it.
constexpr Command kCommands[] = {
    {"set", "WHO gold|money|exp|renown[blue|purple|gold]|troops|heropoints|level VALUE", "", setValue},
    {"set", "WHO info KEY VALUE", "a user-info value", setValue},
    {"set", "WHO stage N", "the tutorial stage", setValue},
    {"set", "WHO map ID", "onto that map's start tile", setValue},
    {"set", "WHO tile TILE [FACING]", "", setValue},
    {"roll", "FACE [FACE...]", "the next dice rolls, whoever rolls, in order", roll},
    {"event", "KIND [KIND...]", "the next random events, whoever meets one, in order", event},
    {"cards", "always|sometimes", "whether the rivals play a card whenever they have a use for one", cards},
    {"refuse", "ID [CODE|NAME] [TIMES]", "answer the next request(s) of that id with a refusal", refuse},
    {"delay", "ID MS [TIMES]", "hold them for a while", delay},
    {"swallow", "ID [TIMES]", "drop them unanswered", swallow},
    {"cut", "ID [TIMES]", "answer them, then close the link they came on", cut},
    {"drop", "WHO", "close the player's game link", drop},
    {"push", "WHO HEX", "send a message body in a frame", push},
    {"push-raw", "WHO HEX", "send bytes as they are", pushRaw},
    {"pace", "MS", "send a round's batches MS apart, not in one write (0: one write)", pace},
    {"arrive", "thief|general", "a wanderer comes at the end of the next round", arrive},
    {"state", "WHO CAMP KIND TURNS", "a card state on a pawn of the player's board, pushed at once", state},
    {"lot", "WHO TILE CAMP BUILDING",
     "the lot on that tile held by CAMP (0 frees it) with that building (0 none)", lot},
    {"give", "WHO ITEM [COUNT]", "an item, equipment or card into the online player's bag", give},
    {"pack", "WHO ITEM [COUNT]", "the same into the online player's temporary pack", pack},
    {"finish", "WHO MISSION", "a mission the online player holds open is done, its prize waiting", finish},
    {"heal", "WHO", "every hero of the online player back to full health, pushed at once", heal},
    {"servers", "COUNT [CLOSED...]", "the login server lists that many servers, those numbered closed",
     servers},
    {"record", "", "keep the id of every request from now on", record},
    {"requests", "", "the ids kept, in order of arrival", requests},
    {"show", "WHO", "what the server holds: gold, jade, map, tile and the lots held there", show},
};

// The help's first column is as wide as this; a longer form has its words on a line of their own.
constexpr std::size_t kFormColumn = 31;

} // namespace

// Splits the line at whitespace and runs the first row whose verb equals the first word, letter
// for letter. A player name with a space in it therefore cannot be given as one word.
std::string Controls::command(std::string_view line) {
    std::istringstream in{std::string(line)};
    Words words;
    for (std::string word; in >> word;)
        words.push_back(word);
    // Also the answer for a known verb whose words do not fit, since value_or puts it in place of
    // an empty answer.
    std::string usage = "error: unknown command '" + std::string(line) + "'";
    if (words.empty())
        return usage;
    for (const Command& command : kCommands)
        if (command.verb == words[0])
            return command.run(*this, words).value_or(usage);
    return usage;
}

// Writes the rows in table order, then the note on WHO and ID. `indent` goes before each line, the
// second line of a long form too.
std::string Controls::help(std::string_view indent) {
    std::string text;
    for (const Command& command : kCommands) {
        std::string form = std::string(command.verb);
        if (!command.arguments.empty())
            form += fmt::format(" {}", command.arguments);
        // A row without words ends after its form. The strict comparison below leaves at least one
        // blank between the columns: "roll FACE [FACE...]" has 19 characters and gets 12 blanks,
        // while a form of 31 would touch its words and so takes a second line.
        if (command.what.empty())
            text += fmt::format("{}{}\n", indent, form);
        else if (form.size() < kFormColumn)
            text += fmt::format("{}{:<{}}{}\n", indent, form, kFormColumn, command.what);
        else
            text += fmt::format("{}{}\n{}{:<{}}{}\n", indent, form, indent, "", kFormColumn, command.what);
    }
    text += fmt::format("{}WHO is an account's number or name; ID a message id such as 0x4211.\n", indent);
    return text;
}

} // namespace practice
