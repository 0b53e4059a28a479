# The battle's scene and pages, drawn on a software canvas with the built pack.
add_suite(fight-tests FOLDERS Fight EXCEPT "(^|/)Rules/" LINKS game practice drive_session)
target_compile_definitions(fight-tests PRIVATE PACK_DIR="${PACK_DIR}"
                                               RESOLVE_FIGHT_PROGRAM="$<TARGET_FILE:resolve-fight>")
add_dependencies(fight-tests resolve-fight)
if(TARGET pack)
    add_dependencies(fight-tests pack)
endif()
