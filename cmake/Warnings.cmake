# SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

option(RAVLO_PCH "Precompile the Qt, standard and test headers most sources include" ON)

# Parsing Qt's headers (and JSON's and GoogleTest's) costs each source file several seconds, as
# much as compiling the file itself unoptimised: a target of many sources parses them once into a
# precompiled header instead. (With few sources, or sources compiled in a few combined batches,
# building the precompiled header costs more than it saves.) Only headers the target's direct
# libraries provide are added, so that a layer without widgets cannot use one unnoticed. The code
# generated is the same either way; CI builds one configuration without, where each file must
# include what it uses.
function(ravlo_precompile_headers target)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    get_target_property(unity ${target} UNITY_BUILD)
    if(NOT RAVLO_PCH OR count LESS 5 OR unity)
        return()
    endif()
    set(headers <algorithm> <functional> <memory> <optional> <string> <vector>
        <QByteArray> <QHash> <QList> <QObject> <QString> <QStringList>)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if("nlohmann_json::nlohmann_json" IN_LIST libraries)
        list(APPEND headers <nlohmann/json.hpp>)
    endif()
    if("Qt6::Widgets" IN_LIST libraries)
        list(APPEND headers <QApplication> <QPainter> <QWidget>)
    endif()
    if("GTest::gtest" IN_LIST libraries)
        list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Every target of ours gets the same warning set; CI turns them into errors. Call it after the
# target's libraries are linked (its precompiled headers follow them).
function(ravlo_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(RAVLO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    ravlo_precompile_headers(${target})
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
# SHARDS n: ctest runs the program as n tests <name>_<i>of<n>, each with every n-th case
# (GoogleTest's sharding), started before the others, so that one long program does not keep the
# other cores idle at the end of a run.
function(ravlo_add_test name)
    cmake_parse_arguments(ARG "GUI" "SHARDS" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(RAVLO_UNITY_TESTS)
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${RAVLO_UNITY_BATCH_SIZE})
        # Support sources (fixtures, builders: every source not named ...Test.cpp) define helpers
        # that test files define again under the same names; they compile alone, so a new test
        # file that moves the batches does not make two unrelated files meet.
        foreach(source ${ARG_SOURCES})
            if(source MATCHES "\\.cpp$" AND NOT source MATCHES "Test\\.cpp$")
                set_source_files_properties(${source} TARGET_DIRECTORY ${name} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
            endif()
        endforeach()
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
    ravlo_target_defaults(${name})
    ravlo_test_build_flags(${name})
    set(leaks 1)
    if(ARG_GUI)
        set(leaks 0)
    endif()
    # Every test sees the texts as written, whatever the builder's language; the pseudo-locale
    # runs (tests/l10n) set their own.
    set(environment "LANG=C.UTF-8;LC_ALL=;LC_MESSAGES=;LANGUAGE=;QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=${leaks};UBSAN_OPTIONS=print_stacktrace=1;TSAN_OPTIONS=halt_on_error=1 suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
    if(ARG_SHARDS GREATER 1)
        math(EXPR last "${ARG_SHARDS} - 1")
        foreach(index RANGE ${last})
            math(EXPR number "${index} + 1")
            set(shard ${name}_${number}of${ARG_SHARDS})
            add_test(NAME ${shard} COMMAND ${name})
            set_tests_properties(${shard} PROPERTIES
                ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}"
                COST 1000 TIMEOUT 900)
        endforeach()
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 900)
    endif()
endfunction()
