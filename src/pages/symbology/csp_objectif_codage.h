// The symbology choice page (page 0, tab "Choisir codage"): one catalogue row at a time, with its
// name, example picture and note, usage and content texts and help link. The arrows step through
// the rows, the button "Codage" and the name field open the chooser menu (by name, family, usage,
// keyword). Neither changes the current symbology: the row shown becomes numero_codage only when
// teste_valide_saisie accepts it, which the main window asks as the page is left.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdint>
#include <functional>

#include "pages/links/pages_objectif.h"
#include "pages/links/textes_objectif.h"
#include "pages/symbology/objectif_codage_logique.h"
#include "ui/controls/fleches.h"
#include "ui/controls/label_lien.h"
#include "ui/main/classe_page.h"
#include "ui/main/interfaces_pages.h"

namespace pages::objectif {

// A button or field that reports a mouse press instead of handling it (the chooser opens there).
class bouton_menu : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
 signals:
  void MouseDown();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

class champ_menu : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;
 signals:
  void MouseDown();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// The example picture's canvas: it shows the catalogue picture of its file as its backdrop. The
// picture is drawn when the canvas is first painted with that file, so that a page built at
// start-up behind another one costs nothing until it is shown.
class canvas_image : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  QString fichier() const { return fichier_; }
  void definit_fichier(const QString& fichier);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString fichier_;
};

// The QMenu tree of a chooser menu; each choice's action carries its caption and tag as its data
// (a list of two texts).
void remplit_menu(QMenu& menu, const item_menu& item);

class csp_objectif_codage : public ui::classe_page,
                            public ui::interface_codage,
                            public pages::liaisons::description_caracteres_acceptables,
                            public pages::liaisons::page_codage {
  Q_OBJECT
 public:
  explicit csp_objectif_codage(QWidget* parent = nullptr);
  ~csp_objectif_codage() override;

  // Page protocol.
  bool teste_valide_saisie(bool silencieux) override;
  void maj_depuis(parametres::motif_maj origine) override;
  void activer_interface(std::int64_t actif) override;

  // The chooser at the screen point (x, y), and the steps of the arrows.
  void menu_codage(int x, int y);
  void bt_surf_Up();
  void bt_surf_Down();
  void lien_web_Action();
  // Shows the row of the chosen item (nothing for an item that leads to no row).
  void applique_choix(const item_menu& choix);

  // The content text of the row shown, as the catalogue holds it but with the system's line ends
  // (the text area's own text turns no-break spaces into spaces); empty before the first refresh.
  QString texte_contenu() const override;
  // The file creation page's help on acceptable characters begins with this description.
  QString texte_caracteres_acceptables() const override { return texte_contenu(); }
  // The symbology shown, as its name field says (pages::liaisons::page_codage).
  QString nom_codage_affiche() const override { return tf_codage_->text(); }

  std::int64_t indice_codage = 0;
  std::int64_t nb_lignes_dictionnaires = 0;

  QLabel* label_titre() const { return label_titre_; }
  bouton_menu* bt_codage() const { return bt_codage_; }
  champ_menu* tf_codage() const { return tf_codage_; }
  ui::fleches_haut_bas* bt_surf() const { return bt_surf_; }
  ui::label_lien* lien_objectif_options() const { return lien_objectif_options_; }
  canvas_image* image_exemple() const { return image_exemple_; }
  QLabel* label_legende() const { return label_legende_; }
  QPlainTextEdit* ta_usage() const { return ta_usage_; }
  ui::label_lien* lien_web() const { return lien_web_; }
  QPushButton* bt_aide() const { return bt_aide_; }

 protected:
  void init_formation_page(QString& message, QString& url) override;
  void init_formation_controles() override;
  void ouverture() override;

 private:
  QLabel* label_titre_;
  bouton_menu* bt_codage_;
  champ_menu* tf_codage_;
  ui::fleches_haut_bas* bt_surf_;
  ui::label_lien* lien_objectif_options_;
  canvas_image* image_exemple_;
  QLabel* label_legende_;
  QPlainTextEdit* ta_usage_;
  QPlainTextEdit* ta_contenu_;
  ui::label_lien* lien_web_;
  QPushButton* bt_aide_;
};

}  // namespace pages::objectif
