// HTML of one result, or of a column of results, in the clipboard envelope whose header gives
// the byte offsets of the document and of the fragment ("Version:0.9", StartHTML, EndHTML,
// StartFragment, EndFragment, nine digits each), ending with NUL. Values stand in the barcode
// font at the body size, rows in error in Arial 11. The document is ASCII, so character and
// byte offsets agree. A pure text builder; a new writer serves one document.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace sortie {

class sortie_html {
 public:
  // `corps`: whole body size in points (callers truncate fractional sizes).
  sortie_html(const QString& police, std::int64_t corps);

  // The column document, with a style sheet.
  QString resultat_colonne() const;
  // One value as a paragraph, or as a one-cell table, with an inline style.
  QString creer_un_traitement_de_texte(const QString& texte) const;
  QString creer_un_tableur(const QString& texte) const;
  void ajoute_ligne_transcrire_colonne_paragraphes(const QString& texte, bool erreur);
  void ajoute_ligne_transcrire_colonne_tableau(const QString& texte, bool erreur);

 private:
  QString document_un(const QString& ouverture, const QString& texte,
                      const QString& fermeture) const;

  QStringList t_lignes;
  bool presence_erreur = false;
  QString police;
  QString corps;
  bool tableau = false;
};

}  // namespace sortie
