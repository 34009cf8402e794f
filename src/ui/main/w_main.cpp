#include "ui/main/w_main.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include <cmath>
#include <string_view>

#include "settings/codage_courant.h"
#include "settings/debug.h"
#include "settings/ie_parametres.h"
#include "ui/controls/depot_copie.h"
#include "ui/controls/w_post_it.h"
#include "ui/main/classe_page.h"
#include "ui/main/interfaces_pages.h"
#include "ui/main/lancement.h"
#include "ui/main/menu_w_main.h"
#include "ui/main/pages_programme.h"
#include "ui/windows/dialogues_fichiers.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/geometrie_fenetres.h"
#include "ui/windows/w_alerte.h"

namespace ui {

namespace {

QPointer<w_main> instance_w_main;

// The main window as the other windows reach it: the one instance, made on first use.
class lien_w_main : public lien_fenetre {
 public:
  QWidget* fenetre() const override { return &acces::w_main(); }
};

constexpr int largeur_sortie_dessin = 350;

QWidget* fenetre(const platform::port<lien_fenetre>& port) { return port.get().fenetre(); }

bool drapeau_minimisee(QWidget* w) { return w && w->property("minimisee").toBool(); }

// Set on the secondary windows that run the main window's shortcuts (prete_clavier_w_main).
constexpr const char* propriete_clavier_prete = "clavier_w_main";

// A text control whose text the user may change.
bool texte_modifiable(const QWidget* w) {
  if (!w->isEnabled()) return false;
  if (const auto* l = qobject_cast<const QLineEdit*>(w)) return !l->isReadOnly();
  if (const auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
  if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) return !p->isReadOnly();
  return false;
}

}  // namespace

placement_fenetre place_w_main(const QRect& a, int f, int m, int s) {
  const int total = f + 10 + 10 + m + 10 + s + 10;
  placement_fenetre p;
  if (a.width() >= total) {
    p.gauche = a.left() + static_cast<int>(std::trunc(a.width() / 2.0 - total / 2.0 + 10 + f + 10));
    return p;
  }
  p.gauche = a.left() + a.width() - m - s - 20;
  if (p.gauche < a.left() + 10) p.gauche = a.left() + 10;
  p.haut = a.top() + 52;
  return p;
}

#define QUORVINE_PORT_FENETRE(nom)             \
  platform::port<lien_fenetre>& port_##nom() { \
    static platform::port<lien_fenetre> port;  \
    return port;                               \
  }
QUORVINE_PORT_FENETRE(w_formation)
QUORVINE_PORT_FENETRE(w_sortie_globale)
QUORVINE_PORT_FENETRE(w_sortie_locale)
QUORVINE_PORT_FENETRE(w_details)
QUORVINE_PORT_FENETRE(w_serveur_documentation)
#undef QUORVINE_PORT_FENETRE

platform::port<services_w_main>& port_services_w_main() {
  static platform::port<services_w_main> port;
  return port;
}

platform::port<commandes_serveur>& port_commandes_serveur() {
  static platform::port<commandes_serveur> port;
  return port;
}

namespace acces {

ui::w_main& w_main() {
  if (!instance_w_main) instance_w_main = new ui::w_main;
  return *instance_w_main;
}

ui::w_main* w_main_existante() { return instance_w_main.data(); }

}  // namespace acces

