// The data-file reader. Any bytes, under any encoding name and delimiter, are read by each
// record reader without harm and in a bounded number of reads; and records written by the
// result-file writer read back as the same fields.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <QFile>
#include <cstdlib>
#include <vector>

#include "datafiles/ArrayInputStream.h"
#include "datafiles/ArrayOutputStream.h"
#include "entree_fuzz.h"

namespace {

using datafiles::ArrayInputStream;
using datafiles::ArrayOutputStream;

// A private folder for the files of the run, removed at the end.
const QString& dossier() {
  static const QString chemin = [] {
    // Memory-backed when the system has it: every input writes and reads files.
    QByteArray modele =
        ::access("/dev/shm", W_OK) == 0 ? QByteArray("/dev/shm") : qgetenv("TMPDIR");
    if (modele.isEmpty()) modele = "/tmp";
    modele += "/fuzz_donnees_XXXXXX";
    if (::mkdtemp(modele.data()) == nullptr) std::abort();
    static QByteArray a_detruire = modele;
    std::atexit([] {
      ::unlink((a_detruire + "/entree").constData());
      ::unlink((a_detruire + "/sortie").constData());
      ::rmdir(a_detruire.constData());
    });
    return QString::fromLocal8Bit(modele);
  }();
  return chemin;
}

constexpr std::int64_t delimiteurs[] = {0, 9, 59, 44, 124};

// The reader's buffer, from a few bytes to the program's own: small ones make a record of a few
// hundred bytes cross the buffer many times (a quote pair, CR LF, a UTF-8 sequence or a UTF-16
// unit or surrogate pair cut at each offset), with inputs that stay short. One read of the file
// per byte or two would cost more than the rest of an input: the unit tests read at those.
qsizetype capacite(FuzzedDataProvider& entree) {
  static constexpr qsizetype capacites[] = {
      3, 16, 17, 64, 100, 4096, ArrayInputStream::capacite_tampon_defaut};
  return entree.PickValueInArray(capacites);
}

// `donnees` is the whole input, whose settings `entree` reads from its end.
void lit_tout(FuzzedDataProvider& entree, const std::uint8_t* donnees) {
  static const char* const noms[] = {"Windows Latin 1",
                                     "Mac Roman",
                                     "Unicode UTF-8",
                                     "Unicode UTF-16",
                                     "Unicode UTF-16 inverse (Big Endian)",
                                     "unicode utf-8",
                                     "Latin 9"};
  const QString nom = QString::fromUtf8(entree.PickValueInArray(noms));
  const std::int64_t delimiteur = entree.PickValueInArray(delimiteurs);
  const std::int64_t delimiteur_sortie = entree.PickValueInArray(delimiteurs);
  // The record forms, the ones the data-file jobs read with: the display rows, the exact
  // fields, and the exact fields that a plain line leaves as its bytes (the QStringList forms,
  // built from the same records, are read by aller_retour).
  enum class forme_lue { transcription, apercu, octets };
  const auto lecture = static_cast<forme_lue>(entree.ConsumeIntegralInRange<int>(0, 2));
  const qsizetype tampon = capacite(entree);
  // The file's bytes are the rest of the input, from its start: written from there, unbuffered
  // (an input runs to 64 KiB: no copy of it, in one write).
  const std::size_t taille = entree.remaining_bytes();
  const QString chemin = dossier() + QStringLiteral("/entree");
  {
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) std::abort();
    if (f.write(reinterpret_cast<const char*>(donnees), qint64(taille)) != qint64(taille))
      std::abort();
  }
  ArrayInputStream lecteur(chemin, nom, delimiteur, delimiteur_sortie, nullptr, tampon);
  // One record for the whole run, as a job keeps one for the whole file.
  static datafiles::enregistrement champs;
  // Every record uses up at least one byte, but the last, read with `eof`.
  for (std::size_t lectures = 0; !lecteur.eof && !lecteur.erreur; ++lectures) {
    FUZZ_VERIFIE(lectures <= taille + 1);
    std::size_t nb_champs = 0;
    if (lecture == forme_lue::apercu) {
      lecteur.ReadArray_ListBox(champs);
      nb_champs = champs.size();
    } else if (lecture == forme_lue::octets) {
      const datafiles::ligne_octets* ligne = lecteur.ReadArray_Transcription_octets(champs);
      if (ligne != nullptr) {
        // Plain fields one delimiter apart, as the record's bytes.
        FUZZ_VERIFIE(champs.empty() && ligne->nb >= 1);
        nb_champs = ligne->nb;
        for (std::size_t k = 0; k < nb_champs; ++k) {
          for (const char c : (*ligne)[k]) {
            const auto o = static_cast<unsigned char>(c);
            FUZZ_VERIFIE(o >= 0x20 && o < 0x80 && o != '"' && o != delimiteur &&
                         o != delimiteur_sortie);
          }
          if (k + 1 < nb_champs) FUZZ_VERIFIE(ligne->octets[ligne->fins[k]] == delimiteur);
        }
      } else {
        nb_champs = champs.size();
      }
    } else {
      lecteur.ReadArray_Transcription(champs);
      nb_champs = champs.size();
    }
    if (lecture != forme_lue::apercu)
      FUZZ_VERIFIE(lecteur.Types_mots.size() ==
                   std::max<qsizetype>(1, static_cast<qsizetype>(nb_champs)));
    const std::int64_t pour_cent = lecteur.Percent();
    FUZZ_VERIFIE(pour_cent >= 0 && pour_cent <= 100);
  }
  FUZZ_VERIFIE(lecteur.Nb_colonnes_maxi >= 1);
}

