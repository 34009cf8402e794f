/*
 * Finds the print size at which the narrow element of a bar code covers a whole number of printer
 * dots, and picks the font that goes with it. maj_dimensionnement sends a change to the dot
 * calculation or to one of two fixed ladders; a success ends in the display methods, which fill
 * aff, switch fonts through services_polices and tell hote, if there is one. Sizes live in
 * separate members per font family, reached through corps_nominal and corps_reel. After a change
 * of ctx.codage, prend_codage has to run before sizing, because the method is chosen by the font
 * prefix it stores.
 */
#include "dimensioning/dimensionnement.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "dimensioning/services_polices.h"
#include "settings/alerte.h"
#include "settings/bibliotheque.h"
#include "settings/debug.h"
#include "transcription/symbologies.h"

namespace dimensionnement {
namespace {

using transcription::gabarit_polices;

using bibliotheque::est_entier;
using bibliotheque::est_presque_entier;
using bibliotheque::formate_nombre;

// A non-breaking space keeps the French quotes, "!" and "?" on the line of the word they go with.
const QString nbsp = QStringLiteral("\u00A0");
// Paragraph break inside a message: the platform's line ends.
QString paragraphe() { return bibliotheque::fins_de_ligne(2); }
QString traditionnelle() {
  return QStringLiteral(
             "Une résolution plus traditionnelle permettrait probablement de "
             "dépasser cette limite") +
         nbsp + u'!';
}
QString traditionnelle_ou_pao() {
  return QStringLiteral(
             "Une résolution plus traditionnelle ou un logiciel de PAO permettraient "
             "probablement de dépasser cette limite") +
         nbsp + u'!';
}
// Ignores case, so software names, font prefixes and button texts match however they are
// capitalised.
bool egal(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
// std::llround takes halves away from zero: 2.5 becomes 3.
entier arrondi(double x) { return static_cast<entier>(std::llround(x)); }

platform::port<services_polices> services_enregistres;

}  // namespace

platform::port<services_polices>& port_services_polices() { return services_enregistres; }

namespace {
// GS1-128 printed with its own fonts (not the Code 128 ones of the "C128" row).
bool polices_ean_128(symbologie codage, bool c128) {
  return transcription::gabarit(codage) == gabarit_polices::ean_128 && !c128;
}
bool polices_itf_14(symbologie codage) {
  return transcription::gabarit(codage) == gabarit_polices::itf_14;
}
QString texte_latin1(std::string_view t) {
  return QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size()));
}
}  // namespace

// The order of a list matters to change_hauteur, which moves by position, and its first entry is
// the fallback of maj_legende_f_codage.
std::vector<entier> corps_nominal_possibles(symbologie codage, entier legende, bool c128) {
  const auto liste = [](std::span<const std::int64_t> corps) {
    return std::vector<entier>(corps.begin(), corps.end());
  };
  const transcription::fiche_symbologie& f = transcription::fiche(codage);
  // GS1-128 with the Code 128 fonts: their sizes without a legend, a legend being added apart.
  if (f.gabarit == gabarit_polices::ean_128 && c128)
    return liste(transcription::fiche(symbologie::code_128_optimise).polices.corps_sans);
  // Index 0 is the row without a legend; another index takes the sizes of the fonts that have one.
  return liste(legende == 0 ? f.polices.corps_sans : f.polices.corps_avec);
}

// Turns an index into a row of the menu. Rule 0 clamps it to the rows, rule 1 sends 2 and above to
// the second row and negatives to the first, rule 2 has a single row, and rule 3 stays on row 1,
// "automatique". With four rows under rule 0, index 3 thus gives 3, 1, 0 or 1 depending on the
// rule.
int legendes_codage::ligne_choisie(entier indice) const {
  switch (regle) {
    case 0: return static_cast<int>(std::clamp<entier>(indice, 0, lignes.size() - 1));
    case 1: return indice < 2 ? static_cast<int>(std::max<entier>(indice, 0)) : 1;
    case 2: return 0;
    default: return 1;
  }
}

legendes_codage legendes_pour(symbologie codage, bool c128) {
  using transcription::legendes_polices;
  const transcription::polices_symbologie& p = transcription::fiche(codage).polices;
  legendes_codage l;
  l.prefixe = texte_latin1(p.prefixe);
  // GS1-128 drawn with the Code 128 fonts takes that family's prefix, the text by which
  // maj_dimensionnement chooses its method.
  if (transcription::gabarit(codage) == gabarit_polices::ean_128 && c128)
    l.prefixe = texte_latin1(transcription::fiche(symbologie::code_128_optimise).polices.prefixe);
  const QString sans = QStringLiteral("sans"), automatique = QStringLiteral("automatique");
  switch (p.legendes) {
    case legendes_polices::ean:
      l.lignes = {sans, legende_standard, legende_reduite, legende_renforcee};
      l.regle = 0;
      break;
    case legendes_polices::deux:
      l.lignes = {sans, automatique};
      l.regle = 1;
      break;
    case legendes_polices::factice:
      l.lignes = {QStringLiteral("factice"), automatique};
      l.regle = 3;
      l.utilisable = false;
      break;
    case legendes_polices::ajoutable:
      l.lignes = {legende_ajoutable};
      l.regle = 2;
      break;
    case legendes_polices::a_ajouter:
      l.lignes = {legende_a_ajouter};
      l.regle = 2;
      break;
  }
  // The letter of each row of the menu; "N" (no legend) for a row without a letter and for
  // the rows the menu does not have.
  for (std::size_t i = 0; i < l.lettres.size(); ++i) {
    const char lettre = i < static_cast<std::size_t>(l.lignes.size()) ? p.lettres[i] : 0;
    // Every entry gets a letter, so nom_police_composee can build a name even for a legend the
    // menu does not offer.
    l.lettres[i] = QString(QLatin1Char(lettre == 0 ? 'N' : lettre));
  }
  return l;
}

