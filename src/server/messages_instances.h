// Messages that a later instance of the program leaves for the running one, and the main-thread
// operations that carry their effects.
//
// A message file holds, with no mark and no line end, "Quorvine", a four-letter code ("Mont",
// "Erre", "Etat", "Quit") and for "Erre" and "Etat" a UTF-8 text. It is written as
// "_Quorvine_instruction_interne.txt" in the "Instructions" folder (the scan skips names that
// begin with "_") and then renamed "Quorvine_instruction_interne.txt", never replacing a message
// that is still waiting under that name.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "server/etat_serveur.h"

#include "server/dossiers_serveur.h"
#include "server/natif/protocole.h"

namespace serveur {

inline const QByteArray message_mont = QByteArray::fromStdString(std::string(natif::message_mont));
inline const QByteArray message_erre = QByteArray::fromStdString(std::string(natif::message_erre));
inline const QByteArray message_etat = QByteArray::fromStdString(std::string(natif::message_etat));
inline const QByteArray message_quit = QByteArray::fromStdString(std::string(natif::message_quit));

// The name of a waiting message in the "Instructions" folder.
inline const QString nom_instruction_interne = QLatin1String(natif::nom_instruction_interne);

// Leaves `message` (the twelve-byte head and its payload) in the "Instructions" folder got in
// `mode` (open or operateur). A message that cannot be written is lost; true when it was given
// its final name.
bool serveur_ecrit_instruction_interne(const QByteArray& message, mode_dossier mode);

// Takes back a message of serveur_ecrit_instruction_interne that no instance has taken: the
// waiting file is removed when it holds exactly `message`.
void serveur_retire_instruction_interne(const QByteArray& message, mode_dossier mode);

// Applies etat().serveur_fi_etat_a_restaurer on the main thread: a relaunch that shows a start-up
// report becomes the full interface with that file as its launch file; otherwise the operator is
// asked.
void serveur_restaure_etat_par_timer();

// Asks the operator whether to restore the state saved in `fichier`, and restores it on "OK".
void serveur_restaure_etat(const QString& fichier);

// The question of serveur_restaure_etat.
QString serveur_question_restauration(const QString& fichier, bool fenetre_affichee,
                                      mode_lancement lancement_reel);

// Brings the window of the interface in force to the front, on the main thread.
void serveur_bascule_interface_par_timer();

}  // namespace serveur
