# Bakes content/ into the build's content folder: SVG art into PNG, JSON copied as it is, and the
# two theme fonts from their Debian packages. Nothing baked is committed.
set(CONTENT_OUT ${CMAKE_BINARY_DIR}/content CACHE INTERNAL "Baked content folder")
set(CONTENT_SRC ${PROJECT_SOURCE_DIR}/content)

find_file(FONT_DISPLAY LeagueSpartan-Bold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
find_file(FONT_TEXT Lato-Regular.ttf PATHS /usr/share/fonts/truetype/lato REQUIRED)
find_file(FONT_TEXT_BOLD Lato-Bold.ttf PATHS /usr/share/fonts/truetype/lato REQUIRED)
find_file(FONT_TEXT_ITALIC Lato-Italic.ttf PATHS /usr/share/fonts/truetype/lato REQUIRED)

set(baked)

# Art: every content/art/**/*.svg becomes a PNG of the same name; a sidecar .json (nine-slice
# borders, pixels per unit) is copied beside it.
file(GLOB_RECURSE art_svgs CONFIGURE_DEPENDS ${CONTENT_SRC}/art/*.svg)
foreach(svg ${art_svgs})
    file(RELATIVE_PATH rel ${CONTENT_SRC} ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" png_rel ${rel})
    set(png ${CONTENT_OUT}/${png_rel})
    get_filename_component(png_dir ${png} DIRECTORY)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
        COMMAND ${RSVG_CONVERT} --format=png --output=${png} ${svg}
        DEPENDS ${svg} COMMENT "Baking ${rel}" VERBATIM)
    list(APPEND baked ${png})
endforeach()

# Data: JSON files are copied (the game's loader checks them when it reads them).
file(GLOB_RECURSE content_json CONFIGURE_DEPENDS ${CONTENT_SRC}/*.json)
foreach(json ${content_json})
    file(RELATIVE_PATH rel ${CONTENT_SRC} ${json})
    set(out ${CONTENT_OUT}/${rel})
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E copy ${json} ${out}
        DEPENDS ${json} VERBATIM)
    list(APPEND baked ${out})
endforeach()

foreach(pair "display.otf|${FONT_DISPLAY}" "text.ttf|${FONT_TEXT}" "text-bold.ttf|${FONT_TEXT_BOLD}"
             "text-italic.ttf|${FONT_TEXT_ITALIC}")
    string(REPLACE "|" ";" pair ${pair})
    list(GET pair 0 name)
    list(GET pair 1 source)
    add_custom_command(OUTPUT ${CONTENT_OUT}/fonts/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CONTENT_OUT}/fonts/${name}
        DEPENDS ${source} VERBATIM)
    list(APPEND baked ${CONTENT_OUT}/fonts/${name})
endforeach()

add_custom_target(tavorin_content ALL DEPENDS ${baked})
