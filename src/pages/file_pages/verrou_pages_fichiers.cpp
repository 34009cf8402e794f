/*
 * Finds the creation page through the main window and holds the port for the transcription page,
 * one instance built on first use and shared by its callers.
 */
#include "pages/file_pages/verrou_pages_fichiers.h"

#include "settings/declaration_pages.h"
#include "ui/main/classe_page.h"
#include "ui/main/w_main.h"

namespace pages::pages_fichiers {

platform::port<liaison_page_transcription_fichier>& port_page_transcription_fichier() {
  static platform::port<liaison_page_transcription_fichier> port;
  return port;
}

page_creation_fichier* page_creation_fichier_existante() {
  return ui::acces::page_existante<page_creation_fichier>(ui::numero_page::creer_fichier);
}

}  // namespace pages::pages_fichiers
