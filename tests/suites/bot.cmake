# A player who sees only the screen and answers it with taps, from a new account through the tutorial and
# the campaign's maps, on the practice server inside the process. BANNERS_BOT_MAP names the last map to
# pass (the whole campaign by default is long; CI stops earlier).
add_suite(bot-tests FOLDERS bot LINKS desktop drive_session practice)
if(TARGET pack)
    add_dependencies(bot-tests pack)
endif()
