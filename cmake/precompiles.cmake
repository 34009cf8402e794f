# Precompiled headers.
# Most of the compile time goes into reading the same Qt and GoogleTest headers again for every
# file (a short file of a service reads about 140,000 lines of Qt Core). Each family of targets
# below reads its headers once, into one precompiled header that the family's targets share
# (REUSE_FROM). GCC takes a shared header only if it was made with the same code-generation
# flags (-fPIC or -fPIE, sanitizers, debug level), so each family has an owner of the same kind
# as its members, built with the same global flags; GCC falls back on reading the headers
# (warning -Winvalid-pch) rather than failing when one differs. Clang refuses a shared header
# whose macro definitions differ: with clang every target makes its own.
#   qv_pch_coeur    the Qt Core libraries of src/ (static libraries)
#   qv_ui           the interface library, the composition root and the interface module (Qt
#                   Widgets)
#   qv_pch_tests    the test programs that link Qt, except test_ui, which has its own
# A test program without Qt (the transcription core's) has its own GoogleTest header.
# Only Qt's and GoogleTest's headers go in (names prefixed Q or in namespace testing, and the
# standard headers that nearly every file already reads through QString), so that the file-local
# helpers of one file do not meet new names. A macro a file defines before its first include does
# not reach these headers any more. Every file still includes what it uses: -DQUORVINE_PCH=OFF
# builds without precompiled headers, which shows a missing include.
option(QUORVINE_PCH "Build with precompiled headers" ON)

set(QUORVINE_PCH_COEUR <QString> <QStringList> <QByteArray> <QList> <QHash> <QFile> <QFileInfo>
    <QDir> <QDateTime> <QUrl> <QCoreApplication> <QObject> <QTimer> <QPointer>)
set(QUORVINE_PCH_FENETRES ${QUORVINE_PCH_COEUR} <QWidget> <QApplication> <QGuiApplication>
    <QPainter> <QColor> <QFont> <QFontMetricsF> <QImage> <QKeyEvent> <QMouseEvent> <QCloseEvent>
    <QLabel> <QPushButton> <QCheckBox> <QComboBox> <QLineEdit> <QPlainTextEdit> <QMenu>
    <QMenuBar> <QProgressBar>)
set(QUORVINE_PCH_GTEST <gtest/gtest.h>)
set(QUORVINE_PCH_TESTS ${QUORVINE_PCH_GTEST} ${QUORVINE_PCH_COEUR} <QTemporaryDir> <QElapsedTimer>
    <QThread>)
set(QUORVINE_PCH_TESTS_UI ${QUORVINE_PCH_GTEST} ${QUORVINE_PCH_FENETRES} <QTemporaryDir>
    <QElapsedTimer> <QThread> <QTest>)

set(QUORVINE_PCH_PARTAGES FALSE)
if(QUORVINE_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(QUORVINE_PCH_PARTAGES TRUE)
  # The owners compile nothing of their own; the libraries' owner is a static library like them,
  # the tests' (quorvine_tests makes it) an executable like them.
  set(QUORVINE_PCH_VIDE ${CMAKE_BINARY_DIR}/quorvine_pch_vide.cpp)
  file(CONFIGURE OUTPUT ${QUORVINE_PCH_VIDE} CONTENT "int main() { return 0; }\n")
  add_library(qv_pch_coeur STATIC ${QUORVINE_PCH_VIDE})
  target_link_libraries(qv_pch_coeur PRIVATE Qt6::Core)
  target_precompile_headers(qv_pch_coeur PRIVATE ${QUORVINE_PCH_COEUR})
endif()

# quorvine_pch(TARGET FAMILY): TARGET takes the precompiled header of FAMILY (COEUR, FENETRES,
# GTEST, TESTS or TESTS_UI); OWNER names the family's owner, when there is one.
function(quorvine_pch target famille)
  cmake_parse_arguments(ARG "" "OWNER" "" ${ARGN})
  if(NOT QUORVINE_PCH)
    return()
  endif()
  if(ARG_OWNER AND QUORVINE_PCH_PARTAGES AND NOT target STREQUAL ARG_OWNER)
    target_precompile_headers(${target} REUSE_FROM ${ARG_OWNER})
  else()
    target_precompile_headers(${target} PRIVATE ${QUORVINE_PCH_${famille}})
  endif()
endfunction()

# Whether TARGET links Qt, directly or through the libraries it links.
function(quorvine_lie_qt out target)
  set(${out} FALSE PARENT_SCOPE)
  set(a_voir ${target})
  set(vus "")
  while(a_voir)
    list(POP_FRONT a_voir t)
    if(t IN_LIST vus OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND vus ${t})
    if(t MATCHES "^Qt6::")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_target_property(liens ${t} INTERFACE_LINK_LIBRARIES)
    if(liens)
      list(APPEND a_voir ${liens})
    endif()
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(liens ${t} LINK_LIBRARIES)
      if(liens)
        list(APPEND a_voir ${liens})
      endif()
    endif()
  endwhile()
endfunction()