// Works in whole micrometres: 13 mils are 330.2, rounded to 330, and the first bound above is
// 346.5, hence SC2. At 10.4 mils, 264.16 rounds to 264 and gets no class, while 26 mils round to
// 660 and still fall in SC9. The bounds are exclusive and must stay in rising order, since the
// first one above the value wins.
QString classe_taille(double largeur_x_mils) {
  const double u = static_cast<double>(arrondi(25.4 * largeur_x_mils));
  if (!(u > 264.16)) return {};
  static const std::array<std::pair<double, const char*>, 10> bornes = {{{283.5, "SC0"},
                                                                         {313.5, "SC1"},
                                                                         {346.5, "SC2"},
                                                                         {379.5, "SC3"},
                                                                         {420.5, "SC4"},
                                                                         {470, "SC5"},
                                                                         {519.5, "SC6"},
                                                                         {577, "SC7"},
                                                                         {635, "SC8"},
                                                                         {660.4, "SC9"}}};
  for (const auto& [borne, classe] : bornes)
    if (u < borne) return QString::fromLatin1(classe);
  return {};
}

// Four of the settings' motives have a counterpart here; the others give nullopt, so the caller
// must test the result before sizing.
std::optional<motif_dimensionnement> motif_de(parametres::motif_maj m) {
  using parametres::motif_maj;
  switch (m) {
    case motif_maj::init: return motif_dimensionnement::init;
    case motif_maj::pref: return motif_dimensionnement::pref;
    case motif_maj::etat: return motif_dimensionnement::etat;
    case motif_maj::codage: return motif_dimensionnement::codage;
    default: return std::nullopt;
  }
}

// The four shared motives borrow the text of parametres, so that both enums name them alike.
QString texte_motif(motif_dimensionnement m) {
  using parametres::motif_maj;
  switch (m) {
    case motif_dimensionnement::init: return parametres::texte_motif(motif_maj::init);
    case motif_dimensionnement::pref: return parametres::texte_motif(motif_maj::pref);
    case motif_dimensionnement::etat: return parametres::texte_motif(motif_maj::etat);
    case motif_dimensionnement::codage: return parametres::texte_motif(motif_maj::codage);
    case motif_dimensionnement::precodage: return QStringLiteral("precodage");
    case motif_dimensionnement::plus: return QStringLiteral("+");
    case motif_dimensionnement::moins: return QStringLiteral("-");
    case motif_dimensionnement::entier: return QStringLiteral("entier");
    case motif_dimensionnement::resolution: return QStringLiteral("resolution");
    case motif_dimensionnement::hauteur: return QStringLiteral("hauteur");
  }
  return {};
}

// False stands for office software, which takes whole font sizes, so this test decides whether a
// fractional result of corps_de is acceptable.
bool contexte::pao() const { return egal(logiciel, QStringLiteral("graphique ou PAO")); }

namespace textes {
// The office texts also suggest layout software, which accepts fractional sizes; for a user who
// already has it, a more usual resolution is what remains to suggest.
QString plus_petit_impossible_bureautique() {
  return QStringLiteral(
             "Dans la résolution courante, un logiciel bureautique qui n'accepte que "
             "les corps entiers ne permet pas d'obtenir de plus petits code-barres.") +
         paragraphe() + traditionnelle_ou_pao();
}
QString plus_petit_impossible() {
  return QStringLiteral(
             "La résolution courante ne permet pas d'obtenir de plus petits "
             "code-barres.") +
         paragraphe() + traditionnelle();
}
// Takes the size already formatted, as affiche_corps leaves it in aff.corps.
QString corps_superieur_acceptable(const QString& corps) {
  return QStringLiteral("En pratique, toute valeur de corps supérieure à ") + corps +
         QStringLiteral(
             " points sera acceptable, les micro-défauts devenant alors négligeables\u00A0!");
}
QString plus_grand_impossible_bureautique() {
  return QStringLiteral(
             "Dans la résolution courante, un logiciel bureautique qui n'accepte que "
             "les corps entiers ne permet pas d'obtenir de plus grands code-barres.") +
         paragraphe() + traditionnelle_ou_pao();
}
QString plus_grand_impossible() {
  return QStringLiteral(
             "La résolution courante ne permet pas d'obtenir de plus grands "
             "code-barres.") +
         paragraphe() + traditionnelle();
}
QString hauteur_impossible_bureautique() {
  return QStringLiteral(
             "Dans la résolution courante, un logiciel bureautique qui n'accepte que "
             "les corps entiers ne permet pas ce changement de hauteur.") +
         paragraphe() + traditionnelle_ou_pao();
}
QString bureautique_impossible() {
  return QStringLiteral(
             "Le choix d'un logiciel bureautique n'est pas ici possible car la "
             "résolution courante nécessite des corps fractionnaires pour obtenir des "
             "code-barres sans micro-défauts.") +
         paragraphe() + traditionnelle();
}
QString question_essayer_pao() {
  return QStringLiteral(
             "La résolution choisie ne peut pas fournir des code-barres sans "
             "micro-défauts") +
         nbsp +
         QStringLiteral("dans un logiciel bureautique qui n'accepte que les corps entiers.") +
         paragraphe() + QStringLiteral("Voulez-vous essayer avec un logiciel de PAO") + nbsp +
         QStringLiteral("ou annuler le choix d'une nouvelle résolution") + nbsp + u'?';
}
QString micro_defauts_inevitables() {
  return QStringLiteral(
             "La résolution choisie ne peut pas fournir des code-barres sans "
             "micro-défauts.") +
         paragraphe() +
         QStringLiteral(
             "Rappel\u00A0: la présence de micro-défauts rend plus difficile la lecture du "
             "code-barre, elle ne la rend pas systématiquement impossible. De plus, par "
             "principe, si la lecture est obtenue, elle le sera sans erreur.") +
         paragraphe() + traditionnelle();
}
QString alerte_pao() {
  return QStringLiteral(
             "Dans le codage et la résolution choisis, un logiciel bureautique, qui "
             "n'accepte que les corps entiers, ne permettra qu'un choix réduit de "
             "dimensions.") +
         paragraphe() + traditionnelle_ou_pao();
}
}  // namespace textes

