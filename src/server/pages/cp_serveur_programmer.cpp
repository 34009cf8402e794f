/*
 * Builds the page that hands out samples for programming a client: an instruction file,
 * command-line parameters, a transcription word, folder paths, and a test run of an instruction
 * file. The constructor creates the controls, gives them their opening values and then connects
 * them; from there, work starts in a link or in a button's menu, whose chosen entry calls a page
 * method. The sample methods check the typed values where they use them, compose the text from the
 * controls and the current transcription settings, then write it to a file or the clipboard and
 * tell the user. Choices travel between menus, dialogs and methods as plain strings or letters, so
 * both ends must use the same ones.
 */
#include "server/pages/cp_serveur_programmer.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "pages/file_pages/menus_pages_fichiers.h"
#include "pages/file_pages/pages_fichiers_logique.h"
#include "pages/links/textes_objectif.h"
#include "platform/fichiers.h"
#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/fichiers_clients.h"
#include "server/mot_parametre.h"
#include "server/pages/formation_serveur.h"
#include "server/pages/liens_serveur.h"
#include "server/pages/pages_serveur_logique.h"
#include "server/preferences_serveur.h"
#include "server/traitement.h"
#include "server/windows/menu_dossiers.h"
#include "settings/alerte.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "ui/controls/champs_nombres.h"
#include "ui/controls/champs_saisie.h"
#include "ui/controls/label_lien.h"
#include "ui/controls/polices.h"
#include "ui/controls/w_post_it.h"
#include "ui/main/boutons_pages.h"
#include "ui/main/etape_formation.h"
#include "ui/main/formation_logique.h"
#include "ui/main/w_main.h"

