/*
 * Gives the server pages their access to the clipboard, the file and folder dialogs, the message
 * window and the help menu. A page calls one of the free functions, which passes the request to
 * whatever object is registered in port_liaison_pages_serveur; the members of
 * liaison_pages_serveur defined here carry it out on the real desktop. Pop-up menus take another
 * path: montre_menu goes through the presentation port, and menu_aide_serveur relies on it to
 * learn which action was picked. The state shared here is the single port object and the constant
 * topic list, both created on first use.
 */
#include "server/pages/liens_serveur.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>

#include "server/windows/menu_dossiers.h"
#include "settings/bureau.h"
#include "settings/types_fichiers.h"
#include "ui/main/formation_logique.h"
#include "ui/main/w_main.h"
#include "ui/presentation.h"
#include "ui/windows/dialogues_fichiers.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/w_alerte.h"

namespace serveur::pages {

// The port is a static local, so it exists from the first call on, even if that call comes while
// other globals are still being initialised. Callers share this one instance, so replacing the
// registered object redirects the free functions below at once.
platform::port<liaison_pages_serveur>& port_liaison_pages_serveur() {
  static platform::port<liaison_pages_serveur> port;
  return port;
}

void liaison_pages_serveur::presse_papier(const QString& texte) {
  // QGuiApplication can return no clipboard; the text is then dropped without any report to the
  // caller.
  if (QClipboard* c = QGuiApplication::clipboard()) c->setText(texte);
}

void liaison_pages_serveur::ouvre(const QString& chemin) {
  bibliotheque::port_bureau().get().ouvre_chemin(chemin);
}

QString liaison_pages_serveur::fichier_a_lire(const QString& invite) {
  return ui::get_read_fichier(ui::acces::w_main_existante(), nullptr, QStringLiteral("courant"),
                              invite);
}

QString liaison_pages_serveur::dossier_a_designer() {
  return QFileDialog::getExistingDirectory(
      ui::fenetre_servie(nullptr, ui::acces::w_main_existante()), QStringLiteral("Quorvine"));
}

QString liaison_pages_serveur::fichier_a_enregistrer() {
  return ui::get_save_fichier(ui::acces::w_main_existante(), bibliotheque::type_fichier_etat(),
                              QStringLiteral("ecriture"), QStringLiteral("instructions"));
}

// The last two arguments of the message window's call are fixed here, so a page can choose only
// the text, the button and the link.
QString liaison_pages_serveur::long_bouton_lien(const QString& texte, const QString& bouton,
                                                const QString& lien) {
  return ui::acces::w_alerte().proposition_long_bouton_lien(texte, bouton, lien, QString(), 0);
}

QString liaison_pages_serveur::menu_lien(const QString& texte, const QString& menu,
                                         const QStringList& entrees, const QString& bouton) {
  return ui::acces::w_alerte().proposition_menu_lien(texte, menu, entrees, bouton, QString());
}

// From here to menu_lien, the free functions add no behaviour of their own. They look the object
// up again on each call, so none of them keeps a stale pointer after a replacement.
void presse_papier(const QString& texte) {
  port_liaison_pages_serveur().get().presse_papier(texte);
}

void ouvre(const QString& chemin) { port_liaison_pages_serveur().get().ouvre(chemin); }

QString fichier_a_lire(const QString& invite) {
  return port_liaison_pages_serveur().get().fichier_a_lire(invite);
}

QString dossier_a_designer() { return port_liaison_pages_serveur().get().dossier_a_designer(); }

QString fichier_a_enregistrer() {
  return port_liaison_pages_serveur().get().fichier_a_enregistrer();
}

QString long_bouton_lien(const QString& texte, const QString& bouton, const QString& lien) {
  return port_liaison_pages_serveur().get().long_bouton_lien(texte, bouton, lien);
}

QString menu_lien(const QString& texte, const QString& menu, const QStringList& entrees,
                  const QString& bouton) {
  return port_liaison_pages_serveur().get().menu_lien(texte, menu, entrees, bouton);
}

// The point is local to the control, so `controle` must not be null and must already be in place
// on screen: with its corner at (100, 200), the menu opens at (104, 204). Replacing
// liaison_pages_serveur does not intercept this call, since it uses the other port.
QAction* montre_menu(QMenu& menu, const QWidget* controle) {
  const QPoint ecran = controle->mapToGlobal(QPoint(4, 4));
  return ui::port_presentation().get().choisit_dans_menu(menu, ecran);
}

// The menu and its three actions live on the stack of this call, and the choice is recognised by
// comparing action pointers, so handling has to finish before returning. A result that matches
// none of them does nothing. `bouton` is needed to place the menu.
void menu_aide_serveur(QWidget* bouton) {
  ui::w_main* w = ui::acces::w_main_existante();
  QMenu menu(bouton);
  QAction* formation = menu.addAction(ui::texte_mode_formation);
  formation->setCheckable(true);
  formation->setChecked(ui::formation_visible());
  QAction* contextuelle = menu.addAction(ui::texte_aide_contextuelle);
  contextuelle->setCheckable(true);
  // Without a main window the entry is shown unchecked, and choosing it or the self-training entry
  // has no effect; the documentation entry still works.
  contextuelle->setChecked(w != nullptr && w->aide_contextuelle());
  QAction* documentation = menu.addAction(ui::texte_documentation);
  QAction* choix = montre_menu(menu, bouton);
  // Done once the menu has returned and before the choice is handled, so that the button does not
  // stay drawn as pressed. A widget that is not a button is left alone.
  if (auto* b = qobject_cast<QAbstractButton*>(bouton)) b->setDown(false);
  if (choix == documentation) {
    // The server pages' own documentation, not the general one.
    serveur::fenetres::serveur_ouvre_documentation(QString());
  } else if (w != nullptr && choix == formation) {
    // The check marks only display the state read before opening; the real switch is made by the
    // main window, and the menu's own marks vanish with it.
    w->gere_menu_formation();
  } else if (w != nullptr && choix == contextuelle) {
    w->gere_menu_aide_contextuelle();
  }
}

// The anchors are separate keys, not derived from the captions: «Erreurs indépassables» leads to
// "erreurs". Rewording a caption is therefore harmless to the link, whereas an anchor must keep
// matching the online page. The returned reference stays valid because the list is static.
const QList<sujet_documentation>& sujets_documentation() {
  static const QList<sujet_documentation> sujets{
      {QStringLiteral("Scrutation ou ligne de commande\u00A0?"),
       QStringLiteral("scrutation_ou_lc")},
      {QStringLiteral("Transcription par scrutation"), QStringLiteral("transcription_scrutation")},
      {QStringLiteral("Transcription par ligne de commande"),
       QStringLiteral("transcription_ligne_commande")},
      {QStringLiteral("Dossier «\u00A0Quorvine_Server\u00A0» et sous-dossiers"),
       QStringLiteral("dossier_server")},
      {QStringLiteral("Fichiers «\u00A0Quorvine.version\u00A0» et «\u00A0Quorvine.path\u00A0»"),
       QStringLiteral("fichiers_version_path")},
      {QStringLiteral("Fichiers d'instructions"), QStringLiteral("fichiers_instructions")},
      {QStringLiteral("Lignes de commande pour transcription"),
       QStringLiteral("lc_pour_transcription")},
      {QStringLiteral("En cas d'erreur dans une ligne de commande"), QStringLiteral("erreur_lc")},
      {QStringLiteral("Numéro de process-client"), QStringLiteral("numero_process")},
      {QStringLiteral("Paramètre de transcription"), QStringLiteral("parametre_transcription")},
      {QStringLiteral("Résultats"), QStringLiteral("resultats")},
      {QStringLiteral("Erreurs indépassables"), QStringLiteral("erreurs")},
      {QStringLiteral("Lancement permanent par ligne de commande"),
       QStringLiteral("lancement_par_lc")},
      {QStringLiteral("Lancement permanent au démarrage de l'ordinateur"),
       QStringLiteral("lancement_start")},
      {QStringLiteral("Partage du dossier «\u00A0Quorvine_Server\u00A0» pour accès réseau"),
       QStringLiteral("partage_dossier_server")},
      {QStringLiteral("Exécution d'un fichier d'instructions par double-clic"),
       QStringLiteral("double_clic")},
      {QStringLiteral("Évaluation de la fonction serveur"), QStringLiteral("evaluation")},
      {QStringLiteral("Exemples de logiciels-clients"), QStringLiteral("exemples")},
  };
  return sujets;
}

}  // namespace serveur::pages
