"""Every picture of the pack: the frames of each atlas with their sizes in design units, and the
loose picture files. Sizes come from the layouts that show them; atlases go by when the game loads
and unloads them:

- gamelogo, gamelogo1, loading and createhero are unloaded when their scenes end, so they hold only
  what those scenes show;
- exitGame is loaded by the logo scene and never unloaded: the exit box, the floating message and
  the message boxes, and the backgrounds the server list shares with the logo scene;
- login and publicbtn2 stay loaded from the login and server-list scenes on;
- the twenty atlases of the loading scene hold what the board, its pages and the battle share;
- skill/NAME holds the frames of one animation only, since the battle unloads what it loaded.
"""
from . import scenes
from .frames import Frame

W, H = 800, 480
# The scenes before the board stand their backgrounds in the middle of any screen: a 4:3 window's design
# screen is 800 x 600, so those pictures are that high.
TALL = 600
# The lottery board is an 800 x 480 page in the middle of the screen, with its prize ring against the
# top edge and its buttons on the bottom one: on a 16:9 screen (800 x 450) 15 units of each are lost,
# so those pictures carry see-through room on the lost side.
LOTTERY_EDGE = 18
# The ring's top row stands 5 units under the top edge, and the picture's size sets the ring's steps:
# a 74-unit slot under 18 units of room stands 8 units clear of a 16:9 screen's top, and the bottom row
# keeps clear of the buttons.
LOTTERY_SLOT = (80, 92)
LOTTERY_TOP = 18
LOTTERY_SIDE = 3

# Where the finds button's medallion stands in its picture: right of the drawer's Tasks (x 20 to 98)
# and, at its anchor's height, 13 units under the middle, so that it keeps under the status panel.
FINDS_LEFT = 88
FINDS_TOP = 62

# The strengthening list and the equipment chooser set their up arrow half their main button's height
# under the top of the page, which lays it over the player page's tabs behind them: see-through room
# over and under those buttons (the same, so that the words stay where they were) lowers the arrow under
# the tabs.
TALL_BUTTONS = {"btnQianghua.png": 25, "btnequit.png": 34, "btnxiezhuang.png": 34}

# The close button: 16 units taller than wide, its cross in the lower part (see ui.close_button).
CLOSE_BUTTON = (48, 64)

# Heads-up display entries: (frame, silhouette, caption, colour)
DRAWER = [
    ("btnplayer.png", "crowned-heart", "Lord", "lacquer"), ("btnposition.png", "battle-gear", "Formation", "lacquer"),
    ("btnqianghua.png", "anvil-impact", "Forge", "lacquer"), ("army1.png", "scroll-unfurled", "Hall", "lacquer"),
    ("btnbattle.png", "crossed-swords", "Battle", "lacquer"), ("btnpvpmenu.png", "laurels-trophy", "Arena", "lacquer"),
    ("beibao1.png", "knapsack", "Bag", "lacquer"), ("mission.png", "scroll-quill", "Tasks", "lacquer"),
]

