# Compiler settings shared by every target of the project.
add_library(tavorin_options INTERFACE)
target_compile_options(tavorin_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow=compatible-local -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wimplicit-fallthrough -Werror
    # Combat and stat formulas must come out the same everywhere in 32-bit floats.
    -ffp-contract=off -fno-fast-math)
target_compile_definitions(tavorin_options INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT)

find_program(MOLD mold)
if(MOLD)
    target_link_options(tavorin_options INTERFACE -fuse-ld=mold)
endif()

if(TAVORIN_SANITIZE)
    target_compile_options(tavorin_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                     -fno-sanitize-recover=undefined)
    target_link_options(tavorin_options INTERFACE -fsanitize=address,undefined)
endif()

# Collects the sources of a folder tree; new files are picked up without editing CMake.
function(tavorin_sources out)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Line tables are enough for backtraces and profiles and keep the objects and archives small, so a
# one-file change relinks quickly. Archives are thin: they point at the objects instead of copying them.
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()
