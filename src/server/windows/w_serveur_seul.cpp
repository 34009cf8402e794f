/*
 * Shows the status window of the server-only run and keeps one instance at a time in `ouverte`.
 * Its buttons and links hand over to the server state, the launch port and the documentation,
 * while the minimised flag and the application's displayed window are updated together, both by
 * direct actions and by window state events. Close requests turn into minimising until
 * ferme_w_serveur_seul lifts the refusal; that close destroys the window and empties `ouverte`.
 */
#include "server/windows/w_serveur_seul.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWindowStateChangeEvent>

#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/journal_erreurs.h"
#include "server/textes_serveur.h"
#include "server/windows/fenetres_serveur_logique.h"
#include "server/windows/menu_dossiers.h"
#include "server/windows/outils_fenetres.h"
#include "ui/controls/polices.h"
#include "ui/main/formation_logique.h"
#include "ui/windows/etat_application.h"

namespace serveur::fenetres {

const QString message_serveur_seul = QStringLiteral(
    "En raison d'un paramétrage réalisé dans une précédente session dotée de toutes les fonctions "
    "opérateur et dans son onglet «\u00A0Transcrire depuis un autre logiciel\u00A0», Quorvine "
    "fonctionne dans un mode serveur seul.\n\nDans ce mode serveur seul, Quorvine ne fait que "
    "scruter un dossier de fichiers d'instructions pour y répondre par des fichiers de "
    "résultats.\n\nVous avez ici la possibilité d'obtenir les fonctions opérateur complètes, de "
    "quitter le logiciel ou de poursuivre son exécution dans le mode actuel.");

namespace {

// Becomes null by itself when the window is deleted, which WA_DeleteOnClose brings about after an
// accepted close. Both accessors and ferme_w_serveur_seul rely on this to avoid a dangling
// pointer.
QPointer<w_serveur_seul> ouverte;

ui::label_lien* lien(QWidget* parent, const QString& texte, QRect r) {
  auto* l = new ui::label_lien(texte, parent);
  l->setGeometry(r);
  l->setFont(ui::police(QStringLiteral("Arial"), 13, true, false, true));
  return l;
}

}  // namespace

w_serveur_seul::w_serveur_seul() {
  setAttribute(Qt::WA_DeleteOnClose);
  prepare_fenetre(*this, 600, 405);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinimizeButtonHint);
  setProperty("fenetre_principale", true);
  // Created before the other buttons and links, so it precedes them in the default tab order
  // although it sits at the bottom.
  bt_poursuivre = bouton(this, QStringLiteral("Poursuivre l'exécution en serveur seul"),
                         {305, 365, 275, 20}, true);
  canvas_logo = logo(this);
  label_titre = label(this, nom_serveur, {94, 36, 236, 30}, 26, true, couleur_titre);
  label_sous_titre = label(this, QStringLiteral("Fonctionnement en mode serveur seul"),
                           {20, 100, 494, 22}, 16, true);
  label_message = label(this, message_serveur_seul, {20, 130, 560, 163}, 13, false);
  label_message->setWordWrap(true);
  bt_obtenir_toutes_fonctions =
      bouton(this, QStringLiteral("Obtenir les fonctions opérateur"), {343, 305, 237, 20});
  bt_arreter = bouton(this, QStringLiteral("Quitter l'exécution de Quorvine"), {343, 335, 237, 20});
  lien_w_erreur = lien(this, texte_lien_historique, {20, 335, 159, 20});
  lien_dossiers = lien(this, texte_lien_dossiers, {20, 305, 136, 20});
  lien_documentation = lien(this, ui::texte_documentation, {20, 365, 186, 20});
  // The caption is wider than the layout's box: it is shown whole.
  lien_documentation->adjustSize();
  connect(bt_poursuivre, &QPushButton::clicked, this, &w_serveur_seul::bt_poursuivre_Action);
  connect(bt_obtenir_toutes_fonctions, &QPushButton::clicked, this,
          &w_serveur_seul::bt_obtenir_toutes_fonctions_Action);
  connect(bt_arreter, &QPushButton::clicked, this, &w_serveur_seul::bt_arreter_Action);
  connect(lien_w_erreur, &ui::label_lien::Action, this, &w_serveur_seul::lien_w_erreur_Action);
  connect(lien_dossiers, &ui::label_lien::Action, this, &w_serveur_seul::lien_dossiers_Action);
  connect(lien_documentation, &ui::label_lien::Action, this,
          &w_serveur_seul::lien_documentation_Action);
  setProperty("minimisee", false);
  move(centre_sur(std::nullopt, zone_disponible(*this), size()));
}

