/*
 * Checks the catalogue's example pictures from both ends. The first test transcribes the symbols
 * behind each picture, verifies that the barcode fonts hold the resulting characters and saves the
 * picture in the captures folder. The second gives some pictures to the ZXing reader and compares
 * the text read.
 */
#include "pages/symbology/images_codages.h"

#include <gtest/gtest.h>

#include <ZXing/ReadBarcode.h>
#include <QFontMetricsF>
#include <QRawFont>

#include "pages/symbology/objectif_codage_logique.h"
#include "transcription/classe_objet_transcripteur.h"
#include "ui/outils_ui.h"

namespace {

// A pixel counts as dark when its grey level is below 128, half of the scale.
int pixels_sombres(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  }
  return n;
}

std::string decode(const QImage& image) {
  // ImageView only points at the pixels, so this grey copy must live until the reading is done.
  // The row length is passed because QImage may pad its rows.
  const QImage gris = image.convertToFormat(QImage::Format_Grayscale8);
  ZXing::ImageView vue(gris.constBits(), gris.width(), gris.height(), ZXing::ImageFormat::Lum,
                       static_cast<int>(gris.bytesPerLine()));
  ZXing::DecodeHints indices;
  // Codabar start and stop letters are kept in the text read.
  indices.setTryRotate(false).setReturnCodabarStartEnd(true);
  const ZXing::Result r = ZXing::ReadBarcode(vue, indices);
  // A failed reading gives an empty string, which matches none of the expected texts.
  return r.isValid() ? r.text() : std::string();
}

// Every catalogue row has a picture whose symbols transcribe and whose fonts draw every glyph.
TEST(ImagesCodages, ChaqueLigneASonImageEnCodeBarres) {
  for (const pages::objectif::ligne_catalogue& l : pages::objectif::catalogue_codages()) {
    const std::vector<pages::objectif::exemple_symbole> symboles =
        pages::objectif::exemples_image(l.image);
    ASSERT_FALSE(symboles.empty()) << l.image.toStdString();
    // Ean 14 and symbology 17 have two symbols in their picture, the others one.
    EXPECT_EQ(symboles.size(), l.code == pages::objectif::code_ean_14 ? 2u : 1u + (l.code == 17));
    for (const pages::objectif::exemple_symbole& s : symboles) {
      if (l.code != pages::objectif::code_ean_14) {
        EXPECT_EQ(s.code, l.code) << l.nom.toStdString();
      }
      transcription::classe_objet_transcripteur t;
      t.init_numero_codage = s.code;
      t.init_demande_reserves = s.reserves;
      t.init_nb_car_controle = s.nb_controle;
      t.chaine_speciale = s.speciale.toStdU32String();
      ASSERT_TRUE(t.transcrit(s.valeur.toStdU32String())) << l.nom.toStdString();
      const QString famille = pages::objectif::famille_police_code_barres(s.police);
      ASSERT_EQ(famille, s.police);
      QFont police(famille);
      police.setPixelSize(40);
      // QRawFont looks in this one font, whereas drawing with QFont can borrow a missing glyph
      // from another and hide the gap.
      const QRawFont brute = QRawFont::fromFont(police);
      for (char32_t c : t.retour_chaine_resultat) {
        EXPECT_TRUE(brute.supportsCharacter(uint(c))) << s.police.toStdString() << " " << uint(c);
      }
    }
    const QImage& image = pages::objectif::image_catalogue(l.image);
    EXPECT_EQ(image.size(), QSize(300, 150));
    // More than 4500 of the 45000 pixels must be dark, so a blank picture fails.
    EXPECT_GT(pixels_sombres(image), 300 * 150 / 10) << l.image.toStdString();
    EXPECT_EQ(&image, &pages::objectif::image_catalogue(l.image)) << "made once, then kept";
    image.save(essais::dossier_captures() + "/codage_" + l.image);
  }
}

// The pictures are real barcodes: a reader decodes what the example encodes.
TEST(ImagesCodages, UnLecteurDecodeLesExemples) {
  struct cas {
    const char* fichier;
    std::string lu;
  };
  // Check characters are part of the text read. The R after CODE 39 matches its modulo 43 sum:
  // 12+24+13+14+38+3+9 is 113, which leaves 27, the value of R.
  for (const cas& c : {cas{"ean_13.png", "4006381333931"}, cas{"ean_8.png", "96385074"},
                       cas{"upc_a.png", "036000291452"}, cas{"c39.png", "CODE 39R"},
                       cas{"c128_b.png", "Code 128 b"}, cas{"c128_c.png", "12345678"},
                       cas{"c25e_itf.png", "12345678901231"}}) {
    EXPECT_EQ(decode(pages::objectif::image_catalogue(c.fichier)), c.lu) << c.fichier;
  }
}

}  // namespace
