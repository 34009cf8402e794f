#include "interface/demarrage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>

#include <cmath>
#include <utility>

#include "settings/alerte.h"
#include "settings/parametres.h"
#include "ui/main/classe_page.h"
#include "ui/main/interfaces_pages.h"
#include "ui/main/pages_programme.h"
#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"
#include "version/verification_version.h"

namespace interface {

namespace {

constexpr std::int64_t duree_tempo_ticks = 90;
// The steps behind the splash wait this long for its first exposure at most: a platform that
// never exposes the window (or a window manager that keeps it hidden) does not hold the start.
constexpr int attente_sans_exposition_ms = 500;

// Calls `suite` at the first event that exposes the window, then goes.
class suite_a_l_exposition : public QObject {
 public:
  suite_a_l_exposition(QWindow& fenetre, std::function<void()> suite)
      : QObject(&fenetre), suite_(std::move(suite)) {
    fenetre.installEventFilter(this);
  }
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() == QEvent::Expose && static_cast<QWindow*>(objet)->isExposed() && suite_) {
      const std::function<void()> suite = std::move(suite_);
      suite_ = nullptr;
      deleteLater();
      suite();
    }
    return false;
  }

 private:
  std::function<void()> suite_;
};

// Who may quit: the windows follow the quit request only once the protocol has said yes.
class garde_booleen {
 public:
  explicit garde_booleen(bool& b) : b_(b) { b_ = true; }
  ~garde_booleen() { b_ = false; }

 private:
  bool& b_;
};

}  // namespace

std::int64_t environnement_demarrage::ticks() const {
  static const QElapsedTimer horloge = [] {
    QElapsedTimer h;
    h.start();
    return h;
  }();
  return horloge.elapsed() * 60 / 1000;
}

Qt::KeyboardModifiers environnement_demarrage::modificateurs() const {
  return QGuiApplication::queryKeyboardModifiers();
}

platform::port<environnement_demarrage>& port_environnement_demarrage() {
  static platform::port<environnement_demarrage> port;
  return port;
}

demarrage::demarrage() { ui::port_liaison_lancement().definit(this); }

demarrage& demarrage::instance() {
  static demarrage* d = new demarrage;
  return *d;
}

ui::numero_page demarrage::page_de_depart(std::optional<ui::numero_page> voulue) {
  ui::w_main* w = ui::acces::w_main_existante();
  if (!w) return ui::w_main::page_lancement;
  if (voulue && ui::page_existe(*voulue)) return *voulue;
  if (ui::page_existe(w->contenu_onglet_precedent)) return w->contenu_onglet_precedent;
  for (const ui::declaration_page& d : ui::declarations_pages) {
    if (d.genre == ui::genre_page::onglet && ui::page_existe(d.page)) return d.page;
  }
  return ui::w_main::page_lancement;
}

void demarrage::lancement_toutes_fonctions_en_tempo_apropos() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  ui::w_main* existante = ui::acces::w_main_existante();
  ui::w_main& w =
      existante ? *existante : *new ui::w_main(ui::w_main::pages_a_l_ouverture::lancement_seule);
  ui::acces::etat_application().fenetre_Win_active = &w;
  w.show();
  ui::acces::etat_application().w_affichee = &w;
  w.minimisee = false;
  debut_tempo_ = port_environnement_demarrage().get().ticks();
  chargement_en_cours_ = true;
  w_chargement_ = &w;
  attend_affichage_tempo(w);
}

void demarrage::attend_affichage_tempo(ui::w_main& w) {
  etapes_lancees_ = false;
  const auto lance = [this] {
    if (etapes_lancees_) return;
    etapes_lancees_ = true;
    // The splash is painted as its exposure is handled; one round trip to the windowing system
    // then makes sure that the picture has reached the screen before the first step.
    QGuiApplication::sync();
    planifie_etape();
  };
  QWindow* fenetre = w.windowHandle();
  if (fenetre == nullptr || fenetre->isExposed()) {
    QTimer::singleShot(0, this, lance);
    return;
  }
  new suite_a_l_exposition(*fenetre, [this, lance] { QTimer::singleShot(0, this, lance); });
  QTimer::singleShot(attente_sans_exposition_ms, this, lance);
}

void demarrage::planifie_etape() {
  // A timer, not a queued call: with no event waiting, the event loop goes to wait for the
  // timer, and that is when the windowing system's output is flushed. Queued calls one after
  // the other would keep back what the splash draws until the last step.
  QTimer::singleShot(1, this, [this] { etape_suivante(); });
}

void demarrage::etape_suivante() {
  ui::w_main* w = w_chargement_;
  // The program quits while it starts: the rest has no window to go to.
  if (w == nullptr || w->application_quitte) {
    QGuiApplication::restoreOverrideCursor();
    chargement_en_cours_ = false;
    apres_chargement_.clear();
    return;
  }
  if (w->ouvre_page_suivante()) {
    planifie_etape();
    return;
  }
  if (!preferences_lues_) {
    preferences_lues_ = true;
    lit_preferences(*w);
    planifie_etape();
    return;
  }
  preferences_lues_ = false;
  verifie_version_et_attend(*w);
  chargement_en_cours_ = false;
  const std::vector<std::function<void()>> suites = std::move(apres_chargement_);
  apres_chargement_.clear();
  for (const std::function<void()>& f : suites) f();
}

void demarrage::apres_chargement(std::function<void()> f) {
  if (!chargement_en_cours_) {
    f();
    return;
  }
  apres_chargement_.push_back(std::move(f));
}

