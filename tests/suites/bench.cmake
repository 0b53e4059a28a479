# bench plays its stretch of the game once: it must reach everything it measures. Its figures are goals, and
# no test judges them.
add_test(NAME Bench.ReachesEverythingItMeasures COMMAND bench --json)
set_tests_properties(Bench.ReachesEverythingItMeasures PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "\"peak_rss_mb\""
    FAIL_REGULAR_EXPRESSION "never reached|ERROR|runtime error")
