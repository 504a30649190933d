# Fails when a file includes across a layer the code base keeps closed: run as `cmake -P` with SOURCE_DIR set.
# Each rule: a folder under src/, and a pattern of includes that no file in it may have.
set(rules
    "engine|#include \"(game|scenes|service|protocol)/"
    "protocol|#include \"(engine|game|scenes|service)/"
    "rules|#include \"(engine|game|scenes|service)/"
    "service|#include \"(engine|game|scenes)/"
    "game|#include \"scenes/"
    "game/data|#include \"game/(backend|base|battle|battle_view|board|devtools|heroes|live|shell|social|store|tutorials|world_map)/"
    "game/core|#include \"game/backend/"
)
# Only the engine talks to SDL, and only storage holds SQL.
set(outside_engine "#include <SDL")
set(outside_storage "#include <SQLiteCpp|#include <sqlite3")

set(failures 0)
function(check_folder folder pattern)
    file(GLOB_RECURSE files "${SOURCE_DIR}/src/${folder}/*.h" "${SOURCE_DIR}/src/${folder}/*.cpp")
    foreach(file ${files})
        file(STRINGS "${file}" hits REGEX "${pattern}")
        if(hits)
            file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
            foreach(hit ${hits})
                message(SEND_ERROR "${shown}: ${hit}")
            endforeach()
        endif()
    endforeach()
endfunction()

foreach(rule ${rules})
    string(FIND "${rule}" "|" bar)
    string(SUBSTRING "${rule}" 0 ${bar} folder)
    math(EXPR start "${bar} + 1")
    string(SUBSTRING "${rule}" ${start} -1 pattern)
    check_folder("${folder}" "${pattern}")
endforeach()

file(GLOB_RECURSE all "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
foreach(file ${all})
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
    if(NOT shown MATCHES "^src/engine/")
        file(STRINGS "${file}" hits REGEX "${outside_engine}")
        foreach(hit ${hits})
            message(SEND_ERROR "${shown}: only the engine includes SDL: ${hit}")
        endforeach()
    endif()
    if(NOT shown MATCHES "^src/service/storage/")
        file(STRINGS "${file}" hits REGEX "${outside_storage}")
        foreach(hit ${hits})
            message(SEND_ERROR "${shown}: only service/storage holds SQL: ${hit}")
        endforeach()
    endif()
endforeach()
