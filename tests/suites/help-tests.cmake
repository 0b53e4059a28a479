# The tutorial: its step machine and overlays over the game's own pages, and whole chapters played by taps
# on the practice server inside the process.
add_suite(help-tests FOLDERS Help LINKS desktop drive_session practice)
target_compile_definitions(help-tests PRIVATE PACK_DIR="${PACK_DIR}")
if(TARGET pack)
    add_dependencies(help-tests pack)
endif()