// ---- family members ----

entier dimensionneur::corps_nominal() const {
  // The two getters and the two setters must test the families in this same order, or a size would
  // be written to one member and read from another. GS1-128 with the Code 128 fonts falls through
  // to the 1D member.
  if (transcription::est_ean_upc(ctx.codage)) return corps_nominal_ean_upc;
  if (polices_itf_14(ctx.codage)) return corps_nominal_ITF;
  if (polices_ean_128(ctx.codage, ctx.c128)) return corps_nominal_GS1_128;
  return corps_nominal_1D;
}
void dimensionneur::definit_corps_nominal(entier n) {
  if (transcription::est_ean_upc(ctx.codage))
    corps_nominal_ean_upc = n;
  else if (polices_itf_14(ctx.codage))
    corps_nominal_ITF = n;
  else if (polices_ean_128(ctx.codage, ctx.c128))
    corps_nominal_GS1_128 = n;
  else
    corps_nominal_1D = n;
}
double dimensionneur::corps_reel() const {
  if (transcription::est_ean_upc(ctx.codage)) return corps_reel_ean_upc;
  // These fonts have a single size: the real size is the nominal one, and definit_corps_reel
  // ignores what it is given.
  if (polices_itf_14(ctx.codage)) return static_cast<double>(corps_nominal_ITF);
  if (polices_ean_128(ctx.codage, ctx.c128)) return static_cast<double>(corps_reel_GS1_128);
  return corps_reel_1D;
}
void dimensionneur::definit_corps_reel(double r) {
  // GS1-128 keeps a whole real size, so a fraction is dropped: 59.9 is stored as 59.
  if (transcription::est_ean_upc(ctx.codage))
    corps_reel_ean_upc = r;
  else if (polices_itf_14(ctx.codage))
    return;
  else if (polices_ean_128(ctx.codage, ctx.c128))
    corps_reel_GS1_128 = static_cast<entier>(std::trunc(r));
  else
    corps_reel_1D = r;
}

// Refreshes the font prefix and the legend letters from ctx; the sizes are left as they are.
void dimensionneur::prend_codage() {
  const legendes_codage l = legendes_pour(ctx.codage, ctx.c128);
  entete_nom_polices = l.prefixe;
  legendes_possibles = l.lettres;
}

bool dimensionneur::maj_dimensionnement(motif_dimensionnement motif) {
  if (egal(entete_nom_polices, QStringLiteral("ITF"))) return maj_dimensionnement_ITF(motif);
  if (egal(entete_nom_polices, QStringLiteral("Ean128"))) return maj_dimensionnement_GS1_128(motif);
  return maj_dimensionnement_1D(motif);
}

// ---- one-dimensional sizing ----

entier dimensionneur::k() const { return transcription::est_ean_upc(ctx.codage) ? 4 : 3; }
// Limits in mils. For EAN/UPC, divided by the 0.13 used in affiche_largeur_x_et_facteur, 10.4 is a
// factor of 80 % and 26 one of 200 %. For the other codes x_maxi returns 0, which means no upper
// limit.
double dimensionneur::x_mini() const { return transcription::est_ean_upc(ctx.codage) ? 10.4 : 7.5; }
double dimensionneur::x_maxi() const { return transcription::est_ean_upc(ctx.codage) ? 26.0 : 0.0; }

// Dots covered by the narrow element at the present size, possibly a fraction. At the nominal size
// and 300 dots per inch this is k(), 4 for EAN/UPC and 3 otherwise; at 600 it doubles. It depends
// on the ratio of real to nominal size, so scaling both alike leaves it unchanged.
double dimensionneur::points_actuels() const {
  return static_cast<double>(k()) * corps_reel() * ctx.resolution /
         (static_cast<double>(corps_nominal()) * 300.0);
}
// The inverse of points_actuels: the real size that gives exactly d dots. For EAN/UPC with nominal
// size 30 at 300 dots per inch, 4 dots need 4 * 30 * 300 / (300 * 4) = 30, and 5 dots need 37.5.
double dimensionneur::corps_de(entier d) const {
  return static_cast<double>(d * corps_nominal() * 300) /
         (ctx.resolution * static_cast<double>(k()));
}
// Width in mils, thousandths of an inch: 4 dots at 300 per inch make 13.33.
double dimensionneur::x_de(entier d) const {
  return static_cast<double>(d) * 1000.0 / ctx.resolution;
}

