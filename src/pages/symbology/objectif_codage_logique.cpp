/*
 * Builds the symbology catalogue and the menus that choose from it, and resolves a choice back to
 * a catalogue row. The catalogue is made once from the transcriber's records, with one extra row
 * for Ean 14, which is a number format and not a symbology. The four submenus, by name, family,
 * usage and keyword, hold only texts, and indice_choix turns the chosen entry into a row index by
 * its name. The names are thus the link between menus and catalogue, compared without regard to
 * letter case. valide_codage then decides whether a name can be used for a transcription.
 */
#include "pages/symbology/objectif_codage_logique.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "transcription/symbologies.h"

namespace pages::objectif {
namespace {

using transcription::symbologie;

// The name of a symbology, as the catalogue shows it.
QString nom_de(symbologie s) {
  // The length is passed explicitly, since a string_view does not promise a terminating zero.
  const std::string_view n = transcription::nom(s);
  return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
}
QString texte(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// A symbology's name where the tables below want a C string: the table's names are literals.
const char* n(symbologie s) { return transcription::nom(s).data(); }

// "Ean 14", a number format that two symbologies carry, has a catalogue row of its own.
const char* const nom_ean_14 = "Ean 14";

// The fields follow the order of ligne_catalogue, the same order in which the Ean 14 row is
// written out by hand below.
ligne_catalogue ligne_de(symbologie s) {
  const transcription::fiche_symbologie& f = transcription::fiche(s);
  return {nom_de(s),     transcription::numero(s), texte(f.image),  texte(f.web),
          texte(f.note), texte(f.usage),           texte(f.contenu)};
}

const std::vector<ligne_catalogue>& lignes() {
  // Built at the first call and constant afterwards, so row indexes and references to rows stay
  // valid for the life of the program.
  static const std::vector<ligne_catalogue> t = [] {
    // Each symbology at its rank; "Ean 14" in the place left.
    std::vector<std::optional<ligne_catalogue>> rangs(transcription::nombre_symbologies + 1);
    for (const transcription::fiche_symbologie& f : transcription::symbologies()) {
      // The rank decides the row, whatever the order of the records. A rank beyond the last place
      // throws through at(). Two records with the same rank would overwrite each other and leave a
      // second place empty.
      rangs.at(static_cast<std::size_t>(f.rang_catalogue)) = ligne_de(f.code);
    }
    std::vector<ligne_catalogue> l;
    for (std::optional<ligne_catalogue>& r : rangs) {
      // A filled place is moved out and the loop goes on; an empty one falls through to the Ean 14
      // row. The ranks therefore have to be distinct and leave exactly one gap, which is where Ean
      // 14 appears.
      if (r) {
        l.push_back(std::move(*r));
        continue;
      }
      // This row carries the code code_ean_14, which valide_codage refuses with an explanation, so
      // it can be consulted but not transcribed.
      l.push_back(
          {nom_ean_14, code_ean_14, "ean_14.png", "choisir/choisir_ean14.html",
           "Ean 14 n'est pas un codage\u00A0!\rVous devez choisir entre\u00A0:\rITF 14 (image du haut) et\rEan 128 / GS1 128 (image du bas)",
           "Ean 14 n'est pas un code-barres. C'est un nombre de 14 chiffres qui peut être exprimé par deux types de code-barres\u00A0:\r- soit ITF 14\u00A0;\r- soit Ean 128 / GS1 128.\rCe nombre est significatif d'un produit de grande consommation ou d'un sur-emballage d'un tel produit, tel que carton d'expédition, palette ou container.",
           "Ean 14 n'est pas un code-barres mais un nombre de 14 chiffres\u00A0:\r- 1 chiffre d'extension du numéro de produit\u00A0;\r- 12 chiffres constitutifs d'un numéro de produit\u00A0;\r- 1 chiffre-caractère de contrôle.\rAttention, en Ean/GS1 128, ce nombre doit être précédé d'un identifiant de données 01 ou 02\u00A0!"});
    }
    return l;
  }();
  return t;
}

const std::vector<std::pair<QString, QString>>& paires_recherche() {
  using codages = std::vector<const char*>;
  using enum symbologie;
  // Kept grouped for ease of writing; the function flattens it at the end to one pair for each
  // target.
  struct mot_clef {
    const char* mot;
    codages cibles;
  };
  // By keyword, in menu order: each keyword with the codings it leads to.
  static const std::vector<std::pair<QString, QString>> t = [] {
    // The codings that several keywords lead to: the Code 128 symbologies of the standards, Ean
    // and Upc, the Code 39 family, the 2 of 5 family, the GS1 numbers.
    const codages jeux_128 = {n(code_128_optimise), n(code_128_jeu_b), n(code_128_jeu_c),
                              n(ean_128)};
    // Shared by the norms that cover these four symbologies; a change here alters every keyword
    // that uses the list.
    const codages ean_upc = {n(ean_13), n(ean_8), n(upc_a), n(upc_e)};
    const codages famille_39 = {n(code_39), n(cip_39), n(pzn), n(italian_pharmacode)};
    const codages deux_parmi_cinq = {n(code_2de5_entrelace), n(code_2de5_non_entrelace), n(itf_14)};
    // The order of a list is the order of the entries under its keyword, here with Ean 14 in the
    // middle.
    const codages gs1 = {n(ean_128), n(ean_13), nom_ean_14, n(ean_8), n(itf_14)};
    // The targets have to be catalogue names, because the chosen pair is resolved by name: a
    // misspelt one would give index -1. Hence the use of n() and nom_ean_14 instead of literals.
    const std::vector<mot_clef> mots = {
        {"0305 JIS X", {n(isbn)}},
        {"0306 JIS X", {n(ean_13)}},
        {"0531 JIS X", {n(ean_128)}},
        {"128",
         {n(code_128_optimise), n(code_128_jeu_a), n(code_128_jeu_b), n(code_128_jeu_c),
          n(ean_128)}},
        {"14", {nom_ean_14, n(itf_14)}},
        {"15417 CEI/IEC/ISO", jeux_128},
        {"15418 CEI/IEC/ISO", {n(ean_128)}},
        {"15420 CEI/IEC/ISO", ean_upc},
        {"16388 CEI/IEC/ISO", famille_39},
        {"2108  ISO,NF", {n(isbn)}},
        {"24723 CEI/IEC/ISO", ean_upc},
        {"2/5", deux_parmi_cinq},
        {"2 of 5", deux_parmi_cinq},
        {"2 parmi 5", deux_parmi_cinq},
        {"2/7", {n(codabar)}},
        {"2 of 7", {n(codabar)}},
        {"2 parmi 7", {n(codabar)}},
        {"3297 CEI/DIN/IEC/ISO/NF", {n(ean_13)}},
        {"3/9", famille_39},
        {"3 of 9", famille_39},
        {"3 parmi 9", famille_39},
        {"41-008 Z", {n(ean_13), n(ean_8)}},
        {"41-100 Z", {n(ean_13)}},
        {"63-300-4 Z", jeux_128},
        {"63-300-7 Z", {n(codabar)}},
        {"63-300-9 Z", ean_upc},
        {"797 EN DIN/NF", ean_upc},
        {"798 EN DIN/NF", {n(codabar)}},
        {"799 EN DIN/NF", jeux_128},
        {"800 EN DIN/NF", famille_39},
        {"801 EN DIN/NF", {n(code_2de5_entrelace)}},
        {"ACL 128", {n(cip_128)}},
        {"ACL 13", {n(cip_39), n(cip_128), n(ean_13)}},
        {"ACL 39", {n(cip_39)}},
        {"ACL 7", {n(cip_39)}},
        {"AFNIL", {n(isbn)}},
        {"AFFSAP", {n(cip_39)}},
        {"AIAG", {n(code_128_jeu_b), n(code_39)}},
        {"Ames", {n(codabar)}},
        {"AM", {n(code_128_jeu_c)}},
        {"AMM", {n(cip_39)}},
        {"Anker", {n(msi)}},
        {n(apb), {n(apb)}},
        {n(cip_128), {n(cip_128)}},
        {"CIP 13", {n(cip_39), n(cip_128)}},
        {n(cip_39), {n(cip_39)}},
        {"CIP 7", {n(cip_39), n(cip_hr)}},
        {"CNK", {n(apb)}},
        {"DUN", {n(ean_128), n(ean_13), n(ean_8)}},
        {"DUN 14", {nom_ean_14}},
        {"EAN", gs1},
        {"EAN 14", {nom_ean_14}},
        {"FINESS", {n(code_128_jeu_c)}},
        {"FNC1", {n(ean_128)}},
        {"GALIA", {n(code_39), n(code_128_jeu_b)}},
        {"GENCOD", gs1},
        {"GS1", gs1},
        {"GTIN", {nom_ean_14}},
        {n(isbn), {n(isbn)}},
        {"ISSN", {n(ean_13)}},
        {n(italian_pharmacode), {n(italian_pharmacode)}},
        {"ITF", {n(itf_14)}},
        {"Monarch", {n(codabar)}},
        {"ODETTE", {n(code_128_jeu_b), n(code_39)}},
        {"Plessey", {n(msi)}},
        {"Plessey modified", {n(msi)}},
        {"PWM", {n(msi)}},
        {n(pzn), {n(pzn)}},
        {"Rationalized Codabar", {n(codabar)}},
        {"RPPS", {n(code_128_jeu_c)}},
        {"S Code", {n(code_s)}},
        {"SSCC", {n(ean_128)}},
        {"Telxon", {n(msi)}},
        {"UCC", {n(ean_13), n(ean_8), n(ean_128), n(itf_14), n(upc_a), n(upc_e)}},
        {"UCD 128", {n(cip_128)}},
        {"UCD 13", {n(cip_39), n(cip_128)}},
        {"UCD 39", {n(cip_39)}},
        {"UCD 7", {n(cip_39)}},
    };
    std::vector<std::pair<QString, QString>> paires;
    // "DUN" with three targets becomes three pairs in a row, "Ames" a single one.
    // sous_menu_recherche relies on the pairs of a keyword being neighbours; the same keyword
    // entered at two separate places would show as two menu entries.
    for (const mot_clef& m : mots) {
      for (const char* cible : m.cibles) paires.emplace_back(m.mot, cible);
    }
    return paires;
  }();
  return t;
}

// The usage tree, as nested captions.
struct noeud {
  // A node without children is a choice, and its caption has to be a catalogue name; a node with
  // children is a heading and may have any caption.
  const char* titre;
  std::vector<noeud> enfants = {};
};

// Copies the tree recursively, children in their written order. The tag stays empty because the
// caption of a leaf already names the symbology.
item_menu construit(const noeud& n) {
  item_menu item{QString::fromUtf8(n.titre), {}, {}};
  for (const noeud& enfant : n.enfants) item.enfants.push_back(construit(enfant));
  return item;
}

// The headings of the family tree in their order, each over its family's symbologies in catalogue
// order and what else it lists; a family of one symbology is that symbology's choice alone.
struct titre_famille {
  transcription::famille_symbologie famille;
  const char* titre;
  // Names added after the family's own symbologies, whatever their family; they have to be
  // catalogue names as well.
  std::vector<const char*> aussi = {};
};

const std::vector<titre_famille>& titres_familles() {
  using enum transcription::famille_symbologie;
  // A symbology whose family has no row here does not appear in the family menu, though it stays
  // in the menu by name. A new family therefore needs a heading.
  static const std::vector<titre_famille> t = {
      {codabar, "Codabar"},
      {code_128, "Code 128"},
      {deux_de_cinq, "Codes 2/5"},
      {code_39, "Code 39"},
      {ean, "Ean", {n(symbologie::ean_128), nom_ean_14}},
      {msi, "MSI"},
      {upc, "Upc"},
  };
  return t;
}

const noeud& arbre_usage() {
  using enum symbologie;
  // The caption of the root becomes the title of the submenu. The same symbology may stand under
  // several headings, as cip_39 does under French medicines and under parapharmacy, since every
  // leaf is resolved on its own by name.
  static const noeud arbre = {"choisir par usage",
                              {
                                  {"gestion, administration, formulaires",
                                   {
                                       {"mise en œuvre simplifiée",
                                        {
                                            {n(code_39)},
                                        }},
                                       {"meilleure compacité",
                                        {
                                            {n(code_2de5_entrelace)},
                                        }},
                                       {"grandes possibilités",
                                        {
                                            {n(code_128_optimise)},
                                            {n(code_128_jeu_b)},
                                            {n(code_128_jeu_c)},
                                        }},
                                       {"symbologies anciennes",
                                        {
                                            {n(codabar)},
                                            {n(code_2de5_non_entrelace)},
                                        }},
                                   }},
                                  {"packaging de produits de grande distribution",
                                   {
                                       {"monde entier",
                                        {
                                            {n(ean_13)},
                                        }},
                                       {"monde entier, dimensions réduites",
                                        {
                                            {n(ean_8)},
                                        }},
                                       {"USA et Canada, ancien standard",
                                        {
                                            {n(upc_a)},
                                        }},
                                       {"USA et Canada, ancien standard, dimensions réduites",
                                        {
                                            {n(upc_e)},
                                        }},
                                   }},
                                  {"ordonnances médicales françaises, sécurisées ou non",
                                   {
                                       {n(code_128_jeu_c)},
                                   }},
                                  {"médicaments",
                                   {
                                       {"français",
                                        {
                                            {"standard traditionnel CIP 7",
                                             {
                                                 {n(cip_39)},
                                                 {n(cip_hr)},
                                             }},
                                            {"nouveau standard CIP 128 - UCD 128 - ACL 128",
                                             {
                                                 {n(cip_128)},
                                             }},
                                            {"nouveau standard CIP 13 - UCD 13 - ACL 13",
                                             {
                                                 {n(cip_39)},
                                                 {n(cip_128)},
                                             }},
                                            {"étiquettes «\u00A0Sécurité Sociale\u00A0»",
                                             {
                                                 {n(code_128_optimise)},
                                             }},
                                        }},
                                       {"allemands",
                                        {
                                            {n(pzn)},
                                        }},
                                       {"italiens",
                                        {
                                            {n(italian_pharmacode)},
                                        }},
                                       {"belges",
                                        {
                                            {n(apb)},
                                        }},
                                       {"autres",
                                        {
                                            {n(ean_13)},
                                        }},
                                   }},
                                  {"parapharmacie française",
                                   {
                                       {"ACL 7",
                                        {
                                            {n(cip_39)},
                                            {n(cip_hr)},
                                        }},
                                       {"ACL 128",
                                        {
                                            {n(cip_128)},
                                        }},
                                       {"ACL 13",
                                        {
                                            {n(cip_39)},
                                            {n(cip_128)},
                                            {n(ean_13)},
                                        }},
                                   }},
                                  {"édition",
                                   {
                                       {"livres",
                                        {
                                            {n(isbn)},
                                        }},
                                       {"presse périodique ISSN",
                                        {
                                            {n(ean_13)},
                                        }},
                                   }},
                                  {"logistique, transport, expédition",
                                   {
                                       {"produits manufacturés",
                                        {
                                            {n(ean_128)},
                                            {nom_ean_14},
                                            {n(itf_14)},
                                        }},
                                       {"industrie automobile",
                                        {
                                            {n(code_39)},
                                            {n(code_128_jeu_b)},
                                        }},
                                   }},
                              }};
  return arbre;
}

// The one rule for comparing names, so that the keyword "EAN 14" also finds the row "Ean 14".
bool meme_nom(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

const std::vector<ligne_catalogue>& catalogue_codages() { return lignes(); }

const std::vector<std::pair<QString, QString>>& table_recherche() { return paires_recherche(); }

// Returns the first matching row, or -1 when there is none. Callers test for -1, both to refuse a
// name and to recognise a menu entry that is not a name.
std::int64_t indice_nom_codage(const QString& nom) {
  const std::vector<ligne_catalogue>& t = catalogue_codages();
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (meme_nom(t[i].nom, nom)) return static_cast<std::int64_t>(i);
  }
  return -1;
}

std::int64_t indice_code_codage(std::int64_t code) {
  const std::vector<ligne_catalogue>& t = catalogue_codages();
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].code == code) return static_cast<std::int64_t>(i);
  }
  // Unlike the search by name, an unknown code gives the last row and not -1. The result can thus
  // index the catalogue directly, as exemples_image does, but it does not tell whether the code
  // was found.
  return static_cast<std::int64_t>(t.size()) - 1;
}