w_main::w_main(pages_a_l_ouverture pages) {
  // The layout: the shared menu bar, then the window's properties.
  menu_w_main::instance().attache(*menuBar());
  setWindowTitle(QStringLiteral("Quorvine"));
  setWindowIcon(QIcon(icone_64()));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setProperty("fenetre_principale", true);
  centre_ = new QWidget(this);
  centre_->setObjectName(QStringLiteral("centre_w_main"));
  centre_->setFixedSize(640, 430);
  centre_->setAutoFillBackground(true);
  QPalette fond = centre_->palette();
  fond.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
  centre_->setPalette(fond);
  setCentralWidget(centre_);
  menuBar()->setVisible(true);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // The window takes the dropped state files; every other item is refused.
  setAcceptDrops(true);
  lie_commandes();
  for (QMenu* m : menu_w_main::instance().menus()) {
    connect(m, &QMenu::aboutToShow, this, &w_main::maj_menus);
    // Whether this window's own bar opened the menu (the shared menus show in other bars too);
    // known until the chosen item, which runs right after the menu is hidden, has run.
    connect(m, &QMenu::aboutToShow, this, [this, m] {
      ++ouvertures_menus_;
      menu_ouvert_ici_ = menuBar()->activeAction() == m->menuAction();
    });
    connect(m, &QMenu::aboutToHide, this, [this] {
      QTimer::singleShot(0, this, [this, ouverture = ouvertures_menus_] {
        if (ouvertures_menus_ == ouverture) menu_ouvert_ici_ = false;
        // A menu that another window opened over this one is over (the item chosen has run):
        // the keyboard goes back to the control that had it, not to the bar (Escape) nor to the
        // window itself.
        if (clavier_a_rendre && !QApplication::activePopupWidget()) {
          clavier_a_rendre = false;
          rend_clavier_au_controle();
        }
      });
    });
  }
  // The control that had the keyboard last, to which it goes back after a menu that another
  // window opened over this one.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* maintenant) {
    if (maintenant && maintenant != this && maintenant->window() == this &&
        !qobject_cast<QMenuBar*>(maintenant) && centre_->isAncestorOf(maintenant)) {
      dernier_controle_ = maintenant;
    }
  });
  touche_vers_formation(*this);
  static lien_w_main lien;
  port_w_main().definit(&lien);
  if (!instance_w_main) instance_w_main = this;
  parametres::port_interface_programme().definit(this);
  ouverture(pages);
  maj_menus();
}

w_main::~w_main() {
  // The controls go before the window: the focus moves they cause are no longer followed.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  // The menus belong to the shared bar: take them back before the bar goes.
  menuBar()->clear();
  parametres::port_interface_programme().retire(this);
  if (instance_w_main == this) port_w_main().definit(nullptr);
}

void w_main::ouverture(pages_a_l_ouverture pages) {
  if (!prepositionnee) {
    QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ecran) {
      QWidget* s = fenetre(port_w_sortie_locale());
      const placement_fenetre p = place_w_main(ecran->availableGeometry(), largeur_w_formation, 640,
                                               s ? s->width() : largeur_sortie_dessin);
      const QRect dispo = ecran->availableGeometry();
      const int haut = p.haut ? *p.haut : dispo.top() + std::max(0, (dispo.height() - 460) / 2);
      // The whole window on the screen, title bar included: a short or scaled screen raises it.
      move(ui::garde_dans_zone({p.gauche, haut}, sizeHint() + QSize(0, ui::hauteur_titre_estimee),
                               dispo));
    }
  }
  p_onglets_ = new cp_onglets(*this, centre_);
  p_onglets_->setObjectName(QStringLiteral("p_onglets"));
  p_onglets_->move(0, 0);
  p_onglets_->hide();
  if (pages == pages_a_l_ouverture::toutes) {
    p_onglets_->ouvre();
    // The full-window pages in the order of the declaration, the one shown first last.
    for (const declaration_page& d : declarations_pages) {
      if (d.genre == genre_page::fenetre && d.page != page_lancement) cree_page_fenetre(d.page);
    }
  } else {
    pages_en_attente_ = true;
  }
  cree_page_fenetre(page_lancement);
  contenu_courant_ = page_lancement;
  if (p_apropos()) setCursor(Qt::PointingHandCursor);
}

void w_main::cree_page_fenetre(numero_page numero) {
  const auto f = pages_programme().find(numero);
  if (f == pages_programme().end()) return;
  classe_page* p = f->second(centre_);
  p->move(0, 0);
  p->setVisible(numero == page_lancement);
  p->ouvre();
  pages_fenetre_[numero] = p;
}

bool w_main::ouvre_page_suivante() {
  if (!pages_en_attente_) return false;
  if (p_onglets_->ouvre_page_suivante()) return true;
  for (const declaration_page& d : declarations_pages) {
    if (d.genre != genre_page::fenetre || pages_fenetre_.count(d.page) || !page_existe(d.page))
      continue;
    cree_page_fenetre(d.page);
    if (classe_page* lancement = page(page_lancement)) lancement->raise();
    return true;
  }
  pages_en_attente_ = false;
  maj_menus();
  return false;
}

