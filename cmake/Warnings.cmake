# Every target of ours gets the same warning set; CI turns them into errors.
function(ravlo_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(RAVLO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

option(RAVLO_UNITY_TESTS "Compile the sources of each test program in a few combined batches" ON)
set(RAVLO_UNITY_BATCH_SIZE 8 CACHE STRING "Test sources per combined batch (0: one batch per program)")

# Test programs, their helpers and the seed writers run once per build and nobody measures their
# speed, yet they instantiate the heaviest templates (GoogleTest, JSON, Qt containers): in an
# optimised build they get -Og and line tables instead of the build type's -O2 -g, which halves
# their compile time. (-O1 would cost as much and makes GCC 12 report values of std::optional as
# maybe uninitialized where they are not.) The libraries they test, the programs and the
# benchmarks keep the build type's flags. A Debug build is left fully debuggable.
function(ravlo_test_build_flags target)
    target_compile_options(${target} PRIVATE
        "$<$<CONFIG:RelWithDebInfo>:-Og;-g1>" "$<$<CONFIG:Release,MinSizeRel>:-Og>")
endfunction()

# A test executable run by ctest on Qt's offscreen platform. GUI tests skip leak detection: the
# platform plugins and font caches keep process-lifetime allocations that are not ours.
# With RAVLO_UNITY_TESTS its sources are compiled in batches, so helpers in anonymous namespaces
# must have names of their own within the program (or the file is kept out of the batches with
# the SKIP_UNITY_BUILD_INCLUSION source property).
function(ravlo_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    ravlo_target_defaults(${name})
    ravlo_test_build_flags(${name})
    if(RAVLO_UNITY_TESTS)
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${RAVLO_UNITY_BATCH_SIZE})
        # GCC takes every source of a batch but the first for a header and warns about test
        # fixtures in anonymous namespaces as it would about a header shared between files.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
        endif()
    endif()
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
