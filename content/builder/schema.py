"""The layout of every packaged table: its file, and its columns in the order the game reads them.

A column is (name, kind). Kinds: int, float, bool, char (the game keeps the first character's code)
and text (the game keeps the first word, so the builder writes spaces as no-break spaces). The source
tables under content/tables/ name their columns with these names; a column a source leaves out is 0.
"""


def cols(text):
    """'id:int name:text ...' -> [(name, kind)]; 'c8..c13:int' expands to c8, c9, ... c13."""
    out = []
    for item in text.split():
        names, kind = item.split(":")
        if ".." in names:
            first, last = names.split("..")
            stem = first.rstrip("0123456789")
            for n in range(int(first[len(stem):]), int(last[len(stem):]) + 1):
                out.append((f"{stem}{n}", kind))
        else:
            out.append((names, kind))
    return out


def pairs(a, b, count, kind_a="int", kind_b="int", start=0):
    out = []
    for i in range(start, start + count):
        out += [(f"{a}{i}", kind_a), (f"{b}{i}", kind_b)]
    return out


class Table:
    def __init__(self, name, path, columns, key="u16"):
        self.name = name
        self.path = path
        self.columns = columns
        self.key = key  # u16: ids must differ modulo 65536; i32; str; none

    @property
    def names(self):
        return [n for n, _ in self.columns]


CSV = "client/csv/"

