// The two font pages on a private font world: the list, its actions menu, installs and
// uninstalls through the page, the busy state, the automatic choices, their settings and the
// close and launch actions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <stdexcept>

#include "commun/alerte_factice.h"
#include "commun/liaisons_polices_factices.h"
#include "commun/presentation_factice.h"
#include "fonts/configuration_polices.h"
#include "fonts/pages/csp_polices_auto.h"
#include "fonts/pages/csp_polices_manu.h"
#include "fonts/windows/w_polices.h"
#include "settings/parametres.h"
#include "transcription/symbologies.h"

namespace {

using namespace fonts::pages;

// Answers the pop-up menus while it lives: the row reached by the texts of `chemin`, level by
// level.
class choix_menus {
 public:
  choix_menus() {
    presentation_.menu = [this](QMenu& menu, const QPoint&) -> QAction* {
      QStringList lignes;
      for (QAction* a : menu.actions()) lignes << a->text();
      vus << lignes;
      QMenu* niveau = &menu;
      QAction* choisie = nullptr;
      for (const QString& texte : chemin) {
        choisie = nullptr;
        for (QAction* a : niveau->actions()) {
          if (a->text() == texte) choisie = a;
        }
        if (!choisie) return nullptr;
        if (choisie->menu()) niveau = choisie->menu();
      }
      return choisie;
    };
  }
  QStringList chemin;
  QList<QStringList> vus;

 private:
  essais::presentation_factice presentation_;
};

// The top-level folder of a symbology in the list by coding, wherever the table puts it.
QTreeWidgetItem* dossier(QTreeWidget* l, const char* nom) {
  const QList<QTreeWidgetItem*> trouves = l->findItems(QString::fromUtf8(nom), Qt::MatchExactly);
  return trouves.size() == 1 ? trouves.front() : nullptr;
}

// The single barcode page's side of the automatic page, as the test sets it.
struct polices_auto_essai : liaison_polices_auto {
  QString police;
  QString codage;
  std::int64_t corps = 0;
  QString legende;
  bibliotheque::stade_de_lancement stade = bibliotheque::stade_de_lancement::aucun;
  QString police_courante() const override { return police; }
  QString nom_codage() const override { return codage; }
  std::int64_t corps_nominal() const override { return corps; }
  QString ligne_legende() const override { return legende; }
  bibliotheque::stade_de_lancement stade_lancement() const override { return stade; }
};

class PagesPolices : public ::testing::Test {
 protected:
  void SetUp() override {
    // What the main window does with the font operations' liaisons: its pages refresh, the
    // manual page takes the steps of its jobs.
    liaisons.sur_maj_depuis = [this](parametres::motif_maj m) { manu.maj_depuis(m); };
    liaisons.sur_avance_page_manuelle = [this] { manu.avance(); };
    liaisons.sur_activer_interface = [this](int n) { manu.activer_interface(n); };
    manu.definit_module(module);
    auto_.module = &module;
    parametres::dictionnaire_parametres() = {};
    port_liaison_polices_auto().definit(&courante);
  }
  void TearDown() override {
    port_liaison_polices_auto().definit(nullptr);
    fonts::acces::w_polices_fenetre().module = nullptr;
    fonts::acces::w_polices_fenetre().police_courante = nullptr;
    fonts::acces::w_polices_fenetre().duree_minimale_ms = 5000;
  }
  void ouvre(std::int64_t mode) {
    module.mode_installation = mode;
    manu.ouvre();
    auto_.ouvre();
    manu.maj_depuis(parametres::motif_maj::init);
  }
  QTreeWidgetItem* ligne(const QString& nom) const {
    const auto trouves = manu.lb_polices->findItems(nom, Qt::MatchExactly | Qt::MatchRecursive);
    return trouves.isEmpty() ? nullptr : trouves.front();
  }
  void clique(QTreeWidgetItem* item) {
    QTreeWidget* l = manu.lb_polices;
    l->scrollToItem(item);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      l->visualItemRect(item).center());
  }
  // A font put in the user's folder by other means, as the system then lists it.
  void place_utilisateur(const QString& nom) {
    ASSERT_TRUE(monde.place(nom, monde.dossier_utilisateur()));
    monde.environnement->rafraichit({monde.dossier_utilisateur()});
  }
  QString fichier_ordinateur(const QString& nom) const {
    return monde.dossier_ordinateur() + '/' + nom + ".ttf";
  }
  QString fichier_utilisateur(const QString& nom) const {
    return monde.dossier_utilisateur() + '/' + nom + ".ttf";
  }

