// The single barcode page, tab 2 "Créer code-barres" of the main window: the user types or
// pastes one value, "Coder" transcribes it in the current symbology with the options page's
// options, and the result goes to the output windows (drawn in the barcode font with its size in
// millimetres) and to the details window, or the transcriber's error is shown with the faulty
// character selected. The page also holds what decides how the barcode prints (legend, body
// size, X-dimension, printer resolution, target software; the sizing itself is
// dimensionnement::dimensionneur), copies the result to the clipboard in the formats the target
// software takes, and answers the page protocol with its settings section "unique".
//
// The decisions are pure functions (creer_un_logique.h); this class holds the 43 controls and
// wires them to those and to the neighbouring windows. Main thread only.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include <cstdint>
#include <memory>
#include <optional>

#include "dimensioning/dimensionnement.h"
#include "dimensioning/windows/w_resolution.h"
#include "pages/links/liaison_creer_un.h"
#include "pages/single/creer_un_logique.h"
#include "ui/controls/champs_saisie.h"
#include "ui/controls/fleches.h"
#include "ui/controls/label_lien.h"
#include "ui/main/classe_page.h"

namespace sortie {
class roue_attente;
}

namespace pages::creer_un {

class liaison_sortie_creer_un;
class polices_auto_creer_un;
class rappels_creer_un;

class csp_creer_un : public ui::classe_page, public pages::liaisons::page_creer_un {
  Q_OBJECT
 public:
  explicit csp_creer_un(QWidget* parent = nullptr);
  ~csp_creer_un() override;

  // --- page protocol ---
  void import_export_parametres(const QString& contexte, parametres::sens_echange sens) override;
  void maj_depuis(parametres::motif_maj origine) override;
  void montrer() override;
  void cacher(const QString& mode) override;
  bool interface_active() const override { return interface_active_get; }
  // Edit > Copy copies the result while the output window is the active one; Edit > Paste into
  // the single-line field pastes without line ends. Everything else goes to the focused control.
  bool etat_edition(const QString& nom, bool& actif) const override;
  bool commande_edition(const QString& nom) override;

  // --- the value and its transcription ---
  // `avertir`: the user's own request (questions and notices); false for the output windows'
  // silent transcription. The error message is shown in both cases.
  void transcrire(bool avertir);
  void maj_interface_raz_transcription();
  void maj_interface_bouton_coder();
  void maj_interface_f_codage_options(std::optional<parametres::motif_maj> origine);

  // The input control in use and its text, as the transcription reads it: the multi-line
  // area's line ends are single CRs (one character each, as the area counts them).
  QWidget* tf_entree = nullptr;
  QString tf_entree_text() const;
  void definit_tf_entree_text(const QString& texte) override;
  // What the column page reads (pages::liaisons::page_creer_un).
  QString texte_police() const override { return tf_police->text(); }
  QString texte_corps() const override { return tf_corps->text(); }
  double corps_affiche_page() const override { return dim.corps_affiche(); }
  int tf_entree_selstart() const;
  void definit_tf_entree_selstart(int debut);
  int tf_entree_sellength() const;
  void definit_tf_entree_sellength(int longueur);
  bool multiligne_en_usage() const;

  // Enables or disables the user's controls; pending events are then processed, user input
  // excluded.
  void definit_interface_active(bool actif);
  bool interface_active_get = true;

  // --- sizes, through the sizing ---
  dimensionnement::dimensionneur dim;
  std::int64_t corps_nominal() const { return dim.corps_nominal(); }
  double corps_reel() const { return dim.corps_reel(); }
  bool police_courante_installee() const { return dim.police_courante_installee; }
  std::int64_t memo_label_entree_hauteur = 0;
  // The row of popup_logiciel after the last handled change.
  int memo_logiciel = 0;

  // --- exports ---
  QString alimente_comment() const;
  // Fills the clipboard; nothing is replaced (and the user is told) when there is no result.
  void alimente_clipboard_w_sortie();
  // The clipboard data of one copy (empty when there is nothing to copy).
  std::unique_ptr<QMimeData> donnees_presse_papiers() const;
  QString texte_drag(const QString& type) const;

  // The current font's explanation (the note of "À propos de cette police").
  QString explication_police_courante() const;

  // --- controls, in creation order ---
  QGroupBox* gb_police_corps;
  QComboBox* popup_legende;
  ui::fleches_haut_bas* bt_hauteur;
  QLineEdit* tf_police;
  QLineEdit* tf_facteur;
  ui::fleches_haut_bas* bt_grandeur;
  QLineEdit* tf_corps;
  QLineEdit* tf_largeur_x;
  QComboBox* popup_unite_largeur_x;
  QLabel* label_hauteur;
  QLabel* label_grandeur;
  QLabel* label_facteur;
  QLabel* label_pourcent;
  QLabel* label_largeur_x;
  QLabel* label_police;
  QLabel* label_corps;
  QLabel* label_legende;
  QLabel* label_sc;
  QLabel* label_entree;
  QComboBox* popup_logiciel;
  dimensionnement::popup_resolution* popup_resolution;
  QCheckBox* cb_details;
  ui::label_lien* lien_couleur;
  QPushButton* bt_coder;
  QPushButton* bt_enregistrer_restaurer;
  QPushButton* bt_aide;
  QLabel* label_titre;
  QLabel* label_objectif;
  QLabel* label_prescriptions;
  QLabel* label_logiciel;
  QLabel* label_resolution;
  QLabel* label_ppp;
  ui::textfield_saisie* tf_entree_mono;
  ui::label_lien* lien_objectif_options;
  ui::label_lien* lien_objectif_codage;
  ui::label_post_it* lien_caracteres_acceptables;
  sortie::roue_attente* pw_police_w_main;
  ui::label_post_it* lien_apropos_police;
  ui::label_post_it* lien_apropos_logiciel;
  ui::textarea_saisie* ta_entree_multi;
  QComboBox* popup_ean128;
  QLabel* label_ean128;
  QLabel* label_largeur_x_hors_standard;

  // The tag of the GS1-128 use row ("Ean128" or "C128").
  QString tag_ean128() const;

  // --- handlers (public for the tests) ---
  void popup_legende_Change();
  void popup_ean128_Change();
  void popup_logiciel_Change();
  void popup_resolution_Change();
  void popup_unite_largeur_x_Change();
  void cb_details_Action();
  void bt_aide_MouseDown();
  void bt_enregistrer_restaurer_MouseDown();

 protected:
  void init_formation_page(QString& message, QString& url) override;
  void init_formation_controles() override;
  void ouverture() override;
  bool eventFilter(QObject* objet, QEvent* event) override;

 private:
  friend class liaison_sortie_creer_un;
  friend class polices_auto_creer_un;
  friend class rappels_creer_un;

  void cree_controles();
  void relie_controles();
  // The sizing reads the controls as they are now.
  void synchronise_contexte();
  // The sizing's texts into the controls.
  void applique_affichage();
  // The name of the font the sizing composed last into tf_police.
  void montre_police_composee();
  void maj_profil();
  void police_recue();
  void debut_attente_police();
  void place_roue();

  std::unique_ptr<liaison_sortie_creer_un> liaison_;
  std::unique_ptr<polices_auto_creer_un> polices_auto_;
  std::unique_ptr<rappels_creer_un> rappels_;
  // From the start of a font install until its own end: "police" broadcasts that arrive in
  // between (an activation of the application) leave the page disabled.
  bool installation_en_attente_ = false;
};

// The page of the main window, when both exist.
csp_creer_un* page_creer_un();

}  // namespace pages::creer_un
