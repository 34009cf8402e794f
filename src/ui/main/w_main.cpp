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

#include "settings/debug.h"
#include "settings/ie_parametres.h"
#include "transcription/codage_courant.h"
#include "ui/main/classe_page.h"
#include "ui/main/demarrage.h"
#include "ui/main/menu_w_main.h"
#include "ui/main/pages_programme.h"
#include "ui/windows/dialogues_fichiers.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/w_alerte.h"

namespace ui {

namespace {

QPointer<w_main> instance_w_main;

constexpr int largeur_formation_dessin = 300;
constexpr int largeur_sortie_dessin = 350;

QWidget* fenetre(const std::function<QWidget*()>& acces) { return acces ? acces() : nullptr; }

bool drapeau_minimisee(QWidget* w) { return w && w->property("minimisee").toBool(); }

// The page-opening items and their pages.
struct article_page {
  const char* nom;
  std::int64_t page;
};
constexpr article_page articles_pages[] = {
    {"menu_objectif_codage", 0},    {"menu_objectif_options", 1},    {"menu_creer_unit", 2},
    {"menu_transcrire_colonne", 3}, {"menu_transcrire_fichier", 4},  {"menu_creer_fichier", 5},
    {"menu_serveur_parametrer", 6}, {"menu_polices_manu", 7},        {"menu_police_auto", 8},
    {"menu_version", 11},           {"menu_serveur_programmer", 12}, {"menu_apropos", 14},
};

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

fenetres_secondaires& secondaires() {
  static fenetres_secondaires f;
  return f;
}

services_w_main& services() {
  static services_w_main s;
  return s;
}

namespace acces {

ui::w_main& w_main() {
  if (!instance_w_main) instance_w_main = new ui::w_main;
  return *instance_w_main;
}

ui::w_main* w_main_existante() { return instance_w_main.data(); }

}  // namespace acces

w_main::w_main() {
  // The layout: the shared menu bar, then the window's properties.
  menu_w_main::instance().attache(*menuBar());
  setWindowTitle(QStringLiteral("Quorvine"));
  setWindowIcon(QIcon(icone_64()));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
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
      });
    });
  }
  App().w_main = [] { return static_cast<QWidget*>(&acces::w_main()); };
  if (!instance_w_main) instance_w_main = this;
  parametres::definit_interface(this);
  ouverture();
  maj_menus();
}

w_main::~w_main() {
  // The menus belong to the shared bar: take them back before the bar goes.
  menuBar()->clear();
  if (&parametres::interface_courante() == static_cast<parametres::interface_programme*>(this)) {
    parametres::definit_interface(nullptr);
  }
  if (instance_w_main == this) App().w_main = nullptr;
}

void w_main::ouverture() {
  if (!prepositionnee) {
    QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ecran) {
      QWidget* f = fenetre(secondaires().w_formation);
      QWidget* s = fenetre(secondaires().w_sortie_locale);
      const placement_fenetre p =
          place_w_main(ecran->availableGeometry(), f ? f->width() : largeur_formation_dessin, 640,
                       s ? s->width() : largeur_sortie_dessin);
      const QRect dispo = ecran->availableGeometry();
      const int haut = p.haut ? *p.haut : dispo.top() + std::max(0, (dispo.height() - 460) / 2);
      move(p.gauche, haut);
    }
  }
  p_onglets_ = new cp_onglets(*this, centre_);
  p_onglets_->setObjectName(QStringLiteral("p_onglets"));
  p_onglets_->move(0, 0);
  p_onglets_->hide();
  p_onglets_->ouvre();
  const auto cree = [this](std::int64_t numero, bool visible) -> classe_page* {
    const auto f = pages_programme().find(numero);
    if (f == pages_programme().end()) return nullptr;
    classe_page* p = f->second(centre_);
    p->move(0, 0);
    p->setVisible(visible);
    p->ouvre();
    return p;
  };
  p_serveur_programmer_ = cree(12, false);
  p_accueil_ = cree(13, false);
  p_formation_memo_ = cree(15, false);
  p_apropos_ = cree(14, true);
  contenu_courant_ = 14;
  if (p_apropos_) setCursor(Qt::PointingHandCursor);
}