  essais::monde_polices monde;
  essais::alerte_factice alerte;
  essais::liaisons_polices_factices liaisons;
  polices_auto_essai courante;
  fonts::polices_fonctions module{monde.environnement, QStringLiteral(QUORVINE_RESOURCES)};
  choix_menus menus;
  csp_polices_manu manu;
  csp_polices_auto auto_;
};

TEST_F(PagesPolices, ArbreParCodagesUnDossierOuvertALaFois) {
  ouvre(4);
  QTreeWidget* l = manu.lb_polices;
  l->resize(617, 235);
  manu.show();
  ASSERT_EQ(l->topLevelItemCount(), int(transcription::nombre_symbologies));
  EXPECT_EQ(l->topLevelItem(0)->text(0), dossiers_par_codages().front().titre);
  QTreeWidgetItem* ean13 = dossier(l, "Ean 13");
  ASSERT_NE(ean13, nullptr);
  clique(ean13);
  ASSERT_EQ(ean13->childCount(), 4);
  EXPECT_EQ(ean13->child(0)->text(0), QString::fromUtf8("Ean 13 et 8, légende standard"));
  EXPECT_TRUE(ean13->child(3)->font(0).italic());
  clique(ean13->child(3));
  ASSERT_EQ(ean13->child(3)->childCount(), 6);
  EXPECT_EQ(ean13->child(3)->child(0)->text(0), "EanT18N");
  EXPECT_EQ(ean13->child(3)->child(0)->text(2), QString::fromUtf8("non installée"));
  EXPECT_TRUE(l->selectedItems().isEmpty()) << "a click on a folder selects nothing";

  // "Ean 8" the fifth visible row: opening it closes "Ean 13" above and keeps its line.
  QTreeWidgetItem* ean8 = dossier(l, "Ean 8");
  ASSERT_EQ(l->indexOfTopLevelItem(ean8), l->indexOfTopLevelItem(ean13) + 1);
  // Its row below the open "Ean 13", its 4 sub-folders and the 6 fonts of the last one.
  const int rang_ean8 = l->indexOfTopLevelItem(ean8);
  l->verticalScrollBar()->setValue(rang_ean8 + 10 - 4);
  const int hauteur = l->visualItemRect(ean8).height();
  ASSERT_EQ(l->visualItemRect(ean8).top() / hauteur, 4);
  clique(ean8);
  EXPECT_FALSE(ean13->isExpanded());
  EXPECT_EQ(ean13->childCount(), 0);
  EXPECT_EQ(ean8->childCount(), 4);
  EXPECT_EQ(l->verticalScrollBar()->value(), rang_ean8 - 4);
  EXPECT_EQ(l->visualItemRect(ean8).top() / hauteur, 4);

  // A folder below closes too; a folder with fonts opens straight into them.
  QTreeWidgetItem* cip39 = dossier(l, "CIP 39");
  ASSERT_NE(cip39, nullptr);
  clique(cip39);
  EXPECT_FALSE(ean8->isExpanded());
  ASSERT_EQ(cip39->childCount(), 7);
  EXPECT_EQ(cip39->child(0)->text(0), "C39T24L");
  EXPECT_EQ(cip39->child(0)->text(1), "24");
  clique(cip39);
  EXPECT_FALSE(cip39->isExpanded());
  manu.maj_depuis(parametres::motif_maj::codage);
  EXPECT_EQ(l->topLevelItemCount(), int(transcription::nombre_symbologies));
}