// Steps from a, itself not tested, to the next dot count whose font size the software accepts; 0
// means there is none. For EAN/UPC with nominal size 30 at 300 dots per inch, going up from 4 in
// office software refuses 5 (size 37.5) and returns 6 (size 45); layout software takes 5.
entier dimensionneur::nb_points_suivant(entier a, entier pas) const {
  for (;;) {
    a += pas;
    // Gives the upward search an end when no whole size turns up: 60 dots at 300 per inch make 200
    // mils and are still tried, 61 are not.
    if (pas > 0 && static_cast<double>(a) * 1000.0 / ctx.resolution > 200.0) a = 0;
    // Going down from 1 (or from below) there is nothing left to try.
    if (a <= 0) return 0;
    if (ctx.pao()) return a;
    if (est_presque_entier(corps_de(a))) return a;
  }
}

// Usable dot count nearest to the present size, or 0 when neither direction has one. For EAN/UPC
// with nominal size 30, real size 36 and 300 dots per inch, 4.8 dots lie between 4 and 5 in layout
// software: sizes 30 and 37.5 are 6 and 1.5 away, so 5 wins. Office software has 4 and 6, sizes 30
// and 45, and takes 4.
entier dimensionneur::mini() const {
  const double t = points_actuels();
  const double r = corps_reel();
  // A size that already fits is kept, so repeated updates do not make it drift.
  if (est_entier(t) && !ctx.pao() && est_presque_entier(r)) return arrondi(t);
  const entier f = static_cast<entier>(std::floor(t));
  const entier haut = nb_points_suivant(f, +1);
  // Starting from f + 1 makes f itself the first candidate downwards, so a whole t can stay where
  // it is.
  const entier bas = nb_points_suivant(f + 1, -1);
  const double maxi = x_maxi(), minim = x_mini();
  // A limit counts against a candidate as long as largeur_x_statut does not record it as crossed;
  // after that, a code beyond the limit is not pulled back by this test.
  const bool haut_au_dela = haut >= 1 && maxi > 0 && x_de(haut) > maxi && largeur_x_statut < 1;
  const bool bas_en_dessous = bas >= 1 && x_de(bas) < minim && largeur_x_statut >= 0;
  if (haut < 1) return bas;
  if (bas < 1) return haut;
  const double g = corps_de(haut) - r, j = r - corps_de(bas);
  const entier plus_proche = j > g ? haut : bas;
  // With one candidate outside its limit the other is taken, even if it is farther. With both
  // outside, or neither, the distance decides, and a tie goes to the smaller.
  if (haut_au_dela) return bas_en_dessous ? plus_proche : bas;
  return bas_en_dessous ? haut : plus_proche;
}

QString dimensionneur::question_accord(motif_dimensionnement motif, const QString& genre, double x,
                                       double limite) const {
  const bool maxi = genre == QStringLiteral("maxi");
  const QString sens_x = maxi ? QStringLiteral("+") : QStringLiteral("-");
  const QString sens_limite_mm = maxi ? QStringLiteral("-") : QStringLiteral("+");
  // Both figures arrive in mils; unit 0 shows millimetres, so the EAN/UPC minimum of 10.4 is 25.4
  // * 10.4 / 1000 = 0.26416 before it is formatted to three places.
  auto figure = [&](double v, const QString& sens) {
    if (ctx.unite == 0) return formate_nombre(25.4 * v / 1000.0, 3, sens) + QStringLiteral(" mm");
    return formate_nombre(v, 2, sens) + QStringLiteral(" mill");
  };
  QString q = QStringLiteral("Ce changement ");
  if (motif == motif_dimensionnement::resolution)
    q += QStringLiteral("de résolution d'impression ");
  else if (motif == motif_dimensionnement::entier)
    q += QStringLiteral("pour un type de logiciel n'acceptant que les corps entiers ");
  else
    q += QStringLiteral("de grandeur ");
  q += QStringLiteral("va amener une largeur élémentaire «") + nbsp + u'X' + nbsp +
       QStringLiteral("» de ") + figure(x, sens_x);
  q += QStringLiteral(" alors que la ") +
       (maxi ? QStringLiteral("valeur maximum ") : QStringLiteral("valeur minimum ")) +
       QStringLiteral("est de ") + figure(limite, ctx.unite == 0 ? sens_limite_mm : sens_x);
  q += QStringLiteral(" dans ce codage.") + paragraphe();
  q += QStringLiteral(
      "Voulez-vous franchir cette limite pour obtenir un code-barre hors standard "
      "et peut-être illisible par un lecteur classique");
  if (motif == motif_dimensionnement::entier)
    q += QStringLiteral(" ou annuler le choix d'un logiciel bureautique") + nbsp + u'?' +
         paragraphe() + traditionnelle();
  else
    q += nbsp + u'?';
  return q;
}

bool dimensionneur::accord_operateur_x(motif_dimensionnement motif, const QString& genre, double x,
                                       double limite) {
  return bibliotheque::port_alerte().get().proposition_ok_annuler(
      question_accord(motif, genre, x, limite), true, QStringLiteral("x_out"), 0);
}