classe_page* w_main::page(entier numero) const {
  if (est_page_onglet(numero)) return p_onglets_ ? p_onglets_->page(numero) : nullptr;
  switch (numero) {
    case 12: return p_serveur_programmer_;
    case 13: return p_accueil_;
    case 14: return p_apropos_;
    case 15: return p_formation_memo_;
    default: break;
  }
  bibliotheque::debug(
      QStringLiteral("Erreur dans w_main.page : appel du numéro ") + QString::number(numero),
      false);
  return nullptr;
}

void w_main::maj_formation_fenetre(entier stade) {
  if (formation_pages().maj) formation_pages().maj(int(stade));
}

bool w_main::leave_check(entier& cible) {
  if (contenu_courant_ == 0) {
    classe_page* p0 = page(0);
    if (p0 && !p0->teste_valide_saisie(false)) return false;
    if (memo_numero_quorvine == transcription::numero_codage.load()) return true;
    maj_depuis(QStringLiteral("codage"));
    if (cible == 1) return true;
    classe_page* p1 = page(1);
    if (!p1 || p1->label_sans_detail_visible()) return true;
    const QString reponse = bibliotheque::alerte_courante().proposition_multi_boutons(
        QStringLiteral("Vous avez modifié le codage sans vérifier les options de transcription "
                       "!\r\rVoulez-vous poursuivre ou vérifier ces options ?"),
        QStringLiteral("Poursuivre"), QStringLiteral("Vérifier"), QString(),
        QStringLiteral("clef_codage"));
    if (reponse == QStringLiteral("Vérifier")) cible = 1;
    return true;
  }
  if (contenu_courant_ == 2) {
    classe_page* p2 = page(2);
    return !p2 || p2->interface_active();
  }
  return true;
}

void w_main::cache_page_quittee(entier cible) {
  const auto cache_onglets = [this] { p_onglets_->hide(); };
  const auto cacher = [this](entier n, const QString& quoi) {
    if (classe_page* p = page(n)) p->cacher(quoi);
  };
  switch (contenu_courant_) {
    case 1:
      cacher(1, {});
      cache_onglets();
      break;
    case 2:
      if (cible == 8) {
        cacher(2, QStringLiteral("w_detail"));
      } else {
        cacher(2, QStringLiteral("tout"));
        cache_onglets();
      }
      break;
    case 8:
      if (cible != 2) {
        cacher(8, {});
        cache_onglets();
      }
      break;
    case 12:
      if (p_serveur_programmer_) p_serveur_programmer_->hide();
      break;
    case 13:
      if (p_accueil_) p_accueil_->hide();
      break;
    case 14:
      if (p_apropos_) p_apropos_->hide();
      unsetCursor();
      break;
    case 15:
      if (p_formation_memo_) p_formation_memo_->hide();
      break;
    default: cache_onglets(); break;
  }
}

void w_main::montre_cible(entier cible) {
  switch (cible) {
    case 12: p_serveur_programmer_->show(); break;
    case 13:
      p_accueil_->affiche_stade_accueil(p_accueil_->stade_initial());
      p_accueil_->show();
      break;
    case 14:
      p_apropos_->show();
      setCursor(Qt::PointingHandCursor);
      break;
    case 15: p_formation_memo_->show(); break;
    default:
      p_onglets_->show();
      p_onglets_->montrer(cible);
      break;
  }
}

void w_main::montrer(entier cible, entier stade) {
  if (cible == contenu_courant_) return;
  // A page the program does not have is never shown: the switch does not happen.
  if (!page(cible)) return;
  if (!leave_check(cible)) {
    maj_formation_fenetre(1);
    return;
  }
  if (cible == contenu_courant_) return;
  if (est_page_onglet(contenu_courant_)) contenu_onglet_precedent = contenu_courant_;
  cache_page_quittee(cible);
  montre_cible(cible);
  contenu_courant_ = cible;
  maj_formation_fenetre(stade);
  maj_menus();
}

void w_main::maj_depuis(const QString& origine) {
  const auto dit = [&origine](classe_page* p) {
    if (p) p->maj_depuis(origine);
  };
  if (origine == QLatin1String("init") || origine == QLatin1String("pref") ||
      origine == QLatin1String("etat") || origine == QLatin1String("codage")) {
    memo_numero_quorvine = transcription::numero_codage.load();
    dit(p_accueil_);
    p_onglets_->maj_depuis(origine);
    dit(p_serveur_programmer_);
  } else if (origine == QLatin1String("quit")) {
    p_onglets_->maj_depuis(origine);
  } else {
    p_onglets_->maj_depuis(origine);
    dit(p_serveur_programmer_);
  }
}

