// Instant command-line runs: values given on the command line are transcribed and the result
// lines handed to the caller, with no window.
//   -s ENC EOL PWORD value...           results on standard output
//   -f N ENC EOL PWORD value...         results in Results/Result_N.txt of the server folder
//   -c PWORD value...                   results on the clipboard
// ENC: MR, WL1, U8, U8B, U16, U16B, U61, U61B. EOL: 10, 13, 1310, 2028, 2029 (2028 and 2029
// with MR or WL1, which cannot write them, make the arguments uninterpretable).
// In a value "§32" stands for a blank and "§34" for a double quote; a value that is exactly
// "§" is an empty value.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "app/ligne_de_commande.h"

namespace app {

// Where the results of a run go. Each returns false when the results could not be delivered.
class livraison_resultats {
 public:
  virtual ~livraison_resultats() = default;
  virtual bool sortie_standard(const QByteArray& octets) = 0;
  virtual bool fichier_resultat(qint64 numero_processus, const QByteArray& octets) = 0;
  virtual bool presse_papiers(const QString& texte) = 0;
};

// A command-line value with its escapes replaced (app::rapide::remplace_echappements): "§32"
// becomes a blank and "§34" a double quote, except inside a transcriber escape ("§§32" stays as
// it is).
QString valeur_de_ligne_de_commande(const QString& argument);

// Report for arguments that cannot be interpreted.
QString lc_compose_message_erreur(const parametres_ligne_de_commande& lc_parametres);

struct issue_instantanee {
  QString rapport;                 // empty when the results were delivered
  bool non_interpretable = false;  // the report is the one of lc_compose_message_erreur
  bool lignes_en_erreur =
      false;  // a delivered line carries an error text instead of a transcription
};

// Runs one instant run. A line that the output encoding cannot carry is reported as an invalid
// character on its line, never written with substitutes.
issue_instantanee lc_execute_instantane(const parametres_ligne_de_commande& lc_parametres,
                                        livraison_resultats& livraison);

}  // namespace app
