# Checks that a translation has every text of the sources translated.
#   cmake -DLUPDATE=<lupdate> -DPROJECT=<lupdate project .cmake> -DTS_FILE=<.ts>
#         -DALIAS=<lupdate's -tr-function-alias> -DWORK_DIR=<scratch folder>
#         -P CheckTranslation.cmake
# PROJECT is the description that qt_add_lupdate writes (lupdate_sources,
# lupdate_include_paths). lupdate brings a copy of TS_FILE up to date with those sources
# exactly as the update_translations target would; a text without its translation then
# shows as an unfinished entry of the copy, and the check fails naming each one.
include("${PROJECT}")

get_filename_component(name "${TS_FILE}" NAME)
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copy "${WORK_DIR}/${name}")
file(COPY_FILE "${TS_FILE}" "${copy}")

set(sources "")
foreach(source IN LISTS lupdate_sources)
    if(EXISTS "${source}")
        list(APPEND sources "${source}")
    endif()
endforeach()
set(includes "")
foreach(path IN LISTS lupdate_include_paths)
    list(APPEND includes "-I${path}")
endforeach()

execute_process(
    COMMAND "${LUPDATE}" -locations none -no-obsolete -tr-function-alias "${ALIAS}" ${includes}
            ${sources} -ts "${copy}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE report
    ERROR_VARIABLE report)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}):\n${report}")
endif()

file(READ "${copy}" updated)
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\""
       unfinished "${updated}")
list(LENGTH unfinished count)
if(count GREATER 0)
    set(names "")
    foreach(entry IN LISTS unfinished)
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
        string(APPEND names "\n  ${text}")
    endforeach()
    message(FATAL_ERROR "${name}: ${count} text(s) without a translation; run the "
                        "update_translations target and translate them:${names}")
endif()
message(STATUS "${name}: every text translated")
