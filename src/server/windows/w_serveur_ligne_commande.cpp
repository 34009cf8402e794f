/*
 * Shows the command line received at launch and the parameters deduced from it, for a limited
 * time. montre_et_attend() adapts the lower area to the number of parameters, then starts the
 * wait. Left alone, the countdown runs on; the stop button or the help menu ends it through
 * stop_timer(), which rearranges the bottom row so that the operator can continue, quit or turn
 * the display off for later launches.
 */
#include "server/windows/w_serveur_ligne_commande.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

#include "server/etat_serveur.h"
#include "server/preferences_serveur.h"
#include "server/windows/fenetres_serveur_logique.h"
#include "server/windows/menu_dossiers.h"
#include "server/windows/outils_fenetres.h"
#include "ui/controls/polices.h"
#include "ui/main/formation_logique.h"

namespace serveur::fenetres {

namespace {

const QString& entree_documentation = ui::texte_documentation;

// Makes a text area owned by its parent. The white base is set on the area's own palette, so it
// does not depend on the system colours.
QPlainTextEdit* zone(QWidget* parent, QRect r) {
  auto* z = new QPlainTextEdit(parent);
  z->setGeometry(r);
  z->setFont(ui::police(QStringLiteral("Arial"), 12));
  z->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  z->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette p = z->palette();
  p.setColor(QPalette::Base, Qt::white);
  z->setPalette(p);
  return z;
}

}  // namespace

w_serveur_ligne_commande::w_serveur_ligne_commande() {
  prepare_fenetre(*this, 640, 440);
  // This call replaces the whole set of flags: the custom hint drops the default decorations and
  // the title hint brings back the title bar alone, without a close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  canvas_logo = logo(this);
  label_titre = label(this, QStringLiteral("Quorvine\nserveur par ligne de commande"),
                      {94, 20, 522, 64}, 26, true, couleur_titre);
  label_sous_titre = label(this, QStringLiteral("Ligne de commande et paramètres déduits"),
                           {20, 100, 600, 22}, 16, true);
  label_message = label(
      this,
      QStringLiteral("affichés en raison d'une option destinée au programmeur d'une "
                     "application-cliente de la fonction serveur, préalablement choisie dans l' "
                     "écran «\u00A0Programmer un client du serveur\u00A0»"),
      {20, 122, 596, 33}, 12, false);
  label_message->setWordWrap(true);
  label_ligne_recue = label(this, QStringLiteral("Ligne de commande reçue au lancement\u00A0:"),
                            {20, 166, 405, 20}, 12, true);
  ta_ligne_recue = zone(this, {20, 187, 600, 61});
  // The label runs from 250 to 386 and so lies under the text area, which covers 271 to 385.
  // Created first, it stays behind; when the area is hidden, its text has the full height.
  label_ligne_decomposee =
      label(this, QStringLiteral("texte obtenu par programme"), {20, 250, 600, 136}, 12, true);
  label_ligne_decomposee->setWordWrap(true);
  ta_ligne_decomposee = zone(this, {20, 271, 600, 114});
  bt_aide = bouton_menu(this, QStringLiteral("Aide"), {20, 398, 77, 22});
  cree_jauge();
  bt_stop = bouton(this, texte_arreter_temporisation, {437, 398, 183, 20}, true);
  // This button and the checkbox wait hidden at y 454, below the 440-pixel window, until
  // stop_timer() brings them up to the stop button's row.
  bt_quitter = bouton(this, QStringLiteral("Quitter"), {422, 454, 78, 20});
  bt_quitter->hide();
  cb_ne_plus_afficher =
      new QCheckBox(QStringLiteral("Ne plus afficher aux prochains lancements"), this);
  cb_ne_plus_afficher->setGeometry(122, 454, 288, 20);
  cb_ne_plus_afficher->setFont(ui::police(QStringLiteral("Arial"), 13));
  cb_ne_plus_afficher->hide();
  suit_libelles({label_titre, label_sous_titre, label_message});
  suit_zone_texte(ta_ligne_recue);
  suit_zone_texte(ta_ligne_decomposee);
  connect(bt_stop, &QPushButton::clicked, this, &w_serveur_ligne_commande::bt_stop_Action);
  connect(bt_quitter, &QPushButton::clicked, this, &w_serveur_ligne_commande::bt_quitter_Action);
  connect(cb_ne_plus_afficher, &QCheckBox::toggled, this,
          &w_serveur_ligne_commande::cb_ne_plus_afficher_Action);
  connect(bt_aide, &QPushButton::pressed, this, &w_serveur_ligne_commande::bt_aide_MouseDown);
  move(centre_sur(std::nullopt, zone_disponible(*this), size()));
}

void w_serveur_ligne_commande::montre_et_attend(qsizetype nb_parametres) {
  label_ligne_decomposee->setText(texte_ligne_decomposee(nb_parametres));
  // With no parameters there is nothing to list, and hiding the area uncovers the whole label.
  if (nb_parametres == 0) ta_ligne_decomposee->hide();
  demarre_et_attend();
}

void w_serveur_ligne_commande::ferme() { close(); }

// Returns true only for the call that actually stops the countdown. The early return also keeps
// the button from being shifted and narrowed a second time.
bool w_serveur_ligne_commande::stop_timer() {
  if (!timer_visualisation.isActive()) return false;
  timer_visualisation.stop();
  pb_jauge->hide();
  bt_stop->setText(QStringLiteral("Poursuivre"));
  // The button goes from x 437 and width 183 to x 512 and width 108: its right edge stays at 620
  // and the space freed on its left takes the other controls.
  bt_stop->setGeometry(bt_stop->x() + 75, bt_stop->y(), bt_stop->width() - 75, bt_stop->height());
  bt_quitter->move(bt_quitter->x(), bt_stop->y());
  bt_quitter->show();
  cb_ne_plus_afficher->move(cb_ne_plus_afficher->x(), bt_stop->y());
  cb_ne_plus_afficher->show();
  return true;
}

// One button serves twice: the first click stops the countdown and turns it into "Poursuivre"; the
// next finds the timer stopped and closes the window.
void w_serveur_ligne_commande::bt_stop_Action() {
  if (!stop_timer()) ferme();
}

void w_serveur_ligne_commande::bt_quitter_Action() {
  // Set before closing, because close() handles the closing at once and the choice must be known
  // by then.
  quitter_ = true;
  ferme();
}

void w_serveur_ligne_commande::cb_ne_plus_afficher_Action() {
  // The box is worded as a negative, so ticked stores 0 and unticked stores 1. The preference is
  // exported at once, without waiting for the program to end.
  serveur::etat().serveur_afficher_ligne_commande = cb_ne_plus_afficher->isChecked() ? 0 : 1;
  serveur::serveur_import_export_prefs(parametres::sens_echange::exporte);
}

void w_serveur_ligne_commande::bt_aide_MouseDown() {
  bt_aide->setDown(false);
  // The countdown ends before the menu opens, so it cannot run out while the operator is choosing.
  stop_timer();
  if (choisit_dans_menu(*bt_aide, {entree_documentation}) == entree_documentation) {
    serveur_ouvre_documentation(QString());
  }
}

namespace acces {
serveur::fenetres::w_serveur_ligne_commande& w_serveur_ligne_commande() {
  // The pointer lasts for the run but goes null if the window is destroyed, in which case the next
  // call makes a new one.
  static QPointer<serveur::fenetres::w_serveur_ligne_commande> fenetre;
  if (fenetre.isNull()) fenetre = new serveur::fenetres::w_serveur_ligne_commande();
  return *fenetre;
}
}  // namespace acces

}  // namespace serveur::fenetres