classe_page* w_main::page(numero_page numero) const {
  if (est_page_onglet(numero)) return p_onglets_ ? p_onglets_->page(numero) : nullptr;
  const auto p = pages_fenetre_.find(numero);
  return p == pages_fenetre_.end() ? nullptr : p->second;
}

void w_main::maj_formation_fenetre(entier stade) { port_formation_pages().get().maj(int(stade)); }

bool w_main::leave_check(numero_page& cible) {
  if (contenu_courant_ == numero_page::objectif_codage) {
    auto* p0 = interface_page<interface_codage>(numero_page::objectif_codage);
    if (p0 && !p0->teste_valide_saisie(false)) return false;
    if (memo_numero_quorvine == parametres::numero_codage.load()) return true;
    maj_depuis(parametres::motif_maj::codage);
    if (cible == numero_page::objectif_options) return true;
    classe_page* p1 = page(numero_page::objectif_options);
    if (!p1) return true;
    if (auto* o = dynamic_cast<interface_options*>(p1); o && o->label_sans_detail_visible()) {
      return true;
    }
    const QString reponse = bibliotheque::port_alerte().get().proposition_multi_boutons(
        QStringLiteral(
            "Vous avez modifié le codage sans vérifier les options de transcription\u00A0"
            "!\r\rVoulez-vous poursuivre ou vérifier ces options\u00A0?"),
        QStringLiteral("Poursuivre"), QStringLiteral("Vérifier"), QString(),
        QStringLiteral("clef_codage"));
    if (reponse == QStringLiteral("Vérifier")) cible = numero_page::objectif_options;
    return true;
  }
  if (contenu_courant_ == numero_page::creer_un) {
    classe_page* p2 = page(numero_page::creer_un);
    return !p2 || p2->interface_active();
  }
  return true;
}

void w_main::cache_page_quittee(numero_page cible) {
  const numero_page quittee = contenu_courant_;
  if (!est_page_onglet(quittee)) {
    if (classe_page* p = page(quittee)) p->hide();
    if (quittee == numero_page::apropos) unsetCursor();
    return;
  }
  const auto cacher = [this](numero_page n, const QString& quoi) {
    if (classe_page* p = page(n)) p->cacher(quoi);
  };
  // The single barcode page and the automatic font page share the output windows: between the
  // two the tab container stays and only the detail window goes.
  if (quittee == numero_page::creer_un) {
    if (cible == numero_page::polices_auto) {
      cacher(quittee, QStringLiteral("w_detail"));
      return;
    }
    cacher(quittee, QStringLiteral("tout"));
  } else if (quittee == numero_page::polices_auto) {
    if (cible == numero_page::creer_un) return;
    cacher(quittee, {});
  } else if (quittee == numero_page::objectif_options) {
    cacher(quittee, {});
  }
  p_onglets_->hide();
}

void w_main::montre_cible(numero_page cible) {
  if (est_page_onglet(cible)) {
    p_onglets_->show();
    p_onglets_->montrer(cible);
    return;
  }
  classe_page* p = page(cible);
  if (auto* a = dynamic_cast<interface_accueil*>(p); a && cible == numero_page::accueil) {
    a->affiche_stade_accueil(a->stade_initial());
  }
  p->show();
  if (cible == numero_page::apropos) setCursor(Qt::PointingHandCursor);
}

void w_main::montrer(numero_page cible, entier stade) {
  if (cible == contenu_courant_) return;
  // A page the program does not have is never shown: the switch does not happen.
  if (!page(cible)) return;
  if (!leave_check(cible)) {
    maj_formation_fenetre(1);
    return;
  }
  if (cible == contenu_courant_) return;
  if (est_page_onglet(contenu_courant_)) contenu_onglet_precedent = contenu_courant_;
  // A note shown by the page left goes with it.
  if (w_post_it* note = w_post_it::instance_existante()) note->close();
  cache_page_quittee(cible);
  montre_cible(cible);
  contenu_courant_ = cible;
  donne_clavier_a_la_page(cible);
  maj_formation_fenetre(stade);
  maj_menus();
}

