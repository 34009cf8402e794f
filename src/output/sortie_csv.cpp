#include "output/sortie_csv.h"

namespace output {

QString sortie_csv::adapte_texte_csv(const QString& texte) {
  const bool a_proteger = texte.contains(QLatin1Char('"')) || texte.contains(QLatin1String("\r\n")) ||
                          texte.contains(QLatin1Char(',')) || texte.contains(QLatin1Char(';'));
  if (!a_proteger) return texte;
  QString resultat = texte;
  resultat.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + resultat + QLatin1Char('"');
}

QString sortie_csv::creer_un_tableur(const QString& texte) const { return adapte_texte_csv(texte); }

void sortie_csv::ajoute_ligne_transcrire_colonne_texte(const QString& texte) {
  t_lignes.append(adapte_texte_csv(texte));
}

QString sortie_csv::resultat_colonne() const { return t_lignes.join(QLatin1String("\r\n")); }

}  // namespace output
