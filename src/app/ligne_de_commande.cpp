#include "app/ligne_de_commande.h"

#include <QByteArray>
#include <cstring>

#include "server/etat_serveur.h"

namespace app {

namespace {
bool a_ote(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('"') || c.unicode() == 0x00A0;
}
}  // namespace

QString lc_texte_arguments(int argc, char** argv) {
  // The arguments are joined as bytes and decoded once: the local 8-bit encoding is UTF-8 for
  // Qt on this system, whose decoding of a blank-separated text is that of each part.
  std::size_t longueur = 0;
  for (int i = 1; i < argc; ++i) longueur += std::strlen(argv[i]) + 1;
  QByteArray octets;
  octets.reserve(static_cast<qsizetype>(longueur));
  for (int i = 1; i < argc; ++i) {
    if (i > 1) octets.append(' ');
    octets.append(argv[i]);
  }
  QString texte = QString::fromLocal8Bit(octets);
  qsizetype debut = 0, fin = texte.size();
  while (debut < fin && a_ote(texte[debut])) ++debut;
  while (fin > debut && a_ote(texte[fin - 1])) --fin;
  if (debut > 0 || fin < texte.size()) texte = texte.mid(debut, fin - debut);
  if (texte.contains(QLatin1Char('`'))) texte.replace(QStringLiteral("` "), QStringLiteral(" "));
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
