// Messages that a later instance of the program leaves for the running one, and the main-thread
// operations that carry their effects.
//
// A message file holds, with no mark and no line end, "Quorvine", a four-letter code ("Mont",
// "Erre", "Etat", "Quit") and for "Erre" and "Etat" a UTF-8 text. It is written as
// "_Quorvine_instruction_interne.txt" in the "Instructions" folder (the scan skips names that
// begin with "_") and then renamed "Quorvine_instruction_interne.txt", never replacing a message
// that is still waiting under that name: it waits for its turn (natif::depose_message).
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>

#include "server/etat_serveur.h"

#include "server/dossiers_serveur.h"
#include "server/natif/demande_arret.h"
#include "server/natif/protocole.h"

namespace serveur {

inline const QByteArray message_mont = QByteArray::fromStdString(std::string(natif::message_mont));
inline const QByteArray message_erre = QByteArray::fromStdString(std::string(natif::message_erre));
inline const QByteArray message_etat = QByteArray::fromStdString(std::string(natif::message_etat));
inline const QByteArray message_quit = QByteArray::fromStdString(std::string(natif::message_quit));

// The name of a waiting message in the "Instructions" folder.
inline const QString nom_instruction_interne = QLatin1String(natif::nom_instruction_interne);

// Leaves `message` (the twelve-byte head and its payload) in the "Instructions" folder got in
// `mode` (open or operateur), in its turn: while the message before it still waits, until
// `echeance` and as long as another instance runs. What became of it; a folder that cannot be
// had is ecriture_impossible.
natif::issue_message serveur_ecrit_instruction_interne(
    const QByteArray& message, mode_dossier mode,
    std::chrono::steady_clock::time_point echeance = std::chrono::steady_clock::now() +
                                                     natif::attente_tour_message);

// What a later instance says, in French, when its message (`message`, of serveur_ecrit_instruction_
// interne) was not delivered (`issue`: tour_non_venu or ecriture_impossible): what was not done,
// and why (the instance is busy, or its process is stopped, or the message could not be written).
QString serveur_message_non_remis(const QByteArray& message, natif::issue_message issue);

// "-q" once another instance holds the single-instance lock: natif::demande_arret with the folder
// got in mode operateur.
natif::issue_arret serveur_demande_arret_instance();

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