# Word buttons: frame -> (word, colour, width, height)
WORD_BUTTONS = {
    # the exit box (its panel is shown at twice its size)
    "btn_qd.png": ("Quit", "vermilion", 84, 32), "btn_zx.png": ("Log out", "lacquer", 84, 32),
    "btn_lj.png": ("Retry", "jade", 84, 32), "btn_tc.png": ("Quit", "vermilion", 84, 32),
    # message boxes
    "btn2Ok.png": ("OK", "vermilion", 140, 50), "btn2Cancel.png": ("Cancel", "lacquer", 140, 50),
}
PAGE_BUTTONS = {
    "btnok.png": ("OK", "vermilion"), "btnJianZao.png": ("Build", "vermilion"),
    "btnlevelup.png": ("Upgrade", "vermilion"), "btnfasong.png": ("Send", "vermilion"),
    "btnreceive.png": ("Take", "jade"), "btnreplay.png": ("Replay", "lacquer"), "btn_huf.png": ("Replay", "lacquer"),
    "btn_slwj.png": ("Train", "jade"), "btn_sjcf.png": ("Formation", "jade"), "btn_qhcb.png": ("Forge", "jade"),
    "btnZhenfa.png": ("Formation", "lacquer"), "btnKaizhan.png": ("Fight!", "vermilion"),
    "btn_hf.png": ("Rest", "jade"), "btn_ybhf.png": ("Jade Rest", "gold"), "btnarmy.png": ("Drill", "vermilion"),
    "btnenlist.png": ("Recruit", "vermilion"), "btnbetrain.png": ("Train", "vermilion"),
    "btnmoneydo.png": ("Jade Train", "gold"), "btnQianghua.png": ("Forge", "vermilion"),
    "btnequit.png": ("Equip", "vermilion"), "btnxiezhuang.png": ("Unequip", "lacquer"),
    "btnbuy.png": ("Buy", "vermilion"), "benChushou.png": ("Sell", "lacquer"), "btnUse.png": ("Use", "vermilion"),
    "btnsave.png": ("Save", "vermilion"), "btnbelevy.png": ("Levy", "vermilion"),
    "btnmoneylevy.png": ("Jade Levy", "gold"), "btntiaozhan.png": ("Challenge", "vermilion"),
    "btn_lqjl.png": ("Collect", "jade"), "btn_jxz.png": ("Ongoing", "grey"), "btnRecharge.png": ("Top up", "gold"),
    "btn_jb1.png": ("Buy once", "gold"), "btn_jb2.png": ("Buy ten", "gold"), "btnXiaChang.png": ("Withdraw", "lacquer"),
    "btnShangChang.png": ("Deploy", "vermilion"), "btnend.png": ("Skip", "lacquer"),
    "btnnext.png": ("Next", "lacquer"), "btnfront.png": ("Previous", "lacquer"), "battleexit.png": ("Exit", "lacquer"),
    "btnchangeserver.png": ("Change", "lacquer"), "btnabout.png": ("About", "lacquer"),
}
# Tabs: (word, plain frame, selected frame)
TABS = [
    ("Formations", "btnZhenfa1.png", "btnZhenfa1_select.png"), ("Works", "btnJianShe.png", "btnJianShe_select.png"),
    ("Training", "btntrain.png", "btntrain_select.png"), ("Lord", "btnrenwu.png", "btnrenwu_select.png"),
    ("Heroes", "btnwujiang.png", "btnwujiang_select.png"), ("Items", "btnwupin.png", "btnwupin_select.png"),
    ("Roster", "btnYiGuan.png", "btnYiGuan_select.png"), ("System", "btn_xt2.png", "btn_xt1.png"),
    ("Main", "btn_rw1.png", "btn_rw1_select.png"), ("Daily", "btn_rc1.png", "btn_rc1_select.png"),
    ("Shop", "btnShop.png", "btnShop_select.png"), ("Top up", "btnChongZhi.png", "btnChongZhi_select.png"),
    ("VIP", "btnvip.png", "btnvip_select.png"), ("Drink", "btn_dj2.png", "btn_dj1.png"),
    ("Recruit", "btn_zm2.png", "btn_zm1.png"), ("Challenge", "btnpvp_down.png", "btnpvp_up.png"),
    ("Ranking", "btnrinking_down.png", "btnrinking_up.png"),
]
TITLES = {
    "createbuildtitle.png": "Build", "builduptitle.png": "Upgrade", "jn.png": "Pouch", "hospitaltitle.png": "Hospital",
    "xiaochangtitle.png": "Drill Ground", "qianghuatitle.png": "Forge", "titleTiejiang.png": "Smithy",
    "levytitle.png": "Levy", "systemtitle.png": "Settings", "worldtitle.png": "World", "zc.png": "Fortune",
    "gonggao.png": "Notice", "droptitle.png": "Spoils", "zhanbao.png": "Reports",
}
# The tavern's, the hall's and the quests' tabs stand on the line 420, which a 16:9 screen shows to 465: lower
# tongues keep 5 units clear of its top edge.
HIGH_TAB_ROWS = {"btn_dj2.png", "btn_zm2.png", "btnZhenfa1.png", "btnJianShe.png", "btntrain.png", "btn_rw1.png",
                 "btn_rc1.png"}
LOW_TABS = 40
# The quests' list sets its up arrow under the daily tab by the tab picture's height: see-through room over
# these tongues keeps the arrow's tip off the tab row.
QUEST_TABS_ROOM = {"btn_rw1.png": 8, "btn_rc1.png": 8}
# Titles that their pages centre so high (the smithy's at 454, the drill ground's at 445) that a 16:9
# screen, which shows the page from 15 to 465, would cut them: (picture height, see-through room on top),
# so that the ribbon ends 2 units under that edge.
HIGH_TITLES = {"titleTiejiang.png": (62, 22), "xiaochangtitle.png": (54, 10)}
TAGS = {
    "labelBingyuan.png": "Troops", "labelBubing.png": "Foot", "labelGongbing.png": "Bow", "labelQibing.png": "Horse",
    "labelHujia.png": "Guard", "labelJiangHun.png": "Souls", "labelJingYan.png": "EXP", "labelJingbi.png": "Gold",
    "labelJunLing.png": "Orders", "labelLev.png": "Lv", "labelLingPai.png": "Tokens", "labelName.png": "Name",
    "labelMiaoShu.png": "Effect", "labelPvPWeiWang.png": "Renown", "labelShipo.png": "Sight", "labelVip.png": "VIP",
    "labelWuli.png": "Might", "labelXianyou.png": "Held", "labelChanliang.png": "Income", "labelYuanbao.png": "Jade",
    "labelZhili.png": "Wit", "dq.png": "Server", "gs.png": "About", "cishu.png": "Times", "zhengbingxiao.png": "Troops",
    "ranking.png": "Rank", "rankinglv.png": "Lv", "rankingplayer.png": "Lord", "rankingwinvalue.png": "Wins",
    "levycantitle.png": "Levies", "mj.png": "Arms", "ms.png": "Magic", "ts.png": "Tactic",
}
WIDE_TAGS = {"labelLevBig.png", "labelPvPWeiWang.png", "labelMiaoShu.png", "labelName.png", "levycantitle.png",
             "ranking.png", "rankinglv.png", "rankingplayer.png", "rankingwinvalue.png"}


