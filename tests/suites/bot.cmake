# A player who sees only the screen and answers it with taps, from a new account through the tutorial and
# the campaign's maps, on the practice server inside the process, once patiently and once tapping every
# frame. CI plays through the marsh and the chapters after it, in the release and the sanitized build
# alike; BANNERS_BOT_MAP=10 asks for the whole campaign, BANNERS_SEED for another seed.
add_suite(bot-tests FOLDERS bot LINKS desktop drive_session practice)
if(TARGET pack)
    add_dependencies(bot-tests pack)
endif()
