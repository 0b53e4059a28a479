# A player who sees only the screen and answers it with taps, from a new account through the tutorial and
# the campaign's maps, on the practice server inside the process, once patiently and once tapping every
# frame. The optimised build plays the whole campaign; the others, slower by far (the sanitized one most),
# the marsh and the chapters after it. BANNERS_BOT_MAP=N asks for another last map, BANNERS_SEED for
# another seed.
add_suite(bot-tests FOLDERS bot LINKS desktop drive_session practice)
# The time allowed for each map only stops a run that has lost its way; a loaded machine must not.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_definitions(bot-tests PRIVATE BANNERS_BOT_LAST_MAP=10 BANNERS_BOT_SECONDS_PER_MAP=90)
else()
    target_compile_definitions(bot-tests PRIVATE BANNERS_BOT_LAST_MAP=3 BANNERS_BOT_SECONDS_PER_MAP=400)
endif()
if(TARGET pack)
    add_dependencies(bot-tests pack)
endif()
