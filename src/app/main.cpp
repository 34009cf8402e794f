#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "app/execution_instantanee.h"

namespace {

// Results on standard output, written whole.
class livraison_processus : public app::livraison_resultats {
 public:
  bool sortie_standard(const QByteArray& octets) override {
    const char* p = octets.constData();
    qsizetype reste = octets.size();
    while (reste > 0) {
      const ssize_t n = ::write(STDOUT_FILENO, p, static_cast<size_t>(reste));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      p += n;
      reste -= n;
    }
    return true;
  }
  bool fichier_resultat(qint64, const QByteArray&) override { return false; }
  bool presse_papiers(const QString&) override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
  const QStringList parametres = app::lc_parametres_depuis_argv(argc, argv);

  if (parametres.size() >= 3 && parametres[0] == QLatin1String("-s")) {
    livraison_processus livraison;
    bool lignes_en_erreur = false;
    const QString rapport = app::lc_execute_plusieurs_parametres(parametres, livraison, &lignes_en_erreur);
    // 0: every value transcribed; 3: delivered, but some lines carry an error text.
    if (rapport.isEmpty()) return lignes_en_erreur ? 3 : 0;
    std::fprintf(stderr, "%s\n", rapport.toLocal8Bit().constData());
    return 1;
  }
  // The other launch forms come with the server and the windows.
  const QString rapport = app::lc_compose_message_erreur(parametres.isEmpty() ? QStringList{QString()} : parametres);
  std::fprintf(stderr, "%s\n", rapport.toLocal8Bit().constData());
  return 2;
}
