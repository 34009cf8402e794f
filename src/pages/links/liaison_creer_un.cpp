/*
 * Answers the column page's questions by looking up the single barcode page on each call, so no
 * pointer is kept that could outlive the page. Each method copes with a missing page by itself.
 */
#include "pages/links/liaison_creer_un.h"

#include "settings/declaration_pages.h"
#include "ui/main/classe_page.h"
#include "ui/main/w_main.h"

namespace pages::liaisons {

namespace {

page_creer_un* page() {
  return ui::acces::page_existante<page_creer_un>(ui::numero_page::creer_un);
}

}  // namespace

QString liaison_creer_un::police() const {
  const page_creer_un* p = page();
  return p ? p->texte_police() : QString();
}
QString liaison_creer_un::corps() const {
  const page_creer_un* p = page();
  // This text and the 36.0 of corps_affiche are the same fallback size and must change together.
  return p ? p->texte_corps() : QStringLiteral("36");
}
double liaison_creer_un::corps_affiche() const {
  const page_creer_un* p = page();
  return p ? p->corps_affiche_page() : 36.0;
}
void liaison_creer_un::transfere(const QString& valeur) {
  if (page_creer_un* p = page()) p->definit_tf_entree_text(valeur);
}

platform::port<liaison_creer_un>& port_creer_un() {
  static platform::port<liaison_creer_un> port;
  return port;
}

}  // namespace pages::liaisons