// The arrow before a folder opens and closes it at once, a group as well as a sub-group, and
// selects nothing.
TEST_F(PagesPolices, LaFlecheDUnDossierLOuvreEtLeFerme) {
  ouvre(4);
  QTreeWidget* l = manu.lb_polices;
  l->resize(617, 235);
  manu.show();
  const auto fleche = [l](QTreeWidgetItem* item) {
    l->scrollToItem(item);
    const QRect cellule = l->visualItemRect(item);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(cellule.left() - l->indentation() / 2, cellule.center().y()));
  };
  QTreeWidgetItem* apb = dossier(l, "APB");
  ASSERT_NE(apb, nullptr);
  fleche(apb);
  ASSERT_TRUE(apb->isExpanded());
  ASSERT_GT(apb->childCount(), 0);
  QTreeWidgetItem* ean13 = dossier(l, "Ean 13");
  ASSERT_NE(ean13, nullptr);
  fleche(ean13);
  EXPECT_FALSE(apb->isExpanded()) << "one folder open at a time";
  ASSERT_EQ(ean13->childCount(), 4);
  QTreeWidgetItem* sous_groupe = ean13->child(3);
  fleche(sous_groupe);
  EXPECT_TRUE(sous_groupe->isExpanded());
  EXPECT_EQ(sous_groupe->childCount(), 6);
  fleche(sous_groupe);
  EXPECT_FALSE(sous_groupe->isExpanded());
  // A quick double click on the arrow of the open "Ean 13" is two presses: closed, then open.
  l->scrollToItem(ean13);
  const QRect cellule = l->visualItemRect(ean13);
  const QPoint sur_fleche(cellule.left() - l->indentation() / 2, cellule.center().y());
  QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, sur_fleche);
  EXPECT_FALSE(ean13->isExpanded());
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, sur_fleche);
  QTest::mouseRelease(l->viewport(), Qt::LeftButton, Qt::NoModifier, sur_fleche);
  EXPECT_TRUE(ean13->isExpanded());
  EXPECT_TRUE(l->selectedItems().isEmpty());
}

// In the tree, a selected font row is blue and an installed one light green from the list's left
// edge, its indent included, to its right edge.
TEST_F(PagesPolices, UneLigneDePoliceEstDUneSeuleCouleurDUnBordALAutre) {
  place_utilisateur("C39T30L");
  ouvre(4);
  QTreeWidget* l = manu.lb_polices;
  manu.show();
  QTreeWidgetItem* cip39 = dossier(l, "CIP 39");
  ASSERT_NE(cip39, nullptr);
  clique(cip39);
  ASSERT_EQ(cip39->child(1)->text(0), "C39T30L");
  ASSERT_EQ(cip39->child(1)->text(2), QString::fromUtf8("répertoire utilisateur"));
  clique(cip39->child(0));
  ASSERT_TRUE(cip39->child(0)->isSelected());
  const QImage image = l->viewport()->grab().toImage();
  const struct {
    QTreeWidgetItem* item;
    QColor couleur;
  } lignes[] = {{cip39->child(0), QColor(81, 155, 248)}, {cip39->child(1), QColor(215, 255, 215)}};
  for (const auto& c : lignes) {
    // The row's top line holds no glyph: it is the row's background alone.
    const int y = l->visualItemRect(c.item).top() + 1;
    ASSERT_GT(l->visualItemRect(c.item).left(), 0) << "the row is indented";
    for (int x = 0; x < image.width(); ++x) {
      ASSERT_EQ(image.pixelColor(x, y), c.couleur) << c.item->text(0).toStdString() << " x " << x;
    }
  }
}

