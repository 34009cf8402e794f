/*
 * Turns a column of values taken from the clipboard into barcode strings, shows both side by side
 * in a list, and puts the result back on the clipboard in a chosen format. A request becomes an
 * action name held in etat_; lancer_action gathers on the interface thread all that the job needs,
 * disables the page and starts the gauge, whose worker runs execute_action. At each tick
 * jt_colonnes_Timer copies the new results into the list and moves the stage from finished to
 * displayed, so the stage is the handshake between the two threads. An empty action marks the end:
 * the page is enabled again, then the reset or export put off meanwhile is done. The last
 * transcriber and export form stay in members, so that one edited cell can be transcribed again
 * alone.
 */
#include "pages/column/csp_trans_colonne.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>

#include <cmath>
#include <exception>
#include <tuple>

#include "datafiles/jauge_thread.h"
#include "pages/column/formation_colonne.h"
#include "pages/column/presse_papier_colonne.h"
#include "pages/file_pages/menus_pages_fichiers.h"
#include "pages/links/liaison_creer_un.h"
#include "pages/links/pages_objectif.h"
#include "settings/alerte.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "settings/debug.h"
#include "settings/ie_parametres.h"
#include "ui/controls/adaptateurs_controles.h"
#include "ui/controls/jauge_thread_widget.h"
#include "ui/controls/label_lien.h"
#include "ui/controls/polices.h"
#include "ui/controls/w_post_it.h"
#include "ui/main/formation_logique.h"
#include "ui/main/w_main.h"
#include "ui/presentation.h"
#include "ui/windows/w_alerte.h"