def f(name, w, h, painter, **kw):
    return Frame(name, w, h, painter, kw)


def word_button(name, word, colour, w=150, h=54):
    room = TALL_BUTTONS.get(name, 0)
    if room:
        return f(name, w, h + 2 * room, "ui.padded", inner="ui.button", top=room, bottom=room, word=word,
                 colour=colour)
    return f(name, w, h, "ui.button", word=word, colour=colour)


def exit_game():
    out = [f("d.png", 200, 120, "ui.panel", rim=3.0),
           f("zhiti1.png", 180, 30, "ui.caption", word="Leave the game?", size=20),
           f("zhiti2.png", 180, 30, "ui.caption", word="The link is lost.", size=20),
           f("zhiti3.png", 180, 30, "ui.caption_lines", lines=["Signed in elsewhere."], size=18),
           f("btnclose.png", *CLOSE_BUTTON, "ui.close_button"),
           f("messageback1.png", 20, 44, "scenes.message_back", part=1),
           f("messageback2.png", 20, 44, "scenes.message_back", part=2),
           f("messageback3.png", 20, 44, "scenes.message_back", part=3),
           f("gamemaingbackroup.png", W, TALL, "scenes.title_backdrop"),
           f("gamemaingroup.png", W, TALL, "scenes.title_group"),
           # The message boxes lay their text out to x 602 and y 330 on it (a 360x200 box about 422,230),
           # their buttons at y 48 and their portrait from x 47: the panel holds that with a rim around it.
           f("sysMesBoxBack.png", 660, 350, "ui.panel"),
           # The tip box stands its portrait, 135 high, 102 units over this panel's lower edge: 180
           # keep the portrait's top inside the rim.
           f("sysMesBoxBackNew.png", 780, 180, "ui.panel"),
           f("playerhelphead.png", 170, 180, "figures.guide"),
           f("xbk.png", 36, 36, "ui.checkbox"), f("g.png", 32, 32, "ui.tick"),
           f("textBack.png", 112, 30, "ui.value_back")]
    for name, (word, colour, w, h) in WORD_BUTTONS.items():
        out.append(word_button(name, word, colour, w, h))
    # the pop-ups' back button stands on the frame's upper right corner where the close button does, and
    # takes no more room than it. The lottery stands it on the page's lower edge, which a 16:9 screen
    # cuts 15 units off: the same see-through room over and under it keeps its centre where it was.
    out.append(f("btnback.png", 58, 68 + 2 * LOTTERY_EDGE, "ui.padded", inner="ui.round_button",
                 top=LOTTERY_EDGE, bottom=LOTTERY_EDGE, glyph="return-arrow", colour="lacquer", caption="Back"))
    return out


def gamelogo():
    return [f("gamelogo.png", 440, 170, "scenes.logo")]


def gamelogo1():
    sizes = [(220, 90), (300, 110), (180, 70), (260, 100), (200, 80), (320, 120)]
    return [f(f"gamemaincloud{n}.png", w, h, "scenes.cloud", seed=n) for n, (w, h) in enumerate(sizes, 1)]


def login():
    return [f("loginback.png", W, H, "scenes.login_back"), f("testback.png", 420, 56, "scenes.login_field"),
            f("ok0.png", 36, 36, "ui.checkbox"), f("ok1.png", 36, 36, "scenes.ticked_box"),
            word_button("btnok.png", "OK", "vermilion")]


def publicbtn2():
    # the server list's panel stands about (404, 280) with its arrows at y 34 and 320 and its list from
    # y 52 to 308 on it: 350 high, its lower rim meets the enter button's top (y 111) rather than
    # running under its word
    out = [f("mainback.png", 740, 350, "ui.panel"),
           f("Vadla1.png", 150, 50, "ui.button", word="Account", colour="indigo"),
           f("Vadla2.png", 150, 50, "ui.button", word="Account", colour="indigo", pressed=True),
           f("serverup.png", 60, 30, "ui.arrow", direction="up"),
           f("serverdown.png", 60, 30, "scenes.arrow_down"),
           f("btngotogame1.png", 170, 60, "ui.button", word="Enter", colour="vermilion"),
           f("btngotogame2.png", 170, 60, "ui.button", word="Enter", colour="vermilion", pressed=True),
           f("serverback1.png", 680, 60, "scenes.server_row", state=1),
           f("serverback2.png", 680, 60, "scenes.server_row", state=0),
           f("serverback3.png", 680, 60, "scenes.server_row", state=3),
           f("nowservericon.png", 40, 40, "ui.glyph_only", glyph="flying-flag", colour=(0.86, 0.24, 0.12))]
    out += [f(f"jiaose{n}.png", 200, 220, "figures.lord", figure=n) for n in range(1, 8)]
    return out


