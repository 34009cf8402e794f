#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "commun/fenetre_factice.h"
#include "commun/presentation_factice.h"
#include "server/etat_serveur.h"
#include "settings/dossiers_choisis.h"
#include "ui/controls/champs_saisie.h"
#include "ui/controls/polices.h"
#include "ui/outils_ui.h"
#include "ui/windows/dialogues_fichiers.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/geometrie_fenetres.h"
#include "ui/windows/menu_copier_windows.h"
#include "ui/windows/w_secondaire.h"

namespace fenetres_test {

// Calls `action` with each window that receives an event of type `type` while it lives.
class sur_evenement : public QObject {
 public:
  sur_evenement(QEvent::Type type, std::function<void(QWidget*)> action)
      : type_(type), action_(std::move(action)) {
    qApp->installEventFilter(this);
  }
  ~sur_evenement() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override {
    auto* w = qobject_cast<QWidget*>(objet);
    if (event->type() == type_ && w && w->isWindow()) action_(w);
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void(QWidget*)> action_;
};

}  // namespace fenetres_test

namespace {

using essais::avec_alerte;

// -------------------------------------------------------------------------------- placement

TEST(Placement, LesModes) {
  const QRect ecran(0, 0, 1280, 1000);
  const QRect principale(100, 60, 641, 472);
  struct cas {
    int mode;
    bool reference;
    int largeur;
    QPoint attendu;
  } table[] = {
      {1, true, 300, {270, 155}},  // 100 + 170.5 truncated
      {2, true, 300, {124, 70}},
      {0, true, 300, {490, 359}},  // other modes: the middle of the screen
      {7, true, 300, {490, 359}},
      {-1, true, 300, {490, 359}},
      {1, false, 300, {490, 359}},   // nothing on display: the middle of the screen
      {1, true, 1282, {-220, 155}},  // wider than its reference: nothing keeps it on screen
  };
  for (const cas& c : table) {
    const auto r = c.reference ? std::optional<QRect>(principale) : std::nullopt;
    EXPECT_EQ(ui::position_fenetre(c.mode, r, ecran, c.largeur, 282), c.attendu) << c.mode;
  }
  EXPECT_EQ(ui::position_fenetre(2, QRect(50, 40, 640, 430), ecran, 300, 282), QPoint(74, 50));
}

TEST(Placement, CacherRemonteLAutoformationEtSArreteToujours) {
  ui::w_secondaire w;
  auto* bouton = new QPushButton(&w);
  int reculs = 0;
  essais::formation_factice formation;
  formation.sur_maj_w_main = [&](const QString& sens) {
    EXPECT_EQ(sens, "-");
    if (++reculs == 3) w.controle_encadre = nullptr;
  };
  w.controle_encadre = bouton;
  w.show();
  w.cacher();
  EXPECT_EQ(reculs, 3);
  EXPECT_FALSE(w.isVisible());
  // A step that never leaves the window (its page is not current) no longer holds the hide.
  reculs = -1000000;
  w.controle_encadre = bouton;
  w.show();
  w.cacher();
  EXPECT_EQ(reculs, -1000000 + ui::pas_maxi_retour_formation);
  EXPECT_EQ(w.controle_encadre, nullptr);
  EXPECT_FALSE(w.isVisible());
}

TEST(Placement, LaReactivationFixeLaFenetreAffichee) {
  QWidget principale;
  QWidget cachee;
  ui::acces::etat_application().lancement_reel = serveur::mode_lancement::toutes_fonctions;
  essais::fenetre_factice w_main(&principale);
  principale.setProperty("minimisee", true);
  ui::reactive_toutes_fenetres();
  EXPECT_EQ(ui::acces::etat_application().w_affichee, &principale);
  EXPECT_EQ(ui::acces::etat_application().fenetre_Win_active, &principale);
  EXPECT_FALSE(principale.property("minimisee").toBool());
  EXPECT_FALSE(cachee.isVisible());  // a hidden window stays hidden
  ui::acces::etat_application() = {};
}

TEST(Placement, LaReactivationLaisseDevantLaFenetreModaleOuverte) {
  // The main window is the one to bring forward, but a modal window blocks it: that window comes
  // back over it and takes the keyboard.
  QWidget principale, autre;
  QWidget modale(nullptr, Qt::Dialog);
  ui::acces::etat_application() = {};
  ui::acces::etat_application().lancement_reel = serveur::mode_lancement::toutes_fonctions;
  essais::fenetre_factice w_main(&principale);
  principale.show();
  autre.show();
  modale.setWindowModality(Qt::ApplicationModal);
  modale.show();
  QList<QWidget*> remontees;
  fenetres_test::sur_evenement releve(QEvent::ZOrderChange, [&](QWidget* w) { remontees << w; });
  ui::reactive_toutes_fenetres();
  QCoreApplication::processEvents();
  ASSERT_FALSE(remontees.isEmpty());
  EXPECT_EQ(remontees.last(), &modale);
  EXPECT_EQ(remontees.count(&principale), 1);
  EXPECT_LT(remontees.indexOf(&principale), remontees.lastIndexOf(&modale));
  EXPECT_EQ(QApplication::activeWindow(), &modale);
  EXPECT_EQ(ui::acces::etat_application().fenetre_Win_active,
            &principale);  // the modal window is not recorded
  modale.hide();
  ui::acces::etat_application() = {};
}

TEST(Rattachement, ChaqueFenetreAppartientAuxFenetresQuElleSertEtLesDialoguesPassentDevant) {
  ui::acces::etat_application() = {};
  ui::port_w_main().definit(nullptr);
  QObject* const veille = ui::installe_rattachement_fenetres();
  ASSERT_NE(veille, nullptr);
  QWidget principale;
  principale.setProperty("fenetre_principale", true);
  principale.show();
  ui::acces::etat_application().w_affichee = &principale;
  const auto parent_de = [](QWidget& w) {
    return w.windowHandle() ? w.windowHandle()->transientParent() : nullptr;
  };
  // A secondary window and a dialog belong to the main window; the dialog takes the keyboard.
  QWidget outil(nullptr, Qt::Tool), dialogue(nullptr, Qt::Dialog);
  outil.show();
  EXPECT_EQ(parent_de(outil), principale.windowHandle());
  dialogue.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(parent_de(dialogue), principale.windowHandle());
  EXPECT_EQ(QApplication::activeWindow(), &dialogue);
  dialogue.hide();
  // With a modal window open, a dialog belongs to that window, and a window that belongs to the
  // dialog never becomes its owner.
  QWidget modale(nullptr, Qt::Dialog), message(nullptr, Qt::Dialog);
  modale.setWindowModality(Qt::ApplicationModal);
  modale.show();
  message.show();
  EXPECT_EQ(parent_de(message), modale.windowHandle());
  message.hide();
  modale.hide();
  // The main windows belong to nothing.
  QWidget seconde;
  seconde.setProperty("fenetre_principale", true);
  seconde.show();
  EXPECT_EQ(parent_de(seconde), nullptr);
  delete veille;
  ui::acces::etat_application() = {};
}

// ------------------------------------------------------------------------- frames and texts

TEST(Geometrie, LesCadres) {
  const QRect c(10, 20, 100, 22);
  struct cas {
    ui::genre_cadre genre;
    QRect controle;
    QRect attendu;
    bool arrondi;
  } table[] = {
      {ui::genre_cadre::bouton, c, {8, 18, 104, 27}, true},
      {ui::genre_cadre::zone_texte, c, {8, 18, 106, 29}, false},
      {ui::genre_cadre::menu_deroulant, c, {8, 18, 104, 26}, false},
      {ui::genre_cadre::menu_deroulant, QRect(10, 20, 100, 20), {8, 18, 104, 28}, false},
      {ui::genre_cadre::autre, c, {8, 18, 104, 27}, false},
  };
  for (const cas& t : table) {
    const ui::figure_cadre f = ui::cadre_controle(t.genre, t.controle, 0, {});
    EXPECT_EQ(f.rectangle, t.attendu);
    EXPECT_EQ(f.arrondi, t.arrondi);
  }
  EXPECT_EQ(ui::cadre_controle(ui::genre_cadre::autre, c, 5, {30, 40}).rectangle.topLeft(),
            QPoint(38, 53));
  QPushButton bouton;
  QLineEdit champ;
  QPlainTextEdit zone;
  QComboBox menu;
  ui::controle_encadrement zone_table;
  EXPECT_EQ(ui::genre_de(bouton), ui::genre_cadre::bouton);
  EXPECT_EQ(ui::genre_de(champ), ui::genre_cadre::autre);
  EXPECT_EQ(ui::genre_de(zone), ui::genre_cadre::zone_texte);
  EXPECT_EQ(ui::genre_de(menu), ui::genre_cadre::menu_deroulant);
  EXPECT_EQ(ui::genre_de(zone_table), ui::genre_cadre::autre);
  EXPECT_FALSE(zone_table.isEnabled());
}

TEST(Geometrie, UneFenetreResteDansLaZoneLibreDeLEcran) {
  const QRect zone(0, 0, 800, 500);  // 1600 × 1000 at twice the scale
  struct cas {
    QPoint coin;
    QSize cadre;
    QPoint attendu;
  } table[] = {
      {{10, 52}, {640, 489}, {10, 11}},    // too low: raised until its bottom is on screen
      {{10, 52}, {640, 400}, {10, 52}},    // room enough: unchanged
      {{300, 20}, {640, 400}, {160, 20}},  // past the right edge: moved left
      {{-5, -9}, {640, 400}, {0, 0}},      // past the top or left edge: back on it
      {{10, 52}, {900, 600}, {0, 0}},      // larger than the area: its top-left corner on it
  };
  for (const cas& c : table) EXPECT_EQ(ui::garde_dans_zone(c.coin, c.cadre, zone), c.attendu);
  const QRect decalee(1920, 24, 1280, 976);
  EXPECT_EQ(ui::garde_dans_zone({1930, 580}, {640, 489}, decalee), QPoint(1930, 511));
  // A screen left of the primary one: its negative coordinates count the same.
  EXPECT_EQ(ui::garde_dans_zone({-2000, 10}, {480, 282}, {-1280, 0, 1280, 1024}),
            QPoint(-1280, 10));
}

// Qt's frame of a window, read while the window manager was still framing it, can stay smaller
// than the window: such a frame is not one, and the window's client area stands for it.
TEST(Geometrie, UnCadrePlusPetitQueLaFenetreNEstPasSonCadre) {
  const QRect client(270, 52, 640, 449);
  const struct {
    QRect cadre;
    QRect attendu;
  } table[] = {
      {{269, 32, 642, 470}, {269, 32, 642, 470}},  // framed: its frame
      {client, client},                            // not framed yet: the client area
      {{270, 52, 1, 1}, client},                   // read half-way through the framing
      {{269, 32, 642, 400}, client},               // a frame that cuts the window's bottom
  };
  for (const auto& c : table) EXPECT_EQ(ui::cadre_ou_client(c.cadre, client), c.attendu);
}

TEST(Geometrie, RecouvrementDeDeuxFenetres) {
  EXPECT_EQ(
      ui::surface_recouvrement_fenetres(QRect(0, 100, 100, 50), QRect(100, 100, 100, 50), 0, 0), 0);
  // A window in the 42 pixels above the main window's content still covers it.
  EXPECT_EQ(ui::surface_recouvrement_fenetres(QRect(0, 50, 100, 20), QRect(0, 100, 100, 50), 0, 42),
            100 * 12);
  EXPECT_EQ(ui::surface_recouvrement_fenetres(QRect(10, 110, 20, 20), QRect(0, 100, 100, 50), 0, 0),
            400);
}

TEST(Geometrie, DoubleAppui) {
  double maintenant = 0;
  essais::presentation_factice presentation;
  presentation.horloge_microsecondes = [&] { return maintenant; };
  struct cas {
    double t;
    bool attendu;
  } table[] = {{10e6, false},  {10.5e6, true},  {10.8e6, false},
               {11.2e6, true}, {11.7e6, false}, {12.45e6, true}};
  for (const cas& c : table) {
    maintenant = c.t;
    EXPECT_EQ(ui::delai_750ms_non_ecoule(), c.attendu) << c.t;
  }
}

TEST(Geometrie, MenusTextesEtPositions) {
  QComboBox menu;
  ui::selectionne_popup_par_texte(menu, "x");
  menu.addItems({"a", "b", "b"});
  menu.setCurrentIndex(0);
  ui::selectionne_popup_par_texte(menu, "z");
  EXPECT_EQ(menu.currentIndex(), 0);
  ui::selectionne_popup_par_texte(menu, "b");
  EXPECT_EQ(menu.currentIndex(), 1);

  EXPECT_EQ(ui::largeur_texte("", "Arial", 13, false, false), 0);
  const int w = ui::largeur_texte("Coder", "Arial", 13, false, false);
  EXPECT_EQ(w, static_cast<int>(QFontMetricsF(ui::police("Arial", 13)).horizontalAdvance("Coder")));
  EXPECT_GT(ui::largeur_texte("Coder", "Arial", 13, true, false), w);

  QWidget fenetre;
  fenetre.setGeometry(200, 100, 400, 300);
  QWidget boite(&fenetre);
  boite.move(20, 30);
  QWidget controle(&boite);
  controle.move(5, 6);
  EXPECT_EQ(ui::gauche_ecran_controle(controle), 225);
  EXPECT_EQ(ui::haut_ecran_controle(controle), 136);
  const int haut = QGuiApplication::primaryScreen()->availableGeometry().top();
  EXPECT_EQ(ui::haut_fenetre(true), haut + 52);
  EXPECT_EQ(ui::haut_fenetre(false), haut + 10);
}

// ----------------------------------------------------------------------------- copy menu

TEST(MenuCopier, UnSeulMenuPartageEtLaCopieDuChampActif) {
  QWidget details, sortie;
  QMenuBar* b1 = ui::barre_menu_copier(&details);
  QMenuBar* b2 = ui::barre_menu_copier(&sortie);
  ASSERT_EQ(b1->actions().size(), 1);
  EXPECT_EQ(b1->actions().first(), b2->actions().first());
  const ui::menu_copier& m = ui::menu_copier_windows();
  EXPECT_EQ(m.menu_edition->title(), "Édition");
  ASSERT_EQ(m.menu_edition->actions().size(), 1);
  EXPECT_EQ(m.EditCopy->text(), "&Copier");
  EXPECT_EQ(m.EditCopy->shortcut(), QKeySequence("Ctrl+C"));

  auto* champ = new QLineEdit("0123456789", &details);
  details.show();
  champ->setFocus();
  champ->setSelection(2, 3);
  QApplication::setActiveWindow(&details);
  QApplication::clipboard()->clear();
  m.EditCopy->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "234");
  int copies = 0;
  ui::definit_copie_fenetre(&details, [&] { ++copies; });
  m.EditCopy->trigger();
  EXPECT_EQ(copies, 1);
}

// ----------------------------------------------------------------------------- file dialogs

class dialogues : public avec_alerte {
 protected:
  void SetUp() override {
    avec_alerte::SetUp();
    bibliotheque::dossiers_choisis() = {};
    repond([this](ui::w_alerte& w) {
      messages_ << w.label_message_justifie_centre->Text;
      w.bt_un->click();
    });
    presentation_.dialogue = [this](const ui::demande_dialogue& d) {
      demandes_.push_back(d);
      return reponse_;
    };
  }
  void TearDown() override {
    bibliotheque::dossiers_choisis() = {};
    avec_alerte::TearDown();
  }
  QTemporaryDir dossier_;
  QString reponse_;
  std::vector<ui::demande_dialogue> demandes_;
  QStringList messages_;
};

TEST_F(dialogues, OuvrirCommenceDansLesDocumentsEtMemoriseLeDossier) {
  const QString fichier = dossier_.filePath("donnees.txt");
  QFile(fichier).open(QIODevice::WriteOnly);
  reponse_ = fichier;
  EXPECT_EQ(ui::get_read_fichier(nullptr, nullptr, "lecture", ""), fichier);
  ASSERT_EQ(demandes_.size(), 1u);
  EXPECT_EQ(demandes_[0].dossier_initial, bibliotheque::get_dossier("inconnu"));
  EXPECT_EQ(demandes_[0].titre, "Quorvine - Sélectionnez le fichier à ouvrir\u00A0!");
  EXPECT_TRUE(demandes_[0].filtre.isEmpty());
  EXPECT_EQ(bibliotheque::dossiers_choisis().lecture, dossier_.path());
  EXPECT_EQ(bibliotheque::dossiers_choisis().courant, dossier_.path());
  reponse_ = dossier_.filePath("absent.txt");
  EXPECT_EQ(ui::get_read_fichier(nullptr, nullptr, "lecture", "Fichier ?"), "");
  EXPECT_EQ(demandes_[1].dossier_initial, dossier_.path());
  EXPECT_EQ(demandes_[1].titre, "Quorvine - Fichier ?");
  EXPECT_EQ(messages_, QStringList{ui::texte_fichier_interdit_lecture()});
  reponse_.clear();
  bibliotheque::dossiers_choisis().lecture = "/ailleurs";
  EXPECT_EQ(ui::get_read_fichier(nullptr, nullptr, "lecture", ""), "");
  EXPECT_EQ(bibliotheque::dossiers_choisis().lecture, "/ailleurs");  // a cancel changes nothing
}

TEST_F(dialogues, EnregistrerProposeLeNomEtRefuseUnDossierAbsent) {
  const bibliotheque::type_fichier& etat = bibliotheque::type_fichier_etat();
  reponse_ = dossier_.filePath("absent/etat.quorvine");
  EXPECT_EQ(ui::get_save_fichier(nullptr, etat, "courant", "etat"), "");
  EXPECT_EQ(demandes_[0].nom_suggere, "etat.quorvine");
  EXPECT_EQ(demandes_[0].filtre, etat.filtre());
  EXPECT_EQ(messages_, QStringList{ui::texte_dossier_protege()});
  // A refused choice is remembered nowhere.
  EXPECT_TRUE(bibliotheque::dossiers_choisis().courant.isEmpty());
  EXPECT_TRUE(bibliotheque::dossiers_choisis().ecriture.isEmpty());

  reponse_ = dossier_.filePath("nouveau.csv");
  const bibliotheque::type_fichier csv = bibliotheque::type_fichier_selon_delimiteur(44);
  EXPECT_EQ(ui::get_save_fichier(nullptr, csv, "ecriture", ""), reponse_);
  EXPECT_EQ(demandes_[1].nom_suggere, "sans titre.csv");
  EXPECT_EQ(bibliotheque::dossiers_choisis().ecriture, dossier_.path());
  EXPECT_TRUE(ui::texte_fichier_protege().contains("remplacer\u00A0!"));
  EXPECT_TRUE(ui::texte_dossier_protege().contains("fichier\u00A0!"));
}

TEST_F(dialogues, EnregistrerRefuseUnFichierProtege) {
  if (geteuid() == 0) GTEST_SKIP() << "every file is writable for root";
  const bibliotheque::type_fichier& etat = bibliotheque::type_fichier_etat();
  const QString protege = dossier_.filePath("protege.quorvine");
  QFile f(protege);
  f.open(QIODevice::WriteOnly);
  f.close();
  f.setPermissions(QFileDevice::ReadOwner);
  reponse_ = protege;
  EXPECT_EQ(ui::get_save_fichier(nullptr, etat, "courant", "etat"), "");
  EXPECT_EQ(messages_, QStringList{ui::texte_fichier_protege()});
  EXPECT_TRUE(bibliotheque::dossiers_choisis().courant.isEmpty());
  EXPECT_TRUE(bibliotheque::dossiers_choisis().ecriture.isEmpty());
}

// A result file in a pseudo file system (writable for root as far as the permissions say) is
// refused, its folder is remembered nowhere, and no later dialog starts there: Qt's dialog would
// read /proc/kmsg and block for good.
TEST_F(dialogues, AucunDialogueNeCommenceNiNeSeSouvientDUnPseudoSystemeDeFichiers) {
  const bibliotheque::type_fichier csv = bibliotheque::type_fichier_selon_delimiteur(44);
  for (const char* pseudo : {"/proc/x.txt", "/sys/x.txt", "/dev/x.txt", "/dev/fd/x.txt"}) {
    messages_.clear();
    reponse_ = pseudo;
    EXPECT_EQ(ui::get_save_fichier(nullptr, csv, "ecriture", ""), "") << pseudo;
    EXPECT_EQ(messages_, QStringList{ui::texte_dossier_protege()}) << pseudo;
    EXPECT_TRUE(bibliotheque::dossiers_choisis().courant.isEmpty()) << pseudo;
    EXPECT_TRUE(bibliotheque::dossiers_choisis().ecriture.isEmpty()) << pseudo;
  }
  reponse_ = "/proc";
  EXPECT_EQ(ui::get_save_folder(nullptr, "ecriture", "", "", ""), "");
  reponse_ = "/proc/version";
  EXPECT_EQ(ui::get_read_fichier(nullptr, nullptr, "lecture", ""), "/proc/version");
  EXPECT_TRUE(bibliotheque::dossiers_choisis().lecture.isEmpty());
  // Folders remembered before (by a run that trusted them) are passed over too.
  bibliotheque::dossiers_choisis() = {"/proc", "/sys/kernel", "/dev"};
  reponse_.clear();
  for (const char* usage : {"courant", "lecture", "ecriture"}) {
    EXPECT_EQ(ui::get_save_fichier(nullptr, csv, usage, ""), "");
    EXPECT_EQ(demandes_.back().dossier_initial, bibliotheque::get_dossier("autre")) << usage;
  }
}

TEST_F(dialogues, LeDialogueDeQtAppartientALaFenetreModaleDevantEtBloqueLeProgramme) {
  presentation_.dialogue = {};
  // The caller names the main window, but a modal window is open over it (the font operations'
  // window, the resolution editor): the dialog goes over that one.
  QWidget principale, modale(nullptr, Qt::Dialog);
  principale.show();
  modale.setWindowModality(Qt::ApplicationModal);
  modale.show();
  QPointer<QWidget> parent;
  Qt::WindowModality modalite = Qt::NonModal;
  bool vu = false;
  // Notes the dialog that the next call opens (its owner, its modality), then closes it.
  const auto note_le_dialogue = [&] {
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      vu = d != nullptr;
      if (!d) return;
      parent = d->parentWidget();
      modalite = d->windowModality();
      d->reject();
    });
  };
  note_le_dialogue();
  EXPECT_EQ(ui::get_save_folder(&principale, "courant", "", "", ""), "");
  EXPECT_TRUE(vu);
  EXPECT_EQ(parent, &modale);
  EXPECT_EQ(modalite, Qt::ApplicationModal);
  // Nothing modal: the caller's window, the whole program blocked all the same.
  modale.hide();
  vu = false;
  note_le_dialogue();
  EXPECT_EQ(ui::get_read_fichier(&principale, nullptr, "lecture", ""), "");
  EXPECT_TRUE(vu);
  EXPECT_EQ(parent, &principale);
  EXPECT_EQ(modalite, Qt::ApplicationModal);
}

TEST_F(dialogues, UnDossierProtegeEstRefuseAvecLeMessageDonne) {
  // A file is no folder to write into, whoever runs the test.
  const QString protege = dossier_.filePath("fichier");
  QFile(protege).open(QIODevice::WriteOnly);
  reponse_ = protege;
  EXPECT_EQ(ui::get_save_folder(nullptr, "courant", "", "", "Refusé"), "");
  EXPECT_EQ(messages_, QStringList{"Refusé"});
  EXPECT_EQ(demandes_[0].titre,
            "Quorvine - Choisissez un répertoire pour le ou les fichiers à enregistrer\u00A0!");
  reponse_ = dossier_.path();
  EXPECT_EQ(ui::get_save_folder(nullptr, "courant", "Choisir ce répertoire", "", ""),
            dossier_.path());
  EXPECT_EQ(demandes_[1].bouton, "Choisir ce répertoire");
  EXPECT_EQ(bibliotheque::dossiers_choisis().ecriture, dossier_.path());
}

}  // namespace
