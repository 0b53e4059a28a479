// How a change of one base value is stored and announced: the change source that the server attaches
// decides between a floating message, the board's reward icon, a value left for a later announcer, or
// nothing.

#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"

#include <fmt/format.h>

using protocol::BaseProperty;
using protocol::World2ClientPlayerBaseProChange;

namespace {

using protocol::ChangeSource;
using enum protocol::ChangeSource;

/// The sources that hand gold, experience or hero points to a table of their own.
constexpr ChangeSource kGoldTableFirst = GoldQuiet;
// Membership of a table is tested by numeric range, so it rests on the order of the ChangeSource
// enumerators. A code inside the range that no case names still reaches the switch's default.
constexpr ChangeSource kGoldTableLast = HeroesWeary;
constexpr ChangeSource kHeroPointTableFirst = HeroPointForLanding;
constexpr ChangeSource kHeroPointTableLast = HeroPointToldToo;

constexpr int32_t kLocalCamp = 1;

/// The board's reward icons of the plain gains.
constexpr int32_t kGoldIcon = 0;
constexpr int32_t kHeroPointIcon = 1;
constexpr int32_t kExpIcon = 4;

/// What one push does past storing its value.
struct Announcement {
    // Both are references, so what the methods write lands at once in the caller's notice and in
    // the shared GameData.
    BaseChangeNotice& notice;
    GameData& data;
    // Signed and not zero: the caller returns before building this when nothing changed.
    int32_t change;
    ChangeSource source;
    /// False once a table has said that the base pages are not to be redrawn.
    bool refresh = true;

    // Sets message and icon together. It is reached through plainGain, so the number is positive:
    // a change of 250 gives the text "250", without a sign.
    void gain(FloatingKind kind, int32_t icon) {
        notice.message = FloatingMessage{kind, fmt::format("{}", change)};
        notice.reward = RewardAnimation{icon, 0};
    }
    void text(std::string message) {
        notice.message = FloatingMessage{FloatingKind::Text, std::move(message)};
    }

    // Four sources are told, as text without a reward icon. For the others nothing is said here,
    // though the caller has already left the change for the panel.
    void money() {
        switch (source) {
        case MoneyFirstShown:
        case MoneySecondShown:
        case MoneyThirdShown:
        case MoneyFourthShown: text(formatText("%s%d%s", uiText("get"), change, uiText("yuanbao"))); break;
        default: break;
        }
    }

    // Gold from a source outside the table is a plain gain. Inside it, the quiet sources do
    // nothing and the others park the change in GameData for a later announcer. The sign is kept,
    // so a loss of 40 is stored as -40.
    void gold() {
        if (source < kGoldTableFirst || source > kGoldTableLast)
            return plainGain(FloatingKind::Gold, kGoldIcon);
        switch (source) {
        case GoldQuiet:
        case GoldQuietToo:
        case GoldQuietThird: break;
        case GoldForActor: data.actorGold = change; break;
        case GoldForPanel:
        case GoldForPanelToo:
            // The panel's number stays pending, so the redraw that would play it is held back for
            // this push.
            panelChange(data, PanelSlot::Gold) = change;
            refresh = false;
            break;
        case GoldForOwnCamp:
        case GoldForOwnCampToo:
            data.SetPlayerNpcGold(kLocalCamp, change);
            refresh = false;
            break;
        // Both codes are stored as NoTroops, so a reader of goldEvent has one value to test; the
        // events below keep their own code.
        case NoTroopsToo:
        case NoTroops: data.goldEvent = {static_cast<int32_t>(NoTroops), change}; break;
        case FightLost:
        case NoFormation:
        case HeroesWeary: data.goldEvent = {static_cast<int32_t>(source), change}; break;
        case GoldForLanding:
        case GoldForLandingToo:
            data.landingGold = change;
            refresh = false;
            break;
        default: plainGain(FloatingKind::Gold, kGoldIcon); break;
        }
    }

    // There is no range test as for gold: the named sources are taken out and every other one
    // falls to the plain gain.
    void exp() {
        switch (source) {
        case ExpQuiet:
        case ExpQuietToo: break;
        case ExpForPanel:
            panelChange(data, PanelSlot::Exp) = change;
            refresh = false;
            break;
        case ExpForActor: data.actorExp = change; break;
        case ExpForLanding:
            data.landingExp = change;
            refresh = false;
            break;
        default: plainGain(FloatingKind::Exp, kExpIcon); break;
        }
    }

    void heroPoints() {
        if (source < kHeroPointTableFirst || source > kHeroPointTableLast)
            return plainGain(FloatingKind::HeroPoints, kHeroPointIcon);
        switch (source) {
        // These sources share one field, and a later push replaces the amount instead of adding to
        // it.
        case HeroPointForLanding:
        case HeroPointForLandingToo:
        case HeroPointForEvent:
        case HeroPointForEventToo: data.heroPointGain = change; break;
        case HeroPointQuiet: break;
        case HeroPointForActor: data.actorHeroPoint = change; break;
        case HeroPointTold:
        case HeroPointToldToo: text(formatText(uiText("getheropoint"), change)); break;
        default: plainGain(FloatingKind::HeroPoints, kHeroPointIcon); break;
        }
    }