void w_main::donne_clavier_a_la_page(numero_page numero) {
  classe_page* p = page(numero);
  if (!p || !p->isVisible()) return;
  QWidget* focus = focusWidget();
  if (focus && focus != p && p->isAncestorOf(focus) && focus->isVisible()) return;
  for (QWidget* w = p->nextInFocusChain(); w && w != p; w = w->nextInFocusChain()) {
    if (!p->isAncestorOf(w)) continue;
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  p->setFocus(Qt::OtherFocusReason);
}

void w_main::rend_clavier_au_controle() {
  QWidget* focus = focusWidget();
  if (focus && focus != this && centre_->isAncestorOf(focus) && focus->isVisible()) return;
  if (dernier_controle_ && dernier_controle_->isVisible() && dernier_controle_->isEnabled()) {
    dernier_controle_->setFocus(Qt::OtherFocusReason);
  } else {
    donne_clavier_a_la_page(contenu_courant_);
  }
}

void w_main::maj_depuis(parametres::motif_maj origine) {
  using parametres::motif_maj;
  const auto dit = [origine](classe_page* p) {
    if (p) p->maj_depuis(origine);
  };
  if (origine == motif_maj::init || origine == motif_maj::pref || origine == motif_maj::etat ||
      origine == motif_maj::codage) {
    memo_numero_quorvine = parametres::numero_codage.load();
    dit(p_accueil());
    p_onglets_->maj_depuis(origine);
    dit(p_serveur_programmer());
  } else if (origine == motif_maj::quit) {
    p_onglets_->maj_depuis(origine);
  } else {
    p_onglets_->maj_depuis(origine);
    dit(p_serveur_programmer());
  }
}

void w_main::import_export_parametres(const QString& contexte, parametres::sens_echange sens) {
  const bool import = sens == parametres::sens_echange::importe;
  entier numero = transcription::numero(parametres::numero_codage.load());
  try {
    const QString main = QStringLiteral("main");
    if (import) {
      parametres::renomme_cle(main, QStringLiteral("numero_dornavel_appli"), main,
                              QStringLiteral("numero_codage"));
    }
    parametres::ie_entier(numero, sens, main, QStringLiteral("numero_codage"));
    if (contexte == QLatin1String("init")) {
      if (import) {
        entier contenu = numero_de(contenu_onglet_precedent);
        parametres::ie_entier(contenu, sens, main, QStringLiteral("contenu"));
        // Only the number of a tab page is taken.
        const std::optional<numero_page> p = page_du_numero(contenu);
        contenu_onglet_precedent = p && est_page_onglet(*p) ? *p : numero_page::objectif_codage;
      } else {
        entier contenu = numero_de(est_page_onglet(contenu_courant_) ? contenu_courant_
                                                                     : contenu_onglet_precedent);
        parametres::ie_entier(contenu, sens, main, QStringLiteral("contenu"));
      }
    }
    if (import) parametres::restaure_numero_codage(numero);
    if (classe_page* accueil = p_accueil()) accueil->import_export_parametres(contexte, sens);
    p_onglets_->import_export_parametres(contexte, sens);
  } catch (...) {
    bibliotheque::debug(QStringLiteral("Exception dans w_main.import_export_parametres"), false);
    // Whatever failed, an import leaves the current symbology within its range.
    if (import) parametres::restaure_numero_codage(numero);
  }
}

bool w_main::aide_contextuelle() const {
  QAction* a = article(QStringLiteral("menu_aide_contextuelle"));
  return a && a->isChecked();
}

void w_main::definit_aide_contextuelle(bool active) {
  if (QAction* a = article(QStringLiteral("menu_aide_contextuelle"))) a->setChecked(active);
}

void w_main::maj_aide_contextuelle() {
  for (const declaration_page& d : declarations_pages) {
    if (classe_page* p = page(d.page)) p->maj_aide_contextuelle();
  }
}

void w_main::annonce_nouvelle_version() {
  if (auto* accueil = interface_page<interface_accueil>(numero_page::accueil)) {
    accueil->definit_stade_initial(1);
  }
}

QString w_main::choisit_fichier_a_enregistrer(const bibliotheque::type_fichier& type,
                                              const QString& usage, const QString& nom_suggere) {
  return ui::get_save_fichier(this, type, usage, nom_suggere);
}

QString w_main::choisit_fichier_a_lire(const QString& usage, const QString& invite) {
  return ui::get_read_fichier(this, nullptr, usage, invite);
}

void w_main::maj_formation(const QString& sens) {
  if (sens.isEmpty()) {
    for (const declaration_page& d : declarations_pages) {
      if (classe_page* p = page(d.page)) p->maj_formation(sens);
    }
    return;
  }
  if (classe_page* p = page_courante()) p->maj_formation(sens);
}

void w_main::gere_menu_formation() {
  QWidget* f = fenetre(port_w_formation());
  const bool actif = f && (f->isVisible() || drapeau_minimisee(f));
  if (actif) {
    port_liaison_formation().get().cacher();
    return;
  }
  if (minimisee) restore_depuis_minimisee();
  port_liaison_formation().get().montrer();
  auto* accueil = interface_page<interface_accueil>(numero_page::accueil);
  if (contenu_courant_ == numero_page::accueil && accueil) accueil->affiche_stade_accueil(2);
}

void w_main::gere_menu_aide_contextuelle() {
  definit_aide_contextuelle(!aide_contextuelle());
  maj_aide_contextuelle();
}

void w_main::gere_menu_documentation() {
  port_services_w_main().get().ouvre_page_web(QStringLiteral("utiliser.html"));
}

void w_main::restore_w_secondaires() {
  for (const platform::port<lien_fenetre>* port :
       {&port_w_sortie_globale(), &port_w_sortie_locale(), &port_w_formation(), &port_w_details(),
        &port_w_serveur_documentation()}) {
    QWidget* w = fenetre(*port);
    if (!drapeau_minimisee(w)) continue;
    // The window manager minimised the window with the main window it belongs to: shown still
    // minimised, it would take the main window back to the icon with it.
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->setProperty("minimisee", false);
  }
}

void w_main::restore_depuis_minimisee() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  acces::etat_application().w_affichee = this;
  minimisee = false;
  restore_w_secondaires();
}

