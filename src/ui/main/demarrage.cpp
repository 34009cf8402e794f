/*
 * Runs the program from the first display of the main window to the end of the event loop. The
 * launch shows the window, loads the preferences, picks the first page and keeps the about screen
 * up for a minimum time. A timer, an interruption or a slow load then leads to the same closing
 * step, which shows the page and handles a file given at launch. Quitting goes the other way:
 * pages may refuse, preferences are saved, then the window closes and the loop ends. The launch
 * stage is read and written through optional callbacks and decides which of these entry points
 * act.
 */
#include "ui/main/demarrage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cmath>

#include "settings/alerte.h"
#include "settings/parametres.h"
#include "ui/main/classe_page.h"
#include "ui/main/interfaces_pages.h"
#include "ui/main/pages_programme.h"
#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"
#include "version/verification_version.h"

namespace ui {

namespace {

// In sixtieths of a second, the unit of ticks(): 90 ticks are 1500 ms, since 1500 * 60 / 1000 =
// 90.
constexpr std::int64_t duree_tempo_ticks = 90;

// Who may quit: the windows follow the quit request only once the protocol has said yes.
class garde_booleen {
 public:
  explicit garde_booleen(bool& b) : b_(b) { b_ = true; }
  // Clears the flag whatever it held before, so guards on one flag must not nest: test the flag
  // before building one.
  ~garde_booleen() { b_ = false; }

