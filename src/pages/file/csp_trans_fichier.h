// The file transcription page (page 4, tab of the data files): the user sets how the data file is
// split (delimiter, column to transcribe, encoding), whether the transcription is added as a new
// column or replaces the column, and the result file's form (delimiter, encoding, line end,
// quoting, extra columns); a press on "Transcrire un fichier" checks these, asks for the data file
// and the result file, and transcribes every record in the worker thread of the page's gauge,
// optionally after a preview of the file's rows in the preview window.
//
// The logic lives in trans_fichier_logique.h (plan, names, records, texts), travail_
// transcription.h (the job) and travail_previsu.h (the preview reading); this class holds the
// controls and wires them to it. Both jobs run on the gauge's worker; var_stade says which.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <atomic>
#include <cstdint>
#include <memory>

#include "pages/file/trans_fichier_logique.h"
#include "pages/file/travail_previsu.h"
#include "pages/file/travail_transcription.h"
#include "pages/file_pages/menus_pages_fichiers.h"
#include "pages/file_pages/verrou_pages_fichiers.h"
#include "transcription/classe_objet_transcripteur.h"
#include "ui/main/classe_page.h"

namespace datafiles {
class ArrayInputStream;
}
namespace pages::previsu {
class w_previsu_table;
}
namespace ui {
class jauge_thread_widget;
class label_lien;
class textfield_entier_positif;
}  // namespace ui

namespace pages::trans_fichier {

class csp_trans_fichier : public ui::classe_page {
  Q_OBJECT
 public:
  explicit csp_trans_fichier(QWidget* parent = nullptr);
  ~csp_trans_fichier() override;

  // The page protocol.
  void import_export_parametres(const QString& contexte, parametres::sens_echange sens) override;
  void maj_depuis(parametres::motif_maj origine) override;
  bool quitter() override;
  bool interface_active() const override;
  void definit_interface_active(bool actif);

  void definit_nb_lignes_a_transcrire(std::int64_t n);

  // Handlers (public so that menus and tests reach them as the controls do).
  void bt_transcrire_Action();
  void bt_annuler_Action();
  // The data file chosen some other way than the dialog (a drop): the same road.
  void drop_fichier(const QString& fichier);
  // Asks for the result file and starts the job (also from the preview window).
  void lancer_transcription();
  void previsu_ecourter();
  void previsu_annuler();

  // State read by tests.
  enum_stade_fichier var_stade() const { return enum_stade_fichier(stade_.load()); }
  enum_fin_previsu fin_previsu() const { return enum_fin_previsu(fin_previsu_.load()); }
  bool quantite_restreinte() const { return quantite_restreinte_; }
  const plan_colonnes& plan() const { return plan_.colonnes; }
  const issue_transcription& derniere_issue() const { return issue_; }

  // Control accessors.
  QComboBox* popup_delimiteur_origine() const { return popup_delimiteur_origine_; }
  ui::textfield_entier_positif* tf_numero_colonne() const { return tf_numero_colonne_; }
  QComboBox* popup_codage_origine() const { return popup_codage_origine_; }
  QCheckBox* cb_previsualiser() const { return cb_previsualiser_; }
  QLabel* label_numero_colonne() const { return label_numero_colonne_; }
  QComboBox* popup_transcription() const { return popup_transcription_; }
  QCheckBox* cb_erreur_sur_vierge() const { return cb_erreur_sur_vierge_; }
  QCheckBox* cb_arret_sur_erreur() const { return cb_arret_sur_erreur_; }
  QComboBox* popup_delimiteur_final() const { return popup_delimiteur_final_; }
  QComboBox* popup_codage_final() const { return popup_codage_final_; }
  pages::pages_fichiers::popup_fin_ligne_menu* popup_fin_ligne() const { return popup_fin_ligne_; }
  QComboBox* popup_guillemets() const { return popup_guillemets_; }
  QPushButton* bt_colonnes_a_ajouter() const { return bt_colonnes_a_ajouter_; }
  QLineEdit* tf_colonnes_a_ajouter() const { return tf_colonnes_a_ajouter_; }
  QPushButton* bt_transcrire() const { return bt_transcrire_; }
  QPushButton* bt_enregistrer_restaurer() const { return bt_enregistrer_restaurer_; }
  QPushButton* bt_aide() const { return bt_aide_; }
  QPushButton* bt_annuler() const { return bt_annuler_; }
  QLabel* label_titre() const { return label_titre_; }
  QLabel* label_objectif() const { return label_objectif_; }
  ui::jauge_thread_widget* jt_transcrire() const { return jt_transcrire_; }

