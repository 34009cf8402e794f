/*
 * Stands in for the message window when there is no interface: each text goes to standard error
 * and each question returns at once with a neutral answer. Captions, keys and beep counts are
 * ignored. The port defined here is the single place where callers reach the implementation in
 * force.
 */
#include "settings/alerte.h"

#include <cstdio>

namespace bibliotheque {

namespace {

// Standard error is unbuffered: one write per message, whole lines.
void vers_erreur_standard(const QString& texte) {
  // The line end is added before the conversion so that text and line end leave in the same write.
  const QByteArray octets = (texte + QLatin1Char('\n')).toUtf8();
  std::fwrite(octets.constData(), 1, static_cast<std::size_t>(octets.size()), stderr);
}

platform::port<alerte, alerte_sans_fenetre> alerte_enregistree;

}  // namespace

// Never busy, so a worker thread waiting for the window to be free goes straight on.
bool alerte_sans_fenetre::occupee() const { return false; }

void alerte_sans_fenetre::message(const QString& texte, const QString&, int) {
  vers_erreur_standard(texte);
}

QString alerte_sans_fenetre::proposition_bouton_lien(const QString& texte, const QString&,
                                                     const QString&, const QString&) {
  vers_erreur_standard(texte);
  return {};
}

// The ignored Boolean is the default answer: even when the caller passes true the result is false,
// because that default is meant for questions skipped by their key.
bool alerte_sans_fenetre::proposition_ok_annuler(const QString& texte, bool, const QString&, int) {
  vers_erreur_standard(texte);
  return false;
}

QString alerte_sans_fenetre::proposition_multi_boutons(const QString& texte, const QString&,
                                                       const QString&, const QString&,
                                                       const QString&) {
  vers_erreur_standard(texte);
  return {};
}

QString alerte_sans_fenetre::proposition_multi_boutons_long(const QString& texte, const QString&,
                                                            const QString&, const QString&,
                                                            const QString&) {
  vers_erreur_standard(texte);
  return {};
}

QString alerte_sans_fenetre::proposition_multi_boutons_titre(const QString& titre,
                                                             const QString& texte, const QString&,
                                                             const QString&, const QString&,
                                                             const QString&) {
  // The title gets its own line above the text, in the same write.
  vers_erreur_standard(titre + QLatin1Char('\n') + texte);
  return {};
}

platform::port<alerte, alerte_sans_fenetre>& port_alerte() { return alerte_enregistree; }

}  // namespace bibliotheque