// The folders open and close from the keyboard as they do by a click: one top-level folder open
// at a time, the fonts of a folder listed when it opens.
TEST_F(PagesPolices, DossiersAuClavier) {
  ouvre(4);
  QTreeWidget* l = manu.lb_polices;
  l->resize(617, 235);
  manu.show();
  manu.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&manu));
  l->setFocus();
  QTreeWidgetItem* ean13 = dossier(l, "Ean 13");
  QTreeWidgetItem* ean8 = dossier(l, "Ean 8");
  ASSERT_TRUE(ean13 != nullptr && ean8 != nullptr);
  l->setCurrentItem(ean13, 0, QItemSelectionModel::NoUpdate);
  QTest::keyClick(l, Qt::Key_Right);
  ASSERT_TRUE(ean13->isExpanded());
  ASSERT_EQ(ean13->childCount(), 4);
  QTest::keyClick(l, Qt::Key_Right);
  EXPECT_EQ(l->currentItem(), ean13->child(0));
  QTest::keyClick(l, Qt::Key_Return);
  ASSERT_EQ(ean13->child(0)->childCount(), 6);
  QTest::keyClick(l, Qt::Key_Down);
  ASSERT_EQ(l->currentItem(), ean13->child(0)->child(0));
  EXPECT_EQ(l->currentItem()->text(0), "EanT30L");
  EXPECT_EQ(l->selectedItems(), QList<QTreeWidgetItem*>{ean13->child(0)->child(0)});
  // Return on a font opens nothing and leaves its selection.
  QTest::keyClick(l, Qt::Key_Return);
  EXPECT_EQ(l->selectedItems().size(), 1);
  QTest::keyClick(l, Qt::Key_Left);
  EXPECT_EQ(l->currentItem(), ean13->child(0));
  QTest::keyClick(l, Qt::Key_Left);
  EXPECT_FALSE(ean13->child(0)->isExpanded());
  EXPECT_EQ(ean13->child(0)->childCount(), 0);
  QTest::keyClick(l, Qt::Key_Left);
  EXPECT_EQ(l->currentItem(), ean13);
  // The folder's row, which is never selected, shows that the keyboard is there: a dotted frame
  // along its top, from edge to edge.
  {
    const QImage image = l->viewport()->grab().toImage();
    const int y = l->visualItemRect(ean13).top();
    int sombres = 0;
    for (int x = 0; x < image.width(); ++x) sombres += qGray(image.pixel(x, y)) < 0x60 ? 1 : 0;
    EXPECT_GT(sombres, image.width() / 4);
  }
  QTest::keyClick(l, Qt::Key_Minus);
  EXPECT_FALSE(ean13->isExpanded());
  EXPECT_EQ(ean13->childCount(), 0);

  // Space opens the next folder; opening it closes the one above.
  QTest::keyClick(l, Qt::Key_Plus);
  ASSERT_TRUE(ean13->isExpanded());
  for (int i = 0; i < 5; ++i) QTest::keyClick(l, Qt::Key_Down);
  ASSERT_EQ(l->currentItem(), ean8);
  QTest::keyClick(l, Qt::Key_Space);
  EXPECT_TRUE(ean8->isExpanded());
  EXPECT_FALSE(ean13->isExpanded());
  EXPECT_EQ(ean13->childCount(), 0);
  EXPECT_EQ(l->currentItem(), ean8);
  QTest::keyClick(l, Qt::Key_Space);
  EXPECT_FALSE(ean8->isExpanded());
}

TEST_F(PagesPolices, InstalleEtDesinstalleParLaPage) {
  ouvre(4);
  manu.popup_lister_par->setCurrentIndex(1);
  ASSERT_EQ(manu.lb_polices->topLevelItemCount(), 141);
  clique(ligne("C128T24A"));
  clique(ligne("C128T30A"));
  ASSERT_EQ(manu.lb_polices->selectedItems().size(), 2);

  menus.chemin = {QString::fromUtf8("Installer les 2 polices sélectionnées dans le répertoire"),
                  "ordinateur"};
  int pas = 0;
  const auto avance = liaisons.sur_avance_page_manuelle;
  liaisons.sur_avance_page_manuelle = [&] {
    ++pas;
    EXPECT_FALSE(manu.interface_active());
    EXPECT_TRUE(manu.pb_polices->isVisibleTo(&manu));
    avance();
  };
  manu.bt_actions_manu_MouseDown();
  EXPECT_EQ(pas, 2);
  EXPECT_TRUE(QFileInfo::exists(fichier_ordinateur("C128T24A")));
  EXPECT_TRUE(QFileInfo::exists(fichier_ordinateur("C128T30A")));
  EXPECT_EQ(ligne("C128T24A")->text(2), QString::fromUtf8("répertoire ordinateur"));
  EXPECT_EQ(ligne("C128T24A")->data(2, Qt::UserRole).toLongLong(), 3);
  EXPECT_EQ(manu.pb_polices->maximum(), 2);
  EXPECT_TRUE(manu.interface_active());
  EXPECT_TRUE(manu.lien_actions_auto->isVisibleTo(&manu));
  EXPECT_TRUE(manu.lb_polices->isEnabled());
  EXPECT_EQ(alerte.journal().size(), 1) << "the install's report";

  // The same rows still selected: uninstall them.
  menus.chemin = {QString::fromUtf8("Désinstaller les 2 polices sélectionnées")};
  manu.bt_actions_manu_MouseDown();
  EXPECT_FALSE(QFileInfo::exists(fichier_ordinateur("C128T24A")));
  EXPECT_FALSE(QFileInfo::exists(fichier_ordinateur("C128T30A")));
  EXPECT_EQ(ligne("C128T30A")->text(2), QString::fromUtf8("non installée"));
  EXPECT_EQ(ligne("C128T30A")->data(2, Qt::UserRole).toLongLong(), 2);
  EXPECT_TRUE(manu.interface_active());

  // Uninstall all, then nothing is left to uninstall.
  place_utilisateur("EanT36L");
  alerte.reponses_ok_annuler = {true};
  manu.menu_manuel_traite(desinstaller_tout);
  EXPECT_FALSE(QFileInfo::exists(fichier_utilisateur("EanT36L")));
  manu.menu_manuel_traite(desinstaller_tout);
  EXPECT_EQ(
      alerte.messages().back(),
      QString::fromUtf8("Il n'y a aucune police Quorvine susceptible d'être désinstallée\u00A0!"));
}

