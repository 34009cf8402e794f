// The symbology catalogue of the symbology choice page, as plain data: its rows (one per
// symbology and "Ean 14", a number format that is no symbology), the keyword table that leads
// from the names under which the codes are known to catalogue rows, and the four trees of the
// chooser menu (by name, family, usage and keyword). Nothing here needs a widget; the page
// shows these tables and its menu is built from these trees.
#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace pages::objectif {

struct ligne_catalogue {
  QString nom;        // the name shown to the user
  std::int64_t code;  // symbology code; -1 for "Ean 14"
  QString image;      // file of the example picture
  QString web;        // help page path on the maker's site
  QString legende;    // note shown under the example picture
  QString usage;
  QString contenu;  // what the symbology encodes and what may be typed for it
};

// Code of the "Ean 14" row.
inline constexpr std::int64_t code_ean_14 = -1;

// The rows in their enumeration order, the one order in which the page counts and steps.
const std::vector<ligne_catalogue>& catalogue_codages();

// Position of the row called `nom` (letter case ignored, as every lookup of the page does), or
// -1 when no row has that name.
std::int64_t indice_nom_codage(const QString& nom);
// Position of the row of symbology `code`; the last row when no row has it.
std::int64_t indice_code_codage(std::int64_t code);
// The row `indice` steps away (`pas` -1 or +1) from `indice`, wrapping round at both ends.
std::int64_t indice_voisin(std::int64_t indice, std::int64_t pas);

// The keyword table: keyword, catalogue name; the pairs of a keyword follow one another and the
// table keeps the order in which it was written.
const std::vector<std::pair<QString, QString>>& table_recherche();

// Validation of the row shown before it becomes the current symbology.
struct validation_codage {
  bool accepte = false;
  std::int64_t code = 0;  // the row's code
  QString message;        // empty when accepted
};
// What a page that cannot be left says when it shows no symbology of the catalogue.
inline const QString message_sans_codage = QStringLiteral(
    "Aucun codage n'est choisi\u00A0!\r\rChoisissez un codage avant de quitter cette page.");
// Looks `nom` up: "Ean 14" and codes beyond the last symbology are refused with their messages. A
// name that is not in the catalogue (the empty field of a page never refreshed, as at a quit during
// start-up, which asks quietly) is refused with message_sans_codage, code 0.
validation_codage valide_codage(const QString& nom);

// A menu item of the chooser: a heading when it has children, else a choice.
struct item_menu {
  QString titre;
  QString tag;  // empty: no tag
  std::vector<item_menu> enfants;
  bool est_choix() const { return enfants.empty(); }
};

item_menu sous_menu_nom();        // "choisir par nom": the catalogue's names in ascending order
item_menu sous_menu_famille();    // "choisir par famille": the symbologies by family
item_menu sous_menu_usage();      // "choisir par usage": a fixed tree
item_menu sous_menu_recherche();  // "choisir par mot-clef": from the keyword table
// The whole chooser: an untitled root over the four sub-menus, in that order.
item_menu menu_codage();

// The catalogue row a chosen item leads to: its caption when that caption is a catalogue name,
// else its tag; -1 when neither names a row.
std::int64_t indice_choix(const item_menu& choix);

}  // namespace pages::objectif