namespace serveur::pages {

namespace {

using ::pages::pages_fichiers::place;

// Shared by the page title and the objective text, so that the two keep the same colour.
const QColor couleur_titre{0x8C, 0x07, 0x36};

bibliotheque::alerte& alerte() { return bibliotheque::port_alerte().get(); }

// Works on a copy of the label's own palette and changes one role in it, so the other colours stay
// as they were.
void colore(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

// An entry of a menu and what it runs.
struct entree_menu {
  // Text of the entry as the user reads it.
  QString legende;
  // Called by the button's handler once montre_menu has returned, not from a signal of the menu.
  std::function<void()> action;
};

// Adds `entrees` to `menu` and notes what each one runs (a submenu is added by the caller).
void ajoute(QMenu& menu, const QList<entree_menu>& entrees,
            QHash<QAction*, std::function<void()>>& actions) {
  // The keys are pointers to actions that the menu owns, so `actions` is of use only while the
  // menu lives; the callers keep both as locals of one method. Submenu entries can go in the same
  // table because pointers stay distinct across levels.
  for (const entree_menu& e : entrees) actions.insert(menu.addAction(e.legende), e.action);
}

}  // namespace

// The order of the two calls matters: lie_controles connects widgets that cree_controles must have
// made, and the opening values are set before the page's handlers are connected.
cp_serveur_programmer::cp_serveur_programmer(QWidget* parent) : ui::classe_page(parent) {
  setObjectName(QStringLiteral("cp_serveur_programmer"));
  // The controls are laid out at fixed coordinates with no layout manager, so the page keeps one
  // size.
  setFixedSize(640, 430);
  cree_controles();
  lie_controles();
}

void cp_serveur_programmer::cree_controles() {
  QWidget* p = this;
  using ui::label_lien;

  gb_obtention_ = place(new QGroupBox(QStringLiteral("Obtenir un exemple de fichier d'instructions "
                                                     "ou de paramètres de ligne de commande"),
                                      p),
                        p, p, "gb_obtention", 12, 42, 614, 250);
  // Positions of the controls inside the box are still counted from the page: popup_fin_ligne at y
  // 261 would fall below a box 250 high, but lies within one that runs from y 42 to 292.
  QGroupBox* g = gb_obtention_;
  popup_encodage_ = place(new QComboBox(g), p, g, "popup_encodage", 98, 232, 516, 20);
  label_codage_ =
      place(new QLabel(QStringLiteral("Encodage"), g), p, g, "label_codage", 30, 233, 64, 20);
  popup_fin_ligne_ = place(new ::pages::pages_fichiers::popup_fin_ligne_menu(g), p, g,
                           "popup_fin_ligne", 99, 261, 288, 20);
  label_fin_ligne_ = place(new QLabel(QStringLiteral("Fin de ligne"), g), p, g, "label_fin_ligne",
                           12, 262, 83, 20);
  ta_info_a_coder_ = place(new ui::textarea_saisie(g), p, g, "ta_info_a_coder", 177, 182, 226, 39);
  ta_info_a_coder_->setFont(ui::police_standard(false));
  ta_info_a_coder_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ta_info_a_coder_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab leaves the values for the next control, as from the other value fields.
  ta_info_a_coder_->setTabChangesFocus(true);
  label_info_a_coder_ =
      place(new QLabel(QStringLiteral("Information(s) à coder\n1 ligne = 1 code-barre"), g), p, g,
            "label_info_a_coder", 16, 184, 156, 32);
  lien_objectif_codage_ = place(new label_lien(QStringLiteral("Choisir le codage"), g), p, g,
                                "lien_objectif_codage", 493, 64, 121, 20);
  lien_objectif_options_ = place(new label_lien(QStringLiteral("Choisir les options"), g), p, g,
                                 "lien_objectif_options", 484, 89, 130, 20);
  lien_caracteres_acceptables_ =
      place(new ui::label_post_it(ui::texte_lien_caracteres_acceptables, g), p, g,
            "lien_caracteres_acceptables", 459, 114, 155, 20);
  label_numero_client_ = place(new QLabel(QStringLiteral("Numéro du process-client"), g), p, g,
                               "label_numero_client", 20, 143, 175, 20);
  tf_numero_client_ =
      place(new ui::textfield_entier_positif(g), p, g, "tf_numero_client", 199, 142, 49, 22);
  tf_numero_client_->setFont(ui::police_standard(false));
  tf_numero_client_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bt_obtenir_exemples_ = place(new QPushButton(QStringLiteral("Obtenir un exemple"), g), p, g,
                               "bt_obtenir_exemples", 447, 261, 169, 22);
  label_objectif_ = place(new QLabel(QStringLiteral("un\r\ndeux\r\ntrois\r\nquatre"), g), p, g,
                          "label_objectif", 19, 64, 431, 66);
  label_objectif_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_objectif_->setWordWrap(true);
  colore(label_objectif_, couleur_titre);
  label_titre_ = place(new QLabel(ui::texte_menu_page(ui::numero_page::serveur_programmer), p), p,
                       p, "label_titre", 12, 6, 524, 29);
  label_titre_->setFont(ui::police(QStringLiteral("Arial"), 24, true));
  colore(label_titre_, couleur_titre);
  lien_dossiers_ =
      place(new label_lien(texte_lien_dossiers, p), p, p, "lien_dossiers", 20, 358, 136, 20);
  lien_revenir_ =
      place(new label_lien(ui::texte_revenir_onglet, p), p, p, "lien_revenir", 406, 390, 212, 20);
  bt_aide_ = place(new QPushButton(QStringLiteral("Aide"), p), p, p, "bt_aide", 20, 390, 77, 22);
  lien_exemples_evaluation_ =
      place(new label_lien(QStringLiteral("Logiciels pour évaluation rapide"), p), p, p,
            "lien_exemples_evaluation", 399, 334, 219, 20);
  bt_obtenir_autres_ = place(new QPushButton(QStringLiteral("Obtenir d'autres informations"), p), p,
                             p, "bt_obtenir_autres", 379, 303, 239, 22);
  cb_afficher_ligne_commande_ =
      place(new QCheckBox(QStringLiteral("Afficher la ligne de commande au lancement"), p), p, p,
            "cb_afficher_ligne_commande", 20, 334, 339, 20);
  bt_programmer_ = place(new QPushButton(QStringLiteral("Programmer un client"), p), p, p,
                         "bt_programmer", 20, 303, 180, 22);
  lien_serveur_documentation_ = place(new label_lien(lien_documentation_serveur, p), p, p,
                                      "lien_serveur_documentation", 303, 362, 315, 20);

  // Captions are pushed right so that they end beside the field they name, whatever their length.
  for (QLabel* l : {label_codage_, label_fin_ligne_, label_info_a_coder_, label_numero_client_}) {
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // Right alignment lines these links up on their common edges: those of the group box end at x
  // 614 (493 + 121, 484 + 130, 459 + 155), the others at 618 (406 + 212, 399 + 219, 303 + 315).
  for (label_lien* l : {lien_objectif_codage_, lien_objectif_options_, lien_caracteres_acceptables_,
                        lien_revenir_, lien_exemples_evaluation_, lien_serveur_documentation_}) {
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  lien_dossiers_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // Order in which Tab goes through the fields and buttons; the links are left out of it. A
  // control added to the page has to be inserted here to get its place.
  const QList<QWidget*> ordre{
      popup_encodage_,      popup_fin_ligne_, ta_info_a_coder_,   tf_numero_client_,
      bt_obtenir_exemples_, bt_aide_,         bt_obtenir_autres_, cb_afficher_ligne_commande_,
      bt_programmer_};
  // Each call ties one control to the one before it, so nine controls take eight calls, made from
  // first to last.
  for (qsizetype i = 1; i < ordre.size(); ++i) setTabOrder(ordre[i - 1], ordre[i]);

  // Opening handlers: the two lists, the number field, the check box (none of them saves).
  {
    // The guard lasts until the end of this block; popup_encodage_Change and
    // cb_afficher_ligne_commande_Action return at once while an interface update is under way, so
    // filling the controls is not taken for a choice by the user.
    ui::garde_maj_interface garde;
    popup_encodage_->move(popup_encodage_->x(), popup_encodage_->y() - 1);
    // The entries carry no data: encodage_selon_texte later finds the encoding from the text of
    // the selected line, so these texts serve as keys as well as labels.
    for (const ligne_encodage& l : lignes_encodage()) popup_encodage_->addItem(l.texte);
    popup_encodage_->setCurrentIndex(0);
    popup_fin_ligne_->move(popup_fin_ligne_->x(), popup_fin_ligne_->y() - 1);
    for (const ligne_fin_de_ligne& l : lignes_fin_de_ligne()) {
      // The tag is stored as the item's data and read back by tag_fin_de_ligne, which leaves the
      // displayed text free to change.
      popup_fin_ligne_->addItem(l.texte, l.tag);
    }
    popup_fin_ligne_->setCurrentIndex(0);
    // The state is a number, not a boolean: 0 leaves the box unchecked, another value checks it.
    // The handler writes back 0 or 1.
    cb_afficher_ligne_commande_->setChecked(
        serveur::etat().serveur_afficher_ligne_commande.load() != 0);
  }
  tf_numero_client_->setText(QStringLiteral("1"));
  // Nine digits allow at most 999999999, which still fits a signed 32-bit integer. The limits are
  // set before ouvre() is called, and the opening text, 1, already meets the minimum.
  tf_numero_client_->nb_maxi_chiffres = 9;
  tf_numero_client_->alerte_mini = false;
  tf_numero_client_->valeur_mini = 1;
  tf_numero_client_->ouvre();
}

void cp_serveur_programmer::lie_controles() {
  using ui::label_lien;
  // Emitted for changes made by code as well as by the user, which is why the handler tests for an
  // interface update first.
  connect(popup_encodage_, &QComboBox::currentIndexChanged, this,
          &cp_serveur_programmer::popup_encodage_Change);
  popup_fin_ligne_->MouseDown = [this] { return popup_fin_ligne_MouseDown(); };
  connect(lien_objectif_codage_, &label_lien::Action, this, [] {
    // The main window is looked up at the time of the click; when there is none, the link does
    // nothing.
    if (ui::w_main* w = ui::acces::w_main_existante())
      w->montrer(ui::numero_page::objectif_codage, 1);
  });
  connect(lien_objectif_options_, &label_lien::Action, this, [] {
    if (ui::w_main* w = ui::acces::w_main_existante())
      w->montrer(ui::numero_page::objectif_options, 1);
  });
  connect(lien_caracteres_acceptables_, &label_lien::MouseDown, this, [] {
    // Filled by aide_expressions_symboliques through its last argument. The text is built in a
    // statement of its own so that the width is known before both are passed to montre.
    int largeur = 0;
    const QString texte = ::pages::pages_fichiers::aide_expressions_symboliques(
        ::pages::liaisons::port_description_caracteres_acceptables()
            .get()
            .texte_caracteres_acceptables(),
        transcription::numero(parametres::numero_codage.load()), largeur);
    ui::w_post_it::instance()->montre(texte, largeur);
  });
  // The menu buttons react to the press, not to the full click, so the menu opens as soon as the
  // mouse goes down. The handlers then have to raise the button themselves with setDown(false).
  connect(bt_obtenir_exemples_, &QPushButton::pressed, this,
          [this] { bt_obtenir_exemples_MouseDown(); });
  connect(bt_obtenir_autres_, &QPushButton::pressed, this,
          [this] { bt_obtenir_autres_MouseDown(); });
  connect(bt_programmer_, &QPushButton::pressed, this, [this] { bt_programmer_MouseDown(); });
  connect(bt_aide_, &QPushButton::pressed, this, [this] { menu_aide_serveur(bt_aide_); });
  connect(lien_dossiers_, &label_lien::Action, this, [] { serveur::serveur_montre_dossiers(); });
  connect(lien_revenir_, &label_lien::Action, this, [] {
    // contenu_onglet_precedent is read when the link is used, so the page returned to is the one
    // noted at that moment, not at connection.
    if (ui::w_main* w = ui::acces::w_main_existante()) w->montrer(w->contenu_onglet_precedent, 1);
  });
  connect(lien_exemples_evaluation_, &label_lien::Action, this, [] {
    bibliotheque::ouvre_page_web(QStringLiteral("telecharger/exemples_clients_Quorvine.html"));
  });
  connect(lien_serveur_documentation_, &label_lien::Action, this,
          [] { serveur::fenetres::serveur_ouvre_documentation(QStringLiteral("sommaire")); });
  // toggled also follows a setChecked made by code, hence the test at the head of the handler.
  connect(cb_afficher_ligne_commande_, &QCheckBox::toggled, this,
          &cp_serveur_programmer::cb_afficher_ligne_commande_Action);
}

// --- Page protocol and self-training ---------------------------------------------------------

void cp_serveur_programmer::maj_depuis(parametres::motif_maj origine) {
  using parametres::motif_maj;
  // The objective text is recomputed for these five reasons; an update for another reason leaves
  // the label as it is.
  if (origine == motif_maj::init || origine == motif_maj::pref || origine == motif_maj::etat ||
      origine == motif_maj::codage || origine == motif_maj::options)
    label_objectif_->setText(::pages::pages_fichiers::objectif_courant());
}

// Supplies the message alone: `url` keeps the value that the caller gave it, and the cast merely
// marks the parameter as deliberately unused.
void cp_serveur_programmer::init_formation_page(QString& message, QString& url) {
  (void)url;
  message = message_page_programmer();
}

void cp_serveur_programmer::init_formation_controles() {
  ajout_etapes_formation(etapes_programmer());
}

// --- Inputs --------------------------------------------------------------------------------

QString cp_serveur_programmer::texte_encodage() const { return popup_encodage_->currentText(); }

// With no line selected, currentData is an invalid variant and the tag comes back as an empty
// string.
QString cp_serveur_programmer::tag_fin_de_ligne() const {
  return popup_fin_ligne_->currentData().toString();
}

// Choosing an encoding may move the line-end list to another line: fin_ligne_apres_encodage
// answers with the index to show, given the encoding's text and the present index.
void cp_serveur_programmer::popup_encodage_Change() {
  if (ui::maj_interface_en_cours()) return;
  const int ligne = fin_ligne_apres_encodage(texte_encodage(), popup_fin_ligne_->currentIndex());
  // The list is touched only when the index really differs.
  if (ligne != popup_fin_ligne_->currentIndex()) popup_fin_ligne_->setCurrentIndex(ligne);
}

// Called when the mouse goes down on the line-end list; the encoding's text is passed along
// because the menu offered depends on it. The result goes back to the control that called.
bool cp_serveur_programmer::popup_fin_ligne_MouseDown() {
  return ::pages::pages_fichiers::menu_fin_ligne(this, popup_fin_ligne_, texte_encodage());
}

void cp_serveur_programmer::cb_afficher_ligne_commande_Action() {
  if (ui::maj_interface_en_cours()) return;
  // Stored before the export, which receives nothing but a direction and so has to find the new
  // value in the server state.
  serveur::etat().serveur_afficher_ligne_commande =
      cb_afficher_ligne_commande_->isChecked() ? 1 : 0;
  serveur::serveur_import_export_prefs(parametres::sens_echange::exporte);
}

// Tells whether a sample may be made from the values typed. `mode` is the kind of sample: 'f'
// file, 'c' clipboard, 's' standard output, 'p' path of an instruction file. It can change the
// field's text and ask the user a question, so it is more than a test.
bool cp_serveur_programmer::verifie_saisies(QChar mode) {
  // A path sample uses none of the typed values, so an empty field must not stop it.
  if (mode == u'p') return true;
  // The examination depends on the current coding, so the same text may be judged differently
  // after the coding is changed.
  const examen_saisies e = examine_saisies(ta_info_a_coder_->texte(),
                                           transcription::numero(parametres::numero_codage.load()));
  // The shortened lines replace the typed ones before the outcome is dealt with, so the field
  // keeps them even if the user then cancels. The callers read the field again afterwards and thus
  // get the shortened text.
  if (e.texte_raccourci) ta_info_a_coder_->definit_texte(e.lignes.join(QLatin1Char('\n')));
  switch (e.genre) {
    case examen_saisies::absente:
      // The message comes first; once it is closed, the field receives the prompt text and the
      // focus, ready for typing, and the sample is abandoned.
      alerte().message(message_saisie_absente(), QString(), 0);
      ta_info_a_coder_->definit_texte(invite_saisie());
      ta_info_a_coder_->setFocus(Qt::OtherFocusReason);
      return false;
    case examen_saisies::a_confirmer:
      // The user's answer is the result: OK lets the caller go on, Cancel stops it before anything
      // is written or copied.
      return alerte().proposition_ok_annuler(question_multilignes(), true,
                                             clef_question_multilignes, 0);
    case examen_saisies::accepte: return true;
  }
  // Reached only by a `genre` outside the three cases above; it lets the caller go on.
  return true;
}

// --- Menus ---------------------------------------------------------------------------------

bool cp_serveur_programmer::bt_obtenir_exemples_MouseDown() {
  QMenu menu(this);
  QHash<QAction*, std::function<void()>> actions;
  ajoute(menu,
         {{QStringLiteral("Obtenir un exemple de fichier d'instructions"),
           [this] { obtenir_fichier_instructions(); }}},
         actions);
  // The submenu's own entry is not put in the table, since it opens a list and has nothing to run.
  QMenu* ligne = menu.addMenu(QStringLiteral("Obtenir un exemple de ligne de commande"));
  ajoute(*ligne,
         {{QStringLiteral("pour obtention des résultats dans le presse-papier"),
           [this] { obtenir_clipboard_instructions(u'c'); }},
          {QStringLiteral("pour obtention des résultats dans la sortie standard StdOut"),
           [this] { obtenir_clipboard_instructions(u's'); }}},
         actions);
  QMenu* fichier = ligne->addMenu(QStringLiteral("pour obtention des résultats dans un fichier"));
  ajoute(*fichier,
         {{QStringLiteral("par transfert direct des instructions"),
           [this] { obtenir_clipboard_instructions(u'f'); }},
          {QStringLiteral("par transfert du chemin d'un fichier d'instructions"),
           [this] { obtenir_clipboard_path(); }}},
         actions);
  ajoute(menu,
         {{QStringLiteral("Obtenir le chemin du fichier des résultats"),
           [this] { transmet_chemin_par_dossier_serveur(QStringLiteral("resultat")); }},
          {QStringLiteral("Obtenir le paramètre de transcription correspondant au codage et aux "
                          "options courantes"),
           [this] { obtenir_parametre_transcription(); }}},
         actions);
  QAction* choix = montre_menu(menu, bt_obtenir_exemples_);
  // Raised before the action runs: the action may open dialogs, and the button would look pressed
  // behind them.
  bt_obtenir_exemples_->setDown(false);
  // An action missing from the table, a null one included, gives an empty std::function, which
  // tests false, so nothing runs.
  if (const auto a = actions.value(choix)) a();
  return true;
}

// The words passed here are compared letter for letter by the two methods that receive them. One
// that transmet_chemin does not know ends without a word; one that
// transmet_chemin_par_dossier_serveur does not know ends in its folder-problem message.
bool cp_serveur_programmer::bt_obtenir_autres_MouseDown() {
  QMenu menu(this);
  QHash<QAction*, std::function<void()>> actions;
  ajoute(menu,
         {{QStringLiteral("Obtenir le chemin du dossier «\u00A0Quorvine_Server\u00A0»"),
           [this] { transmet_chemin_par_dossier_serveur(QStringLiteral("principal")); }},
          {QStringLiteral("Obtenir le chemin du sous-dossier des fichiers d'instructions"),
           [this] { transmet_chemin_par_dossier_serveur(QStringLiteral("instructions")); }},
          {QStringLiteral("Obtenir le chemin du sous-dossier des fichiers de résultats"),
           [this] { transmet_chemin_par_dossier_serveur(QStringLiteral("resultats")); }},
          {QStringLiteral("Obtenir le chemin de l'exécutable Quorvine"),
           [this] { transmet_chemin_exe(); }},
          {QStringLiteral("Tester un fichier d'instructions"),
           [this] { executer_fichier_instructions(); }},
          {QStringLiteral("Désigner un fichier pour obtenir son chemin"),
           [this] { transmet_chemin(QStringLiteral("fichier")); }},
          {QStringLiteral("Désigner un répertoire pour obtenir son chemin"),
           [this] { transmet_chemin(QStringLiteral("dossier")); }}},
         actions);
  QAction* choix = montre_menu(menu, bt_obtenir_autres_);
  bt_obtenir_autres_->setDown(false);
  if (const auto a = actions.value(choix)) a();
  return true;
}

bool cp_serveur_programmer::bt_programmer_MouseDown() {
  QMenu menu(this);
  // Maps each entry to the place in the documentation that it opens; no function is needed, as the
  // entries differ only by that text.
  QHash<QAction*, QString> ancres;
  for (const sujet_documentation& s : sujets_documentation()) {
    ancres.insert(menu.addAction(s.legende), s.ancre);
  }
  QAction* choix = montre_menu(menu, bt_programmer_);
  bt_programmer_->setDown(false);
  // contains is needed here because value() would return an empty anchor for an unknown action,
  // and the documentation would open although nothing was chosen.
  if (ancres.contains(choix)) serveur::fenetres::serveur_ouvre_documentation(ancres.value(choix));
  return true;
}

// --- Samples -------------------------------------------------------------------------------

void cp_serveur_programmer::obtenir_fichier_instructions() {
  // The values are checked before the file dialog, so the user is not asked for a file name for a
  // sample that cannot be made.
  if (!verifie_saisies(u'f')) return;
  const QString fichier = fichier_a_enregistrer();
  // An empty name means that no file was chosen: the method ends without a message.
  if (fichier.isEmpty()) return;
  const std::optional<encodages::encodage_fichier> encodage =
      encodage_selon_texte(texte_encodage());
  if (!encodage) return;
  // The parameter word is composed now, so the file carries the coding and options in force at
  // this moment, along with the number and values as the fields show them after the check.
  const QByteArray octets = octets_fichier_instructions(
      *encodage, fin_de_ligne_selon_tag(tag_fin_de_ligne()), tf_numero_client_->text(),
      serveur::serveur_compose_parametres(), ta_info_a_coder_->texte());
  // Written under a temporary name and renamed: a server that polls the folder never reads half
  // a file. The file is the user's choice: a link picked in the dialog is followed.
  if (!platform::ecrit_fichier_choisi(fichier, octets)) {
    alerte().message(message_echec_ecriture(), QString(), 0);
    return;
  }
  // Affects the wording of the message alone; the bytes have already been written.
  const bool avec_marque = encodages::decrit(*encodage).genre_marque != 0;
  if (long_bouton_lien(message_fichier_enregistre(avec_marque), QStringLiteral("OK"),
                       lien_ouvrir_dossier) == lien_ouvrir_dossier) {
    // Opens the folder that holds the file, not the file itself.
    serveur::pages::ouvre(QFileInfo(fichier).absolutePath());
  }
}

void cp_serveur_programmer::obtenir_clipboard_instructions(QChar mode) {
  if (!verifie_saisies(mode)) return;
  saisies_ligne_commande s;
  s.numero = tf_numero_client_->text();
  // A text that matches no encoding leaves code_encodage empty and the parameters are still
  // composed, whereas obtenir_fichier_instructions gives up in that case because it has bytes to
  // encode.
  if (const auto e = encodage_selon_texte(texte_encodage())) {
    s.code_encodage = QString::fromLatin1(encodages::decrit(*e).code);
  }
  s.tag_fin = tag_fin_de_ligne();
  s.mot = serveur::serveur_compose_parametres();
  s.lignes = coupe_lignes(ta_info_a_coder_->texte());
  const QString parametres = parametres_ligne_commande(mode, s);
  // Copied before the message is shown, so the text can be pasted while the window is still open.
  presse_papier(parametres);
  alerte().message(message_ligne_commande(mode, parametres), QString(), 0);
}

// Needs no check of the typed values, since the word comes from the transcription settings and not
// from the field.
void cp_serveur_programmer::obtenir_parametre_transcription() {
  const QString mot = serveur::serveur_compose_parametres();
  presse_papier(mot);
  alerte().message(message_parametre_transcription(mot), QString(), 0);
}

// --- Paths ---------------------------------------------------------------------------------

void cp_serveur_programmer::propose_transfert(const QString& texte) {
  // Only the transfer button copies: "OK" and a window closed without a choice leave the
  // clipboard as it was.
  if (alerte().proposition_multi_boutons_long(texte, QStringLiteral("OK"), bouton_transferer,
                                              QString(), QString()) == bouton_transferer) {
    // What was displayed is copied whole, including the remark that
    // transmet_chemin_par_dossier_serveur adds below a result file's path.
    presse_papier(texte);
    alerte().message(confirmation_transfert, QString(), 0);
  }
}

// Asks for confirmation first, then for an existing instruction file; cancelling at either point
// leaves the clipboard untouched. The page's number, values and encoding play no part in this
// form.
void cp_serveur_programmer::obtenir_clipboard_path() {
  if (!alerte().proposition_ok_annuler(question_chemin_instructions(), false, QString(), 0)) return;
  if (!verifie_saisies(u'p')) return;
  const QString fichier = fichier_a_lire(QString());
  if (fichier.isEmpty()) return;
  // Qt gives paths with forward slashes; on Windows the command line gets them with backslashes.
  const QString parametres = parametres_chemin_instructions(QDir::toNativeSeparators(fichier));
  presse_papier(parametres);
  alerte().message(message_chemin_instructions(parametres), QString(), 0);
}

void cp_serveur_programmer::transmet_chemin_exe() {
  // The reply is the text of the entry or button chosen, so it is compared with the same constants
  // that were passed in.
  const QString reponse =
      menu_lien(texte_chemin_exe(), menu_chemins_exe,
                {entree_chemin_constant, entree_fichiers_path}, bouton_voir_dossier);
  if (reponse == entree_chemin_constant) {
    transmet_chemin(QStringLiteral("exe"));
    return;
  }
  // A window closed without a choice does nothing.
  if (reponse != entree_fichiers_path && reponse != bouton_voir_dossier) return;
  // Both remaining replies need the main folder; if it cannot be obtained, the method ends without
  // a message.
  const QString principal = serveur::serveur_fi_dossier_principal(serveur::mode_dossier::operateur);
  if (principal.isEmpty()) return;
  if (reponse == entree_fichiers_path) {
    // The engine's text of the three path files, handed over like every other path here.
    propose_transfert(serveur::serveur_texte_chemins_clients(principal));
  } else {
    serveur::pages::ouvre(principal);
  }
}

// The path comes from the program itself for "exe" and from a dialog for the other two. A
// cancelled dialog leaves it empty, and nothing is then offered.
void cp_serveur_programmer::transmet_chemin(const QString& genre) {
  QString chemin;
  if (genre == u"exe") {
    chemin = serveur::chemin_executable();
  } else if (genre == u"fichier") {
    chemin = fichier_a_lire(QString());
  } else if (genre == u"dossier") {
    chemin = dossier_a_designer();
  }
  if (chemin.isEmpty()) return;
  propose_transfert(texte_chemin(titre_chemin_serveur(genre), QDir::toNativeSeparators(chemin)));
}

void cp_serveur_programmer::transmet_chemin_par_dossier_serveur(const QString& genre) {
  QString problemes;
  QString chemin;
  if (genre == u"principal" || genre == u"instructions" || genre == u"resultats" ||
      genre == u"resultat") {
    // The folders are checked before a path is asked for, so that a reported problem takes
    // precedence over a path that was nevertheless obtained.
    problemes = serveur::serveur_verifie_dossiers();
    using serveur::mode_dossier;
    if (genre == u"principal")
      chemin = serveur::serveur_fi_dossier_principal(mode_dossier::operateur);
    if (genre == u"instructions") {
      chemin = serveur::serveur_fi_dossier_instructions(mode_dossier::operateur);
    }
    if (genre == u"resultats")
      chemin = serveur::serveur_fi_dossier_resultats(mode_dossier::operateur);
    // Named from the number's value, as the server names the file it writes (007: Result_7.txt).
    if (genre == u"resultat")
      chemin = serveur::serveur_fi_resultat_operateur(tf_numero_client_->text());
  }
  // Either sign is enough: a problem with a path, or no path without a stated problem, in which
  // case the message is composed from an empty text.
  if (!problemes.isEmpty() || chemin.isEmpty()) {
    alerte().message(serveur::serveur_message_probleme_dossiers(problemes), QString(), 0);
    return;
  }
  // Text for the user and the clipboard: the bytes of a server folder's name that are not UTF-8
  // show as U+FFFD.
  QString texte = texte_chemin(titre_chemin_serveur(genre),
                               QDir::toNativeSeparators(platform::chemin_affichable(chemin)));
  // The result file's path depends on the client number typed in the page, so two line ends and a
  // remark about that number follow it. The remark is part of the text that may be copied.
  if (genre == u"resultat") texte += bibliotheque::fins_de_ligne(2) + avertissement_numero;
  propose_transfert(texte);
}

// --- Test run ------------------------------------------------------------------------------

void cp_serveur_programmer::executer_fichier_instructions() {
  // Runs the chosen file through the server's own processing, marked as a test, and turns the text
  // it returns into one of four outcomes. Three of them end the method here; success goes on to
  // offer the result file.
  const QString fichier = fichier_a_lire(invite_essai);
  if (fichier.isEmpty()) return;
  const issue_essai issue =
      lit_issue_essai(serveur::serveur_traite_fi_tous(fichier, serveur::origine_essai));
  // Messages name the file without its folder.
  const QString nom = QFileInfo(fichier).fileName();
  switch (issue.genre) {
    case issue_essai::rien: return;
    case issue_essai::erreur:
      // The explanation shown is the text that the processing returned.
      alerte().proposition_multi_boutons_titre(
          titre_echec_essai(), issue.texte, QStringLiteral("OK"), QString(), QString(), QString());
      return;
    case issue_essai::non_instructions:
      alerte().proposition_multi_boutons_titre(titre_echec_essai(), message_non_instructions(nom),
                                               QStringLiteral("OK"), QString(), QString(),
                                               QString());
      return;
    case issue_essai::succes: break;
  }
  const QString resultats = serveur::serveur_fi_dossier_resultats(serveur::mode_dossier::traite);
  if (resultats.isEmpty()) return;
  const QString resultat = resultats + QLatin1Char('/') + nom_resultat(issue.numero);
  // Success is announced only if the result file is really there to be opened; if it is absent,
  // the method ends silently.
  if (!platform::est_fichier(resultat)) return;
  // Kept in variables because the same texts label the buttons and identify the reply.
  const QString ouvrir = QStringLiteral("Ouvrir ce fichier");
  const QString voir = QStringLiteral("Voir ce répertoire");
  const QString reponse = alerte().proposition_multi_boutons_titre(
      titre_succes_essai, message_succes_essai(nom, nom_resultat(issue.numero)),
      QStringLiteral("OK"), ouvrir, voir, QString());
  // "OK", or a reply that matches neither button, opens nothing.
  if (reponse == ouvrir) serveur::pages::ouvre(resultat);
  if (reponse == voir) serveur::pages::ouvre(resultats);
}

}  // namespace serveur::pages