// Picks a way to find the dot count d from the reason for the update, then derives the width and
// the real size from d. False means that the sizes were left as they were, though the software
// choice may have moved to layout software. In mode aucun no count is sought: the display is
// refreshed and the result is true.
bool dimensionneur::maj_dimensionnement_1D(motif_dimensionnement motif) {
  enum class mode { aucun, garder, pas, plus_proche };
  mode m = mode::aucun;
  bool accord = false;
  entier pas = 0;
  switch (motif) {
    case motif_dimensionnement::init:
    case motif_dimensionnement::etat:
    case motif_dimensionnement::pref: m = mode::garder; break;
    case motif_dimensionnement::precodage:
      // A whole size already suits office software; a fractional one has to be searched again.
      m = est_entier(corps_reel()) ? mode::aucun : mode::plus_proche;
      break;
    case motif_dimensionnement::codage: m = mode::plus_proche; break;
    case motif_dimensionnement::plus:
    case motif_dimensionnement::moins:
      m = mode::pas;
      pas = motif == motif_dimensionnement::plus ? 1 : -1;
      // accord marks the changes for which crossing a width limit is put to the user; without it
      // the limit is passed silently and just recorded in largeur_x_statut.
      accord = true;
      break;
    case motif_dimensionnement::entier:
      m = est_entier(corps_reel()) ? mode::aucun : mode::plus_proche;
      accord = true;
      break;
    case motif_dimensionnement::resolution:
    case motif_dimensionnement::hauteur:
      m = mode::plus_proche;
      accord = true;
      break;
  }
  // A resolution or nominal size of 0 or less would divide by zero: nothing can be sized.
  if (m != mode::aucun && (!(ctx.resolution > 0) || corps_nominal() <= 0)) return false;

  entier d = 0;
  const double r = corps_reel(), n = static_cast<double>(corps_nominal());
  if (m == mode::garder) {
    // Rounds the size in force to whole dots: 3.2 becomes 3. A size so small that it rounds to 0
    // falls back to k() dots, which is the nominal size at 300 dots per inch.
    d = arrondi(points_actuels());
    if (d == 0) d = k();
  } else if (m == mode::pas) {
    d = nb_points_suivant(arrondi(points_actuels()), pas);
    if (d == 0) {
      auto& alerte = bibliotheque::port_alerte().get();
      if (pas < 0) {
        // Above the nominal size a refusal is explained by a message; from the nominal size down a
        // beep is enough.
        if (r > n)
          alerte.message(ctx.pao() ? textes::plus_petit_impossible()
                                   : textes::plus_petit_impossible_bureautique(),
                         QStringLiteral("-_out"), 1);
        else
          bibliotheque::bips(1);
      } else if (r > 10 * n) {
        alerte.message(textes::corps_superieur_acceptable(aff.corps), QStringLiteral("+_out"), 1);
      } else {
        alerte.message(ctx.pao() ? textes::plus_grand_impossible()
                                 : textes::plus_grand_impossible_bureautique(),
                       QStringLiteral("+_out"), 1);
      }
      return false;
    }
  } else if (m == mode::plus_proche) {
    d = mini();
    if (d == 0) {
      auto& alerte = bibliotheque::port_alerte().get();
      if (motif == motif_dimensionnement::hauteur) {
        alerte.message(textes::hauteur_impossible_bureautique(), {}, 0);
        return false;
      }
      // No question is asked here, as when maj_legende_f_codage calls and ignores the result: with
      // layout software, the fractional size already set is acceptable.
      if (motif == motif_dimensionnement::precodage) {
        if (hote) hote->choisit_logiciel_pao();
        ctx.logiciel = QStringLiteral("graphique ou PAO");
        return false;
      }
      if (motif == motif_dimensionnement::entier) {
        alerte.message(textes::bureautique_impossible(), {}, 0);
        return false;
      }
      if (motif == motif_dimensionnement::resolution) {
        if (ctx.pao()) {
          alerte.message(textes::micro_defauts_inevitables(), {}, 0);
          return false;
        }
        const QString reponse = alerte.proposition_multi_boutons(textes::question_essayer_pao(),
                                                                 textes::bouton_essayer_pao,
                                                                 textes::bouton_annuler, {}, {});
        if (egal(reponse, textes::bouton_annuler)) return false;
        if (hote) hote->choisit_logiciel_pao();
        ctx.logiciel = QStringLiteral("graphique ou PAO");
        // Searched again under the new setting, in which a fractional size no longer rules out a
        // dot count.
        d = mini();
        if (d == 0) {
          alerte.message(textes::micro_defauts_inevitables(), {}, 0);
          return false;
        }
      } else {
        // The motive left at this point is codage; the others that use this mode were handled
        // above.
        bibliotheque::debug(
            QStringLiteral("erreur en maj_dimensionnement_1D : comment = ") + texte_motif(motif),
            false);
        return false;
      }
    }
  }

  double x = 0;
  if (d >= 1) {
    x = x_de(d);
    // largeur_x_statut holds -1, 0 or 1 for a width below, within or above the limits, and the
    // question comes at the crossing, not at each step beyond it. For EAN/UPC at 300 dots per
    // inch, stepping down to 3 dots gives 10 mils and asks, the minimum being 10.4; a further step
    // to 2 dots does not ask again.
    if (x < x_mini()) {
      if (largeur_x_statut != -1) {
        if (accord && !accord_operateur_x(motif, QStringLiteral("mini"), x, x_mini())) return false;
        largeur_x_statut = -1;
      }
    } else if (x_maxi() > 0 && x > x_maxi()) {
      if (largeur_x_statut < 1) {
        if (accord && !accord_operateur_x(motif, QStringLiteral("maxi"), x, x_maxi())) return false;
        largeur_x_statut = 1;
      }
    } else {
      largeur_x_statut = 0;
    }
    // Stored after any agreement, so that a refusal leaves both size and status as they were.
    definit_corps_reel(corps_de(d));
  }
  termine_1D(d >= 1, x);
  return true;
}

