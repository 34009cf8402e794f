// End to end: a value of each symbology that a reader knows is transcribed, shown in the output
// window in its barcode font (loaded from the font library as an application font), the window
// is grabbed as the user sees it and read back with ZXing; the text read is the information
// really encoded. The pictures are saved under the build folder (captures_ui/). CTest runs these
// once more on a real X server (Xvfb) with the other screenshots.
#include <gtest/gtest.h>

#include <ZXing/BarcodeFormat.h>
#include <ZXing/ReadBarcode.h>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <regex>

#include "commun/lecture_attendue.h"
#include "output/windows/w_polices_application.h"
#include "output/windows/w_sortie.h"
#include "settings/bibliotheque.h"
#include "transcription/classe_objet_transcripteur.h"
#include "ui/outils_ui.h"

namespace {

using essais::cas_lecture;

// The body size at which one module of the font is `pixels` pixels wide: the fonts are drawn
// with 4 (EAN/UPC) or 3 dots per module at 300 dpi at their nominal size; the GS1-128 fonts
// with their X-dimension in millimetres, the ITF 14 fonts with X one third of the size in mils.
double corps_pour_module(const std::string& police, double pixels) {
  const std::smatch m = [&] {
    std::smatch r;
    std::regex_match(police, r, std::regex(R"(([A-Za-z0-9]+?)T(\d+)([A-Z]))"));
    return r;
  }();
  const std::string prefixe = m[1];
  const double n = std::stod(m[2]);
  double module_par_em = 0;
  if (prefixe == "Ean128") {
    const double x_mm = n == 90 ? 1.0 : (n - 55) == 1 ? 0.25 : 0.3 + 0.1 * (n - 57);
    module_par_em = x_mm / (n * 25.4 / 72.0);
  } else if (prefixe == "Itf") {
    module_par_em = 72.0 / 3000.0;
  } else {
    module_par_em = ((prefixe == "Ean" || prefixe == "Upc") ? 4.0 : 3.0) * 72.0 / (300.0 * n);
  }
  return pixels / module_par_em;
}

struct page_essai : sortie::page_resultat {
  QString police;
  double corps = 0;
  QString tf_police() const override { return police; }
  double corps_reel() const override { return corps; }
  bool police_courante_installee() const override { return true; }
  std::int64_t codage = 1;
  sortie::donnees_mm donnees() const override {
    sortie::donnees_mm d;
    d.codage = transcription::symbologie_depuis_numero(codage).value();
    d.corps_reel = corps;
    d.facteur_taille = 100;
    return d;
  }
};

std::string decode(const QImage& image, const std::string& format) {
  // The window as a sheet of paper: white all round, so that the reader finds its quiet zones.
  QImage feuille(image.width() + 80, image.height() + 80, QImage::Format_RGB32);
  feuille.fill(Qt::white);
  QPainter(&feuille).drawImage(40, 40, image);
  const QImage page = feuille.convertToFormat(QImage::Format_Grayscale8);
  ZXing::ImageView vue(page.constBits(), page.width(), page.height(), ZXing::ImageFormat::Lum,
                       int(page.bytesPerLine()));
  ZXing::DecodeHints indices;
  indices.setFormats(ZXing::BarcodeFormatFromString(format))
      .setTryRotate(false)
      .setReturnCodabarStartEnd(true)
      .setEanAddOnSymbol(ZXing::EanAddOnSymbol::Ignore);
  ZXing::Result r = ZXing::ReadBarcode(vue, indices);
  return r.isValid() ? r.text() : std::string();
}

// The output window for one test: the test's page registered and the window at its design size,
// then, afterwards, no page, no result, the font box unticked and the window hidden.
template <class Base>
class avec_fenetre_sortie : public Base {
 protected:
  void SetUp() override {
    sortie::port_page_resultat().definit(&page_);
    sortie::cl_w_sortie& w = sortie::w_sortie_locale();
    w.decalage_bas = 0;
    w.resize(350, 430 + w.barre->sizeHint().height());
  }
  void TearDown() override {
    sortie::port_page_resultat().definit(nullptr);
    sortie::etat().chaine_resultat_unitaire.clear();
    sortie::maj_affichage_w_sortie();
    sortie::w_sortie_locale().cc_sortie->cb_police_cb->setChecked(false);
    sortie::w_sortie_locale().hide();
  }
  page_essai page_;
};

class LectureSortie : public avec_fenetre_sortie<::testing::TestWithParam<cas_lecture>> {};

TEST_P(LectureSortie, LaFenetreSeLitCommeLInformationCodee) {
  const cas_lecture& c = GetParam();
  transcription::classe_objet_transcripteur t = essais::transcripteur_pour(c);
  ASSERT_TRUE(t.transcrit(c.valeur));
  ASSERT_FALSE(sortie::famille_police_application(c.police).isEmpty())
      << "the font library holds " << c.police;

  page_.police = c.police;
  page_.corps = corps_pour_module(c.police, 3);
  page_.codage = c.codage;
  sortie::cl_w_sortie& w = sortie::w_sortie_locale();
  w.cc_sortie->cb_police_cb->setChecked(true);
  sortie::etat().chaine_resultat_unitaire = QString::fromStdU32String(t.retour_chaine_resultat);
  sortie::maj_affichage_w_sortie();
  ASSERT_EQ(sortie::etat().etat_affichage_sortie, 1);
  // Room for the whole symbol.
  w.resize(std::max(350, sortie::etat().largeur_resultat + 8),
           w.height() + std::max(0, sortie::etat().hauteur_resultat - w.canvas_cb->height()));
  w.show();
  const QImage image = w.grab().toImage();
  image.save(essais::dossier_captures() +
             QStringLiteral("/sortie_%1_%2.png").arg(c.codage).arg(QString::fromLatin1(c.police)));
  EXPECT_FALSE(w.cc_sortie->tf_hauteur->text().isEmpty());
  EXPECT_EQ(decode(image, c.format), essais::lu_attendu(c, t.retour_chaine_reelle));
}

// The width in millimetres of a long Code 128 value comes from its modules, whatever its length,
// and the width field shows the whole figure; an ordinary figure keeps the field's place.
class LargeurSortie : public avec_fenetre_sortie<::testing::Test> {};

TEST_F(LargeurSortie, LonguesValeursMesureesParLesModules) {
  page_.police = QStringLiteral("C128T36N");
  page_.corps = 108;  // one module: 108 × 3 / 300 × 72 / 36 = 2.16 points
  page_.codage = 10;
  ASSERT_FALSE(sortie::famille_police_application(page_.police).isEmpty());
  sortie::cl_w_sortie& w = sortie::w_sortie_locale();
  w.cc_sortie->cb_police_cb->setChecked(true);
  w.show();
  for (const int fois : {10, 100, 1000, 3000}) {
    SCOPED_TRACE(fois);
    std::u32string valeur;
    for (int i = 0; i < fois; ++i) valeur += U"ABCDEFGHIJ";
    transcription::classe_objet_transcripteur t;
    t.init_numero_codage = 10;
    ASSERT_TRUE(t.transcrit(valeur));
    // Start, the characters, the check character, each of 11 modules, and the stop's 13 (no
    // quiet zones asked).
    const double modules = 11.0 * double(valeur.size() + 2) + 13.0;
    const double attendue = modules * 2.16 * 25.4 / 72.0;
    sortie::etat().chaine_resultat_unitaire = QString::fromStdU32String(t.retour_chaine_resultat);
    sortie::maj_affichage_w_sortie();
    ASSERT_EQ(sortie::etat().etat_affichage_sortie, 1);
    QLineEdit* champ = w.cc_sortie->tf_largeur;
    EXPECT_EQ(champ->text(), bibliotheque::formate_nombre(attendue, 1, QStringLiteral("=")));
    // Right-aligned and whole: the leftmost point of the field lies before its first digit.
    EXPECT_EQ(champ->cursorPositionAt(QPoint(3, champ->height() / 2)), 0)
        << champ->text().toStdString() << " in " << champ->width() << " pixels";
    EXPECT_LE(champ->x() + champ->width(), w.cc_sortie->label_mm_l->x());
    EXPECT_LE(w.cc_sortie->label_mm_l->geometry().right(), w.cc_sortie->width());
    if (fois == 10) {
      EXPECT_EQ(champ->geometry(), QRect(208, 4, 44, 22));
      EXPECT_EQ(w.cc_sortie->label_mm_l->geometry(), QRect(254, 4, 25, 20));
      EXPECT_EQ(champ->font().pixelSize(), 13);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    CapturesSortie, LectureSortie,
    ::testing::Values(cas_lecture{1, U"4006381333931", true, 0, U"", "EanT36L", "EAN-13"},
                      cas_lecture{2, U"9638507", false, 0, U"", "EanT36N", "EAN-8"},
                      cas_lecture{4, U"03600029145", false, 0, U"", "UpcT30L", "UPC-A"},
                      cas_lecture{5, U"123456", false, 0, U"", "UpcT48L", "UPC-E"},
                      cas_lecture{20, U"978-2-345-67895-3", true, 0, U"978", "EanT36L", "EAN-13"},
                      cas_lecture{8, U"ab1234CD", false, 0, U"", "C128T24N", "Code128"},
                      cas_lecture{9, U"A§09B", true, 0, U"", "C128T36A", "Code128"},
                      cas_lecture{10, U"Quorvine 6!", false, 0, U"", "C128T30B", "Code128"},
                      cas_lecture{11, U"12345678", true, 0, U"", "C128T48C", "Code128"},
                      cas_lecture{23, U"123456789012", false, 0, U"", "C128T36C", "Code128"},
                      cas_lecture{12, U"(01)12345678901231(10)ABC", true, 0, U"", "Ean128T90N",
                                  "Code128"},
                      cas_lecture{12, U"(17)250101(10)X", false, 0, U"", "C128T24N", "Code128"},
                      cas_lecture{3, U"CODE39", true, 1, U"*", "C39T24L", "Code39"},
                      cas_lecture{17, U"123456", true, 0, U"", "C39T30L", "Code39"},
                      cas_lecture{19, U"1234567", false, 0, U"8", "C39T24N", "Code39"},
                      cas_lecture{21, U"123456789", true, 0, U"", "C39T36N", "Code39"},
                      cas_lecture{14, U"401", true, 1, U"AB", "CodT24L", "Codabar"},
                      cas_lecture{7, U"123456", true, 1, U"", "E25T24L", "ITF"},
                      cas_lecture{13, U"12345678901231", false, 0, U"", "ItfT84N", "ITF"}),
    [](const ::testing::TestParamInfo<cas_lecture>& info) {
      return "code" + std::to_string(info.param.codage) + "_" + std::to_string(info.index);
    });

}  // namespace
