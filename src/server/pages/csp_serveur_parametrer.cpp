/*
 * Builds the server settings page and ties its two menus to the shared state returned by
 * serveur::etat(). A menu change reaches a handler, which turns the row into a mode, stores it in
 * that state and then exports the settings; the export takes no value, so the store must come
 * first. The constructor fills the menus from the same state before it connects the handlers. The
 * page also owns a small adapter, registered on a port, through which the documentation window
 * moves the self-training step.
 */
#include "server/pages/csp_serveur_parametrer.h"

#include "pages/file_pages/menus_pages_fichiers.h"
#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/journal_erreurs.h"
#include "server/pages/formation_serveur.h"
#include "server/pages/liens_serveur.h"
#include "server/pages/pages_serveur_logique.h"
#include "server/preferences_serveur.h"
#include "server/windows/fenetres_serveur.h"
#include "server/windows/fenetres_serveur_logique.h"
#include "server/windows/menu_dossiers.h"
#include "server/windows/outils_fenetres.h"
#include "settings/alerte.h"
#include "settings/debug.h"
#include "ui/controls/label_lien.h"
#include "ui/controls/polices.h"
#include "ui/main/formation_logique.h"
#include "ui/main/pages_programme.h"
#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"

namespace serveur::pages {

namespace {

using ::pages::pages_fichiers::place;

void colore(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

void exporte_reglages() { serveur::serveur_import_export_prefs(parametres::sens_echange::exporte); }

void explique(const QString& texte) {
  if (!texte.isEmpty()) bibliotheque::port_alerte().get().message(texte, QString(), 0);
}

// The page's self-training step, as the documentation window moves it.
class etape_formation_page : public serveur::fenetres::etape_formation_serveur {
 public:
  explicit etape_formation_page(csp_serveur_parametrer& p) : p_(p) {}
  void maj_w_formation(int numero) override { p_.maj_w_formation(numero); }

 private:
  // Not owned: the page owns this object through etape_formation_, so the page outlives the
  // reference.
  csp_serveur_parametrer& p_;
};

}  // namespace

// The adapter only keeps the reference, so it can receive *this while the page is still being
// built; it is registered at the end of the body, once the controls exist.
csp_serveur_parametrer::csp_serveur_parametrer(QWidget* parent)
    : ui::classe_page(parent), etape_formation_(std::make_unique<etape_formation_page>(*this)) {
  setObjectName(QStringLiteral("csp_serveur_parametrer"));
  setFixedSize(640, 400);
  QWidget* p = this;
  using ui::label_lien;

  // Created in the order that gives the keyboard order of the layout.
  label_titre_ = place(new QLabel(ui::titre_onglet(ui::numero_page::serveur_parametrer), p), p, p,
                       "label_titre", 12, 4, 621, 34);
  label_titre_->setFont(ui::police(QStringLiteral("Arial"), 24, true));
  colore(label_titre_, QColor(0x8C, 0x07, 0x36));
  lien_1_ = place(new label_lien(serveur::fenetres::sujet_a_quoi_ca_sert, p), p, p,
                  "lien_1_a_quoi_ca_sert", 40, 41, 193, 20);
  lien_2_ = place(new label_lien(serveur::fenetres::sujet_fonctionnement, p), p, p,
                  "lien_2_comment_ca_fonctionne", 277, 41, 254, 20);
  lien_3_ = place(new label_lien(serveur::fenetres::sujet_aller_plus_loin, p), p, p,
                  "lien_3_comment_aller_plus", 168, 65, 176, 20);
  label_sous_titre_ = place(new QLabel(ui::texte_menu_page(ui::numero_page::serveur_parametrer), p),
                            p, p, "label_sous_titre", 20, 115, 355, 27);
  label_sous_titre_->setFont(ui::police(QStringLiteral("Arial"), 18, true));
  label_prochain_lancement_ = place(
      new QLabel(QStringLiteral("Aux prochains lancements de Quorvine, l’exécuter\u00A0:"), p), p,
      p, "label_prochain_lancement", 20, 148, 343, 16);
  label_erreur_hors_resultat_ = place(
      new QLabel(QStringLiteral("En cas d'erreur du serveur ne pouvant pas être reportée dans les "
                                "résultats\u00A0:"),
                 p),
      p, p, "label_erreur_hors_resultat", 20, 254, 584, 16);
  popup_prochain_lancement_ =
      place(new QComboBox(p), p, p, "popup_prochain_lancement", 20, 166, 575, 20);
  popup_erreur_ =
      place(new QComboBox(p), p, p, "popup_erreur_hors_transcription", 20, 272, 600, 20);
  lien_dossiers_ =
      place(new label_lien(texte_lien_dossiers, p), p, p, "lien_dossiers", 20, 332, 136, 20);
  lien_w_erreur_ = place(new label_lien(serveur::fenetres::texte_lien_historique, p), p, p,
                         "lien_w_erreur", 20, 307, 153, 20);
  lien_serveur_documentation_ = place(new label_lien(lien_documentation_serveur, p), p, p,
                                      "lien_serveur_documentation", 305, 332, 315, 20);
  lien_serveur_documentation_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bt_aide_ = place(new QPushButton(QStringLiteral("Aide"), p), p, p, "bt_aide", 20, 360, 77, 22);
  lien_programmer_un_client_ =
      place(new label_lien(ui::texte_menu_page(ui::numero_page::serveur_programmer), p), p, p,
            "lien_programmer_un_client", 394, 360, 226, 20);
  lien_programmer_un_client_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  rectangle1_ = place(new QFrame(p), p, p, "Rectangle1", 100, 99, 440, 4);
  // A QFrame does not fill itself with its palette's Window colour; without the automatic fill the
  // 4-pixel bar would not show in grey.
  rectangle1_->setAutoFillBackground(true);
  QPalette gris = rectangle1_->palette();
  gris.setColor(QPalette::Window, QColor(0x64, 0x64, 0x64));
  rectangle1_->setPalette(gris);

  // Opening of the two menus: filled from the values read at start-up, nothing written.
  {
    // Filling an empty QComboBox selects its first row and emits currentIndexChanged. The handlers
    // are connected only after this block, so that first row is not taken for a choice of the
    // operator.
    ui::garde_maj_interface garde;
    popup_prochain_lancement_->addItems(lignes_prochain_lancement());
    const int ligne =
        ligne_selon_lancement(serveur::etat().lancement_selon_preferences_operateur.load());
    popup_prochain_lancement_->setCurrentIndex(ligne);
    // A negative row means that the mode has no row in the menu: the menu then shows no selection,
    // and the case is only passed to debug().
    if (ligne < 0) {
      bibliotheque::debug(
          QStringLiteral("Erreur en csp_serveur_parametrer:popup_prochain_lancement.open"));
    }
    // Replaces the geometry given to place(): the top goes from 166 to 170 and the width from 575
    // to 545. The error menu below likewise goes from 272 to 276, so a layout change belongs here.
    popup_prochain_lancement_->setGeometry(20, 170, 545, 20);
    popup_erreur_->addItems(lignes_affichage_erreurs());
    popup_erreur_->setCurrentIndex(ligne_selon_affichage(
        static_cast<std::int64_t>(serveur::etat().serveur_mode_affichage_erreurs.load())));
    popup_erreur_->setGeometry(20, 276, 600, 20);
  }

  connect(popup_prochain_lancement_, &QComboBox::currentIndexChanged, this,
          &csp_serveur_parametrer::popup_prochain_lancement_Change);
  connect(popup_erreur_, &QComboBox::currentIndexChanged, this,
          &csp_serveur_parametrer::popup_erreur_hors_transcription_Change);
  const std::pair<label_lien*, int> sujets[] = {{lien_1_, 1}, {lien_2_, 2}, {lien_3_, 3}};
  for (const auto& sujet : sujets) {
    // Copied, then captured by value, since the array is gone once the constructor returns and the
    // click comes later.
    const int numero = sujet.second;
    // The topics open from the keyboard too (Tab to the link, Return or Space).
    sujet.first->accepte_clavier();
    connect(sujet.first, &label_lien::MouseDown, this,
            [numero] { serveur::fenetres::montre_documentation(numero); });
  }
  connect(lien_serveur_documentation_, &label_lien::Action, this,
          [] { serveur::fenetres::serveur_ouvre_documentation(QStringLiteral("sommaire")); });
  connect(lien_programmer_un_client_, &label_lien::Action, this, [] {
    if (ui::w_main* w = ui::acces::w_main_existante())
      w->montrer(ui::numero_page::serveur_programmer, 1);
  });
  connect(lien_w_erreur_, &label_lien::Action, this, [] {
    // Set before the display is asked for, since that comes by timer. This is another field than
    // the one the error menu sets, so the operator's choice stays as it is.
    serveur::etat().serveur_mode_affichage_liste =
        serveur::mode_affichage_erreurs::fenetre_permanente;
    serveur::serveur_montre_erreurs_liste_par_timer(QString());
  });
  connect(lien_dossiers_, &label_lien::Action, this, [] { serveur::serveur_montre_dossiers(); });
  // Connected to pressed and not to clicked, so the menu opens as the button goes down.
  connect(bt_aide_, &QPushButton::pressed, this, [this] { menu_aide_serveur(bt_aide_); });

  // The documentation window moves this page's self-training step after a topic it showed, and
  // asks which page is shown (the third topic opens the self-training window on this page).
  serveur::fenetres::port_etape_formation_serveur().definit(etape_formation_.get());
}

csp_serveur_parametrer::~csp_serveur_parametrer() {
  // The destructor body runs before the members are destroyed, so the adapter is still alive here;
  // without this call the port would keep a pointer to a destroyed object.
  serveur::fenetres::port_etape_formation_serveur().retire(etape_formation_.get());
}

void csp_serveur_parametrer::maj_w_formation(std::int64_t numero) {
  definit_stade_formation(numero);
  ui::port_formation_pages().get().maj(1);
}

void csp_serveur_parametrer::init_formation_page(QString& message, QString& url) {
  (void)url;
  message = message_page_parametrer();
}

void csp_serveur_parametrer::init_formation_controles() {
  ajout_etapes_formation(etapes_parametrer());
}

// A row that stands for a launch mode is stored, explained in self-training mode and exported. Row
// 3 has no mode: it shows a message, then remet_ligne_lancement() selects the saved row, which
// calls this handler a second time with a row that has a mode. Another row without a mode changes
// nothing.
void csp_serveur_parametrer::popup_prochain_lancement_Change() {
  if (ui::maj_interface_en_cours()) return;
  const int ligne = popup_prochain_lancement_->currentIndex();
  if (const std::optional<serveur::mode_lancement> mode = lancement_selon_ligne(ligne)) {
    serveur::etat().lancement_selon_preferences_operateur = *mode;
    if (ui::formation_visible()) explique(explication_lancement(ligne));
    exporte_reglages();
  } else if (ligne == 3) {
    explique(message_serveur_instantane());
    remet_ligne_lancement();
  }
}

void csp_serveur_parametrer::remet_ligne_lancement() {
  std::atomic<serveur::mode_lancement>& enregistre =
      serveur::etat().lancement_selon_preferences_operateur;
  // A state without a mode becomes toutes_fonctions first, so that there is a row to go back to;
  // the selection below then has it exported by the handler.
  if (enregistre.load() == serveur::mode_lancement::aucun) {
    enregistre = serveur::mode_lancement::toutes_fonctions;
  }
  // Selected as a choice of that row: it is explained in self-training mode and written again.
  const int ligne = ligne_selon_lancement(enregistre.load());
  if (ligne >= 0) popup_prochain_lancement_->setCurrentIndex(ligne);
}

// Unlike the launch menu, the explanation comes before the store, and the export runs even for a
// row without a mode, when the stored mode stays unchanged.
void csp_serveur_parametrer::popup_erreur_hors_transcription_Change() {
  if (ui::maj_interface_en_cours()) return;
  const int ligne = popup_erreur_->currentIndex();
  if (const std::optional<serveur::mode_affichage_erreurs> mode = affichage_selon_ligne(ligne)) {
    if (ui::formation_visible()) explique(explication_affichage(ligne));
    serveur::etat().serveur_mode_affichage_erreurs = *mode;
  }
  exporte_reglages();
}

}  // namespace serveur::pages
