#include "app/ligne_de_commande.h"

#include "server/etat_serveur.h"

namespace app {

namespace {
bool a_ote(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('"') || c.unicode() == 0x00A0;
}
}  // namespace

QString lc_texte_arguments(int argc, char** argv) {
  QStringList morceaux;
  for (int i = 1; i < argc; ++i) morceaux << QString::fromLocal8Bit(argv[i]);
  QString texte = morceaux.join(QLatin1Char(' '));
  qsizetype debut = 0, fin = texte.size();
  while (debut < fin && a_ote(texte[debut])) ++debut;
  while (fin > debut && a_ote(texte[fin - 1])) --fin;
  texte = texte.mid(debut, fin - debut);
  texte.replace(QStringLiteral("` "), QStringLiteral(" "));
  return texte;
}

decoupage_ligne_de_commande lc_decoupe(const QString& texte) {
  decoupage_ligne_de_commande d;
  if (texte.isEmpty()) return d;
  if (!texte.startsWith(QLatin1Char('-'))) {
    d.lancement_reel = serveur::lancement_fichier;
    d.parametres = QStringList{texte};
    d.indice_fichier = 0;
    return d;
  }
  d.lancement_reel = serveur::lancement_ligne_de_commande;
  d.parametres = texte.split(QLatin1Char(' '));
  if (d.parametres[0] == QLatin1String("-p") && d.parametres.size() >= 2) {
    d.parametres = QStringList{d.parametres[0], texte.mid(3)};
    d.indice_fichier = 1;
  }
  return d;
}

}  // namespace app
