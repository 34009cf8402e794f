// File operations on files that client software may hold at the same moment: each one repeats
// its action until it succeeds or a time budget in milliseconds runs out, and reports the outcome
// as a Boolean. They show nothing and change no server state; the caller words any message.
// At least one try is made whatever the budget, 0 included.
#pragma once

#include <QString>

#include "encodings/encodages.h"
#include "platform/natif/fichiers.h"

namespace serveur {

// Deletes the file (a link itself, never its target). True when it is deleted or did not exist.
// Pause of 1 ms between tries.
bool fi_detruit_essais(const QString& fichier, int budget_ms);

// Gives the file the name `nouveau_nom` in its own folder, never replacing a file of that name.
// True when the file bears the new name. The budget starts after a failed first try, so that
// a budget of 0 still makes a second try after a 10 ms pause.
bool fi_renomme_essais(const QString& fichier, const QString& nouveau_nom, int budget_ms);

// Moves the file into `dossier` under `nom` (its own name when empty), never replacing an item of
// that name there. True when the file is in that folder or no longer exists. When `dossier` is
// the user's trash (platform::dossier_poubelle()), the file is first renamed "Quorvine_" + a
// microsecond clock value + ".temporary" in its folder and then put in the trash, where it can be
// restored from.
bool fi_deplace_essais(const QString& fichier, const QString& dossier, int budget_ms,
                       const QString& nom = QString());

// Writes the byte-order mark of `genre_marque` (3 EF BB BF, 2 FF FE, -2 FE FF, other none) and
// `texte` converted to `encodage` as the whole new content of `fichier`, replacing any file of
// that name. The bytes go through a file without a name (platform::natif::ouvre_en_cours) given
// the name once complete: a link planted at that name is replaced, never followed, readers never
// see a partial file, and a process killed meanwhile leaves nothing.
bool fi_ecrit_essais(const QString& fichier, int genre_marque, const QString& texte,
                     encodages::codage encodage, int budget_ms);
// The same with the bytes already made.
bool fi_ecrit_octets_essais(const QString& fichier, const QByteArray& octets, int budget_ms);
// The file of such a write, for a caller that writes it piece by piece and ends it with
// platform::natif::termine_en_cours (its descriptor -1 when it could not be made).
platform::natif::fichier_en_cours fi_ouvre_en_cours_essais(const QString& fichier, int budget_ms);

}  // namespace serveur
