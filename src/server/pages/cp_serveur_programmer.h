// The client programming page (page 12, full window): for the programmers of client software of
// the server function. From the encoding, the line end, the process number and the values typed
// here, and from the current symbology and options (the server's parameter word), it writes
// sample instruction files, puts sample command lines, the parameter word and paths on the
// clipboard, runs an instruction file as a test through the server engine, and opens the
// server's folders and online documentation. Nothing typed here is saved: each launch starts
// from "Windows Latin 1", CR LF and process number 1.
//
// The logic is in pages_serveur_logique.h; the dialogs and the desktop go through liens_serveur.h.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "server/pages/pages_serveur_logique.h"
#include "ui/main/classe_page.h"
#include "ui/main/interfaces_pages.h"

namespace pages::pages_fichiers {
class popup_fin_ligne_menu;
}
namespace ui {
class label_lien;
class textarea_saisie;
class textfield_entier_positif;
}  // namespace ui

namespace serveur::pages {

class cp_serveur_programmer : public ui::classe_page, public ui::interface_programmeur {
  Q_OBJECT
 public:
  explicit cp_serveur_programmer(QWidget* parent = nullptr);

  void maj_depuis(parametres::motif_maj origine) override;
  void executer_fichier_instructions() override;

  // The operations of the two menus.
  void obtenir_fichier_instructions();
  void obtenir_clipboard_instructions(QChar mode);
  void obtenir_parametre_transcription();
  bool verifie_saisies(QChar mode);
  void obtenir_clipboard_path();
  void transmet_chemin_exe();
  void transmet_chemin(const QString& genre);
  void transmet_chemin_par_dossier_serveur(const QString& genre);

  // The handlers of the buttons and links (a press on a bevel button pops its menu up).
  bool bt_obtenir_exemples_MouseDown();
  bool bt_obtenir_autres_MouseDown();
  bool bt_programmer_MouseDown();
  bool popup_fin_ligne_MouseDown();
  void popup_encodage_Change();
  void cb_afficher_ligne_commande_Action();

  // What the inputs hold now.
  QString texte_encodage() const;
  QString tag_fin_de_ligne() const;

  // Control accessors.
  QGroupBox* gb_obtention() const { return gb_obtention_; }
  QComboBox* popup_encodage() const { return popup_encodage_; }
  ::pages::pages_fichiers::popup_fin_ligne_menu* popup_fin_ligne() const { return popup_fin_ligne_; }
  QLabel* label_fin_ligne() const { return label_fin_ligne_; }
  ui::textarea_saisie* ta_info_a_coder() const { return ta_info_a_coder_; }
  ui::label_lien* lien_objectif_codage() const { return lien_objectif_codage_; }
  ui::label_lien* lien_objectif_options() const { return lien_objectif_options_; }
  ui::label_lien* lien_caracteres_acceptables() const { return lien_caracteres_acceptables_; }
  ui::textfield_entier_positif* tf_numero_client() const { return tf_numero_client_; }
  QPushButton* bt_obtenir_exemples() const { return bt_obtenir_exemples_; }
  QLabel* label_objectif() const { return label_objectif_; }
  QLabel* label_titre() const { return label_titre_; }
  ui::label_lien* lien_dossiers() const { return lien_dossiers_; }
  ui::label_lien* lien_revenir() const { return lien_revenir_; }
  QPushButton* bt_aide() const { return bt_aide_; }
  ui::label_lien* lien_exemples_evaluation() const { return lien_exemples_evaluation_; }
  QPushButton* bt_obtenir_autres() const { return bt_obtenir_autres_; }
  QCheckBox* cb_afficher_ligne_commande() const { return cb_afficher_ligne_commande_; }
  QPushButton* bt_programmer() const { return bt_programmer_; }
  ui::label_lien* lien_serveur_documentation() const { return lien_serveur_documentation_; }

 protected:
  void init_formation_page(QString& message, QString& url) override;
  void init_formation_controles() override;

 private:
  void cree_controles();
  void lie_controles();
  // Shows a path text with "OK" and the transfer button; copies it only on the transfer button.
  void propose_transfert(const QString& texte);

  QGroupBox* gb_obtention_ = nullptr;
  QComboBox* popup_encodage_ = nullptr;
  QLabel* label_codage_ = nullptr;
  ::pages::pages_fichiers::popup_fin_ligne_menu* popup_fin_ligne_ = nullptr;
  QLabel* label_fin_ligne_ = nullptr;
  ui::textarea_saisie* ta_info_a_coder_ = nullptr;
  QLabel* label_info_a_coder_ = nullptr;
  ui::label_lien* lien_objectif_codage_ = nullptr;
  ui::label_lien* lien_objectif_options_ = nullptr;
  ui::label_lien* lien_caracteres_acceptables_ = nullptr;
  QLabel* label_numero_client_ = nullptr;
  ui::textfield_entier_positif* tf_numero_client_ = nullptr;
  QPushButton* bt_obtenir_exemples_ = nullptr;
  QLabel* label_objectif_ = nullptr;
  QLabel* label_titre_ = nullptr;
  ui::label_lien* lien_dossiers_ = nullptr;
  ui::label_lien* lien_revenir_ = nullptr;
  QPushButton* bt_aide_ = nullptr;
  ui::label_lien* lien_exemples_evaluation_ = nullptr;
  QPushButton* bt_obtenir_autres_ = nullptr;
  QCheckBox* cb_afficher_ligne_commande_ = nullptr;
  QPushButton* bt_programmer_ = nullptr;
  ui::label_lien* lien_serveur_documentation_ = nullptr;
};

}  // namespace serveur::pages
