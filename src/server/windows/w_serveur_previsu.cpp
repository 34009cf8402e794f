/*
 * Lets the operator pick a launch mode before a countdown picks it for them. The choice is applied
 * along two paths, the end of the countdown and a click on the main button once the countdown is
 * stopped; both read the radio buttons through traite_choix_operateur and then close. The help
 * menu also stops the countdown, and its tab entry replaces the launch mode after the choice has
 * been applied. Results leave through the application port, the shared server state and the
 * requested start page, not through a return value.
 */
#include "server/windows/w_serveur_previsu.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

#include "server/etat_serveur.h"
#include "server/preferences_serveur.h"
#include "server/services.h"
#include "server/windows/fenetres_serveur_logique.h"
#include "server/windows/menu_dossiers.h"
#include "server/windows/outils_fenetres.h"
#include "ui/controls/polices.h"
#include "ui/main/formation_logique.h"

namespace serveur::fenetres {

const QString message_previsu = QStringLiteral(
    "En raison d'un paramétrage réalisé dans une précédente session dotée de toutes les fonctions "
    "opérateur et dans son onglet «\u00A0Transcrire depuis un autre logiciel\u00A0», Quorvine  "
    "est lancé dans le mode serveur seul, avec une fenêtre temporisée.\n\nDans ce mode serveur "
    "seul, Quorvine ne fait que scruter un dossier de fichiers d'instructions pour y répondre par "
    "des fichiers de résultats.\n\nVous avez ici la possibilité d'obtenir les fonctions "
    "opérateur complètes ou de poursuivre dans le mode serveur seul.");

namespace {

// The menu answers with the caption chosen, so these same constants serve as entries and as the
// values compared in bt_aide_MouseDown.
const QString entree_onglet =
    QStringLiteral("Aller à l'onglet «\u00A0Transcrire depuis un autre logiciel\u00A0»");
// Bound by reference, so no string is copied while static objects of different source files are
// still being constructed in an unspecified order.
const QString& entree_documentation = ui::texte_documentation;

// Radio buttons exclude one another when they share a parent, so the parent must be the group box;
// directly on the window, the two pairs would act as one.
QRadioButton* radio(QWidget* parent, const QString& texte, QRect r, bool choisi) {
  auto* b = new QRadioButton(texte, parent);
  b->setGeometry(r);
  b->setFont(ui::police(QStringLiteral("Arial"), 13));
  b->setChecked(choisi);
  return b;
}

QGroupBox* groupe(QWidget* parent, const QString& titre, QRect r) {
  auto* g = new QGroupBox(titre, parent);
  g->setGeometry(r);
  g->setFont(ui::police(QStringLiteral("Arial"), 13, true));
  return g;
}

}  // namespace

w_serveur_previsu::w_serveur_previsu() {
  prepare_fenetre(*this, 640, 440);
  // The customised hints leave a title bar without a close button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  canvas_logo = logo(this);
  label_titre = label(this, QStringLiteral("Quorvine\nServeur par scrutation de dossier"),
                      {94, 21, 522, 75}, 26, true, couleur_titre);
  label_sous_titre =
      label(this, QStringLiteral("Lancement en mode serveur seul avec fenêtre temporisée"),
            {20, 100, 600, 22}, 16, true);
  label_message = label(this, message_previsu, {20, 130, 596, 156}, 12, false);
  label_message->setWordWrap(true);
  // The radio buttons of a group box are placed in the box (window coordinates less its place).
  gb_lancer = groupe(this, QStringLiteral("Lancement"), {20, 301, 241, 82});
  // Index 0 of each pair is the one traite_choix_operateur reads. Index 1 starts checked, so an
  // untouched window passes false for both.
  radio_lancer[0] =
      radio(gb_lancer, QStringLiteral("lancer avec interface opérateur"), {13, 26, 218, 20}, false);
  radio_lancer[1] =
      radio(gb_lancer, QStringLiteral("lancer sans interface opérateur"), {13, 53, 227, 20}, true);
  gb_memoriser = groupe(this, QStringLiteral("Mémorisation"), {273, 301, 347, 82});
  radio_memoriser[0] =
      radio(gb_memoriser, QStringLiteral("mémoriser ce choix pour les futurs lancements"),
            {13, 26, 325, 20}, false);
  radio_memoriser[1] =
      radio(gb_memoriser, QStringLiteral("seulement pour ce lancement"), {13, 53, 309, 20}, true);
  bt_aide = bouton_menu(this, QStringLiteral("Aide"), {20, 398, 77, 22});
  cree_jauge();
  bt_quitter = bouton(this, texte_arreter_temporisation, {437, 398, 183, 20}, true);
  suit_libelles({label_titre, label_sous_titre, label_message});
  connect(bt_quitter, &QPushButton::clicked, this, &w_serveur_previsu::bt_quitter_Action);
  connect(bt_aide, &QPushButton::pressed, this, &w_serveur_previsu::bt_aide_MouseDown);
  move(centre_sur(std::nullopt, zone_disponible(*this), size()));
}

void w_serveur_previsu::montre() { demarre_et_attend(); }

// Time running out applies the radio buttons as they stand at that moment, including a change made
// during the countdown.
void w_serveur_previsu::fin_compte_a_rebours() {
  traite_choix_operateur();
  close();
}

// Returns true only for the call that really stops the countdown, which is how bt_quitter_Action
// tells a first click from a second. The early return also keeps the button from shrinking twice:
// x goes from 437 to 537 and the width from 183 to 83, so the right edge stays at 620.
bool w_serveur_previsu::stop_timer() {
  if (!timer_visualisation.isActive()) return false;
  timer_visualisation.stop();
  pb_jauge->hide();
  bt_quitter->setText(QStringLiteral("OK"));
  bt_quitter->setGeometry(bt_quitter->x() + 100, bt_quitter->y(), bt_quitter->width() - 100,
                          bt_quitter->height());
  return true;
}

void w_serveur_previsu::traite_choix_operateur() {
  const choix_lancement choix =
      traite_choix(radio_lancer[0]->isChecked(), radio_memoriser[0]->isChecked());
  serveur::port_application_serveur().get().definit_lancement_reel(choix.lancement_reel);
  if (choix.memorise) {
    // The state is changed before the export, which is given a direction but no value. Without
    // memorisation neither is touched.
    serveur::etat().lancement_selon_preferences_operateur = serveur::lancement_toutes_fonctions;
    serveur::serveur_import_export_prefs(parametres::sens_echange::exporte);
  }
}

// While the countdown runs, a click only stops it and turns the caption into "OK"; the next click
// applies the choice.
void w_serveur_previsu::bt_quitter_Action() {
  if (stop_timer()) return;
  traite_choix_operateur();
  close();
}

void w_serveur_previsu::bt_aide_MouseDown() {
  // The handler runs on the press, before any release, so the button is raised by hand before the
  // menu opens.
  bt_aide->setDown(false);
  stop_timer();
  const QString choisie = choisit_dans_menu(*bt_aide, {entree_onglet, entree_documentation});
  if (choisie == entree_onglet) {
    traite_choix_operateur();
    // Must follow traite_choix_operateur, which also sets the launch mode: in the reverse order
    // the radio buttons would win over the menu entry.
    serveur::port_application_serveur().get().definit_lancement_reel(
        serveur::lancement_toutes_fonctions);
    ecran_initial_demande() = ui::numero_page::serveur_parametrer;
    close();
  } else if (choisie == entree_documentation) {
    serveur_ouvre_documentation(QString());
  }
}

namespace acces {
serveur::fenetres::w_serveur_previsu& w_serveur_previsu() {
  // The pointer empties itself if the window is destroyed, and the next call then builds a new
  // one.
  static QPointer<serveur::fenetres::w_serveur_previsu> fenetre;
  if (fenetre.isNull()) fenetre = new serveur::fenetres::w_serveur_previsu();
  return *fenetre;
}
}  // namespace acces

}  // namespace serveur::fenetres
