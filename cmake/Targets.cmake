# find_sources(<variable> <folder>... [EXCEPT <regex>]) collects every source below the folders.
function(find_sources variable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    if(arg_EXCEPT)
        list(FILTER found EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    if(NOT found)
        set(found ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    endif()
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# precompile(<target> [<header>...]) parses the standard headers that nearly every file needs only once.
# The coverage build switches precompiled headers off (they cost it gigabytes) and has every file include
# the same headers instead, each parsed anew.
option(BANNERS_INCLUDE_PRECOMPILED "Include the precompiled headers in every file instead" OFF)
function(precompile target)
    set(headers
        <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
        <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
        <fmt/format.h> ${ARGN})
    if(BANNERS_INCLUDE_PRECOMPILED)
        list(TRANSFORM headers REPLACE "^<(.*)>$" "SHELL:-include \\1")
        target_compile_options(${target} PRIVATE ${headers})
    else()
        target_precompile_headers(${target} PRIVATE ${headers})
    endif()
endfunction()