void dimensionneur::termine_1D(bool x_calcule, double x) {
  // x is 0 when no count was sought, and storing it would erase the width in force.
  if (x_calcule) {
    largeur_x = x;
    affiche_largeur_x_et_facteur();
  }
  affiche_corps();
  affiche_charge_police_courante();
  if (hote) hote->maj_affichage_w_sortie();
}

// ---- ladders ----

namespace {
// The motifs on which a ladder takes its size again as it stands.
bool echelle_reprise(motif_dimensionnement motif) {
  // Apart from these and the two steps, a motive makes a ladder return false: its sizes do not
  // follow the resolution or the kind of software.
  return motif == motif_dimensionnement::codage || motif == motif_dimensionnement::etat ||
         motif == motif_dimensionnement::pref;
}
}  // namespace

void dimensionneur::apres_echelle() {
  // The order matters: the font step may write the prescription again, from the factor and size
  // texts filled just before it.
  affiche_largeur_x_et_facteur();
  affiche_corps();
  affiche_charge_police_courante();
  if (hote) hote->maj_affichage_w_sortie();
}

// The ladder goes through nominal sizes 56 to 60, with an equal real size after each step, then
// stays on nominal 90 while the real size moves from 59 to 108. Up from 60 leads to 90 with a real
// size of 59, and down from there leads back to 60.
bool dimensionneur::maj_dimensionnement_GS1_128(motif_dimensionnement motif) {
  entier& n = corps_nominal_GS1_128;
  entier& r = corps_reel_GS1_128;
  if (motif == motif_dimensionnement::plus) {
    if (n >= 56 && n <= 59) {
      ++n;
      r = n;
    } else if (n == 60) {
      n = 90;
      r = 59;
    } else if (n == 90) {
      if (r >= 108) {
        bibliotheque::bips(1);
        return false;
      }
      ++r;
    } else {
      return false;
    }
  } else if (motif == motif_dimensionnement::moins) {
    if (n == 56) {
      bibliotheque::bips(1);
      return false;
    }
    if (n >= 57 && n <= 60) {
      --n;
      r = n;
    } else if (n == 90) {
      if (r > 59) {
        --r;
      } else {
        n = 60;
        r = 60;
      }
    } else {
      return false;
    }
  } else if (!echelle_reprise(motif)) {
    return false;
  }
  switch (n) {
    case 56: facteur_taille = 25; break;
    case 57: facteur_taille = 30; break;
    case 58: facteur_taille = 40; break;
    case 59: facteur_taille = 50; break;
    case 60: facteur_taille = 60; break;
    // On the last nominal size the factor follows the real size: 59 gives 65.6 %, 90 gives 100 %
    // and 108 gives 120 %.
    case 90: facteur_taille = static_cast<double>(r * 100) / 90.0; break;
    default: break;
  }
  // A factor of 100 % is a width of 1 mm: 100 / 2.54 = 39.37 mils.
  largeur_x = facteur_taille / 2.54;
  largeur_x_statut = 0;
  apres_echelle();
  return true;
}

bool dimensionneur::maj_dimensionnement_ITF(motif_dimensionnement motif) {
  // The sizes must stay in rising order with 75 and 144 at the ends: the tests on these two values
  // are what keeps position - 1 and position + 1 inside the array.
  static const std::array<entier, 7> echelle = {75, 84, 96, 108, 120, 132, 144};
  entier& n = corps_nominal_ITF;
  const auto position = std::find(echelle.begin(), echelle.end(), n);
  if (motif == motif_dimensionnement::plus) {
    if (position == echelle.end())
      n = 120;
    else if (n == 144) {
      bibliotheque::bips(1);
      return false;
    } else
      n = *(position + 1);
  } else if (motif == motif_dimensionnement::moins) {
    if (position == echelle.end())
      n = 120;
    else if (n == 75) {
      bibliotheque::bips(1);
      return false;
    } else
      n = *(position - 1);
  } else if (!echelle_reprise(motif)) {
    return false;
  }
  // Catches a size that is not on the ladder when the update merely takes it again; 120 is the
  // size of factor 100 %.
  if (std::find(echelle.begin(), echelle.end(), n) == echelle.end()) n = 120;
  // The width in mils is a third of the size, and 40 mils make 100 %: 75 gives 25 mils and 62.5 %,
  // 144 gives 48 mils and 120 %.
  largeur_x = static_cast<double>(n) / 3.0;
  facteur_taille = largeur_x / 40.0 * 100.0;
  largeur_x_statut = 0;
  apres_echelle();
  return true;
}

// ---- heights and displays ----