def createhero():
    blurbs = ["The Scholar Lord|Wise and patient", "The Iron General|Strong and bold",
              "The Lady of Banners|Swift and sure", "The Old Marshal|Steady in war"]
    return [f("createback.png", W, TALL, "scenes.create_back"),
            f("jiaosetitle.png", 320, 50, "ui.title", word="Choose your lord"),
            f("jiaosenameback.png", 260, 56, "ui.banner_plate"),
            f("jiaosepage1.png", 20, 20, "scenes.page_dot", lit=False),
            f("jiaosepage2.png", 20, 20, "scenes.page_dot", lit=True),
            f("btngo1.png", 150, 56, "ui.button", word="Begin", colour="vermilion"),
            f("btngo2.png", 150, 56, "ui.button", word="Begin", colour="vermilion", pressed=True),
            f("btnrandom1.png", 150, 56, "ui.button", word="New name", colour="jade", glyph="rolling-dices"),
            f("btnrandom2.png", 150, 56, "ui.button", word="New name", colour="jade", glyph="rolling-dices", pressed=True)] + [
        # the lines stand high in the picture, clear of the page dots under it
        f(f"zhujiaojieshao{n}.png", 300, 70, "ui.caption_lines", lines=b.split("|"), size=22, rise=10)
        for n, b in enumerate(blurbs, 1)]


def loading():
    return [f("loadinggroup.png", W, H, "scenes.loading_back"),
            f("loadingback.png", 640, 30, "ui.progress_back"),
            f("loading.png", 640, 30, "scenes.loading_fill"),
            f("loadinghighlight.png", 24, 40, "ui.glint")]


def publicbtn():
    out = [word_button(name, word, colour) for name, (word, colour) in PAGE_BUTTONS.items()]
    for name, word, colour in (("btnselect.png", "Spin", "vermilion"), ("btnrmblottery.png", "Jade Spin", "gold")):
        out.append(f(name, 150, 54 + LOTTERY_EDGE, "ui.padded", inner="ui.button", bottom=LOTTERY_EDGE, word=word,
                     colour=colour))
    out += [f("btnclose.png", *CLOSE_BUTTON, "ui.close_button"),
            f("btn_wh.png", 44, 44, "ui.round_button", glyph="help", colour="indigo"),
            f("btn_jh.png", 44, 44, "ui.round_button", glyph="swap-bag", colour="jade"),
            f("wenhao.png", 40, 40, "ui.round_button", glyph="help", colour="indigo"),
            f("publicbutton.png", 44, 44, "ui.round_button", glyph="magnifying-glass", colour="indigo"),
            f("publicback.png", 44, 44, "ui.round_button", glyph="return-arrow", colour="lacquer"),
            # the free-play count's 20 x 30 glyph has its lower left corner at (width / 2 + 30, height / 2 - 11)
            f("btn_hq.png", 150, 60, "ui.button", word="Play", colour="vermilion", glyph="wine-glass",
              socket=(115, 26, 17)),
            f("jiaoseleft.png", 48, 64, "scenes.page_arrow", left=True),
            f("jiaoseright.png", 48, 64, "scenes.page_arrow", left=False),
            f("zhanbaobtn.png", 300, 40, "ui.list_row"),
            f("zhanbaobtn_select.png", 300, 40, "ui.list_row", selected=True)]
    return out


def publicbtn3():
    """The pages' tabs, plain and selected."""
    out = []
    for word, plain, selected in TABS:
        h = LOW_TABS if plain in HIGH_TAB_ROWS else 46
        room = QUEST_TABS_ROOM.get(plain, 0)
        for name, chosen in ((plain, False), (selected, True)):
            if room:
                out.append(f(name, 120, h + room, "ui.padded", inner="ui.tab", top=room, word=word,
                             selected=chosen))
            else:
                out.append(f(name, 120, h, "ui.tab", word=word, selected=chosen))
    return out


def char():
    return [f("charback.png", 720, 340, "ui.panel"),
            f("charinputback.png", 560, 64, "ui.banner_plate"),
            f("btncharup.png", 152, 160, "ui.panel"),
            f("charworld.png", 120, 46, "ui.button", word="World", colour="indigo"),
            f("charsi.png", 120, 46, "ui.button", word="Private", colour="jade"),
            f("changeworld.png", 96, 44, "ui.tag", word="World", colour=(0.22, 0.30, 0.55)),
            f("changesi.png", 96, 44, "ui.tag", word="Private", colour=(0.16, 0.45, 0.34)),
            f("changegong.png", 96, 44, "ui.tag", word="Guild", colour=(0.55, 0.12, 0.08)),
            f("pageworld.png", 110, 42, "ui.tab", word="World", selected=True),
            f("pageworld1.png", 110, 42, "ui.tab", word="World", selected=False),
            f("pagesi.png", 110, 42, "ui.tab", word="Private", selected=True),
            f("pagesi1.png", 110, 42, "ui.tab", word="Private", selected=False),
            f("charsmallback.png", 600, 44, "scenes.chat_strip"),
            f("12345679.png", 40, 44, "scenes.chat_toggle"),
            f("btnfasong.png", 110, 50, "ui.button", word="Send", colour="vermilion")]


