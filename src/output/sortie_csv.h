// CSV text of one result, or of a column of results, for spreadsheets. A pure text builder.
#pragma once

#include <QString>
#include <QStringList>

namespace sortie {

class sortie_csv {
 public:
  // The lines joined with CR LF, nothing after the last one.
  QString resultat_colonne() const;
  // The value as one CSV field.
  QString creer_un_tableur(const QString& texte) const;
  void ajoute_ligne_transcrire_colonne_texte(const QString& texte);

 private:
  // Quoted, with inner quotes doubled, when the value holds a quote, CR LF, "," or ";".
  static QString adapte_texte_csv(const QString& texte);

  QStringList t_lignes;
};

}  // namespace sortie
