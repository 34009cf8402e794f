// The transcription details window: its rows stacked by the detail flags, its notice, its fixed
// size, its first placing kept afterwards, and its close box.
#include "output/windows/w_details.h"

#include <gtest/gtest.h>

namespace {

struct cas_rangs {
  bool a, b, c;
  // Label tops of the check character, real information and legend rows (-1: hidden).
  int checksum, reel, legende;
  bool notice;
};

TEST(WDetails, RangsEmpilesSelonLesDetailsDisponibles) {
  sortie::cl_w_details& d = sortie::acces::w_details();
  EXPECT_EQ(d.windowTitle(), "  Détails de la transcription - Quorvine");
  EXPECT_EQ(d.client->size(), QSize(410, 177));
  const cas_rangs table[] = {
      {true, true, true, 10, 65, 120, false},  {true, true, false, 10, 65, -1, false},
      {false, true, true, -1, 10, 65, false},  {false, true, false, -1, 10, -1, false},
      {false, false, true, -1, -1, 10, false}, {false, false, false, -1, -1, -1, true},
      {true, true, true, 10, 65, 120, false},  // back from the notice
  };
  for (const cas_rangs& c : table) {
    SCOPED_TRACE(testing::Message() << c.a << c.b << c.c);
    d.maj_interface_f_options(c.a, c.b, c.c);
    const auto verifie = [](QLabel* l, QLineEdit* f, int haut) {
      EXPECT_EQ(l->isHidden(), haut < 0);
      EXPECT_EQ(f->isHidden(), haut < 0);
      if (haut < 0) return;
      EXPECT_EQ(l->y(), haut);
      EXPECT_EQ(f->y(), haut + 23);
    };
    verifie(d.label_checksum, d.tf_checksum, c.checksum);
    verifie(d.label_reel, d.tf_reel, c.reel);
    verifie(d.label_legende, d.tf_legende, c.legende);
    EXPECT_EQ(d.label_pas_detail->isHidden(), !c.notice);
  }
  EXPECT_EQ(d.label_pas_detail->pos(), QPoint(10, 14));
  EXPECT_EQ(d.client->size(), QSize(410, 177));
}

TEST(WDetails, PlaceGardeeEtFermetureRenvoyeeALaPage) {
  sortie::cl_w_details& d = sortie::acces::w_details();
  int demandes = 0;
  d.fermeture_demandee = [&] {
    ++demandes;
    d.cacher();
  };
  d.montrer();
  ASSERT_TRUE(d.isVisible());
  d.move(d.pos() + QPoint(20, 10));
  const QPoint place = d.pos();
  d.close();
  EXPECT_EQ(demandes, 1);
  EXPECT_FALSE(d.isVisible());
  d.montrer();
  EXPECT_EQ(d.pos(), place);
  d.fermeture_demandee = nullptr;
  d.close();  // without a page the close box just hides the window
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(sortie::acces::w_details_existante(), &d);
  // The fields are read-only and start disabled.
  EXPECT_TRUE(d.tf_reel->isReadOnly());
}

}  // namespace
