/*
 * Lets the user transcribe one column of a data file into a new file, with an optional preview,
 * and runs both jobs on the gauge's worker thread. The interface side checks the inputs, asks for
 * the files, copies the settings into plan_, sets stade_, locks the page and only then starts the
 * gauge. The worker picks its job from stade_, leaves its results in members, moves stade_ to the
 * finished stage and asks for a last timer tick. The timer handler then shows the results or puts
 * the page back to rest. Buttons, preview callbacks and quitting all go through the same stages.
 */
#include "pages/file/csp_trans_fichier.h"
#include "platform/fichiers.h"

#include <QFileInfo>
#include <QKeyEvent>

#include <exception>

#include "datafiles/ArrayInputStream.h"
#include "datafiles/jauge_thread.h"
#include "pages/file_pages/formation_pages_fichiers.h"
#include "pages/file_pages/menus_pages_fichiers.h"
#include "pages/file_pages/verrou_pages_fichiers.h"
#include "pages/preview/w_previsu_table.h"
#include "settings/alerte.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "settings/debug.h"
#include "settings/ie_parametres.h"
#include "settings/types_fichiers.h"
#include "ui/controls/adaptateurs_controles.h"
#include "ui/controls/champs_nombres.h"
#include "ui/controls/jauge_thread_widget.h"
#include "ui/controls/label_lien.h"
#include "ui/controls/polices.h"
#include "ui/main/boutons_pages.h"
#include "ui/main/etape_formation.h"
#include "ui/main/pages_programme.h"
#include "ui/main/w_main.h"
#include "ui/windows/dialogues_fichiers.h"

