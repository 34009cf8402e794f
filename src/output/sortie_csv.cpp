/*
 * Protects values as CSV fields; a column's values are protected as they are added, so the final
 * join only puts line ends between them.
 */
#include "output/sortie_csv.h"

#include "settings/bibliotheque.h"

namespace sortie {

QString sortie_csv::adapte_texte_csv(const QString& texte) {
  const bool a_proteger = texte.contains(QLatin1Char('"')) ||
                          texte.contains(QLatin1String("\r\n")) ||
                          texte.contains(QLatin1Char(',')) || texte.contains(QLatin1Char(';'));
  if (!a_proteger) return texte;
  // Inner quotes are doubled before the outer ones are added: a"b becomes "a""b".
  return QLatin1Char('"') +
         bibliotheque::remplace_tout(texte, QStringLiteral("\""), QStringLiteral("\"\"")) +
         QLatin1Char('"');
}

QString sortie_csv::creer_un_tableur(const QString& texte) const { return adapte_texte_csv(texte); }

void sortie_csv::ajoute_ligne_transcrire_colonne_texte(const QString& texte) {
  // Nothing empties this list, so another column needs a fresh object.
  t_lignes.append(adapte_texte_csv(texte));
}

QString sortie_csv::resultat_colonne() const { return t_lignes.join(bibliotheque::eol_windows()); }

}  // namespace sortie
