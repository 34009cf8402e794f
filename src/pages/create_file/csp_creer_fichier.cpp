/*
 * Builds the page that writes a file of numbered records and runs the job behind it. Edits of the
 * value fields reach maj_depuis, which recomputes serie_ and the two previews. The create button
 * checks the entries, asks for a file, copies the settings into plan_, locks the controls and
 * starts a worker that runs creer_thread. The worker reports its end through stade_;
 * jt_creer_Timer then takes the final counter from issue_ and unlocks the page. Cancelling just
 * raises a flag, whereas quitting also waits for the worker.
 */
#include "pages/create_file/csp_creer_fichier.h"

#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <exception>

#include "datafiles/jauge_thread.h"
#include "pages/create_file/formation_creer_fichier.h"
#include "settings/alerte.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "settings/debug.h"
#include "settings/ie_parametres.h"
#include "settings/parametres.h"
#include "settings/types_fichiers.h"
#include "ui/controls/adaptateurs_controles.h"
#include "ui/controls/champs_nombres.h"
#include "ui/controls/champs_saisie.h"
#include "ui/controls/jauge_thread_widget.h"
#include "ui/controls/label_lien.h"
#include "ui/controls/polices.h"
#include "ui/main/boutons_pages.h"
#include "ui/main/pages_programme.h"
#include "ui/main/w_main.h"
#include "ui/windows/dialogues_fichiers.h"
#include "ui/windows/etat_application.h"

