// The server settings page (tab 6, "Transcrire depuis un autre logiciel"): three links to the
// server documentation window, the launch mode of the next launches and the display of the
// server errors that no result file can carry, the links to the error history, the server
// folders, the online documentation and the client programming page. Each accepted choice takes
// effect in memory at once and writes the whole server settings record; opening the page writes
// nothing. Nothing of the page goes into the program's settings or state files.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <memory>

#include "server/windows/outils_fenetres.h"
#include "ui/main/classe_page.h"

namespace ui {
class label_lien;
}

namespace serveur::pages {

class csp_serveur_parametrer : public ui::classe_page {
  Q_OBJECT
 public:
  explicit csp_serveur_parametrer(QWidget* parent = nullptr);
  ~csp_serveur_parametrer() override;

  // The documentation window showed topic `numero`: the page's self-training step follows.
  void maj_w_formation(std::int64_t numero);

  void popup_prochain_lancement_Change();
  void popup_erreur_hors_transcription_Change();

  ui::label_lien* lien_1_a_quoi_ca_sert() const { return lien_1_; }
  ui::label_lien* lien_2_comment_ca_fonctionne() const { return lien_2_; }
  ui::label_lien* lien_3_comment_aller_plus() const { return lien_3_; }
  QComboBox* popup_prochain_lancement() const { return popup_prochain_lancement_; }
  QComboBox* popup_erreur_hors_transcription() const { return popup_erreur_; }
  ui::label_lien* lien_w_erreur() const { return lien_w_erreur_; }
  ui::label_lien* lien_dossiers() const { return lien_dossiers_; }
  ui::label_lien* lien_serveur_documentation() const { return lien_serveur_documentation_; }
  ui::label_lien* lien_programmer_un_client() const { return lien_programmer_un_client_; }
  QPushButton* bt_aide() const { return bt_aide_; }

 protected:
  void init_formation_page(QString& message, QString& url) override;
  void init_formation_controles() override;

 private:
  // Puts back the row of the saved launch mode after the instant-run row was chosen.
  void remet_ligne_lancement();

  QLabel* label_titre_ = nullptr;
  ui::label_lien* lien_1_ = nullptr;
  ui::label_lien* lien_2_ = nullptr;
  ui::label_lien* lien_3_ = nullptr;
  QLabel* label_sous_titre_ = nullptr;
  QLabel* label_prochain_lancement_ = nullptr;
  QLabel* label_erreur_hors_resultat_ = nullptr;
  QComboBox* popup_prochain_lancement_ = nullptr;
  QComboBox* popup_erreur_ = nullptr;
  ui::label_lien* lien_dossiers_ = nullptr;
  ui::label_lien* lien_w_erreur_ = nullptr;
  ui::label_lien* lien_serveur_documentation_ = nullptr;
  QPushButton* bt_aide_ = nullptr;
  ui::label_lien* lien_programmer_un_client_ = nullptr;
  QFrame* rectangle1_ = nullptr;
  // What the documentation window moves of the self-training step
  // (server/windows/outils_fenetres.h).
  std::unique_ptr<serveur::fenetres::etape_formation_serveur> etape_formation_;
};

}  // namespace serveur::pages
