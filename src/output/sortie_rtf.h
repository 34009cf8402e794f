// Rich Text Format of one result or of a column of results, as the clipboard carries it to word
// processors and spreadsheets: values in the barcode font at the chosen body size, rows in error
// in Arial 11. A pure text builder; a new writer serves one document.
//
// Text is written in code page 1252, as "\ansi" declares. A value holding a character that the
// code page lacks is written with "?" in its place and reported in ligne_non_representable,
// so that the caller treats that value as an error instead of pasting a wrong barcode.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace sortie {

// The right edge of a table row's one cell, in twips from the left margin: 9000 twips (15.9 cm)
// fit the text width of an A4 or Letter page, so that a barcode is not wrapped inside its cell.
// A row without a cell boundary reads as an empty document in office suites.
inline constexpr int bord_cellule_rtf_twips = 9000;

class sortie_rtf {
 public:
  enum enum_police_en_cours : std::int64_t {
    aucune = 0,
    police_code_barres = 1,
    police_erreur = 2
  };

  // `corps`: whole body size in points (callers truncate fractional sizes).
  sortie_rtf(const QString& police, std::int64_t corps);

  // The document of every line added so far, ending with NUL.
  QString resultat_colonne() const;
  // One value as a paragraph, or as a one-cell table row; returns the whole document.
  QString creer_un_traitement_de_texte(const QString& texte);
  QString creer_un_tableur(const QString& texte);
  void ajoute_ligne_transcrire_colonne_paragraphes(const QString& texte, bool erreur);
  void ajoute_ligne_transcrire_colonne_tableau(const QString& texte, bool erreur);

  // 1-based number of the first line whose value held a character that code page 1252 cannot
  // represent; 0 when every value was written exactly.
  std::int64_t ligne_non_representable = 0;

 private:
  QString adapte_texte_rtf(const QString& texte);
  QString changement_police(bool erreur);

  QStringList t_lignes;
  bool presence_erreur = false;
  QString police;
  QString double_corps;
  enum_police_en_cours police_en_cours = aucune;
};

}  // namespace sortie
