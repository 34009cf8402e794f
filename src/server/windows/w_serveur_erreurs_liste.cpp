/*
 * Lists the server's errors and keeps the list current with a one-second timer. montrer() chooses
 * the layout, places the window, fills the list and starts the timer; each tick then reads new log
 * entries under the log lock and either blinks the blocked warning or advances the closing
 * countdown. The blocked flag, shared through etat(), takes part in the choice of layout. Closing
 * destroys the window, and au_quitter() does the last transfer and the trimming when the program
 * ends.
 */
#include "server/windows/w_serveur_erreurs_liste.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "server/etat_serveur.h"
#include "server/historique_erreurs.h"
#include "server/journal_erreurs.h"
#include "server/preferences_serveur.h"
#include "server/services.h"
#include "server/windows/fenetres_serveur_logique.h"
#include "server/windows/menu_dossiers.h"
#include "ui/controls/polices.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/geometrie_fenetres.h"

namespace serveur::fenetres {

using serveur::deplace_nouvelles_erreurs;
using serveur::lit_erreurs_vues;
using serveur::purge_fichier_journal;
using serveur::supprime_erreurs_vues;
using serveur::verrou_journal;

namespace {

// The blinking in timer_maj_Action() empties the caption, so the text is kept here to be put back.
const QString texte_debloquer = QStringLiteral("Débloquer le serveur");

// The list's column width when no refresh has set one.
constexpr int largeur_colonne_defaut = 600;
constexpr int haut_debloquer = 366;
constexpr int haut_rangee = 394;
// maj_interface() subtracts this top from the list's bottom to get its height: a bottom at 366
// gives 366 - 96 = 270.
constexpr int haut_liste = 96;

QPointer<w_serveur_erreurs_liste> ouverte;

}  // namespace

w_serveur_erreurs_liste::w_serveur_erreurs_liste() {
  setAttribute(Qt::WA_DeleteOnClose);
  prepare_fenetre(*this, 640, 430);
  // Resizable, unlike the other server windows.
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  rend_flottante_globale(*this, true);
  resize(640, 430);

  canvas_logo = logo(this);
  label_titre = label(this, QStringLiteral("Quorvine Serveur\nHistorique des erreurs"),
                      {96, 20, 452, 64}, 26, true, couleur_titre);
  lb_erreurs = new QTreeWidget(this);
  lb_erreurs->setObjectName(QStringLiteral("lb_erreurs"));
  lb_erreurs->setGeometry(20, haut_liste, 600, 276);
  lb_erreurs->setHeaderHidden(true);
  lb_erreurs->setRootIsDecorated(false);
  lb_erreurs->setColumnCount(1);
  lb_erreurs->setColumnWidth(0, largeur_colonne_defaut);
  // Without this, Qt would stretch the single column to the view and ignore the width measured
  // from the rows.
  lb_erreurs->header()->setStretchLastSection(false);
  lb_erreurs->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lb_erreurs->setFont(ui::police(QStringLiteral("Arial"), 13));
  lb_erreurs->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  label_bloque = label(
      this, QStringLiteral("Le serveur en scrutation est bloqué en raison d'une erreur\u00A0!"),
      {13, haut_debloquer, 448, 20}, 14, true, couleur_titre);
  label_bloque->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label_bloque->hide();
  bt_debloquer = bouton(this, texte_debloquer, {465, haut_debloquer, 156, 20});
  pb_jauge = new QProgressBar(this);
  pb_jauge->setGeometry(20, haut_rangee, 406, 20);
  pb_jauge->setRange(0, 1000);  // tenths of a percent: the gauge reads 12.5 after one second
  pb_jauge->setValue(0);
  pb_jauge->setTextVisible(false);
  bt_arreter_tempo = bouton(this, texte_arreter_temporisation, {438, haut_rangee, 183, 20}, true);
  label_garder = label(this, QStringLiteral("Garder au plus"), {12, 441, 109, 20}, 13, true);
  label_garder->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  tf_nb_non_purge = new ui::textfield_entier_positif(this);
  tf_nb_non_purge->setGeometry(124, 441, 27, 22);
  tf_nb_non_purge->setAlignment(Qt::AlignRight);
  tf_nb_non_purge->setFont(ui::police(QStringLiteral("Arial"), 13));
  label_erreurs =
      label(this, QStringLiteral("erreurs à la prochaine session"), {154, 441, 228, 20}, 13, true);
  // This row is designed at y 441, below the 430-pixel window; montrer() moves its design to the
  // countdown's row at 394 before the window appears.
  bt_afficher = bouton_menu(this, QStringLiteral("Afficher"), {397, 441, 77, 21});
  bt_vider = bouton(this, QStringLiteral("Vider"), {486, 441, 59, 20});
  bt_fermer = bouton(this, QStringLiteral("Fermer"), {557, 441, 64, 20}, true);
  for (QWidget* w : {static_cast<QWidget*>(label_garder), static_cast<QWidget*>(tf_nb_non_purge),
                     static_cast<QWidget*>(label_erreurs)}) {
    w->hide();
  }

  ancrages_.ajoute(canvas_logo, Qt::LeftEdge | Qt::TopEdge);
  ancrages_.ajoute(label_titre, Qt::LeftEdge | Qt::TopEdge);
  // Tied to all four edges, the list absorbs the growth of the window while the other controls
  // keep to their edges.
  ancrages_.ajoute(lb_erreurs, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  for (QWidget* w : {static_cast<QWidget*>(label_bloque), static_cast<QWidget*>(bt_debloquer),
                     static_cast<QWidget*>(bt_arreter_tempo), static_cast<QWidget*>(bt_afficher),
                     static_cast<QWidget*>(bt_vider), static_cast<QWidget*>(bt_fermer)}) {
    ancrages_.ajoute(w, Qt::RightEdge | Qt::BottomEdge);
  }
  ancrages_.ajoute(pb_jauge, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
  for (QWidget* w : {static_cast<QWidget*>(label_garder), static_cast<QWidget*>(tf_nb_non_purge),
                     static_cast<QWidget*>(label_erreurs)}) {
    ancrages_.ajoute(w, Qt::LeftEdge | Qt::BottomEdge);
  }

  setTabOrder(bt_fermer, lb_erreurs);
  setTabOrder(lb_erreurs, bt_vider);
  setTabOrder(bt_vider, bt_arreter_tempo);
  setTabOrder(bt_arreter_tempo, bt_debloquer);
  setTabOrder(bt_debloquer, tf_nb_non_purge);
  setTabOrder(tf_nb_non_purge, bt_afficher);

  // The timer is only prepared here; montrer() starts it.
  timer_maj.setInterval(1000);
  connect(&timer_maj, &QTimer::timeout, this, &w_serveur_erreurs_liste::timer_maj_Action);
  connect(bt_arreter_tempo, &QPushButton::clicked, this,
          &w_serveur_erreurs_liste::bt_arreter_tempo_Action);
  connect(bt_debloquer, &QPushButton::clicked, this, &w_serveur_erreurs_liste::bt_debloquer_Action);
  connect(bt_vider, &QPushButton::clicked, this, &w_serveur_erreurs_liste::bt_vider_Action);
  connect(bt_fermer, &QPushButton::clicked, this, &w_serveur_erreurs_liste::bt_fermer_Action);
  connect(bt_afficher, &QPushButton::pressed, this,
          &w_serveur_erreurs_liste::bt_afficher_MouseDown);
  connect(tf_nb_non_purge, &ui::textfield_entier_positif::TextChange, this,
          &w_serveur_erreurs_liste::tf_nb_non_purge_TextChange);

  // The field's opening: the window is made at the centre of the screen, then moved by 30 pixels.
  const QRect zone = zone_disponible(*this);
  move(centre_sur(std::nullopt, zone, size()) + QPoint(30, 30));
  tf_nb_non_purge->valeur_mini = 0;
  tf_nb_non_purge->nb_maxi_chiffres = 2;
  // TextChange is already connected: if setting the text raises it, the handler finds the number
  // unchanged and saves nothing.
  tf_nb_non_purge->setText(QString::number(serveur::etat().serveur_nb_erreurs_conservees.load()));
  tf_nb_non_purge->ouvre();
}

void w_serveur_erreurs_liste::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ancrages_.applique(size());
}

// Enter presses the button that fits the layout: the one that stops the countdown while it is
// visible, otherwise the closing one. Escape does nothing.
void w_serveur_erreurs_liste::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    (bt_arreter_tempo->isVisible() ? bt_arreter_tempo : bt_fermer)->click();
    return;
  }
  if (event->key() == Qt::Key_Escape) return;  // no cancel button
  QWidget::keyPressEvent(event);
}

