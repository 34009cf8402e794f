# quorvine_library(NAME DIR [QT] [DEPS lib...])
# Builds every .cpp below src/DIR into the static library qv_NAME.
# A folder with no source yet gives an interface library, so that others can already link it.
function(quorvine_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(qv_${name} STATIC ${sources})
    target_include_directories(qv_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(qv_${name} PUBLIC ${ARG_DEPS})
    set_target_properties(qv_${name} PROPERTIES AUTOMOC ON)
  else()
    add_library(qv_${name} INTERFACE)
    target_include_directories(qv_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(qv_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# quorvine_tests(NAME [DEPS lib...])
# Builds every .cpp below tests/NAME into the test program test_NAME, registered with CTest.
function(quorvine_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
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
  set_target_properties(test_${name} PROPERTIES AUTOMOC ON)
  add_dependencies(test_${name} quorvine)
  gtest_discover_tests(test_${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUORVINE_BINARY=$<TARGET_FILE:quorvine>")
endfunction()
