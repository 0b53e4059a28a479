# libFuzzer targets over the readers of outside bytes: frames with the message records, tables, the
# address file, property lists and board maps. They build only in the fuzz preset (clang, with the
# fuzzer, address and undefined-behaviour sanitizers); ctest runs each briefly, tests/fuzz/run-all for
# ten minutes each.
option(BANNERS_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(NOT BANNERS_FUZZ)
    return()
endif()

set(fuzz_dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
set(fuzz_work ${CMAKE_BINARY_DIR}/fuzz)
add_custom_target(fuzz-targets)

# add_fuzz_target(<name> <source> LINKS <library>... SEEDS <pattern>... [FLAGS <libFuzzer flag>...])
function(add_fuzz_target name source)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINKS;SEEDS;FLAGS")
    add_executable(fuzz-${name} ${fuzz_dir}/${source})
    target_include_directories(fuzz-${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(fuzz-${name} PRIVATE ${arg_LINKS})
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz-targets fuzz-${name})
    add_test(NAME fuzz.${name}
        COMMAND ${fuzz_dir}/run-target $<TARGET_FILE:fuzz-${name}> ${fuzz_work}/${name} ${arg_FLAGS} ${arg_SEEDS})
    set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz)
endfunction()

add_executable(fuzz-frame-seeds ${fuzz_dir}/FrameSeeds.cpp)
target_include_directories(fuzz-frame-seeds PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(fuzz-frame-seeds PRIVATE protocol fmt::fmt)
add_dependencies(fuzz-targets fuzz-frame-seeds)
add_custom_command(OUTPUT ${fuzz_work}/frame-seeds.stamp
    COMMAND fuzz-frame-seeds ${fuzz_work}/frame-seeds
    COMMAND ${CMAKE_COMMAND} -E touch ${fuzz_work}/frame-seeds.stamp
    DEPENDS fuzz-frame-seeds)
add_custom_target(fuzz-seeds DEPENDS ${fuzz_work}/frame-seeds.stamp)
add_dependencies(fuzz-targets fuzz-seeds)

set(pack_res ${PACK_DIR}/res)
# The seed patterns are expanded when the test runs, after the pack is built.
# A stream of a few whole receive buffers.
add_fuzz_target(frames FrameTarget.cpp LINKS protocol SEEDS ${fuzz_work}/frame-seeds/* FLAGS -max_len=8192)
add_fuzz_target(csv CsvTarget.cpp LINKS tables SEEDS ${pack_res}/client/csv/*.csv ${pack_res}/client/map/*.csv)
add_fuzz_target(ini IniTarget.cpp LINKS tables SEEDS ${pack_res}/client/config/*.ini)
add_fuzz_target(plist PlistTarget.cpp LINKS engine_base SEEDS ${pack_res}/*.plist ${pack_res}/*/*.plist)
add_fuzz_target(tmx TmxTarget.cpp LINKS engine_base SEEDS ${pack_res}/client/map/*.tmx)