TEST_F(PagesPolices, ModeSansDroitsProposeLeDossierUtilisateur) {
  ouvre(2);
  manu.popup_lister_par->setCurrentIndex(1);
  clique(ligne("MsiT24L"));
  alerte.reponses_multi = {QString()};  // closed without a button
  menus.chemin = {QString::fromUtf8("Installer la police sélectionnée dans le répertoire"),
                  "ordinateur"};
  manu.bt_actions_manu_MouseDown();
  EXPECT_FALSE(QFileInfo::exists(fichier_ordinateur("MsiT24L")));
  EXPECT_TRUE(QFileInfo::exists(fichier_utilisateur("MsiT24L")));
  EXPECT_EQ(ligne("MsiT24L")->text(2), QString::fromUtf8("répertoire utilisateur"));
  ASSERT_FALSE(alerte.journal().isEmpty());
  EXPECT_TRUE(alerte.journal().front().startsWith(
      "multi(Annuler,Installer les polices Quorvine en dossier utilisateur,)|"));
}

TEST_F(PagesPolices, UnEchecPendantLeTravailRendLInterface) {
  ouvre(4);
  manu.popup_lister_par->setCurrentIndex(1);
  clique(ligne("CodT24L"));
  liaisons.sur_maj_depuis = [](parametres::motif_maj) {
    throw std::runtime_error("refresh failed");
  };
  menus.chemin = {QString::fromUtf8("Installer la police sélectionnée dans le répertoire"),
                  "utilisateur"};
  manu.bt_actions_manu_MouseDown();
  EXPECT_TRUE(manu.interface_active());
  for (QWidget* c : std::initializer_list<QWidget*>{manu.bt_actions_manu, manu.lb_polices,
                                                    manu.popup_lister_par, manu.bt_aide})
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_FALSE(manu.pb_polices->isVisibleTo(&manu));

  // The same when the uninstall of the selection, then of everything, fails on its way.
  ASSERT_TRUE(QFileInfo::exists(fichier_utilisateur("CodT24L")));
  manu.maj_depuis(parametres::motif_maj::police);
  ASSERT_EQ(ligne("CodT24L")->text(2), QString::fromUtf8("répertoire utilisateur"));
  menus.chemin = {QString::fromUtf8("Désinstaller la police sélectionnée")};
  manu.bt_actions_manu_MouseDown();
  EXPECT_FALSE(QFileInfo::exists(fichier_utilisateur("CodT24L")));
  EXPECT_TRUE(manu.interface_active());
  EXPECT_TRUE(manu.bt_actions_manu->isEnabled());
  place_utilisateur("CodT30L");
  alerte.reponses_ok_annuler = {true};
  manu.menu_manuel_traite(desinstaller_tout);
  EXPECT_FALSE(QFileInfo::exists(fichier_utilisateur("CodT30L")));
  EXPECT_TRUE(manu.interface_active());
  EXPECT_TRUE(manu.lb_polices->isEnabled());

  manu.activer_interface(5);
  EXPECT_EQ(manu.pb_polices->maximum(), 5);
  EXPECT_EQ(manu.pb_polices->value(), 0);
  EXPECT_FALSE(manu.lien_actions_auto->isVisibleTo(&manu));
  EXPECT_FALSE(manu.popup_lister_par->isEnabled());
  manu.activer_interface(0);
  EXPECT_TRUE(manu.lien_actions_auto->isVisibleTo(&manu));
}

