# The interface layer, by folder alone: src/ui/ and every windows/ or pages/ folder (src/pages/,
# src/<service>/windows/, src/<service>/pages/), as an expression on the paths below src/ (and on
# the paths of their tests below tests/). Those files need Qt Widgets: they are built into the
# interface library qv_ui, never into a service's own library, and their tests into test_ui, but
# for their widget-free logic below. scripts/couches reads this line.
set(QUORVINE_COUCHE_INTERFACE "^(ui|(.+/)?(pages|windows))/")
# The widget-free logic among them (paths below src/), one per line; # begins a comment.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/logique_ui.txt QUORVINE_LOGIQUE_UI REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/logique_ui.txt)

include(${CMAKE_CURRENT_LIST_DIR}/precompiles.cmake)

# quorvine_library(NAME DIR [EXCLURE regex] [DEPS lib...])
# Builds every .cpp below src/DIR into the static library qv_NAME, leaving out the interface
# layer (QUORVINE_COUCHE_INTERFACE) and the files that match EXCLURE (paths below src/).
# A folder with no source yet gives an interface library, so that others can already link it.
function(quorvine_library name dir)
  cmake_parse_arguments(ARG "" "EXCLURE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src
    ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(ARG_EXCLURE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLURE}")
  endif()
  list(FILTER sources EXCLUDE REGEX "${QUORVINE_COUCHE_INTERFACE}")
  list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/src/)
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