// jauge_ keeps the exact percentage, while the bar takes whole tenths: 12.5 sets it to 125 out of
// 1000, and any finer fraction is cut off.
void w_serveur_erreurs_liste::definit_jauge(double valeur) {
  jauge_ = valeur;
  pb_jauge->setValue(static_cast<int>(valeur * 10));
}

void w_serveur_erreurs_liste::montrer() {
  // The layout is applied even to a window already on screen, so a new display mode takes effect
  // there; the rest concerns opening alone.
  maj_interface(static_cast<std::int64_t>(serveur::etat().serveur_mode_affichage_liste.load()));
  if (isVisible()) return;
  if (!fenetre_initialisee) {
    const QWidget* affichee = ui::acces::etat_application().w_affichee;
    // Without a displayed window, the shift starts from the position given by the constructor,
    // already 30 pixels off centre.
    const QPoint depart = affichee ? ui::cadre_fenetre(*affichee).topLeft() : pos();
    place_dans_ecran(*this, depart + QPoint(30, 30));
    // The action row shares the line of the countdown row: one of them is shown at a time.
    for (QWidget* w : {static_cast<QWidget*>(label_garder), static_cast<QWidget*>(tf_nb_non_purge),
                       static_cast<QWidget*>(label_erreurs), static_cast<QWidget*>(bt_afficher),
                       static_cast<QWidget*>(bt_vider), static_cast<QWidget*>(bt_fermer)}) {
      // The design rectangle is changed rather than the live geometry, because resizeEvent() lays
      // the controls out again from the design.
      QRect r = ancrages_.design(w);
      r.moveTop(haut_rangee);
      ancrages_.definit(w, r);
    }
  }
  // The list is filled before show(), so the window opens with its rows in place.
  lb_erreurs_maj_demande();
  fenetre_initialisee = true;
  timer_maj.start();
  show();
  raise();
  activateWindow();
}