void aller_retour(FuzzedDataProvider& entree) {
  struct forme {
    const char* ecriture;
    const char* lecture;
    bool utf16;
  };
  static const forme formes[] = {
      {"Unicode UTF-8", "Unicode UTF-8", false},
      {"Unicode UTF-8 avec entête", "Windows Latin 1", false},
      {"Unicode UTF-16", "Mac Roman", true},
      {"Unicode UTF-16 sans entête", "Unicode UTF-16", true},
      {"Mac Roman", "Mac Roman", false},
      {"Windows Latin 1", "Windows Latin 1", false},
  };
  const forme& f = entree.PickValueInArray(formes);
  static const char16_t* const fins[] = {u"\n", u"\r", u"\r\n", u"\u2028", u"\u2029"};
  const QString fin = QString::fromUtf16(entree.PickValueInArray(fins));
  if (!f.utf16 && fin.size() == 1 && fin[0].unicode() > 0x7F) return;
  const std::int64_t delimiteur = entree.PickValueInArray(delimiteurs);
  const bool toujours = entree.ConsumeBool();
  const qsizetype tampon = capacite(entree);
  const QString chemin = dossier() + QStringLiteral("/sortie");

  std::vector<QStringList> ecrits;
  std::vector<bool> intacts;
  {
    ArrayOutputStream sortie(chemin, QString::fromUtf8(f.ecriture), delimiteur, fin,
                             toujours ? datafiles::ArrayPartageStream::toujours
                                      : datafiles::ArrayPartageStream::si_necessaire);
    while (entree.remaining_bytes() > 0 && ecrits.size() < 64) {
      QStringList champs;
      // Without a delimiter a record has one field.
      const int n = delimiteur == 0 ? 1 : entree.ConsumeIntegralInRange<int>(1, 5);
      for (int i = 0; i < n; ++i)
        champs.append(fuzz::texte_qt(entree.ConsumeRandomLengthString(32), true));
      if (!toujours) {
        // An empty record is a blank line, and a file's first bytes may be taken for a
        // byte-order mark: neither can come back as written.
        if (champs == QStringList{QString()}) champs[0] = QStringLiteral("x");
        if (ecrits.empty()) champs[0].prepend(QLatin1Char('x'));
      }
      QStringList forme_ecrite = champs;
      const std::int64_t refus =
          sortie.WriteArray(forme_ecrite, QList<datafiles::ArrayPartageStream::type_mot>(
                                              n, datafiles::ArrayPartageStream::a_verifier));
      ecrits.push_back(champs);
      intacts.push_back(refus == 0);
    }
    sortie.Close();
    FUZZ_VERIFIE(!sortie.erreur);
  }
  if (ecrits.empty()) return;
  ArrayInputStream lecteur(chemin, QString::fromUtf8(f.lecture), delimiteur, delimiteur, nullptr,
                           tampon);
  FUZZ_VERIFIE(!lecteur.erreur);
  for (std::size_t r = 0; r < ecrits.size(); ++r) {
    FUZZ_VERIFIE(!lecteur.eof);
    const QStringList lus = lecteur.ReadArray_Transcription();
    if (intacts[r]) FUZZ_VERIFIE(lus == ecrits[r]);
  }
  FUZZ_VERIFIE(lecteur.eof);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  FuzzedDataProvider entree(donnees, taille);
  if (entree.ConsumeBool()) {
    lit_tout(entree, donnees);
  } else {
    aller_retour(entree);
  }
  return 0;
}
