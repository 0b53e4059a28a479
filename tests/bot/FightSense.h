#pragma once

// What the bot learns of the battle points as a player does: each point's level, read once from its
// launch page, and how its army fares against a level. It fights the strongest point that it expects
// to beat: one below the weakest that beat it. A level gained, a few wins in a row, or many visits with
// nothing to fight make it try higher again, since the army grows meanwhile.

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bot {

class FightSense {
public:
    /// The team level in a launch page's title ("Reed Camp  lv5"), if the text is one.
    static std::optional<int> levelIn(std::string_view text) {
        const size_t at = text.rfind(kLevelMark);
        if (at == std::string_view::npos)
            return std::nullopt;
        const std::string_view digits = text.substr(at + kLevelMark.size());
        int level = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
        if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty())
            return std::nullopt;
        return level;
    }

    void learnLevel(const std::string& point, int level) { levels[point] = level; }
    std::optional<int> levelOf(const std::string& point) const {
        const auto found = levels.find(point);
        return found == levels.end() ? std::nullopt : std::optional(found->second);
    }

    /// A team below the weakest that beat the army since its last level: one that beat it is tried
    /// again once the army has grown.
    bool expectsToBeat(int level) const { return level < weakestLost; }

    /// The player's level as the screen shows it: a level gained makes every team worth trying again.
    void armyLevel(int level) {
        if (level > levelAtLoss) {
            weakestLost = kNoLoss;
            levelAtLoss = std::numeric_limits<int>::max();
        }
        current = level;
    }

    /// Of these points, all of known level, the one to fight: the strongest that it expects to beat.
    std::optional<std::string> choose(const std::vector<std::string>& points) const {
        std::optional<std::string> best;
        int bestLevel = std::numeric_limits<int>::min();
        for (const std::string& point : points) {
            const auto level = levelOf(point);
            if (level && expectsToBeat(*level) && *level > bestLevel) {
                best = point;
                bestLevel = *level;
            }
        }
        return best;
    }

    void won(int level) {
        visitsWithoutAFight = 0;
        strongestBeaten = std::max(strongestBeaten, level);
        if (++winsInARow >= kWinsBeforeTryingHigher)
            weakestLost = kNoLoss;
    }
    /// A visit to the battle list, or a city landed on, found nothing to fight: after a few, the army has
    /// grown enough to try higher again.
    void foundNone() {
        if (++visitsWithoutAFight >= kVisitsBeforeTryingHigher) {
            weakestLost = kNoLoss;
            visitsWithoutAFight = 0;
        }
    }
    void lost(int level) {
        weakestLost = std::min(weakestLost, level);
        winsInARow = 0;
        levelAtLoss = current;
    }

    int strongest() const { return strongestBeaten; }

private:
    static constexpr std::string_view kLevelMark = "lv";
    static constexpr int kNoLoss = std::numeric_limits<int>::max();
    static constexpr int kWinsBeforeTryingHigher = 3;

    std::map<std::string, int> levels;
    int strongestBeaten = 0;
    int weakestLost = kNoLoss;
    int winsInARow = 0;
    static constexpr int kVisitsBeforeTryingHigher = 8;
    int current = 0;
    int levelAtLoss = std::numeric_limits<int>::max();
    int visitsWithoutAFight = 0;
};

} // namespace bot
