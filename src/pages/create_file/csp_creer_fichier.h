// The data-file creation page (page 5, tab "Créer fichier"): the user types a fixed left part, a
// first counter, a fixed right part, a step and a number of lines, chooses the file's delimiter,
// encoding, line end, quoting and extra columns, and the page writes the file of numbered values
// with their transcriptions in the worker thread of its progress gauge; the job can be stopped and
// its next counter carried over as the next first value.
//
// The logic lives in creer_fichier_logique.h (series, checks, texts), the file pages' shared
// pages/file_pages/pages_fichiers_logique.h (columns, menus) and travail_creation.h (the job);
// this class holds the 40 controls at their fixed places and wires them to it. Reading the current
// symbology and options: the transcriber's options source and the current symbology code
// (transcription/), the extra columns offered from them (details_courants), and the objective
// summary through pages::liaisons::mention_objectif (pages/links/textes_objectif.h).
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <atomic>
#include <cstdint>
#include <functional>

#include "pages/create_file/creer_fichier_logique.h"
#include "pages/create_file/travail_creation.h"
#include "pages/file_pages/menus_pages_fichiers.h"
#include "pages/file_pages/verrou_pages_fichiers.h"
#include "transcription/classe_objet_transcripteur.h"
#include "ui/main/classe_page.h"

class QMenu;

namespace ui {
class jauge_thread_widget;
class label_lien;
class textfield_entier_positif;
class textfield_saisie;
}  // namespace ui

namespace pages::creer_fichier {

class csp_creer_fichier : public ui::classe_page, public pages_fichiers::page_creation_fichier {
  Q_OBJECT
 public:
  enum enum_stade_creer : std::int64_t {
    inactif = 0,
    creation_en_cours = 1,
    creation_terminee = 2
  };

  explicit csp_creer_fichier(QWidget* parent = nullptr);
  ~csp_creer_fichier() override;

  // The page protocol.
  void import_export_parametres(const QString& contexte, parametres::sens_echange sens) override;
  void maj_depuis(parametres::motif_maj origine) override;
  void montrer() override;
  bool quitter() override;
  bool interface_active() const override;
  void definit_interface_active(bool actif) override;
  // The file transcription page locks this page through it (pages_fichiers::page_creation_fichier).
  void desactive_annuler() override { bt_annuler_->setEnabled(false); }

  // Checks the inputs and prepares a creation; false (after its message) on the first failure.
  virtual bool verifie_prepare_saisies();

  // Control accessors.
  QGroupBox* gb_resultat() const { return gb_resultat_; }
  ui::textfield_saisie* tf_gauche() const { return tf_gauche_; }
  ui::textfield_entier_positif* tf_variable() const { return tf_variable_; }
  ui::textfield_saisie* tf_droite() const { return tf_droite_; }
  QLineEdit* tf_tout_premier() const { return tf_tout_premier_; }
  QComboBox* popup_delimiteur_final() const { return popup_delimiteur_final_; }
  QComboBox* popup_codage_final() const { return popup_codage_final_; }
  pages_fichiers::popup_fin_ligne_menu* popup_fin_ligne() const { return popup_fin_ligne_; }
  QComboBox* popup_guillemets() const { return popup_guillemets_; }
  QPushButton* bt_colonnes_a_ajouter() const { return bt_colonnes_a_ajouter_; }
  QLineEdit* tf_colonnes_a_ajouter() const { return tf_colonnes_a_ajouter_; }
  ui::textfield_entier_positif* tf_increment() const { return tf_increment_; }
  QCheckBox* cb_arret_sur_erreur() const { return cb_arret_sur_erreur_; }
  ui::textfield_entier_positif* tf_nb_lignes() const { return tf_nb_lignes_; }
  QCheckBox* cb_memoriser_derniere_valeur() const { return cb_memoriser_derniere_valeur_; }
  QLineEdit* tf_tout_dernier() const { return tf_tout_dernier_; }
  QPushButton* bt_creer() const { return bt_creer_; }
  QPushButton* bt_enregistrer_restaurer() const { return bt_enregistrer_restaurer_; }
  QPushButton* bt_aide() const { return bt_aide_; }
  QPushButton* bt_annuler() const { return bt_annuler_; }
  ui::label_lien* lien_objectif_codage() const { return lien_objectif_codage_; }
  ui::label_lien* lien_objectif_options() const { return lien_objectif_options_; }
  ui::label_lien* lien_caracteres_acceptables() const { return lien_caracteres_acceptables_; }
  QLabel* label_titre() const { return label_titre_; }
  QLabel* label_objectif() const { return label_objectif_; }
  ui::jauge_thread_widget* jt_creer() const { return jt_creer_; }

