# The receivers swept in every game state run the whole game: the desktop host, the drive session, the
# practice server and the pack.
target_link_libraries(net-tests PRIVATE desktop drive_session practice)
if(TARGET pack)
    add_dependencies(net-tests pack)
endif()
