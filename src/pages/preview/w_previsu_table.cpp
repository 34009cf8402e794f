#include "pages/preview/w_previsu_table.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <algorithm>

#include "settings/alerte.h"
#include "settings/bibliotheque.h"
#include "ui/controls/polices.h"

namespace previsu {

namespace {

const QColor couleur_titre{0x8C, 0x07, 0x36};

QLineEdit* champ_lecture(QWidget* parent, const char* nom, int x, int y, int l) {
  auto* c = new QLineEdit(parent);
  c->setObjectName(QString::fromLatin1(nom));
  c->setGeometry(x, y, l, 22);
  c->setReadOnly(true);
  c->setFocusPolicy(Qt::NoFocus);
  c->setAlignment(Qt::AlignCenter);
  c->setFont(ui::police_standard(true));
  QPalette p = c->palette();
  p.setColor(QPalette::Base, QColor(0xE5, 0xE5, 0xE5));
  c->setPalette(p);
  return c;
}

QPushButton* bouton(QWidget* parent, const QString& texte, const char* nom, int x, int y, int l) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->setGeometry(x, y, l, 20);
  b->setFont(ui::police_standard(true));
  return b;
}

}  // namespace

w_previsu_table* w_previsu_table::instance() {
  static w_previsu_table* fenetre = new w_previsu_table();
  return fenetre;
}

w_previsu_table::w_previsu_table(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("w_previsu_table"));
  setWindowTitle(QStringLiteral("Quorvine - Prévisualisation"));
  resize(676, 473);
  setMinimumSize(500, 300);

  label_titre_ = new QLabel(titre_lecture(), this);
  label_titre_->setObjectName(QStringLiteral("label_titre"));
  label_titre_->setGeometry(10, 4, 656, 30);
  label_titre_->setFont(ui::police(QStringLiteral("Arial"), 20, true));
  label_explication_ = new QLabel(this);
  label_explication_->setObjectName(QStringLiteral("label_explication"));
  label_explication_->setGeometry(10, 34, 656, 54);
  label_explication_->setWordWrap(true);
  label_explication_->setFont(ui::police_standard(false));
  for (QLabel* l : {label_titre_, label_explication_}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur_titre);
    l->setPalette(p);
  }

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("table"));
  table_->setModel(&modele_);
  table_->setFont(ui::police_standard(false));
  table_->verticalHeader()->setDefaultSectionSize(18);
  table_->verticalHeader()->setFont(ui::police_standard(true));
  table_->horizontalHeader()->setFont(ui::police_standard(true));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

  tf_nb_colonnes_affiche_ = champ_lecture(this, "tf_nb_colonnes_affiche", 0, 0, 44);
  tf_nb_colonnes_reel_ = champ_lecture(this, "tf_nb_colonnes_reel", 0, 0, 54);
  tf_nb_lignes_estime_ = champ_lecture(this, "tf_nb_lignes_estime", 0, 0, 100);
  label_nb_lignes_estime_ = new QLabel(QStringLiteral("Nombre de lignes estimé"), this);
  label_nb_lignes_estime_->setObjectName(QStringLiteral("label_nb_lignes_estime"));
  label_nb_lignes_estime_->setFont(ui::police_standard(true));
  bt_moins_ = bouton(this, QStringLiteral("-"), "bt_moins", 0, 0, 24);
  bt_plus_ = bouton(this, QStringLiteral("+"), "bt_plus", 0, 0, 24);
  bt_arreter_importation_ =
      bouton(this, QStringLiteral("Arrêter l'importation"), "bt_arreter_importation", 0, 0, 190);
  bt_annuler_ = bouton(this, QStringLiteral("Annuler"), "bt_annuler", 0, 0, 90);
  bt_transcrire_tout_ =
      bouton(this, QStringLiteral("Transcrire tout"), "bt_transcrire_tout", 0, 0, 150);
  bt_transcrire_partiel_ =
      bouton(this, legende_transcrire_partiel(0), "bt_transcrire_partiel", 0, 0, 190);

  connect(bt_moins_, &QPushButton::clicked, this, [this] { modifier_nombre_colonnes("-"); });
  connect(bt_plus_, &QPushButton::clicked, this, [this] { modifier_nombre_colonnes("+"); });
  connect(bt_arreter_importation_, &QPushButton::clicked, this, [this] {
    if (liaison.ecourter) liaison.ecourter();
  });
  connect(bt_annuler_, &QPushButton::clicked, this, [this] { raz(); });
  const auto transcrire = [this](bool tout) {
    hide();
    if (liaison.transcrire) liaison.transcrire(tout);
  };
  connect(bt_transcrire_tout_, &QPushButton::clicked, this, [transcrire] { transcrire(true); });
  connect(bt_transcrire_partiel_, &QPushButton::clicked, this, [transcrire] { transcrire(false); });
  montre_boutons(etat::lecture);
}

