// The note of the "Caractères acceptables" links of the symbology, options and single barcode
// pages: what the current symbology accepts, as the symbology page describes it, then the
// symbolic expressions of the Code 128 family.
#pragma once

#include <QString>

#include <cstdint>

namespace pages::liaisons {

// The help on the characters a symbology accepts: its content text `contenu`, then, for the
// Code 128 family, the symbolic expressions that stand for characters that cannot be typed.
QString texte_expressions_symboliques(std::int64_t codage, const QString& contenu);
// The width of the note that shows it: wider for ISBN, whose content text is long; 0 (the note's
// default) otherwise.
int largeur_note_expressions(std::int64_t codage);

}  // namespace pages::liaisons
