#include "app/ligne_de_commande.h"

#include <QByteArray>
#include <QUtf8StringView>
#include <algorithm>
#include <cstring>

#include "platform/fichiers.h"
#include "server/etat_serveur.h"

namespace app {

namespace {
bool a_ote(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('"') || c.unicode() == 0x00A0;
}

// The arguments joined with single blanks, decoded. Arguments in ASCII, the usual content of a
// client's command line, are widened unit for unit in one pass; any other byte sends the whole
// text through the decoding of the system's encoding (UTF-8), which keeps the bytes of what is
// not valid UTF-8 (platform::chemin_depuis_octets): `octets_gardes` then becomes true.
QString arguments_joints(int argc, char** argv, bool& octets_gardes) {
  std::size_t longueur = 0;
  unsigned char bits = 0;
  for (int i = 1; i < argc; ++i) {
    const std::size_t n = std::strlen(argv[i]);
    for (std::size_t j = 0; j < n; ++j) bits |= static_cast<unsigned char>(argv[i][j]);
    longueur += n + 1;
  }
  if (longueur == 0) return QString();
  --longueur;  // no blank after the last argument
  if (bits < 0x80) {
    QString texte(static_cast<qsizetype>(longueur), Qt::Uninitialized);
    auto* d = reinterpret_cast<char16_t*>(texte.data());
    for (int i = 1; i < argc; ++i) {
      if (i > 1) *d++ = u' ';
      for (const char* o = argv[i]; *o != 0; ++o) *d++ = static_cast<char16_t>(*o);
    }
    return texte;
  }
  QByteArray octets;
  octets.reserve(static_cast<qsizetype>(longueur));
  for (int i = 1; i < argc; ++i) {
    if (i > 1) octets.append(' ');
    octets.append(argv[i]);
  }
  octets_gardes = !QUtf8StringView(octets.constData(), octets.size()).isValidUtf8();
  return octets_gardes ? platform::chemin_depuis_octets(octets) : QString::fromUtf8(octets);
}

}  // namespace

QString lc_texte_arguments(int argc, char** argv) {
  bool octets_gardes = false;
  QString texte = arguments_joints(argc, argv, octets_gardes);
  qsizetype debut = 0, fin = texte.size();
  while (debut < fin && a_ote(texte[debut])) ++debut;
  while (fin > debut && a_ote(texte[fin - 1])) --fin;
  if (debut > 0 || fin < texte.size()) texte = texte.mid(debut, fin - debut);
  // Only a file's path keeps the bytes of a name that is not valid UTF-8, so that it leads back
  // to the file; options and values are text, such bytes read as U+FFFD.
  if (octets_gardes && texte.startsWith(QLatin1Char('-')) &&
      !texte.startsWith(QLatin1String("-p ")))
    texte = platform::chemin_affichable(texte);
  if (texte.contains(QLatin1Char('`'))) texte.replace(QStringLiteral("` "), QStringLiteral(" "));
  return texte;
}

parametres_ligne_de_commande::parametres_ligne_de_commande(const QStringList& parametres) {
  texte_ = parametres.join(QLatin1Char(' '));
  debuts_.clear();
  debuts_.reserve(static_cast<std::size_t>(parametres.size()) + 1);
  qsizetype debut = 0;
  for (const QString& p : parametres) {
    debuts_.push_back(debut);
    debut += p.size() + 1;
  }
  debuts_.push_back(debut);
}

parametres_ligne_de_commande parametres_ligne_de_commande::decoupe(const QString& texte) {
  parametres_ligne_de_commande p;
  p.texte_ = texte;
  const QStringView vue(p.texte_);
  // A value takes a dozen characters or more with its blank.
  p.debuts_.reserve(static_cast<std::size_t>(texte.size()) / 12 + 2);
  const char16_t* unites = vue.utf16();
  for (qsizetype i = 0; i < vue.size(); ++i) {
    if (unites[i] == u' ') p.debuts_.push_back(i + 1);
  }
  p.debuts_.push_back(texte.size() + 1);
  return p;
}

QString parametres_ligne_de_commande::joint(qsizetype debut, qsizetype nombre) const {
  const qsizetype fin = std::min(size(), debut + nombre);
  if (debut >= fin) return QString();
  return texte_.mid(debuts_[debut], debuts_[fin] - 1 - debuts_[debut]);
}

QStringList parametres_ligne_de_commande::liste() const {
  QStringList l;
  l.reserve(size());
  for (qsizetype i = 0; i < size(); ++i) l << (*this)[i];
  return l;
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
  if (texte.startsWith(QLatin1String("-p "))) {
    d.parametres = QStringList{QStringLiteral("-p"), texte.mid(3)};
    d.indice_fichier = 1;
    return d;
  }
  d.parametres = parametres_ligne_de_commande::decoupe(texte);
  return d;
}

}  // namespace app
