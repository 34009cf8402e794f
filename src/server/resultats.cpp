/*
 * Turns received values into encoded result lines, appended to a byte array or streamed to a
 * result file. Each source of values is wrapped in a callback that yields one value per call and
 * ends up in transcrit_dans, which hands it to the native transcriber. Output goes through a
 * buffer with two operations, place to obtain room and avance_jusqu_a to record how far it was
 * filled, so memory and file share one path. An empty optional comes back when a stop was
 * requested, and the caller then drops its partial output.
 */
#include "server/resultats.h"

#include <algorithm>
#include <memory>
#include <string>

#include "datafiles/codage_texte.h"
#include "platform/descripteur.h"
#include "platform/fichiers.h"
#include "server/fichiers_essais.h"
#include "server/natif/lignes_resultat.h"
#include "server/natif/protocole.h"
#include "transcription/symbologies.h"

namespace serveur {

QString nom_fichier_resultat(qint64 numero_process) {
  return QString::fromStdString(natif::nom_fichier_resultat(numero_process));
}

QString nom_fichier_pre(qint64 numero_process) {
  return QString::fromStdString(natif::nom_fichier_pre(numero_process));
}

namespace {

// The end of `octets` as the result lines' buffer: grown ahead of the writing position (to twice
// its size at least, so that the lines of a large file cost few copies) and cut to it at the end.
class tampon_octets {
 public:
  // Writing starts at the current end, so bytes already in the array are kept.
  explicit tampon_octets(QByteArray& octets) : octets_(octets), position_(octets.size()) {}
  // The pointer holds only until the next call, since growing the array can move its bytes.
  char* place(std::size_t octets) {
    const auto voulu = position_ + static_cast<qsizetype>(octets);
    // With 100 bytes held, position 90 and 32 wanted, voulu is 122 and the array grows to 200.
    if (voulu > octets_.size()) octets_.resize(std::max(voulu, octets_.size() * 2));
    return octets_.data() + position_;
  }
  // Takes a pointer into the block that the last place returned; an earlier block may have moved,
  // and the difference would then mean nothing.
  void avance_jusqu_a(const char* fin) { position_ = fin - octets_.constData(); }
  // Required after the last line: growth leaves unwritten bytes past the position, which would
  // otherwise count as content.
  void termine() { octets_.resize(position_); }

 private:
  QByteArray& octets_;
  qsizetype position_;
};

// The result file's buffer: written out to the file each time it holds a mebibyte.
class tampon_fichier {
 public:
  explicit tampon_fichier(int descripteur) : fd_(descripteur) {}
  // Room is always contiguous. With 1048570 bytes held and 32 wanted, the held bytes are written
  // out first and the block starts again at offset 0.
  char* place(std::size_t octets) {
    if (rempli_ + octets > capacite_) {
      vide();
      // A request larger than the whole buffer replaces it; nothing needs copying, because vide
      // has just emptied it.
      if (octets > capacite_) {
        capacite_ = octets;
        o_ = std::make_unique_for_overwrite<char[]>(capacite_);
      }
    }
    return o_.get() + rempli_;
  }
  void avance_jusqu_a(const char* fin) { rempli_ = static_cast<std::size_t>(fin - o_.get()); }
  // Writes out what it holds; false once a write failed.
  bool vide() {
    // A failure is remembered: later calls skip the write and discard their bytes, so the file
    // never gets a piece after a gap. place ignores the result, which the final vide reports.
    if (rempli_ > 0 && ecrit_) ecrit_ = platform::ecrit_tout(fd_, o_.get(), rempli_);
    rempli_ = 0;
    return ecrit_;
  }

