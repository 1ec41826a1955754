# Every target of ours gets the same warning set; CI turns them into errors.
function(ravlo_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(RAVLO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A test executable run by ctest on Qt's offscreen platform. GUI tests skip leak detection: the
# platform plugins and font caches keep process-lifetime allocations that are not ours.
function(ravlo_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    ravlo_target_defaults(${name})
    set(main ravlo_test_main)
    if(ARG_GUI)
        set(main ravlo_gui_test_main)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ravlo_test_support ${main} GTest::gtest GTest::gmock)
    add_test(NAME ${name} COMMAND ${name})
    set(leaks 1)
    if(ARG_GUI)
        set(leaks 0)
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=${leaks};UBSAN_OPTIONS=print_stacktrace=1;TSAN_OPTIONS=halt_on_error=1 suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp"
        TIMEOUT 900)
endfunction()
