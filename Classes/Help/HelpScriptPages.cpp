// The words of the tutorial's script that call the pages' own operations and send its requests.

#include "Help/HelpScript.h"

#include "Fight/FightEnd.h"
#include "Net/Protocol/Service.h"
#include "Net/Senders/Formation.h"
#include "Net/Senders/Service.h"
#include "Scene/UILayer/MapUILayer/ItemNewQiangHuaListLayer.h"
#include "Widget/UIManager.h"

namespace {

template <class Page>
Page* pageOf(UITYPE kind) {
    return UIManager::Instance()->layer<Page>(kind);
}

} // namespace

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

void HelpScript::learnTechnology(int technology) {
    constexpr int kNotSent = 0;
    NetLevelUPTechnology(kNotSent, static_cast<uint16_t>(technology));
}

void HelpScript::levy() {
    NetCollect(protocol::ClientEventType::Ordinary);
}

void HelpScript::useCardWithFace(int face) {
    constexpr int32_t kNoExtra = 0;
    GameData::Instance()->sendUseCardMsg(face, kNoExtra);
}