void w_previsu_table::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int w = width();
  const int h = height();
  label_titre_->setGeometry(10, 4, w - 20, 30);
  label_explication_->setGeometry(10, 34, w - 20, 54);
  const bool estimation = tf_nb_lignes_estime_->isVisible();
  const int bas_table = h - 60 - (estimation ? 30 : 0);
  table_->setGeometry(10, 92, w - 20, bas_table - 92);
  const int y1 = h - 56 - (estimation ? 30 : 0);
  bt_moins_->move(10, y1 + 1);
  tf_nb_colonnes_affiche_->move(38, y1);
  bt_plus_->move(86, y1 + 1);
  tf_nb_colonnes_reel_->move(116, y1);
  label_nb_lignes_estime_->setGeometry(10, h - 56, 200, 22);
  tf_nb_lignes_estime_->move(214, h - 56);
  const int y2 = h - 28;
  bt_arreter_importation_->move(w - 200, y2);
  bt_annuler_->move(10, y2);
  bt_transcrire_partiel_->move(w - 360, y2);
  bt_transcrire_tout_->move(w - 160, y2);
  maj_colonnes();
}

void w_previsu_table::montre_boutons(etat e) {
  etat_ = e;
  const bool lecture = e == etat::lecture;
  bt_arreter_importation_->setVisible(lecture);
  bt_arreter_importation_->setDefault(lecture);
  bt_annuler_->setVisible(!lecture);
  bt_transcrire_tout_->setVisible(!lecture);
  bt_transcrire_tout_->setDefault(!lecture);
  bt_transcrire_partiel_->setVisible(e == etat::partie);
  tf_nb_lignes_estime_->setVisible(e == etat::partie);
  label_nb_lignes_estime_->setVisible(e == etat::partie);
  bt_moins_->setEnabled(!lecture);
  bt_plus_->setEnabled(!lecture);
  resizeEvent(nullptr);
}

void w_previsu_table::montrer(std::int64_t index_colonne) {
  modele_.montrer(index_colonne);
  label_titre_->setText(titre_lecture());
  label_explication_->clear();
  colonnes_montrees_ = 1;
  colonnes_initiales_ = colonnes_initiales(table_->viewport()->width());
  tf_nb_colonnes_affiche_->setText(QStringLiteral("1"));
  tf_nb_colonnes_reel_->setText(QStringLiteral("0"));
  montre_boutons(etat::lecture);
  show();
  raise();
}

void w_previsu_table::ajoute(const QList<QStringList>& enregistrements) {
  if (enregistrements.isEmpty()) return;
  for (const QStringList& e : enregistrements) modele_.ajouter_array(e);
  const std::int64_t n = modele_.columnCount();
  const std::int64_t p = colonnes_montrees_apres_ajout(n, colonnes_montrees_, colonnes_initiales_);
  if (p != colonnes_montrees_) colonnes_montrees_ = p;
  maj_colonnes();
  table_->scrollToBottom();
  tf_nb_colonnes_affiche_->setText(QString::number(colonnes_montrees_));
  tf_nb_colonnes_reel_->setText(texte_colonnes_en_lecture(n));
}

void w_previsu_table::terminer_importation(std::int64_t c, std::int64_t p) {
  const std::int64_t lignes = modele_.nb_lignes_lues();
  if (p < 100) {
    label_titre_->setText(titre_partie());
    label_explication_->setText(explication_partie());
    tf_nb_lignes_estime_->setText(estimation_lignes(lignes, p));
    bt_transcrire_partiel_->setText(legende_transcrire_partiel(lignes));
    montre_boutons(etat::partie);
  } else {
    label_titre_->setText(titre_lecture());
    label_explication_->setText(explication_partie().replace(
        QStringLiteral("une partie du contenu"), QStringLiteral("le contenu")));
    montre_boutons(etat::complet);
  }
  tf_nb_colonnes_reel_->setText(texte_colonnes_finales(c, modele_.columnCount()));
  tf_nb_colonnes_affiche_->setText(QString::number(colonnes_montrees_));
  if (c > nb_maxi_colonnes) {
    bibliotheque::alerte_courante().message(message_limite_colonnes(tf_nb_colonnes_reel_->text()),
                                            QString(), 0);
  }
}

void w_previsu_table::cacher_vider() {
  hide();
  modele_.montrer(modele_.index_colonne_selectionnee());
}

void w_previsu_table::raz() {
  hide();
  if (liaison.raz) liaison.raz();
}

void w_previsu_table::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (etat_ == etat::lecture) {
    // During the reading the close box drops the preview.
    if (liaison.annuler) liaison.annuler();
    return;
  }
  raz();
}

void w_previsu_table::modifier_nombre_colonnes(const QString& sens) {
  const int pas = pas_nombre_colonnes(sens, colonnes_montrees_, modele_.columnCount());
  if (pas == 0) {
    bibliotheque::bips(1);
    return;
  }
  colonnes_montrees_ += pas;
  tf_nb_colonnes_affiche_->setText(QString::number(colonnes_montrees_));
  maj_colonnes();
}

void w_previsu_table::maj_colonnes() {
  // The columns shown share the table's width; the scroll bar moves by whole columns.
  const int n = modele_.columnCount();
  if (n == 0 || colonnes_montrees_ < 1) return;
  const int largeur = std::max(20, table_->viewport()->width() / int(colonnes_montrees_));
  for (int i = 0; i < n; ++i) table_->horizontalHeader()->resizeSection(i, largeur);
}

}  // namespace previsu