 private:
  int fd_;
  std::size_t capacite_ = std::size_t(1) << 20;
  std::unique_ptr<char[]> o_ = std::make_unique_for_overwrite<char[]>(capacite_);
  std::size_t rempli_ = 0;
  bool ecrit_ = true;
};

// The line end between two result lines, encoded.
std::string separateur_de(encodages::codage sortie, QStringView fin_de_ligne) {
  std::string separateur;
  encodages::encode_texte(sortie, datafiles::vue_texte(fin_de_ligne), separateur);
  return separateur;
}

// The result lines of the values that `suivante` gives one by one (false: no more), each as
// code points into the buffer it is given, into `tampon`.
template <class Source, class Tampon>
std::optional<bool> transcrit_dans(const std::optional<parametres_transcription>& parametres,
                                   Source&& suivante, encodages::codage sortie,
                                   QStringView fin_de_ligne, Tampon& tampon,
                                   const std::atomic<bool>* arret) {
  // Encoded once here, so the same bytes serve between all the lines.
  const std::string separateur = separateur_de(sortie, fin_de_ligne);
  std::u32string speciale;
  natif::mot_parametre mot;
  if (parametres) {
    // speciale is declared outside this block so that it lives as long as mot, which is built from
    // it.
    speciale = parametres->chaine_speciale.toStdU32String();
    mot = {transcription::numero(parametres->numero_codage), parametres->demande_reserves,
           parametres->nb_car_controle, speciale};
  }
  // A null parameter word selects the invalid-parameter text, and a null arret means the work
  // cannot be stopped.
  return natif::transcrit_valeurs(parametres ? &mot : nullptr, suivante, sortie, separateur,
                                  tampon, [arret] { return arret != nullptr && arret->load(); });
}

// The same into `octets`, `estimation` values expected.
template <class Source>
std::optional<bool> transcrit_valeurs(const std::optional<parametres_transcription>& parametres,
                                      Source&& suivante, qsizetype estimation,
                                      encodages::codage sortie, QStringView fin_de_ligne,
                                      QByteArray& octets, const std::atomic<bool>* arret) {
  // Remembers where this call's output begins, so that a stopped run can be rolled back. The
  // estimate only sizes the reservation: a low one costs further growth, not lost lines.
  const qsizetype depart = octets.size();
  // A result line of the usual symbologies takes fewer than 32 bytes.
  if (parametres) octets.reserve(depart + estimation * 32);
  tampon_octets tampon(octets);
  const auto en_erreur = transcrit_dans(parametres, suivante, sortie, fin_de_ligne, tampon, arret);
  if (!en_erreur) {
    // Removes the partial lines together with any spare growth, leaving the caller's earlier bytes
    // as they were.
    octets.resize(depart);
    return std::nullopt;
  }
  tampon.termine();
  return en_erreur;
}

}  // namespace

std::optional<bool> serveur_transcrit_valeurs(
    const std::optional<parametres_transcription>& parametres, std::span<const QString> valeurs,
    encodages::codage sortie, QStringView fin_de_ligne, QByteArray& octets,
    const std::atomic<bool>* arret) {
  // Captured by reference below, so the index advances from one call of the callback to the next.
  std::size_t i = 0;
  const auto suivante = [&](std::u32string& valeur) {
    if (i >= valeurs.size()) return false;
    datafiles::points_de_texte(valeurs[i++], valeur);
    return true;
  };
  return transcrit_valeurs(parametres, suivante, static_cast<qsizetype>(valeurs.size()), sortie,
                           fin_de_ligne, octets, arret);
}

std::optional<bool> serveur_transcrit_valeurs(
    const std::optional<parametres_transcription>& parametres,
    const std::function<bool(std::u32string&)>& suivante, qsizetype estimation,
    encodages::codage sortie, QStringView fin_de_ligne, QByteArray& octets,
    const std::atomic<bool>* arret) {
  return transcrit_valeurs(parametres, suivante, estimation, sortie, fin_de_ligne, octets, arret);
}

// The estimate is rough and never zero: 120 bytes left give 120 / 12 + 1 = 11 values, hence 352
// bytes reserved when there are parameters.
std::optional<bool> serveur_transcrit_valeurs(
    const std::optional<parametres_transcription>& parametres, lignes_recues valeurs,
    encodages::codage sortie, QStringView fin_de_ligne, QByteArray& octets,
    const std::atomic<bool>* arret) {
  // A value line takes a dozen bytes or more with its line end.
  const qsizetype estimation = valeurs.octets_restants() / 12 + 1;
  const auto suivante = [&valeurs](std::u32string& valeur) { return valeurs.suivante(valeur); };
  return transcrit_valeurs(parametres, suivante, estimation, sortie, fin_de_ligne, octets, arret);
}

void serveur_lignes_mot_invalide(qsizetype nombre_valeurs, encodages::codage sortie,
                                 QStringView fin_de_ligne, QByteArray& octets) {
  tampon_octets tampon(octets);
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // unsigned number.
  natif::ecrit_lignes_mot_invalide(
      tampon, sortie, separateur_de(sortie, fin_de_ligne),
      static_cast<std::size_t>(std::max<qsizetype>(nombre_valeurs, 0)));
  tampon.termine();
}

ecriture_resultats serveur_ecrit_resultats(
    const QString& fichier, const std::optional<parametres_transcription>& parametres,
    lignes_recues valeurs, const encodages::description_encodage& encodage,
    QStringView fin_de_ligne, const std::atomic<bool>* arret, int budget_ms) {
  // The issue starts as echec, so the early returns below report a failure without setting
  // anything.
  ecriture_resultats resultat;
  platform::natif::fichier_en_cours en_cours = fi_ouvre_en_cours_essais(fichier, budget_ms);
  if (en_cours.descripteur < 0) return resultat;
  std::optional<bool> en_erreur;
  bool ecrit = false;
  {
    tampon_fichier tampon(en_cours.descripteur);
    // The mark goes through the same buffer before any line, which puts it at the head of the
    // file.
    natif::ecrit_octets(tampon, encodages::marque_selon_genre(encodage.genre_marque));
    // Captures the reader by reference, so that ligne_trop_longue below questions the very reader
    // that was consumed.
    const auto suivante = [&valeurs](std::u32string& valeur) { return valeurs.suivante(valeur); };
    en_erreur = transcrit_dans(parametres, suivante, encodage.texte, fin_de_ligne, tampon, arret);
    // The buffer has no destructor that writes, so the last partial block needs this call. Its
    // result also covers every earlier write.
    ecrit = tampon.vide();
  }
  const std::string chemin = platform::octets_du_chemin(fichier).toStdString();
  // An overlong line must be checked apart from en_erreur, which can hold a value even then. If a
  // stop was requested as well, abandonnee wins.
  if (!en_erreur || valeurs.ligne_trop_longue()) {
    platform::natif::termine_en_cours(en_cours, chemin, false);
    resultat.issue = en_erreur ? ecriture_resultats::issue::ligne_trop_longue
                               : ecriture_resultats::issue::abandonnee;
    return resultat;
  }
  // The finishing step is told whether all the writes succeeded; when it returns false the issue
  // stays echec.
  if (!platform::natif::termine_en_cours(en_cours, chemin, ecrit)) return resultat;
  resultat.issue = ecriture_resultats::issue::ecrite;
  // en_erreur holds a value here, the empty case having returned above.
  resultat.lignes_en_erreur = *en_erreur;
  return resultat;
}

}  // namespace serveur