def systemui():
    out = [f(name, 76, 88, "ui.round_button", glyph=g, caption=c, colour=col) for name, g, c, col in DRAWER]
    out += [f("btndiceback.png", 120, 120, "ui.round_button", glyph="rolling-dices", colour="vermilion",
              glyph_colour=(1, 0.97, 0.9)),
            f("btndice.png", 64, 64, "ui.dice_face", face=5),
            f("btncard.png", 92, 100, "ui.round_button", glyph="card-draw", caption="Cards", colour="indigo"),
            f("btnlevy.png", 92, 100, "ui.round_button", glyph="two-coins", caption="Levy", colour="jade"),
            f("btnactivity.png", 76, 88, "ui.round_button", glyph="party-flags", caption="Event", colour="lacquer"),
            # The finds button's left middle stands at (16, 320) of a column centred on the left edge,
            # under the status panel's bottom and over the open drawer's Tasks: its medallion stands
            # to the right of Tasks and ends 13 units above that point.
            f("btntempitem.png", FINDS_LEFT + 78, FINDS_TOP + 88, "ui.padded", inner="ui.round_button",
              left=FINDS_LEFT, top=FINDS_TOP, glyph="open-treasure-chest", caption="Finds", colour="lacquer"),
            f("btnshop.png", 76, 88, "ui.round_button", glyph="shop", caption="Shop", colour="gold"),
            f("ICON-zc1.png", 76, 88, "ui.round_button", glyph="coins", caption="Fortune", colour="gold"),
            f("ICON-lb1.png", 76, 88, "ui.round_button", glyph="present", caption="Gifts", colour="gold"),
            # the account button stands 35 above the bottom of a 100-high strip at the top of the screen
            f("btnVadla.png", 64, 64, "ui.round_button", glyph="person", caption="Account", colour="indigo"),
            f("btnPelmmenu.png", 64, 64, "ui.round_button", glyph="person", caption="Account", colour="indigo"),
            f("btnmenu.png", 80, 80, "ui.round_button", glyph="hamburger-menu", colour="vermilion"),
            # the chat toggle stands from x 55 beside the announcement button's 60 units
            f("gonggao1.png", 60, 60, "ui.padded", inner="ui.round_button", right=8, top=4, bottom=4,
              glyph="scroll-unfurled", colour="indigo"),
            f("biaoji.png", 26, 26, "scenes.warning_mark"),
            f("playerinfoback.png", 434, 64, "scenes.status_panel"),
            f("expinfo.png", *scenes.EXP_BAR, "ui.square_bar", colour=(0.30, 0.62, 0.95)),
            f("xingdongli.png", *scenes.MOVE_BAR, "ui.square_bar", colour=(0.95, 0.70, 0.20)),
            f("btn_h.png", 30, 30, "scenes.plus_button"),
            f("npcinfoback.png", 140, 36, "scenes.list_tab"),
            f("npcinfoicon.png", 28, 18, "scenes.chevron"),
            f("npcinfo.png", 460, 112, "scenes.npc_list", rows=2),
            f("npcinfo2.png", 460, 62, "scenes.npc_list", rows=1),
            f("iconlv.png", 36, 36, "scenes.level_disc"),
            f("goldicon.png", 34, 34, "icons_art.gold"),
            f("cardicon.png", 30, 34, "icons_art.card_small"),
            f("heroPointIcon.png", 34, 34, "icons_art.soul"),
            f("npcGoldIcon.png", 34, 34, "icons_art.gold"),
            f("npcCardIcon.png", 30, 34, "icons_art.card_small")]
    return out


