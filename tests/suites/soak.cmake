# The whole game played long and at random, on the practice server inside the process. The environment
# lengthens the runs (see each test's head); the lengths here keep CI short.
add_suite(soak-tests FOLDERS soak LINKS desktop drive_session practice)
if(TARGET pack)
    add_dependencies(soak-tests pack)
endif()
