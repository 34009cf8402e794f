# The windows and pages of a service folder (src/output, src/server, src/fonts, src/version):
# files named w_* and everything below a windows/ or pages/ sub-folder. They need Qt Widgets, so
# they are built into the interface library qv_ui, not into the service's own library, and their
# tests into test_ui.
set(QUORVINE_FENETRES_REGEX "/w_[^/]*\\.cpp$|/(windows|pages)/")
set(QUORVINE_DOSSIERS_A_FENETRES output dimensioning server fonts version)

include(${CMAKE_CURRENT_LIST_DIR}/precompiles.cmake)

# quorvine_library(NAME DIR [EXCLURE regex] [DEPS lib...])
# Builds every .cpp below src/DIR into the static library qv_NAME, leaving out the windows
# (QUORVINE_FENETRES_REGEX) of the service folders and the files that match EXCLURE.
# A folder with no source yet gives an interface library, so that others can already link it.
function(quorvine_library name dir)
  cmake_parse_arguments(ARG "" "EXCLURE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(ARG_EXCLURE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLURE}")
  endif()
  if(dir IN_LIST QUORVINE_DOSSIERS_A_FENETRES)
    list(FILTER sources EXCLUDE REGEX "${QUORVINE_FENETRES_REGEX}")
  endif()
  if(sources)
    add_library(qv_${name} STATIC ${sources})
    target_include_directories(qv_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(qv_${name} PUBLIC ${ARG_DEPS})
    set_target_properties(qv_${name} PROPERTIES AUTOMOC ON)
    quorvine_lie_qt(avec_qt qv_${name})
    if(avec_qt)
      quorvine_pch(qv_${name} COEUR OWNER qv_pch_coeur)
    endif()
  else()
    add_library(qv_${name} INTERFACE)
    target_include_directories(qv_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(qv_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The test programs' own code needs no heavy optimisation: in the optimised build it is compiled at
# -O1 (a test file then compiles in about 60 % of the time), while the libraries under test keep
# the build's level.
set(QUORVINE_OPTIONS_TESTS $<$<CONFIG:Release>:-O1>)

# quorvine_tests(NAME [DEPS lib...])
# Builds every .cpp below tests/NAME into the test program test_NAME, registered with CTest.
function(quorvine_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
  if(name IN_LIST QUORVINE_DOSSIERS_A_FENETRES)
    list(FILTER sources EXCLUDE REGEX "${QUORVINE_FENETRES_REGEX}")
  elseif(name STREQUAL "ui")
    # The interface's test program also holds the tests of the pages and of the service
    # folders' windows: they share its one application object.
    file(GLOB_RECURSE pages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/pages/*.cpp)
    list(APPEND sources ${pages})
    foreach(dossier IN LISTS QUORVINE_DOSSIERS_A_FENETRES)
      file(GLOB_RECURSE fenetres CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dossier}/*.cpp)
      list(FILTER fenetres INCLUDE REGEX "${QUORVINE_FENETRES_REGEX}")
      list(APPEND sources ${fenetres})
    endforeach()
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE
    QUORVINE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/${name}/data"
    QUORVINE_BINARY="$<TARGET_FILE:quorvine>"
    QUORVINE_RESOURCES="${QUORVINE_RESOURCES_DIR}")
  target_compile_options(test_${name} PRIVATE ${QUORVINE_OPTIONS_TESTS})
  set_target_properties(test_${name} PROPERTIES AUTOMOC ON)
  quorvine_lie_qt(avec_qt test_${name})
  if(name STREQUAL "ui")
    quorvine_pch(test_ui TESTS_UI)
  elseif(avec_qt)
    if(QUORVINE_PCH_PARTAGES AND NOT TARGET qv_pch_tests)
      add_executable(qv_pch_tests ${QUORVINE_PCH_VIDE})
      target_link_libraries(qv_pch_tests PRIVATE GTest::gtest Qt6::Core)
      target_compile_options(qv_pch_tests PRIVATE ${QUORVINE_OPTIONS_TESTS})
      target_precompile_headers(qv_pch_tests PRIVATE ${QUORVINE_PCH_TESTS})
    endif()
    quorvine_pch(test_${name} TESTS OWNER qv_pch_tests)
  else()
    quorvine_pch(test_${name} GTEST)
  endif()
  add_dependencies(test_${name} quorvine)
  gtest_discover_tests(test_${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUORVINE_BINARY=$<TARGET_FILE:quorvine>")
endfunction()
