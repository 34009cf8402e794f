#include "platform/verrou_nomme.h"

#include <QCryptographicHash>

#include <algorithm>

#include "platform/fichiers.h"
#include "platform/natif/verrou.h"

namespace platform {

namespace {

bool caractere_sur(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || c == u'-' || c == u'.';
}

// Lock names become file names one to one and of bounded length. A short name made of harmless
// characters is used as it stands; any other name becomes its first characters (harmless ones
// kept, the others as "_"), "~" and the SHA-256 of the whole name. "~" never appears in the first
// form, so the two forms never meet, and different names never share a digest in practice.
QString nom_de_fichier(const QString& nom) {
  constexpr qsizetype longueur_directe = 100;
  constexpr qsizetype longueur_lisible = 40;
  if (!nom.isEmpty() && nom.size() <= longueur_directe &&
      std::all_of(nom.begin(), nom.end(), caractere_sur)) {
    return nom;
  }
  QString lisible;
  for (const QChar c : QStringView(nom).left(longueur_lisible)) {
    lisible += caractere_sur(c) ? c : QChar(u'_');
  }
  // The digest of the UTF-16 units themselves: an encoding could merge names (a lone surrogate
  // and "?" both become "?" in UTF-8).
  const QByteArray unites(reinterpret_cast<const char*>(nom.utf16()),
                          nom.size() * qsizetype(sizeof(char16_t)));
  return lisible + u'~' +
         QString::fromLatin1(QCryptographicHash::hash(unites, QCryptographicHash::Sha256).toHex());
}

}  // namespace

verrou_nomme::verrou_nomme(const QString& nom, const QString& dossier)
    : chemin_(dossier + "/." + nom_de_fichier(nom) + ".lock") {}

verrou_nomme::~verrou_nomme() { libere(); }

bool verrou_nomme::essaie() {
  if (descripteur_ >= 0) return true;
  descripteur_ = natif::prend_verrou(octets_du_chemin(chemin_).toStdString(), issue_);
  return descripteur_ >= 0;
}

void verrou_nomme::libere() {
  natif::libere_verrou(descripteur_);
  descripteur_ = -1;
}

}  // namespace platform