 private:
  bool& b_;
};

}  // namespace

bool confirme_fermer_et_quitter(const QString& situation) {
  const QString question = QStringLiteral("Quorvine\n\n") + situation +
                           QStringLiteral("\n\nSouhaitez-vous le fermer en l'état et quitter ") +
                           QStringLiteral("Quorvine") + QStringLiteral(" ?");
  // The answer is compared by button text, so the two literals must stay identical. Any other
  // answer counts as a refusal.
  return bibliotheque::port_alerte().get().proposition_multi_boutons(
             question, QStringLiteral("Fermer et quitter"), QStringLiteral("Annuler"), QString(),
             QString()) == QStringLiteral("Fermer et quitter");
}

// One shared set of callbacks, each possibly empty: test a callback before calling it, as the code
// here does.
liaison_application& liaison_demarrage() {
  static liaison_application l;
  return l;
}

// Without a callback the stage is "aucun": interrompt_tempo() and application_activee() then do
// nothing, and a quit skips accepte_quitter().
bibliotheque::stade_de_lancement stade_lancement() {
  const liaison_application& l = liaison_demarrage();
  return l.stade_lancement ? l.stade_lancement() : bibliotheque::stade_de_lancement::aucun;
}

demarrage& demarrage::instance() {
  static demarrage* d = new demarrage;
  return *d;
}

demarrage::demarrage() {
  ticks = [] {
    // The clock starts at the first call, so only differences between two readings mean anything.
    static QElapsedTimer horloge = [] {
      QElapsedTimer h;
      h.start();
      return h;
    }();
    return horloge.elapsed() * 60 / 1000;
  };
  // Queries the keys held at this moment, not the state left by the last event processed.
  modificateurs = [] { return QGuiApplication::queryKeyboardModifiers(); };
  termine_boucle = [] { QCoreApplication::exit(0); };
}

// Tries the wanted page, then the previous tab, then the first existing tab page in declaration
// order. page_lancement is the last resort.
numero_page demarrage::page_de_depart(std::optional<numero_page> voulue) {
  w_main* w = acces::w_main_existante();
  if (!w) return w_main::page_lancement;
  if (voulue && page_existe(*voulue)) return *voulue;
  if (page_existe(w->contenu_onglet_precedent)) return w->contenu_onglet_precedent;
  for (const declaration_page& d : declarations_pages) {
    if (d.genre == genre_page::onglet && page_existe(d.page)) return d.page;
  }
  return w_main::page_lancement;
}

void demarrage::lancement_toutes_fonctions_en_tempo_apropos() {
  liaison_application& l = liaison_demarrage();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  w_main& w = acces::w_main();
  acces::etat_application().fenetre_Win_active = &w;
  w.show();
  acces::etat_application().w_affichee = &w;
  w.minimisee = false;
  // Taken before the preferences load, so loading time counts toward the minimum display.
  const std::int64_t debut = ticks();
  if (parametres::charge_preferences()) {
    w.maj_depuis(QStringLiteral("pref"));
    // A page already chosen is kept when the preferences load; the failure branch below overwrites
    // it with the welcome page.
    if (!ecran_initial) {
      const bool ne_pas_afficher = l.ne_pas_afficher_accueil && l.ne_pas_afficher_accueil();
      ecran_initial = ne_pas_afficher ? w.contenu_onglet_precedent : numero_page::accueil;
    }
  } else {
    w.maj_depuis(QStringLiteral("init"));
    ecran_initial = numero_page::accueil;
  }
  if (auto* version = w.interface_page<interface_version>(numero_page::version)) {
    version->acquiert_version_web();
    if (version->prevenir_version_web()) {
      if (ecran_initial == numero_page::accueil) {
        bibliotheque::port_alerte().get().message(::version::texte_avertissement_version(),
                                                  QString(), 0);
        w.contenu_onglet_precedent = numero_page::version;
      } else {
        ecran_initial = numero_page::version;
      }
    }
  }
  QGuiApplication::restoreOverrideCursor();
  const std::int64_t reste = debut + duree_tempo_ticks - ticks();
  if (reste > 0) {
    auto* t = new QTimer(this);
    t->setSingleShot(true);
    // Ticks to milliseconds: if loading took 40 ticks, 50 remain, and 50 * 100 / 6 gives 833 ms.
    // From 90 ticks on there is no timer and the launch ends at once.
    t->setInterval(static_cast<int>(std::trunc(reste * 100.0 / 6.0)));
    connect(t, &QTimer::timeout, this, [this] { lancement_termine_toutes_fonctions(); });
    timer_lancement = t;
    if (l.definit_stade_lancement)
      l.definit_stade_lancement(bibliotheque::stade_de_lancement::tempo_apropos);
    t->start();
  } else {
    lancement_termine_toutes_fonctions();
  }
}

void demarrage::interrompt_tempo() {
  if (stade_lancement() != bibliotheque::stade_de_lancement::tempo_apropos) return;
  if (timer_lancement) timer_lancement->stop();
  lancement_termine_toutes_fonctions();
}

void demarrage::lancement_termine_toutes_fonctions() {
  liaison_application& l = liaison_demarrage();
  if (timer_lancement) {
    timer_lancement->stop();
    // deleteLater() because this may be running inside the timer's own timeout signal, where a
    // direct delete would destroy the emitter.
    timer_lancement->deleteLater();
    timer_lancement = nullptr;
  }
  if (l.definit_stade_lancement)
    l.definit_stade_lancement(bibliotheque::stade_de_lancement::interface_complete);
  w_main& w = acces::w_main();
  // The about page says "Lancement en cours..." until now.
  if (w.p_apropos()) w.p_apropos()->update();
  w.montrer(page_de_depart(ecran_initial), 0);
  const QString fichier = l.fi_lecture_lancement ? l.fi_lecture_lancement() : QString();
  if (!fichier.isEmpty()) {
    // Cleared before the file is processed, so that a later read does not find the same file
    // again.
    if (l.definit_fi_lecture_lancement) l.definit_fi_lecture_lancement(QString());
    if (l.traite_fichier_restauration) l.traite_fichier_restauration(fichier);
  }
}

// The first page that refuses ends the questions, before any preference is written. The entry
// check on the coding page cannot refuse: its result is ignored.
bool demarrage::accepte_quitter() {
  w_main* w = acces::w_main_existante();
  if (w) {
    for (numero_page n :
         {numero_page::creer_fichier, numero_page::trans_fichier, numero_page::trans_colonne}) {
      classe_page* p = w->page(n);
      if (p && !p->quitter()) return false;
    }
    if (w->contenu_courant() == numero_page::objectif_codage) {
      if (auto* p0 = w->interface_page<interface_codage>(numero_page::objectif_codage)) {
        p0->teste_valide_saisie(true);
      }
    }
  }
  const Qt::KeyboardModifiers m = modificateurs();
  // With Ctrl and Alt held, the user decides what becomes of the preferences; "Maintenir", or an
  // answer matching neither test, leaves them untouched and the quit goes on.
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
  const bibliotheque::stade_de_lancement stade = stade_lancement();
  if (stade != bibliotheque::stade_de_lancement::interface_complete &&
      stade != bibliotheque::stade_de_lancement::tempo_apropos)
    return;
  // The first activation at an accepted stage is only recorded. Earlier ones return above and do
  // not use it up.
  if (!premiere_activation_faite_) {
    premiere_activation_faite_ = true;
    return;
  }
  if (maj_polices_actives) maj_polices_actives();
  if (w_main* w = acces::w_main_existante()) w->maj_depuis(QStringLiteral("police"));
}

void demarrage::application_desactivee() { acces::etat_application().fenetre_Win_active = nullptr; }

void demarrage::quitter_depuis_operateur() {
  // One quit protocol at a time (a question of a page may let another request through).
  if (quitte_en_cours_) return;
  w_main* w = acces::w_main_existante();
  if (w && !w->barre_menus_active) {
    // A font operation runs: the quit follows its end.
    quitter_en_attente_ = true;
    return;
  }
  // Dropped before the pages are asked, so a refused quit leaves no request waiting.
  quitter_en_attente_ = false;
  garde_booleen garde(quitte_en_cours_);
  // Before the interface is complete, the quit goes ahead without asking the pages or saving
  // preferences.
  if (stade_lancement() == bibliotheque::stade_de_lancement::interface_complete &&
      !accepte_quitter())
    return;
  if (w) {
    // Set before close(), so code that runs during the closing already sees that the program is
    // quitting.
    w->application_quitte = true;
    w->close();
  }
  termine_boucle();
}

}  // namespace ui
