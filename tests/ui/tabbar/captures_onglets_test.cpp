// A test window in which the tab strip drives a page panel, as the main window's tab container
// will: the strip above, its pages below, the owner's menu of pages under the more-tabs button.
// The test goes through a user's steps and saves screenshots under the build folder
// (captures/onglets/) so that a person can look at them; under a real display (QT_QPA_PLATFORM=xcb
// with Xvfb) it also saves what the screen shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/tabbar/dessins_onglets.h"
#include "ui/tabbar/images_onglets.h"
#include "ui/tabbar/outils_onglets.h"

namespace {

using namespace ui::onglets;

using namespace essais::onglets;

const QStringList titres = {"Choix du codage",
                            "Options",
                            "Créer un code-barres",
                            "Transcrire une colonne",
                            "Transcrire un fichier",
                            "Créer un fichier",
                            "Serveur",
                            "Polices",
                            "Polices automatiques",
                            "Version",
                            "Aide",
                            "Mémorisation"};

class fenetre_essai : public QWidget {
 public:
  CustomTabPanelTabs* bande;
  QStackedWidget* pages;
  QMenu* menu = nullptr;

  fenetre_essai() {
    setWindowTitle("Quorvine – onglets");
    setFixedSize(640, 430);
    bande = new CustomTabPanelTabs(this);
    bande->setGeometry(2, 2, 636, 27);
    pages = new QStackedWidget(this);
    pages->setGeometry(2, 29, 636, 399);
    bande->attachPanel(pages);
    QObject::connect(bande, &CustomTabPanelTabs::Open, [this] {
      bande->move(0, 0);
      bande->resize(width(), bande->height());
    });
    QObject::connect(
        bande, &CustomTabPanelTabs::PanelPageAdded, [this](QStackedWidget* panel, qint64 i) {
          auto* disposition = new QVBoxLayout(panel->widget(static_cast<int>(i)));
          disposition->addWidget(new QLabel(QString("Page « %1 »").arg(bande->caption(i))));
        });
    QObject::connect(bande, &CustomTabPanelTabs::MenuCustomTabQuorvine, [this](qint64 x, qint64 y) {
      delete menu;
      menu = new QMenu(this);
      for (int i = 0; i < bande->tabCount(); ++i) {
        QAction* a = menu->addAction(bande->caption(i));
        a->setCheckable(true);
        a->setChecked(i == bande->value());
        QObject::connect(a, &QAction::triggered, [this, i] { bande->value(i); });
      }
      menu->popup(QPoint(static_cast<int>(x), static_cast<int>(y)));
    });
    bande->CancelRemoveTab = [this](entier) { return bande->tabCount() <= 1; };
  }
};

// One folder per platform, so that the offscreen and the Xvfb pictures can be compared.
QDir dossier_captures() {
  QDir d(QString(QUORVINE_RESOURCES "/../../captures/onglets/") + QGuiApplication::platformName());
  d.mkpath(".");
  return d;
}

bool sur_ecran() { return QGuiApplication::platformName() == "xcb"; }

// Lets the display catch up (the X server draws what the program sent).
void laisse_afficher() {
  QEventLoop boucle;
  QTimer::singleShot(sur_ecran() ? 150 : 0, &boucle, &QEventLoop::quit);
  boucle.exec();
}

void enregistre(QWidget& w, const QString& nom, QMenu* menu = nullptr) {
  laisse_afficher();
  QImage image = w.grab().toImage();
  if (menu && menu->isVisible()) {
    // The menu is a window of its own: lay its picture where it stands beside the window.
    const QRect fenetre(w.mapToGlobal(QPoint(0, 0)), w.size());
    const QRect ensemble = fenetre.united(menu->geometry());
    QImage composee(ensemble.size(), QImage::Format_RGB32);
    composee.fill(Qt::white);
    QPainter p(&composee);
    p.drawImage(fenetre.topLeft() - ensemble.topLeft(), image);
    p.drawPixmap(menu->geometry().topLeft() - ensemble.topLeft(), menu->grab());
    p.end();
    image = composee;
  }
  ASSERT_TRUE(image.save(dossier_captures().filePath(nom + ".png")));
  if (sur_ecran()) {
    QScreen* ecran = w.screen();
    const QRect zone = menu && menu->isVisible()
                           ? QRect(w.mapToGlobal(QPoint(0, 0)), w.size()).united(menu->geometry())
                           : QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
    const QPixmap vu = ecran->grabWindow(0, zone.x(), zone.y(), zone.width(), zone.height());
    ASSERT_TRUE(vu.save(dossier_captures().filePath("ecran_" + nom + ".png")));
  }
}

TEST(CapturesOnglets, StripDrivingItsPagesAsAUserSeesIt) {
  horloge_factice horloge;
  fenetre_essai f;
  f.show();
  f.activateWindow();
  QApplication::processEvents();
  for (int i = 0; i < 5; ++i) f.bande->appendTab(titres[i], i > 0);
  f.bande->value(1);
  EXPECT_EQ(f.pages->currentIndex(), 1);
  enregistre(f, "plusieurs_onglets");

  for (int i = 5; i < titres.size(); ++i) f.bande->appendTab(titres[i], true);
  f.bande->value(2);
  enregistre(f, "trop_d_onglets");

  const LittleMiscButton& bouton = *f.bande->scrollRightIcn();
  const QPoint sur_bouton(static_cast<int>(bouton.x + 7), static_cast<int>(bouton.y + 7));
  survole(f.bande, sur_bouton);
  presse(f.bande, sur_bouton);
  ASSERT_TRUE(f.menu);
  enregistre(f, "menu_des_onglets", f.menu);
  relache(f.bande, sur_bouton);
  f.menu->hide();
  survole(f.bande, QPoint(300, 100));

  // A page chosen from the menu that has no room: its tab is brought into view.
  f.menu->actions().at(10)->trigger();
  EXPECT_EQ(f.bande->value(), 10);
  EXPECT_EQ(f.pages->currentIndex(), 10);
  enregistre(f, "onglet_choisi_cache");

  // The close box of tab 3 pressed, not yet released.
  const CustomTab& t = *f.bande->tabs()[3];
  const QPoint sur_case(static_cast<int>(t.x() + t.closeBoxButton()->x + 6),
                        static_cast<int>(t.y() + t.closeBoxButton()->y + 6));
  survole(f.bande, sur_case);
  presse(f.bande, sur_case);
  enregistre(f, "case_de_fermeture_pressee");
  relache(f.bande, sur_case);
  EXPECT_EQ(f.bande->tabCount(), titres.size() - 1);
  EXPECT_EQ(f.bande->caption(3), titres[4]);
  enregistre(f, "apres_fermeture");

  // Another window takes the focus: the strip is veiled. Where the platform keeps the window
  // active, the disabled strip shows the same veil.
  QWidget autre;
  autre.setGeometry(700, 100, 200, 100);
  autre.show();
  autre.activateWindow();
  QApplication::processEvents();
  if (f.isActiveWindow()) f.bande->setEnabled(false);
  enregistre(f, "voile_fenetre_inactive");
}

TEST(CapturesOnglets, OtherFacingsAndThePictures) {
  horloge_factice horloge;
  QWidget f;
  f.setFixedSize(640, 430);
  auto* sud = new CustomTabPanelTabs(&f);
  sud->Facing(1);
  sud->setGeometry(2, 380, 636, 27);
  auto* est = new CustomTabPanelTabs(&f);
  est->Facing(2);
  est->setGeometry(600, 2, 27, 360);
  auto* ouest = new CustomTabPanelTabs(&f);
  ouest->Facing(3);
  ouest->setGeometry(10, 2, 27, 360);
  f.show();
  f.activateWindow();
  QApplication::processEvents();
  for (auto* b : {sud, est, ouest}) {
    for (int i = 0; i < 3; ++i) b->appendTab(titres[i], true);
    b->value(1);
  }
  enregistre(f, "orientations");

  // The strip's pictures, each on a grey checker so that masks and outlines show.
  const QDir d(dossier_captures().filePath("images"));
  QDir().mkpath(d.path());
  for (const QString& nom : ui::onglets::noms()) {
    const auto image = ui::onglets::charge(nom);
    ASSERT_TRUE(image) << nom.toStdString();
    EXPECT_TRUE(image->pixels().save(d.filePath(nom)));
  }
}

}  // namespace
