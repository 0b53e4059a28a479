add_suite(hud-tests FOLDERS Scene/UILayer/MapUILayer Scene/UILayer/SysUILayer LINKS game practice)
target_compile_definitions(hud-tests PRIVATE PACK_DIR="${PACK_DIR}")
if(TARGET pack)
    add_dependencies(hud-tests pack)
endif()
# The tests that keep pictures of the system pages, on a 16:9 window of 1.6 pixels a unit as well.
add_screen_pass(hud-tests 1280x720
    SystemPractice.AFormationIsEditedByDraggingAndThroughTheCellsHeroAndSaved
    SystemPractice.AFreeLevyBringsGoldThenItsClockCountsDownInRedAndFreesTheButtonAtZero
    SystemPractice.TheRankingOpensOnTheRivalsAnswerAndPagesWithinItsTwentyPages
    SystemPractice.TheHeroManagerMovesHeroesInAndOutOfServiceAndAsksGoldBeyondFour
    SystemPractice.ABagChestWaitsForItsKeyAndWhatItHeldIsSold)