namespace pages::creer_fichier {

// What this page shares with the file transcription page (pages/file_pages/).
using pages_fichiers::calcule_colonnes;
using pages_fichiers::details_courants;
using pages_fichiers::entete_page;
using pages_fichiers::fin_ligne_apres_codage;
using pages_fichiers::fin_ligne_offerte;
using pages_fichiers::garantit_source_options;
using pages_fichiers::liaison_page_transcription_fichier;
using pages_fichiers::libelle_affichage_colonnes;
using pages_fichiers::ligne_menu;
using pages_fichiers::lignes_codage;
using pages_fichiers::lignes_delimiteur;
using pages_fichiers::lignes_fin_ligne;
using pages_fichiers::lignes_guillemets;
using pages_fichiers::menu_aide;
using pages_fichiers::menu_colonnes;
using pages_fichiers::menu_enregistrer_restaurer;
using pages_fichiers::menu_fin_ligne;
using pages_fichiers::objectif_courant;
using pages_fichiers::place;
using pages_fichiers::place_entete;
using pages_fichiers::popup_fin_ligne_menu;
using pages_fichiers::port_page_transcription_fichier;
using pages_fichiers::prepare_transcripteur;
using pages_fichiers::question_fermer_et_quitter;
using pages_fichiers::titre_fichier_resultats;
using pages_fichiers::types_colonnes;

namespace {

// Every exchange in import_export_parametres passes this same key, so what is written under it is
// found again on reading.
const QString section = QStringLiteral("creer_fichier");

// The result may be null, which active_pages_codage checks before using it.
ui::w_main* fenetre_principale() { return ui::acces::w_main_existante(); }

void affichage_lecture_seule(QLineEdit* champ, Qt::Alignment alignement) {
  champ->setReadOnly(true);
  // This policy bars the Tab key and the mouse, but a setFocus call from the code still works;
  // donne_focus depends on that.
  champ->setFocusPolicy(Qt::NoFocus);
  champ->setAlignment(alignement);
  QPalette p = champ->palette();
  p.setColor(QPalette::Base, QColor(0xE5, 0xE5, 0xE5));
  champ->setPalette(p);
}

void champ_editable(QLineEdit* champ, Qt::Alignment alignement) {
  champ->setFont(ui::police_standard(false));
  champ->setAlignment(alignement);
  QPalette p = champ->palette();
  p.setColor(QPalette::Base, Qt::white);
  champ->setPalette(p);
}

void remplit(QComboBox* menu, const QList<ligne_menu>& lignes) {
  // The tag goes in as item data. lancer_action reads it back with currentData, so the displayed
  // text can change without affecting the job.
  for (const ligne_menu& l : lignes) menu->addItem(l.texte, l.tag);
  menu->setCurrentIndex(0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

csp_creer_fichier::csp_creer_fichier(QWidget* parent) : ui::classe_page(parent) {
  setObjectName(QStringLiteral("csp_creer_fichier"));
  // The coordinates in CreateControls are absolute and assume this size: a control at x 657 is
  // outside the 640 pixel width.
  setFixedSize(640, 400);
  garantit_source_options();
  CreateControls();
}

csp_creer_fichier::~csp_creer_fichier() {
  // The job reads this page's members: its worker ends before they go.
  jt_creer_->jauge().arrete_et_attend();
}

void csp_creer_fichier::CreateControls() {
  // The widgets are built first, then the menus are filled and the limits set, and the handlers
  // are connected last. Connecting earlier would let the setup itself trigger handlers, some of
  // which read other controls.
  QWidget* p = this;
  using ui::textfield_entier_positif;
  using ui::textfield_saisie;

  // The positions are given in page coordinates, even for the children of a group box: tf_gauche_
  // at y 144 falls inside this box, which spans 106 to 172. Moving a box therefore means changing
  // its children's numbers too.
  gb_premiere_ligne_ = place(new QGroupBox(QStringLiteral("Première ligne"), p), p, p,
                             "gb_premiere_ligne", 13, 106, 614, 66);
  QGroupBox* g = gb_premiere_ligne_;
  tf_gauche_ = place(new textfield_saisie(g), p, g, "tf_gauche", 20, 144, 120, 22);
  champ_editable(tf_gauche_, Qt::AlignRight | Qt::AlignVCenter);
  tf_variable_ = place(new textfield_entier_positif(g), p, g, "tf_variable", 145, 144, 90, 22);
  champ_editable(tf_variable_, Qt::AlignCenter);
  tf_droite_ = place(new textfield_saisie(g), p, g, "tf_droite", 242, 144, 120, 22);
  champ_editable(tf_droite_, Qt::AlignLeft | Qt::AlignVCenter);
  tf_tout_premier_ = place(new QLineEdit(g), p, g, "tf_tout_premier", 367, 144, 253, 22);
  affichage_lecture_seule(tf_tout_premier_, Qt::AlignCenter);
  label_gauche_ = place(new QLabel(QStringLiteral("Constante gauche"), g), p, g, "label_gauche", 20,
                        124, 120, 20);
  label_droite_ = place(new QLabel(QStringLiteral("Constante droite"), g), p, g, "label_droite",
                        242, 124, 120, 20);
  label_variable_ =
      place(new QLabel(QStringLiteral("Variable"), g), p, g, "label_variable", 145, 124, 90, 20);
  label_tout_premier_ = place(new QLabel(QStringLiteral("Information à coder"), g), p, g,
                              "label_tout_premier", 367, 124, 253, 20);
  for (QLabel* l : {label_gauche_, label_droite_, label_variable_, label_tout_premier_}) {
    l->setAlignment(Qt::AlignCenter);
  }

  gb_resultat_ =
      place(new QGroupBox(titre_fichier_resultats, p), p, p, "gb_resultat", 13, 253, 614, 102);
  // g is reused as the current parent from here on, so a control added below belongs to whichever
  // box was assigned last.
  g = gb_resultat_;
  popup_delimiteur_final_ =
      place(new QComboBox(g), p, g, "popup_delimiteur_final", 96, 275, 180, 20);
  popup_codage_final_ = place(new QComboBox(g), p, g, "popup_codage_final", 352, 275, 268, 20);
  // This menu has its own class because the rows it offers depend on the chosen encoding; the two
  // callbacks set further down supply that.
  popup_fin_ligne_ = place(new popup_fin_ligne_menu(g), p, g, "popup_fin_ligne", 105, 301, 268, 20);
  popup_guillemets_ = place(new QComboBox(g), p, g, "popup_guillemets", 486, 301, 135, 20);
  bt_colonnes_a_ajouter_ = place(new QPushButton(QStringLiteral("Colonnes à ajouter"), g), p, g,
                                 "bt_colonnes_a_ajouter", 22, 327, 145, 22);
  label_codage_final_ =
      place(new QLabel(QStringLiteral("Codage"), g), p, g, "label_codage_final", 293, 276, 56, 20);
  label_guillemets_ = place(new QLabel(QStringLiteral("Guillemets"), g), p, g, "label_guillemets",
                            405, 302, 79, 20);
  label_delimiteur_final_ = place(new QLabel(QStringLiteral("Délimiteur"), g), p, g,
                                  "label_delimiteur_final", 17, 276, 76, 20);
  label_fin_ligne_ = place(new QLabel(QStringLiteral("Fin de ligne"), g), p, g, "label_fin_ligne",
                           18, 302, 83, 20);
  for (QLabel* l :
       {label_codage_final_, label_guillemets_, label_delimiteur_final_, label_fin_ligne_}) {
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  tf_colonnes_a_ajouter_ =
      place(new QLineEdit(g), p, g, "tf_colonnes_a_ajouter", 174, 327, 446, 22);
  affichage_lecture_seule(tf_colonnes_a_ajouter_, Qt::AlignLeft | Qt::AlignVCenter);

  gb_lignes_suivantes_ = place(new QGroupBox(QStringLiteral("Lignes suivantes"), p), p, p,
                               "gb_lignes_suivantes", 13, 174, 140, 76);
  g = gb_lignes_suivantes_;
  tf_increment_ = place(new textfield_entier_positif(g), p, g, "tf_increment", 96, 197, 44, 22);
  champ_editable(tf_increment_, Qt::AlignCenter);
  cb_arret_sur_erreur_ = place(new QCheckBox(QStringLiteral("Arrêt sur erreur"), g), p, g,
                               "cb_arret_sur_erreur", 20, 224, 131, 20);
  label_increment_ =
      place(new QLabel(QStringLiteral("Incrément"), g), p, g, "label_increment", 18, 197, 73, 20);
  label_increment_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  gb_derniere_ligne_ = place(new QGroupBox(QStringLiteral("Dernière ligne"), p), p, p,
                             "gb_derniere_ligne", 163, 174, 464, 76);
  g = gb_derniere_ligne_;
  tf_nb_lignes_ = place(new textfield_entier_positif(g), p, g, "tf_nb_lignes", 302, 197, 60, 22);
  champ_editable(tf_nb_lignes_, Qt::AlignCenter);
  cb_memoriser_derniere_valeur_ =
      place(new QCheckBox(QStringLiteral("Mémoriser la dernière valeur"), g), p, g,
            "cb_memoriser_derniere_valeur", 369, 199, 245, 20);
  tf_tout_dernier_ = place(new QLineEdit(g), p, g, "tf_tout_dernier", 369, 223, 253, 22);
  affichage_lecture_seule(tf_tout_dernier_, Qt::AlignCenter);
  label_nb_lignes_ = place(new QLabel(QStringLiteral("Nombre de lignes"), g), p, g,
                           "label_nb_lignes", 174, 197, 120, 20);
  label_tout_dernier_ = place(new QLabel(QStringLiteral("Information à coder"), g), p, g,
                              "label_tout_dernier", 224, 223, 138, 20);
  label_nb_lignes_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label_tout_dernier_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  bt_creer_ = place(new QPushButton(QStringLiteral("Créer un fichier"), p), p, p, "bt_creer", 467,
                    360, 163, 20);
  // Created beyond the right edge; it takes the single barcode page's place when it opens.
  bt_enregistrer_restaurer_ = place(new QPushButton(ui::texte_enregistrer_restaurer, p), p, p,
                                    "bt_enregistrer_restaurer", 657, 360, 199, 22);
  bt_aide_ = place(new QPushButton(QStringLiteral("Aide"), p), p, p, "bt_aide", 20, 360, 77, 22);
  bt_annuler_ =
      place(new QPushButton(QStringLiteral("Annuler"), p), p, p, "bt_annuler", 379, 360, 80, 20);
  // Cancelling makes sense during a job alone; definit_interface_active gives this button the
  // opposite state of the other controls.
  bt_annuler_->setEnabled(false);
  definit_boutons_clavier(bt_creer_, bt_annuler_);
  const entete_page entete = place_entete(p, ui::titre_creer_fichier, 69);
  label_titre_ = entete.titre;
  label_objectif_ = entete.objectif;
  lien_objectif_codage_ = entete.objectif_codage;
  lien_objectif_options_ = entete.objectif_options;
  lien_caracteres_acceptables_ = entete.caracteres_acceptables;
  jt_creer_ = place(new ui::jauge_thread_widget(p), p, p, "jt_creer", 110, 360, 255, 20);
  jt_creer_->setFocusPolicy(Qt::NoFocus);
  jt_creer_->hide();

  // The focus order follows the layout: the four group boxes' controls from the top, each row
  // from the left, then the buttons from the left.
  const QList<QWidget*> ordre{tf_gauche_,
                              tf_variable_,
                              tf_droite_,
                              tf_increment_,
                              cb_arret_sur_erreur_,
                              tf_nb_lignes_,
                              cb_memoriser_derniere_valeur_,
                              popup_delimiteur_final_,
                              popup_codage_final_,
                              popup_fin_ligne_,
                              popup_guillemets_,
                              bt_colonnes_a_ajouter_,
                              bt_aide_,
                              bt_annuler_,
                              bt_creer_,
                              bt_enregistrer_restaurer_};
  // Each call links one pair, so the 16 controls take 15 calls. A new control must be inserted in
  // the list at its place, or it stays outside this chain.
  for (qsizetype i = 1; i < ordre.size(); ++i) setTabOrder(ordre[i - 1], ordre[i]);

  // Opening handlers: the menus' rows, the digit limits.
  remplit(popup_delimiteur_final_, lignes_delimiteur());
  // These rows carry no tag: the displayed text is itself the value, read with currentText by the
  // job and by the end-of-line rules.
  popup_codage_final_->addItems(lignes_codage());
  popup_codage_final_->setCurrentIndex(0);
  remplit(popup_fin_ligne_, lignes_fin_ligne());
  remplit(popup_guillemets_, lignes_guillemets());
  // These limits bound the series. The largest case, 999999999 + 9999998 × 999 = 10989998001, has
  // 11 digits: it needs more than 32 bits and no longer fits in the first-value field, hence the
  // length test in jt_creer_Timer.
  tf_variable_->nb_maxi_chiffres = nb_maxi_chiffres_variable;
  tf_increment_->nb_maxi_chiffres = 3;
  tf_nb_lignes_->nb_maxi_chiffres = 7;
  for (textfield_entier_positif* f : {tf_variable_, tf_increment_, tf_nb_lignes_}) {
    // Zero can be typed in all three fields. It is a valid first counter, while verifie_saisies
    // refuses it for the increment and the number of lines.
    f->valeur_mini = 0;
    f->alerte_mini = false;
    f->ouvre();
  }
  bt_enregistrer_restaurer_->move(109, 360);

  // Handlers.
  const auto saisie = [this] { maj_depuis(parametres::motif_maj::saisie); };
  connect(tf_gauche_, &textfield_saisie::TextChange, this, saisie);
  connect(tf_variable_, &textfield_entier_positif::TextChange, this, saisie);
  connect(tf_droite_, &textfield_saisie::TextChange, this, saisie);
  // The two number fields have handlers of their own because their text must be converted into
  // serie_ before the previews are recomputed.
  connect(tf_increment_, &textfield_entier_positif::TextChange, this,
          &csp_creer_fichier::tf_increment_TextChange);
  connect(tf_nb_lignes_, &textfield_entier_positif::TextChange, this,
          &csp_creer_fichier::tf_nb_lignes_TextChange);
  connect(popup_codage_final_, &QComboBox::currentIndexChanged, this,
          &csp_creer_fichier::popup_codage_final_Change);
  // MouseDown and ligne_offerte are callbacks that return an answer to the menu, which is why they
  // are assigned and not connected as signals.
  popup_fin_ligne_->MouseDown = [this] { return popup_fin_ligne_MouseDown(); };
  // The encoding is read at each call, so the rows offered follow the current choice and not the
  // one at construction.
  popup_fin_ligne_->ligne_offerte = [this](int ligne) {
    return fin_ligne_offerte(popup_codage_final_->currentText(), ligne);
  };
  // The menu buttons react to the press, so the menu opens without waiting for the release.
  connect(bt_colonnes_a_ajouter_, &QPushButton::pressed, this,
          [this] { bt_colonnes_a_ajouter_MouseDown(); });
  // toggled, unlike clicked, also fires when the code changes the box, so the flag follows both.
  // lancer_action reads the flag, not the box.
  connect(cb_arret_sur_erreur_, &QCheckBox::toggled, this,
          [this](bool coche) { arret_sur_erreur_ = coche; });
  connect(cb_memoriser_derniere_valeur_, &QCheckBox::toggled, this,
          [this](bool coche) { memoriser_derniere_valeur_ = coche; });
  connect(bt_creer_, &QPushButton::clicked, this, &csp_creer_fichier::bt_creer_Action);
  connect(bt_annuler_, &QPushButton::clicked, this, &csp_creer_fichier::bt_annuler_Action);
  connect(bt_enregistrer_restaurer_, &QPushButton::pressed, this,
          [this] { bt_enregistrer_restaurer_MouseDown(); });
  connect(bt_aide_, &QPushButton::pressed, this, [this] { bt_aide_MouseDown(); });

  datafiles::jauge_thread& jauge = jt_creer_->jauge();
  // This body runs on the worker, so it touches no control of the page apart from the gauge
  // object. The order matters: issue_ is filled, then stade_ announces it, then the final timer is
  // launched. A timer handled before the store would find the job unfinished and leave the page
  // locked.
  jauge.Run = [this] {
    datafiles::jauge_thread& j = jt_creer_->jauge();
    creer_thread(plan_, objet_transcripteur_, j, issue_);
    stade_.store(creation_terminee);
    j.lance_timer_final();
  };
  // With the default connection type, a signal emitted from another thread is queued to the page's
  // own thread, where the handler may change controls.
  connect(&jauge, &datafiles::jauge_thread::Timer, this, &csp_creer_fichier::jt_creer_Timer);
}

// --- self-training ---------------------------------------------------------------------------

void csp_creer_fichier::init_formation_page(QString& message, QString& url) {
  message = message_formation_page();
  url.clear();
}

void csp_creer_fichier::init_formation_controles() { ajout_etapes_formation(etapes_formation()); }

void csp_creer_fichier::ouverture() {}

// --- the page protocol -----------------------------------------------------------------------

void csp_creer_fichier::montrer() {}

void csp_creer_fichier::maj_depuis(parametres::motif_maj origine) {
  using parametres::motif_maj;
  // An edit affects the previews alone, so this path ends before the labels are refreshed.
  if (origine == motif_maj::saisie) {
    const apercu a =
        maj_saisie({tf_gauche_->text(), tf_variable_->text(), tf_droite_->text()}, serie_);
    // Both texts are set even when empty, which clears a preview that no longer applies. serie_
    // may then still hold older values, but verifie_saisies refuses the same incomplete entries,
    // so no job starts from them.
    tf_tout_premier_->setText(a.tout_premier);
    tf_tout_dernier_->setText(a.tout_dernier);
    return;
  }
  // The objective and the extra columns depend on settings made elsewhere; any reason not listed
  // here leaves the page as it is.
  if (origine != motif_maj::init && origine != motif_maj::pref && origine != motif_maj::etat &&
      origine != motif_maj::codage && origine != motif_maj::options) {
    return;
  }
  label_objectif_->setText(objectif_courant());
  tf_colonnes_a_ajouter_->setText(libelle_affichage_colonnes(demandes_, details_courants()));
}

void csp_creer_fichier::import_export_parametres(const QString& contexte,
                                                 parametres::sens_echange sens) {
  (void)contexte;  // the same keys in both contexts
  // popup_codage_final_Change does nothing while an interface update is in progress. Without this
  // guard, loading the encoding could move the end-of-line row as if the user had picked it.
  ui::garde_maj_interface garde;
  try {
    using namespace parametres;
    // The adapters let one sequence of calls serve both directions: sens decides whether a control
    // is read or written. A new setting needs a single line here, not one for each direction.
    ui::adaptateur_champ gauche(*tf_gauche_), variable(*tf_variable_), droite(*tf_droite_),
        increment(*tf_increment_), lignes(*tf_nb_lignes_);
    ui::adaptateur_case arret(*cb_arret_sur_erreur_), memoriser(*cb_memoriser_derniere_valeur_);
    ui::adaptateur_menu delimiteur(*popup_delimiteur_final_), guillemets(*popup_guillemets_),
        codage(*popup_codage_final_), fin_ligne(*popup_fin_ligne_);
    const QString chiffres = QStringLiteral("chiffres");
    ie_champ_texte(gauche, sens, section, QString());
    ie_champ_texte(variable, sens, section, chiffres);
    ie_champ_texte(droite, sens, section, QString());
    ie_champ_texte(increment, sens, section, chiffres);
    ie_case_a_cocher(arret, sens, section);
    ie_champ_texte(lignes, sens, section, chiffres);
    ie_case_a_cocher(memoriser, sens, section);
    ie_menu_deroulant(delimiteur, sens, section);
    ie_menu_deroulant(guillemets, sens, section);
    ie_menu_deroulant(codage, sens, section);
    ie_menu_deroulant(fin_ligne, sens, section);
    // The requested columns have no check box on the page, so these flags are exchanged directly;
    // the read-only text field merely describes them.
    ie_booleen(demandes_.colonne_checksum, sens, section, QStringLiteral("colonne_checksum"),
               false);
    ie_booleen(demandes_.colonne_reel, sens, section, QStringLiteral("colonne_reel"), false);
    ie_booleen(demandes_.colonne_legende, sens, section, QStringLiteral("colonne_legende"), false);
    // The display is brought up to date once, after the last value is in. The saisie path covers
    // the previews alone, so the column text is set separately.
    if (sens == parametres::sens_echange::importe) {
      maj_depuis(parametres::motif_maj::saisie);
      tf_colonnes_a_ajouter_->setText(libelle_affichage_colonnes(demandes_, details_courants()));
    }
  } catch (const std::exception&) {
    // The exception goes no further than this log line. Controls handled before it keep their new
    // values, and the refresh after an import is skipped.
    bibliotheque::debug(QStringLiteral("Exception en csp_creer_fichier.import_export_parametres"));
  }
}

bool csp_creer_fichier::quitter() {
  datafiles::jauge_thread& jauge = jt_creer_->jauge();
  // Returning true lets the program go on quitting and false holds it back; with no job running
  // there is nothing to ask.
  if (!jauge.run_en_cours()) return true;
  const QString choix = bibliotheque::port_alerte().get().proposition_multi_boutons(
      question_fermer_et_quitter(situation_creation()), QStringLiteral("Fermer et quitter"),
      QStringLiteral("Annuler"), QString(), QString());
  // Only the consent closes the file half-made: "Annuler", or the question ended with no choice
  // (Escape, Return, Enter), keeps the job running.
  if (choix != QLatin1String("Fermer et quitter")) return false;
  // Stop, release a question the worker may wait on, and wait for the worker: it completes its
  // record and closes the file before the program goes on quitting.
  jauge.arret_premature_demande.store(true);
  jauge.arrete_et_attend();
  // The worker's last timer may still be waiting for its turn, so the end is handled here before
  // the program goes on. If it was already handled, stade_ is back to inactif and the test fails;
  // a timer arriving later is ignored for the same reason.
  if (stade_.load() == creation_terminee) jt_creer_Timer();
  return true;
}

// The create button stands for the whole page, with no separate flag, so it must stay in the list
// that definit_interface_active switches.
bool csp_creer_fichier::interface_active() const { return bt_creer_->isEnabled(); }

void csp_creer_fichier::definit_interface_active(bool v) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           tf_gauche_, tf_variable_, tf_droite_, tf_increment_, tf_nb_lignes_,
           cb_memoriser_derniere_valeur_, cb_arret_sur_erreur_, popup_delimiteur_final_,
           popup_codage_final_, popup_fin_ligne_, popup_guillemets_, bt_colonnes_a_ajouter_,
           bt_creer_}) {
    w->setEnabled(v);
  }
  // While the page is locked this is the control that remains, and it is off again once the page
  // is unlocked.
  bt_annuler_->setEnabled(!v);
  bt_enregistrer_restaurer_->setVisible(v);
  // Without the transcription page there is nothing to keep in step, and the coding pages are
  // switched directly.
  if (!port_page_transcription_fichier().enregistre()) {
    active_pages_codage(v);
    return;
  }
  liaison_page_transcription_fichier& autre = port_page_transcription_fichier().get();
  // The two file pages are locked together. The comparison stops the exchange once they agree:
  // this page's button has already changed above, so a call coming back that compares the same way
  // would find nothing left to do.
  if (autre.interface_active() != v) {
    autre.definit_interface_active(v);
    // The job belongs to this page, so the other page's cancel button must not stay available; it
    // is switched off after the state change, which could have enabled it.
    autre.desactive_annuler();
    active_pages_codage(v);
  }
}

void csp_creer_fichier::active_pages_codage(bool actif) {
  ui::w_main* w = fenetre_principale();
  if (w == nullptr) return;
  for (ui::numero_page n : {ui::numero_page::objectif_codage, ui::numero_page::objectif_options}) {
    // A page the window does not return is skipped.
    if (ui::classe_page* page = w->page(n)) page->activer_interface(actif ? 1 : 0);
  }
}

// --- checks and the job ----------------------------------------------------------------------

bool csp_creer_fichier::verifie_prepare_saisies() {
  // A new transcriber replaces the previous one, so nothing carries over from an earlier job. The
  // worker uses this same object, so this must not run during a job; the disabled create button
  // prevents that.
  objet_transcripteur_ = transcription::classe_objet_transcripteur();
  prepare_transcripteur(objet_transcripteur_);
  saisies_verifiees s;
  s.texte_variable = tf_variable_->text();
  s.texte_increment = tf_increment_->text();
  // The number comes from serie_ and the text from the field: the check needs the text for its
  // emptiness test and for the length to select.
  s.increment = serie_.increment;
  s.texte_nb_lignes = tf_nb_lignes_->text();
  s.nb_lignes_a_creer = serie_.nb_lignes_a_creer;
  // The checks get the previews as displayed, so an error position found in them matches the
  // characters donne_focus selects.
  s.tout_premier = tf_tout_premier_->text();
  s.tout_dernier = tf_tout_dernier_->text();
  const verdict_saisies v = verifie_saisies(s, objet_transcripteur_);
  if (!v.accepte) {
    bibliotheque::port_alerte().get().message(v.message, QString(), 0);
    donne_focus(v);
    return false;
  }
  // lancer_action copies these columns into the plan, so they are computed here, once the entries
  // are accepted, and must be ready before it runs.
  colonnes_ = calcule_colonnes(demandes_, details_courants());
  return true;
}

void csp_creer_fichier::donne_focus(const verdict_saisies& v) {
  QLineEdit* champ = nullptr;
  switch (v.champ) {
    case champ_focus::tf_variable: champ = tf_variable_; break;
    case champ_focus::tf_increment: champ = tf_increment_; break;
    case champ_focus::tf_nb_lignes: champ = tf_nb_lignes_; break;
    case champ_focus::tf_tout_premier: champ = tf_tout_premier_; break;
    case champ_focus::tf_tout_dernier: champ = tf_tout_dernier_; break;
    // Returning here means champ is not null after the switch; a value added to champ_focus needs
    // its own case.
    case champ_focus::aucun: return;
  }
  // The read-only previews take the focus here although the Tab key skips them.
  champ->setFocus(Qt::OtherFocusReason);
  // A start of 0 is a real position, so -1 is what leaves the selection alone. A start of 3 with
  // length 2 selects one character made of a surrogate pair.
  if (v.debut_selection >= 0) champ->setSelection(v.debut_selection, v.longueur_selection);
}

void csp_creer_fichier::bt_creer_Action() {
  if (verifie_prepare_saisies()) lancer_action();
}

void csp_creer_fichier::bt_annuler_Action() {
  // The page stays locked for now: the worker has to notice the flag and finish, and the controls
  // come back through jt_creer_Timer.
  jt_creer_->jauge().arret_premature_demande.store(true);
}

QString csp_creer_fichier::choisir_verifier_ecriture() {
  // The tag holds the delimiter's number as text; toInt gives 0 for a text it cannot convert. The
  // number selects the file type proposed in the dialog.
  const int delimiteur = popup_delimiteur_final_->currentData().toString().toInt();
  return ui::get_save_fichier(window(), bibliotheque::type_fichier_selon_delimiteur(delimiteur),
                              QStringLiteral("ecriture"), QStringLiteral("Quorvine_result"));
}

void csp_creer_fichier::lancer_action() {
  const QString fichier = choisir_verifier_ecriture();
  // No file was chosen. Nothing has been locked or copied yet, so the page needs no undoing.
  if (fichier.isEmpty()) return;
  // The lock comes before the copy and the start, so neither the entries nor the transcriber can
  // be changed through this page during the job.
  definit_interface_active(false);
  // The plan starts from its defaults so that no setting of an earlier job remains. The worker
  // gets these copies and does not have to read the controls from its own thread.
  plan_ = plan_creation{};
  plan_.valeurs = serie_;
  plan_.colonnes = colonnes_;
  plan_.delimiteur = popup_delimiteur_final_->currentData().toString().toLongLong();
  // This uses the delimiter and the columns, so both must be settled first.
  plan_.types = types_colonnes(colonnes_, plan_.delimiteur,
                               parametres::type_mot_selon_codage(plan_.delimiteur));
  plan_.fichier = fichier;
  plan_.codage = popup_codage_final_->currentText();
  plan_.fin_ligne = popup_fin_ligne_->currentData().toString();
  plan_.guillemets = popup_guillemets_->currentData().toString().toLongLong();
  plan_.arret_sur_erreur = arret_sur_erreur_;
  plan_.memoriser_derniere_valeur = memoriser_derniere_valeur_;
  serie_.valeur_variable_a_coder = serie_.valeur_variable_initiale;
  // The stage is set before the start. In the other order, a very short job could store
  // creation_terminee first and have it overwritten, and the page would stay locked.
  stade_.store(creation_en_cours);
  jt_creer_->jauge().commencer();
}

void csp_creer_fichier::jt_creer_Timer() {
  // A timer that comes while the job runs, or after its end was handled, is ignored. issue_ is
  // read after this test, once the worker has finished writing it.
  if (stade_.load() != creation_terminee) return;
  const QString finale = issue_.valeur_variable_finale;
  // An empty text means there is no counter to take over, and the first value stays as it was.
  if (!finale.isEmpty()) {
    // "999999999" has 9 digits and is accepted; "1000000000" has 10 and gets the message instead.
    if (finale.size() > nb_maxi_chiffres_variable) {
      // The field would refuse it silently: say why the first value stays as it was.
      bibliotheque::port_alerte().get().message(message_compteur_trop_long(finale), QString(), 0);
    } else {
      // The field's TextChange is connected to the saisie refresh, so the previews move on to the
      // series that starts at this counter.
      tf_variable_->setText(finale);
    }
  }
  // From here on a second call returns at once, which lets quitter call this handler directly
  // without the end being treated twice.
  stade_.store(inactif);
  jt_creer_->jauge().terminer();
  definit_interface_active(true);
}

// --- menus and fields ------------------------------------------------------------------------

void csp_creer_fichier::popup_codage_final_Change() {
  // When stored settings are being loaded, the end-of-line row has its own stored value and must
  // not be derived from the encoding.
  if (ui::maj_interface_en_cours()) return;
  const int ligne =
      fin_ligne_apres_codage(popup_codage_final_->currentText(), popup_fin_ligne_->currentIndex());
  // The rule may return the current row, and then the menu is left alone.
  if (ligne != popup_fin_ligne_->currentIndex()) popup_fin_ligne_->setCurrentIndex(ligne);
}

bool csp_creer_fichier::popup_fin_ligne_MouseDown() {
  // The encoding is passed along because it determines which line ends the menu may offer.
  return menu_fin_ligne(this, popup_fin_ligne_, popup_codage_final_->currentText());
}

bool csp_creer_fichier::bt_colonnes_a_ajouter_MouseDown() {
  // The menu receives the requests together with the field that describes them, so a choice and
  // its description can change in one place.
  menu_colonnes(this, bt_colonnes_a_ajouter_, demandes_, tf_colonnes_a_ajouter_);
  return true;
}

bool csp_creer_fichier::bt_aide_MouseDown() {
  menu_aide(this, bt_aide_);
  return true;
}

bool csp_creer_fichier::bt_enregistrer_restaurer_MouseDown() {
  menu_enregistrer_restaurer(this, bt_enregistrer_restaurer_);
  return true;
}

void csp_creer_fichier::tf_increment_TextChange() {
  // An empty or unreadable text converts to 0, for which maj_saisie gives no last value. The
  // series must be updated first, because the refresh reads the increment from it and not from the
  // field.
  serie_.increment = tf_increment_->text().toULongLong();
  maj_depuis(parametres::motif_maj::saisie);
}

void csp_creer_fichier::tf_nb_lignes_TextChange() {
  // The same order holds here: with "3" typed, the count is 3 before the refresh computes the
  // counter of record 3.
  serie_.nb_lignes_a_creer = tf_nb_lignes_->text().toLongLong();
  maj_depuis(parametres::motif_maj::saisie);
}

}  // namespace pages::creer_fichier