void w_serveur_erreurs_liste::lb_erreurs_maj_demande() {
  const auto verrou = verrou_journal();
  // A missing or busy lock simply skips this refresh; while the timer runs, the next tick tries
  // again. Every successful entry is paired with Leave().
  if (!verrou || !verrou->TryEnterProgressif(1)) return;
  lb_erreurs_maj_reelle();
  verrou->Leave();
}

// Adds one log line to the model and to the list together, and raises plus_large to the line's
// width when it is wider. The caller starts plus_large at 0 and passes it through a whole batch,
// so it ends as the widest row.
void w_serveur_erreurs_liste::ajoute_ligne(const QString& ligne, double& plus_large,
                                           bool mesure_avec_arobase) {
  const ligne_historique& l = modele_.ajoute(ligne);
  auto* item = new QTreeWidgetItem(lb_erreurs, QStringList(l.texte));
  item->setData(0, Qt::UserRole, l.numero);
  QFont police = lb_erreurs->font();
  // Rows with a positive number stand out in bold underline; the number also goes with the row as
  // user data.
  if (l.numero > 0) {
    police.setBold(true);
    police.setUnderline(true);
    item->setFont(0, police);
  }
  // New entries are measured on the raw log line, the seen ones on the text displayed. Bold stays
  // set for a numbered row, since it widens the text; the underline is dropped for the measure.
  const QString mesure = mesure_avec_arobase ? ligne : l.texte;
  if (!mesure.isEmpty()) {
    police.setUnderline(false);
    plus_large = std::max(plus_large, QFontMetricsF(police).horizontalAdvance(mesure));
  }
}

