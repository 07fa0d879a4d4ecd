# Common compile settings and the helpers that declare the project's libraries and tests.

add_library(vask_options INTERFACE)
target_compile_options(vask_options INTERFACE -Wall -Wextra)
target_include_directories(vask_options INTERFACE ${PROJECT_SOURCE_DIR})
if(VASK_SANITIZE)
    target_compile_options(vask_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
    target_link_options(vask_options INTERFACE -fsanitize=address,undefined)
endif()

# vask_library(NAME SOURCES... [DEPS targets...]) — one static library per kit or subsystem.
function(vask_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC vask_options ${ARG_DEPS})
endfunction()

# vask_test(NAME SOURCES... [DEPS targets...] [LABELS labels...]) — a GoogleTest executable whose
# cases CTest discovers one by one.
function(vask_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE vask_test_support ${ARG_DEPS} GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE VASK_TEST_ASSETS="${PROJECT_SOURCE_DIR}/assets")
    set(labels unit)
    if(ARG_LABELS)
        set(labels ${ARG_LABELS})
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${labels}"
                         ENVIRONMENT "VASK_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()
