/*
 * Runs the single preview window through three states: reading, whole file shown, and part of the
 * file shown. montrer resets the table and enters the reading state, ajoute adds batches of
 * records, and terminer_importation picks one of the two final states, which montre_boutons turns
 * into visible and enabled controls. The user's choices leave through the callbacks in liaison,
 * after which the window is hidden and kept for the next preview. The layout rests on three
 * measures set in the constructor: haut_ for the menu bar, delta_h_ for the table's height and
 * taille_ for the last known window size.
 */
#include "pages/preview/w_previsu_table.h"

#include <QCloseEvent>
#include <QScrollBar>
#include <QStringList>

#include "settings/alerte.h"
#include "ui/controls/polices.h"
#include "ui/main/menu_w_main.h"
#include "ui/main/w_main.h"

namespace pages::previsu {

namespace {

const QColor couleur_titre{0x8C, 0x07, 0x36};
constexpr int largeur_client = 640;
constexpr int hauteur_client = 460;
constexpr Qt::Edges gauche_bas = Qt::LeftEdge | Qt::BottomEdge;
constexpr Qt::Edges droite_bas = Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges gauche_haut = Qt::LeftEdge | Qt::TopEdge;
// Holding opposite edges makes a control stretch: when the window widens by 100 pixels, the table
// goes from 616 to 716.
constexpr Qt::Edges quatre_bords = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

// The field takes no focus, so it stays out of the tab order, and its black on white is set
// explicitly so that it does not follow the system theme. The parent owns it.
QLineEdit* champ_nombre(QWidget* parent) {
  auto* c = new QLineEdit(parent);
  c->setReadOnly(true);
  c->setFocusPolicy(Qt::NoFocus);
  c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  c->setFont(ui::police_standard(false));
  QPalette p = c->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  c->setPalette(p);
  return c;
}

QLabel* etiquette(QWidget* parent, const QString& texte) {
  auto* l = new QLabel(texte, parent);
  l->setFont(ui::police_standard(true));
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
  return l;
}

QPushButton* bouton(QWidget* parent, const QString& texte) {
  auto* b = new QPushButton(texte, parent);
  b->setFont(ui::police_standard(true));
  // Leaves the choice of the default button to montre_boutons, which changes it with the state.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Built on the first call and never deleted, so that no widget destructor runs at program exit
// after the application object has gone.
w_previsu_table* w_previsu_table::instance() {
  static w_previsu_table* fenetre = new w_previsu_table();
  return fenetre;
}

// The y given is relative to the client area, so haut_ must be known before the first call: with a
// menu bar of 22 pixels, the table's y of 95 becomes 117. Returning the control lets its creation,
// placing and storing stand in one statement.
template <class T>
T* w_previsu_table::place(T* controle, const char* nom, int x, int y, int l, int h,
                          Qt::Edges bords) {
  controle->setObjectName(QString::fromLatin1(nom));
  controle->setGeometry(x, y + haut_, l, h);
  ancre(controle, bords);
  return controle;
}

w_previsu_table::w_previsu_table(QWidget* parent) : ui::w_secondaire(parent) {
  setObjectName(QStringLiteral("w_previsu_table"));
  // A document window with a close box only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Quorvine"));

  // The main window's menu bar, shared: the same menus and commands.
  barre_ = new QMenuBar(this);
  barre_->setObjectName(QStringLiteral("menu_w_main"));
  ui::menu_w_main::instance().attache(*barre_);
  // Read once the menus are attached, because an empty bar would give another height, and before
  // any call to place, which adds it to each position.
  haut_ = barre_->sizeHint().height();
  barre_->setGeometry(0, 0, largeur_client, haut_);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  resize(largeur_client, hauteur_client + haut_);

  table_ = place(new table_w_previsu(this), "table", 12, 95, 616, 288, quatre_bords);
  tf_nb_lignes_estime_ =
      place(champ_nombre(this), "tf_nb_lignes_estime", 12, 391, 80, 22, gauche_bas);
  bt_nb_colonnes_affichees_ = place(new ui::fleches_haut_bas(this), "bt_nb_colonnes_affichees", 14,
                                    419, 13, 28, gauche_bas);
  tf_nb_colonnes_affiche_ =
      place(champ_nombre(this), "tf_nb_colonnes_affiche", 31, 421, 24, 22, gauche_bas);
  tf_nb_colonnes_reel_ =
      place(champ_nombre(this), "tf_nb_colonnes_reel", 212, 421, 52, 22, gauche_bas);
  bt_annuler_ =
      place(bouton(this, QStringLiteral("Annuler")), "bt_annuler", 442, 420, 77, 20, droite_bas);
  bt_transcrire_tout_ = place(bouton(this, QStringLiteral("Transcrire")), "bt_transcrire_tout", 531,
                              420, 94, 20, droite_bas);
  place(etiquette(this, QStringLiteral("colonnes visualisées")), "label_nb_colonnes_affiche", 59,
        422, 145, 20, gauche_bas);
  place(etiquette(this, QStringLiteral("colonnes dans le fichier")), "label_nb_colonnes_reel", 268,
        422, 165, 21, gauche_bas);
  label_titre_ =
      place(etiquette(this, titre_lecture()), "label_titre", 10, 7, 618, 30, gauche_haut);
  label_titre_->setFont(ui::police(QStringLiteral("Arial"), 24, true));
  {
    QPalette p = label_titre_->palette();
    p.setColor(QPalette::WindowText, couleur_titre);
    label_titre_->setPalette(p);
  }
  label_explication_ = place(etiquette(this, explication_lecture()), "label_explication", 12, 42,
                             613, 52, gauche_haut);
  label_explication_->setWordWrap(true);
  label_explication_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_nb_lignes_estime_ =
      place(etiquette(this, QStringLiteral("lignes dans le fichier (nombre estimé)")),
            "label_nb_lignes_estime", 98, 392, 257, 20, gauche_bas);
  bt_arreter_importation_ = place(bouton(this, QStringLiteral("Arrêter l'importation")),
                                  "bt_arreter_importation", 442, 484, 183, 20, droite_bas);
  bt_transcrire_partiel_ =
      place(bouton(this, QString()), "bt_transcrire_partiel", 442, 392, 183, 20, droite_bas);
  table_formation_ =
      place(new ui::controle_encadrement(this), "table_formation", 20, 91, 616, 288, quatre_bords);
  // The frame around it is drawn by the window; the placeholder itself lies under the table.
  table_formation_->lower();

  setTabOrder(bt_transcrire_tout_, bt_annuler_);
  setTabOrder(bt_annuler_, bt_arreter_importation_);
  setTabOrder(bt_arreter_importation_, bt_transcrire_partiel_);

  connect(bt_nb_colonnes_affichees_, &ui::fleches_haut_bas::Up, this,
          [this] { modifier_nombre_colonnes(QStringLiteral("+")); });
  connect(bt_nb_colonnes_affichees_, &ui::fleches_haut_bas::Down, this,
          [this] { modifier_nombre_colonnes(QStringLiteral("-")); });
  // The callback is looked up at the click, so the page may fill in liaison after the window is
  // built. Calling an empty std::function would throw, hence the test.
  connect(bt_arreter_importation_, &QPushButton::clicked, this, [this] {
    if (liaison.ecourter) liaison.ecourter();
  });
  connect(bt_annuler_, &QPushButton::clicked, this, [this] { raz(); });
  connect(bt_transcrire_tout_, &QPushButton::clicked, this,
          [this] { transcrire_cacher_vider(true); });
  connect(bt_transcrire_partiel_, &QPushButton::clicked, this,
          [this] { transcrire_cacher_vider(false); });

  // Opening: the height the table falls short of the row under it, and the stop button over
  // the places of "Annuler" and "Transcrire".
  delta_h_ = tf_nb_lignes_estime_->y() - haut_ - table_->height();
  // The button was placed at y 484, below the 460-pixel area. It now runs from x 442 to 531 + 94 =
  // 625, a width of 183, over two buttons that are hidden whenever it is visible.
  bt_arreter_importation_->setGeometry(
      bt_annuler_->x(), bt_annuler_->y(),
      bt_transcrire_tout_->x() + bt_transcrire_tout_->width() - bt_annuler_->x(),
      bt_arreter_importation_->height());
  // Must come last: without it the first resizeEvent would take the whole size of the window for
  // growth and push the anchored controls away.
  taille_ = size();
}

void w_previsu_table::resizeEvent(QResizeEvent* event) {
  ui::w_secondaire::resizeEvent(event);
  // The anchors receive the change since the last event, not the total size: going from 640 to 700
  // wide passes 60. taille_ is then updated so that the same growth is not applied twice.
  suit_ancrages(width() - taille_.width(), height() - taille_.height());
  taille_ = size();
  barre_->setGeometry(0, 0, width(), haut_);
  table_formation_->resize(table_->width(), table_->height());
  // The frame around the table is drawn by the window itself, so it has to be repainted at its new
  // place.
  update();
}

void w_previsu_table::montre_boutons(etat e) {
  etat_ = e;
  const bool lecture = e == etat::lecture;
  const bool partie = e == etat::partie;
  tf_nb_lignes_estime_->setVisible(partie);
  label_nb_lignes_estime_->setVisible(partie);
  bt_transcrire_partiel_->setVisible(partie);
  bt_transcrire_partiel_->setEnabled(partie);
  bt_annuler_->setVisible(!lecture);
  bt_annuler_->setEnabled(!lecture);
  bt_transcrire_tout_->setVisible(!lecture);
  bt_transcrire_tout_->setEnabled(!lecture);
  bt_transcrire_tout_->setDefault(!lecture);
  // closeEvent tests this visibility to know whether a reading is under way, so it must follow the
  // state.
  bt_arreter_importation_->setVisible(lecture);
  bt_arreter_importation_->setEnabled(lecture);
  bt_arreter_importation_->setDefault(lecture);
  bt_nb_colonnes_affichees_->setEnabled(!lecture);
  table_->active_defilement(!lecture);
}

// At the opening size delta_h_ is 391 - 288 = 103, so the table becomes 421 - 103 = 318 high here
// and returns to 288 if terminer_importation needs the estimate row. Everything is reset before
// the window is shown, so the previous preview does not appear.
void w_previsu_table::montrer(std::int64_t index_colonne) {
  label_titre_->setText(titre_lecture());
  label_explication_->setText(explication_lecture());
  // The table reaches down over the hidden estimate row.
  table_->resize(table_->width(), tf_nb_colonnes_affiche_->y() - haut_ - delta_h_);
  table_formation_->resize(table_->width(), table_->height());
  table_->montrer(index_colonne);
  tf_nb_colonnes_affiche_->clear();
  tf_nb_colonnes_reel_->clear();
  montre_boutons(etat::lecture);
  // The first showing passes 2 and later ones pass 0; positionnee_ is not set back to false.
  if (!positionnee_) {
    montrer_amodale(2);
    positionnee_ = true;
  } else {
    montrer_amodale(0);
  }
}

void w_previsu_table::ajoute(const QList<QStringList>& enregistrements) {
  if (enregistrements.isEmpty()) return;
  for (const QStringList& e : enregistrements) table_->ajouter_array(e);
  // The counts are refreshed once per batch, not once per record.
  maj_nb_colonnes_affiche();
  tf_nb_colonnes_reel_->setText(texte_colonnes_en_lecture(modele().columnCount()));
}

void w_previsu_table::maj_nb_colonnes_affiche() {
  tf_nb_colonnes_affiche_->setText(QString::number(table_->colonnes_montrees()));
}

void w_previsu_table::terminer_importation(std::int64_t c, std::int64_t p,
                                           const QString& avertissement_codage) {
  const std::int64_t lignes = modele().nb_lignes_lues();
  // A reading stopped before its first record has nothing partial to offer, so it ends in the
  // complete state, as does one that reached 100 percent.
  if (p < 100 && lignes > 0) {
    label_titre_->setText(titre_partie());
    label_explication_->setText(explication_partie());
    tf_nb_lignes_estime_->setText(estimation_lignes(lignes, p));
    bt_transcrire_partiel_->setText(legende_transcrire_partiel(lignes));
    montre_boutons(etat::partie);
    // The table shrinks to leave the estimate row in view.
    table_->regler_hauteur(tf_nb_lignes_estime_->y() - haut_ - delta_h_);
    table_formation_->resize(table_->width(), table_->height());
  } else {
    montre_boutons(etat::complet);
  }
  tf_nb_colonnes_reel_->setText(texte_colonnes_finales(c, modele().columnCount()));
  maj_nb_colonnes_affiche();
  QStringList avis;
  // Quotes the field filled just above, so that assignment must stay before this line.
  if (c > nb_maxi_colonnes) avis << message_limite_colonnes(tf_nb_colonnes_reel_->text());
  // lignes counts all the records read, not the rows kept: 12000 records against a capacity of
  // 10000 bring this notice, and the partial button still announces 12000.
  if (lignes > modele().capacite()) avis << message_limite_lignes(lignes, modele().capacite());
  if (!avertissement_codage.isEmpty()) avis << avertissement_codage;
  if (!avis.isEmpty()) {
    bibliotheque::port_alerte().get().message(avis.join(QStringLiteral("\n\n")), QString(), 0);
  }
}

void w_previsu_table::transcrire_cacher_vider(bool tout) {
  // Called before the table is emptied, while the model still holds its rows and its count.
  if (liaison.transcrire) liaison.transcrire(tout);
  cacher_vider();
}

// Resets the model through its own montrer, passing the highlighted column back so that it
// survives. The table's count of columns shown stays as it is until the next preview.
void w_previsu_table::cacher_vider() {
  cacher();
  modele().montrer(modele().index_colonne_selectionnee());
}

// Unlike cacher_vider, this does not itself empty the model: the rows stay until the next montrer.
void w_previsu_table::raz() {
  if (liaison.raz) liaison.raz();
  cacher();
}

// When the application quits the event is accepted, so the window does not hold up the exit.
// Otherwise it is ignored, since the one instance must be hidden and not closed.
void w_previsu_table::closeEvent(QCloseEvent* event) {
  const ui::w_main* w = ui::acces::w_main_existante();
  if (w != nullptr && w->application_quitte) {
    event->accept();
    return;
  }
  event->ignore();
  if (bt_arreter_importation_->isVisible()) {
    // During the reading the close box drops the preview; the page's timer hides the window.
    if (liaison.annuler) liaison.annuler();
    return;
  }
  raz();
}

void w_previsu_table::modifier_nombre_colonnes(const QString& sens) {
  table_->modifier_nombre_colonnes(sens);
  maj_nb_colonnes_affiche();
}

}  // namespace pages::previsu
