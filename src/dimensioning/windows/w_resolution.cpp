/*
 * Puts a combo box and an editor window in front of the resolution models. User actions go to the
 * model first, then recopie writes the model's rows and selection, and the editor's field and
 * button states, back into the widgets, so what shows is the model's answer. Both classes raise
 * recopie_en_cours_ while they write, so that their own updates are not taken for the user's.
 * Choosing "Autre..." in a pop-up brings up the one shared window, which writes back into the list
 * it was opened for.
 */
#include "dimensioning/windows/w_resolution.h"

#include <QMouseEvent>
#include <QPointer>

#include "ui/controls/polices.h"
#include "ui/presentation.h"

namespace dimensionnement {

// ---- pop-up ----

popup_resolution::popup_resolution(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("popup_resolution"));
  setFont(ui::police_standard());
  modele.modifiee = [this] { recopie(); };
  modele.change = [this] { emit Change(); };
  modele.presse_souris = [this] { emit MouseDown(); };
  modele.montre_editeur = [](liste_resolutions& l) { acces::w_resolution().montrer(l); };
  recopie();
  // modifiee is already set, so the "Autre..." row appended here reaches the combo box at once.
  modele.ouvre();
  // A row chosen by the user goes to the model, which tells the owner.
  connect(this, &QComboBox::activated, this, [this](int ligne) {
    if (recopie_en_cours_) return;
    modele.choisit_ligne(ligne);
    // Qt has already moved the combo box to the clicked row; the model may have settled on
    // another, as after "Autre...".
    recopie();
  });
}

void popup_resolution::recopie() {
  recopie_en_cours_ = true;
  const QSignalBlocker bloque(this);
  if (QStringList(modele.lignes()) != [this] {
        QStringList l;
        for (int i = 0; i < count(); ++i) l << itemText(i);
        return l;
      }()) {
    clear();
    addItems(modele.lignes());
  }
  // Comes after the rows, because clear and addItems move the current index themselves; -1 shows
  // no selection.
  setCurrentIndex(modele.ligne_choisie());
  recopie_en_cours_ = false;
}

void popup_resolution::mousePressEvent(QMouseEvent* event) {
  // Goes first, because the base class opens the menu: the value remembered for going back must be
  // the one before the choice.
  modele.presse();
  QComboBox::mousePressEvent(event);
}

void popup_resolution::showPopup() {
  recopie();
  QComboBox::showPopup();
}

// ---- editor ----

w_resolution::w_resolution() {
  setWindowTitle(QStringLiteral("Quorvine"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowModality(Qt::ApplicationModal);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
  setPalette(p);
  setFixedSize(294, 243);
  label_resolutions =
      new QLabel(QStringLiteral("Menu «\u00A0Résolution d'impression\u00A0»"), this);
  label_resolutions->setFont(ui::police_standard(true));
  label_resolutions->setGeometry(19, 11, 266, 20);
  lb_valeurs = new QListWidget(this);
  lb_valeurs->setFont(ui::police_standard());
  lb_valeurs->setGeometry(20, 37, 141, 186);
  lb_valeurs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lb_valeurs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto bouton = [this](const QString& texte, int haut) {
    auto* b = new QPushButton(texte, this);
    b->setFont(ui::police_standard(true));
    b->setGeometry(187, haut, 87, 20);
    // Keeps Enter in a dialog from pressing one of these buttons.
    b->setAutoDefault(false);
    return b;
  };
  bt_ajouter = bouton(QStringLiteral("Ajouter"), 68);
  bt_modifier = bouton(QStringLiteral("Modifier"), 99);
  bt_supprimer = bouton(QStringLiteral("Supprimer"), 129);
  bt_annuler = bouton(QStringLiteral("Annuler"), 172);
  bt_ok = bouton(QStringLiteral("OK"), 203);
  chn_resolution = new ui::textfield_reel_positif(this);
  chn_resolution->setFont(ui::police_standard());
  chn_resolution->setGeometry(190, 37, 84, 21);
  chn_resolution->nb_maxi_chiffres_entiers = 4;
  chn_resolution->nb_maxi_chiffes_decimaux = 2;
  setTabOrder(lb_valeurs, bt_ajouter);

  connect(lb_valeurs, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
    modele.clic_ligne(lb_valeurs->row(item));
    recopie();
  });
  connect(lb_valeurs, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (modele.double_clic(lb_valeurs->row(item))) hide();
  });
  connect(chn_resolution, &ui::textfield_reel_positif::TextChange, this, [this] {
    // A text written by recopie is not typing: passed on, it would switch OK and Supprimer off
    // right after a row was clicked.
    if (recopie_en_cours_) return;
    modele.texte_change(chn_resolution->text());
    recopie();
  });
  connect(bt_ajouter, &QPushButton::clicked, this, [this] {
    modele.bt_ajouter();
    recopie();
  });
  connect(bt_modifier, &QPushButton::clicked, this, [this] {
    modele.bt_modifier();
    recopie();
  });
  connect(bt_supprimer, &QPushButton::clicked, this, [this] {
    modele.bt_supprimer();
    recopie();
  });
  // Hides without valider, so the edited copy is dropped and the pop-up keeps its rows.
  connect(bt_annuler, &QPushButton::clicked, this, &QWidget::hide);
  connect(bt_ok, &QPushButton::clicked, this, [this] { valide_et_cache(); });
  recopie();
}

void w_resolution::recopie() {
  recopie_en_cours_ = true;
  QStringList actuelles;
  for (int i = 0; i < lb_valeurs->count(); ++i) actuelles << lb_valeurs->item(i)->text();
  if (actuelles != modele.lignes) {
    lb_valeurs->clear();
    lb_valeurs->addItems(modele.lignes);
  }
  if (modele.choisie >= 0)
    lb_valeurs->setCurrentRow(modele.choisie);
  else
    lb_valeurs->clearSelection();
  // Left alone when equal, so the cursor keeps its place while the user types.
  if (chn_resolution->text() != modele.champ) chn_resolution->setText(modele.champ);
  bt_ajouter->setEnabled(modele.ajouter);
  bt_modifier->setEnabled(modele.modifier);
  bt_supprimer->setEnabled(modele.supprimer);
  bt_ok->setEnabled(modele.ok);
  recopie_en_cours_ = false;
}

void w_resolution::valide_et_cache() {
  modele.valider();
  hide();
}

void w_resolution::montrer(liste_resolutions& liste) {
  modele.ouvre(liste);
  recopie();
  chn_resolution->setFocus();
  // Must not return before the window hides: chemin_editeur reads the list's rows and value right
  // after.
  montrer_modale(1);
}

void w_resolution::montree_modale() { ui::port_presentation().get().repond_resolution(*this); }

dimensionnement::w_resolution& acces::w_resolution() {
  // QPointer turns null if the window is deleted, and the next call then builds a new one.
  static QPointer<dimensionnement::w_resolution> w;
  if (!w) w = new dimensionnement::w_resolution;
  return *w;
}

}  // namespace dimensionnement