TABLES = [
    Table("BuildInfo", CSV + "BuildInfo.csv", cols(
        "id:int name:text buildable:int image:text description:text bonus:float range:int toll:int "
        "price:int upgradedToll:int troops:int upgradesTo:int c13..c17:int")),
    Table("cardInfo", CSV + "cardInfo.csv", cols(
        "id:int icon:text name:text description:text range:int useType:int category:int")
        + pairs("a", "b", 3) + cols("c14:text effect:int c16:int")),
    Table("BattleInfo", CSV + "BattleInfo.csv", cols("id:int name:text background:int")),
    Table("BattlePointInfo", CSV + "BattlePointInfo.csv", cols("id:int battle:int kind:int team:int c5:int")),
    Table("EffectInfo", CSV + "EffectInfo.csv", cols(
        "id:int c2:text animation:text frames:int frameTime:float repeats:bool sound:text c8:char")),
    Table("skillEffectConfig", CSV + "skillEffectConfig.csv", cols("id:int c2:text")
          + pairs("effect", "time", 4, "int", "float") + cols("c11:bool")),
    Table("ConsoInfo", CSV + "ConsoInfo.csv", cols("level:int cost:int chance:int")),
    Table("DataInfo", CSV + "DataInfo.csv", cols("level:int value1..value4:int")),
    Table("MoneyToGold", CSV + "MoneyToGold.csv", cols("level:int cost1..cost5:int gold:int")),
    Table("HeroInfo", CSV + "HeroInfo.csv", cols(
        "id:int grade:int name:text c4:int image:text renownCost:int soulRate:float c8:int "
        "force:int wit:int armor:int see:int forceGrowth:float witGrowth:float armorGrowth:float "
        "seeGrowth:float troop:int soldier:int c19:float physicalRatio:int magicRatio:int "
        "attackRage:int hitRage:int skillName:text skillText:text skillTarget:int skillEffect:int "
        "skillPhysical:int c29:int skillMagic:int c31:int skillRageGain:int skillRageDrain:int "
        "skill1..skill6:int")),
    Table("skillInfo", CSV + "skillInfo.csv", cols(
        "id:int name:text text:text kind:int set1..set5:int forceRate:int witRate:int armorRate:int "
        "seeRate:int")),
    Table("LvlExp", CSV + "LvlExp.csv", cols("level:int playerExp:int heroSoul:int")),
    Table("QueueInfo", CSV + "QueueInfo.csv", cols(
        "id:int name:text text:text slot0..slot8:int forceBonus:float witBonus:float "
        "armorBonus:float seeBonus:float c17:float")),
    Table("TechnologyInfo", CSV + "TechnologyInfo.csv", cols(
        "id:int name:text kind:int levyGold:int levySoldier:int c6:int c7:int priceColumn:int "
        "priceRate:float c10:int openLevel:int")),
    Table("ItemInfo", CSV + "ItemInfo.csv", cols(
        "id:int name:text text:text icon:text quality:int price:int saleShare:float addForce:int "
        "addForceStep:float addWit:int addWitStep:float addArmor:int addArmorStep:float addSee:int "
        "addSeeStep:float addSoldier:int addSoldierStep:float c18:char")),
    Table("ShopInfo", CSV + "ShopInfo.csv", cols("id:int value1..value11:int")),
    Table("VipMallInfo", CSV + "VipMallInfo.csv", cols(
        "id:int type:int title:text icon:text lines:text c6:int price:int amount:int vipLevel:int"),
        key="i32"),
    Table("RefreshInfo", CSV + "RefreshInfo.csv", cols("id:int c2:int") + pairs("hero", "extra", 8, start=1)),
    Table("map", "client/map/map.csv", cols(
        "id:int c2:text text:text c4..c7:int name:text battleId:int c10:int landPrice:int c12:int "
        "c13:int drillGold:int c15..c17:int levelCap:int a0:int b0:int c0:int a1:int b1:int c1:int "
        "labourTile:int prisonTile:int c27:int nextMap:int requiredMap:int refreshId:int c31..c35:int "
        "music:text")),
    Table("Mission", CSV + "Mission.csv", cols(
        "id:int name:text countsFirst:int goalValue:int goal5..goal11:int goalKind:int goalBattle:int "
        "c14:int"), key="i32"),
    Table("MonTeamInfo", CSV + "MonTeamInfo.csv", cols(
        "id:int name:text level:int figureIndex:int queueId:int c6:int talk:text hero1..hero5:int "
        "dropHero:int c14:int drop1:int drop2:int c17..c19:int"), key="i32"),
    Table("npcInfo", CSV + "npcInfo.csv", cols("id:int name:text number:int figureCode:int c5:int c6:int")),
    Table("uiinfo", CSV + "uiinfo.csv", cols("key:text text:text"), key="str"),
    Table("randomname", CSV + "randomname.csv", cols("id:int type:int name:text")),
    Table("mobologInfo", CSV + "mobologInfo.csv", cols("id:int kind:int text:text")),
    Table("monologConfig", CSV + "monologConfig.csv", cols("id:int sentence1..sentence20:int")),
    Table("mobologTrigger", CSV + "mobologTrigger.csv", cols("id:int group1..group7:int")),
    Table("ErrorDescriptionInfo", CSV + "ErrorDescriptionInfo.csv", cols("code:int text:text")),
    Table("Dirty", CSV + "Dirty.csv", cols("word:text"), key="none"),
]


def fight_report_columns():
    out = cols("GUID:int Type:int Result:int APlayerId:int AHeadId:int ALv:int AQueueId:int AName:text "
               "BPlayerId:int BHeadId:int BLv:int BQueueId:int BName:text")
    fields = "Id Hp MaxHp Lv Pos ADC DF APC MF ADC_D ADF_D APC_D MF_D".split()
    for side in "AB":
        team = [(f"{side}TeamNum", "int")]
        for i in range(5):
            team += [(f"{side}Team{i}{f}", "int") for f in fields]
        if side == "A":
            out = out[:13] + team + out[13:]
        else:
            out += team
    out.append(("FightInfoNum", "int"))
    for i in range(20):
        out += [(f"FightInfo{i}{f}", "int") for f in ("Round", "Heropos", "EventType")]
    out[0] = ("//GUID", "int")
    return out


FIGHT_REPORTS = [Table(f"fightReport{n}", CSV + f"fightReport{n}.csv", fight_report_columns(), key="none")
                 for n in (1, 2)]

BY_NAME = {t.name: t for t in TABLES + FIGHT_REPORTS}
