#include "app/sorties_processus.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include "app/presse_papiers.h"
#include "server/dossiers_serveur.h"
#include "server/fichiers_essais.h"
#include "server/resultats.h"

namespace app {

namespace {

bool ecrit_tout(int fd, const QByteArray& octets) {
  const char* p = octets.constData();
  qsizetype reste = octets.size();
  while (reste > 0) {
    const ssize_t n = ::write(fd, p, static_cast<size_t>(reste));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    reste -= n;
  }
  return true;
}

bool sortie_standard_fermee = false;

}  // namespace

void reserve_descripteurs_standard() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) sortie_standard_fermee = true;
    const int vide = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (vide >= 0 && vide != fd) {
      ::dup2(vide, fd);
      ::close(vide);
    }
  }
}

void ecrit_erreur_standard(const QString& texte) {
  ecrit_tout(STDERR_FILENO, (texte + QLatin1Char('\n')).toUtf8());
}

bool sorties_processus::sortie_standard(const QByteArray& octets) {
  return !sortie_standard_fermee && ecrit_tout(STDOUT_FILENO, octets);
}

bool sorties_processus::fichier_resultat(qint64 numero_processus, const QByteArray& octets) {
  const QString resultats = serveur::serveur_fi_dossier_resultats(serveur::mode_dossier::traite);
  if (resultats.isEmpty()) return false;
  const QString nom_final = serveur::nom_fichier_resultat(numero_processus);
  const QString pre = resultats + QLatin1Char('/') + serveur::nom_fichier_pre(numero_processus);
  return serveur::fi_detruit_essais(resultats + QLatin1Char('/') + nom_final, 100) &&
         serveur::fi_ecrit_octets_essais(pre, octets, 100) &&
         serveur::fi_renomme_essais(pre, nom_final, 100);
}

bool sorties_processus::presse_papiers(const QString& texte) { return livre_presse_papiers(texte); }

void sorties_processus::erreur_standard(const QString& texte) { ecrit_erreur_standard(texte); }

void sorties_processus::ferme_sortie_standard() {
  // /dev/null takes the place of standard output: a reader sees its end, and no file opened
  // later can receive what would still be written there.
  const int vide = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (vide < 0) return;
  ::dup2(vide, STDOUT_FILENO);
  ::close(vide);
}

}  // namespace app