# quorvine_tests(NAME [SOURCES file...] [DEPS lib...])
# Builds the test program test_NAME: the given SOURCES, else every .cpp below tests/NAME less the
# tests of the interface layer (QUORVINE_COUCHE_INTERFACE) and of the interface module
# (tests/interface/), which go into test_ui (but for those of the interface's widget-free logic,
# which go into test_logique_ui). quorvine_entrees_ctest
# registers its entries.
function(quorvine_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    # The interface's test program holds the tests of the whole interface layer and of the
    # interface module's composition root (tests/interface/): they share its one application
    # object.
    if(name STREQUAL "ui")
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests
        ${CMAKE_SOURCE_DIR}/tests/*.cpp)
      list(FILTER sources INCLUDE REGEX "${QUORVINE_COUCHE_INTERFACE}|^interface/")
    else()
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests
        ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
      list(FILTER sources EXCLUDE REGEX "${QUORVINE_COUCHE_INTERFACE}")
    endif()
    list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/tests/)
    if(name STREQUAL "ui")
      quorvine_tests_logique_ui(logique)
      list(REMOVE_ITEM sources ${logique})
    endif()
  endif()
  if(NOT sources OR (QUORVINE_TSAN AND NOT name IN_LIST QUORVINE_ESSAIS_TSAN))
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE
    QUORVINE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/${name}/data"
    QUORVINE_BINARY="$<TARGET_FILE:quorvine>"
    QUORVINE_RESOURCES="${QUORVINE_RESOURCES_DIR}"
    QUORVINE_SOURCES="${CMAKE_SOURCE_DIR}/src")
  target_compile_options(test_${name} PRIVATE ${QUORVINE_OPTIONS_TESTS})
  if(QUORVINE_TSAN)
    # Each ThreadSanitizer report fails its case; Qt's event queue and processes under it
    # (tests/commun/sous_tsan.cpp).
    target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/commun/sous_tsan.cpp)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/commun/sous_tsan.cpp
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
    target_link_libraries(test_${name} PRIVATE Qt6::Core ${CMAKE_DL_LIBS})
  endif()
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
endfunction()

# The test files of the interface's widget-free logic: tests/PATH_test.cpp for each src/PATH.cpp
# of cmake/logique_ui.txt that has one.
function(quorvine_tests_logique_ui out)
  set(fichiers "")
  foreach(source IN LISTS QUORVINE_LOGIQUE_UI)
    string(REGEX REPLACE "\\.cpp$" "_test.cpp" essai "${CMAKE_SOURCE_DIR}/tests/${source}")
    if(EXISTS ${essai})
      list(APPEND fichiers ${essai})
    endif()
  endforeach()
  set(${out} ${fichiers} PARENT_SCOPE)
endfunction()

# The CTest entries run the test programs through scripts/essais.py, which keeps what each test
# case did and how long it took under Testing/essais (scripts/test sums it up), runs a failed
# case once more, and after a run cut short the cases it had not reported.
set(QUORVINE_JOURNAL_ESSAIS ${CMAKE_BINARY_DIR}/Testing/essais)

# quorvine_entrees_ctest(TARGET NAME [PARTS n] [ALTERNANCE] [FILTRE gtest-filter] [XVFB]
#                        [LIMITE seconds] [COUT seconds] [ENVIRONNEMENT VAR=value...])
# Registers the test program TARGET as the CTest entry NAME, or as the entries NAME.1 … NAME.n
# that each run one part of its cases, so that CTest runs them side by side: the parts are cut in
# the program's order, about as long as each other by the durations of the cases in the last run
# summed up (Testing/durees_essais.json), else the tree's typical ones (tests/durees_essais.json),
# else by count (with ALTERNANCE the cases are dealt out instead, the longest first: for cases
# that share nothing, each driving processes of its own). FILTRE picks the cases; XVFB gives each
# run an X server of its own. LIMITE bounds one run of the program (the entry may run it three
# times: whole, the cases a run cut short had not reported, the failed cases alone); COUT is the
# expected time of one part, by which CTest starts the longest first.
function(quorvine_entrees_ctest cible nom)
  cmake_parse_arguments(ARG "XVFB;ALTERNANCE" "PARTS;FILTRE;LIMITE;COUT" "ENVIRONNEMENT" ${ARGN})
  if(NOT TARGET ${cible})
    return()
  endif()
  if(NOT ARG_PARTS)
    set(ARG_PARTS 1)
  endif()
  if(NOT ARG_LIMITE)
    set(ARG_LIMITE 300)
  endif()
  if(NOT ARG_COUT)
    set(ARG_COUT 1)
  endif()
  set(options "")
  if(ARG_XVFB)
    list(APPEND options --xvfb)
  endif()
  if(ARG_ALTERNANCE)
    list(APPEND options --alternance)
  endif()
  set(filtre "")
  if(ARG_FILTRE)
    set(filtre "--gtest_filter=${ARG_FILTRE}")
  endif()
  math(EXPR temps_max "3 * ${ARG_LIMITE} + 120")
  math(EXPR derniere "${ARG_PARTS} - 1")
  foreach(i RANGE ${derniere})
    if(ARG_PARTS EQUAL 1)
      set(entree ${nom})
      set(partage "")
    else()
      math(EXPR numero "${i} + 1")
      set(entree ${nom}.${numero})
      set(partage --parts ${ARG_PARTS} --part ${numero})
    endif()
    add_test(NAME ${entree}
      COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/essais.py lance
              --journal ${QUORVINE_JOURNAL_ESSAIS} --nom ${entree} --limite ${ARG_LIMITE}
              ${options} ${partage} -- $<TARGET_FILE:${cible}> ${filtre})
    set(env QT_QPA_PLATFORM=offscreen QUORVINE_BINARY=$<TARGET_FILE:quorvine> ${ARG_ENVIRONNEMENT})
    if(QUORVINE_TSAN)
      # A report fails its case (tests/commun/sous_tsan.cpp) and the program, with the status
      # that a failed case gives.
      list(APPEND env "TSAN_OPTIONS=exitcode=1:second_deadlock_stack=1")
    endif()
    set_tests_properties(${entree} PROPERTIES TIMEOUT ${temps_max} COST ${ARG_COUT}
      ENVIRONMENT "${env}")
  endforeach()
endfunction()

# quorvine_hors_unite(DIR): the files below DIR that define a file-local name which another file
# of their target defines too are compiled on their own rather than in a unity batch
# (cmake/hors_unite.txt, paths from the top of the tree).
function(quorvine_hors_unite dossier)
  if(NOT QUORVINE_UNITY)
    return()
  endif()
  file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/hors_unite.txt fichiers REGEX "^${dossier}/")
  list(TRANSFORM fichiers PREPEND ${CMAKE_SOURCE_DIR}/)
  if(fichiers)
    set_source_files_properties(${fichiers} DIRECTORY ${CMAKE_SOURCE_DIR}/${dossier}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/hors_unite.txt)