TEST_F(PagesPolices, MenuContextuelEtExplication) {
  ouvre(4);
  menus.chemin = {
      QString::fromUtf8("Pourquoi les lignes de menu ci-dessus sont-elles désactivées\u00A0?")};
  manu.bt_actions_manu_MouseDown();
  EXPECT_TRUE(alerte.messages().back().startsWith(
      QString::fromUtf8("Parce que vous devez d'abord déployer")));
  place_utilisateur("C39T30L");
  manu.affiche_polices_avec_une_selectionnee("C39T30L");
  EXPECT_EQ(manu.popup_lister_par->currentText(), "noms");
  ASSERT_EQ(manu.lb_polices->selectedItems().size(), 1);
  manu.maj_depuis(parametres::motif_maj::police);
  EXPECT_EQ(ligne("C39T30L")->text(2), QString::fromUtf8("répertoire utilisateur"));
  menus.chemin = {QString::fromUtf8("Voir le répertoire utilisateur")};
  alerte.reponses_multi = {QString::fromUtf8("L'ouvrir quand même")};
  emit manu.lb_polices->customContextMenuRequested(QPoint(5, 5));
  EXPECT_EQ(menus.vus.back().back(), QString::fromUtf8("Voir le répertoire utilisateur"));
  EXPECT_EQ(liaisons.dossiers_ouverts, QStringList{monde.dossier_utilisateur()})
      << alerte.journal().join("\n").toStdString();
  manu.affiche_polices_avec_une_selectionnee("Absente");
  EXPECT_TRUE(manu.lb_polices->selectedItems().isEmpty());
}

TEST_F(PagesPolices, ReglagesDeLaPageManuelle) {
  ouvre(4);
  auto& d = parametres::dictionnaire_parametres();
  const struct {
    const char* stocke;
    const char* ligne;
    int comptees;
  } cas[] = {{"2", "noms", 1}, {"0", "codages", 1}, {"7", "codages", 0}, {"x", "codages", 0}};
  for (const auto& c : cas) {
    parametres::nb_cles_importees() = 0;
    d.definit("polices_manu_popup_lister_par", QString(c.stocke));
    manu.import_export_parametres("init", parametres::sens_echange::importe);
    EXPECT_EQ(manu.popup_lister_par->currentText(), c.ligne) << c.stocke;
    EXPECT_EQ(parametres::nb_cles_importees(), c.comptees) << c.stocke;
    EXPECT_FALSE(d.contient("polices_manu_popup_lister_par")) << c.stocke;
  }
  manu.popup_lister_par->setCurrentIndex(1);
  manu.import_export_parametres("etat", parametres::sens_echange::exporte);
  EXPECT_EQ(d.valeur("polices_manu_popup_lister_par").texte(), "2");
}

TEST_F(PagesPolices, ChoixAutomatiquesEtReglages) {
  ouvre(2);
  EXPECT_EQ(auto_.statut_lancement, 8);
  EXPECT_EQ(auto_.statut_fonctionnement_installer, 8);
  EXPECT_FALSE(auto_.statut_fonctionnement_desinstaller);
  auto& d = parametres::dictionnaire_parametres();
  d.definit("polices_auto_popup_lancement", QString("1"));
  d.definit("polices_auto_popup_fonctionnement_installer", QString("2"));
  d.definit("polices_auto_popup_fonctionnement_desinstaller", QString("1"));
  d.definit("polices_auto_popup_fermeture", QString("2"));
  auto_.import_export_parametres("init", parametres::sens_echange::importe);
  EXPECT_TRUE(alerte.journal().isEmpty()) << "restored silently";
  // Without the right to the computer's folder the stored launch choice takes the user's.
  EXPECT_EQ(auto_.popup_lancement->currentIndex(), 2);
  EXPECT_EQ(auto_.statut_lancement, 4);
  EXPECT_EQ(auto_.gb_lancement->title(),
            QString::fromUtf8("Au lancement de Quorvine, si elle n'est pas installée"));
  EXPECT_EQ(auto_.statut_fonctionnement_installer, 4);
  EXPECT_TRUE(auto_.statut_fonctionnement_desinstaller);
  EXPECT_EQ(auto_.popup_fermeture->currentIndex(), 2);

  auto_.import_export_parametres("etat", parametres::sens_echange::exporte);
  EXPECT_EQ(d.valeur("polices_auto_popup_lancement").texte(), "2");
  EXPECT_EQ(d.valeur("polices_auto_popup_fermeture").texte(), "2");

  // The user's own choice asks; "Ne pas installer" cancels it.
  alerte.reponses_multi = {"Ne pas installer"};
  auto_.popup_fonctionnement_installer->setCurrentIndex(1);
  EXPECT_EQ(auto_.popup_fonctionnement_installer->currentIndex(), 0);
  EXPECT_EQ(auto_.statut_fonctionnement_installer, 8);
  alerte.reponses_multi = {QString()};
  auto_.popup_lancement->setCurrentIndex(1);
  EXPECT_EQ(auto_.popup_lancement->currentIndex(), 2);
  EXPECT_EQ(auto_.statut_lancement, 4);
  EXPECT_EQ(alerte.journal().size(), 2);
}

