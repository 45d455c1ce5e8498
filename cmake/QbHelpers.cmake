# Adds every direct subfolder of DIR that has a CMakeLists.txt (and DIR itself if it has one).
function(qb_add_subdirectories dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir}
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(child STREQUAL "support")
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child})
      qb_add_subdirectories(${dir}/${child})
    endif()
  endforeach()
endfunction()

# qb_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [QT] [X11 [X11_FILTER pattern]])
# QT: the test runs with a QApplication on the offscreen platform.
# X11: the binary also runs as one ctest test "x11.NAME" on a private Xvfb
# display with a window manager (tests/support/with-x11.sh), where focus,
# shortcuts and menus behave as on the operator's desktop; X11_FILTER limits
# that run to a gtest filter.
function(qb_add_gtest name)
  cmake_parse_arguments(T "QT;X11" "X11_FILTER" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  qb_moc_where_needed(${name})
  qb_use_test_pch(${name})
  if(T_QT)
    target_link_libraries(${name} PRIVATE qb_test_qtmain ${T_LIBS} GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE qb_test_main ${T_LIBS} GTest::gtest GTest::gmock)
  endif()
  target_compile_definitions(${name} PRIVATE
    QB_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QB_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  if(T_X11)
    set(filter "*")
    if(T_X11_FILTER)
      set(filter "${T_X11_FILTER}")
    endif()
    qb_add_x11_run(${name} ${name} "${filter}")
  endif()
endfunction()

# The test binary TARGET also runs as the ctest test "x11.NAME" on a private
# Xvfb display with a window manager (tests/support/with-x11.sh), limited to
# the gtest FILTER.
function(qb_add_x11_run target name filter)
  add_test(NAME x11.${name}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/support/with-x11.sh $<TARGET_FILE:${target}> --gtest_filter=${filter})
  set_tests_properties(x11.${name} PROPERTIES TIMEOUT 600 LABELS x11)
endfunction()

# Test code is compiled for debugging rather than speed, with line tables
# for backtraces (the program's libraries it calls keep the build type's
# optimisation and debug information), and every test executable shares
# one precompiled header of GoogleTest and the Qt widget headers, which
# each test file would otherwise parse again.
set(QB_TEST_PCH_LIBS GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test Qt6::PrintSupport Qt6::Network)
set(QB_TEST_COMPILE_OPTIONS -Og -g1 CACHE STRING
    "Compile options of test code; -Og -g gives a debugger the tests' local variables too")
function(qb_use_test_pch target)
  if(NOT TARGET qb_test_pch)
    add_library(qb_test_pch OBJECT ${PROJECT_SOURCE_DIR}/tests/support/pch.cpp)
    target_link_libraries(qb_test_pch PRIVATE ${QB_TEST_PCH_LIBS})
    target_compile_definitions(qb_test_pch PRIVATE
      QB_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QB_BINARY_DIR="${PROJECT_BINARY_DIR}")
    target_compile_options(qb_test_pch PRIVATE ${QB_TEST_COMPILE_OPTIONS})
    target_precompile_headers(qb_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/pch.h)
  endif()
  # The shared header is valid only where the same Qt modules are defined.
  target_link_libraries(${target} PRIVATE ${QB_TEST_PCH_LIBS})
  target_compile_options(${target} PRIVATE ${QB_TEST_COMPILE_OPTIONS})
  target_precompile_headers(${target} REUSE_FROM qb_test_pch)
endfunction()

# Benchmarks are built with the tests but are not part of ctest.
# QT: the benchmark gets the shared main with a QApplication (offscreen).
function(qb_add_benchmark name)
  cmake_parse_arguments(B "QT" "" "SOURCES;LIBS" ${ARGN})
  if(NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${name} ${B_SOURCES})
  qb_moc_where_needed(${name})
  # What a benchmark measures is the program's libraries; its own code is
  # built as the tests are.
  qb_use_test_pch(${name})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  if(B_QT)
    target_link_libraries(${name} PRIVATE qb_bench_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    QB_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QB_BINARY_DIR="${PROJECT_BINARY_DIR}")
endfunction()

# In a window folder: every source of the folder joins the windows library.
function(qb_window_folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  target_sources(qb_windows PRIVATE ${sources})
endfunction()

function(qb_collect_libraries dir out)
  set(found "")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" AND target MATCHES "^qb_")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    if(NOT sub MATCHES "^${PROJECT_SOURCE_DIR}/tests")
      qb_collect_libraries(${sub} more)
      list(APPEND found ${more})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every library of the program links on its own: an executable takes the
# whole of one library and what that library names, nothing more, so a
# library that calls into one it does not link fails the build here instead
# of linking by luck of the order in which a program lists them.
function(qb_add_link_alone_checks)
  qb_collect_libraries(${PROJECT_SOURCE_DIR} libraries)
  add_library(qb_linkalone_main OBJECT ${PROJECT_SOURCE_DIR}/tests/support/linkalone_main.cpp)
  set_target_properties(qb_linkalone_main PROPERTIES AUTOMOC OFF)
  foreach(lib IN LISTS libraries)
    add_executable(linkalone_${lib} $<TARGET_OBJECTS:qb_linkalone_main>)
    set_target_properties(linkalone_${lib} PROPERTIES AUTOMOC OFF)
    target_link_libraries(linkalone_${lib} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    add_test(NAME linkalone.${lib} COMMAND linkalone_${lib})
    set_tests_properties(linkalone.${lib} PROPERTIES LABELS linkalone)
  endforeach()
endfunction()

# The program's libraries parse the same Qt and standard headers in nearly
# every file: the logic and platform libraries share one precompiled header
# of them, and the windows library, which parses the widget headers too,
# has one of its own.
# Turns Qt's meta-object compiler on for a target only when one of its
# sources declares a Q_OBJECT (or Q_GADGET, Q_NAMESPACE): running it and
# compiling its empty output for every other target is time for nothing.
function(qb_moc_where_needed target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(h|cpp)$" AND NOT source MATCHES "^\\$<")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE file)
      file(STRINGS ${file} declares REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
      if(declares)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        return()
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

function(qb_use_library_pch)
  add_library(qb_library_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/qtcore.cpp)
  target_link_libraries(qb_library_pch PRIVATE Qt6::Core)
  target_precompile_headers(qb_library_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/qtcore.h)
  qb_collect_libraries(${PROJECT_SOURCE_DIR} libraries)
  foreach(lib IN LISTS libraries)
    qb_moc_where_needed(${lib})
    if(lib STREQUAL "qb_windows")
      target_precompile_headers(qb_windows PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/qtwidgets.h)
    else()
      target_precompile_headers(${lib} REUSE_FROM qb_library_pch)
    endif()
  endforeach()
endfunction()