void w_main::evenement_minimise() {
  acces::etat_application().w_affichee = nullptr;
  minimisee = true;
  for (const platform::port<lien_fenetre>* port :
       {&port_w_formation(), &port_w_sortie_globale(), &port_w_sortie_locale(), &port_w_details(),
        &port_w_serveur_documentation()}) {
    QWidget* w = fenetre(*port);
    if (!w || !w->isVisible()) continue;
    w->setProperty("minimisee", true);
    w->hide();
  }
}

void w_main::evenement_restaure() {
  minimisee = false;
  acces::etat_application().w_affichee = this;
  restore_w_secondaires();
}

void w_main::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) fenetre_activee(*this);
  if (event->type() == QEvent::WindowStateChange) {
    const auto* e = static_cast<QWindowStateChangeEvent*>(event);
    const bool avant = e->oldState() & Qt::WindowMinimized;
    const bool maintenant = windowState() & Qt::WindowMinimized;
    if (!avant && maintenant) evenement_minimise();
    if (avant && !maintenant && minimisee) evenement_restaure();
  }
  QMainWindow::changeEvent(event);
}

void w_main::closeEvent(QCloseEvent* event) {
  if (!application_quitte) {
    // The close box asks the application to quit; the window closes only as part of that.
    event->ignore();
    port_services_w_main().get().quitter_depuis_operateur();
    return;
  }
  maj_depuis(parametres::motif_maj::quit);
  event->accept();
}

void w_main::dragEnterEvent(QDragEnterEvent* event) {
  if (fichiers_etat_deposes(event->mimeData()).isEmpty()) {
    event->ignore();
  } else {
    accepte_en_copie(*event);
  }
}

void w_main::dragMoveEvent(QDragMoveEvent* event) {
  if (fichiers_etat_deposes(event->mimeData()).isEmpty()) {
    event->ignore();
  } else {
    accepte_en_copie(*event);
  }
}

void w_main::dropEvent(QDropEvent* event) {
  const QStringList fichiers = fichiers_etat_deposes(event->mimeData());
  if (fichiers.isEmpty()) {
    event->ignore();
    return;
  }
  accepte_en_copie(*event);
  if (!event->isAccepted()) return;
  port_services_w_main().get().restaure_etat(fichiers.first());
}