  // State read by tests and by the file transcription page.
  std::int64_t stade() const { return stade_.load(); }
  const serie& valeurs() const { return serie_; }
  const pages_fichiers::colonnes_ajoutees& colonnes() const { return colonnes_; }
  const pages_fichiers::demandes_colonnes& demandes() const { return demandes_; }
  bool arret_sur_erreur() const { return arret_sur_erreur_; }
  bool memoriser_derniere_valeur() const { return memoriser_derniere_valeur_; }
  const issue_creation& derniere_issue() const { return issue_; }

  // Handlers (public so that the menus and tests reach them as the controls do).
  void bt_creer_Action();
  void bt_annuler_Action();
  bool popup_fin_ligne_MouseDown();
  bool bt_colonnes_a_ajouter_MouseDown();
  bool bt_aide_MouseDown();
  bool bt_enregistrer_restaurer_MouseDown();

 protected:
  void init_formation_page(QString& message, QString& url) override;
  void init_formation_controles() override;
  void ouverture() override;

 private:
  void CreateControls();
  void lancer_action();
  QString choisir_verifier_ecriture();
  void jt_creer_Timer();
  void popup_codage_final_Change();
  void tf_increment_TextChange();
  void tf_nb_lignes_TextChange();
  void donne_focus(const verdict_saisies& v);
  // The symbology and options pages follow the lock.
  void active_pages_codage(bool actif);

  QGroupBox* gb_premiere_ligne_ = nullptr;
  QGroupBox* gb_resultat_ = nullptr;
  QGroupBox* gb_lignes_suivantes_ = nullptr;
  QGroupBox* gb_derniere_ligne_ = nullptr;
  ui::textfield_saisie* tf_gauche_ = nullptr;
  ui::textfield_entier_positif* tf_variable_ = nullptr;
  ui::textfield_saisie* tf_droite_ = nullptr;
  QLineEdit* tf_tout_premier_ = nullptr;
  QLabel* label_gauche_ = nullptr;
  QLabel* label_droite_ = nullptr;
  QLabel* label_variable_ = nullptr;
  QLabel* label_tout_premier_ = nullptr;
  QComboBox* popup_delimiteur_final_ = nullptr;
  QComboBox* popup_codage_final_ = nullptr;
  pages_fichiers::popup_fin_ligne_menu* popup_fin_ligne_ = nullptr;
  QComboBox* popup_guillemets_ = nullptr;
  QPushButton* bt_colonnes_a_ajouter_ = nullptr;
  QLabel* label_codage_final_ = nullptr;
  QLabel* label_guillemets_ = nullptr;
  QLabel* label_delimiteur_final_ = nullptr;
  QLabel* label_fin_ligne_ = nullptr;
  QLineEdit* tf_colonnes_a_ajouter_ = nullptr;
  ui::textfield_entier_positif* tf_increment_ = nullptr;
  QCheckBox* cb_arret_sur_erreur_ = nullptr;
  QLabel* label_increment_ = nullptr;
  ui::textfield_entier_positif* tf_nb_lignes_ = nullptr;
  QCheckBox* cb_memoriser_derniere_valeur_ = nullptr;
  QLineEdit* tf_tout_dernier_ = nullptr;
  QLabel* label_nb_lignes_ = nullptr;
  QLabel* label_tout_dernier_ = nullptr;
  QPushButton* bt_creer_ = nullptr;
  QPushButton* bt_enregistrer_restaurer_ = nullptr;
  QPushButton* bt_aide_ = nullptr;
  QPushButton* bt_annuler_ = nullptr;
  ui::label_lien* lien_objectif_codage_ = nullptr;
  QLabel* label_titre_ = nullptr;
  QLabel* label_objectif_ = nullptr;
  ui::jauge_thread_widget* jt_creer_ = nullptr;
  ui::label_lien* lien_objectif_options_ = nullptr;
  ui::label_lien* lien_caracteres_acceptables_ = nullptr;

  // The page's properties.
  serie serie_;
  pages_fichiers::colonnes_ajoutees colonnes_;
  pages_fichiers::demandes_colonnes demandes_;
  bool arret_sur_erreur_ = false;
  bool memoriser_derniere_valeur_ = false;
  transcription::classe_objet_transcripteur objet_transcripteur_;
  // What the running job reads and writes.
  plan_creation plan_;
  issue_creation issue_;
  std::atomic<std::int64_t> stade_{inactif};
};

}  // namespace pages::creer_fichier
