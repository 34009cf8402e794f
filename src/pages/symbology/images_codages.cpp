/*
 * Draws the example pictures of the symbology catalogue and keeps them in memory. A request for a
 * picture looks in the cache, and on a miss finds the example symbols of that file name,
 * transcribes each one and paints the resulting font string, scaled to its share of a white image.
 * Barcode fonts are loaded by name through a shared record, guarded by a mutex, that holds the
 * open font library, the families already loaded and a failure mark. A symbol whose font cannot be
 * loaded is still painted, in the interface font.
 */
#include "pages/symbology/images_codages.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <mutex>

#include "fonts/bibliotheque_polices.h"
#include "output/windows/w_polices_application.h"
#include "pages/symbology/objectif_codage_logique.h"
#include "settings/debug.h"
#include "transcription/classe_objet_transcripteur.h"
#include "transcription/symbologies.h"
#include "ui/controls/polices.h"

namespace pages::objectif {
namespace {

using transcription::symbologie;

// An example symbol of a picture: its value, its transcription options and its font.
struct exemple {
  // Given as UTF-8. The tables fill this struct by position, so a new field belongs at the end or
  // every row has to be revised.
  const char* valeur;
  const char* police;
  bool reserves = true;
  std::int64_t controle = 0;
  const char* speciale = "";
  bool ecrite = false;  // the transcriber's legend is written under the bars
};

struct exemples_codage {
  symbologie code;
  std::vector<exemple> symboles;
};

// Joins the symbology's number to an example and turns its UTF-8 literals into QString, giving the
// form that the drawing code and callers share.
exemple_symbole symbole(symbologie code, const exemple& e) {
  return {transcription::numero(code),   QString::fromUtf8(e.valeur), e.reserves, e.controle,
          QString::fromUtf8(e.speciale), QString::fromUtf8(e.police), e.ecrite};
}

// The example of each symbology's picture. Symbologies whose family has a font with
// human-readable text use it; the others get the transcriber's legend written under the bars.
const std::vector<exemples_codage>& exemples_codages() {
  // Fields left out of a row take the defaults: quiet zones asked for, no check character, no
  // special string, no written legend. The special strings have the forms of the option rows, such
  // as "978" for ISBN, "8" for PZN and "AB" for the Codabar start and stop. Two examples in one
  // row, as for cip_39, are drawn one above the other.
  static const std::vector<exemples_codage> t = {
      {symbologie::ean_13, {{"400638133393", "EanT36L"}}},
      {symbologie::isbn, {{"234567895X", "EanT36L", true, 0, "978", true}}},
      {symbologie::ean_8, {{"9638507", "EanT36L"}}},
      {symbologie::code_39, {{"CODE 39", "C39T36L", true, 1, "*"}}},
      {symbologie::cip_39, {{"340093000001", "C39T36L"}, {"123456", "C39T36L"}}},
      {symbologie::pzn, {{"1234567", "C39T36L", true, 0, "8"}}},
      {symbologie::italian_pharmacode, {{"123456789", "C39T36L"}}},
      {symbologie::upc_a, {{"03600029145", "UpcT36L"}}},
      {symbologie::upc_e, {{"123456", "UpcT36L"}}},
      {symbologie::code_2de5_non_entrelace, {{"12345", "S25T36L", true, 1}}},
      {symbologie::code_2de5_entrelace, {{"123456", "E25T36L", true, 1}}},
      {symbologie::itf_14, {{"1234567890123", "ItfT120N", true, 0, "", true}}},
      {symbologie::code_s, {{"1234", "E25T36L"}}},
      {symbologie::cip_hr, {{"123456", "E25T36L"}}},
      {symbologie::code_128_optimise, {{"Quorvine 123456", "C128T36N", true, 0, "", true}}},
      {symbologie::code_128_jeu_a, {{"CODE 128 A", "C128T36A"}}},
      {symbologie::code_128_jeu_b, {{"Code 128 b", "C128T36B"}}},
      {symbologie::code_128_jeu_c, {{"12345678", "C128T36C"}}},
      {symbologie::ean_128, {{"(01)12345678901231(10)ABC", "Ean128T90N", true, 0, "", true}}},
      {symbologie::cip_128, {{"340093000001", "C128T36C"}}},
      {symbologie::codabar, {{"401", "CodT36L", true, 1, "AB"}}},
      {symbologie::msi, {{"1234567", "MsiT36L", true, 1}}},
      {symbologie::apb, {{"123456", "MsiT36L"}}},
  };
  return t;
}

// "Ean 14", a number that either symbology carries, shows an ITF 14 and a GS1-128 symbol.
std::vector<exemple_symbole> exemples_ean_14() {
  return {symbole(symbologie::itf_14, {"1234567890123", "ItfT120N", true, 0, "", true}),
          symbole(symbologie::ean_128, {"(01)12345678901231", "Ean128T90N", true, 0, "", true})};
}

// The library stays open once read: opening it derives its key, which takes a while.
struct polices_chargees {
  // Held by famille_police_code_barres for its whole run, loading included, so two threads cannot
  // open the library or load the same font twice.
  std::mutex verrou;
  QHash<QString, QString> familles;
  fonts::base_polices base;
  // Set at the first failure and not reset here: from then on only the families already stored are
  // answered.
  bool bibliotheque_illisible = false;
};

polices_chargees& polices() {
  static polices_chargees p;
  return p;
}

// Draws one symbol centred in `zone`, as large as the zone allows.
void dessine_symbole(QPainter& p, const QRectF& zone, const exemple_symbole& s) {
  transcription::classe_objet_transcripteur t;
  t.init_numero_codage = s.code;
  t.init_demande_reserves = s.reserves;
  t.init_nb_car_controle = s.nb_controle;
  t.chaine_speciale = s.speciale.toStdU32String();
  if (!t.transcrit(s.valeur.toStdU32String())) {
    // A refused example leaves its zone white and a trace in the debug output; the other symbols
    // of the picture are still drawn.
    bibliotheque::debug("Exception dans images_codages : exemple refusé " + s.valeur);
    return;
  }
  const QString chaine = QString::fromStdU32String(t.retour_chaine_resultat);
  const QString famille = famille_police_code_barres(s.police);
  QFont police = famille.isEmpty() ? ui::police_standard() : QFont(famille);
  // Only a working size for measuring: the painter's scale below decides the final size, and a
  // large value keeps the measured box precise.
  police.setPixelSize(100);
  QRectF legende;
  QFont police_legende = ui::police("Arial", 13);
  const QString texte_legende = QString::fromStdU32String(t.retour_chaine_legende);
  QRectF place = zone.adjusted(6, 4, -6, -4);
  // The legend takes a strip at the bottom of the zone, and the bars lose that height plus a gap
  // of 2, so the two cannot overlap.
  if (s.legende_ecrite) {
    const qreal h = QFontMetricsF(police_legende).height();
    legende = QRectF(place.left(), place.bottom() - h, place.width(), h);
    place.setBottom(legende.top() - 2);
  }
  const QRectF boite = QFontMetricsF(police).tightBoundingRect(chaine);
  // An empty box, as for a string without visible glyphs, would make the scale below divide by
  // zero.
  if (boite.width() <= 0 || boite.height() <= 0) return;
  // One factor serves both directions, because stretching them separately would distort the font's
  // shapes. A lone symbol without a written legend has 300 - 12 = 288 by 150 - 8 = 142 to fill; a
  // box of 576 by 142 gives min(0.5, 1) = 0.5.
  const qreal echelle = std::min(place.width() / boite.width(), place.height() / boite.height());
  p.save();
  // The painter applies the latest transformation first: the box centre moves to the origin, is
  // scaled there, then goes to the middle of the place. Another order would shift the symbol off
  // centre.
  p.translate(place.center());
  p.scale(echelle, echelle);
  p.translate(-boite.center());
  p.setFont(police);
  // The measured box is relative to the start of the baseline, so the text has to be drawn at (0,
  // 0) to coincide with it.
  p.drawText(QPointF(0, 0), chaine);
  // Undoes the scale before the legend, whose rectangle is in image coordinates.
  p.restore();
  if (s.legende_ecrite) {
    p.setFont(police_legende);
    p.drawText(legende, Qt::AlignHCenter | Qt::AlignVCenter, texte_legende);
  }
}

QImage dessine_image(const QString& fichier) {
  QImage image(largeur_image_exemple, hauteur_image_exemple, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::black);
  const std::vector<exemple_symbole> symboles = exemples_image(fichier);
  // Two symbols get 150 / 2 = 75 of height each. The minimum of 1 avoids a division by zero for an
  // unknown file name, whose picture stays white.
  const qreal hauteur = qreal(hauteur_image_exemple) / std::max<std::size_t>(symboles.size(), 1);
  for (std::size_t i = 0; i < symboles.size(); ++i) {
    dessine_symbole(p, QRectF(0, hauteur * i, largeur_image_exemple, hauteur), symboles[i]);
  }
  return image;
}

}  // namespace

std::vector<exemple_symbole> exemples_image(const QString& fichier) {
  for (const exemples_codage& e : exemples_codages()) {
    const std::string_view image = transcription::fiche(e.code).image;
    // The picture name is held as a string_view, so it is compared by its length and not as a C
    // string.
    if (fichier != QLatin1StringView(image.data(), static_cast<qsizetype>(image.size()))) continue;
    std::vector<exemple_symbole> symboles;
    for (const exemple& x : e.symboles) symboles.push_back(symbole(e.code, x));
    return symboles;
  }
  const std::vector<ligne_catalogue>& catalogue = catalogue_codages();
  // Reached only when no example row has this picture; Ean 14 has a catalogue row but no
  // symbology, hence its own test.
  if (fichier == catalogue[std::size_t(indice_code_codage(code_ean_14))].image)
    return exemples_ean_14();
  return {};
}

const QImage& image_catalogue(const QString& fichier) {
  // Drawn on the interface thread only; the cache lives as long as the program.
  static QHash<QString, QImage> images;
  auto trouve = images.find(fichier);
  // The result is stored whatever it holds, so a picture drawn without its font, or a blank one,
  // is not drawn again.
  if (trouve == images.end()) trouve = images.insert(fichier, dessine_image(fichier));
  return *trouve;
}

QString famille_police_code_barres(const QString& nom) {
  polices_chargees& c = polices();
  std::lock_guard verrou(c.verrou);
  // Looked up before the failure mark, so a family loaded earlier is still answered after a later
  // failure.
  if (auto f = c.familles.constFind(nom); f != c.familles.cend()) return *f;
  if (c.bibliotheque_illisible) return {};
  if (!c.base) c.base = fonts::database_polices_ouvrir(false, false);
  const std::optional<QString> famille =
      c.base ? sortie::charge_police_bibliotheque(nom, c.base.get()) : std::nullopt;
  if (!famille) {
    c.bibliotheque_illisible = true;
    bibliotheque::debug("Exception dans images_codages : bibliothèque de polices illisible");
    return {};
  }
  c.familles.insert(nom, *famille);
  return *famille;
}

}  // namespace pages::objectif