void dimensionneur::change_hauteur(sens_hauteur sens) {
  // Moves to another nominal size while trying to keep the bar width. l1 is the list the present
  // size is looked up in and l the one the new size comes from; turning a legend on or off keeps
  // the position and changes the list, plus and moins do the opposite.
  const int i = ctx.legende_choisie;
  std::vector<entier> l1;
  if (sens == sens_hauteur::vers_legende)
    l1 = corps_nominal_possibles(ctx.codage, 0, ctx.c128);
  else if (sens == sens_hauteur::vers_sans_legende)
    l1 = corps_nominal_possibles(ctx.codage, 1, ctx.c128);
  else if (transcription::gabarit(ctx.codage) == gabarit_polices::ean_128)
    l1 = corps_nominal_possibles(symbologie::code_128_optimise, i);
  else
    l1 = corps_nominal_possibles(ctx.codage, i, ctx.c128);
  const auto trouve = std::find(l1.begin(), l1.end(), corps_nominal());
  // A size that is not in the list counts as the first one.
  std::size_t k_pos = trouve == l1.end() ? 0 : static_cast<std::size_t>(trouve - l1.begin());
  std::vector<entier> l;
  bool refuse = false;
  switch (sens) {
    case sens_hauteur::vers_legende: l = corps_nominal_possibles(ctx.codage, 1, ctx.c128); break;
    case sens_hauteur::vers_sans_legende:
      l = corps_nominal_possibles(ctx.codage, 0, ctx.c128);
      break;
    case sens_hauteur::plus:
      l = l1;
      if (k_pos + 1 < l1.size())
        ++k_pos;
      else
        refuse = true;
      break;
    case sens_hauteur::moins:
      l = l1;
      if (k_pos > 0)
        --k_pos;
      else
        refuse = true;
      break;
  }
  // The lists with and without a legend may differ in length, so a position found in one is
  // checked against the other before use.
  if (refuse || k_pos >= l.size()) {
    bibliotheque::bips(1);
    return;
  }
  const double r = corps_reel();
  const entier n = corps_nominal();
  definit_corps_nominal(l[k_pos]);
  // The same ratio of real to nominal size gives the same dots: when the nominal size goes from 24
  // to 30, a real size of 48 becomes 60.
  definit_corps_reel(static_cast<double>(l[k_pos]) * r / static_cast<double>(n));
  // Office software needs a whole size, and finding one can shift the width. When none is found or
  // the user refuses the new width, both old sizes are put back.
  if (!ctx.pao() && !est_entier(corps_reel())) {
    if (!maj_dimensionnement(motif_dimensionnement::hauteur)) {
      definit_corps_reel(r);
      definit_corps_nominal(n);
      return;
    }
  }
  affiche_charge_police_courante();
  affiche_corps();
  if (hote) hote->maj_affichage_w_sortie();
}

void dimensionneur::affiche_largeur_x_et_facteur() {
  if (ctx.unite == 0) {
    // Mils to hundredths of a millimetre: 13.33 gives 33.86, rounded to 34, shown as 0.34.
    const double v = static_cast<double>(arrondi(25.4 * largeur_x / 10.0)) / 100.0;
    aff.largeur_x = formate_nombre(v, 2, QStringLiteral("="));
  } else {
    const double v = static_cast<double>(arrondi(10.0 * largeur_x)) / 10.0;
    aff.largeur_x = formate_nombre(v, 1, QStringLiteral("="));
  }
  if (transcription::gabarit(ctx.codage) == gabarit_polices::ean)
    aff.classe_taille = classe_taille(largeur_x);
  aff.hors_standard = largeur_x_statut == -1 || largeur_x_statut == 1;
  if (transcription::a_facteur_de_taille(ctx.codage)) {
    aff.facteur = est_presque_entier(facteur_taille)
                      ? formate_nombre(facteur_taille, 0, QStringLiteral("="))
                      : formate_nombre(facteur_taille, 1, QStringLiteral("="));
  } else if (transcription::est_ean_upc(ctx.codage)) {
    // For EAN/UPC 13 mils make 100 %, so 4 dots at 300 per inch, 13.33 mils, show 102.6. The
    // ladders set their factor themselves before they come here.
    facteur_taille = largeur_x / 0.13;
    aff.facteur = formate_nombre(facteur_taille, 1, QStringLiteral("="));
  }
}

double dimensionneur::corps_affiche() const {
  // Goes through the formatted text so that the number is the one the user reads, rounding
  // included.
  return bibliotheque::val_decimal(
      formate_nombre(corps_reel(), ctx.pao() ? 2 : 0, QStringLiteral("=")));
}

void dimensionneur::affiche_corps() {
  aff.corps = formate_nombre(corps_reel(), ctx.pao() ? 2 : 0, QStringLiteral("="));
  affiche_prescription();
}

void dimensionneur::affiche_prescription() {
  // Built from the texts already in aff, so it has to be written again whenever the size or the
  // font name changes.
  const QString fin = QStringLiteral(" en corps ") + aff.corps + nbsp + u'!';
  if (polices_itf_14(ctx.codage) || polices_ean_128(ctx.codage, ctx.c128))
    aff.prescription = QStringLiteral("Pour obtenir un facteur de taille de ") + aff.facteur +
                       QStringLiteral(" %, utilisez la police ") + aff.police + fin;
  else
    aff.prescription =
        QStringLiteral("Pour éviter les micro-défauts d'impression, utilisez la police ") +
        aff.police + fin;
}