 protected:
  void init_formation_page(QString& message, QString& url) override;
  void init_formation_controles() override;

 private:
  void CreateControls();
  bool verifie_prepare_saisies();
  QString choisir_verifier_ecriture();
  void verifie_codage_entree(const QString& nom_codage);
  void lancer_previsualisation();
  void jt_transcrire_Run();
  void jt_transcrire_Timer();
  void previsu_timer();
  void transcription_timer();
  void popup_delimiteur_origine_Change();
  void popup_codage_final_Change();
  void active_pages_codage(bool actif);
  // Back to rest from a preview: window hidden and emptied, gauge ended, page unlocked.
  void fin_previsu_repos();

  QGroupBox* gb_donnees_ = nullptr;
  QComboBox* popup_delimiteur_origine_ = nullptr;
  ui::textfield_entier_positif* tf_numero_colonne_ = nullptr;
  QComboBox* popup_codage_origine_ = nullptr;
  QCheckBox* cb_previsualiser_ = nullptr;
  QLabel* label_delimiteur_origine_ = nullptr;
  QLabel* label_numero_colonne_ = nullptr;
  QLabel* label_codage_origine_ = nullptr;
  QGroupBox* gb_transcription_ = nullptr;
  QComboBox* popup_transcription_ = nullptr;
  QCheckBox* cb_erreur_sur_vierge_ = nullptr;
  QCheckBox* cb_arret_sur_erreur_ = nullptr;
  QLabel* label_action_ = nullptr;
  QGroupBox* gb_resultat_ = nullptr;
  QComboBox* popup_delimiteur_final_ = nullptr;
  QComboBox* popup_codage_final_ = nullptr;
  pages::pages_fichiers::popup_fin_ligne_menu* popup_fin_ligne_ = nullptr;
  QComboBox* popup_guillemets_ = nullptr;
  QPushButton* bt_colonnes_a_ajouter_ = nullptr;
  QLineEdit* tf_colonnes_a_ajouter_ = nullptr;
  QPushButton* bt_transcrire_ = nullptr;
  QPushButton* bt_enregistrer_restaurer_ = nullptr;
  QPushButton* bt_aide_ = nullptr;
  ui::label_lien* lien_objectif_codage_ = nullptr;
  QLabel* label_titre_ = nullptr;
  QLabel* label_objectif_ = nullptr;
  QPushButton* bt_annuler_ = nullptr;
  ui::jauge_thread_widget* jt_transcrire_ = nullptr;
  ui::label_lien* lien_objectif_options_ = nullptr;
  ui::label_lien* lien_caracteres_acceptables_ = nullptr;
  pages::previsu::w_previsu_table* previsu_ = nullptr;
  // The creation page's link to this page (pages/file_pages/verrou_pages_fichiers.h).
  std::unique_ptr<pages::pages_fichiers::liaison_page_transcription_fichier> lien_creation_;

  // The page's properties.
  pages::pages_fichiers::demandes_colonnes demandes_;
  QString fi_lecture_trans_;
  bool quantite_restreinte_ = false;
  // What the running job reads and writes (set before the worker starts).
  std::unique_ptr<datafiles::ArrayInputStream> buffer_lecture_;
  transcription::classe_objet_transcripteur objet_transcripteur_;
  plan_transcription plan_;
  issue_transcription issue_;
  issue_previsu issue_previsu_;
  file_previsu t_tableaux_a_afficher_;
  std::atomic<int> stade_{stade_repos};
  std::atomic<int> fin_previsu_{fin_previsu_annulee};
};

}  // namespace pages::trans_fichier
