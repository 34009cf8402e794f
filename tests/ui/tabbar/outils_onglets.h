// Helpers of the tab strip tests: mouse events sent as a user's, a clock that steps the slide
// without waiting, a strip that records each repaint, a counter of paint events, a journal of the
// strip's events, and the strip's invariants.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <set>
#include <vector>

#include "commun/compteur_evenements.h"
#include "commun/presentation_factice.h"
#include "ui/tabbar/CustomTabPanelTabs.h"

namespace essais::onglets {

using namespace ui::onglets;
using essais::compteur_evenements;

using entier = CustomTabPanelTabs::entier;

inline void souris(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton bouton,
                   Qt::MouseButtons boutons) {
  QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), bouton, boutons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
inline void survole(QWidget* w, QPoint p) {
  souris(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
}
inline void presse(QWidget* w, QPoint p) {
  souris(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}
inline void glisse(QWidget* w, QPoint p) {
  souris(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
}
inline void relache(QWidget* w, QPoint p) {
  souris(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}
// A click as a user makes it: the pointer comes over the point, presses and releases there.
inline void clique(QWidget* w, QPoint p) {
  survole(w, p);
  presse(w, p);
  relache(w, p);
}

// The slide's clock: each wait jumps to the awaited tick at once and is counted.
struct horloge_factice {
  entier tick = 1000;
  int attentes = 0;
  presentation_factice presentation;
  horloge_factice() {
    presentation.horloge_ticks = [this] { return tick; };
    presentation.attente = [this](entier t) {
      ++attentes;
      tick = t;
    };
  }
};

// A strip that counts its repaints and, while `enregistre` is set, records where its tabs stand
// at each of them.
class bande_espionne : public CustomTabPanelTabs {
 public:
  using CustomTabPanelTabs::CustomTabPanelTabs;
  int repeints = 0;
  bool enregistre = false;
  std::vector<std::vector<entier>> images;
  void Repaint() override {
    ++repeints;
    CustomTabPanelTabs::Repaint();
    if (!enregistre) return;
    std::vector<entier> positions;
    for (const auto& t : tabs()) positions.push_back(t->x());
    images.push_back(positions);
  }
};

// The events of a strip, as text, in the order raised.
struct journal {
  QStringList lignes;
  bool veto = false;
  explicit journal(CustomTabPanelTabs& bande) {
    QObject::connect(&bande, &CustomTabPanelTabs::TabChanged,
                     [this](qint64 i) { lignes << QString("TabChanged %1").arg(i); });
    QObject::connect(&bande, &CustomTabPanelTabs::TabRemoved,
                     [this](qint64 i) { lignes << QString("TabRemoved %1").arg(i); });
    QObject::connect(
        &bande, &CustomTabPanelTabs::PanelPageAdded,
        [this](QStackedWidget*, qint64 i) { lignes << QString("PanelPageAdded %1").arg(i); });
    QObject::connect(&bande, &CustomTabPanelTabs::MenuCustomTabQuorvine,
                     [this](qint64 x, qint64 y) { lignes << QString("Menu %1 %2").arg(x).arg(y); });
    bande.CancelRemoveTab = [this](entier i) {
      lignes << QString("CancelRemoveTab %1").arg(i);
      return veto;
    };
  }
};

// The invariants that hold whenever an operation of the strip has returned.
inline void verifie_invariants(const CustomTabPanelTabs& bande) {
  const auto& tabs = bande.tabs();
  const auto& ordre = bande.drawOrder();
  ASSERT_EQ(tabs.size(), ordre.size());
  std::set<const CustomTab*> a, b;
  for (const auto& t : tabs) a.insert(t.get());
  for (const auto& t : ordre) b.insert(t.get());
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.size(), tabs.size());
  for (std::size_t i = 0; i < tabs.size(); ++i) EXPECT_EQ(tabs[i]->index(), entier(i));
  EXPECT_EQ(bande.value(), ordre.empty() ? -1 : ordre.back()->index());
}

// A top-level window holding a strip over a page panel, shown and active.
struct fenetre_bande {
  QWidget fenetre;
  bande_espionne* bande;
  QStackedWidget* pages;
  explicit fenetre_bande(int largeur = 636) {
    fenetre.resize(largeur + 4, 200);
    bande = new bande_espionne(&fenetre);
    bande->setGeometry(2, 2, largeur, 27);
    pages = new QStackedWidget(&fenetre);
    pages->setGeometry(2, 29, largeur, 160);
    fenetre.show();
    fenetre.activateWindow();
    // On a real display the activation arrives later: wait for it, a second at most.
    for (int essai = 0; essai < 100 && !fenetre.isActiveWindow(); ++essai) {
      QEventLoop boucle;
      QTimer::singleShot(10, &boucle, &QEventLoop::quit);
      boucle.exec();
    }
    QApplication::processEvents();
  }
};

}  // namespace essais::onglets