// Moves through the catalogue as through a ring: with n rows, -1 from row 0 gives n - 1, and +1
// from row n - 1 gives 0. A longer step that passes an end lands on the opposite end row and does
// not carry the remainder over: +3 from row n - 1 also gives 0.
std::int64_t indice_voisin(std::int64_t indice, std::int64_t pas) {
  const auto n = static_cast<std::int64_t>(catalogue_codages().size());
  indice += pas;
  if (indice < 0) return n - 1;
  if (indice >= n) return 0;
  return indice;
}

// Goes from name to row, then from row to code, and collects a message for the first reason to
// refuse. The code is filled in as soon as the row is known, so a refused result can carry one
// too; callers have to look at accepte.
validation_codage valide_codage(const QString& nom) {
  const std::int64_t indice = indice_nom_codage(nom);
  validation_codage v;
  // No row matches, so there is no code to report: only the message is set, and the other fields
  // keep their initial values.
  if (indice < 0) {
    v.message = message_sans_codage;
    return v;
  }
  v.code = catalogue_codages()[static_cast<std::size_t>(indice)].code;
  // Tested before the general check, so that the user is told which two symbologies to choose from
  // and not that the coding is unsupported.
  if (v.code == code_ean_14) {
    v.message = QStringLiteral(
        "Ean 14 n'est pas un codage\u00A0!\r\rVous devez choisir\u00A0:\r- soit ITF 14\u00A0;\r- soit Ean 128 / "
        "GS1 128.");
  } else if (!transcription::symbologie_depuis_numero(v.code)) {
    v.message = QStringLiteral(
        "Désolé\u00A0! Ce codage n'est pas traité par cette version de ce logiciel.\r\rVérifiez "
        "qu'une version plus récente n'est pas disponible\u00A0!");
  }
  // Acceptance follows from the absence of a message, so a further reason for refusal only has to
  // set one.
  v.accepte = v.message.isEmpty();
  return v;
}