bool w_serveur_seul::minimisee() const { return property("minimisee").toBool(); }
void w_serveur_seul::definit_minimisee(bool oui) { setProperty("minimisee", oui); }

// Sets the flag and the displayed window itself, so they are right on return whenever the window
// system reports the change. Event_Minimize may then assign the same values again, without effect.
void w_serveur_seul::bt_poursuivre_Action() {
  showMinimized();
  ui::acces::etat_application().w_affichee = nullptr;
  definit_minimisee(true);
}

void w_serveur_seul::bt_obtenir_toutes_fonctions_Action() {
  // Recorded before the switch is requested, so the start page is already in place while the
  // switch runs.
  ecran_initial_demande() = ui::numero_page::serveur_parametrer;
  port_liaison_lancement().get().serveur_seul_vers_toutes_fonctions();
}

void w_serveur_seul::bt_arreter_Action() {
  // Hidden rather than closed: without fermeture_permise_, closeEvent would refuse the close and
  // minimise the window.
  hide();
  quitter_depuis_operateur();
}

void w_serveur_seul::lien_w_erreur_Action() {
  // The mode is set before the call, so the list is requested with the permanent window already
  // selected.
  serveur::etat().serveur_mode_affichage_liste =
      serveur::mode_affichage_erreurs::fenetre_permanente;
  serveur::serveur_montre_erreurs_liste_par_timer(QString());
}

void w_serveur_seul::lien_dossiers_Action() { serveur::serveur_montre_dossiers(); }

void w_serveur_seul::lien_documentation_Action() { serveur_ouvre_documentation(QString()); }

void w_serveur_seul::Event_Minimize() {
  definit_minimisee(true);
  ui::acces::etat_application().w_affichee = nullptr;
}

void w_serveur_seul::Event_Restore() {
  definit_minimisee(false);
  ui::acces::etat_application().w_affichee = this;
}

void w_serveur_seul::restore_depuis_minimisee() {
  // Clears only the minimised bit, so a maximised state survives. The lines below repeat what
  // Event_Restore does, so the result does not depend on when the state event arrives.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  ui::acces::etat_application().w_affichee = this;
  definit_minimisee(false);
}

void w_serveur_seul::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The type test must come before the cast, which is valid only for a window state event.
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* e = static_cast<QWindowStateChangeEvent*>(event);
  const bool avant = e->oldState() & Qt::WindowMinimized;
  const bool maintenant = windowState() & Qt::WindowMinimized;
  // Acts on transitions alone: a change that leaves the minimised bit as it was, such as
  // maximising, touches neither the flag nor the displayed window.
  if (maintenant && !avant) Event_Minimize();
  if (avant && !maintenant) Event_Restore();
}

// Either Enter key that reaches the window acts as a click on the continue button, so it goes
// through the same signal as the mouse. Other keys keep the default handling.
void w_serveur_seul::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    bt_poursuivre->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The window has no close box: a close request of the window system minimises it instead, so
// the server never ends by a stray close.
void w_serveur_seul::closeEvent(QCloseEvent* event) {
  if (fermeture_permise_) {
    // The displayed window is cleared only if it is still this one, so a window that has taken
    // over stays registered, and no pointer to the deleted window remains.
    if (ui::acces::etat_application().w_affichee == this)
      ui::acces::etat_application().w_affichee = nullptr;
    QWidget::closeEvent(event);
    return;
  }
  // Ignoring the event keeps the window alive; it is then minimised as if the continue button had
  // been clicked.
  event->ignore();
  bt_poursuivre_Action();
}

// The flag must be raised before close(), or closeEvent would refuse. It needs no reset, since the
// accepted close deletes the window. Does nothing when no window exists.
void ferme_w_serveur_seul() {
  if (ouverte.isNull()) return;
  ouverte->fermeture_permise_ = true;
  ouverte->close();
}

namespace acces {
serveur::fenetres::w_serveur_seul& w_serveur_seul() {
  if (ouverte.isNull()) ouverte = new serveur::fenetres::w_serveur_seul();
  return *ouverte;
}
// Null when there is no window; unlike the accessor above, asking never creates one.
serveur::fenetres::w_serveur_seul* w_serveur_seul_existante() { return ouverte; }
}  // namespace acces

}  // namespace serveur::fenetres