namespace pages::trans_fichier {

namespace {

using pages::pages_fichiers::place;

// Given to each exchange in import_export_parametres, so the page's settings stay together; with
// another text, settings already saved under this one would no longer be found.
const QString section = QStringLiteral("transcrire_fichier");

// Can be null when there is no main window; active_pages_codage tests for it.
ui::w_main* fenetre_principale() { return ui::acces::w_main_existante(); }

void message(const QString& texte) {
  bibliotheque::port_alerte().get().message(texte, QString(), 0);
}

// Appends to whatever the menu already holds and stores each tag as item data, which the checks
// and the plan read back with currentData(). The first row is then selected, even when it was
// added before the call, as with the source delimiter menu.
void remplit(QComboBox* menu, const QList<pages::pages_fichiers::ligne_menu>& lignes) {
  for (const pages::pages_fichiers::ligne_menu& l : lignes) menu->addItem(l.texte, l.tag);
  menu->setCurrentIndex(0);
}

void droite(std::initializer_list<QLabel*> labels) {
  for (QLabel* l : labels) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// What the creation page reaches of this page, to lock it during its own job.
class lien_creation : public pages::pages_fichiers::liaison_page_transcription_fichier {
 public:
  // Keeps only a reference, so the link must not outlive the page; the page owns it through
  // lien_creation_ and withdraws it from the port in its destructor.
  explicit lien_creation(csp_trans_fichier& p) : p_(p) {}
  bool interface_active() const override { return p_.interface_active(); }
  void definit_interface_active(bool v) override { p_.definit_interface_active(v); }
  // Needed as a separate call because definit_interface_active(false) enables the cancel button,
  // which must not be usable for a job started on the creation page.
  void desactive_annuler() override { p_.bt_annuler()->setEnabled(false); }

 private:
  csp_trans_fichier& p_;
};

}  // namespace

// The link is made before the controls exist, which is harmless because it only stores the
// reference. It is published after CreateControls(), since its methods use the transcribe and
// cancel buttons.
csp_trans_fichier::csp_trans_fichier(QWidget* parent)
    : ui::classe_page(parent), lien_creation_(std::make_unique<lien_creation>(*this)) {
  setObjectName(QStringLiteral("csp_trans_fichier"));
  setFixedSize(640, 400);
  pages::pages_fichiers::garantit_source_options();
  CreateControls();
  // The creation page reaches this page through its link, to lock it during its own job.
  pages::pages_fichiers::port_page_transcription_fichier().definit(lien_creation_.get());
}

// Withdraws the link first, so the creation page can no longer reach a page being destroyed, then
// waits for the worker, and lastly empties the preview's callbacks, which capture this. The gauge
// widget is a Qt child and is still alive in this body.
csp_trans_fichier::~csp_trans_fichier() {
  pages::pages_fichiers::port_page_transcription_fichier().retire(lien_creation_.get());
  // The jobs read this page's members: the worker ends before they go.
  jt_transcrire_->jauge().arrete_et_attend();
  if (previsu_ != nullptr) previsu_->liaison = {};
}

// Builds the widgets, then fills the lists, then connects the handlers and callbacks. Each widget
// gets a Qt parent, which owns and deletes it. Some connections are made before or after the
// filling on purpose, so keep the order when adding a control.
void csp_trans_fichier::CreateControls() {
  QWidget* p = this;

  // Positions are given in page coordinates, even for controls inside a group. This box spans y
  // 108 to 185 and its encoding menu is given y 157, which would fall outside a box 77 high if it
  // were counted from the box's own top.
  gb_donnees_ = place(new QGroupBox(QStringLiteral("Fichier de données"), p), p, p, "gb_donnees",
                      13, 108, 614, 77);
  QGroupBox* g = gb_donnees_;
  popup_delimiteur_origine_ =
      place(new QComboBox(g), p, g, "popup_delimiteur_origine", 95, 131, 214, 20);
  tf_numero_colonne_ =
      place(new ui::textfield_entier_positif(g), p, g, "tf_numero_colonne", 558, 132, 57, 22);
  tf_numero_colonne_->setFont(ui::police_standard(false));
  popup_codage_origine_ = place(new QComboBox(g), p, g, "popup_codage_origine", 95, 157, 213, 20);
  cb_previsualiser_ = place(new QCheckBox(QStringLiteral("Prévisualiser avec ce codage"), g), p, g,
                            "cb_previsualiser", 320, 158, 295, 21);
  label_delimiteur_origine_ = place(new QLabel(QStringLiteral("Délimiteur"), g), p, g,
                                    "label_delimiteur_origine", 16, 132, 76, 20);
  label_numero_colonne_ = place(new QLabel(QStringLiteral("Numéro de la colonne à transcrire"), g),
                                p, g, "label_numero_colonne", 313, 132, 243, 20);
  label_codage_origine_ =
      place(new QLabel(QStringLiteral("Codage"), g), p, g, "label_codage_origine", 35, 158, 56, 20);

  gb_transcription_ = place(new QGroupBox(QStringLiteral("Transcription"), p), p, p,
                            "gb_transcription", 13, 193, 614, 51);
  g = gb_transcription_;
  popup_transcription_ = place(new QComboBox(g), p, g, "popup_transcription", 69, 216, 180, 20);
  cb_erreur_sur_vierge_ = place(new QCheckBox(QStringLiteral("Erreur sur donnée vierge"), g), p, g,
                                "cb_erreur_sur_vierge", 283, 217, 191, 20);
  cb_arret_sur_erreur_ = place(new QCheckBox(QStringLiteral("Arrêt sur erreur"), g), p, g,
                               "cb_arret_sur_erreur", 489, 217, 131, 20);
  label_action_ =
      place(new QLabel(QStringLiteral("Action"), g), p, g, "label_action", 19, 217, 47, 20);

  gb_resultat_ = place(new QGroupBox(pages::pages_fichiers::titre_fichier_resultats, p), p, p,
                       "gb_resultat", 13, 251, 614, 102);
  g = gb_resultat_;
  popup_delimiteur_final_ =
      place(new QComboBox(g), p, g, "popup_delimiteur_final", 101, 273, 180, 20);
  popup_codage_final_ = place(new QComboBox(g), p, g, "popup_codage_final", 352, 273, 268, 20);
  popup_fin_ligne_ = place(new pages::pages_fichiers::popup_fin_ligne_menu(g), p, g,
                           "popup_fin_ligne", 105, 299, 268, 20);
  popup_guillemets_ = place(new QComboBox(g), p, g, "popup_guillemets", 486, 299, 135, 20);
  bt_colonnes_a_ajouter_ = place(new QPushButton(QStringLiteral("Colonnes à ajouter"), g), p, g,
                                 "bt_colonnes_a_ajouter", 22, 325, 145, 22);
  // The four labels of this group stay local because they are only aligned below and not used
  // afterwards; their Qt parent keeps them alive.
  QLabel* codage_final =
      place(new QLabel(QStringLiteral("Codage"), g), p, g, "label_codage_final", 293, 274, 56, 20);
  QLabel* delimiteur_final = place(new QLabel(QStringLiteral("Délimiteur"), g), p, g,
                                   "label_delimiteur_final", 17, 274, 76, 20);
  QLabel* guillemets = place(new QLabel(QStringLiteral("Guillemets"), g), p, g, "label_guillemets",
                             402, 300, 82, 20);
  QLabel* fin_ligne = place(new QLabel(QStringLiteral("Fin de ligne"), g), p, g, "label_fin_ligne",
                            18, 300, 83, 20);
  tf_colonnes_a_ajouter_ =
      place(new QLineEdit(g), p, g, "tf_colonnes_a_ajouter", 169, 325, 446, 22);
  // Shows the chosen extra columns only: the choice itself lives in demandes_ and is changed
  // through the menu of the button beside it.
  tf_colonnes_a_ajouter_->setReadOnly(true);
  tf_colonnes_a_ajouter_->setFocusPolicy(Qt::NoFocus);
  {
    QPalette pal = tf_colonnes_a_ajouter_->palette();
    pal.setColor(QPalette::Base, QColor(0xE5, 0xE5, 0xE5));
    tf_colonnes_a_ajouter_->setPalette(pal);
  }
  droite({label_delimiteur_origine_, label_numero_colonne_, label_codage_origine_, label_action_,
          codage_final, delimiteur_final, guillemets, fin_ligne});

  bt_transcrire_ = place(new QPushButton(QStringLiteral("Transcrire un fichier"), p), p, p,
                         "bt_transcrire", 467, 360, 163, 20);
  bt_enregistrer_restaurer_ = place(new QPushButton(ui::texte_enregistrer_restaurer, p), p, p,
                                    "bt_enregistrer_restaurer", 657, 360, 199, 22);
  bt_aide_ = place(new QPushButton(QStringLiteral("Aide"), p), p, p, "bt_aide", 20, 360, 77, 22);
  const pages::pages_fichiers::entete_page entete =
      pages::pages_fichiers::place_entete(p, ui::titre_trans_fichier, 72);
  label_titre_ = entete.titre;
  label_objectif_ = entete.objectif;
  lien_objectif_codage_ = entete.objectif_codage;
  lien_objectif_options_ = entete.objectif_options;
  lien_caracteres_acceptables_ = entete.caracteres_acceptables;
  bt_annuler_ =
      place(new QPushButton(QStringLiteral("Annuler"), p), p, p, "bt_annuler", 379, 360, 80, 20);
  // At rest there is nothing to cancel; definit_interface_active() keeps this button opposite to
  // the other controls.
  bt_annuler_->setEnabled(false);
  definit_boutons_clavier(bt_transcrire_, bt_annuler_);
  jt_transcrire_ = place(new ui::jauge_thread_widget(p), p, p, "jt_transcrire", 110, 360, 255, 20);
  jt_transcrire_->setFocusPolicy(Qt::NoFocus);
  jt_transcrire_->hide();

  const QList<QWidget*> ordre{popup_delimiteur_origine_,
                              tf_numero_colonne_,
                              popup_codage_origine_,
                              cb_previsualiser_,
                              popup_transcription_,
                              cb_erreur_sur_vierge_,
                              cb_arret_sur_erreur_,
                              popup_delimiteur_final_,
                              popup_codage_final_,
                              popup_fin_ligne_,
                              popup_guillemets_,
                              bt_colonnes_a_ajouter_,
                              tf_colonnes_a_ajouter_,
                              bt_transcrire_,
                              bt_annuler_,
                              bt_enregistrer_restaurer_,
                              bt_aide_};
  // setTabOrder links two widgets at a time, so the loop starts at 1 and ties each widget to the
  // one before it. A new control must be inserted in the list at its visiting position.
  for (qsizetype i = 1; i < ordre.size(); ++i) setTabOrder(ordre[i - 1], ordre[i]);

  // The option lists.
  connect(popup_delimiteur_origine_, &QComboBox::currentIndexChanged, this,
          &csp_trans_fichier::popup_delimiteur_origine_Change);
  // This entry must stay at row 0: popup_delimiteur_origine_Change recognises the single-column
  // case by the row, not by the tag. Being the first item of an empty menu, it becomes current at
  // once and already fires the handler connected above, so the label and the number field must
  // exist by now.
  popup_delimiteur_origine_->addItem(QStringLiteral("sans, mono-colonne"), QStringLiteral("0"));
  remplit(popup_delimiteur_origine_, pages::pages_fichiers::lignes_delimiteur());
  popup_delimiteur_origine_->setCurrentIndex(0);
  // Row 0 is already current, so the line above emits no signal; the direct call makes sure the
  // number field starts empty and disabled.
  popup_delimiteur_origine_Change();
  // These texts are also values: they are passed to ArrayInputStream as the encoding to read with,
  // and verifie_codage_entree compares them with the name the stream returns. Rewording one would
  // break that match.
  popup_codage_origine_->addItems({QStringLiteral("Windows Latin 1"), QStringLiteral("Mac Roman"),
                                   QStringLiteral("Unicode UTF-8"),
                                   QStringLiteral("Unicode UTF-16"),
                                   QStringLiteral("Unicode UTF-16 inverse (Big Endian)")});
  // Row 0 means adding a column; verifie_prepare_saisies tests the row number, so the order
  // matters.
  popup_transcription_->addItems(
      {QStringLiteral("ajouter une colonne"), QStringLiteral("remplacer la colonne")});
  remplit(popup_delimiteur_final_, pages::pages_fichiers::lignes_delimiteur());
  popup_codage_final_->addItems(pages::pages_fichiers::lignes_codage());
  remplit(popup_fin_ligne_, pages::pages_fichiers::lignes_fin_ligne());
  // "idem fichier à transcrire" takes its place here, between "si nécessaire" and "toujours".
  QList<pages::pages_fichiers::ligne_menu> guill = pages::pages_fichiers::lignes_guillemets();
  // The plan receives the tag and not the row, so placing this line in the middle does not change
  // what the neighbouring choices mean to the job.
  guill.insert(2, {QStringLiteral("idem fichier à transcrire"), QStringLiteral("1")});
  remplit(popup_guillemets_, guill);
  tf_numero_colonne_->nb_maxi_chiffres = 3;
  tf_numero_colonne_->valeur_mini = 0;
  tf_numero_colonne_->alerte_mini = false;
  tf_numero_colonne_->ouvre();
  // Built at x 657, beyond the right edge of the 640-wide page, the button is brought in over the
  // gauge's place (110, 360). The two can share it because definit_interface_active() hides the
  // button while the page is locked.
  bt_enregistrer_restaurer_->move(109, 360);

  // Connected only now that both the encoding and line-ending menus are filled, so filling them
  // does not run the handler on a half-built page.
  connect(popup_codage_final_, &QComboBox::currentIndexChanged, this,
          &csp_trans_fichier::popup_codage_final_Change);
  // Reads the encoding at the time of the call, so the rows offered follow the current choice and
  // not the one in force when the page was built.
  popup_fin_ligne_->ligne_offerte = [this](int ligne) {
    return pages::pages_fichiers::fin_ligne_offerte(popup_codage_final_->currentText(), ligne);
  };
  popup_fin_ligne_->MouseDown = [this] {
    return pages::pages_fichiers::menu_fin_ligne(this, popup_fin_ligne_,
                                                popup_codage_final_->currentText());
  };
  // On pressed rather than clicked, so the menu opens as the mouse button goes down; the two other
  // menu buttons below do the same.
  connect(bt_colonnes_a_ajouter_, &QPushButton::pressed, this, [this] {
    pages::pages_fichiers::menu_colonnes(this, bt_colonnes_a_ajouter_, demandes_,
                                        tf_colonnes_a_ajouter_);
  });
  connect(bt_transcrire_, &QPushButton::clicked, this, &csp_trans_fichier::bt_transcrire_Action);
  connect(bt_annuler_, &QPushButton::clicked, this, &csp_trans_fichier::bt_annuler_Action);
  connect(bt_enregistrer_restaurer_, &QPushButton::pressed, this, [this] {
    pages::pages_fichiers::menu_enregistrer_restaurer(this, bt_enregistrer_restaurer_);
  });
  connect(bt_aide_, &QPushButton::pressed, this,
          [this] { pages::pages_fichiers::menu_aide(this, bt_aide_); });

  datafiles::jauge_thread& jauge = jt_transcrire_->jauge();
  // Run executes in the worker thread and must touch no widget. Timer is connected with this page
  // as receiver, so its handler can update the widgets in the page's own thread.
  jauge.Run = [this] { jt_transcrire_Run(); };
  connect(&jauge, &datafiles::jauge_thread::Timer, this, &csp_trans_fichier::jt_transcrire_Timer);

  // The window is obtained from instance() and is not created by this page, hence the callbacks
  // that bring its buttons back here and that the destructor must clear.
  previsu_ = pages::previsu::w_previsu_table::instance();
  previsu_->liaison.ecourter = [this] { previsu_ecourter(); };
  previsu_->liaison.annuler = [this] { previsu_annuler(); };
  // For a partial job the gauge's maximum becomes the number of lines the preview has read: with
  // 40 lines read, it is set to 40. Both this and the restriction flag must be in place before
  // lancer_transcription(), which starts the worker. The flag is set from the user's choice,
  // replacing what the preview job may have left in it.
  previsu_->liaison.transcrire = [this](bool tout) {
    quantite_restreinte_ = !tout;
    if (!tout) definit_nb_lignes_a_transcrire(previsu_->modele().nb_lignes_lues());
    lancer_transcription();
  };
  // Ends a preview as fin_previsu_repos() does, but without asking the window to hide and empty
  // itself.
  previsu_->liaison.raz = [this] {
    // Back to rest: nothing reads the stage in between, and the next job sets it again.
    stade_.store(stade_repos);
    jt_transcrire_->jauge().terminer();
    definit_interface_active(true);
  };
}

// --- self-training and keys -----------------------------------------------------------------

void csp_trans_fichier::init_formation_page(QString& message_page, QString& url) {
  // Both arguments are outputs: the page gives its text and empties the address, so that none left
  // by the caller is kept.
  message_page = QStringLiteral(
      "Cet écran permet de transcrire un fichier exporté depuis une base de données ou un tableur.\r\rLe fichier d'origine doit être au format texte et mémoriser au moins un enregistrement par ligne.\r\rUn nouveau fichier sera créé, reprenant les données du fichier d'origine, mais avec une des colonnes transcrites pour permettre l'impression de code-barres en impression variable.");
  url.clear();
}

void csp_trans_fichier::init_formation_controles() {
  // The steps of the controls, in visiting order; those of the preview window name that window
  // (the table's step stands on the placeholder that covers it).
  ui::w_secondaire* f = previsu_;
  // The steps are visited in the order they are added, so the lists shared with other pages are
  // inserted between this page's own ones at the place of their controls.
  ajout_etapes_formation(pages::pages_fichiers::etapes_entete());
  ajout_etapes_formation({
      {"popup_delimiteur_origine",
       QStringLiteral(
           "Ce menu permet de choisir le délimiteur à rechercher entre les différentes colonnes du fichier à transcrire.")},
      {"tf_numero_colonne",
       QStringLiteral(
           "Saisissez ici le numéro de la colonne à transcrire, pour autant que le fichier à transcrire n'ait pas été déclaré mono-colonne.\r\rLa première colonne doit être numérotée 1.")},
      {"popup_codage_origine",
       QStringLiteral(
           "Ce menu permet de choisir dans quel codage le fichier d'origine va être lu.\r\rCe réglage doit correspondre à celui qui a présidé à la création de ce fichier\u00A0:\r- Mac Roman, UTF-8 ou UTF-16 si le fichier de données à été obtenu sous MacOS\u00A0;\r- Windows, UTF-8 ou UTF-16 si le fichier de données à été obtenu sous Windows.")},
      {"cb_previsualiser",
       QStringLiteral(
           "Cette case permet de prévisualiser les données du fichier telles que le logiciel les voit en fonction des réglages de délimiteur, de numéro de colonne et de codage. \r\rAdaptez ces réglages au mieux de votre connaissance, cochez cette case puis cliquez sur le bouton transcrire\u00A0: vous visualiserez le contenu du fichier puis vous pourrez le transcrire ou non, en tout ou en partie, selon ce que vous voyez.")},
      {"popup_transcription",
       QStringLiteral(
           "Choisissez ici si vous souhaitez que les données à imprimer sous forme de code-barres\u00A0:\r- écrasent les données de la colonne à coder\u00A0;\r- remplissent une nouvelle colonne ajoutée à droite de la colonne à coder.")},
      {"cb_erreur_sur_vierge",
       QStringLiteral(
           "Lorsque elle est cochée, cette case provoque une erreur si l'enregistrement à coder est vierge.")},
      {"cb_arret_sur_erreur", ui::formation_case_erreurs_signalees},
      {"popup_delimiteur_final",
       QStringLiteral("Ce menu permet de choisir le délimiteur à insérer entre les différentes colonnes du fichier à obtenir.\r\rAttention\u00A0: si le délimiteur du fichier à obtenir n'est pas identique au délimiteur du fichier à transcrire, il est conseillé d'adjoindre des guillemets «\u00A0si nécessaire\u00A0» ou «\u00A0toujours\u00A0», sauf à générer une erreur lorsque que le nouveau délimiteur est inclus dans un enregistrement.")},
      {"popup_codage_final",
       QStringLiteral(
           "Ce menu permet de choisir dans quel codage le fichier de résultats va être créé.\nAttention\u00A0: certains caractères Mac Roman ou Unicode n'ont pas leur équivalent en Windows Latin 1 et inversement. Ces caractères seront traduits sans message d'erreur soit par «\u00A0?\u00A0» soit par le caractère non-accentué équivalent.\n\nEn UTF-8, l'entête facultatif est constitué des trois octets EF-BB-BF.\n\nEn UTF-16, l'entête généralement présent est constitué de deux octets FF-FE.")},
      {"popup_fin_ligne",
       QStringLiteral(
           "Ce menu permet de choisir le caractère de fin de ligne du fichier de résultats, les possibilités de choix dépendant du codage de ce fichier.\r\rQuelque soit ce choix, les «\u00A0retour-chariots\u00A0» éventuellement inclus dans des enregistrements protégés par guillemets resteront inchangés.")},
      {"popup_guillemets", QStringLiteral(
                               "Les guillemets qui entourent les champs sont utilisés pour insérer des retours-chariots ou des caractères identiques au délimiteur à l'intérieur même de ces champs.\rLe logiciel permet de choisir de les reproduire s'ils étaient présents dans le fichier à transcrire, de les ajouter au besoin ou systématiquement, ou de ne jamais les ajouter au risque de déclarer la ligne en erreur s'ils apparaissent nécessaires.\rDans ce dernier cas, l'erreur est inscrite dans le premier champ rencontré en erreur\u00A0; le nombre de champs ou de lignes en erreur qui suivent est alors imprédictible.")},
  });
  ajout_etapes_formation(pages::pages_fichiers::etapes_colonnes_a_ajouter());
  // Entries ending with f concern controls of the preview window, the others controls of this
  // page. The name bt_annuler occurs in both, and only f tells the two steps apart.
  ajout_etapes_formation({
      {"bt_transcrire",
       QStringLiteral(
           "Ce bouton permet de choisir le fichier de données à transcrire, de désigner le fichier de résultats puis de lancer la transcription.")},
      {"table_formation",
       QStringLiteral(
           "Ce tableau affiche le fichier tel que le lit le logiciel en fonction des réglages courants.\r\rSi vous voyez de nombreux caractères U, changez l'encodage de lecture pour un des codages Unicode UTF16.\r\rSeules les 64 premières colonnes d'un fichier peuvent être visualisées dans cette fenêtre , mais le fichier n'est pas pour autant tronqué."),
       {},
       f},
      {"tf_nb_lignes_estime",
       QStringLiteral(
           "Lorsque la pré-visualisation ne porte que sur une partie du fichier, ce champ indique approximativement le nombre de lignes du fichier, nombre estimé en fonction des lignes scrutées et affichées.\r"),
       {},
       f},
      {"bt_nb_colonnes_affichees",
       QStringLiteral(
           "Ce bouton permet de faire varier le nombre de colonnes affichées.\r\rRéduisez ce nombre pour augmenter la largeur des colonnes, augmentez-le pour voir plus de colonnes en même temps."),
       {},
       f},
      {"tf_nb_colonnes_affiche",
       QStringLiteral(
           "Ce champ indique le nombre de colonnes réellement affichées. Faîtes varier ce nombre par le double bouton situé à sa gauche."),
       {},
       f},
      {"tf_nb_colonnes_reel",
       QStringLiteral(
           "Ce champ indique le nombre de colonnes maximum trouvées dans les lignes scrutées.\r\rSeules les 64 premières colonnes peuvent être affichées dans cette fenêtre."),
       {},
       f},
      {"bt_arreter_importation",
       QStringLiteral(
           "Ce bouton arrête l'importation du fichier dans la prévisualisation.\r\rArrêter cette importation n'aura aucune conséquence sur la transcription ultérieure, qui concernera l'ensemble du fichier."),
       {},
       f},
      {"bt_transcrire_partiel",
       QStringLiteral(
           "Ce bouton amène au choix du nom du fichier à obtenir puis lance une transcription partielle de ce fichier permettant de valider les réglages."),
       {},
       f},
      {"bt_annuler",
       QStringLiteral(
           "Ce bouton ferme la pré-visualisation sans réaliser d'opération sur le fichier."),
       {},
       f},
      {"bt_transcrire_tout",
       QStringLiteral(
           "Ce bouton amène au choix du nom du fichier à obtenir puis lance la transcription de toutes les lignes du fichier à transcrire."),
       {},
       f},
      {"bt_annuler",
       QStringLiteral(
           "Une fois la transcription d'un fichier lancée, ce bouton permet d'interrompre ce traitement.")},
  });
  ajout_etapes_formation(pages::pages_fichiers::etapes_enregistrer_aide());
}

// --- the page protocol -----------------------------------------------------------------------

void csp_trans_fichier::maj_depuis(parametres::motif_maj origine) {
  using parametres::motif_maj;
  // Only these five reasons refresh the page; any other returns without touching it. The two texts
  // below are computed again from the current settings, as neither the objective nor the column
  // details are kept here.
  if (origine != motif_maj::init && origine != motif_maj::pref && origine != motif_maj::etat &&
      origine != motif_maj::codage && origine != motif_maj::options) {
    return;
  }
  label_objectif_->setText(pages::pages_fichiers::objectif_courant());
  tf_colonnes_a_ajouter_->setText(pages::pages_fichiers::libelle_affichage_colonnes(
      demandes_, pages::pages_fichiers::details_courants()));
}

// One list of exchanges serves both directions, chosen by sens, so a setting added here is both
// saved and restored.
void csp_trans_fichier::import_export_parametres(const QString& contexte,
                                                 parametres::sens_echange sens) {
  (void)contexte;  // the same keys in both contexts
  // During a restore the guard makes popup_codage_final_Change return at once; without it, setting
  // the encoding could move the line-ending menu as if the user had made the change.
  ui::garde_maj_interface garde;
  try {
    using namespace parametres;
    ui::adaptateur_menu delimiteur_origine(*popup_delimiteur_origine_),
        codage_origine(*popup_codage_origine_), transcription(*popup_transcription_),
        delimiteur_final(*popup_delimiteur_final_), codage_final(*popup_codage_final_),
        fin_ligne(*popup_fin_ligne_), guillemets(*popup_guillemets_);
    ui::adaptateur_champ numero(*tf_numero_colonne_);
    ui::adaptateur_case previsualiser(*cb_previsualiser_), vierge(*cb_erreur_sur_vierge_),
        arret(*cb_arret_sur_erreur_);
    ie_menu_deroulant(delimiteur_origine, sens, section);
    ie_champ_texte(numero, sens, section, QStringLiteral("chiffres"));
    ie_menu_deroulant(codage_origine, sens, section);
    ie_case_a_cocher(previsualiser, sens, section);
    ie_menu_deroulant(transcription, sens, section);
    ie_case_a_cocher(vierge, sens, section);
    ie_case_a_cocher(arret, sens, section);
    ie_menu_deroulant(delimiteur_final, sens, section);
    ie_menu_deroulant(codage_final, sens, section);
    ie_menu_deroulant(fin_ligne, sens, section);
    ie_menu_deroulant(guillemets, sens, section);
    // These three requests live in demandes_ and have no control of their own, so they are
    // exchanged as booleans under explicit keys, and the display field is rebuilt from them after
    // an import.
    ie_booleen(demandes_.colonne_checksum, sens, section, QStringLiteral("colonne_checksum"),
               false);
    ie_booleen(demandes_.colonne_reel, sens, section, QStringLiteral("colonne_reel"), false);
    ie_booleen(demandes_.colonne_legende, sens, section, QStringLiteral("colonne_legende"), false);
    if (sens == parametres::sens_echange::importe) {
      // The column number is restored after the delimiter, so a number saved along with the
      // single-column choice would remain in the field. Running the handler once more empties it,
      // and also sets the enabled state when the delimiter did not change and sent no signal.
      popup_delimiteur_origine_Change();
      tf_colonnes_a_ajouter_->setText(pages::pages_fichiers::libelle_affichage_colonnes(
          demandes_, pages::pages_fichiers::details_courants()));
    }
  } catch (const std::exception&) {
    // An exception ends the exchange where it occurs: settings handled before it keep their new
    // value, those after it are not reached, and the page goes on working.
    bibliotheque::debug(QStringLiteral("Exception en csp_trans_fichier.import_export_parametres"));
  }
}

bool csp_trans_fichier::quitter() {
  // Returns true when the program may go on quitting. With no job running, or at a stage that
  // needs no confirmation, it agrees without a question. The stage is read once, so the test and
  // the wording of the question agree even if the worker finishes meanwhile.
  const enum_stade_fichier stade = var_stade();
  datafiles::jauge_thread& jauge = jt_transcrire_->jauge();
  if (!quitter_demande_confirmation(stade) || !jauge.run_en_cours()) return true;
  const QString situation =
      stade == stade_transcription
          ? situation_transcription()
          : QStringLiteral("Un fichier de données variables est en cours de prévisualisation.");
  const QString choix = bibliotheque::port_alerte().get().proposition_multi_boutons(
      pages::pages_fichiers::question_fermer_et_quitter(situation),
      QStringLiteral("Fermer et quitter"), QStringLiteral("Annuler"), QString(), QString());
  // Only the consent closes the file half-made: "Annuler", or the question ended with no choice
  // (Escape, Return, Enter), keeps the job running.
  if (choix != QLatin1String("Fermer et quitter")) return false;
  // Stop, release a question or report the worker may wait on, and wait for it: it finishes the
  // record in hand and closes both files before the program goes on quitting.
  jauge.arret_premature_demande.store(true);
  jauge.arrete_et_attend();
  // Must follow the wait: the worker uses this stream by reference until its job returns.
  buffer_lecture_.reset();
  // The tables are taken and dropped, so that none of them turns up in a later preview.
  t_tableaux_a_afficher_.prend_tout();
  if (previsu_ != nullptr) previsu_->cacher_vider();
  // A timer tick still pending from the stopped job will find the rest stage and do nothing,
  // instead of finishing a job already closed here.
  stade_.store(stade_repos);
  jauge.terminer();
  definit_interface_active(true);
  return true;
}

// The button is the state: there is no separate flag, so whatever enables or disables it also
// changes what the creation page believes about this page.
bool csp_trans_fichier::interface_active() const { return bt_transcrire_->isEnabled(); }

// Locks or unlocks this page, then passes the change on to the creation page and to the symbology
// and options pages. It must set this page's own controls first, because the comparison between
// the two pages relies on them.
void csp_trans_fichier::definit_interface_active(bool v) {
  popup_delimiteur_origine_->setEnabled(v);
  tf_numero_colonne_->setEnabled(v && !tf_numero_colonne_->text().isEmpty());
  for (QWidget* w : std::initializer_list<QWidget*>{
           popup_codage_origine_, cb_previsualiser_, popup_transcription_, cb_erreur_sur_vierge_,
           cb_arret_sur_erreur_, bt_colonnes_a_ajouter_, popup_delimiteur_final_, popup_guillemets_,
           popup_codage_final_, popup_fin_ligne_, bt_transcrire_}) {
    w->setEnabled(v);
  }
  bt_annuler_->setEnabled(!v);
  bt_enregistrer_restaurer_->setVisible(v);
  pages::pages_fichiers::page_creation_fichier* creation =
      pages::pages_fichiers::page_creation_fichier_existante();
  // With no creation page to compare with, the symbology and options pages are set at each call,
  // even when the value has not changed.
  if (creation == nullptr) {
    active_pages_codage(v);
    return;
  }
  // Equal states mean that the change has already been passed on, so the call stops here. It also
  // prevents endless calls between the pages: this page's button already holds v when the creation
  // page is set, so a comparison made from there finds no difference.
  if (creation->interface_active() == v) return;
  creation->definit_interface_active(v);
  // Comes after the creation page has been set, since locking it turns its cancel button on,
  // whereas the job to cancel belongs to this page.
  creation->desactive_annuler();
  active_pages_codage(v);
}

// A missing main window or page is skipped, so the lock also works in a program that holds only
// some of the pages.
void csp_trans_fichier::active_pages_codage(bool actif) {
  ui::w_main* w = fenetre_principale();
  if (w == nullptr) return;
  for (ui::numero_page n : {ui::numero_page::objectif_codage, ui::numero_page::objectif_options}) {
    if (ui::classe_page* page = w->page(n)) page->activer_interface(actif ? 1 : 0);
  }
}

void csp_trans_fichier::definit_nb_lignes_a_transcrire(std::int64_t n) {
  // The maximum is an atomic shared with the gauge; it must be set before commencer() for the job
  // to start with the right limit.
  jt_transcrire_->jauge().maximum.store(n);
}

// --- option lists ----------------------------------------------------------------------------

void csp_trans_fichier::popup_delimiteur_origine_Change() {
  // A single-column file has no column to choose: the number is emptied as well as disabled,
  // because verifie_prepare_saisies reads the field's text whether or not it is enabled.
  const bool sans = popup_delimiteur_origine_->currentIndex() == 0;
  label_numero_colonne_->setEnabled(!sans);
  if (sans) tf_numero_colonne_->vide();
  tf_numero_colonne_->setEnabled(!sans);
}

// Keeps the line ending compatible with the result's encoding: the shared rule receives the new
// encoding and the current row and returns the row to use, which may be the same one. A restore of
// settings is left alone.
void csp_trans_fichier::popup_codage_final_Change() {
  if (ui::maj_interface_en_cours()) return;
  const int ligne = pages::pages_fichiers::fin_ligne_apres_codage(popup_codage_final_->currentText(),
                                                                 popup_fin_ligne_->currentIndex());
  if (ligne != popup_fin_ligne_->currentIndex()) popup_fin_ligne_->setCurrentIndex(ligne);
}

// --- checks and files ------------------------------------------------------------------------

bool csp_trans_fichier::verifie_prepare_saisies() {
  // Gathers the inputs into a plain structure and lets a function without widgets judge them. On
  // refusal the user sees its message and plan_ keeps its former columns; on success only
  // plan_.colonnes is filled, the rest being set by lancer_transcription().
  const std::int64_t final = popup_delimiteur_final_->currentData().toString().toLongLong();
  saisies_plan s;
  s.delimiteur_origine = popup_delimiteur_origine_->currentData().toString().toLongLong();
  s.numero_colonne = tf_numero_colonne_->text();
  s.ajout_colonne = popup_transcription_->currentIndex() == 0;
  s.demandes = demandes_;
  s.offert = pages::pages_fichiers::details_courants();
  // The word types depend on the delimiter of the result, not on that of the source.
  s.type_mots_symbologie = parametres::type_mot_selon_codage(final);
  // The qualified name is required: inside the class, the member of the same name hides this
  // function.
  const verdict_plan v = pages::trans_fichier::verifie_prepare_saisies(s);
  if (!v.accepte) {
    message(v.message);
    return false;
  }
  plan_.colonnes = v.plan;
  return true;
}

// Returns the chosen path, or an empty string when the user gives up or picks the data file
// itself. The caller only has to test for empty, as the gauge has been ended in both cases.
QString csp_trans_fichier::choisir_verifier_ecriture() {
  const int final = popup_delimiteur_final_->currentData().toString().toInt();
  const QString choix = ui::get_save_fichier(
      window(), bibliotheque::type_fichier_selon_delimiteur(final), QStringLiteral("ecriture"),
      nom_resultat_propose(QFileInfo(fi_lecture_trans_).fileName()));
  if (!choix.isEmpty() && platform::meme_fichier(choix, fi_lecture_trans_)) {
    // Writing the result over the data file would destroy it.
    message(message_resultat_est_donnees());
    jt_transcrire_->jauge().terminer();
    return {};
  }
  // A displayed preview leaves the gauge open while it waits for the user's decision, so giving up
  // at this point has to end it.
  if (choix.isEmpty()) jt_transcrire_->jauge().terminer();
  return choix;
}

// Brings the menu into line with the encoding the stream really uses. With Windows Latin 1
// selected and a stream that reports Unicode UTF-8, the menu moves to the third row and the user
// is told. When the name is not in the menu the selection stays, but the message is still shown.
void csp_trans_fichier::verifie_codage_entree(const QString& nom_codage) {
  if (popup_codage_origine_->currentText() == nom_codage) return;
  const int ligne = popup_codage_origine_->findText(nom_codage);
  if (ligne >= 0) popup_codage_origine_->setCurrentIndex(ligne);
  message(message_codage_corrige());
}

// --- the jobs --------------------------------------------------------------------------------

void csp_trans_fichier::bt_transcrire_Action() {
  // The inputs are checked before a file is asked for, so a wrong setting costs the user no
  // dialog; this also prepares plan_.colonnes, which both jobs need.
  if (!verifie_prepare_saisies()) return;
  const QString fichier =
      ui::get_read_fichier(window(), nullptr, QStringLiteral("lecture"), invite_fichier_donnees());
  if (fichier.isEmpty()) return;
  drop_fichier(fichier);
}

// Starts on a given file, with or without a preview, and relies on plan_.colonnes being ready. The
// line count and the restriction left by an earlier partial job are cleared first, otherwise they
// would cut this one short.
void csp_trans_fichier::drop_fichier(const QString& fichier) {
  if (fichier.isEmpty()) return;
  fi_lecture_trans_ = fichier;
  definit_nb_lignes_a_transcrire(datafiles::jauge_thread::sans_decompte);
  quantite_restreinte_ = false;
  if (cb_previsualiser_->isChecked()) {
    lancer_previsualisation();
  } else {
    lancer_transcription();
  }
}

void csp_trans_fichier::lancer_previsualisation() {
  buffer_lecture_ = std::make_unique<datafiles::ArrayInputStream>(
      fi_lecture_trans_, popup_codage_origine_->currentText(),
      popup_delimiteur_origine_->currentData().toString().toLongLong(), 0,
      &jt_transcrire_->jauge());
  // Nothing has been locked or started yet and the stage is unchanged, so dropping the stream is
  // enough to leave the page as it was.
  if (buffer_lecture_->erreur) {
    // Said as the transcription says it: a silent refusal would leave the user guessing.
    buffer_lecture_.reset();
    message(rapport_initie() + message_erreur_lecture());
    return;
  }
  previsu_->montrer(plan_.colonnes.index_colonne_a_coder);
  verifie_codage_entree(buffer_lecture_->Encoding());
  // The stage must be set before commencer(): it is the first thing the worker reads, and at rest
  // it would do nothing. The window is opened before that too, so it is ready to receive tables
  // from the first tick.
  stade_.store(stade_previsu_lecture);
  definit_interface_active(false);
  jt_transcrire_->jauge().commencer();
}

// Reached directly from drop_fichier() or from the buttons of a displayed preview, so the current
// stage tells whether there is a preview window to close when no result file is chosen.
void csp_trans_fichier::lancer_transcription() {
  plan_.fichier = choisir_verifier_ecriture();
  if (plan_.fichier.isEmpty()) {
    if (var_stade() != stade_repos) {
      stade_.store(stade_repos);
      previsu_->cacher_vider();
    }
    definit_interface_active(true);
    return;
  }
  const std::int64_t final = popup_delimiteur_final_->currentData().toString().toLongLong();
  // A new stream is opened even after a preview, because the preview has already consumed its own
  // and the result's delimiter is now given. If the preview corrected the encoding menu, this
  // reading uses the corrected one.
  buffer_lecture_ = std::make_unique<datafiles::ArrayInputStream>(
      fi_lecture_trans_, popup_codage_origine_->currentText(),
      popup_delimiteur_origine_->currentData().toString().toLongLong(), final,
      &jt_transcrire_->jauge());
  // A stream in error is not asked for its encoding; the job still starts and receives it with
  // erreur set.
  if (!buffer_lecture_->erreur) verifie_codage_entree(buffer_lecture_->Encoding());
  // Starts from a new object so nothing remains of the previous job, then applies the current
  // options. The blank-record setting comes last, since it is this page's own and an earlier value
  // would be lost in the steps before it.
  objet_transcripteur_ = transcription::classe_objet_transcripteur();
  pages::pages_fichiers::prepare_transcripteur(objet_transcripteur_);
  objet_transcripteur_.init_erreur_si_vierge = cb_erreur_sur_vierge_->isChecked();
  // The settings are copied here, in the interface thread, so the worker reads plan_ and no
  // widget. The columns were already placed in it by verifie_prepare_saisies().
  plan_.fichier_donnees = fi_lecture_trans_;
  plan_.codage = popup_codage_final_->currentText();
  plan_.delimiteur = final;
  plan_.fin_ligne = popup_fin_ligne_->currentData().toString();
  plan_.guillemets = popup_guillemets_->currentData().toString().toLongLong();
  plan_.init_erreur_si_vierge = cb_erreur_sur_vierge_->isChecked();
  plan_.arret_sur_erreur = cb_arret_sur_erreur_->isChecked();
  stade_.store(stade_transcription);
  definit_interface_active(false);
  jt_transcrire_->jauge().commencer();
}

// Body of both jobs, executed by the worker. It communicates through members only: stream, plan,
// tables to display, results and stage.
void csp_trans_fichier::jt_transcrire_Run() {
  datafiles::jauge_thread& jauge = jt_transcrire_->jauge();
  switch (stade_.load()) {
    case stade_previsu_lecture:
      previsu_thread(*buffer_lecture_, jauge, t_tableaux_a_afficher_, fin_previsu_, issue_previsu_);
      // Only ever raises the flag: a preview that read the whole file leaves the value set at the
      // start.
      if (issue_previsu_.fin.quantite_restreinte) quantite_restreinte_ = true;
      // Stored after the results are complete and before the last tick is requested, so a handler
      // that sees this stage can read issue_previsu_. The transcription below follows the same
      // order.
      stade_.store(stade_previsu_lue);
      jauge.lance_timer_final();
      break;
    case stade_transcription:
      transcription_thread(plan_, *buffer_lecture_, objet_transcripteur_, jauge,
                           quantite_restreinte_, issue_);
      stade_.store(stade_transcription_finie);
      jauge.lance_timer_final();
      break;
    default: break;
  }
}

// Handles the ticks sent during a job as well as the last one. Each job has two stages here,
// running and finished; at rest, or with the preview displayed, a late tick is ignored.
void csp_trans_fichier::jt_transcrire_Timer() {
  switch (stade_.load()) {
    case stade_previsu_lecture:
    case stade_previsu_lue: previsu_timer(); break;
    case stade_transcription:
    case stade_transcription_finie: transcription_timer(); break;
    default: break;
  }
}

void csp_trans_fichier::previsu_timer() {
  // The stage is read before the tables are taken. If it says the reading is over, the last tables
  // are already in the list and get displayed; in the opposite order, tables added between the two
  // steps could be missed when the import is closed.
  const bool lue = var_stade() == stade_previsu_lue;
  previsu_->ajoute(t_tableaux_a_afficher_.prend_tout());
  if (!lue) return;
  // The worker decides what comes next: either the preview stays on display, or the page returns
  // to rest. In the first case the gauge is not ended and the page remains locked until the user
  // chooses in the preview window or cancels.
  if (issue_previsu_.fin.stade_suivant == stade_previsu_affichee) {
    stade_.store(stade_previsu_affichee);
    previsu_->terminer_importation(issue_previsu_.nb_colonnes_previsu,
                                   jt_transcrire_->jauge().pourcentage.load(),
                                   issue_previsu_.avertissement_codage);
  } else {
    fin_previsu_repos();
  }
}

// Common end of a preview that is not kept, whether it was dropped at the end of its reading or
// cancelled while displayed. The rest stage is set first, so a pending tick finds nothing to do.
void csp_trans_fichier::fin_previsu_repos() {
  stade_.store(stade_repos);
  previsu_->cacher_vider();
  jt_transcrire_->jauge().terminer();
  definit_interface_active(true);
}

void csp_trans_fichier::transcription_timer() {
  // Ticks during the job need no work from the page; only the finished stage is acted on. Going
  // back to rest right after means a second tick cannot close the job twice.
  if (var_stade() != stade_transcription_finie) return;
  stade_.store(stade_repos);
  // Possible now because the worker moves to the finished stage only once transcription_thread has
  // returned, and does not use the stream afterwards.
  buffer_lecture_.reset();
  jt_transcrire_->jauge().terminer();
  definit_interface_active(true);
}

// The effect depends on the stage: a preview being read is cut short, a displayed one is closed,
// and a transcription is only asked to stop. In that last case the page is unlocked later, by
// transcription_timer(), once the worker has really finished. Between the end of a job and its
// last tick the click does nothing.
void csp_trans_fichier::bt_annuler_Action() {
  switch (var_stade()) {
    case stade_previsu_lecture: previsu_ecourter(); break;
    case stade_previsu_affichee: fin_previsu_repos(); break;
    case stade_transcription: jt_transcrire_->jauge().arret_premature_demande.store(true); break;
    default: break;
  }
}

// The reason is stored before the stop request, so a worker that sees the request can already tell
// a shortened preview from a cancelled one.
void csp_trans_fichier::previsu_ecourter() {
  fin_previsu_.store(fin_previsu_ecourtee);
  jt_transcrire_->jauge().arret_premature_demande.store(true);
}

// Same stop request as previsu_ecourter(), in the same order; only the recorded reason differs.
void csp_trans_fichier::previsu_annuler() {
  fin_previsu_.store(fin_previsu_annulee);
  jt_transcrire_->jauge().arret_premature_demande.store(true);
}

}  // namespace pages::trans_fichier
