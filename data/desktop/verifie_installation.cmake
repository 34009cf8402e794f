# Installs the build under a scratch prefix and checks that every installed piece is there and
# that the installed program runs (a one-value command-line run, from the installed tree).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE resultat OUTPUT_QUIET)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${resultat}")
endif()
foreach(fichier bin/quorvine lib/quorvine/libquorvine_interface.so share/quorvine/library_A.bin
        share/applications/quorvine.desktop share/mime/packages/quorvine.xml
        share/icons/hicolor/scalable/apps/quorvine.svg)
  if(NOT EXISTS ${PREFIX}/${fichier})
    message(FATAL_ERROR "missing after install: ${fichier}")
  endif()
endforeach()
find_program(VALIDE desktop-file-validate)
if(VALIDE)
  execute_process(COMMAND ${VALIDE} ${PREFIX}/share/applications/quorvine.desktop
                  RESULT_VARIABLE resultat)
  if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate refused the desktop entry")
  endif()
endif()
execute_process(COMMAND env HOME=${PREFIX}/maison XDG_DATA_HOME=${PREFIX}/maison/data
                    XDG_CONFIG_HOME=${PREFIX}/maison/config XDG_CONFIG_DIRS=${PREFIX}/maison/etc
                    XDG_RUNTIME_DIR=${PREFIX}/maison
                    XDG_DOCUMENTS_DIR=${PREFIX}/maison/Documents
                    ${PREFIX}/bin/quorvine -s U8 10 P0110 978020137962
                RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie)
if(NOT resultat EQUAL 0 OR NOT sortie STREQUAL "9:HSKCKB=X\\^[WY:>")
  message(FATAL_ERROR "the installed program does not run: ${resultat} '${sortie}'")
endif()
file(REMOVE_RECURSE ${PREFIX})
