# The battle's scene and pages, drawn on a software canvas with the built pack.
add_suite(fight-tests FOLDERS Fight EXCEPT "(^|/)Rules/" LINKS game)
if(TARGET pack)
    add_dependencies(fight-tests pack)
endif()
