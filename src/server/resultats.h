// Result lines of instruction files and command-line runs, and the names of result files.
// A client waits for "Result_N.txt" in the results folder; the file is written as "Pre_N.txt"
// and only given its final name once it is complete.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "encodings/encodages.h"
#include "server/lignes_recues.h"
#include "server/mot_parametre.h"

namespace serveur {

// "Result_" + N + ".txt" and "Pre_" + N + ".txt", N in decimal without leading zeros.
QString nom_fichier_resultat(qint64 numero_process);
QString nom_fichier_pre(qint64 numero_process);

// One result line per value, in order, encoded in `sortie` and joined by `fin_de_ligne` (no line
// end after the last), appended to `octets`: an empty value gives an empty line; without a valid
// parameter word every other value gives "Erreur : paramètre de transcription invalide";
// otherwise the string to print in the barcode font, or the transcriber's short error text.
// A string that `sortie` cannot carry is reported as an invalid character on its line rather
// than written with substitutes. One transcriber serves all the values.
// Returns true when some line carries an error text instead of a transcription.
// `arret`, when given, is read between values: once it is true the work is dropped (nothing).
std::optional<bool> serveur_transcrit_valeurs(
    const std::optional<parametres_transcription>& parametres, std::span<const QString> valeurs,
    encodages::codage sortie, QStringView fin_de_ligne, QByteArray& octets,
    const std::atomic<bool>* arret = nullptr);
// The same for the values that `suivante` writes one by one as code points into the buffer it is
// given (false: no more), about `estimation` of them.
std::optional<bool> serveur_transcrit_valeurs(
    const std::optional<parametres_transcription>& parametres,
    const std::function<bool(std::u32string&)>& suivante, qsizetype estimation,
    encodages::codage sortie, QStringView fin_de_ligne, QByteArray& octets,
    const std::atomic<bool>* arret = nullptr);
// The same for the lines that `valeurs` has left to read.
std::optional<bool> serveur_transcrit_valeurs(
    const std::optional<parametres_transcription>& parametres, lignes_recues valeurs,
    encodages::codage sortie, QStringView fin_de_ligne, QByteArray& octets,
    const std::atomic<bool>* arret = nullptr);

// The result lines of a command line whose parameter word is not valid, encoded in `sortie` and
// joined by `fin_de_ligne`, appended to `octets`: the invalid-word line for each of its
// `nombre_valeurs` values, empty ones too (one line when it has none).
void serveur_lignes_mot_invalide(qsizetype nombre_valeurs, encodages::codage sortie,
                                 QStringView fin_de_ligne, QByteArray& octets);

// The result file of the lines that `valeurs` has left to read, in `encodage` (its mark first):
// written a mebibyte at a time as the file `fichier` (fichiers_essais.h, the file made within a
// budget of `budget_ms`), so that a request holds a few pages of results whatever their number.
struct ecriture_resultats {
  enum class issue {
    ecrite,             // `fichier` bears the results
    abandonnee,         // `arret` became true: nothing is written
    ligne_trop_longue,  // a line longer than natif::longueur_maximale_ligne: nothing is written
    echec,              // the file could not be made or written: nothing is left of it
  } issue = issue::echec;
  bool lignes_en_erreur = false;  // for `ecrite`: some line carries an error text
};
ecriture_resultats serveur_ecrit_resultats(
    const QString& fichier, const std::optional<parametres_transcription>& parametres,
    lignes_recues valeurs, const encodages::description_encodage& encodage,
    QStringView fin_de_ligne, const std::atomic<bool>* arret, int budget_ms);

}  // namespace serveur
