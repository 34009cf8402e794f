#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>
#include <optional>

#include "commun/formation_factice.h"
#include "interface/demarrage.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "ui/main/menu_w_main.h"
#include "ui/main/pages_essai.h"
#include "ui/main/w_main.h"
#include "ui/tabbar/outils_onglets.h"
#include "version/verification_version.h"

namespace {

using essais::entier;
using essais::journal;
using essais::page_essai;
using essais::pages_enregistrees;

// A launch with its stage and clock in the test's hands, and the main window built fresh.
class lancement : public ::testing::Test,
                  public ui::liaison_application,
                  public interface::environnement_demarrage {
 protected:
  explicit lancement(std::set<entier> pages = {0, 1, 2, 3, 4, 5, 11, 14})
      : pages_(std::move(pages)) {
    parametres::detruit_preferences();
    ui::port_liaison_application().definit(this);
    interface::port_environnement_demarrage().definit(this);
    interface::demarrage::instance().ecran_initial = std::nullopt;
    w_ = &ui::acces::w_main();
  }
  ~lancement() override {
    delete ui::acces::w_main_existante();
    interface::port_environnement_demarrage().definit(nullptr);
    ui::port_liaison_application().definit(nullptr);
    interface::demarrage& d = interface::demarrage::instance();
    if (d.timer_lancement) delete d.timer_lancement.data();
    parametres::detruit_preferences();
    parametres::numero_codage = transcription::symbologie::ean_13;
  }
  page_essai* p(entier n) { return static_cast<page_essai*>(w_->page(*ui::page_du_numero(n))); }
  // Runs a launch whose loading takes `duree` ticks: the clock has moved on by that much from
  // its second reading on.
  void lance(entier duree) {
    chargement_ = duree;
    lectures_ = 0;
    interface::demarrage::instance().lancement_toutes_fonctions_en_tempo_apropos();
    attend_chargement();
    chargement_.reset();
  }
  // The application object and the clock, as the launch sees them.
  bibliotheque::stade_de_lancement stade_lancement() const override { return stade_; }
  void definit_stade_lancement(bibliotheque::stade_de_lancement s) override { stade_ = s; }
  QString fi_lecture_lancement() const override { return fichier_; }
  void definit_fi_lecture_lancement(const QString& f) override { fichier_ = f; }
  void traite_fichier_restauration(const QString& f) override { restaures_ << f; }
  void termine_boucle() override { ++fins_; }
  std::int64_t ticks() const override {
    return tick_ + (chargement_ && lectures_++ ? *chargement_ : 0);
  }
  Qt::KeyboardModifiers modificateurs() const override { return modificateurs_; }
  // The steps that the launch runs behind its splash.
  static void attend_chargement() {
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return !interface::demarrage::instance().chargement_en_cours(); }, 10000));
  }
  // What the window is made of: its pages in their stacking order (full-window pages and the
  // tab container), the tab pages in the container's order, and every menu item with whether it
  // is enabled.
  static QStringList portrait(ui::w_main& w) {
    QStringList p;
    for (QObject* o : w.p_apropos()->parentWidget()->children()) {
      QString nom = o->objectName();
      for (const ui::declaration_page& d : ui::declarations_pages) {
        if (w.page(d.page) == o) nom = QString::number(ui::numero_de(d.page));
      }
      p << nom;
    }
    p << "|";
    for (const ui::declaration_page& d : ui::declarations_pages) {
      if (ui::classe_page* page = w.page(d.page); page && ui::est_page_onglet(d.page)) {
        p << QString::number(w.p_onglets()->pp_onglets()->indexOf(page->parentWidget()));
      }
    }
    p << w.p_onglets()->tableau_tous_titres() << "|";
    for (QMenu* m : ui::menu_w_main::instance().menus()) {
      for (QAction* a : m->actions()) p << a->text() + (a->isEnabled() ? "+" : "-");
    }
    return p;
  }

  // Preferences saved from a window left on the file creation page, then a new main window that
  // the next launch will read them into.
  void preferences_sur_creer_fichier_et_nouvelle_fenetre() {
    w_->maj_depuis(parametres::motif_maj::init);
    w_->montrer(ui::numero_page::creer_fichier, 1);
    stade_ = bibliotheque::stade_de_lancement::interface_complete;
    ASSERT_TRUE(parametres::enregistre_preferences());
    delete w_;
    w_ = &ui::acces::w_main();
  }

  essais::onglets::horloge_factice horloge_;
  pages_enregistrees pages_;
  essais::avec_alerte_essai alerte_;
  ui::w_main* w_ = nullptr;
  bibliotheque::stade_de_lancement stade_ = bibliotheque::stade_de_lancement::ouverture;
  entier tick_ = 1000;
  QString fichier_;
  QStringList restaures_;
  Qt::KeyboardModifiers modificateurs_ = Qt::NoModifier;
  int fins_ = 0;
  std::optional<entier> chargement_;
  mutable int lectures_ = 0;
};

