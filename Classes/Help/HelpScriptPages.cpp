// The words of the tutorial's script that call the pages' own operations and send its requests.

#include "Help/HelpScript.h"

#include "Fight/FightEnd.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/Formation.h"
#include "Net/Protocol/Service.h"
#include "Net/Senders/Formation.h"
#include "Net/Senders/Land.h"
#include "Net/Senders/Mission.h"
#include "Net/Senders/Service.h"
#include "Scene/UILayer/MapUILayer/ItemNewQiangHuaListLayer.h"
#include "Scene/UILayer/SysUILayer/SysPlayerLayer.h"
#include "Scene/UILayer/SysUILayer/UIQueueLayer.h"
#include "Widget/UISlots.h"

namespace {

// Null while the page is not open. The words below then do nothing and do not ask to go on, so a
// row has to open its page before it calls them.
template <class Page>
Page* pageOf(UITYPE kind) {
    return ui::layer<Page>(kind);
}

} // namespace

void HelpScript::tab(int index) {
    if (auto* page = pageOf<SysPlayerLayer>(UITYPE_SYS_PLAYER))
        page->setCurrentPageIndex(index);
}

void HelpScript::showHeroInFirstPlace(int heroId) {
    // The change is to the page alone; what the server gets is built separately in
    // `saveTutorialFormation`.
    if (auto* formation = pageOf<UIQueueLayer>(UITYPE_QUEUE))
        formation->SetId7HeroShow(heroId);
}

void HelpScript::showDroppedItem(int itemId) {
    if (auto* result = pageOf<FightEnd>(UITYPE_FIGHT_END))
        result->SetgetobjNewPlay(itemId);
}

void HelpScript::showStars(int stars) {
    if (auto* result = pageOf<FightEnd>(UITYPE_FIGHT_END))
        result->SetStarShow(stars);
}

void HelpScript::selectFirstStrengthenRow() {
    if (auto* page = pageOf<ItemNewQiangHuaListLayer>(UITYPE_QIANGHUA_LIST))
        page->NewPlayhelpSet();
}

void HelpScript::reportStage() {
    // Sends and returns; a row that must wait for an answer says so with `Advance::Reply`.
    NetNewPlayHelpPlus();
}

void HelpScript::changeMap(int map) {
    NetChangeMap(map);
}

void HelpScript::learnTechnology(int technology) {
    constexpr int kNotSent = 0;
    NetLevelUPTechnology(kNotSent, static_cast<uint16_t>(technology));
}

void HelpScript::levy() {
    // The row that calls this waits with `Advance::Reply`, as step 79 does.
    NetCollect(protocol::ClientEventType::Ordinary);
}

void HelpScript::saveTutorialFormation() {
    // Hero 7 alone in the first place of the first formation, whatever the page shows.
    constexpr uint8_t kFirstFormation = 1;
    constexpr uint8_t kFirstLevel = 1;
    constexpr int32_t kHero7 = 7;
    protocol::Client2WorldSaveQueueInfo record;
    // The player's current selection is sent back as it is, while the record itself is for
    // formation 1.
    record.selected = Player::Instance()->getQueueSelectID();
    record.queue.queueId = kFirstFormation;
    record.queue.level = kFirstLevel;
    // Five places, 0 meaning empty. The hero must stay the one step 60 shows on the page, or the
    // player would see one formation and save another.
    record.queue.heroIds = {kHero7, 0, 0, 0, 0};
    NetSaveQueueInfo(record);
}

void HelpScript::useCardWithFace(int face) {
    constexpr int32_t kNoExtra = 0;
    // The card itself is not named here: it is the one stored beforehand, and only the face is
    // chosen.
    GameData::Instance()->sendUseCardMsg(face, kNoExtra);
}
