# The target header_check compiles every header of src/, tests/ and bench/ alone, in a translation unit
# that includes it and nothing else, without the precompiled header: a header that leans on what its
# includer happened to include first fails here. It is not part of the default build; ./check builds it.
set(header_check_dir ${CMAKE_BINARY_DIR}/header_check)
file(GLOB_RECURSE header_check_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/bench/*.h)
set(header_check_units)
foreach(header ${header_check_headers})
    set(unit ${header_check_dir}/${header}.cpp)
    # Written only when it changes, so a new configure rebuilds nothing. The path is the project's own, not this
    # checkout's, so every clone's unit is the same text and the compiler cache serves it without preprocessing.
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
    list(APPEND header_check_units ${unit})
endforeach()

add_library(header_check OBJECT EXCLUDE_FROM_ALL ${header_check_units})
target_include_directories(header_check PRIVATE ${PROJECT_SOURCE_DIR})
# Everything a header of the project may include: the libraries' public and private dependencies.
target_link_libraries(header_check PRIVATE
    tavorin_scenes tavorin_game tavorin_service tavorin_protocol tavorin_engine tavorin_rules tavorin_test_support
    SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer PkgConfig::SODIUM SQLiteCpp httplib
    spdlog::spdlog CLI11::CLI11 GTest::gtest GTest::gmock benchmark::benchmark Threads::Threads)
