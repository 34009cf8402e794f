// What the two file pages (data-file creation and file transcription) share of their controls,
// the column page too for some: the placing of a control at its page position, the head of the
// page, the summary of the current objective, and the menus of their help, save/restore,
// extra-columns and line-end buttons, and the line-end pop-up. The menus show through the presentation
// (ui/presentation.h).
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

#include "pages/file_pages/pages_fichiers_logique.h"
#include "ui/controls/label_lien.h"
#include "ui/controls/polices.h"

namespace pages::pages_fichiers {

// A control at its page place, inside `parent` (a group box takes its own corner off), in the
// pages' bold standard font.
template <class W>
W* place(W* w, QWidget* page, QWidget* parent, const char* nom, int x, int y, int l, int h) {
  w->setObjectName(QString::fromLatin1(nom));
  if (parent != page) {
    x -= parent->x();
    y -= parent->y();
  }
  w->setGeometry(x, y, l, h);
  w->setFont(ui::police_standard(true));
  return w;
}

// The line-end pop-up: a press shows the page's own menu instead of the list (see
// the pages' popup_fin_ligne_MouseDown); the list opens only when that fails.
// The line-end list: the mouse opens the page's own menu, whose rows follow the result
// encoding; the keys and the wheel, which step through the rows without that menu, are refused
// a row that the encoding does not offer.
class popup_fin_ligne_menu : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  std::function<bool()> MouseDown;
  // Whether a row can be chosen now (unset: every row).
  std::function<bool(int)> ligne_offerte;
  void showPopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Lets the list handle the event, then takes back a change to a row not offered.
  void change_si_offerte(const std::function<void()>& traitement);
};

// The title of the result file's frame on both file pages.
inline const QString titre_fichier_resultats = QStringLiteral("Fichier de résultats");

// The head of a page: its title and, under it, the summary of the objective (`hauteur_objectif`
// high), both in the title colour; on their right the links "Choisir le codage" and "Choisir les
// options", which show the symbology and options pages, and "Caractères acceptables", which
// holds up the note on what the current symbology takes.
struct entete_page {
  QLabel* titre;
  QLabel* objectif;
  ui::label_lien* objectif_codage;
  ui::label_lien* objectif_options;
  ui::label_post_it* caracteres_acceptables;
};
entete_page place_entete(QWidget* page, const QString& titre, int hauteur_objectif);

// The summary of the current symbology and its options (or "Codage " and its name).
QString objectif_courant();

// The help menu under `bouton`: self-training, contextual help, online documentation.
void menu_aide(QWidget* page, QPushButton* bouton);
// The save/restore menu under `bouton`.
void menu_enregistrer_restaurer(QWidget* page, QPushButton* bouton);
// The extra-columns menu: one press inverts at most one request; `champ` then names the columns.
void menu_colonnes(QWidget* page, QPushButton* bouton, demandes_colonnes& demandes,
                   QLineEdit* champ);
// The line-end menu under `fin_ligne`, the line ends the encoding cannot take greyed. False when
// it could not be shown (the list then opens).
bool menu_fin_ligne(QWidget* page, QComboBox* fin_ligne, const QString& codage);

}  // namespace pages::pages_fichiers