item_menu sous_menu_nom() {
  item_menu menu{QStringLiteral("choisir par nom"), {}, {}};
  // The names are copied because the catalogue itself has to keep its rank order, on which the row
  // indexes depend.
  std::vector<QString> noms;
  for (const ligne_catalogue& l : catalogue_codages()) noms.push_back(l.nom);
  // Letter case is ignored: "Italian Pharmacode" comes before "ITF 14".
  std::stable_sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  // Tag and children stay empty: the title alone identifies the row when indice_choix receives the
  // entry.
  for (const QString& nom : noms) menu.enfants.push_back({nom, {}, {}});
  return menu;
}

// Goes through the whole catalogue for each heading, so the entries of a family keep the catalogue
// order without any sorting.
item_menu sous_menu_famille() {
  item_menu menu{QStringLiteral("choisir par famille"), {}, {}};
  for (const titre_famille& t : titres_familles()) {
    item_menu titre{QString::fromUtf8(t.titre), {}, {}};
    for (const ligne_catalogue& l : catalogue_codages()) {
      const transcription::fiche_symbologie* f = transcription::fiche_du_numero(l.code);
      // The pointer is tested because a catalogue row may have no symbology record; such a row can
      // enter this menu only through the extra names.
      if (f && f->famille == t.famille) titre.enfants.push_back({l.nom, {}, {}});
    }
    for (const char* autre : t.aussi) titre.enfants.push_back({QString::fromUtf8(autre), {}, {}});
    // The count includes the extra names. With a single entry the heading is dropped and the entry
    // takes its place, which saves the user a submenu of one line; the caption shown is then the
    // symbology's name and not the heading.
    menu.enfants.push_back(titre.enfants.size() == 1 ? titre.enfants.front() : titre);
  }
  return menu;
}

