// The clipboard column page (page 3, tab "Transcrire colonne"): the user copies a column from a
// spreadsheet, imports it from the clipboard into the page's list, transcribes every value in the
// background, walks the rows in error with the arrows, edits cells, and exports the results back
// to the clipboard as text, RTF or HTML.
//
// The logic lives in trans_colonne_logique.h (texts, rules, menus), travail_colonne.h (the shared
// state and the worker's steps) and presse_papier_colonne.h (the clipboard under its MIME types);
// this class holds the twenty controls at their fixed places and wires them to it.
//
// Threads: the job runs in the worker of the gauge jt_colonnes. The worker touches no control and
// no clipboard: lancer_action reads the clipboard before the job starts, the export's last tick
// puts the composed export on it, and the display steps (jt_colonnes_Timer) copy into the list
// what the worker has appended. While a job runs every command of the page, the Edit menu's
// included, does nothing and its items are disabled.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>
#include <utility>

#include "pages/column/liste_colonnes.h"
#include "pages/column/trans_colonne_logique.h"
#include "pages/column/travail_colonne.h"
#include "platform/port.h"
#include "transcription/classe_objet_transcripteur.h"
#include "ui/controls/fleches.h"
#include "ui/main/classe_page.h"

class QMenu;

namespace ui {
class jauge_thread_widget;
class label_lien;
class label_post_it;
}  // namespace ui

namespace pages::colonne {

class csp_trans_colonne : public ui::classe_page {
  Q_OBJECT
 public:
  explicit csp_trans_colonne(QWidget* parent = nullptr);
  ~csp_trans_colonne() override;

  // The page protocol.
  void import_export_parametres(const QString& contexte, parametres::sens_echange sens) override;
  void maj_depuis(parametres::motif_maj origine) override;
  void montrer() override;
  bool quitter() override;
  bool interface_active() const override;
  void definit_interface_active(bool actif);
  bool etat_edition(const QString& nom, bool& actif) const override;
  bool commande_edition(const QString& nom) override;

  // Starts the operation named (sets `action`, then lancer_action).
  void lance(const QString& action);
  void lancer_action();
  void raz_transcription();
  void erreurs_maj();
  void montre_erreur(entier sens);
  void retranscrire_ligne_et_exporter_eventuellement(entier ligne);
  void previsualiser_presse_papier();

  // Control accessors.
  QLabel* label_titre() const { return label_titre_; }
  liste_colonnes* lb_colonnes() const { return lb_colonnes_; }
  QPushButton* bt_action() const { return bt_action_; }
  ui::fleches_haut_bas* bt_erreurs() const { return bt_erreurs_; }
  QLineEdit* tf_nombre_erreurs() const { return tf_nombre_erreurs_; }
  QLabel* label_nombre_erreurs() const { return label_nombre_erreurs_; }
  QLabel* label_objectif() const { return label_objectif_; }
  ui::label_lien* lien_objectif_codage() const { return lien_objectif_codage_; }
  QPushButton* bt_annuler() const { return bt_annuler_; }
  QPushButton* bt_aide() const { return bt_aide_; }
  ui::jauge_thread_widget* jt_colonnes() const { return jt_colonnes_; }
  QLabel* label_mention() const { return label_mention_; }
  ui::label_lien* lien_objectif_options() const { return lien_objectif_options_; }
  ui::label_post_it* lien_caracteres_acceptables() const { return lien_caracteres_acceptables_; }
  QComboBox* popup_format() const { return popup_format_; }
  QLabel* label_presse_papier() const { return label_presse_papier_; }
  ui::label_lien* lien_corps_fractionnaire() const { return lien_corps_fractionnaire_; }
  ui::label_lien* lien_police_corps() const { return lien_police_corps_; }
  QComboBox* popup_protection_texte() const { return popup_protection_texte_; }
  ui::label_post_it* lien_protection() const { return lien_protection_; }

  // State read by tests.
  const etat_colonne& etat() const { return etat_; }
  etat_colonne& etat() { return etat_; }
  entier stade() const { return etat_.stade.load(); }
  entier indice_ligne_erreur() const { return indice_ligne_erreur_; }
  bool actions_multiples = false;
  bool rapport_final = false;
  entier format() const { return format_; }
  QString police() const { return police_; }
  entier corps() const { return corps_; }
  const transcription::classe_objet_transcripteur* objet_transcripteur() const {
    return objet_transcripteur_.get();
  }

  // Handlers (public so that tests reach them as the controls do).
  bool bt_action_MouseDown();
  bool lb_colonnes_MouseDown(int x, int y);
  void lb_colonnes_CellClick(entier ligne, int colonne);
  void bt_annuler_Action();
  void popup_format_Change();
  void popup_protection_texte_Change();
  void lien_police_corps_Action();
  void lien_corps_fractionnaire_Action();
  void jt_colonnes_Timer();

 protected:
  void init_formation_page(QString& message, QString& url) override;
  void init_formation_controles() override;

 private:
  void CreateControls();
  void importer_timer();
  void transcrire_timer();
  void exporter_timer();
  void exporte_a_nouveau_si_le_presse_papier_le_tient();
  void exporte_la_forme_choisie();
  // The export format and text protection that the pop-ups choose now.
  std::pair<entier, bool> forme_choisie() const;
  void lien_vers_creer_un(const QString& message);
  void affiche_format();
  QAction* montre_menu(QMenu& menu, const QPoint& position);
  void maj_menus_principaux();

  QLabel* label_titre_ = nullptr;
  liste_colonnes* lb_colonnes_ = nullptr;
  QPushButton* bt_action_ = nullptr;
  ui::fleches_haut_bas* bt_erreurs_ = nullptr;
  QLineEdit* tf_nombre_erreurs_ = nullptr;
  QLabel* label_nombre_erreurs_ = nullptr;
  QLabel* label_objectif_ = nullptr;
  ui::label_lien* lien_objectif_codage_ = nullptr;
  QPushButton* bt_annuler_ = nullptr;
  QPushButton* bt_aide_ = nullptr;
  ui::jauge_thread_widget* jt_colonnes_ = nullptr;
  QLabel* label_mention_ = nullptr;
  ui::label_lien* lien_objectif_options_ = nullptr;
  ui::label_post_it* lien_caracteres_acceptables_ = nullptr;
  QComboBox* popup_format_ = nullptr;
  QLabel* label_presse_papier_ = nullptr;
  ui::label_lien* lien_corps_fractionnaire_ = nullptr;
  ui::label_lien* lien_police_corps_ = nullptr;
  QComboBox* popup_protection_texte_ = nullptr;
  ui::label_post_it* lien_protection_ = nullptr;
  // The control that had the keyboard when the running job disabled the controls.
  QPointer<QWidget> focus_avant_travail_;

  etat_colonne etat_;
  preparation preparation_;
  std::unique_ptr<transcription::classe_objet_transcripteur> objet_transcripteur_;
  entier indice_ligne_erreur_ = 0;
  entier num_mention_affichee_ = 0;
  entier format_ = format_texte;
  bool protection_texte_ = false;
  QString police_;
  entier corps_ = 0;
  fins_de_ligne fins_de_lignes_ = sans_objet;
  // A change of symbology or options arrived during a job: the transcription is discarded once
  // the job has ended, not under the worker that appends to it.
  bool raz_en_attente_ = false;
  // A change of export format or protection arrived during a job: once the job has ended, the
  // clipboard's export is made again in the form the pop-ups show, if it is not that one.
  bool export_en_attente_ = false;
};

}  // namespace pages::colonne