void w_main::import_export_parametres(const QString& contexte, parametres::sens_echange sens) {
  const bool import = sens == parametres::sens_echange::importe;
  entier numero = transcription::numero_codage.load();
  try {
    const QString main = QStringLiteral("main");
    if (import) {
      parametres::renomme_cle(main, QStringLiteral("numero_dornavel_appli"), main,
                              QStringLiteral("numero_codage"));
    }
    parametres::ie_entier(numero, sens, main, QStringLiteral("numero_codage"));
    if (contexte == QLatin1String("init")) {
      if (import) {
        parametres::ie_entier(contenu_onglet_precedent, sens, main, QStringLiteral("contenu"));
        // Only a page number the program numbers as a tab page (0 to 8, 11) is taken.
        if (!est_page_onglet(contenu_onglet_precedent)) contenu_onglet_precedent = 0;
      } else {
        entier contenu = contenu_courant_ <= 11 ? contenu_courant_ : contenu_onglet_precedent;
        parametres::ie_entier(contenu, sens, main, QStringLiteral("contenu"));
      }
    }
    if (import) transcription::restaure_numero_codage(numero);
    if (p_accueil_) p_accueil_->import_export_parametres(contexte, sens);
    p_onglets_->import_export_parametres(contexte, sens);
  } catch (...) {
    bibliotheque::debug(QStringLiteral("Exception dans w_main.import_export_parametres"), false);
    // Whatever failed, an import leaves the current symbology within its range.
    if (import) transcription::restaure_numero_codage(numero);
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
  for (entier n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15}) {
    if (classe_page* p = page(n)) p->maj_aide_contextuelle();
  }
}

void w_main::annonce_nouvelle_version() {
  if (p_accueil_) p_accueil_->definit_stade_initial(1);
}

QString w_main::choisit_fichier_a_enregistrer(const types_fichiers::type_fichier& type,
                                              const QString& usage, const QString& nom_suggere) {
  return bibliotheque::get_save_fichier(this, type, usage, nom_suggere);
}

QString w_main::choisit_fichier_a_lire(const QString& usage, const QString& invite) {
  return bibliotheque::get_read_fichier(this, nullptr, usage, invite);
}

void w_main::maj_formation(const QString& sens) {
  if (sens.isEmpty()) {
    for (entier n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15}) {
      if (classe_page* p = page(n)) p->maj_formation(sens);
    }
    return;
  }
  if (classe_page* p = page_courante()) p->maj_formation(sens);
}

void w_main::gere_menu_formation() {
  QWidget* f = fenetre(secondaires().w_formation);
  const bool actif = f && (f->isVisible() || drapeau_minimisee(f));
  if (actif) {
    if (services().cacher_formation) services().cacher_formation();
    return;
  }
  if (minimisee) restore_depuis_minimisee();
  if (services().montrer_formation) services().montrer_formation();
  if (contenu_courant_ == 13 && p_accueil_) p_accueil_->affiche_stade_accueil(2);
}

void w_main::gere_menu_aide_contextuelle() {
  definit_aide_contextuelle(!aide_contextuelle());
  maj_aide_contextuelle();
}

void w_main::gere_menu_documentation() {
  if (services().ouvre_page_web) services().ouvre_page_web(QStringLiteral("utiliser.html"));
}

void w_main::restore_w_secondaires() {
  const fenetres_secondaires& s = secondaires();
  for (const auto* acces : {&s.w_sortie_globale, &s.w_sortie_locale, &s.w_formation, &s.w_details,
                            &s.w_serveur_documentation}) {
    QWidget* w = fenetre(*acces);
    if (!drapeau_minimisee(w)) continue;
    w->show();
    w->setProperty("minimisee", false);
  }
}

void w_main::restore_depuis_minimisee() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  App().w_affichee = this;
  minimisee = false;
  restore_w_secondaires();
}