TEST_F(lancement, la_page_a_propos_reste_au_moins_90_ticks) {
  lance(30);
  interface::demarrage& d = interface::demarrage::instance();
  EXPECT_TRUE(w_->isVisible());
  EXPECT_EQ(stade_, bibliotheque::stade_de_lancement::tempo_apropos);
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::apropos);
  ASSERT_TRUE(d.timer_lancement);
  EXPECT_EQ(d.timer_lancement->interval(), 1000);  // 60 ticks left
  EXPECT_TRUE(d.timer_lancement->isSingleShot());
  // No preferences: the welcome page is asked for; without one the last tab page is shown.
  EXPECT_EQ(d.ecran_initial, ui::numero_page::accueil);
  // The timer ends the splash.
  static_cast<void>(QTest::qWaitFor(
      [this] { return stade_ == bibliotheque::stade_de_lancement::interface_complete; }, 20000));
  EXPECT_EQ(stade_, bibliotheque::stade_de_lancement::interface_complete);
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::objectif_codage);
  EXPECT_FALSE(d.timer_lancement);
}

// The launch with no main window yet, as the program starts: the splash is shown with its page
// alone, the rest comes in steps, and the window ends as one built whole.
class lancement_ecran_seul : public lancement {
 protected:
  lancement_ecran_seul() : lancement({0, 1, 2, 4, 11, 12, 13, 14, 15}) {}
};

TEST_F(lancement_ecran_seul, la_page_a_propos_d_abord_puis_le_reste_par_etapes) {
  const QStringList entiere = portrait(*w_);
  delete w_;
  w_ = nullptr;
  interface::demarrage& d = interface::demarrage::instance();
  QStringList ordre;
  d.apres_chargement([&ordre] { ordre << "sans chargement"; });
  d.lancement_toutes_fonctions_en_tempo_apropos();
  d.apres_chargement([&ordre, this] { ordre << QString::number(int(stade_)); });
  w_ = ui::acces::w_main_existante();
  ASSERT_TRUE(w_);
  EXPECT_TRUE(w_->isVisible());
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::apropos);
  EXPECT_TRUE(d.chargement_en_cours());
  // Nothing but the splash yet: no other page, the preferences unread, the stage unchanged.
  EXPECT_TRUE(w_->p_apropos());
  for (ui::numero_page n : {ui::numero_page::objectif_codage, ui::numero_page::version,
                            ui::numero_page::serveur_programmer, ui::numero_page::accueil}) {
    EXPECT_FALSE(w_->page(n)) << ui::numero_de(n);
  }
  EXPECT_FALSE(d.ecran_initial);
  EXPECT_EQ(stade_, bibliotheque::stade_de_lancement::ouverture);
  EXPECT_EQ(ordre, QStringList({"sans chargement"}));
  attend_chargement();
  EXPECT_EQ(portrait(*w_), entiere);
  EXPECT_EQ(d.ecran_initial, ui::numero_page::accueil);
  EXPECT_EQ(stade_, bibliotheque::stade_de_lancement::tempo_apropos);
  // What waited for the steps ran once they were over, the splash's timer set.
  EXPECT_EQ(ordre, QStringList({"sans chargement", QString::number(int(stade_))}));
}

TEST_F(lancement_ecran_seul, quitter_pendant_les_etapes) {
  delete w_;
  w_ = nullptr;
  interface::demarrage& d = interface::demarrage::instance();
  d.lancement_toutes_fonctions_en_tempo_apropos();
  bool suite = false;
  d.apres_chargement([&suite] { suite = true; });
  w_ = ui::acces::w_main_existante();
  d.quitter_depuis_operateur();
  EXPECT_EQ(fins_, 1);
  attend_chargement();
  // The steps stop: no page is built behind the closing window, nothing else runs.
  EXPECT_FALSE(w_->page(ui::numero_page::objectif_codage));
  EXPECT_FALSE(d.ecran_initial);
  EXPECT_FALSE(suite);
  EXPECT_EQ(stade_, bibliotheque::stade_de_lancement::ouverture);
}