void demarrage::lit_preferences(ui::w_main& w) {
  if (parametres::charge_preferences()) {
    w.maj_depuis(parametres::motif_maj::pref);
    if (!ecran_initial) {
      const bool ne_pas_afficher = ui::port_liaison_formation().get().ne_pas_afficher_accueil();
      ecran_initial = ne_pas_afficher ? w.contenu_onglet_precedent : ui::numero_page::accueil;
    }
  } else {
    w.maj_depuis(parametres::motif_maj::init);
    ecran_initial = ui::numero_page::accueil;
  }
}

void demarrage::verifie_version_et_attend(ui::w_main& w) {
  if (auto* version = w.interface_page<ui::interface_version>(ui::numero_page::version)) {
    version->acquiert_version_web();
    if (version->prevenir_version_web()) {
      if (ecran_initial == ui::numero_page::accueil) {
        bibliotheque::port_alerte().get().message(::version::texte_avertissement_version(),
                                                  QString(), 0);
        w.contenu_onglet_precedent = ui::numero_page::version;
      } else {
        ecran_initial = ui::numero_page::version;
      }
    }
  }
  QGuiApplication::restoreOverrideCursor();
  const std::int64_t reste =
      debut_tempo_ + duree_tempo_ticks - port_environnement_demarrage().get().ticks();
  if (reste > 0) {
    auto* t = new QTimer(this);
    t->setSingleShot(true);
    t->setInterval(static_cast<int>(std::trunc(reste * 100.0 / 6.0)));
    connect(t, &QTimer::timeout, this, [this] { lancement_termine_toutes_fonctions(); });
    timer_lancement = t;
    ui::port_liaison_application().get().definit_stade_lancement(
        bibliotheque::stade_de_lancement::tempo_apropos);
    t->start();
  } else {
    lancement_termine_toutes_fonctions();
  }
}

void demarrage::interrompt_tempo() {
  if (ui::stade_lancement() != bibliotheque::stade_de_lancement::tempo_apropos) return;
  if (timer_lancement) timer_lancement->stop();
  lancement_termine_toutes_fonctions();
}

void demarrage::lancement_termine_toutes_fonctions() {
  ui::liaison_application& l = ui::port_liaison_application().get();
  if (timer_lancement) {
    timer_lancement->stop();
    timer_lancement->deleteLater();
    timer_lancement = nullptr;
  }
  l.definit_stade_lancement(bibliotheque::stade_de_lancement::interface_complete);
  ui::w_main& w = ui::acces::w_main();
  // The about page says "Lancement en cours..." until now.
  if (w.p_apropos()) w.p_apropos()->update();
  w.montrer(page_de_depart(ecran_initial), 0);
  const QString fichier = l.fi_lecture_lancement();
  if (!fichier.isEmpty()) {
    l.definit_fi_lecture_lancement(QString());
    l.traite_fichier_restauration(fichier);
  }
}

bool demarrage::accepte_quitter() {
  ui::w_main* w = ui::acces::w_main_existante();
  if (w) {
    for (ui::numero_page n : {ui::numero_page::creer_fichier, ui::numero_page::trans_fichier,
                              ui::numero_page::trans_colonne}) {
      ui::classe_page* p = w->page(n);
      if (p && !p->quitter()) return false;
    }
    if (w->contenu_courant() == ui::numero_page::objectif_codage) {
      if (auto* p0 = w->interface_page<ui::interface_codage>(ui::numero_page::objectif_codage)) {
        p0->teste_valide_saisie(true);
      }
    }
  }
  const Qt::KeyboardModifiers m = port_environnement_demarrage().get().modificateurs();
  if ((m & Qt::AltModifier) && (m & Qt::ControlModifier)) {
    const QString choix = bibliotheque::port_alerte().get().proposition_multi_boutons(
        QStringLiteral("Enregistrement de l'état du logiciel"), QStringLiteral("Détruire"),
        QStringLiteral("Maintenir"), QStringLiteral("Enregistrer"), QString());
    if (choix == QStringLiteral("Détruire")) {
      parametres::detruit_preferences();
    } else if (choix == QStringLiteral("Enregistrer")) {
      parametres::enregistre_preferences();
    }
  } else {
    parametres::enregistre_preferences();
  }
  return true;
}

void demarrage::application_activee() {
  const bibliotheque::stade_de_lancement stade = ui::stade_lancement();
  if (stade != bibliotheque::stade_de_lancement::interface_complete &&
      stade != bibliotheque::stade_de_lancement::tempo_apropos)
    return;
  if (!premiere_activation_faite_) {
    premiere_activation_faite_ = true;
    return;
  }
  ui::port_liaison_application().get().maj_polices_actives();
  if (ui::w_main* w = ui::acces::w_main_existante()) w->maj_depuis(parametres::motif_maj::police);
}

void demarrage::application_desactivee() {
  ui::acces::etat_application().fenetre_Win_active = nullptr;
}

void demarrage::quitter_depuis_operateur() {
  // One quit protocol at a time (a question of a page may let another request through).
  if (quitte_en_cours_) return;
  ui::w_main* w = ui::acces::w_main_existante();
  if (w && !w->barre_menus_active) {
    // A font operation runs: the quit follows its end.
    quitter_en_attente_ = true;
    return;
  }
  quitter_en_attente_ = false;
  garde_booleen garde(quitte_en_cours_);
  if (ui::stade_lancement() == bibliotheque::stade_de_lancement::interface_complete &&
      !accepte_quitter())
    return;
  if (w) {
    w->application_quitte = true;
    w->close();
  }
  ui::port_liaison_application().get().termine_boucle();
}

}  // namespace interface
