add_suite(page-tests FOLDERS Scene/UILayer LINKS game practice)
if(TARGET pack)
    add_dependencies(page-tests pack) # the pages draw the pack's pictures
endif()
