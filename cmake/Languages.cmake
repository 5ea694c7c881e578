# The languages the program speaks besides English, from translations/languages.txt (one code
# a line): KORVALEN_LANGUAGES holds the codes, KORVALEN_TS_FILES their translation catalogues
# and KORVALEN_TERMS_FILES their terms documents. A language whose catalogue or terms document
# is missing stops the configuration.
set(korvalen_language_list ${PROJECT_SOURCE_DIR}/translations/languages.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${korvalen_language_list})
file(STRINGS ${korvalen_language_list} korvalen_language_lines)
set(KORVALEN_LANGUAGES "")
set(KORVALEN_TS_FILES "")
set(KORVALEN_TERMS_FILES "")
foreach(line IN LISTS korvalen_language_lines)
    string(STRIP "${line}" code)
    if(code STREQUAL "" OR code MATCHES "^#")
        continue()
    endif()
    # A language ("de"), or a language of one region where the region matters ("pt_BR").
    if(NOT code MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
        message(FATAL_ERROR "translations/languages.txt: '${code}' is not a language code")
    endif()
    set(ts ${PROJECT_SOURCE_DIR}/translations/korvalen_${code}.ts)
    set(terms ${PROJECT_SOURCE_DIR}/resources/RES2/DATA_${code}.rtf)
    foreach(needed ${ts} ${terms})
        if(NOT EXISTS ${needed})
            message(FATAL_ERROR "translations/languages.txt lists '${code}', but ${needed} is missing")
        endif()
    endforeach()
    list(APPEND KORVALEN_LANGUAGES ${code})
    list(APPEND KORVALEN_TS_FILES ${ts})
    list(APPEND KORVALEN_TERMS_FILES ${terms})
endforeach()