def publicback():
    out = []
    for kind, t in (("group", 32), ("wood", 16), ("opacity", 16), ("white", 16), ("backLv", 16)):
        out += [f(f"{kind}{k}.png", t, t, "ui.nine_tile", kind=kind, k=k) for k in range(1, 10)]
    out += [f("woodtexture.png", 256, 256, "ui.wood_texture"),
            f("titleLeft.png", 70, 36, "ui.ornament"),
            f("arrowright.png", 40, 56, "ui.arrow"),
            # the quest list runs from 55 to 385 and its arrows stand at 480 - height - 46 and height + 16
            f("arrowup.png", 56, 28, "ui.arrow", direction="up"),
            f("buildupjiantou.png", 120, 84, "scenes.upgrade_arrow"),
            f("infoback1.png", 184, 216, "ui.card_back", kind=1),
            f("infoback2.png", 184, 216, "ui.card_back", kind=0),
            f("infobackup.png", 170, 34, "ui.banner_plate"),
            # the equipment chooser's 280-unit rows hold a 96-unit icon frame and this, 4 units over it
            f("cellback.png", 188, 80, "ui.list_row"),
            f("cellback_select.png", 188, 80, "ui.list_row", selected=True),
            f("listEquitIcon.png", 96, 96, "ui.slot"),
            f("listEquitIcon_Select.png", 100, 100, "ui.frame_square", colour=(0.93, 0.74, 0.22), width=5, glow=True),
            f("sysEquitIcon.png", 100, 100, "ui.frame_square", colour=(0.30, 0.85, 0.55), width=5, glow=True),
            f("heroManager_select.png", 104, 124, "ui.frame_square", colour=(0.93, 0.74, 0.22), width=5, glow=True),
            # The quests' selection lies under its 188x80 row in a 200x82 cell: it fills the cell, so that
            # a 6-unit band shows beside the row and square corners past the row's round ones, in jade,
            # where a finished row's own border is gold.
            f("mission_select.png", 200, 82, "ui.frame_square", colour=(0.50, 0.95, 0.78), width=6, radius=3)]
    for name, colour in (("pinzhi_bai.png", (0.92, 0.92, 0.90)), ("pinzhi_lv.png", (0.30, 0.78, 0.35)),
                         ("pinzhi_lan.png", (0.25, 0.50, 0.95)), ("pinzhi_huang.png", (0.95, 0.82, 0.20)),
                         ("pinzhi_cheng.png", (0.98, 0.52, 0.12))):
        out.append(f(name, 92, 92, "ui.frame_square", colour=colour, width=5, backed=True))
    out += [f("cardBack_0.png", 184, 226, "ui.card_back", kind=0),
            f("cardBack_1.png", 180, 222, "ui.card_back", kind=1),
            f("cardBack_2.png", 180, 222, "ui.card_back", kind=2),
            f("cardiconback_0.png", 128, 190, "ui.icon_back"),
            f("cardiconback_1.png", 128, 190, "ui.icon_back", selected=True)]
    out += [f(f"nameback{g}.png", 34, 132, "ui.name_plate", grade=g) for g in range(4)]
    out += [f(f"weiwangicon{g}.png", 36, 36, "icons_art.renown", grade=g) for g in range(3)]
    out += [f("star.png", 40, 40, "ui.star_mark", lit=True), f("unstar.png", 40, 40, "ui.star_mark", lit=False)]
    for name, word in TITLES.items():
        h, room = HIGH_TITLES.get(name, (46, 0))
        out.append(f(name, 200, h, "ui.title", word=word, room=room))
    for name, word in TAGS.items():
        w = 96 if name in WIDE_TAGS else 60
        out.append(f(name, w, 26, "ui.tag", word=word))
    out.append(f("labelLevBig.png", 80, 36, "ui.tag", word="Lv"))
    out += [f("queuebackSpr.png", 34, 26, "scenes.level_badge"),
            f("queueIcon_0.png", 100, 90, "scenes.formation_cell", hero=True),
            f("queueIcon_1.png", 100, 90, "scenes.formation_cell", hero=False),
            f("queueenable.png", 34, 34, "scenes.formation_dot", lit=True),
            f("queuedisable.png", 34, 34, "scenes.formation_dot", lit=False),
            f("queuetitleback.png", 220, 40, "ui.banner_plate"),
            f("queuetitleback1.png", 260, 40, "ui.banner_plate"),
            f("qianghuaTextBack.png", 380, 140, "ui.panel", colour=(0.10, 0.06, 0.06)),
            f("battlepageback.png", 150, 60, "ui.banner_plate", colour=(0.11, 0.07, 0.06)),
            f("levysurplus.png", 260, 40, "ui.parchment", caption=("Levies left", 110)),
            f("whitesubject.png", 640, 54, "ui.header_bar"),
            f("rankingback.png", 76, 30, "scenes.rank_plate"),
            f("rankingwinvalueback.png", 96, 28, "ui.value_back"),
            f("rankingline.png", 600, 6, "scenes.divider"),
            f("systeminfoback.png", 540, 54, "ui.banner_plate"),
            f("systemmusic.png", 120, 36, "ui.tag", word="Music"),
            f("systemeffect.png", 120, 36, "ui.tag", word="Sound"),
            f("moneyTip.png", 200, 36, "ui.tag", word="Ask before jade"),
            # the hero detail shrinks this to 0.95 over its 460-unit list, whose first row ends 14 units
            # under the header's middle; the tags stand 32 units up, so the bar is drawn from 14 up
            f("skillTitle.png", 480, 48, "ui.header_bar", band=34),
            f("skillNameBack.png", 110, 40, "ui.banner_plate"),
            f("vipYuanBaoBack.png", 260, 44, "ui.banner_plate", captions=[("Jade", 62, 22)], caption_share=0.42),
            f("vipxiushidian.png", 24, 24, "scenes.diamond_mark"),
            f("vipEnable.png", 56, 30, "ui.tag", word="VIP", colour=(0.75, 0.50, 0.10), text_colour=(1, 1, 1)),
            f("vipDisable.png", 56, 30, "ui.tag", word="VIP", colour=(0.30, 0.28, 0.28), text_colour=(0.7, 0.7, 0.7)),
            f("missionZhuIcon.png", 40, 40, "ui.medal", glyph="scroll-quill", colour=(0.75, 0.18, 0.10)),
            f("lq.png", 26, 26, "scenes.warning_mark"),
            f("upye.png", 52, 26, "ui.tag", word="Serving", colour=(0.16, 0.45, 0.34), text_colour=(1, 1, 1),
              inset=8),
            f("yzm.png", 90, 90, "ui.seal", word="Hired"),
            f("PlayNameBack.png", 300, 50, "ui.banner_plate"),
            f("sysPlayNameBack.png", 300, 48, "ui.banner_plate"),
            f("playerExpBack.png", 260, 22, "ui.bar", colour=(0, 0, 0), back=True),
            f("playerExpSlider.png", 256, 18, "ui.square_bar", colour=(0.30, 0.62, 0.95)),
            f("worldSelect.png", 170, 38, "ui.frame_square", colour=(0.95, 0.78, 0.25), glow=True),
            f("mapicon1.png", 176, 200, "scenes.map_icon"),
            # laid untinted over a locked map's plate, which the page greys with the whole picture, so
            # that the grey name keeps a light ground
            f("mapnamelocked.png", 168, 30, "ui.banner_plate", colour=(0.80, 0.77, 0.70)),
            f("serverback.png", 496, 70, "scenes.server_row", state=1, lamp=False),
            f("serverback_s.png", 496, 70, "scenes.server_row", state=3, lamp=False),
            f("servericon.png", 48, 48, "ui.medal", glyph="castle", colour=(0.22, 0.30, 0.55)),
            f("pvpranking.png", 34, 34, "ui.medal", glyph="laurels-trophy", colour=(0.75, 0.50, 0.10)),
            f("pvpLv.png", 34, 34, "scenes.level_disc"),
            f("btnSelectPlayer.png", 176, 250, "ui.card_back", kind=1),
            f("btnSelectDice.png", 172, 112, "scenes.dice_button"),
            f("map_showtextback.png", 240, 140, "ui.bubble"),
            f("textBack.png", 112, 30, "ui.value_back"),
            f("slideh1.png", 10, 10, "scenes.slide_track", part=1, vertical=False),
            f("slideh2.png", 10, 10, "scenes.slide_track", part=2, vertical=False),
            f("slideh3.png", 10, 10, "scenes.slide_track", part=3, vertical=False),
            f("slideh.png", 40, 10, "scenes.slide_thumb", vertical=False),
            f("slidev1.png", 10, 10, "scenes.slide_track", part=1, vertical=True),
            f("slidev2.png", 10, 10, "scenes.slide_track", part=2, vertical=True),
            f("slidev3.png", 10, 10, "scenes.slide_track", part=3, vertical=True),
            f("slidev.png", 10, 40, "scenes.slide_thumb", vertical=True)]
    return out