item_menu sous_menu_usage() { return construit(arbre_usage()); }

// Turns the flat list of pairs back into groups. Each pass of the loop takes the run of
// neighbouring pairs with the same keyword, from debut up to but not including fin.
item_menu sous_menu_recherche() {
  item_menu menu{QStringLiteral("choisir par mot-clef"), {}, {}};
  const std::vector<std::pair<QString, QString>>& t = table_recherche();
  for (std::size_t debut = 0; debut < t.size();) {
    std::size_t fin = debut + 1;
    while (fin < t.size() && t[fin].first == t[debut].first) ++fin;
    // A keyword with one target is itself the choice: it shows the keyword and carries the
    // coding's name in its tag, as "Ames" does for Codabar.
    if (fin - debut == 1) {
      menu.enfants.push_back({t[debut].first, t[debut].second, {}});
    } else {
      // The heading gets no tag, since the keyword alone does not decide between the targets.
      item_menu titre{t[debut].first, {}, {}};
      for (std::size_t i = debut; i < fin; ++i) {
        // The name serves as both title and tag, so the entry resolves whichever of the two is
        // read.
        titre.enfants.push_back({t[i].second, t[i].second, {}});
      }
      menu.enfants.push_back(std::move(titre));
    }
    // Jumps to the next keyword. As fin is at least debut + 1, the loop moves forward on every
    // pass and ends.
    debut = fin;
  }
  return menu;
}

item_menu menu_codage() {
  // The root has no title of its own; it only holds the four submenus in the order in which they
  // are shown.
  item_menu racine;
  racine.enfants = {sous_menu_nom(), sous_menu_famille(), sous_menu_usage(), sous_menu_recherche()};
  return racine;
}

// Accepts an entry from any of the four submenus. The title is tried first, which covers the
// entries that show a catalogue name; otherwise the tag is used, as for the keyword "DUN 14",
// whose tag is "Ean 14". A heading whose title is not a catalogue name has no tag to fall back on
// and gives -1, so the caller has to test the result before using it as an index.
std::int64_t indice_choix(const item_menu& choix) {
  const QString nom = indice_nom_codage(choix.titre) >= 0 ? choix.titre : choix.tag;
  return indice_nom_codage(nom);
}

}  // namespace pages::objectif
