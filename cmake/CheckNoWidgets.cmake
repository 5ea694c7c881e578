# cmake -DREADELF=<readelf> -DPROGRAM=<file> -P CheckNoWidgets.cmake
# Fails when the program needs Qt's widget library: it is meant to run where only the GUI part
# of the toolkit is (no window, no widget). The dynamic section's NEEDED entries name every
# library the program was linked with, so a widget library pulled in through any of its
# static libraries shows there.
execute_process(COMMAND ${READELF} --dynamic ${PROGRAM}
                OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot read the dynamic section of ${PROGRAM}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
if(NOT needed MATCHES "libQt6Gui")
    # The check itself would be blind: the program is expected to need the GUI library.
    message(FATAL_ERROR "${PROGRAM} does not name libQt6Gui among its libraries:\n${dynamic}")
endif()
foreach(library Widgets PrintSupport Charts OpenGLWidgets)
    if(needed MATCHES "libQt6${library}")
        message(FATAL_ERROR "${PROGRAM} links Qt6${library}:\n${needed}")
    endif()
endforeach()
