# A library of the project: every .cpp below its folder (but those below EXCLUDE folders), our compiler
# settings and a precompiled header.
function(tavorin_library name dir)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;EXCLUDE" ${ARGN})
    tavorin_sources(srcs ${dir}/*.cpp)
    foreach(excluded ${ARG_EXCLUDE})
        list(FILTER srcs EXCLUDE REGEX "/${excluded}/")
    endforeach()
    if(srcs)
        add_library(${name} STATIC ${srcs})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC tavorin_options ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
        tavorin_pch(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE tavorin_options ${ARG_PUBLIC})
    endif()
endfunction()

# TAVORIN_NO_PCH builds every target without it, so a source that leans on it fails to compile. A target also
# precompiles the JSON and logging libraries it uses, and one built on the engine the engine's scene graph, which
# most of its sources include. The project's headers are named relative to the include path, so that the
# header's text, and with it the cache's key, is the same in every checkout.
function(tavorin_pch target)
    if(TAVORIN_NO_PCH)
        return()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    set(on_engine FALSE)
    foreach(library tavorin_engine tavorin_game tavorin_scenes)
        if(target STREQUAL library OR library IN_LIST links)
            set(on_engine TRUE)
        endif()
    endforeach()
    set(heavy)
    foreach(library Boost::json tavorin_protocol tavorin_service)
        if(on_engine OR library IN_LIST links)
            list(APPEND heavy <boost/json.hpp>)
            break()
        endif()
    endforeach()
    if(on_engine OR "spdlog::spdlog" IN_LIST links)
        list(APPEND heavy <spdlog/spdlog.h>)
    endif()
    if(on_engine)
        list(APPEND heavy [["engine/scene/node.h"]] [["engine/scene/world.h"]])
    endif()
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <span> <string>
        <string_view> <unordered_map> <utility> <variant> <vector>
        [["precompiled/fmt_format.h"]] <glm/glm.hpp> ${heavy})
endfunction()

# A GoogleTest executable made of every .cpp below a test folder.
function(tavorin_test name dir)
    tavorin_sources(srcs ${dir}/*.cpp)
    if(NOT srcs)
        return()
    endif()
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main tavorin_test_support)
    tavorin_pch(${name})
    # The discovery passes its properties through several list expansions; the separators of the
    # environment list must survive them all, or only the first variable is set.
    set(environment SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TAVORIN_CONTENT=${CONTENT_OUT})
    list(JOIN environment "\\\\\\\\\\\\\\\\;" environment)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# The objects of one folder, built as a target of their own and linked into the library that holds
# them: for a folder that must keep its own include rules while the rest of its library still includes it.
function(tavorin_objects name dir)
    cmake_parse_arguments(ARG "" "" "PUBLIC" ${ARGN})
    tavorin_sources(srcs ${dir}/*.cpp)
    add_library(${name} OBJECT ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC tavorin_options ${ARG_PUBLIC})
    tavorin_pch(${name})
endfunction()