def publicback2():
    out = [f("lotteryback.png", W, H, "scenes.lottery_back"),
           f("prize_1.png", *LOTTERY_SLOT, "ui.padded", inner="ui.icon_back", top=LOTTERY_TOP, side=LOTTERY_SIDE),
           f("prize_2.png", 88, 88, "ui.frame_square", colour=(0.98, 0.85, 0.30), width=6, glow=True),
           f("yisheng.png", 200, 220, "figures.doctor"),
           f("playgroundicon.png", 220, 200, "scenes.drill_yard"),
           f("shibingshu.png", 160, 40, "ui.banner_plate", captions=(("Army", 42, 20),), caption_share=0.42),
           f("zt.png", 300, 110, "scenes.fortune_god"),
           # the tavern's two frames stand 110 units beside the cups and 160 below the opponent slots:
           # half a frame and half a base fit the first, half a slot and half a frame the second
           f("dh_d.png", 80, 32, "scenes.cup_base"),
           f("duijiu0.png", 92, 92, "scenes.hand", hand=0),
           f("duijiu1.png", 92, 92, "scenes.hand", hand=1),
           f("duijiu2.png", 92, 92, "scenes.hand", hand=2),
           f("k.png", 180, 156, "ui.card_back", kind=1),
           f("k2.png", 140, 164, "ui.frame_square", colour=(0.72, 0.53, 0.25), width=6),
           f("sl.png", 70, 70, "ui.seal", word="Won", colour=(0.86, 0.24, 0.12)),
           f("sb.png", 70, 70, "ui.seal", word="Lost", colour=(0.35, 0.35, 0.38)),
           f("p.png", 90, 44, "ui.tag", word="Draw"),
           f("heroManagerBack.png", 100, 120, "ui.slot", glyph="person"),
           f("backHeroIcon.png", 200, 220, "ui.card_back", kind=1),
           f("playerBackGround.png", 200, 220, "scenes.lord_backdrop"),
           # the lord page writes the VIP level 17 units above this plate's middle and the level 15 below,
           # both from 20 right of the middle
           f("playerLvBackGround.png", 180, 72, "scenes.captioned_plate", captions=["VIP", "Lv"], rows=[19, 51]),
           f("btnWuQi.png", 96, 96, "ui.slot", glyph="broadsword", word="Weapon"),
           f("btnKuiJia.png", 96, 96, "ui.slot", glyph="chest-armor", word="Armour"),
           f("btnFaBao.png", 96, 96, "ui.slot", glyph="gem-pendant", word="Treasure"),
           f("btnShuJi.png", 96, 96, "ui.slot", glyph="book-cover", word="Book"),
           f("goldbag.png", 44, 44, "icons_art.gold_bag"),
           f("juanzhou.png", 620, 250, "scenes.scroll")]
    return out


