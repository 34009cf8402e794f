/*
 * Builds the page of four menus that say what happens to barcode fonts at launch, during work and
 * at close, and carries out the close choice. A changed row goes to a rule together with the
 * install mode; the outcome gives the value to keep and the row to show, with a message or
 * question when one is due. While a garde_maj_interface is alive nothing is asked: the silent
 * outcome is taken or, for the close menu, no check is made. The sizing reads the kept values
 * through services_polices_pages, whereas the close choice stays in its menu until quit.
 */
#include "fonts/pages/csp_polices_auto.h"

#include <QMenu>
#include <QPalette>
#include <exception>

#include "fonts/pages/csp_polices_manu.h"
#include "fonts/windows/polices_interface.h"
#include "fonts/windows/w_polices.h"
#include "settings/alerte.h"
#include "settings/debug.h"
#include "settings/ie_parametres.h"
#include "settings/parametres.h"
#include "ui/controls/adaptateurs_controles.h"
#include "ui/controls/polices.h"
#include "ui/controls/w_post_it.h"
#include "ui/main/boutons_pages.h"
#include "ui/main/etape_formation.h"
#include "ui/main/pages_programme.h"
#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"

namespace fonts::pages {

namespace {

const QColor couleur_titre{0x8C, 0x07, 0x36};
const QColor fond_champ{0xE5, 0xE5, 0xE5};

// Sets parent, name, geometry and font, and hands w back so that a widget is made and kept in one
// expression. The parent owns it in Qt's way, so the page's pointers need no delete.
template <class W>
W* place(W* w, QWidget* page, QWidget* parent, const char* nom, int x, int y, int l, int h,
         const QFont& police) {
  w->setParent(parent);
  w->setObjectName(QString::fromLatin1(nom));
  // Places are given in page coordinates, also inside a group box.
  if (parent != page) {
    // The parent must already have its place, since its corner is subtracted: popup_lancement at
    // page (22, 165) inside gb_lancement at (12, 139) lands at (10, 26) in the box.
    x -= parent->x();
    y -= parent->y();
  }
  w->setGeometry(x, y, l, h);
  w->setFont(police);
  return w;
}

QComboBox* menu(QWidget* page, QWidget* parent, const char* nom, int y, const QStringList& lignes) {
  auto* m = place(new QComboBox, page, parent, nom, 22, y, 600, 20, ui::police_standard(true));
  m->addItems(lignes);
  // Qt selects row 0 by itself when rows are added to an empty combo box. Going back to no row
  // makes the constructor's later setCurrentIndex(0) a real change, which runs the handler and
  // fills the kept value.
  m->setCurrentIndex(-1);
  return m;
}

void message(const QString& texte) {
  bibliotheque::port_alerte().get().message(texte, QString(), 0);
}

}  // namespace

platform::port<liaison_polices_auto>& port_liaison_polices_auto() {
  static platform::port<liaison_polices_auto> port;
  return port;
}

// Boxes come before what they hold, because place() reads the box's corner; signals are connected
// once the menus have their rows, and the first rows are chosen last, with every handler in place.
csp_polices_auto::csp_polices_auto(QWidget* parent) : classe_page(parent) {
  setObjectName(QStringLiteral("csp_polices_auto"));
  setFixedSize(640, 400);
  const QFont gras = ui::police_standard(true);
  const QFont normal = ui::police_standard(false);

  label_titre =
      place(new QLabel(QStringLiteral("Gérer les polices code-barres automatiquement")), this, this,
            "label_titre", 12, 4, 610, 34, ui::police(QStringLiteral("Arial"), 24, true));
  label_titre->setTextFormat(Qt::PlainText);
  QPalette p = label_titre->palette();
  p.setColor(QPalette::WindowText, couleur_titre);
  label_titre->setPalette(p);
  bt_aide =
      place(new QPushButton(QStringLiteral("Aide")), this, this, "bt_aide", 20, 360, 77, 22, gras);
  gb_lancement = place(new QGroupBox(titre_lancement(aucune_installation)), this, this,
                       "gb_lancement", 12, 139, 620, 56, gras);
  popup_lancement = menu(this, gb_lancement, "popup_lancement", 165, lignes_lancement());
  gb_fonctionnement =
      place(new QGroupBox(QStringLiteral("En création de code-barres, aussi souvent que souhaité")),
            this, this, "gb_fonctionnement", 12, 201, 620, 87, gras);
  popup_fonctionnement_installer = menu(this, gb_fonctionnement, "popup_fonctionnement_installer",
                                        227, lignes_fonctionnement_installer());
  popup_fonctionnement_desinstaller =
      menu(this, gb_fonctionnement, "popup_fonctionnement_desinstaller", 256,
           lignes_fonctionnement_desinstaller());
  gb_fermeture = place(new QGroupBox(QStringLiteral("À la fermeture de Quorvine")), this, this,
                       "gb_fermeture", 12, 295, 620, 56, gras);
  popup_fermeture = menu(this, gb_fermeture, "popup_fermeture", 320, lignes_fermeture());
  lien_creer_unit = place(new ui::label_lien(ui::titre_creer_un), this, this, "lien_creer_unit",
                          469, 362, 152, 20, gras);
  lien_creer_unit->setTextFormat(Qt::PlainText);
  lien_creer_unit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bt_enregistrer_restaurer = place(new QPushButton(ui::texte_enregistrer_restaurer), this, this,
                                   "bt_enregistrer_restaurer", 109, 360, 199, 22, gras);
  gb_police_courante = place(
      new QGroupBox(
          QStringLiteral("Police code-barres courante, actuellement utilisable par Quorvine")),
      this, this, "gb_police_courante", 12, 43, 620, 89, gras);
  tf_police_courante =
      place(new QLineEdit, this, gb_police_courante, "tf_police_courante", 24, 68, 129, 22, normal);
  tf_police_courante->setReadOnly(true);
  tf_police_courante->setFocusPolicy(Qt::ClickFocus);
  QPalette pc = tf_police_courante->palette();
  pc.setColor(QPalette::Base, fond_champ);
  tf_police_courante->setPalette(pc);
  label_objectif = place(new QLabel(QStringLiteral("…")), this, gb_police_courante,
                         "label_objectif", 165, 70, 456, 52, normal);
  label_objectif->setTextFormat(Qt::PlainText);
  label_objectif->setWordWrap(true);
  label_objectif->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lien_apropos_police =
      place(new ui::label_post_it(QStringLiteral("Plus d\u2019information")), this,
            gb_police_courante, "lien_apropos_police", 24, 96, 129, 20, gras);
  lien_apropos_police->setTextFormat(Qt::PlainText);

  // Launch and work-time installs share one handler: the field passed by reference receives the
  // value, and true asks for the launch box's title to follow it.
  connect(popup_lancement, &QComboBox::currentIndexChanged, this,
          [this] { choix_installation(popup_lancement, statut_lancement, true); });
  connect(popup_fonctionnement_installer, &QComboBox::currentIndexChanged, this, [this] {
    choix_installation(popup_fonctionnement_installer, statut_fonctionnement_installer, false);
  });
  connect(popup_fonctionnement_desinstaller, &QComboBox::currentIndexChanged, this,
          [this] { popup_fonctionnement_desinstaller_Change(); });
  connect(popup_fermeture, &QComboBox::currentIndexChanged, this,
          [this] { popup_fermeture_Change(); });
  connect(bt_aide, &QPushButton::pressed, this, [this] { bt_aide_MouseDown(); });
  connect(bt_enregistrer_restaurer, &QPushButton::pressed, this,
          [this] { bt_enregistrer_restaurer_MouseDown(); });
  connect(lien_creer_unit, &ui::label_lien::Action, this, [] {
    if (ui::w_main* w = ui::acces::w_main_existante()) w->montrer(ui::numero_page::creer_un, 1);
  });
  connect(lien_apropos_police, &ui::label_lien::MouseDown, this, [] {
    if (port_liaison_polices_auto().enregistre())
      ui::w_post_it::instance()->montre(
          port_liaison_polices_auto().get().explique_police_courante(), 0);
  });

  // Row 0 of every menu: nothing installed or uninstalled without the user's choice.
  {
    // Under the guard the launch handler takes the rule's silent outcome, so building the page
    // asks no question here. The three rows set after the block pass through their handlers
    // without this guard. module is still null at this point, so the mode comes from the program's
    // font module.
    ui::garde_maj_interface garde;
    popup_lancement->setCurrentIndex(0);
  }
  popup_fonctionnement_installer->setCurrentIndex(0);
  popup_fonctionnement_desinstaller->setCurrentIndex(0);
  popup_fermeture->setCurrentIndex(0);
}

polices_fonctions& csp_polices_auto::module_polices_page() const {
  return module ? *module : acces::polices_fonctions();
}

void csp_polices_auto::ouverture() { module_polices_page().initialise_mode_installation(); }

// const covers the page alone: the call may set the mode in the module, which is reached through a
// reference.
std::int64_t csp_polices_auto::mode_installation() const {
  // Settings restored before the page opened are checked against the real mode too.
  polices_fonctions& m = module_polices_page();
  m.initialise_mode_installation();
  return m.mode_installation;
}

// Turns a menu row into the value to keep. The rule offers up to three outcomes: the plain one,
// the silent one while the interface is being updated, and the other one when its question is
// answered by anything but bouton_ne_pas_installer. The row then follows the outcome, so that the
// menu and the kept value agree.
void csp_polices_auto::choix_installation(QComboBox* menu, std::int64_t& valeur, bool lancement) {
  const regle_choix r = regle_installation(menu->currentIndex(), mode_installation());
  issue_choix issue = r.issue;
  if (ui::maj_interface_en_cours()) {
    issue = r.silencieuse;
  } else if (r.question) {
    const QString reponse = bibliotheque::port_alerte().get().proposition_multi_boutons(
        r.message, bouton_ne_pas_installer, bouton_installer_utilisateur, QString(), QString());
    // The reply is the text of the button, so the comparison uses the very constant given as its
    // label.
    if (reponse != bouton_ne_pas_installer) issue = r.issue_autre;
  } else if (!r.message.isEmpty()) {
    message(r.message);
  }
  // Kept before the row moves: setCurrentIndex runs this method again at once for the new row, and
  // that nested run must be the last to write the value and the title.
  valeur = issue.valeur;
  if (lancement) gb_lancement->setTitle(titre_lancement(valeur));
  // The handler that runs for the new row reaches the same values.
  if (menu->currentIndex() != issue.ligne) menu->setCurrentIndex(issue.ligne);
}

// Follows the same path with a yes-or-no result: any outcome value other than 0 means that a
// replaced font is to be uninstalled. The row is moved last, and only when it differs from the
// outcome's.
void csp_polices_auto::popup_fonctionnement_desinstaller_Change() {
  const regle_choix r =
      regle_desinstallation(popup_fonctionnement_desinstaller->currentIndex(), mode_installation());
  const bool silencieux = ui::maj_interface_en_cours();
  if (!silencieux && !r.message.isEmpty()) message(r.message);
  const issue_choix issue = silencieux ? r.silencieuse : r.issue;
  statut_fonctionnement_desinstaller = issue.valeur != 0;
  if (popup_fonctionnement_desinstaller->currentIndex() != issue.ligne)
    popup_fonctionnement_desinstaller->setCurrentIndex(issue.ligne);
}

// The menu itself is the only record of this choice. Under a guard the row is taken as it comes,
// without a check against the install mode; otherwise the rule may bring it back to another row
// after its message.
void csp_polices_auto::popup_fermeture_Change() {
  if (ui::maj_interface_en_cours()) return;
  const regle_choix r = regle_fermeture(popup_fermeture->currentIndex(), mode_installation());
  if (!r.message.isEmpty()) message(r.message);
  if (popup_fermeture->currentIndex() != r.issue.ligne)
    popup_fermeture->setCurrentIndex(r.issue.ligne);
}

// An unregistered port answers the stage aucun, so the page shows nothing until the launch is
// complete. The texts are read afresh at each showing, since the current font may have changed on
// another page.
void csp_polices_auto::montrer() {
  liaison_polices_auto& l = port_liaison_polices_auto().get();
  if (l.stade_lancement() != bibliotheque::stade_de_lancement::interface_complete) return;
  ui::garde_maj_interface garde;
  label_objectif->setText(
      description_police_courante(l.nom_codage(), l.corps_nominal(), l.ligne_legende()));
  tf_police_courante->setText(l.police_courante());
  l.montre_w_sortie(8);
  // Comes after montre_w_sortie so that the main window ends in front, and w_affichee then names
  // it as the window shown.
  if (ui::w_main* w = ui::acces::w_main_existante()) {
    w->show();
    w->raise();
    ui::acces::etat_application().w_affichee = w;
    w->minimisee = false;
  }
}

void csp_polices_auto::cacher(const QString&) {
  port_liaison_polices_auto().get().cache_w_sortie();
}

// Row 1 of lignes_fermeture() uninstalls all but the current font, row 2 all of them; any other
// text, row 0 included, does nothing and leaves fermeture_faite_ false, so a later call reads the
// menu again.
void csp_polices_auto::maj_depuis(parametres::motif_maj origine) {
  if (origine != parametres::motif_maj::quit || fermeture_faite_) return;
  const QString choix = popup_fermeture->currentText();
  const bool sauf_courante = choix == lignes_fermeture()[1];
  if (!sauf_courante && choix != lignes_fermeture()[2]) return;
  // Set before the work, so that a second quit request arriving during the uninstall returns at
  // the test above.
  fermeture_faite_ = true;
  w_polices_fenetre& w = acces::w_polices_fenetre();
  // What the window already has is kept. The font's name is given as a function, so it is asked
  // for when the window needs it and not fixed here.
  if (!w.module) w.module = &module_polices_page();
  if (!w.police_courante) {
    w.police_courante = [] { return port_liaison_polices_auto().get().police_courante(); };
  }
  // The fonts installed now, also by another run of the program since the last refresh.
  w.module->maj_t_polices_actives();
  w.desinstalle_tout(sauf_courante);
}

// The guard spans all four menus: restoring a row still runs its handler, which then keeps the
// silent outcome and opens no message in the middle of a restore. An exception from the loop stops
// here with a debug line; menus handled before it keep their new rows.
void csp_polices_auto::import_export_parametres(const QString&, parametres::sens_echange sens) {
  ui::garde_maj_interface garde;
  try {
    const QString section = QStringLiteral("polices_auto");
    for (QComboBox* m : {popup_lancement, popup_fonctionnement_installer,
                         popup_fonctionnement_desinstaller, popup_fermeture}) {
      ui::adaptateur_menu a(*m);
      parametres::ie_menu_deroulant(a, sens, section);
    }
  } catch (...) {
    bibliotheque::debug(QStringLiteral("Exception en csp_polices_auto.import_export_parametres"));
  }
}

void csp_polices_auto::bt_aide_MouseDown() { ui::gere_bouton_aide(*bt_aide, this); }

void csp_polices_auto::bt_enregistrer_restaurer_MouseDown() {
  ui::gere_bouton_enregistrer_restaurer(*bt_enregistrer_restaurer);
}

void csp_polices_auto::init_formation_page(QString& message_page, QString&) {
  message_page = QStringLiteral(
      "Cet écran permet de gérer automatiquement les polices code-barres de cet ordinateur, et "
      "particulièrement celle utilisée par la fenêtre «\u00A0Information à imprimer\u00A0» et "
      "appelée «\u00A0police courante\u00A0».");
}

void csp_polices_auto::init_formation_controles() {
  const auto etape = [this](QWidget* c, const QString& t) {
    ajout_controle_formation(c, t, QString());
  };
  etape(
      tf_police_courante,
      QStringLiteral("La police courante de Quorvine est déterminée par les choix du codage, de "
                     "la légende et de la taille du code-barres.\n\nSon installation est "
                     "nécessaire pour visualiser le code-barres et ses dimensions dans la fenêtre "
                     "«\u00A0Information à imprimer\u00A0» et pour transférer cette information "
                     "sous forme de texte formaté dans le document de mise en page."));
  etape(label_objectif,
        QStringLiteral("Cette zone détaille les caractéristiques de la police courante\u00A0:\n- "
                       "codage\u00A0;\n- technologie\u00A0;\n- corps nominal\u00A0;\n- légende "
                       "éventuelle."));
  etape(lien_apropos_police, ui::formation_lien_police_courante);
  etape(popup_lancement,
        QStringLiteral("Ce menu permet d'installer automatiquement la police code-barres courante "
                       "au lancement de Quorvine, si elle ne l'était pas."));
  etape(popup_fonctionnement_installer,
        QStringLiteral(
            "Ce menu permet d'installer automatiquement la police code-barres courante pendant "
            "l'utilisation de Quorvine, lorsque cette installation est nécessaire à la "
            "visualisation de l'information à imprimer sous la forme graphique d'un code-barres, "
            "ce qui permet d'obtenir les dimensions du code-barres et de le transférer dans le "
            "document de mise en page dans ce format graphique."));
  etape(popup_fonctionnement_desinstaller,
        QStringLiteral("Ce menu permet de désinstaller automatiquement, pendant la création d'un "
                       "code-barres, la police qui n'est plus nécessaire à sa visualisation parce "
                       "que remplacée par une autre."));
  etape(popup_fermeture, QStringLiteral("Ce menu permet de désinstaller automatiquement les "
                                        "polices code-barres à la fermeture de Quorvine."));
  etape(bt_aide, QStringLiteral(
                     "Ce bouton permet de visualiser ou de masquer les différentes aides "
                     "proposées pour la compréhension de cet écran\u00A0:\n- la fenêtre "
                     "d'autoformation\u00A0;\n- l'aide contextuelle qui suit le curseur\u00A0;\n- "
                     "la documentation en ligne\u00A0;\n- le recentrage de la fenêtre "
                     "«\u00A0Information à imprimer\u00A0» lorsqu'elle est perdue."));
  etape(bt_enregistrer_restaurer,
        QStringLiteral("Ce bouton permet d'enregistrer un état du logiciel dans un fichier de "
                       "paramètrage pour le restaurer par la suite, facilitant ainsi les travaux "
                       "périodiques.\r\rLes menus «\u00A0Fichier\u00A0: Enregistrer...\u00A0» et "
                       "«\u00A0Fichier\u00A0: Restaurer...\u00A0» donnent accès à la même fonction."
                       "\r\rL'état enregistré comprend tous les paramètres de tous les onglets et "
                       "de toutes les fenêtres."));
  etape(lien_creer_unit,
        QStringLiteral("Ce lien mène à l'écran permettant d'obtenir des code-barres de façon "
                       "unitaire, de les dimensionner en fonction de la résolution d'impression, "
                       "puis de les transférer dans une mise en page sous forme de texte pur ou "
                       "formatté.\n\nVous pouvez aussi atteindre cet écran par les onglets ou la "
                       "flèche située à droite des onglets."));
}

// --- the entry functions ----------------------------------------------------------------------

csp_polices_auto* page_polices_auto() {
  return ui::acces::page_existante<csp_polices_auto>(ui::numero_page::polices_auto);
}

// Answers the sizing through the program's font module and the automatic page. The page is looked
// up when needed and never stored, so these services can be used before it is made and after it is
// gone. Without it, the install choices read as aucune_installation and the uninstall choice as
// false.
class services_polices_pages : public dimensionnement::services_polices {
 public:
  // Compares family names without regard to case, over the list as last refreshed: a caller
  // wanting the present state calls maj_t_polices_actives() first. An empty list gives false.
  bool police_active(const QString& nom) const override {
    for (const platform::police_active& p : acces::polices_fonctions().t_polices_actives) {
      if (p.famille.compare(nom, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
  }
  void maj_t_polices_actives() override { acces::polices_fonctions().maj_t_polices_actives(); }
  void installe_police(const QString& nom, std::int64_t destination,
                       std::int64_t origine) override {
    acces::polices_fonctions().installe_police(nom, destination, origine);
  }
  void desinstalle_police(const QString& nom, std::int64_t origine) override {
    acces::polices_fonctions().desinstalle_police(nom, origine);
  }
  void enregistre_polices_en_fichiers(const QStringList& noms) override {
    acces::polices_fonctions().enregistre_polices_en_fichiers(noms);
  }
  // With the page, the module gets the chance to compute its mode first; without it the stored
  // value is returned as it stands, computed or not.
  std::int64_t mode_installation() const override {
    if (csp_polices_auto* page = page_polices_auto()) return page->mode_installation();
    return acces::polices_fonctions().mode_installation;
  }
  std::int64_t statut_lancement() const override {
    const csp_polices_auto* page = page_polices_auto();
    return page ? page->statut_lancement : aucune_installation;
  }
  std::int64_t statut_fonctionnement_installer() const override {
    const csp_polices_auto* page = page_polices_auto();
    return page ? page->statut_fonctionnement_installer : aucune_installation;
  }
  bool statut_fonctionnement_desinstaller() const override {
    const csp_polices_auto* page = page_polices_auto();
    return page && page->statut_fonctionnement_desinstaller;
  }
};

// One object for the whole run, made at the first call; it holds no data, so callers may keep the
// reference.
dimensionnement::services_polices& services_polices_programme() {
  static services_polices_pages services;
  return services;
}

void lie_polices_interface() {
  fenetres::prepare_polices_interface(acces::polices_fonctions());
}

}  // namespace fonts::pages
