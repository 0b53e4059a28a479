/*
 * Ties six page types to the layer classes built for them and returns the pairs as a new list at
 * each call; a new fight page needs its line here.
 */
#include "Fight/FightKinds.h"

#include "Fight/FightBattle.h"
#include "Fight/FightEnd.h"
#include "Fight/FightLayer.h"
#include "Fight/FightPlayerHeroLayer.h"
#include "Fight/FightPvETrigger.h"
#include "Fight/FightPvPTrigger.h"

std::vector<LayerKind> fightLayerKinds() {
    return {
        layerKind<FightBattle>(UITYPE_FIGHT_BATTLE),
        layerKind<FightPvPTrigger>(UITYPE_FIGHT_PVP_TRIGGER),
        layerKind<FightPvETrigger>(UITYPE_FIGHT_PVE_TRIGGER),
        layerKind<FightPlayerHeroLayer>(UITYPE_FIGHT_PLAYER_HERO),
        layerKind<FightLayer>(UITYPE_FIGHT),
        layerKind<FightEnd>(UITYPE_FIGHT_END),
    };
}
