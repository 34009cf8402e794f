// The printer resolution list as a pop-up menu (`popup_resolution`) and its editor window
// (`w_resolution`). Both mirror the models of liste_resolutions.h: the widgets show the rows and
// pass the user's actions on; the models decide.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "dimensioning/liste_resolutions.h"
#include "ui/controls/champs_nombres.h"
#include "ui/windows/w_secondaire.h"

namespace dimensionnement {

class popup_resolution : public QComboBox {
  Q_OBJECT
 public:
  explicit popup_resolution(QWidget* parent = nullptr);
  liste_resolutions modele;

 signals:
  void Change();
  void MouseDown();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void showPopup() override;

 private:
  void recopie();
  bool recopie_en_cours_ = false;
};

class w_resolution : public ui::w_secondaire {
  Q_OBJECT
 public:
  w_resolution();

  QLabel* label_resolutions;
  QListWidget* lb_valeurs;
  QPushButton* bt_ajouter;
  QPushButton* bt_modifier;
  QPushButton* bt_supprimer;
  QPushButton* bt_annuler;
  QPushButton* bt_ok;
  ui::textfield_reel_positif* chn_resolution;

  editeur_resolutions modele;

  // Opens the editor for `liste` and returns once it is hidden.
  void montrer(liste_resolutions& liste);

 protected:
  void montree_modale() override;

 private:
  void recopie();
  void valide_et_cache();
  bool recopie_en_cours_ = false;
};

// The program's one editor, created hidden on first use.
namespace acces {
dimensionnement::w_resolution& w_resolution();
}  // namespace acces

}  // namespace dimensionnement
