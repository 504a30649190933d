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

    # A picture with a "<name>.tiles.json" beside it ({"size": [w, h], "widths": [...], "tile": n})
    # is also cut into n x n tiles at each of those widths, so that a zoomed view can draw just
    # the sharp tiles it shows: "<name>_tiles/<level>/<column>_<row>.png", rows from the top.
    string(REGEX REPLACE "\\.svg$" ".tiles.json" tiles_json ${svg})
    if(EXISTS ${tiles_json})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tiles_json})
        file(READ ${tiles_json} tiles_text)
        string(JSON map_w GET ${tiles_text} size 0)
        string(JSON map_h GET ${tiles_text} size 1)
        string(JSON tile GET ${tiles_text} tile)
        string(JSON level_count LENGTH ${tiles_text} widths)
        string(REGEX REPLACE "\\.png$" "_tiles" tiles_dir ${png})
        math(EXPR last_level "${level_count} - 1")
        foreach(level RANGE ${last_level})
            string(JSON width GET ${tiles_text} widths ${level})
            math(EXPR height "(${map_h} * ${width} + ${map_w} / 2) / ${map_w}")
            math(EXPR last_column "(${width} + ${tile} - 1) / ${tile} - 1")
            math(EXPR last_row "(${height} + ${tile} - 1) / ${tile} - 1")
            foreach(column RANGE ${last_column})
                foreach(row RANGE ${last_row})
                    math(EXPR left "-${column} * ${tile}")
                    math(EXPR top "-${row} * ${tile}")
                    set(tile_png ${tiles_dir}/${level}/${column}_${row}.png)
                    add_custom_command(OUTPUT ${tile_png}
                        COMMAND ${CMAKE_COMMAND} -E make_directory ${tiles_dir}/${level}
                        COMMAND ${RSVG_CONVERT} --format=png --width=${width} --height=${height}
                                --page-width=${tile} --page-height=${tile} --left=${left} --top=${top}
                                --output=${tile_png} ${svg}
                        DEPENDS ${svg} ${tiles_json} VERBATIM)
                    list(APPEND baked ${tile_png})
                endforeach()
            endforeach()
        endforeach()
    endif()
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
