# Test helpers. GoogleTest is built from the sources that Debian's googletest
# package ships, with the same compiler as the code under test, so that the
# Windows tests link against a GoogleTest built by the cross compiler.
set(MIREL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source tree")

function(mirel_add_googletest)
  if(TARGET gtest)
    return()
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(${MIREL_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endfunction()

# A GoogleTest program and its CTest entry; under the win32 build CTest runs
# it through the cross-compiling emulator, Wine.
function(mirel_gtest_program name label timeout)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  mirel_add_googletest()
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${MIREL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT ${timeout})
endfunction()

# A test of portable code: built and run natively only.
function(mirel_native_test name)
  if(NOT WIN32)
    mirel_gtest_program(${name} native 120 ${ARGN})
  endif()
endfunction()

# A test of Win32 code: cross-built, run under Wine in the build's own prefix.
function(mirel_wine_test name)
  if(WIN32)
    mirel_gtest_program(${name} wine 300 ${ARGN})
  endif()
endfunction()

# A Wine test program that runs inside a script which prepares something the
# program cannot make itself (mounted drives). The script is called as
# SCRIPT WINE_RUN PREFIX PROGRAM ARGS..., and exits 77 where it cannot run.
function(mirel_wine_script_test name script)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ARGS" ${ARGN})
  mirel_add_googletest()
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${MIREL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest_main)
  add_test(NAME ${name}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${CMAKE_SOURCE_DIR}/tools/wine-run.sh
                   ${CMAKE_BINARY_DIR}/wineprefix $<TARGET_FILE:${name}> ${T_ARGS})
  set_tests_properties(${name} PROPERTIES LABELS wine TIMEOUT 300 SKIP_RETURN_CODE 77)
endfunction()

# A test that drives real windows: a bash script that starts its own Xvfb
# display, window manager and Wine prefix. ARGS reach the script after the
# paths it always gets (the source dir and the build dir).
function(mirel_gui_test name script)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(T "" "" "DEPENDS;ARGS" ${ARGN})
  add_test(NAME ${name}
           COMMAND bash ${CMAKE_SOURCE_DIR}/${script} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${T_ARGS})
  # Each drives an X server, a window manager, a Wine server and the
  # program: counted as two processors, so that ctest -j never runs more of
  # them at once than the machine carries (fifteen at once on fifteen cores
  # starved their windows of the time to appear).
  set_tests_properties(${name} PROPERTIES LABELS gui TIMEOUT 600 PROCESSORS 2)
endfunction()