void prete_clavier_w_main(QWidget& fenetre) {
  fenetre.setProperty(propriete_clavier_prete, true);
  for (QMenu* m : menu_w_main::instance().menus()) {
    if (m->menuAction()->objectName() == QLatin1String("menu_edition")) continue;
    for (QAction* a : m->actions()) {
      if (!a->isSeparator() && !a->menu()) fenetre.addAction(a);
    }
    const QKeySequence lettre = QKeySequence::mnemonic(m->title());
    if (lettre.isEmpty()) continue;
    auto* ouvre = new QAction(&fenetre);
    ouvre->setShortcut(lettre);
    QObject::connect(ouvre, &QAction::triggered, &fenetre, [m] {
      w_main* w = acces::w_main_existante();
      if (!w || !w->isVisible()) return;
      w->raise();
      w->activateWindow();
      // The window is the application's active one at once, not when the window manager has
      // handed it the keyboard: the menu's end gives the focus back to the control of this
      // window that had it, not to the one of the window the keys came from.
      QApplication::setActiveWindow(w);
      // When the menu ends, the window's control that had the keyboard takes it back.
      w->clavier_a_rendre = true;
      w->menuBar()->setActiveAction(m->menuAction());
      // Its first item lit, as the menu's letter does in the main window: Return picks it.
      for (QAction* a : m->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
        m->setActiveAction(a);
        break;
      }
    });
    fenetre.addAction(ouvre);
  }
}

QStringList fichiers_etat_deposes(const QMimeData* donnees) {
  QStringList fichiers;
  if (!donnees || !donnees->hasUrls()) return fichiers;
  for (const QUrl& u : donnees->urls()) {
    if (!u.isLocalFile()) continue;
    const QString chemin = u.toLocalFile();
    if (chemin.endsWith(QStringLiteral(".quorvine"), Qt::CaseInsensitive)) fichiers.append(chemin);
  }
  return fichiers;
}

// Menus and commands.

QAction* w_main::article(const QString& nom, int index) const {
  return menu_w_main::instance().article(nom, index);
}

void w_main::lie_commandes() {
  for (const declaration_page& d : declarations_pages) {
    if (*d.article == '\0') continue;
    const numero_page numero = d.page;
    commandes_.insert(QString::fromUtf8(d.article), [this, numero] {
      if (minimisee) restore_depuis_minimisee();
      montrer(numero, 1);
      return true;
    });
  }
  commandes_.insert(QStringLiteral("menu_enregistrer_memo"), [this] {
    QWidget* f = fenetre(port_w_formation());
    if (drapeau_minimisee(f)) {
      restore_depuis_minimisee();
      montrer(numero_page::formation_memo, 1);
    } else if (f && f->isVisible()) {
      montrer(numero_page::formation_memo, 1);
    } else {
      parametres::enregistre_etat();
    }
    return true;
  });
  commandes_.insert(QStringLiteral("menu_ouvrir_memo"), [] {
    parametres::restaure_etat_choisi();
    return true;
  });
  const auto service = [this](const char* nom, void (commandes_serveur::*commande)()) {
    commandes_.insert(QString::fromUtf8(nom), [commande] {
      (port_commandes_serveur().get().*commande)();
      return true;
    });
  };
  service("menu_serveur_dossiers", &commandes_serveur::montre_dossiers);
  service("menu_serveur_erreurs", &commandes_serveur::montre_erreurs);
  service("menu_serveur_documentation", &commandes_serveur::ouvre_documentation);
  commandes_.insert(QStringLiteral("menu_serveur_executer"), [this] {
    if (auto* p = interface_page<interface_programmeur>(numero_page::serveur_programmer)) {
      p->executer_fichier_instructions();
    }
    return true;
  });
  commandes_.insert(QStringLiteral("menu_formation"), [this] {
    gere_menu_formation();
    return true;
  });
  commandes_.insert(QStringLiteral("menu_aide_contextuelle"), [this] {
    gere_menu_aide_contextuelle();
    return true;
  });
  commandes_.insert(QStringLiteral("menu_documentation"), [this] {
    gere_menu_documentation();
    return true;
  });
  commandes_.insert(QStringLiteral("menu_quitter"), [] {
    port_services_w_main().get().quitter_depuis_operateur();
    return true;
  });
  // The edit items go to the focused control. "Effacer" empties only a text the user may edit:
  // a read-only field (the symbology's name, the font and its size) keeps what the program put
  // there, and a list or a pop-up box, whose clear() would drop its rows, is left alone.
  const auto edition = [this](const char* nom, const char* methode) {
    commandes_.insert(QString::fromUtf8(nom), [this, nom, methode] {
      if (classe_page* p = page_courante(); p && p->commande_edition(QString::fromUtf8(nom))) {
        return true;
      }
      QWidget* w = QApplication::focusWidget();
      if (w && std::string_view(methode) == "clear" && !texte_modifiable(w)) return false;
      return w && QMetaObject::invokeMethod(w, methode);
    });
  };
  edition("EditCut", "cut");
  edition("EditCopy", "copy");
  edition("EditPaste", "paste");
  edition("EditClear", "clear");
  edition("EditSelectAll", "selectAll");
  for (QAction* a : menu_w_main::instance().actions_articles()) {
    connect(a, &QAction::triggered, this, [this, a] {
      // The shared bar may be shown by another window: the command runs when the item was chosen
      // in this window's own bar, active or not (a click on an inactive window's bar may open
      // the menu before the window is activated, or not activate it at all), or by its shortcut
      // in this window while it is the active one.
      // A window that the main window lends its keyboard to runs them too.
      QWidget* const active = QApplication::activeWindow();
      if (menu_ouvert_ici_ || isActiveWindow() || !active || active == this ||
          active->property(propriete_clavier_prete).toBool()) {
        commande(a->objectName());
      }
    });
  }
}