// Must run under the log lock, which lb_erreurs_maj_demande() and au_quitter() take beforehand.
// The seen errors are loaded once per opening, then each call appends what has arrived since, so
// older rows stay above newer ones.
void w_serveur_erreurs_liste::lb_erreurs_maj_reelle() {
  double plus_large = 0;
  bool defile = false;
  if (!listbox_initialisee) {
    for (const QString& ligne : lit_erreurs_vues()) ajoute_ligne(ligne, plus_large, false);
    defile = true;
    listbox_initialisee = true;
  }
  if (const std::optional<QStringList> nouvelles = deplace_nouvelles_erreurs()) {
    for (const QString& ligne : *nouvelles) ajoute_ligne(ligne, plus_large, true);
    defile = true;
  }
  // The qualified name is required: inside the class, largeur_colonne alone means the member
  // accessor and hides the free function.
  const int largeur = serveur::fenetres::largeur_colonne(largeur_colonne_, plus_large);
  if (largeur != largeur_colonne_) {
    largeur_colonne_ = largeur;
    lb_erreurs->setColumnWidth(0, largeur);
  }
  // Scrolling to the last row happens only when lines were read, so an idle tick leaves the
  // operator's scroll position alone.
  if (defile && lb_erreurs->topLevelItemCount() > 0) {
    lb_erreurs->scrollToItem(lb_erreurs->topLevelItem(lb_erreurs->topLevelItemCount() - 1),
                             QAbstractItemView::PositionAtTop);
  }
}

void w_serveur_erreurs_liste::supprime_erreurs() {
  if (const auto verrou = verrou_journal(); verrou && verrou->TryEnterProgressif(50)) {
    supprime_erreurs_vues();
    verrou->Leave();
  }
  lb_erreurs->clear();
  // Zero stands for the default width, so the next lines are measured afresh instead of against
  // the emptied rows.
  largeur_colonne_ = 0;
  lb_erreurs->setColumnWidth(0, largeur_colonne_defaut);
  // The model is emptied along with the rows, since ajoute_ligne() fills both.
  modele_.vide();
}

// Applies a layout without deciding it: disposition_pour() weighs the blocked flag and the mode,
// and controles_pour() says what each control does. Callers that change the blocked flag must
// therefore do so before calling.
void w_serveur_erreurs_liste::maj_interface(std::int64_t mode) {
  disposition_ = disposition_pour(serveur::etat().serveur_bloque.load(), mode);
  const controles_historique c = controles_pour(disposition_, haut_debloquer, haut_rangee);
  label_bloque->setVisible(c.label_bloque);
  QRect liste = ancrages_.design(lb_erreurs);
  liste.setHeight(c.bas_liste - haut_liste);
  ancrages_.definit(lb_erreurs, liste);
  bt_debloquer->setVisible(c.bt_debloquer);
  // A blink may have left the caption empty, so it is restored whenever the button is shown.
  if (c.bt_debloquer) bt_debloquer->setText(texte_debloquer);
  // The counter and the gauge go back to zero together, or the bar would show the progress of an
  // earlier countdown.
  if (c.remet_tempo) {
    tempo_.remet_a_zero();
    definit_jauge(0);
  }
  pb_jauge->setVisible(c.pb_jauge);
  bt_arreter_tempo->setVisible(c.bt_arreter_tempo);
  for (QWidget* w : {static_cast<QWidget*>(label_garder), static_cast<QWidget*>(tf_nb_non_purge),
                     static_cast<QWidget*>(label_erreurs), static_cast<QWidget*>(bt_afficher),
                     static_cast<QWidget*>(bt_vider), static_cast<QWidget*>(bt_fermer)}) {
    w->setVisible(c.rangee_actions);
  }
}