TEST_F(lancement, chargement_long_pas_de_minuterie_et_fichier_a_restaurer) {
  fichier_ = "/tmp/etat.quorvine";
  lance(95);
  EXPECT_FALSE(interface::demarrage::instance().timer_lancement);
  EXPECT_EQ(stade_, bibliotheque::stade_de_lancement::interface_complete);
  EXPECT_EQ(restaures_, QStringList({"/tmp/etat.quorvine"}));
  EXPECT_TRUE(fichier_.isEmpty());
}

TEST_F(lancement, appui_sur_la_page_a_propos_pendant_l_attente) {
  lance(10);
  ASSERT_EQ(stade_, bibliotheque::stade_de_lancement::tempo_apropos);
  interface::demarrage::instance().interrompt_tempo();
  EXPECT_EQ(stade_, bibliotheque::stade_de_lancement::interface_complete);
  EXPECT_NE(w_->contenu_courant(), ui::numero_page::apropos);
  // Later presses come too late for the splash.
  const ui::numero_page page = w_->contenu_courant();
  interface::demarrage::instance().interrompt_tempo();
  EXPECT_EQ(w_->contenu_courant(), page);
}

TEST_F(lancement, preferences_relues_donnent_le_dernier_onglet) {
  preferences_sur_creer_fichier_et_nouvelle_fenetre();
  if (HasFatalFailure()) return;
  essais::formation_factice formation;
  formation.sur_ne_pas_afficher_accueil = [] { return true; };
  stade_ = bibliotheque::stade_de_lancement::ouverture;
  lance(100);
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::creer_fichier);
  EXPECT_EQ(essais::numeros(w_->p_onglets()->tableau_contenus_courants()),
            QList<entier>({0, 1, 2, 5}));
}

// The version step, once the preferences are read: the version page checks, and when it finds a
// newer version the launch either tells it and makes the version tab the last tab page (a launch
// that ends on the welcome page) or ends on the version tab.
TEST_F(lancement, la_version_plus_recente_avertit_ou_mene_a_l_onglet_version) {
  const struct {
    bool preferences, prevenir;
    ui::numero_page ecran, contenu_onglet_precedent, page_montree;
    bool message;
  } cas[] = {
      // No welcome page here: the launch ends on the last tab page, now the version tab.
      {false, true, ui::numero_page::accueil, ui::numero_page::version, ui::numero_page::version,
       true},
      {true, true, ui::numero_page::version, ui::numero_page::creer_fichier,
       ui::numero_page::version, false},
      {false, false, ui::numero_page::accueil, ui::numero_page::objectif_codage,
       ui::numero_page::objectif_codage, false},
      {true, false, ui::numero_page::creer_fichier, ui::numero_page::creer_fichier,
       ui::numero_page::creer_fichier, false},
  };
  essais::formation_factice formation;
  formation.sur_ne_pas_afficher_accueil = [] { return true; };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.preferences) + " " + std::to_string(c.prevenir));
    parametres::detruit_preferences();
    if (c.preferences) {
      preferences_sur_creer_fichier_et_nouvelle_fenetre();
      if (HasFatalFailure()) return;
    } else {
      delete w_;
      w_ = &ui::acces::w_main();
    }
    interface::demarrage::instance().ecran_initial = std::nullopt;
    stade_ = bibliotheque::stade_de_lancement::ouverture;
    p(11)->prevenir_version = c.prevenir;
    journal().clear();
    alerte_.alerte.questions.clear();
    lance(100);
    EXPECT_EQ(journal().count("11:version"), 1);
    EXPECT_EQ(interface::demarrage::instance().ecran_initial, c.ecran);
    EXPECT_EQ(w_->contenu_onglet_precedent, c.contenu_onglet_precedent);
    EXPECT_EQ(w_->contenu_courant(), c.page_montree);
    EXPECT_EQ(
        alerte_.alerte.questions,
        c.message ? QStringList{::version::texte_avertissement_version() + "|"} : QStringList{});
  }
}

