# The pages opened from the buildings and the hero menus, on the pack's pictures and, by taps, against
# the practice server inside the process. The heads-up parts in the folders below have their own suite.
add_suite(page-tests FOLDERS Scene/UILayer EXCEPT "(^|/)(MapUILayer|SysUILayer)/" LINKS game practice)
if(TARGET pack)
    add_dependencies(page-tests pack)
endif()
