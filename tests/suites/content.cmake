# Every built board opens in a standard TMX reader (Tiled's tmxrasterizer) and renders as painted ground.
file(GLOB map_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/maps/map*.txt)
foreach(map_source ${map_sources})
    get_filename_component(map_stem ${map_source} NAME_WE)
    string(REGEX REPLACE "^map0*" "" map_id ${map_stem})
    add_test(NAME content-map-${map_id}-opens-in-a-tmx-reader
             COMMAND /usr/bin/python3 -B ${CMAKE_CURRENT_SOURCE_DIR}/content/render_map.py
                     ${PACK_DIR}/res/client/map/maps_${map_id}.tmx)
endforeach()

# The whole game with the practice server: nothing it asks of the pack is missing.
add_suite(content-tests FOLDERS content LINKS desktop drive_session practice)
if(TARGET pack)
    add_dependencies(content-tests pack)
endif()
