# Bakes content/audio into ${CONTENT_OUT}/audio: ABC tunes become MIDI through abc2midi, sound-effect
# and voice recipes (*.sox) become WAV through sox, and sounds.json is copied beside them. Nothing baked is
# committed.
#
# A recipe is a text file, one step a line, '#' starting a comment:
#   seq  EFFECTS   a segment made by `sox -n seg.wav EFFECTS` (usually synth ...); segments follow each other
#   mix  EFFECTS   a layer made the same way and mixed over the sequence, from its start
#   post EFFECTS   effects applied to the finished sound (fades, gain, reverb)
# Every segment is 44.1 kHz, mono, 16 bit.
#
# Run as a script (cmake -P) it bakes one recipe: -DSOX=... -DRECIPE=... -DOUT=...

if(CMAKE_SCRIPT_MODE_FILE)
    get_filename_component(work "${OUT}.parts" ABSOLUTE)
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}")
    file(STRINGS "${RECIPE}" lines)
    set(seqs)
    set(mixes)
    set(post)
    set(n 0)
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        endif()
        if(NOT line MATCHES "^(seq|mix|post)[ \t]+(.*)$")
            message(FATAL_ERROR "${RECIPE}: a step starts with seq, mix or post: '${line}'")
        endif()
        set(kind "${CMAKE_MATCH_1}")
        separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_2}")
        if(kind STREQUAL "post")
            list(APPEND post ${args})
            continue()
        endif()
        math(EXPR n "${n} + 1")
        set(part "${work}/${n}.wav")
        execute_process(COMMAND "${SOX}" -n -r 44100 -c 1 -b 16 "${part}" ${args} RESULT_VARIABLE rc ERROR_VARIABLE err)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "${RECIPE}: sox failed on '${line}': ${err}")
        endif()
        if(kind STREQUAL "seq")
            list(APPEND seqs "${part}")
        else()
            list(APPEND mixes "${part}")
        endif()
    endforeach()
    if(NOT seqs)
        message(FATAL_ERROR "${RECIPE}: no seq step")
    endif()
    set(body "${work}/body.wav")
    list(LENGTH seqs count)
    if(count EQUAL 1)
        file(COPY_FILE "${seqs}" "${body}")
    else()
        execute_process(COMMAND "${SOX}" ${seqs} "${body}" RESULT_VARIABLE rc ERROR_VARIABLE err)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "${RECIPE}: joining segments failed: ${err}")
        endif()
    endif()
    if(mixes)
        set(mixed "${work}/mixed.wav")
        # -m keeps every input at its level (no automatic halving); the recipe sets gains.
        execute_process(COMMAND "${SOX}" -m -v 1 "${body}" ${mixes} "${mixed}" RESULT_VARIABLE rc ERROR_VARIABLE err)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "${RECIPE}: mixing layers failed: ${err}")
        endif()
        set(body "${mixed}")
    endif()
    execute_process(COMMAND "${SOX}" "${body}" -b 16 "${OUT}" ${post} RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${RECIPE}: final step failed: ${err}")
    endif()
    file(REMOVE_RECURSE "${work}")
    return()
endif()

# Where every kind of baked content goes; other content rules write beside audio/.
if(NOT DEFINED CONTENT_OUT)
    set(CONTENT_OUT "${CMAKE_BINARY_DIR}/content" CACHE PATH "Folder of the baked game content")
endif()

function(tavorin_content_audio)
    set(src "${PROJECT_SOURCE_DIR}/content/audio")
    set(out "${CONTENT_OUT}/audio")
    set(baked)

    file(GLOB tunes CONFIGURE_DEPENDS "${src}/music/*.abc")
    foreach(tune IN LISTS tunes)
        get_filename_component(name "${tune}" NAME_WE)
        set(mid "${out}/music/${name}.mid")
        add_custom_command(OUTPUT "${mid}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${out}/music"
            COMMAND ${ABC2MIDI} "${tune}" -silent -o "${mid}"
            DEPENDS "${tune}" VERBATIM COMMENT "Baking music ${name}")
        list(APPEND baked "${mid}")
    endforeach()

    # Sound effects in sfx/, the heroes' voice lines in voice/; both are sox recipes.
    foreach(kind IN ITEMS sfx voice)
        file(GLOB recipes CONFIGURE_DEPENDS "${src}/${kind}/*.sox")
        foreach(recipe IN LISTS recipes)
            get_filename_component(name "${recipe}" NAME_WE)
            set(wav "${out}/${kind}/${name}.wav")
            add_custom_command(OUTPUT "${wav}"
                COMMAND ${CMAKE_COMMAND} -E make_directory "${out}/${kind}"
                COMMAND ${CMAKE_COMMAND} -DSOX=${SOX} -DRECIPE=${recipe} -DOUT=${wav}
                        -P "${PROJECT_SOURCE_DIR}/cmake/content_audio.cmake"
                DEPENDS "${recipe}" "${PROJECT_SOURCE_DIR}/cmake/content_audio.cmake"
                VERBATIM COMMENT "Baking sound ${name}")
            list(APPEND baked "${wav}")
        endforeach()
    endforeach()

    add_custom_command(OUTPUT "${out}/sounds.json"
        COMMAND ${CMAKE_COMMAND} -E copy "${src}/sounds.json" "${out}/sounds.json"
        DEPENDS "${src}/sounds.json" VERBATIM)
    list(APPEND baked "${out}/sounds.json")

    add_custom_target(tavorin_content_audio ALL DEPENDS ${baked})
endfunction()

tavorin_content_audio()

# The engine tests read the baked sounds; their target is made later, in tests/.
function(tavorin_content_audio_for_tests)
    if(TARGET engine_tests)
        add_dependencies(engine_tests tavorin_content_audio)
    endif()
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL tavorin_content_audio_for_tests)
