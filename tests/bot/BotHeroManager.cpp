// The hero manager: which heroes serve and which wait in reserve.
#include "bot/Bot.h"

namespace bot {

void Bot::noteRecommended(const View& view, const Tap& target) {
    if (!view.isOpen(UITYPE_SYS_PLAYER))
        return;
    if (target.picture.starts_with(kHeroPicture)) {
        recommended.insert(target.picture);
        return;
    }
    if (target.picture != "heroManagerBack.png")
        return;
    const drive::ShownImage slot{target.picture, static_cast<int>(target.at.x),
                                 static_cast<int>(target.at.y)};
    for (const drive::ShownImage& face : heroesNear(view, slot, kSlotReach))
        recommended.insert(face.name);
}

std::optional<Tap> Bot::heroManagerStep(const View& view) {
    if (!errandPage)
        return std::nullopt;
    if (!managerTabTapped) {
        if (const auto tab = view.image("btnYiGuan.png")) {
            managerTabTapped = true;
            managerMoves = 0;
            heroStrength.clear();
            passedOver.clear();
            moveTried.clear();
            layOffBarred = false;
            return tapOn(*tab);
        }
        return std::nullopt;
    }
    std::map<std::string, ManagedHero> heroes;
    for (const drive::ShownImage& slot : view.sight.images) {
        if (slot.name != "heroManagerBack.png")
            continue;
        const auto faces = heroesNear(view, slot, kSlotReach);
        if (faces.empty())
            continue;
        const bool serving = std::ranges::any_of(view.sight.images, [&](const drive::ShownImage& mark) {
            return mark.name == "upye.png" && near(mark, slot, kSlotReach + kSlotReach);
        });
        heroes.emplace(faces.front().name, ManagedHero{slot, serving});
    }
    // The page frames the hero chosen last: a tap that chose nobody shows the figures of the last.
    const auto frame = view.image("heroManager_select.png");
    const auto chosen = [&](const std::string& name) {
        const auto hero = heroes.find(name);
        return frame && hero != heroes.end() && near(*frame, hero->second.slot, kSlotReach);
    };
    if (!slotRead.empty()) {
        if (const auto strength = strengthShown(view); strength && chosen(slotRead))
            heroStrength[slotRead] = *strength;
        slotRead.clear();
    }
    // A refused move leaves its hero where it stood; after a refused move into service nobody is
    // laid off, as the move that the room was made for would be refused too.
    if (!moveTried.empty()) {
        const auto hero = heroes.find(moveTried);
        if (hero != heroes.end() && hero->second.serving == triedFromService) {
            passedOver.insert(moveTried);
            layOffBarred = layOffBarred || !triedFromService;
        }
        moveTried.clear();
    }
    for (const auto& [name, hero] : heroes)
        if (!heroStrength.contains(name) && triedSlots.insert({hero.slot.x, hero.slot.y}).second) {
            slotRead = name;
            return tapOn(hero.slot);
        }
    // The move chosen last: its hero was chosen, and the button under the figures moves it.
    if (!moveDue.empty()) {
        const std::string due = std::exchange(moveDue, {});
        const bool serving = chosen(due) && heroes.at(due).serving;
        const auto button = view.image(serving ? kToReserve : kToService);
        if (chosen(due) && button) {
            ++managerMoves;
            triedSlots.clear();
            waitLooks = kAnswerLooks;
            moveTried = due;
            triedFromService = serving;
            return tapOn(*button);
        }
        passedOver.insert(due);
    }
    if (managerMoves >= kMostManagerMoves) {
        errandPage = false;
        return std::nullopt;
    }
    const auto strengthOf = [&](const std::string& name) {
        if (recommended.contains(name))
            return Strength{std::numeric_limits<int>::max(), 0};
        const auto known = heroStrength.find(name);
        return known == heroStrength.end() ? Strength{} : known->second;
    };
    std::optional<std::string> strongestReserve, weakestServing;
    int serving = 0;
    for (const auto& [name, hero] : heroes) {
        // A hero passed over still takes its room in service.
        serving += hero.serving ? 1 : 0;
        if (passedOver.contains(name))
            continue;
        if (hero.serving) {
            if (!weakestServing || strengthOf(name) < strengthOf(*weakestServing))
                weakestServing = name;
        } else if (!strongestReserve || strengthOf(*strongestReserve) < strengthOf(name)) {
            strongestReserve = name;
        }
    }
    // The move in follows a lay-off only for a hero whose slot took a tap, with the gold it costs.
    const auto gold = goldShown(view);
    const bool canMoveIn = strongestReserve && heroStrength.contains(*strongestReserve) && !layOffBarred &&
                           !(servicePrice && gold && *gold < *servicePrice);
    std::optional<std::string> move;
    if (strongestReserve && serving < kMostServing)
        move = strongestReserve;
    else if (canMoveIn && weakestServing && strengthOf(*weakestServing) < strengthOf(*strongestReserve))
        move = weakestServing;
    if (!move) {
        errandPage = false;
        return std::nullopt;
    }
    moveDue = *move;
    return tapOn(heroes.at(*move).slot);
}

} // namespace bot