TEST_F(lancement, quitter_demande_aux_pages_dans_l_ordre) {
  lance(100);
  interface::demarrage& d = interface::demarrage::instance();
  p(4)->accepte_quitter = false;
  journal().clear();
  d.quitter_depuis_operateur();
  EXPECT_EQ(journal(), QStringList({"5:quitter", "4:quitter"}));
  EXPECT_EQ(fins_, 0);
  EXPECT_FALSE(
      QFileInfo::exists(parametres::fichier_preferences(parametres::sens_echange::importe)));
  EXPECT_FALSE(w_->application_quitte);
  p(4)->accepte_quitter = true;
  w_->montrer(ui::numero_page::objectif_codage, 1);
  journal().clear();
  d.quitter_depuis_operateur();
  EXPECT_EQ(fins_, 1);
  // The symbology typed on page 0 is applied silently, the pages are told "quit".
  EXPECT_TRUE(journal().contains("0:teste 1"));
  EXPECT_TRUE(w_->application_quitte);
  EXPECT_TRUE(
      QFileInfo::exists(parametres::fichier_preferences(parametres::sens_echange::importe)));
}

TEST_F(lancement, alt_ctrl_au_moment_de_quitter) {
  lance(100);
  interface::demarrage& d = interface::demarrage::instance();
  ASSERT_TRUE(parametres::enregistre_preferences());
  const QString fichier = parametres::fichier_preferences(parametres::sens_echange::importe);
  QFile::resize(fichier, 10);
  modificateurs_ = Qt::AltModifier | Qt::ControlModifier;
  alerte_.alerte.reponse = "Maintenir";
  alerte_.alerte.questions.clear();
  d.accepte_quitter();
  EXPECT_EQ(QFileInfo(fichier).size(), 10);
  EXPECT_EQ(alerte_.alerte.questions.value(0),
            "Enregistrement de l'état du logiciel|Détruire|Maintenir|Enregistrer|");
  alerte_.alerte.reponse = "";  // closed without a choice: kept too
  d.accepte_quitter();
  EXPECT_EQ(QFileInfo(fichier).size(), 10);
  alerte_.alerte.reponse = "Enregistrer";
  d.accepte_quitter();
  EXPECT_GT(QFileInfo(fichier).size(), 10);
  alerte_.alerte.reponse = "Détruire";
  d.accepte_quitter();
  EXPECT_FALSE(QFileInfo::exists(fichier));
  // One of the two keys alone: written without a question.
  modificateurs_ = Qt::ControlModifier;
  alerte_.alerte.questions.clear();
  d.accepte_quitter();
  EXPECT_TRUE(QFileInfo::exists(fichier));
  EXPECT_TRUE(alerte_.alerte.questions.isEmpty());
}

TEST_F(lancement, quitter_pendant_l_attente_ou_une_operation_sur_les_polices) {
  lance(10);
  interface::demarrage& d = interface::demarrage::instance();
  // During the splash: no page is asked, nothing is written.
  journal().clear();
  d.quitter_depuis_operateur();
  EXPECT_EQ(fins_, 1);
  EXPECT_FALSE(journal().contains("5:quitter"));
  EXPECT_FALSE(
      QFileInfo::exists(parametres::fichier_preferences(parametres::sens_echange::importe)));

  stade_ = bibliotheque::stade_de_lancement::interface_complete;
  w_->application_quitte = false;
  w_->definit_barre_menus_active(false);
  d.quitter_depuis_operateur();
  EXPECT_EQ(fins_, 1);
  EXPECT_TRUE(d.quitter_en_attente());
  w_->definit_barre_menus_active(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(fins_, 2);
  EXPECT_FALSE(d.quitter_en_attente());
}

TEST(page_de_depart, numeros_refuses_et_pages_absentes) {
  pages_enregistrees pages({3, 14});
  delete ui::acces::w_main_existante();
  ui::w_main& w = ui::acces::w_main();
  w.contenu_onglet_precedent = ui::numero_page::objectif_codage;
  EXPECT_EQ(interface::demarrage::page_de_depart(ui::numero_page::trans_colonne),
            ui::numero_page::trans_colonne);
  EXPECT_EQ(interface::demarrage::page_de_depart(ui::numero_page::accueil),
            ui::numero_page::trans_colonne);  // no welcome page: the first tab page
  EXPECT_EQ(interface::demarrage::page_de_depart(ui::page_du_numero(9)),
            ui::numero_page::trans_colonne);
  delete &w;
}

}  // namespace