void w_main::evenement_minimise() {
  App().w_affichee = nullptr;
  minimisee = true;
  const fenetres_secondaires& s = secondaires();
  for (const auto* acces : {&s.w_formation, &s.w_sortie_globale, &s.w_sortie_locale, &s.w_details,
                            &s.w_serveur_documentation}) {
    QWidget* w = fenetre(*acces);
    if (!w || !w->isVisible()) continue;
    w->setProperty("minimisee", true);
    w->hide();
  }
}

void w_main::evenement_restaure() {
  minimisee = false;
  App().w_affichee = this;
  restore_w_secondaires();
}

void w_main::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    // The activation handler the program's windows share: the first window activated after the
    // program came back brings the others forward with it.
    const bool aucune = App().fenetre_Win_active.isNull();
    App().fenetre_Win_active = this;
    if (aucune) reactive_toutes_fenetres();
  }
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
    if (services().quitter_depuis_operateur) services().quitter_depuis_operateur();
    return;
  }
  maj_depuis(QStringLiteral("quit"));
  event->accept();
}

void w_main::dragEnterEvent(QDragEnterEvent* event) {
  if (fichiers_etat_deposes(event->mimeData()).isEmpty()) {
    event->ignore();
  } else {
    event->acceptProposedAction();
  }
}

void w_main::dragMoveEvent(QDragMoveEvent* event) {
  if (fichiers_etat_deposes(event->mimeData()).isEmpty()) {
    event->ignore();
  } else {
    event->acceptProposedAction();
  }
}

void w_main::dropEvent(QDropEvent* event) {
  const QStringList fichiers = fichiers_etat_deposes(event->mimeData());
  if (fichiers.isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  if (services().restaure_etat) services().restaure_etat(fichiers.first());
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
  for (const article_page& a : articles_pages) {
    const entier numero = a.page;
    commandes_.insert(QString::fromUtf8(a.nom), [this, numero] {
      if (minimisee) restore_depuis_minimisee();
      montrer(numero, 1);
      return true;
    });
  }
  commandes_.insert(QStringLiteral("menu_enregistrer_memo"), [this] {
    QWidget* f = fenetre(secondaires().w_formation);
    if (drapeau_minimisee(f)) {
      restore_depuis_minimisee();
      montrer(15, 1);
    } else if (f && f->isVisible()) {
      montrer(15, 1);
    } else {
      parametres::enregistre_etat();
    }
    return true;
  });
  commandes_.insert(QStringLiteral("menu_ouvrir_memo"), [] {
    parametres::restaure_etat_choisi();
    return true;
  });
  const auto service = [this](const char* nom, std::function<void()>& f) {
    commandes_.insert(QString::fromUtf8(nom), [&f] {
      if (f) f();
      return true;
    });
  };
  service("menu_serveur_dossiers", services().serveur_montre_dossiers);
  service("menu_serveur_erreurs", services().serveur_montre_erreurs);
  service("menu_serveur_documentation", services().serveur_ouvre_documentation);
  commandes_.insert(QStringLiteral("menu_serveur_executer"), [this] {
    if (p_serveur_programmer_) p_serveur_programmer_->executer_fichier_instructions();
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
    if (services().quitter_depuis_operateur) services().quitter_depuis_operateur();
    return true;
  });
  // The edit items go to the focused control.
  const auto edition = [this](const char* nom, const char* methode) {
    commandes_.insert(QString::fromUtf8(nom), [this, nom, methode] {
      if (classe_page* p = page_courante(); p && p->commande_edition(QString::fromUtf8(nom))) {
        return true;
      }
      QWidget* w = QApplication::focusWidget();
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
      if (menu_ouvert_ici_ || isActiveWindow() || !QApplication::activeWindow() ||
          QApplication::activeWindow() == this) {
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
  if (active && demarrage::instance().quitter_en_attente()) {
    QTimer::singleShot(0, this, [] { demarrage::instance().quitter_depuis_operateur(); });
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
    for (const article_page& p : articles_pages) {
      if (nom == QLatin1String(p.nom) && !page(p.page)) actif = false;
    }
    if (nom == QLatin1String("menu_serveur_executer") && !p_serveur_programmer_) actif = false;
    // While a font operation runs nothing can be chosen, shortcuts included.
    a->setEnabled(actif && barre_menus_active);
  }
}

}  // namespace ui
