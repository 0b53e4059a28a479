# The pages opened from the buildings and the hero menus, on the pack's pictures and, by taps, against
# the practice server inside the process. The heads-up parts in the folders below have their own suite.
add_suite(page-tests FOLDERS Scene/UILayer EXCEPT "(^|/)(MapUILayer|SysUILayer)/" LINKS game practice)
if(TARGET pack)
    add_dependencies(page-tests pack)
endif()
# The tests that keep pictures of the pages, on a 16:9 window of 1.6 pixels a unit as well.
add_screen_pass(page-tests 1280x720
    ArtOfWarHall.*
    DrillGround.ADrillTrainsTroopsAndRedrawsThePageAndTheServersRefusalsAreNamed
    Equipment.APieceIsBoughtWornWithItsChangesStrengthenedTakenOffAndSold
    EveryKindOpen.*
    Hospital.*
    PageRules.AnItemPushLeavesOneBadgeOnAStrengthenedPiece
    SystemPractice.AFinishedQuestIsCollectedAndAnOpenOneCannotBe
    SystemPractice.GiftsAreTakenOneByOneUntilTheBagIsEmpty
    SystemPractice.GoldIsExchangedForMoneyWhileExchangesAndMoneyLast
    SystemPractice.TheShopSellsForMoneyAndARechargeIsCreditedOnce
    Tavern.APaidDrinkingGameWinsEveryBoutsRenownAndTheRenownRecruitsAHero
    TopEdge.*)