// Each tick refreshes the list first, then serves one of two states: blocked, where the warning
// blinks and no countdown advances, or unblocked, where a visible gauge means a countdown is
// running.
void w_serveur_erreurs_liste::timer_maj_Action() {
  lb_erreurs_maj_demande();
  if (serveur::etat().serveur_bloque.load()) {
    // The server may have become blocked since the last layout. isHidden() tells whether the
    // button itself was hidden, whether or not the window is on screen.
    if (bt_debloquer->isHidden()) maj_interface(1);
    // The warning and the button's caption take turns, one second each.
    if (!label_bloque->isHidden()) {
      label_bloque->hide();
      bt_debloquer->setText(texte_debloquer);
    } else {
      label_bloque->show();
      bt_debloquer->setText(QString());
    }
    return;
  }
  // No gauge means no countdown: the window stays open and its list goes on being refreshed.
  if (pb_jauge->isHidden()) return;
  // A value is a step of the countdown; no value means it has run out, and the window goes the
  // same way as with the close button.
  if (const std::optional<double> valeur = tempo_.tick()) {
    definit_jauge(*valeur);
  } else if (serveur::port_application_serveur().get().lancement_reel() ==
             serveur::lancement_rapport_relance) {
    quitter_depuis_operateur();
  } else {
    cacher();
  }
}

// Mode 1 hides the gauge, which is what stops the countdown; the timer itself goes on refreshing
// the list.
void w_serveur_erreurs_liste::bt_arreter_tempo_Action() { maj_interface(1); }

void w_serveur_erreurs_liste::bt_debloquer_Action() {
  // Cleared before maj_interface(), which reads this flag and would otherwise work from the
  // blocked state.
  serveur::etat().serveur_bloque = false;
  maj_interface(1);
  // In the simplified message mode the history does not stay open once the server is unblocked.
  if (serveur::etat().serveur_mode_affichage_erreurs.load() ==
      serveur::mode_affichage_erreurs::message_simplifie) {
    cacher();
  }
}

void w_serveur_erreurs_liste::bt_vider_Action() { supprime_erreurs(); }

void w_serveur_erreurs_liste::bt_fermer_Action() {
  if (serveur::port_application_serveur().get().lancement_reel() ==
      serveur::lancement_rapport_relance) {
    quitter_depuis_operateur();
  } else {
    cacher();
  }
}

void w_serveur_erreurs_liste::bt_afficher_MouseDown() {
  bt_afficher->setDown(false);
  serveur_menu_dossiers(*bt_afficher);
}

void w_serveur_erreurs_liste::tf_nb_non_purge_TextChange() {
  // toLongLong() gives 0 for text that is not a number, so an emptied field counts as 0 errors
  // kept.
  const std::int64_t n = tf_nb_non_purge->text().toLongLong();
  if (n == serveur::etat().serveur_nb_erreurs_conservees.load()) return;
  serveur::etat().serveur_nb_erreurs_conservees = n;
  // Saved at once: the next session keeps this number even when nothing else is saved.
  serveur::serveur_import_export_prefs(parametres::sens_echange::exporte);
}

// The stop request is set first, whatever the state of the window. The file work needs a window
// that was opened and a list that was loaded, and is skipped when the lock is not obtained.
void w_serveur_erreurs_liste::au_quitter() {
  serveur::etat().serveur_arret_demande = true;
  if (!fenetre_initialisee || !listbox_initialisee) return;
  const auto verrou = verrou_journal();
  if (!verrou || !verrou->TryEnterProgressif(5)) return;
  // New entries are moved before the purge, under the same lock, so they count among those kept.
  lb_erreurs_maj_reelle();
  purge_fichier_journal(serveur::serveur_fi_erreurs(parametres::sens_echange::exporte),
                        static_cast<int>(serveur::etat().serveur_nb_erreurs_conservees.load()));
  verrou->Leave();
}

void w_serveur_erreurs_liste::cacher() {
  // Destruction comes after close() returns, so the flags are cleared at once: an au_quitter() in
  // between leaves the files alone.
  fenetre_initialisee = false;
  listbox_initialisee = false;
  close();
}

namespace acces {

serveur::fenetres::w_serveur_erreurs_liste& w_serveur_erreurs_liste() {
  if (ouverte.isNull()) ouverte = new serveur::fenetres::w_serveur_erreurs_liste();
  return *ouverte;
}

// Gives null when no window is open, and never creates one.
serveur::fenetres::w_serveur_erreurs_liste* w_serveur_erreurs_liste_existante() { return ouverte; }

}  // namespace acces

}  // namespace serveur::fenetres
