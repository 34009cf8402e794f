/*
 * Mirrors what the message window shows into a small file that another instance can read. Each
 * method that shows something builds a local attente before calling the wrapped window: the
 * constructor pushes the text on textes_ and writes it, the destructor pops it and writes the text
 * beneath. The reader finds the file through the same path lookup.
 */
#include "server/attente_utilisateur.h"

#include <QFile>
#include <QFileInfo>

#include "platform/ecriture_sans_lien.h"
#include "platform/fichiers.h"
#include "server/dossiers_serveur.h"
#include "server/natif/protocole.h"

namespace serveur {

namespace {

// The note's path; empty when the server folder is not there.
QString chemin_note() {
  // The scan mode creates nothing, so neither noting nor reading makes a server folder appear.
  const QString dossier = serveur_fi_dossier_principal(mode_dossier::scan);
  return dossier.isEmpty() ? QString()
                           : dossier + QLatin1Char('/') + QLatin1String(natif::nom_note_attente_utilisateur);
}

}  // namespace

void serveur_note_attente_utilisateur(const QString& texte) {
  const QString chemin = chemin_note();
  if (chemin.isEmpty()) return;
  if (texte.isEmpty()) {
    platform::detruit_fichier(chemin);
  } else {
    platform::ecrit_sans_suivre_lien(chemin, texte.toUtf8());
  }
}

QString serveur_lit_attente_utilisateur() {
  const QString chemin = chemin_note();
  platform::nature_entree nature;
  // The tests run in this order because `nature` is only meaningful once examine_entree has
  // succeeded. A link or a folder under the note's name counts as no note.
  if (chemin.isEmpty() || !platform::examine_entree(chemin, nature) ||
      nature.genre != platform::genre_entree::fichier) {
    return {};
  }
  QFile note;
  if (!platform::ouvre_en_lecture(note, chemin)) return {};
  // The read is bounded whatever the file's size; a character cut at the limit decodes to U+FFFD.
  return QString::fromUtf8(note.read(static_cast<qint64>(natif::taille_maximale_note)));
}

alerte_notee::attente::attente(alerte_notee& a, const QString& texte) : a_(a) {
  a_.textes_.push_back(texte);
  serveur_note_attente_utilisateur(texte);
}

// Pops before looking at back(). With a question B opened over a message A, the note goes from A
// to B, back to A when B closes, and is removed when A closes. This relies on the last one built
// being the first destroyed, which local variables guarantee.
alerte_notee::attente::~attente() {
  a_.textes_.pop_back();
  serveur_note_attente_utilisateur(a_.textes_.empty() ? QString() : a_.textes_.back());
}

bool alerte_notee::occupee() const { return fenetre_.occupee(); }

void alerte_notee::message(const QString& texte, const QString& clef, int bips) {
  // The object needs its name: an unnamed temporary would die at the end of this statement, before
  // the window opens.
  const attente a(*this, texte);
  fenetre_.message(texte, clef, bips);
}

QString alerte_notee::proposition_bouton_lien(const QString& texte, const QString& bouton_1,
                                              const QString& bouton_2, const QString& clef) {
  const attente a(*this, texte);
  return fenetre_.proposition_bouton_lien(texte, bouton_1, bouton_2, clef);
}

bool alerte_notee::proposition_ok_annuler(const QString& texte, bool reponse_defaut,
                                          const QString& clef, int bips) {
  const attente a(*this, texte);
  return fenetre_.proposition_ok_annuler(texte, reponse_defaut, clef, bips);
}

QString alerte_notee::proposition_multi_boutons(const QString& texte, const QString& bouton_1,
                                                const QString& bouton_2, const QString& bouton_3,
                                                const QString& clef) {
  const attente a(*this, texte);
  return fenetre_.proposition_multi_boutons(texte, bouton_1, bouton_2, bouton_3, clef);
}

QString alerte_notee::proposition_multi_boutons_long(const QString& texte, const QString& bouton_1,
                                                     const QString& bouton_2,
                                                     const QString& bouton_3, const QString& clef) {
  const attente a(*this, texte);
  return fenetre_.proposition_multi_boutons_long(texte, bouton_1, bouton_2, bouton_3, clef);
}

QString alerte_notee::proposition_multi_boutons_titre(const QString& titre, const QString& texte,
                                                      const QString& bouton_1,
                                                      const QString& bouton_2,
                                                      const QString& bouton_3,
                                                      const QString& clef) {
  // The note has a single text, so the title becomes its first line, while the window still
  // receives the two apart.
  const attente a(*this, titre + QStringLiteral("\n") + texte);
  return fenetre_.proposition_multi_boutons_titre(titre, texte, bouton_1, bouton_2, bouton_3, clef);
}

}  // namespace serveur