def fight1():
    return [f("fightherohpback.png", 100, 10, "ui.bar", colour=(0, 0, 0), back=True),
            f("fightherompback.png", 100, 6, "ui.bar", colour=(0, 0, 0), back=True),
            f("fightherohp.png", 100, 10, "ui.square_bar", colour=(0.85, 0.20, 0.15)),
            f("fightheromp.png", 100, 6, "ui.square_bar", colour=(0.30, 0.60, 1.0)),
            f("fightbackname.png", 300, 34, "ui.banner_plate"),
            f("heroshadow.png", 90, 24, "scenes.shadow"),
            f("soldiershadow.png", 60, 16, "scenes.shadow")]


def battle():
    out = [f("battlenameback.png", 150, 30, "ui.banner_plate"),
            f("battletitleback.png", 420, 60, "ui.banner_plate"),
            # the result page centres it at y 340 and its title at (358, 80) on it: the ribbon runs
            # across the middle, clear of the summary under it (whose top is at y 273 on a victory,
            # 297 on a defeat)
            f("fightresultback.png", 716, 160, "scenes.result_ribbon"),
            f("fightwin.png", 260, 64, "scenes.result_title", won=True),
            f("fightfail.png", 260, 64, "scenes.result_title", won=False),
            f("dropitembackback.png", 230, 250, "ui.panel", colour=(0.12, 0.07, 0.06)),
            f("dropitemback.png", 110, 110, "ui.slot"),
            f("nodropicon.png", 80, 80, "ui.glyph_only", glyph="cancel", colour=(0.45, 0.42, 0.40)),
            # The launch page centres this at x 160 of its 320-unit panel and writes the drops' names
            # upright 11 units either side of x 284: as wide as the panel allows, with a thin rim, its
            # inner line passes right of them.
            f("dropback.png", 316, 200, "ui.panel", colour=(0.12, 0.07, 0.06), corners=False, rim=4)]
    return out


def diceframedot():
    out = []
    for n in range(1, 7):
        out.append(f(f"diceframe_{n}.png", 440, 320, "scenes.dice_roll", frame=n))
        out.append(f(f"dicedot_{n}.png", 440, 320, "scenes.dice_rest", face=n))
    return out


def mapimage():
    out = [f(f"mapland_{c}.png", 256, 128, "buildings.land", camp=c) for c in range(0, 6)]
    out += [f(f"maplandcamp_{n}.png", 40, 64, "buildings.flag", figure=n) for n in range(1, 8)]
    out += [f("map_luzhang.png", 110, 90, "buildings.roadblock"),
            f("map_zhadan.png", 80, 80, "buildings.bomb"),
            f("monster.png", 120, 140, "figures.monster", kind=0)]
    for name, glyph, colour in (("state_wudi.png", "shield", (0.95, 0.80, 0.25)),
                                ("state_meng.png", "night-sleep", (0.55, 0.45, 0.85)),
                                ("state_ming.png", "spinning-top", (0.90, 0.45, 0.85)),
                                ("state_feng.png", "padlock", (0.60, 0.60, 0.65)),
                                ("state_jiansu.png", "snail", (0.40, 0.75, 0.55)),
                                ("state_zhadan.png", "unlit-bomb", (0.85, 0.30, 0.20))):
        out.append(f(name, 34, 34, "ui.medal", glyph=glyph, colour=(0.12, 0.08, 0.08), glyph_colour=colour))
    out += [f(f"heroIcon_{n}.png", 56, 56, "figures.head_icon", figure=n) for n in range(1, 5)]
    return out


def loose_files():
    """Pictures the game loads by file name, not from an atlas: (path, w, h, painter, args)."""
    out = [("sys_fire.png", 32, 32, "ui.fire_particle", {}),
           ("fight/battleback.png", W, 600, "scenes.battle_list_back", {}),
           ("systemback.png", 96, 36, "ui.switch_part", {"part": "mask"}),
           # each side is as wide as the mask less half the thumb: the part that shows beside the thumb
           ("systemon.png", 78, 36, "ui.switch_part", {"part": "on"}),
           ("systemoff.png", 78, 36, "ui.switch_part", {"part": "off"}),
           ("systembtnset.png", 36, 36, "ui.switch_part", {"part": "thumb"}),
           ("charback.png", 48, 40, "ui.parchment", {})]
    out += [(f"fight/fightbackground{n}.png", W, 600, "scenes.battlefield", {"kind": n}) for n in range(1, 7)]
    return out