QString dimensionneur::nom_police_composee() const {
  // Brings the index within the four letters used. Prefix Ean128, nominal size 60 and letter N
  // make Ean128T60N.
  const int i = std::clamp(ctx.legende_choisie, 0, 3);
  return entete_nom_polices + u'T' + QString::number(corps_nominal()) + legendes_possibles[i];
}

void dimensionneur::affiche_charge_police_courante() {
  const QString nom = nom_police_composee();
  // A change of real size alone keeps the same font, and then there is nothing to load or
  // announce.
  if (egal(nom, aff.police)) return;
  services_polices& polices = port_services_polices().get();
  QString a_installer, a_desinstaller;
  entier destination = statut_ne_pas_installer;
  bool active = false;
  // An empty name marks the first font: the list of active fonts is refreshed and the launch
  // setting decides on an install. Later changes follow the running settings and also need
  // ctx.cb_police_cb.
  if (aff.police.isEmpty()) {
    polices.maj_t_polices_actives();
    active = polices.police_active(nom);
    if (polices.statut_lancement() != statut_ne_pas_installer && !active) {
      a_installer = nom;
      destination = polices.statut_lancement();
    }
  } else {
    if (polices.statut_fonctionnement_desinstaller() && police_courante_installee)
      a_desinstaller = aff.police;
    active = polices.police_active(nom);
    if (polices.statut_fonctionnement_installer() != statut_ne_pas_installer && ctx.cb_police_cb &&
        !active) {
      a_installer = nom;
      destination = polices.statut_fonctionnement_installer();
    }
  }
  // Set before the services are called, so that police_recue, should it come during a call, checks
  // the new font.
  aff.police = nom;
  affiche_prescription();
  // With no font to install or remove there is no update to wait for, and the host is told at
  // once.
  if (a_installer.isEmpty() && a_desinstaller.isEmpty()) {
    police_courante_installee = active;
    if (hote) hote->maj_depuis_police();
    return;
  }
  attente_police = true;
  if (hote) hote->debut_attente_police();
  if (!a_desinstaller.isEmpty())
    polices.desinstalle_police(a_desinstaller, a_installer.isEmpty() ? 5 : 6);
  if (!a_installer.isEmpty())
    polices.installe_police(a_installer, destination, ctx.lancement_termine ? 4 : 3);
  // An install or uninstall that stopped early may not have sent the "police" update: the page
  // and the output windows would stay disabled. End the wait here in that case.
  if (attente_police && hote) hote->maj_depuis_police();
  attente_police = false;
}

void dimensionneur::police_recue() {
  attente_police = false;
  // Asks the services for the font's present state instead of assuming that the install succeeded.
  police_courante_installee = port_services_polices().get().police_active(aff.police);
}

void dimensionneur::maj_legende_f_codage() {
  const int r = ctx.legende_choisie;
  const std::vector<entier> l = corps_nominal_possibles(ctx.codage, r, ctx.c128);
  const entier v = corps_nominal();
  auto dans = [&](entier c) { return std::find(l.begin(), l.end(), c) != l.end(); };
  const bool ean = transcription::est_ean_upc(ctx.codage);
  // A size the new list also has is kept. Otherwise turning the legend on adds 12 and turning it
  // off takes 12 away, with a correction for EAN/UPC: 12 + 12 = 24 becomes 30, and 24 - 12 = 12
  // becomes 18. A result missing from the list gives way to its first size, so the list must not
  // be empty.
  if (!dans(v)) {
    if (r > 0) {
      if (indice_legende == 0) {
        entier c = v + 12;
        if (c == 24 && ean) c = 30;
        definit_corps_nominal(dans(c) ? c : l.front());
      }
      // Also reached when a legend was already on, so that a 24 left by another code becomes 30
      // for EAN/UPC.
      if (ean && corps_nominal() == 24) definit_corps_nominal(30);
    } else if (indice_legende > 0) {
      entier c = v - 12;
      if (c == 12 && ean) c = 18;
      definit_corps_nominal(dans(c) ? c : l.front());
      if (ean && corps_nominal() == 12) definit_corps_nominal(18);
    }
  }
  // Kept for the next call, which has to know whether the legend was on before.
  indice_legende = r;
  if (corps_nominal() != v) {
    // Scaled like the nominal size to keep the bar width; 24 to 30 turns 48 into 60. Office
    // software may then need a whole size, which the precodage update looks for.
    definit_corps_reel(corps_reel() * static_cast<double>(corps_nominal()) /
                       static_cast<double>(v));
    if (!ctx.pao()) maj_dimensionnement(motif_dimensionnement::precodage);
  }
}

// Returns true when the warning was shown. Codes with a size factor of their own are left out.
bool dimensionneur::alerte_resolution_prefere_PAO() {
  if (transcription::a_facteur_de_taille(ctx.codage)) return false;
  // A multiple of 100 dots per inch, or of 300 for EAN/UPC, gives whole dots at the nominal size
  // and brings no warning: 600 / 300 = 2 passes, while 203 / 100 = 2.03 warns.
  const double pas = transcription::est_ean_upc(ctx.codage) ? 300.0 : 100.0;
  if (est_entier(ctx.resolution / pas)) return false;
  bibliotheque::port_alerte().get().message(textes::alerte_pao(), QStringLiteral("pref_pao"), 0);
  return true;
}

}  // namespace dimensionnement