    /// A gain with no table of its own: its message and the reward icon, for a gain only.
    void plainGain(FloatingKind kind, int32_t icon) {
        // A loss changes the stored value but is not announced: -50 leaves both message and reward
        // unset.
        if (change > 0)
            gain(kind, icon);
    }
};

// Gives the key for uiText, not the text itself. The caller tests isRenownColour first, here as
// for colourOf, so the default stands for gold alone.
std::string_view renownColourText(BaseProperty property) {
    switch (property) {
    case BaseProperty::RenownBlue: return "getLanWeiwang";
    case BaseProperty::RenownPurple: return "getZiseWeiWang";
    default: return "getJinWeiWang";
    }
}

RenownColour colourOf(BaseProperty property) {
    switch (property) {
    case BaseProperty::RenownBlue: return RenownColour::Blue;
    case BaseProperty::RenownPurple: return RenownColour::Purple;
    default: return RenownColour::Gold;
    }
}

bool isRenownColour(BaseProperty property) {
    return property == BaseProperty::RenownBlue || property == BaseProperty::RenownPurple ||
           property == BaseProperty::RenownGold;
}

} // namespace

// Stores the new value, then queues colour gains, then announces the difference. The first two
// steps run in any scene; the last needs the board and a change other than zero. `push.value` is
// the new total and `push.change` the difference: a plain gold push of 500 with change 20 sets
// gold to 500 and shows "20".
BaseChangeNotice Player::OnUpdatePlayerInfoResult(const World2ClientPlayerBaseProChange& push,
                                                  bool boardShown) {
    GameData& data = *GameData::Instance();
    BaseChangeNotice notice;
    const auto property = static_cast<BaseProperty>(push.property);
    const int32_t value = push.value;

    switch (property) {
    case BaseProperty::Money:
        SetMoney(value);
        // Written even off the board, and even when the change is 0, which then replaces the
        // number left before.
        panelChange(data, PanelSlot::Money) = push.change;
        break;
    case BaseProperty::Gold:
        SetGold(value);
        // Set ahead of the board check below, so it reaches the caller in any scene, as do the
        // levy and PvP flags.
        notice.refreshDrillGround = true;
        break;
    case BaseProperty::Exp: SetExp(value); break;
    case BaseProperty::Renown: SetRenown(value); break;
    case BaseProperty::RenownBlue: setRenOwnB(value); break;
    case BaseProperty::RenownPurple: setRenOwnP(value); break;
    case BaseProperty::RenownGold: setRenOwnG(value); break;
    case BaseProperty::Troops:
        SetTroops(value);
        notice.refreshDrillGround = true;
        break;
    case BaseProperty::HeroPoints: SetHeroPoint(value); break;
    case BaseProperty::CollectGold:
        SetCollectGold(value);
        notice.refreshLevy = true;
        break;
    case BaseProperty::CollectTroops:
        SetCollectTroops(value);
        notice.refreshLevy = true;
        break;
    case BaseProperty::Level: SetLevel(value); break;
    case BaseProperty::Ranking:
        SetRanking(value);
        notice.refreshPvpRanking = true;
        break;
    default: break;
    }
    // Each colour push adds an entry of its own, so gains of several colours stay apart until they
    // are read. The message depends on the source RenownColourTold and not on `boardShown`.
    if (isRenownColour(property)) {
        data.renownGains.push_back({colourOf(property), push.change});
        if (static_cast<ChangeSource>(push.reason) == RenownColourTold)
            notice.message = FloatingMessage{FloatingKind::Text,
                                             formatText(uiText(renownColourText(property)), push.change)};
    }

    // Leaving here keeps the flags and the colour message set above, while refreshBasePages stays
    // false.
    if (!boardShown || push.change == 0)
        return notice;

    Announcement announce{notice, data, push.change, static_cast<ChangeSource>(push.reason)};
    switch (property) {
    case BaseProperty::Money: announce.money(); break;
    case BaseProperty::Gold: announce.gold(); break;
    case BaseProperty::Exp: announce.exp(); break;
    case BaseProperty::Renown:
        // Renown is told for gains only; troops below are told for losses too, unless the source
        // is TroopsQuiet.
        if (push.change > 0)
            notice.message = FloatingMessage{FloatingKind::Renown, fmt::format("{}", push.change)};
        break;
    case BaseProperty::Troops:
        if (static_cast<ChangeSource>(push.reason) != TroopsQuiet)
            notice.message = FloatingMessage{FloatingKind::Troops, fmt::format("{}", push.change)};
        break;
    case BaseProperty::HeroPoints: announce.heroPoints(); break;
    case BaseProperty::Level: notice.levelUpAnimation = true; break;
    default: break;
    }
    // Must follow the switch, since a gold or experience case may have cleared it. A property
    // without an announcement, such as CollectGold, keeps the default and does redraw.
    notice.refreshBasePages = announce.refresh;
    return notice;
}
