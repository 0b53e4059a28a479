/*
 * Fills the managers' tables one after the other, each from a path constant that its manager
 * declares. Nothing is passed between the calls: each one works on its manager's single instance,
 * and that is where lookups find the rows later. The interface texts have an entry point of their
 * own, so they can be loaded without the rest.
 */
#include "Config/GameTables.h"

#include "Config/AirTalkManager.h"
#include "Config/BattleInfoManager.h"
#include "Config/BuildInfoManager.h"
#include "Config/CardInfoManager.h"
#include "Config/ConsoInfoManager.h"
#include "Config/DataInfoManager.h"
#include "Config/EffectInfoManager.h"
#include "Config/ErrorDescriptionInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/LvlExpInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/MissionInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/NameManager.h"
#include "Config/NpcInfoManager.h"
#include "Config/QueueInfoManager.h"
#include "Config/RefreshInfoManager.h"
#include "Config/ShopInfoManager.h"
#include "Config/SkillInfoManager.h"
#include "Config/TechnologyInfoManager.h"
#include "Config/UITextManager.h"
#include "Config/VipShopManager.h"
#include "Config/ZhaocaiInfoManager.h"

bool loadGameTables() {
    // The results from here down to the last call are dropped, so a load that returns false does
    // not keep the later tables from loading.
    BuildInfoManager::Instance()->Load(BuildInfoManager::kPath);
    CardInfoManager::Instance()->Load(CardInfoManager::kPath);
    HeroInfoManager::Instance()->Load(HeroInfoManager::kPath);
    ItemInfoManager::Instance()->Load(ItemInfoManager::kPath);
    LvlExpInfoManager::Instance()->Load(LvlExpInfoManager::kPath);
    MapInfoManager::Instance()->Load(MapInfoManager::kPath);
    ShopInfoManager::Instance()->Load(ShopInfoManager::kPath);
    NameManager::Instance()->Load(NameManager::kPath);
    QueueInfoManager::Instance()->Load(QueueInfoManager::kPath);
    // This call and the next fill the same manager and must stay in this order: points read first
    // would find no battle to join.
    BattleInfoManager::Instance()->LoadBattleInfo(BattleInfoManager::kBattlePath);
    BattleInfoManager::Instance()->LoadBattlePointInfo(BattleInfoManager::kPointPath);
    MonTeamManager::Instance()->Load(MonTeamManager::kPath);
    ConsoInfoManager::Instance()->Load(ConsoInfoManager::kPath);
    SkillInfoManager::Instance()->Load(SkillInfoManager::kPath);
    DataInfoManager::Instance()->Load(DataInfoManager::kPath);
    NpcInfoManager::Instance()->Load(NpcInfoManager::kPath);
    VipShopManager::Instance()->Load(VipShopManager::kPath);
    MissionInfoManager::Instance()->Load(MissionInfoManager::kPath);
    ZhaocaiInfoManager::Instance()->Load(ZhaocaiInfoManager::kPath);
    RefreshInfoManager::Instance()->Load(RefreshInfoManager::kPath);
    TechnologyInfoManager::Instance()->Load(TechnologyInfoManager::kPath);
    ErrorDescriptionInfoManager::Instance()->Load(ErrorDescriptionInfoManager::kPath);
    EffectInfoManager::Instance()->LoadSkillEffectInfo(EffectInfoManager::kEffectPath);
    EffectInfoManager::Instance()->LoadSkillEffectTeam(EffectInfoManager::kTeamPath);
    AirTalkManager::Instance()->LoadGameTextInfo(AirTalkManager::kSentencePath);
    AirTalkManager::Instance()->LoadTalkRandomText(AirTalkManager::kGroupPath);
    // This result becomes the function's own, so a load added after this one has to take over the
    // return, while one added before it leaves the meaning of the result unchanged.
    return AirTalkManager::Instance()->LoadTalkTrigger(AirTalkManager::kTriggerPath);
}

bool loadInterfaceTexts() {
    // loadGameTables does not touch this manager, so a caller that needs both has to call both.
    return UITextManager::Instance()->Load(UITextManager::kPath);
}
