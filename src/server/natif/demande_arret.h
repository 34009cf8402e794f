// What a run that asks the running instance to quit ("-q") reports when that instance has not
// ended in time: the executable and the Qt-based program say it alike (UTF-8).
#pragma once

namespace serveur::natif {

// The single-instance lock's name (server/instance_unique.h): its file is "." + name + ".lock" in
// the documents folder.
inline constexpr char nom_verrou_instance[] = "fr.quorvine.quorvine_6_0.tmp";

// The instance waits for its user to answer a message, whose text follows.
inline constexpr char arret_attente_utilisateur[] =
    "Quorvine : l'instance en cours ne s'est pas arrêtée, elle attend que l'utilisateur réponde "
    "à ce message\u00A0:\n";

// Anything else: the instance is busy serving.
inline constexpr char arret_serveur_occupe[] =
    "Quorvine : l'instance en cours ne s'est pas arrêtée (serveur occupé)\u00A0!";

}  // namespace serveur::natif