// The launch choice is carried out by the single barcode page's first composition
// (tests/pages/single); the close choice by the page's "quit".
TEST_F(PagesPolices, DesinstallationALaFermeture) {
  ouvre(4);
  auto_.popup_lancement->setCurrentIndex(2);
  ASSERT_EQ(auto_.statut_lancement, 4);

  // What the sizing reads of the page through the registered services.
  auto_.popup_fonctionnement_installer->setCurrentIndex(1);
  auto_.popup_fonctionnement_desinstaller->setCurrentIndex(1);
  EXPECT_EQ(services_polices_programme().statut_lancement(), 8) << "no main window, no page";
  module.installe_police("EanT48L", fonts::repertoire_ordinateur, fonts::option_automatique);

  place_utilisateur("C128T24A");
  fonts::acces::w_polices_fenetre().duree_minimale_ms = 50;
  courante.police = QStringLiteral("EanT48L");
  auto_.popup_fermeture->setCurrentIndex(1);
  auto_.maj_depuis(parametres::motif_maj::pref);
  EXPECT_TRUE(QFileInfo::exists(fichier_utilisateur("C128T24A")));
  auto_.maj_depuis(parametres::motif_maj::quit);
  EXPECT_FALSE(QFileInfo::exists(fichier_utilisateur("C128T24A")));
  EXPECT_TRUE(QFileInfo::exists(fichier_ordinateur("EanT48L"))) << "the current font is spared";
}

// Run again on a real display with the other screenshots. The interface's fonts are loaded
// before the private font world replaces the system's configuration.
class CapturesPolices : public PagesPolices {
 public:
  static void SetUpTestSuite() { (void)QFontDatabase::families(); }
};

TEST_F(CapturesPolices, PagesManuelleEtAutomatique) {
  ouvre(4);
  place_utilisateur("C128T24A");
  place_utilisateur("C128T30A");
  manu.popup_lister_par->setCurrentIndex(1);
  ligne("C128T36A")->setSelected(true);
  ligne("C128T48A")->setSelected(true);
  EXPECT_EQ(ligne("C128T30A")->text(2), QString::fromUtf8("répertoire utilisateur"));
  courante.stade = bibliotheque::stade_de_lancement::interface_complete;
  courante.codage = QStringLiteral("Ean 13");
  courante.corps = 36;
  courante.legende = QStringLiteral("automatique, standard");
  courante.police = QStringLiteral("EanT36L");
  auto_.montrer();
  EXPECT_EQ(auto_.label_objectif->text(),
            QString::fromUtf8("Codage Ean 13, technologie TrueType/OpenType, corps nominal 36, "
                              "légende automatique standard"));
  QDir().mkpath(QStringLiteral(QUORVINE_CAPTURES));
  for (QWidget* page : std::initializer_list<QWidget*>{&manu, &auto_}) {
    page->show();
    const QString chemin =
        QStringLiteral(QUORVINE_CAPTURES) + '/' + page->objectName() + QStringLiteral(".png");
    EXPECT_TRUE(page->grab().save(chemin)) << chemin.toStdString();
  }
  // The tree by coding, a symbology and one of its sub-folders open.
  manu.popup_lister_par->setCurrentIndex(0);
  QTreeWidgetItem* ean13 = ligne("Ean 13");
  ASSERT_NE(ean13, nullptr);
  ean13->setExpanded(true);
  ean13->child(0)->setExpanded(true);
  // A font row selected: blue from edge to edge.
  manu.lb_polices->clearSelection();
  ASSERT_GT(ean13->child(0)->childCount(), 1);
  ean13->child(0)->child(1)->setSelected(true);
  manu.lb_polices->scrollToItem(ean13, QAbstractItemView::PositionAtTop);
  EXPECT_TRUE(manu.grab().save(QStringLiteral(QUORVINE_CAPTURES) +
                               QStringLiteral("/csp_polices_manu_codages.png")));
}

}  // namespace
