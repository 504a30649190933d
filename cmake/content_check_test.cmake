# Runs `tavorin --check-content` on a content folder that holds known faults: the check must fail and
# print each line of the expected file. Called as
#   cmake -DTAVORIN=<game> -DCONTENT=<folder> -DEXPECTED=<file, one line a problem> -P content_check_test.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -E env TAVORIN_CONTENT=${CONTENT} SDL_VIDEODRIVER=dummy
                        SDL_AUDIODRIVER=dummy ${TAVORIN} --check-content
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(result EQUAL 0)
    message(FATAL_ERROR "the content check passed a damaged folder")
endif()
if(NOT result EQUAL 1)
    message(FATAL_ERROR "the content check stopped with ${result} instead of reporting")
endif()
file(STRINGS ${EXPECTED} expected)
foreach(line IN LISTS expected)
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "not reported: ${line}")
    endif()
endforeach()
