// The transcription options page (page 1, tab "Choisir options"). Its controls are the program's
// one store of transcription options: it registers itself as the transcriber's option source,
// and every page that prepares a transcription (and the parameter word of the server pages)
// reads the controls at that moment. It shows only the options of the current symbology, sums
// up the objective in its three variants, and computes the detail flags when it is left after a
// change, which it then broadcasts as "options".
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "pages/links/pages_objectif.h"
#include "pages/links/textes_objectif.h"
#include "pages/symbology/objectif_options_logique.h"
#include "transcription/options_transcription.h"
#include "ui/controls/label_lien.h"
#include "ui/main/classe_page.h"
#include "ui/main/interfaces_pages.h"

namespace pages::objectif {

class csp_objectif_options_1D : public ui::classe_page,
                                public ui::interface_options,
                                public transcription::source_options_transcription,
                                public pages::liaisons::mention_objectif,
                                public pages::liaisons::page_options {
  Q_OBJECT
 public:
  explicit csp_objectif_options_1D(QWidget* parent = nullptr);
  ~csp_objectif_options_1D() override;

  // Page protocol.
  void import_export_parametres(const QString& contexte, parametres::sens_echange sens) override;
  void maj_depuis(parametres::motif_maj origine) override;
  void cacher(const QString& quoi) override;
  void activer_interface(std::int64_t actif) override;
  bool label_sans_detail_visible() const override { return !label_sans_detail_->isHidden(); }

  void maj_f_symbologie();
  void maj_mentions_objectif();
  void maj_f_saisie_operateur();
  void maj_details();
  // The one change handler of the option controls: ignored while the interface is being updated.
  void changement_option();

  // The state the controls hold, with the current symbology and the symbology page's name.
  etat_options etat() const;

  // What the transcriber reads.
  bool reserves_coche() const override { return cb_reserves_->isChecked(); }
  bool controle_coche() const override { return cb_controle_->isChecked(); }
  int index_start_stop() const override { return popup_start_stop_->currentIndex(); }
  std::u32string texte_start_stop_codabar() const override;
  std::u32string tag_isbn() const override;
  std::u32string tag_pzn() const override;
  // The tag of the chosen line-end row (codes 8 and 9): empty, U+0000, CR LF, LF or CR.
  QString tag_fins_ligne() const override;

  bool saisie_operateur = false;
  QString mention_objectif_eol_saisi;
  QString mention_objectif_eol_ascii;
  QString mention_objectif_eol_syntaxe;
  // The file creation page shows the summary in the variant of the special line-end syntax.
  QString texte_mention_objectif() const override { return mention_objectif_eol_syntaxe; }
  // What the single barcode and column pages read (pages::liaisons::page_options).
  QString mention_objectif_saisie() const override { return mention_objectif_eol_saisi; }
  int indice_isbn() const override { return popup_isbn_->currentIndex(); }

  QLabel* label_titre() const { return label_titre_; }
  QLabel* label_objectif() const { return label_objectif_; }
  ui::label_lien* lien_objectif_codage() const { return lien_objectif_codage_; }
  QCheckBox* cb_reserves() const { return cb_reserves_; }
  QComboBox* popup_start_stop() const { return popup_start_stop_; }
  QComboBox* popup_start_stop_codabar() const { return popup_start_stop_codabar_; }
  QComboBox* popup_isbn() const { return popup_isbn_; }
  QPushButton* bt_aide() const { return bt_aide_; }
  QLabel* label_isbn() const { return label_isbn_; }
  QCheckBox* cb_controle() const { return cb_controle_; }
  QComboBox* popup_fins_ligne() const { return popup_fins_ligne_; }
  ui::label_lien* lien_creer_unit() const { return lien_creer_unit_; }
  QComboBox* popup_pzn() const { return popup_pzn_; }
  ui::label_post_it* lien_comprendre_fins_ligne() const { return lien_comprendre_fins_ligne_; }
  // A note link: held down it shows the help, which follows a drag and closes at the release.
  ui::label_post_it* lien_caracteres_acceptables() const { return lien_caracteres_acceptables_; }

 protected:
  void init_formation_page(QString& message, QString& url) override;
  void init_formation_controles() override;

 private:
  QLabel* label_titre_;
  QLabel* label_objectif_;
  ui::label_lien* lien_objectif_codage_;
  QCheckBox* cb_reserves_;
  QComboBox* popup_start_stop_;
  QComboBox* popup_start_stop_codabar_;
  QComboBox* popup_isbn_;
  QLabel* label_sans_detail_;
  ui::label_lien* lien_creer_fichier_;
  ui::label_lien* lien_transcrire_fichier_;
  ui::label_lien* lien_transcrire_colonne_;
  QPushButton* bt_aide_;
  QLabel* label_start_stop_;
  QLabel* label_isbn_;
  QCheckBox* cb_controle_;
  QLabel* label_fins_ligne_;
  QComboBox* popup_fins_ligne_;
  ui::label_lien* lien_creer_unit_;
  QComboBox* popup_pzn_;
  QLabel* label_pzn_;
  ui::label_lien* lien_transcrire_autre_;
  ui::label_post_it* lien_comprendre_fins_ligne_;
  ui::label_post_it* lien_caracteres_acceptables_;
};

}  // namespace pages::objectif