namespace pages::colonne {

namespace {

// The settings section under which this page's values are exchanged.
const QString section = QStringLiteral("transcription_colonne");
// lien_vers_creer_un recognises the user's choice by comparing the returned text with these
// captions, so the same constants must serve for the buttons and for the test.
const QString bouton_annuler = QStringLiteral("Annuler");
const QString bouton_creer_un = QStringLiteral("Aller à l'onglet «\u00A0Créer code-barres\u00A0»");

// May be null when there is no main window, so callers test the pointer before using it.
ui::w_main* fenetre_principale() { return ui::acces::w_main_existante(); }

using pages::pages_fichiers::place;

// A failure inside a handler is reported and leaves the page usable.
template <class F>
void protege(const char* nom, F&& f) {
  // Values that the handler set through captured references before throwing stay as they are;
  // callers therefore give them a sensible start value.
  try {
    f();
  } catch (const std::exception&) {
    bibliotheque::debug(QStringLiteral("Exception dans ") + QString::fromLatin1(nom));
  }
}

// Each read goes to the registered link (tests), else to the main window's single barcode page,
// else to its defaults: no font name, 36 points.
QString police_creer_un() { return liaisons::port_creer_un().get().police(); }
// The size as typed, which can hold a comma; montrer parses it to find out whether the size is
// whole, while corps_creer_un() gives the number used for the export.
QString texte_corps_creer_un() { return liaisons::port_creer_un().get().corps(); }
double corps_creer_un() { return liaisons::port_creer_un().get().corps_affiche(); }
// Puts a cell's value into the single barcode page's entry control in use.
void transfere_creer_un(const QString& valeur) {
  liaisons::port_creer_un().get().transfere(valeur);
}
// A plain number: no grouping, no trailing zeros.
QString nombre_simple(double v) { return QString::number(v, 'g', 15); }

}  // namespace

// ---------------------------------------------------------------------------------------------

csp_trans_colonne::csp_trans_colonne(QWidget* parent) : ui::classe_page(parent) {
  setObjectName(QStringLiteral("csp_trans_colonne"));
  // Controls sit at fixed coordinates in this area; those first placed at y 410 or lower lie
  // outside it until CreateControls moves them up.
  setFixedSize(640, 400);
  setFocusPolicy(Qt::NoFocus);
  CreateControls();
}

csp_trans_colonne::~csp_trans_colonne() {
  // The job reads this page's members: its worker ends before they go.
  jt_colonnes_->jauge().arrete_et_attend();
}

void csp_trans_colonne::CreateControls() {
  QWidget* p = this;
  using ui::label_lien;
  const pages::pages_fichiers::entete_page entete = pages::pages_fichiers::place_entete(
      p, ui::texte_menu_page(ui::numero_page::trans_colonne), 71);
  label_titre_ = entete.titre;
  label_objectif_ = entete.objectif;
  lien_objectif_codage_ = entete.objectif_codage;
  lien_objectif_options_ = entete.objectif_options;
  lien_caracteres_acceptables_ = entete.caracteres_acceptables;
  lb_colonnes_ = place(new liste_colonnes(p), p, p, "lb_colonnes", 13, 114, 614, 207);
  lb_colonnes_->setFont(ui::police_standard(false));
  bt_action_ =
      place(new QPushButton(QStringLiteral("Action"), p), p, p, "bt_action", 547, 360, 80, 22);
  bt_erreurs_ = place(new ui::fleches_haut_bas(p), p, p, "bt_erreurs", 523, 360, 13, 23);
  bt_erreurs_->setEnabled(false);
  tf_nombre_erreurs_ = place(new QLineEdit(p), p, p, "tf_nombre_erreurs", 460, 360, 59, 22);
  tf_nombre_erreurs_->setFont(ui::police_standard(false));
  tf_nombre_erreurs_->setReadOnly(true);
  tf_nombre_erreurs_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  {
    QPalette pal = tf_nombre_erreurs_->palette();
    pal.setColor(QPalette::Base, QColor(0xE5, 0xE5, 0xE5));
    tf_nombre_erreurs_->setPalette(pal);
  }
  label_nombre_erreurs_ = place(new QLabel(QStringLiteral("Nombre d'erreurs"), p), p, p,
                                "label_nombre_erreurs", 338, 361, 117, 20);
  label_nombre_erreurs_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The job controls are created below the page and move up when it opens.
  bt_annuler_ =
      place(new QPushButton(QStringLiteral("Annuler"), p), p, p, "bt_annuler", 464, 457, 70, 20);
  bt_annuler_->hide();
  definit_boutons_clavier(nullptr, bt_annuler_);
  bt_aide_ = place(new QPushButton(QStringLiteral("Aide"), p), p, p, "bt_aide", 21, 360, 77, 22);
  jt_colonnes_ = place(new ui::jauge_thread_widget(p), p, p, "jt_colonnes", 303, 457, 156, 20);
  jt_colonnes_->setFocusPolicy(Qt::NoFocus);
  jt_colonnes_->hide();
  label_mention_ = place(new QLabel(p), p, p, "label_mention", 105, 457, 196, 20);
  label_mention_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label_mention_->hide();
  popup_format_ = place(new QComboBox(p), p, p, "popup_format", 248, 332, 160, 20);
  label_presse_papier_ = place(new QLabel(QStringLiteral("Format d'export en presse-papier"), p), p,
                               p, "label_presse_papier", 11, 332, 234, 20);
  label_presse_papier_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lien_corps_fractionnaire_ =
      place(new label_lien(QStringLiteral("format texte en raison\nd'un corps fractionnaire"), p),
            p, p, "lien_corps_fractionnaire", 248, 410, 162, 36);
  lien_corps_fractionnaire_->hide();
  lien_police_corps_ = place(new label_lien(QStringLiteral("police corps"), p), p, p,
                             "lien_police_corps", 412, 416, 156, 20);
  lien_police_corps_->hide();
  popup_protection_texte_ =
      place(new QComboBox(p), p, p, "popup_protection_texte", 412, 332, 87, 20);
  lien_protection_ = place(new ui::label_post_it(QStringLiteral("\u00A0?\u00A0"), p), p, p,
                           "lien_protection", 504, 332, 18, 20);
  lien_protection_->setAlignment(Qt::AlignCenter);

  // The focus order follows the layout: the list, the export row, then the bottom row from the
  // left (the cancel button stands there while a job runs, where the error count is otherwise).
  const QList<QWidget*> ordre{lb_colonnes_, popup_format_, popup_protection_texte_,
                              bt_aide_,     bt_annuler_,   tf_nombre_erreurs_,
                              bt_action_};
  // setTabOrder puts its second control right after its first, so the pairs must be given from the
  // first to the last for the chain to hold.
  for (qsizetype i = 1; i < ordre.size(); ++i) setTabOrder(ordre[i - 1], ordre[i]);

  // Opening handlers: the job controls on the error row, the links on the format row, the
  // list's final height and headings, the pop-ups' rows.
  for (QWidget* w : std::initializer_list<QWidget*>{bt_annuler_, label_mention_, jt_colonnes_}) {
    // Only y changes: the mention, the gauge and the cancel button take over the row of the error
    // count. The two sets share this space, and definit_interface_active shows one or the other.
    w->move(w->x(), label_nombre_erreurs_->y());
  }
  lien_police_corps_->move(lien_police_corps_->x(), label_presse_papier_->y());
  // Centres the two-line link on its label: with heights 36 and 20, y is 332 + (20 - 36) / 2 =
  // 324.
  lien_corps_fractionnaire_->move(
      lien_corps_fractionnaire_->x(),
      label_presse_papier_->y() +
          (label_presse_papier_->height() - lien_corps_fractionnaire_->height()) / 2);
  // 13 / 2 is an integer division giving 6, so the height goes from 207 to 213 and the list ends
  // at y 327, just above the export row at 332.
  lb_colonnes_->resize(lb_colonnes_->width(), lb_colonnes_->height() + 13 / 2);
  lb_colonnes_->modele().definit_entetes(
      QStringLiteral(" \tColonne à coder\tColonne à imprimer\tTaille").split(u'\t'));
  lb_colonnes_->largeurs_initiales();
  // Both pop-ups are filled before their signals are connected: adding the first row changes the
  // current index, which would otherwise run the export handlers during construction.
  popup_format_->addItems(lignes_formats());
  popup_format_->setCurrentIndex(0);
  popup_protection_texte_->addItems({protection_protege, protection_pur});
  popup_protection_texte_->setCurrentIndex(0);
  affiche_format();

  // Handlers.
  lb_colonnes_->MouseDown = [this](int x, int y) {
    // Starts as true, so a press whose handler throws counts as taken and the list does not act on
    // it as well.
    bool consommee = true;
    protege("lb_colonnes_MouseDown", [&] { consommee = lb_colonnes_MouseDown(x, y); });
    return consommee;
  };
  lb_colonnes_->CellClick = [this](entier ligne, int colonne) {
    protege("lb_colonnes_CellClick", [&] { lb_colonnes_CellClick(ligne, colonne); });
  };
  connect(bt_action_, &QPushButton::pressed, this, [this] {
    // The menu opens on the press, and the release that would lift the button can go to the menu
    // instead, so the button is lifted by hand first.
    bt_action_->setDown(false);
    protege("bt_action_MouseDown", [this] { bt_action_MouseDown(); });
  });
  // The arrows give the direction of the move through the rows in error: -1 for the previous one,
  // 1 for the next.
  connect(bt_erreurs_, &ui::fleches_haut_bas::Up, this, [this] { montre_erreur(-1); });
  connect(bt_erreurs_, &ui::fleches_haut_bas::Down, this, [this] { montre_erreur(1); });
  connect(bt_annuler_, &QPushButton::clicked, this, &csp_trans_colonne::bt_annuler_Action);
  connect(bt_aide_, &QPushButton::pressed, this, [this] {
    bt_aide_->setDown(false);
    pages::pages_fichiers::menu_aide(this, bt_aide_);
  });
  connect(popup_format_, &QComboBox::currentIndexChanged, this,
          [this] { protege("popup_format_Change", [this] { popup_format_Change(); }); });
  connect(popup_protection_texte_, &QComboBox::currentIndexChanged, this, [this] {
    protege("popup_protection_texte_Change", [this] { popup_protection_texte_Change(); });
  });
  connect(lien_corps_fractionnaire_, &label_lien::Action, this,
          &csp_trans_colonne::lien_corps_fractionnaire_Action);
  connect(lien_police_corps_, &label_lien::Action, this,
          &csp_trans_colonne::lien_police_corps_Action);
  connect(lien_protection_, &label_lien::MouseDown, this,
          [] { ui::w_post_it::instance()->montre(note_protection(), 700); });

  datafiles::jauge_thread& jauge = jt_colonnes_->jauge();
  // Runs on the worker thread and reads etat_ and preparation_ by reference, so preparation_ must
  // not change until the job is over; lancer_action ensures it by returning early while the
  // interface is inactive.
  jauge.Run = [this] { execute_action(etat_, jt_colonnes_->jauge(), preparation_); };
  // The tick handler touches widgets and must run on the interface thread. With the page as
  // context object, a signal emitted from another thread is queued to the page's own thread.
  connect(&jauge, &datafiles::jauge_thread::Timer, this,
          [this] { protege("jt_colonnes_Timer", [this] { jt_colonnes_Timer(); }); });
}

// --- self-training ---------------------------------------------------------------------------

void csp_trans_colonne::init_formation_page(QString& message, QString& url) {
  message = message_formation_page();
  url.clear();
}

void csp_trans_colonne::init_formation_controles() { ajout_etapes_formation(etapes_formation()); }

// --- the page protocol -----------------------------------------------------------------------

void csp_trans_colonne::import_export_parametres(const QString& contexte,
                                                 parametres::sens_echange sens) {
  // Held during the whole exchange, so that restoring the pop-up's row does not start an export as
  // a choice by the user would.
  ui::garde_maj_interface garde;
  protege("csp_trans_colonne.import_export_parametres", [&] {
    using namespace parametres;
    // The two menu options are exchanged in the "init" context alone and default to false, whereas
    // the export format is exchanged in every context.
    if (contexte == QLatin1String("init")) {
      ie_booleen(actions_multiples, sens, section, QStringLiteral("actions_multiples"), false);
      ie_booleen(rapport_final, sens, section, QStringLiteral("rapport_final"), false);
    }
    ui::adaptateur_menu format(*popup_format_);
    ie_menu_deroulant(format, sens, section);
  });
  // The restored row shows its controls (the change handler is muted during a restore).
  affiche_format();
}

// Results depend on the coding and on the options, so a change of either makes the displayed
// transcription obsolete and it is dropped, while the imported column is kept. Other origins are
// ignored, and a change of options alone leaves the headings as they are.
void csp_trans_colonne::maj_depuis(parametres::motif_maj origine) {
  using parametres::motif_maj;
  const bool complet = origine == motif_maj::init || origine == motif_maj::pref ||
                       origine == motif_maj::etat || origine == motif_maj::codage;
  if (!complet && origine != motif_maj::options) return;
  const pages::liaisons::page_options* options = pages::liaisons::page_options_existante();
  // The options page may not exist yet; the objective then comes from the shared function.
  label_objectif_->setText(options ? options->mention_objectif_saisie()
                                   : pages::pages_fichiers::objectif_courant());
  if (complet) {
    // The fourth column receives the error mentions of the transcription, hence this heading in
    // place of the one set at creation.
    lb_colonnes_->modele().definit_entetes(
        QStringLiteral(" \tColonne à coder\tColonne à imprimer\tErreur").split(u'\t'));
  }
  if (interface_active()) {
    raz_transcription();
  } else {
    // The worker is using the arrays that the reset empties, so the reset waits for the last tick
    // of the job.
    raz_en_attente_ = true;
  }
}

// Adapts the export row to the size chosen in the single barcode page. With "36" the number equals
// its whole part and the format pop-up is offered; with "10,5" it is 10.5 against 10, and a link
// explaining the restriction replaces the pop-up. Hiding the pop-up is not just display:
// forme_choisie then returns the text format.
void csp_trans_colonne::montrer() {
  // The size as the user typed it, with a decimal comma (or a point); anything else reads as 0,
  // a whole size.
  const QString texte_corps = texte_corps_creer_un().trimmed();
  bool ok = false;
  double nombre = QLocale(QLocale::French).toDouble(texte_corps, &ok);
  if (!ok) nombre = QLocale::c().toDouble(texte_corps, &ok);
  if (!ok) nombre = 0.0;
  if (nombre == std::trunc(nombre)) {
    label_presse_papier_->setText(QStringLiteral("Format d'export en presse-papier"));
    // Must come before affiche_format(), which returns at once while the pop-up is hidden.
    popup_format_->show();
    lien_corps_fractionnaire_->hide();
    lien_police_corps_->setText(police_creer_un() + u' ' + nombre_simple(corps_creer_un()) +
                                QStringLiteral(" pts"));
    affiche_format();
  } else {
    label_presse_papier_->setText(QStringLiteral("Format d'export en presse-papier\u00A0:"));
    lien_corps_fractionnaire_->show();
    popup_format_->hide();
    // Set by hand here, since affiche_format() does nothing once the pop-up is hidden: the text
    // format applies, so the protection choice shows and the font link does not.
    lien_police_corps_->hide();
    popup_protection_texte_->show();
    lien_protection_->show();
  }
}

void csp_trans_colonne::affiche_format() {
  // isHidden() reads the pop-up's own state, not that of its parents, so the test is also right
  // while the page itself is not on screen.
  if (popup_format_->isHidden()) return;
  // The first row of the pop-up is the text format, the one that offers a protection; the others
  // are graphic formats and show the font they need.
  const bool texte = popup_format_->currentText() == lignes_formats()[0];
  lien_police_corps_->setVisible(!texte);
  popup_protection_texte_->setVisible(texte);
  lien_protection_->setVisible(texte);
}

bool csp_trans_colonne::quitter() {
  datafiles::jauge_thread& jauge = jt_colonnes_->jauge();
  if (jauge.run_en_cours()) {
    // Stop the job, release a message it may wait on, and wait for its worker.
    jauge.arret_premature_demande.store(true);
    jauge.arrete_et_attend();
  }
  return true;
}

// The enabled state of the action button is the page's busy flag: false from the start of a job to
// its last tick. Anything that empties or replaces the job's data must test it first.
bool csp_trans_colonne::interface_active() const { return bt_action_->isEnabled(); }

void csp_trans_colonne::definit_interface_active(bool v) {
  // The control that has the keyboard as a job starts (the list, "Action") has it again at the
  // job's end, instead of the next control that took it while the controls were disabled.
  QWidget* focus = window()->focusWidget();
  // Read before the controls are disabled, because Qt takes the focus away from a control that
  // becomes disabled.
  if (!v && focus && isAncestorOf(focus)) focus_avant_travail_ = focus;
  // The two export pop-ups are left enabled during a job, which is why a change made there has to
  // be remembered in export_en_attente_.
  lb_colonnes_->setEnabled(v);
  // The arrows serve only when there is a row in error.
  bt_erreurs_->setEnabled(v && etat_.nb_erreurs() > 0);
  bt_action_->setEnabled(v);
  label_nombre_erreurs_->setVisible(v);
  tf_nombre_erreurs_->setVisible(v);
  bt_erreurs_->setVisible(v);
  bt_annuler_->setVisible(!v);
  if (v && focus_avant_travail_) {
    // The user may have gone to another page during the job; the focus is then not pulled back to
    // a control that is out of sight.
    if (focus_avant_travail_->isVisible() && focus_avant_travail_->isEnabled())
      focus_avant_travail_->setFocus(Qt::OtherFocusReason);
    focus_avant_travail_ = nullptr;
  }
  // Comes last, because the state of the menu items depends on interface_active(), which has just
  // changed.
  maj_menus_principaux();
}

void csp_trans_colonne::maj_menus_principaux() {
  if (ui::w_main* w = fenetre_principale()) w->maj_menus();
}

// Returns whether this page knows the command at all; `actif` is written only in that case and
// tells whether it can be used now.
bool csp_trans_colonne::etat_edition(const QString& nom, bool& actif) const {
  if (action_edition(nom).isEmpty()) return false;
  // While a job runs the items are disabled: the job's arrays must not be emptied under it.
  actif = interface_active() && article_edition_actif(nom, stade());
  return true;
}

bool csp_trans_colonne::commande_edition(const QString& nom) {
  const QString action = action_edition(nom);
  if (action.isEmpty()) return false;
  bool actif = false;
  etat_edition(nom, actif);
  if (actif) lance(action);
  // A known command that is disabled still returns true: it belongs to this page even though
  // nothing was started.
  return true;
}

// --- the job ---------------------------------------------------------------------------------

void csp_trans_colonne::lance(const QString& action) {
  // Precondition: no job is running. The action is stored before lancer_action tests the
  // interface, and a running job reads its own action from the same place.
  etat_.definit_action(action);
  lancer_action();
}

// Prepares and starts the steps that the current action stands for. What the worker needs is
// copied into preparation_ first, so it does not have to read any control. The order matters: the
// clipboard is checked before anything is emptied, and the interface is disabled before the worker
// starts.
void csp_trans_colonne::lancer_action() {
  const QString action = etat_.action();
  const etapes pas = etapes_de(action);
  if (!pas.connue) return;
  // Never a second job beside a running one (its worker appends to the arrays emptied here).
  // Once the interface is active again the previous worker only waits for its last tick, and
  // starting the gauge again releases and joins it.
  if (!interface_active()) return;
  bibliotheque::alerte& alerte = bibliotheque::port_alerte().get();
  preparation_ = preparation{};
  // Tested before the list is emptied, so a refused import leaves the present column and its
  // results in place.
  if (pas.import) {
    const contenu_presse_papier c = contenu_presse_papier_systeme();
    if (c != texte) {
      alerte.message(
          rapport_initie(action) +
              (c == sans_texte
                   ? QStringLiteral("Le presse-papier ne contient pas de texte\u00A0!\n\n"
                                    "L'opération est abandonnée.")
                   : QStringLiteral("Le presse-papier contient le résultat d'une transcription "
                                    "Quorvine, l'importer pour le transcrire une seconde fois ne "
                                    "semble pas judicieux\u00A0!\n\nL'opération est abandonnée.")),
          QString(), 0);
      // An action left here would look like work under way, since an empty action is what tells
      // that nothing is running.
      etat_.definit_action(QString());
      return;
    }
    // Read here, on the interface thread; the worker only parses it.
    preparation_.texte_importe = texte_presse_papier_systeme();
  }
  // The state and the list are emptied together: importer_timer uses the list's row count as the
  // position to read from in the state, so rows left in the list would make it skip as many new
  // values.
  if (pas.vide) {
    etat_.vide_tout();
    lb_colonnes_->verticalScrollBar()->setValue(0);
    lb_colonnes_->modele().vide();
    lb_colonnes_->largeurs_initiales();
    erreurs_maj();
    etat_.nb_importees_affichees.store(0);
    etat_.nb_importees_vierges.store(0);
    etat_.nb_transcrites_affichees.store(0);
    etat_.nb_transcrites_vierges.store(0);
    etat_.nb_exportees.store(0);
    etat_.nb_exportees_erreur.store(0);
    etat_.nb_exportees_vierges.store(0);
    etat_.import_restreint.store(false);
    etat_.stade.store(vide);
  }
  if (pas.transcription) {
    const pages::liaisons::page_options* options = pages::liaisons::page_options_existante();
    // Kept in a member, like the transcriber below, because
    // retranscrire_ligne_et_exporter_eventuellement uses both after the job. An action without a
    // transcription step reuses those of the previous one.
    fins_de_lignes_ = fins_de_ligne_selon(transcription::numero(parametres::numero_codage.load()),
                                          options ? options->tag_fins_ligne() : QString());
    // Built in a local pointer and moved to the member only once it is set up, so a failure keeps
    // the former transcriber intact.
    auto t = std::make_unique<transcription::classe_objet_transcripteur>();
    try {
      parametres::initie_selon_saisies_operateur(*t);
    } catch (const std::exception&) {
      bibliotheque::debug(QStringLiteral("Exception dans csp_trans_colonne.lancer_action"));
      etat_.definit_action(QString());
      return;
    }
    t->init_erreur_si_vierge = false;
    objet_transcripteur_ = std::move(t);
  }
  // The form is fixed for the whole job; the last tick compares it with the pop-ups to see whether
  // the user has changed them meanwhile.
  std::tie(format_, protection_texte_) = forme_choisie();
  police_ = police_creer_un();
  // Whole part only: 36 stays 36 and 10.5 becomes 10. A fractional size goes with the text format,
  // which forme_choisie imposes while the pop-up is hidden.
  corps_ = static_cast<entier>(std::trunc(corps_creer_un()));

  preparation_.fins = fins_de_lignes_;
  // A borrowed pointer: the member keeps ownership and must not be replaced before the job ends.
  preparation_.transcripteur = objet_transcripteur_.get();
  preparation_.format = format_;
  preparation_.protection = protection_texte_;
  preparation_.police = police_;
  preparation_.corps = corps_;
  preparation_.rapport_final = rapport_final;
  definit_interface_active(false);
  jt_colonnes_->jauge().commencer();
}

// Runs at each tick. Every phase has a running and a finished stage, both handled by the same
// function, which shows what is new and, once the phase is finished, sets the displayed stage. A
// tick that finds an action still present stops halfway; the one that finds it empty closes the
// job.
void csp_trans_colonne::jt_colonnes_Timer() {
  switch (stade()) {
    case import_en_cours:
    case import_termine: importer_timer(); break;
    case transcription_en_cours:
    case transcription_terminee: transcrire_timer(); break;
    case export_en_cours:
    case export_termine: exporter_timer(); break;
    default: break;
  }
  const entier souhaitee = etat_.num_mention_souhaitee.load();
  if (souhaitee != num_mention_affichee_) {
    // Other numbers, such as the 0 put back at the end of a job, have no text and leave the label
    // alone.
    if (souhaitee >= 1 && souhaitee <= 4) {
      label_mention_->setText(texte_phase(souhaitee));
      label_mention_->show();
    }
    num_mention_affichee_ = souhaitee;
  }
  if (!etat_.action().isEmpty()) return;
  // The chain is over.
  erreurs_maj();
  label_mention_->setText(QString());
  label_mention_->hide();
  etat_.num_mention_souhaitee.store(0);
  num_mention_affichee_ = 0;
  jt_colonnes_->jauge().terminer();
  // Must come before the two postponed requests: lancer_action refuses to start while the
  // interface is inactive.
  definit_interface_active(true);
  if (raz_en_attente_) {
    raz_en_attente_ = false;
    // Done before the postponed export on purpose: if results are dropped here the stage goes back
    // to import_affiche, and exporte_la_forme_choisie then finds nothing to export.
    raz_transcription();
  }
  if (export_en_attente_) {
    export_en_attente_ = false;
    // A pop-up changed and then put back during the job gives the same pair as the export just
    // made, and no second export is started.
    if (forme_choisie() != std::pair(format_, protection_texte_)) exporte_la_forme_choisie();
  }
}

// Returns the format and whether the text is protected, as the controls show them now. The last
// format used stays when the pop-up's row is not recognised, that is when format_de gives a
// negative number.
std::pair<entier, bool> csp_trans_colonne::forme_choisie() const {
  entier format = format_;
  if (popup_format_->isHidden()) {
    format = format_texte;
  } else if (const entier f = format_de(popup_format_->currentText()); f >= 0) {
    format = f;
  }
  return {format, popup_protection_texte_->currentText() == protection_protege};
}

void csp_trans_colonne::importer_timer() {
  // The stage first: the worker sets it once every value is stored, so a copy made after seeing
  // it holds them all.
  const bool fini = stade() == import_termine;
  modele_colonnes& m = lb_colonnes_->modele();
  const entier deja = m.nb_lignes();
  // Takes only the values beyond those already listed, so each tick costs what has arrived since
  // the previous one.
  const QStringList nouvelles = etat_.a_coder_depuis(deja);
  if (!nouvelles.isEmpty()) {
    int elargissement = 0;
    // Row numbers start at 1: with 50 rows shown and 30 new ones, numbers 51 to 80 are tested, and
    // each one that needs a wider number column adds 8 to its width.
    for (entier n = deja + 1; n <= deja + nouvelles.size(); ++n) {
      if (elargit_numeros(n)) elargissement += 8;
    }
    m.ajoute_lignes(nouvelles);
    if (elargissement > 0) lb_colonnes_->elargit_numeros(elargissement);
  }
  // Selects the last row received to follow the progress; with an empty list this is -1, no
  // selection.
  lb_colonnes_->choisit_ligne(m.nb_lignes() - 1);
  if (fini) {
    // Set only after the rows are in the list, so the displayed stage is not announced too early.
    etat_.stade.store(import_affiche);
    etat_.nb_importees_affichees.store(etat_.nb_a_coder());
    lb_colonnes_->choisit_ligne(-1);
  }
}

void csp_trans_colonne::transcrire_timer() {
  // Read before the results, for the same reason as in importer_timer: a finished stage seen now
  // means that the copy below is complete.
  const bool fini = stade() == transcription_terminee;
  // The count of rows shown is also the index of the next one. With 40 shown and 15 new results,
  // rows 40 to 54 are filled, the count becomes 55 and row 54 is selected.
  entier n = etat_.nb_transcrites_affichees.load();
  QStringList a_imprimer, mentions;
  etat_.transcrites_depuis(n, a_imprimer, mentions);
  if (!a_imprimer.isEmpty()) {
    lb_colonnes_->modele().definit_resultats(n, a_imprimer, mentions);
    // The total is rewritten only when this batch brings at least one error mention.
    if (std::any_of(mentions.begin(), mentions.end(),
                    [](const QString& s) { return !s.isEmpty(); })) {
      tf_nombre_erreurs_->setText(QString::number(etat_.nb_erreurs()));
    }
    n += a_imprimer.size();
    etat_.nb_transcrites_affichees.store(n);
  }
  lb_colonnes_->choisit_ligne(n - 1);
  if (fini) {
    etat_.stade.store(transcription_affichee);
    lb_colonnes_->choisit_ligne(-1);
  }
}

void csp_trans_colonne::exporter_timer() {
  const entier v = jt_colonnes_->jauge().valeur.load();
  if (etat_.nb_exportees.load() < v) {
    // The gauge's value is a count of rows while rows are numbered from 0, so at the end it equals
    // the number of rows and there is none to select.
    if (v < lb_colonnes_->modele().nb_lignes()) lb_colonnes_->choisit_ligne(v);
    etat_.nb_exportees.store(v);
  }
  if (stade() == export_termine) {
    // The export goes on the clipboard here, on the interface thread, while the worker waits.
    ecrit_presse_papier_systeme(donnees_export(format_, etat_.document_export()));
    etat_.definit_document_export(QString());
    // Set once the clipboard holds the export: from this stage on, a change of form in the pop-ups
    // exports again.
    etat_.stade.store(export_affiche);
    lb_colonnes_->choisit_ligne(lb_colonnes_->modele().nb_lignes() - 1);
    lb_colonnes_->choisit_ligne(-1);
  }
}

// Drops the results and keeps the imported column, ready to be transcribed again. It must run
// without a job, which maj_depuis and the last tick both see to; with no result displayed it does
// nothing.
void csp_trans_colonne::raz_transcription() {
  const entier n = etat_.nb_transcrites_affichees.load();
  if (n <= 0) return;
  modele_colonnes& m = lb_colonnes_->modele();
  // Blanks the result and the mention of the first n rows by writing n null strings over each.
  m.definit_resultats(0, QStringList(static_cast<qsizetype>(n)), QStringList(n));
  etat_.nb_transcrites_affichees.store(0);
  etat_.vide_transcription();
  etat_.nb_transcrites_vierges.store(0);
  etat_.nb_exportees.store(0);
  etat_.nb_exportees_erreur.store(0);
  etat_.nb_exportees_vierges.store(0);
  // Called after the state is emptied, because it takes the number of errors from there.
  erreurs_maj();
  etat_.stade.store(import_affiche);
  maj_menus_principaux();
}

void csp_trans_colonne::bt_annuler_Action() {
  // Only raises a flag for the worker; the controls come back when a later tick finds the action
  // empty.
  jt_colonnes_->jauge().arret_premature_demande.store(true);
}

// --- errors ----------------------------------------------------------------------------------

void csp_trans_colonne::erreurs_maj() {
  lb_colonnes_->choisit_ligne(-1);
  const entier n = etat_.nb_erreurs();
  tf_nombre_erreurs_->setText(n == 0 ? QString() : QString::number(n));
  // During a job the arrows stay disabled even with errors; definit_interface_active(true)
  // evaluates the same count again at the end.
  bt_erreurs_->setEnabled(n > 0 && bt_action_->isEnabled());
  indice_ligne_erreur_ = -1;
  label_nombre_erreurs_->setText(QStringLiteral("Nombre d'erreurs"));
}

void csp_trans_colonne::montre_erreur(entier sens) {
  const std::vector<entier> indices = etat_.indices_erreurs();
  // The full qualification is needed: inside the class, the member of the same name hides the free
  // function that computes the move.
  const pas_navigation p = pages::colonne::montre_erreur(indice_ligne_erreur_,
                                                         static_cast<entier>(indices.size()), sens);
  if (!p.agit) return;
  if (p.legende) label_nombre_erreurs_->setText(QStringLiteral("Erreur"));
  if (p.bip) bibliotheque::bips(1);
  indice_ligne_erreur_ = p.indice;
  // The position counts errors, not rows: with errors in rows 3, 8 and 12, position 1 selects row
  // 8.
  lb_colonnes_->choisit_ligne(indices[static_cast<std::size_t>(p.indice)]);
  tf_nombre_erreurs_->setText(p.compteur);
}

// Transcribes one changed value again, on the interface thread, with the transcriber kept from the
// last job. A row that has no transcription yet is left without one, and an empty value gives an
// empty result with no error.
void csp_trans_colonne::retranscrire_ligne_et_exporter_eventuellement(entier ligne) {
  if (ligne >= 0 && ligne < etat_.nb_transcrites() && objet_transcripteur_) {
    const QString v = etat_.a_coder(ligne);
    QString a_imprimer, mention;
    if (!v.isEmpty()) {
      const resultat_valeur r = transcrit_valeur(v, fins_de_lignes_, *objet_transcripteur_);
      a_imprimer = r.texte;
      if (!r.accepte) mention = QStringLiteral("Erreur");
    }
    const bool maj = etat_.remplace_transcrite(ligne, a_imprimer, mention);
    modele_colonnes& m = lb_colonnes_->modele();
    m.definit_texte(ligne, 2, a_imprimer);
    m.definit_texte(ligne, 3, mention);
    // The error navigation is reset only when remplace_transcrite asks for it; otherwise the
    // user's position among the errors is kept.
    if (maj) erreurs_maj();
  }
  exporte_a_nouveau_si_le_presse_papier_le_tient();
}

void csp_trans_colonne::exporte_a_nouveau_si_le_presse_papier_le_tient() {
  // If the clipboard has received something else since the export, that content is not
  // overwritten.
  if (contenu_presse_papier_systeme() == resultat_transcription) lance(action_exporter);
}

// --- menus -----------------------------------------------------------------------------------

QAction* csp_trans_colonne::montre_menu(QMenu& menu, const QPoint& position) {
  return ui::port_presentation().get().choisit_dans_menu(menu, position);
}

// Builds the menu afresh from the present stage and results, then acts on the text of the chosen
// item. Apart from the two options and the preview, the item's text is itself the action name, so
// the captions and the action names must stay identical.
bool csp_trans_colonne::bt_action_MouseDown() {
  const QList<article> articles =
      articles_menu_action(stade(), etat_.nb_transcrites_affichees.load(), etat_.nb_a_coder(),
                           actions_multiples, rapport_final);
  QMenu menu(this);
  for (const article& a : articles) {
    if (a.separateur()) {
      menu.addSeparator();
      continue;
    }
    QAction* act = menu.addAction(a.texte);
    act->setEnabled(a.actif);
    act->setCheckable(a.cochable);
    act->setChecked(a.coche);
  }
  QAction* choix = montre_menu(menu, bt_action_->mapToGlobal(QPoint(4, 4)));
  // The menu was closed without a choice.
  if (choix == nullptr) return true;
  const QString texte = choix->text();
  if (texte == article_actions_multiples) {
    actions_multiples = !actions_multiples;
  } else if (texte == article_rapport_final) {
    rapport_final = !rapport_final;
  } else if (texte == article_previsualiser) {
    previsualiser_presse_papier();
  } else {
    lance(texte);
  }
  return true;
}

// Returns true when the press is taken and false when the list must handle it itself. A press in
// an area without menu items is taken and does nothing.
bool csp_trans_colonne::lb_colonnes_MouseDown(int x, int y) {
  // Any press in the list ends the navigation through the errors, whatever follows.
  erreurs_maj();
  const zone_pression zone = zone_de(lb_colonnes_->largeurs(), x);
  if (zone == zone_pression::laissee) return false;
  const menu_pression m =
      menu_de_pression(zone, lb_colonnes_->ligne_sous(y), lb_colonnes_->modele().nb_lignes(),
                       etat_.nb_transcrites_affichees.load());
  if (m.laisse_a_la_liste) return false;
  if (m.articles.isEmpty()) return true;
  QMenu menu(this);
  for (const QString& a : m.articles) {
    if (a == QLatin1String("-")) {
      menu.addSeparator();
    } else {
      menu.addAction(a);
    }
  }
  QAction* choix = montre_menu(menu, QCursor::pos() - QPoint(10, 10));
  if (choix != nullptr) {
    const QString action = action_de_l_article(choix->text());
    if (!action.isEmpty()) lance(action);
  }
  return true;
}

void csp_trans_colonne::lb_colonnes_CellClick(entier ligne, int colonne) {
  if (colonne != 1 && colonne != 2) return;
  modele_colonnes& m = lb_colonnes_->modele();
  const bool a_du_texte = !m.texte(ligne, colonne).isEmpty();
  QMenu menu(this);
  for (const QString& a : articles_menu_cellule(colonne, a_du_texte)) {
    if (a == QLatin1String("-")) {
      menu.addSeparator();
    } else {
      menu.addAction(a);
    }
  }
  // Marks the cell while its menu is open: a cell to code in every case, a result cell only if it
  // holds text.
  m.marque(ligne, colonne, colonne == 1 || a_du_texte);
  QAction* choix = montre_menu(menu, QCursor::pos() - QPoint(10, 10));
  const QString article = choix ? choix->text() : QString();
  bibliotheque::alerte& alerte = bibliotheque::port_alerte().get();
  const QString action = etat_.action();
  if (article == article_inspecter) {
    alerte.message(
        rapport_initie(action) + texte_inspection(ligne, colonne, m.texte(ligne, colonne)),
        QString(), 0);
  } else if (article == article_copier_cellule) {
    ecrit_texte_presse_papier_systeme(m.texte(ligne, colonne));
  } else if (article == article_transferer) {
    // The value to code is transferred, whichever of the two columns was clicked.
    transfere_creer_un(m.texte(ligne, 1));
    if (ui::w_main* w = fenetre_principale()) w->montrer(ui::numero_page::creer_un, 1);
  } else if (article == article_editer) {
    QString valeur = m.texte(ligne, 1);
    if (ui::port_presentation().get().saisie_texte_multilignes(invite_edition(action, ligne),
                                                               valeur)) {
      // The pairs go first: replacing LF alone beforehand would turn one CR LF into two CR.
      // "A\r\nB\nC" becomes "A\rB\rC".
      valeur.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
      // The text area gives its line ends as LF: held as CR like every line end in a value.
      valeur.replace(u'\n', u'\r');
      if (valeur != m.texte(ligne, 1)) {
        // The list and the state each hold the value. Both must change before the new
        // transcription, which reads it from the state.
        m.definit_texte(ligne, 1, valeur);
        etat_.definit_a_coder(ligne, valeur);
        retranscrire_ligne_et_exporter_eventuellement(ligne);
      }
    }
  } else if (article == article_coller_cellule) {
    // Only a clipboard without text is refused; unlike the import of a whole column, a previous
    // result of this program is not turned away.
    if (contenu_presse_papier_systeme() == sans_texte) {
      alerte.message(rapport_initie(action) +
                         QStringLiteral("Le presse-papier ne contient pas de texte\u00A0!\n\n"
                                        "L'opération est abandonnée."),
                     QString(), 0);
    } else {
      const QString valeur = texte_colle_cellule(texte_presse_papier_systeme());
      if (valeur != m.texte(ligne, 1)) {
        m.definit_texte(ligne, 1, valeur);
        etat_.definit_a_coder(ligne, valeur);
        retranscrire_ligne_et_exporter_eventuellement(ligne);
      }
    }
  } else if (const QString a = action_de_l_article(article); !a.isEmpty()) {
    lance(a);
  }
  // The action just started may have emptied the list, in which case the row no longer exists.
  if (ligne < m.nb_lignes()) m.marque(ligne, colonne, false);
}

void csp_trans_colonne::previsualiser_presse_papier() {
  bibliotheque::alerte& alerte = bibliotheque::port_alerte().get();
  const QString t = texte_presse_papier_systeme();
  // A null string means that there is no text at all, which differs from a text with nothing to
  // show: the latter gets the message about an empty clipboard, the former goes on to the test for
  // a graphic export.
  if (!t.isNull()) {
    const QString reste = texte_apercu(t);
    if (!reste.isEmpty()) {
      ui::port_presentation().get().montre_texte(QStringLiteral("Aperçu du presse-papier"), reste);
    } else {
      alerte.message(QStringLiteral("Le presse-papier est vide\u00A0!"), QString(), 0);
    }
    return;
  }
  if (contenu_presse_papier_systeme() == resultat_transcription) {
    alerte.message(message_apercu_graphique(format_prive_systeme()), QString(), 0);
    return;
  }
  alerte.message(QStringLiteral("Le presse-papier ne mémorise aucun texte susceptible d'être "
                                "visualisé ou importé\u00A0!"),
                 QString(), 0);
}

void csp_trans_colonne::popup_format_Change() {
  // Placed before the test, so that the controls of the row follow the format even when no export
  // is to be made.
  affiche_format();
  if (ui::maj_interface_en_cours()) return;
  exporte_la_forme_choisie();
}

void csp_trans_colonne::popup_protection_texte_Change() {
  if (ui::maj_interface_en_cours()) return;
  exporte_la_forme_choisie();
}

void csp_trans_colonne::exporte_la_forme_choisie() {
  // During a job (its export included, up to its last tick) the change waits for its end: the
  // job's action is left as it is, and the export that job makes is in the former form.
  if (!interface_active()) {
    export_en_attente_ = true;
    return;
  }
  // Exports again only if the last export was completed and is still on the clipboard. Otherwise
  // the new form simply serves for the next export.
  if (stade() == export_affiche && contenu_presse_papier_systeme() == resultat_transcription) {
    lance(action_exporter);
  }
}

void csp_trans_colonne::lien_vers_creer_un(const QString& message) {
  const QString choix = bibliotheque::port_alerte().get().proposition_bouton_lien(
      message, bouton_annuler, bouton_creer_un, QString());
  // Only the second button leads there: a window closed without a choice does nothing.
  if (choix == bouton_creer_un) {
    if (ui::w_main* w = fenetre_principale()) w->montrer(ui::numero_page::creer_un, 1);
  }
}

void csp_trans_colonne::lien_police_corps_Action() {
  lien_vers_creer_un(
      QStringLiteral("Les code-barres obtenus en formats graphiques, par cet onglet et dans le "
                     "presse-papier, nécessiteront, pour être correctement visualisés, "
                     "l'installation de la police «\u00A0") +
      police_creer_un() + QStringLiteral("\u00A0» en corps ") + nombre_simple(corps_creer_un()) +
      QStringLiteral(" pts.\n\nLa taille ou la légende des codes-barres obtenus ici, donc la "
                     "police et son corps, peuvent être modifiés dans l'onglet «\u00A0Créer "
                     "code-barres\u00A0», ou même dans les onglets «\u00A0Choisir codage\u00A0» ou "
                     "«\u00A0Choisir options\u00A0»\u00A0!"));
}

void csp_trans_colonne::lien_corps_fractionnaire_Action() {
  // Quotes the size as it was typed, such as "10,5", so the user recognises the entry that rules
  // out the graphic formats.
  lien_vers_creer_un(
      QStringLiteral("Le corps actuellement sélectionné - ") + texte_corps_creer_un() +
      QStringLiteral(" pts - étant fractionnaire, il n'est pas possible de l'affecter à un "
                     "format graphique tel que Rich Text Format ou HTML, car ces formats "
                     "graphiques n'acceptent que les corps entiers.\n\nPour obtenir un de ces "
                     "formats graphiques, allez dans l'onglet «\u00A0Créer code-barres\u00A0» et "
                     "choisissez un logiciel d'impression bureautique, tel que traitement de "
                     "texte ou tableur."));
}

}  // namespace pages::colonne
