# Fails when a source file includes a header of a layer above its own:
# platform/ is the lowest layer, window/, pages/ and calculator/ stand on it
# (window/ and pages/ without calculator/), and app/ is on top.
set(forbidden_platform "app/|window/|pages/|calculator/")
set(forbidden_window "app/|calculator/")
set(forbidden_pages "app/|calculator/")
set(forbidden_calculator "app/")

set(violations "")
foreach(layer platform window pages calculator)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^#include \"(${forbidden_${layer}})")
        foreach(line IN LISTS includes)
            file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
            string(APPEND violations "\n  ${name}: ${line}")
        endforeach()
    endforeach()
endforeach()
if(violations)
    message(FATAL_ERROR "Includes against the layers:${violations}")
endif()
