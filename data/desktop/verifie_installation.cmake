# Installs the build under a scratch prefix and checks that every installed piece is there and
# that the installed program runs (a one-value command-line run, from the installed tree); then
# stages it as a package is built (DESTDIR) and checks that the stage holds the program's own
# files alone, no desktop cache made from them.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE resultat OUTPUT_QUIET)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${resultat}")
endif()
set(icones "")
foreach(cote 16 22 24 32 48 64 128 256)
  list(APPEND icones share/icons/hicolor/${cote}x${cote}/apps/quorvine.png)
endforeach()
foreach(fichier bin/quorvine lib/quorvine/libquorvine_programme.so lib/quorvine/libquorvine_interface.so share/quorvine/library_A.bin
        share/applications/quorvine.desktop share/mime/packages/quorvine.xml ${icones})
  if(NOT EXISTS ${PREFIX}/${fichier})
    message(FATAL_ERROR "missing after install: ${fichier}")
  endif()
endforeach()
# The installed icons are the files the build drew with the program's own icon drawing, and
# they are the only icons installed.
foreach(fichier ${icones})
  file(SHA256 ${PREFIX}/${fichier} installee)
  file(SHA256 ${BUILD}/${fichier} construite)
  if(NOT installee STREQUAL construite)
    message(FATAL_ERROR "the installed ${fichier} is not the one the build drew")
  endif()
endforeach()
file(GLOB_RECURSE toutes_icones RELATIVE ${PREFIX} ${PREFIX}/share/icons/*)
list(SORT toutes_icones)
set(attendues ${icones})
list(SORT attendues)
if(NOT toutes_icones STREQUAL attendues)
  message(FATAL_ERROR "other icon files installed: ${toutes_icones}")
endif()
# One main category of the desktop menu, as desktop menus file an entry under one of them.
file(READ ${PREFIX}/share/applications/quorvine.desktop entree)
string(REGEX MATCH "\nCategories=[^\n]*" categories "\n${entree}")
string(REGEX REPLACE "^\nCategories=" "" categories "${categories}")
set(principales 0)
foreach(c AudioVideo Audio Video Development Education Game Graphics Network Office Science
        Settings System Utility)
  if(";${categories};" MATCHES ";${c};")
    math(EXPR principales "${principales} + 1")
  endif()
endforeach()
if(NOT principales EQUAL 1)
  message(FATAL_ERROR "the desktop entry lists ${principales} main categories: ${categories}")
endif()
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
# Straight onto the prefix, its MIME cache is brought up to date when the tool is there.
find_program(MAJ_MIME update-mime-database)
if(MAJ_MIME AND NOT EXISTS ${PREFIX}/share/mime/mime.cache)
  message(FATAL_ERROR "the install onto the prefix left its MIME cache unmade")
endif()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND env DESTDIR=${PREFIX}/etage ${CMAKE_COMMAND} --install ${BUILD}
                        --prefix /usr
                RESULT_VARIABLE resultat OUTPUT_QUIET)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "staged cmake --install failed: ${resultat}")
endif()
set(etage ${PREFIX}/etage/usr/share)
foreach(dossier mime applications icons)
  file(GLOB_RECURSE trouves RELATIVE ${etage} ${etage}/${dossier}/*)
  list(SORT trouves)
  set(attendus share/mime/packages/quorvine.xml share/applications/quorvine.desktop ${icones})
  list(TRANSFORM attendus REPLACE "^share/" "")
  list(FILTER attendus INCLUDE REGEX "^${dossier}/")
  list(SORT attendus)
  if(NOT trouves STREQUAL attendus)
    message(FATAL_ERROR "the staged ${dossier} folder holds ${trouves}, not ${attendus}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
