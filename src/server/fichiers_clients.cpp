/*
 * Writes the small files by which client software finds the program, and tells the operator where
 * they are. serveur_fi_paths chooses the action: two modes write the set through
 * serveur_ecrit_fichier_texte, which encodes the text and replaces the file, while the third
 * builds a text of paths, shows it and may copy it to the clipboard. Write results are dropped, so
 * a caller cannot learn from here that a file is missing.
 */
#include "server/fichiers_clients.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "datafiles/codage_texte.h"
#include "platform/ecriture_sans_lien.h"
#include "platform/fichiers.h"
#include "server/dossiers_serveur.h"
#include "server/services.h"
#include "server/textes_serveur.h"
#include "settings/alerte.h"

namespace serveur {

namespace {

void ecrit_les_quatre(const QString& dossier) {
  serveur_ecrit_fichier_texte(dossier, QStringLiteral("Quorvine.version"), version_courte,
                              encodages::codage::utf8);
  // The empty text is what requests the executable's path in these three files; an empty
  // version_courte would likewise put the path in the version file.
  serveur_ecrit_fichier_texte(dossier, QStringLiteral("Quorvine.path_win"), QString(),
                              encodages::codage::windows_latin_1);
  serveur_ecrit_fichier_texte(dossier, QStringLiteral("Quorvine.path_u8"), QString(),
                              encodages::codage::utf8);
  serveur_ecrit_fichier_texte(dossier, QStringLiteral("Quorvine.path_u16"), QString(),
                              encodages::codage::utf16le);
}

}  // namespace

QString chemin_executable() {
  // applicationFilePath() needs an application object; without one, the path is read from the link
  // that the Linux kernel keeps for the running process.
  if (QCoreApplication::instance() != nullptr) {
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
  }
  return QDir::toNativeSeparators(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
}

void serveur_ecrit_fichier_texte(const QString& dossier, const QString& nom_fichier,
                                 const QString& texte, encodages::codage encodage) {
  // With an empty folder the joined path would start at the root, for example "/Quorvine.version".
  if (dossier.isEmpty() || nom_fichier.isEmpty()) return;
  const QString contenu = texte.isEmpty() ? chemin_executable() : texte;
  platform::ecrit_sans_suivre_lien(dossier + QLatin1Char('/') + nom_fichier,
                                   datafiles::encode_texte(encodage, contenu));
}

QString serveur_texte_chemins_clients(const QString& dossier) {
  // Text for the user and the clipboard: bytes of the folder's name that are not UTF-8 show as
  // U+FFFD (a client program is to be given a folder whose name is text).
  QString base = QDir::toNativeSeparators(platform::chemin_affichable(dossier));
  // The separator is added only when missing: "/srv/q" becomes "/srv/q/", while the root "/" stays
  // as it is.
  if (!base.endsWith(QDir::separator())) base += QDir::separator();
  const QString& fl = fin_de_ligne_systeme;
  return QStringLiteral(
             "Chemins des fichiers «\u00A0Quorvine.path_...\u00A0», selon codage interne de chacun de ces fichiers\u00A0:") +
         fl + fl + QStringLiteral("- au codage WindowsLatin1\u00A0:") + fl + base +
         QStringLiteral("Quorvine.path_win") + fl + fl +
         QStringLiteral("- au codage UTF-8\u00A0:") + fl + base +
         QStringLiteral("Quorvine.path_u8") + fl + fl +
         QStringLiteral("- au codage UTF-16\u00A0:") + fl + base +
         QStringLiteral("Quorvine.path_u16");
}

void serveur_fi_paths(mode_fi_paths mode, const QString& dossier) {
  switch (mode) {
    case mode_fi_paths::init: {
      // This mode ignores `dossier` and looks for the main folder itself; when none is found,
      // nothing is written.
      const QString principal = serveur_fi_dossier_principal(mode_dossier::scan);
      if (!principal.isEmpty()) ecrit_les_quatre(principal);
      return;
    }
    case mode_fi_paths::cree: ecrit_les_quatre(dossier); return;
    case mode_fi_paths::transmet: {
      const QString texte = serveur_texte_chemins_clients(dossier);
      const QString reponse = bibliotheque::port_alerte().get().proposition_multi_boutons_long(
          texte, QStringLiteral("OK"), bouton_transferer, QString(), QString());
      // Any answer other than "OK" goes on to the copy, not just bouton_transferer.
      if (reponse == QLatin1String("OK")) return;
      port_bureau_serveur().get().presse_papier_texte(texte);
      bibliotheque::port_alerte().get().message(confirmation_transfert, QString(), 0);
      return;
    }
  }
}

}  // namespace serveur
