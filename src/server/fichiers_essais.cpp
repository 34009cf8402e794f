/*
 * Repeats file operations that another program may be blocking for a moment, until they succeed or
 * their time runs out. Each loop tries, pauses, then checks an echeance, so a try is made even
 * with no budget, and a failure is reported up to about one pause after the budget ends. The
 * calling thread sleeps during the pauses. Moves to the trash take a separate path, with a rename
 * before the loop.
 */
#include "server/fichiers_essais.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <thread>

#include "datafiles/codage_texte.h"
#include "platform/ecriture_sans_lien.h"
#include "platform/fichiers.h"
#include "platform/poubelle.h"

namespace serveur {

namespace {

using horloge = std::chrono::steady_clock;

// The end of a budget: strictly later than this and the operation gives up.
class echeance {
 public:
  // The product is made in 64 bits: a budget of 3,000,000 ms gives 3,000,000,000 microseconds,
  // which a 32-bit int cannot hold. The steady clock keeps the deadline unaffected by changes of
  // the system time.
  explicit echeance(int budget_ms)
      : fin_(horloge::now() + std::chrono::microseconds(qint64(budget_ms) * 1000)) {}
  bool depassee() const { return horloge::now() > fin_; }

 private:
  horloge::time_point fin_;
};

void pause_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Accepts a bare file name only: a slash or ".." would take the file out of its folder, and a null
// character would cut the path short in system calls.
bool nom_simple(const QString& nom) {
  return !nom.isEmpty() && nom != QLatin1String(".") && nom != QLatin1String("..") &&
         !nom.contains(QLatin1Char('/')) && !nom.contains(QChar(0));
}

QString dans(const QString& dossier, const QString& nom) {
  return dossier + QLatin1Char('/') + nom;
}

// One move without replacing; a move whose source is gone counts as done.
bool deplace_une_fois(const QString& source, const QString& cible) {
  if (platform::renomme_sans_remplacer(source, cible)) return true;
  return platform::absent_sans_suivre(source);
}

// `courant` follows the name the file bears now. If the first rename fails while the file is still
// there, the loop trashes it under its original name; after a successful rename, a final failure
// leaves it under the temporary name.
bool met_a_la_poubelle(const QString& fichier, int budget_ms) {
  QString courant = fichier;
  const QFileInfo info(fichier);
  const qint64 micro =
      std::chrono::duration_cast<std::chrono::microseconds>(horloge::now().time_since_epoch())
          .count();
  const QString temporaire =
      dans(info.path(),
           QStringLiteral("Quorvine_") + QString::number(micro) + QStringLiteral(".temporary"));
  if (platform::renomme_sans_remplacer(fichier, temporaire)) {
    // errno is tested first, right after the failed rename, because the absence check makes calls
    // of its own that may change it.
    courant = temporaire;
  } else if (errno == ENOENT && platform::absent_sans_suivre(fichier)) {
    return true;
  }
  const echeance fin(budget_ms);
  for (;;) {
    if (platform::met_a_la_poubelle(courant) || platform::absent_sans_suivre(courant)) return true;
    pause_ms(10);
    if (fin.depassee()) return false;
  }
}

}  // namespace

// With a budget of 0, a failed first try is followed by a pause of 1 ms, which already exceeds the
// deadline, so false is returned after one try.
bool fi_detruit_essais(const QString& fichier, int budget_ms) {
  const echeance fin(budget_ms);
  for (;;) {
    if (platform::detruit_fichier(fichier)) return true;
    pause_ms(1);
    if (fin.depassee()) return false;
  }
}

bool fi_renomme_essais(const QString& fichier, const QString& nouveau_nom, int budget_ms) {
  if (!nom_simple(nouveau_nom)) return false;
  const QFileInfo info(fichier);
  // Renaming a file to its own name without replacing would find that name taken, so the answer is
  // simply whether the file exists.
  if (info.fileName() == nouveau_nom) return platform::existe_sans_suivre(fichier);
  const QString cible = dans(info.path(), nouveau_nom);
  if (platform::renomme_sans_remplacer(fichier, cible)) return true;
  const echeance fin(budget_ms);
  for (;;) {
    pause_ms(10);
    if (platform::renomme_sans_remplacer(fichier, cible)) return true;
    if (fin.depassee()) return false;
  }
}

bool fi_deplace_essais(const QString& fichier, const QString& dossier, int budget_ms,
                       const QString& nom) {
  // Both paths are cleaned before the comparison, so a trailing slash or a "." part does not hide
  // that the target is the trash. In that case `nom` is ignored.
  if (QDir::cleanPath(dossier) == QDir::cleanPath(platform::dossier_poubelle())) {
    return met_a_la_poubelle(fichier, budget_ms);
  }
  const QString cible = dans(dossier, nom.isEmpty() ? QFileInfo(fichier).fileName() : nom);
  const echeance fin(budget_ms);
  for (;;) {
    if (deplace_une_fois(fichier, cible)) return true;
    pause_ms(10);
    if (fin.depassee()) return false;
  }
}

bool fi_ecrit_essais(const QString& fichier, int genre_marque, const QString& texte,
                     encodages::codage encodage, int budget_ms) {
  // The mark and the text are encoded once, before the first try, so every retry writes the same
  // bytes.
  return fi_ecrit_octets_essais(fichier,
                                datafiles::qt_octets(encodages::marque_selon_genre(genre_marque)) +
                                    datafiles::encode_texte(encodage, texte),
                                budget_ms);
}

bool fi_ecrit_octets_essais(const QString& fichier, const QByteArray& octets, int budget_ms) {
  const std::string chemin = platform::octets_du_chemin(fichier).toStdString();
  const echeance fin(budget_ms);
  for (;;) {
    if (platform::natif::ecrit_sans_suivre_lien(
            chemin, std::string_view(octets.constData(), static_cast<std::size_t>(octets.size()))))
      return true;
    pause_ms(10);
    if (fin.depassee()) return false;
  }
}

platform::natif::fichier_en_cours fi_ouvre_en_cours_essais(const QString& fichier, int budget_ms) {
  const std::string chemin = platform::octets_du_chemin(fichier).toStdString();
  const echeance fin(budget_ms);
  for (;;) {
    platform::natif::fichier_en_cours f = platform::natif::ouvre_en_cours(chemin);
    // On success the caller receives the open file and must finish it; after the deadline the last
    // failed result is returned, with its negative descriptor.
    if (f.descripteur >= 0) return f;
    pause_ms(10);
    if (fin.depassee()) return f;
  }
}

}  // namespace serveur