bool w_main::commande(const QString& nom) {
  const auto c = commandes_.find(nom);
  if (c == commandes_.end()) return false;
  QAction* a = article(nom);
  if (a && !a->isEnabled()) return false;
  return (*c)();
}

void w_main::definit_barre_menus_active(bool active) {
  barre_menus_active = active;
  maj_menus();
  // A quit asked for while the menus were off follows the end of the operation.
  if (active && port_liaison_lancement().get().quitter_en_attente()) {
    QTimer::singleShot(0, this, [] { port_liaison_lancement().get().quitter_depuis_operateur(); });
  }
}

void w_main::maj_menus() {
  const menu_w_main& barre = menu_w_main::instance();
  for (QMenu* m : barre.menus()) m->menuAction()->setEnabled(barre_menus_active);
  // What the focused control offers to the edit items.
  QWidget* focus = QApplication::focusWidget();
  bool selection = false;
  bool modifiable = false;
  bool texte = false;
  if (auto* l = qobject_cast<QLineEdit*>(focus)) {
    selection = l->hasSelectedText();
    modifiable = !l->isReadOnly();
    texte = !l->text().isEmpty();
  } else if (auto* t = qobject_cast<QTextEdit*>(focus)) {
    selection = t->textCursor().hasSelection();
    modifiable = !t->isReadOnly();
    texte = !t->document()->isEmpty();
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(focus)) {
    selection = p->textCursor().hasSelection();
    modifiable = !p->isReadOnly();
    texte = !p->document()->isEmpty();
  }
  const bool presse_papiers =
      QGuiApplication::clipboard() && !QGuiApplication::clipboard()->text().isEmpty();
  for (QAction* a : barre.actions_articles()) {
    const QString nom = a->objectName();
    bool actif = barre.auto_active(a);
    if (nom == QLatin1String("EditCut")) actif = selection && modifiable;
    if (nom == QLatin1String("EditCopy")) actif = selection;
    if (nom == QLatin1String("EditPaste")) actif = modifiable && presse_papiers;
    if (nom == QLatin1String("EditSelectAll")) actif = texte;
    if (classe_page* p = page_courante()) p->etat_edition(nom, actif);
    for (const declaration_page& d : declarations_pages) {
      if (*d.article != '\0' && nom == QLatin1String(d.article) && !page(d.page)) actif = false;
    }
    if (nom == QLatin1String("menu_serveur_executer") && !p_serveur_programmer()) actif = false;
    // While a font operation runs nothing can be chosen, shortcuts included.
    a->setEnabled(actif && barre_menus_active);
  }
}

}  // namespace ui
