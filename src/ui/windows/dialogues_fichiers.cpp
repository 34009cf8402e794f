/*
 * Each dialog here fills a demande_dialogue, has the presentation port show it, then checks the
 * returned path against the file system before handing it back. An empty string stands alike for a
 * cancelled dialog, a refused choice and a caught exception, so callers cannot tell them apart.
 * The folders in dossiers_choisis are shared state: they are written only once a choice has passed
 * its checks, so a refusal leaves them as they were.
 */
#include "ui/windows/dialogues_fichiers.h"

#include <QFileInfo>
#include <QWidget>

#include <exception>

#include "settings/bibliotheque.h"
#include "settings/debug.h"
#include "settings/dossiers_choisis.h"
#include "ui/presentation.h"
#include "ui/windows/w_alerte.h"

namespace ui {

namespace {

// The parent may be null. Otherwise it is asked to repaint once the dialog has closed, whatever
// the answer; update() only queues that repaint.
QString montre_dialogue(QWidget* parent, const demande_dialogue& d) {
  const QString choix = ui::port_presentation().get().dialogue_fichier(parent, d);
  if (parent) parent->update();
  return choix;
}

// Works on the path's text, so the file need not exist yet: "/home/a/b.txt" gives "/home/a".
QString dossier_de(const QString& fichier) { return QFileInfo(fichier).absolutePath(); }

// Root may write in every folder as far as the permissions say, but nothing is written in the
// pseudo file systems: a result file there fails, and its folder would become the next dialog's.
bool dossier_inscriptible(const QString& dossier) {
  // isDir() is false for a missing folder, which is therefore refused like a protected one.
  const QFileInfo info(dossier);
  return info.isDir() && info.isWritable() && !bibliotheque::dossier_pseudo_fichiers(dossier);
}

void message(const QString& texte) { ui::acces::w_alerte().message(texte, QString(), 0); }

}  // namespace

// The no-break space keeps the exclamation mark on the same line as the word before it.
QString texte_fichier_interdit_lecture() {
  return QStringLiteral("Fichier interdit en lecture\u00A0!") + bibliotheque::fins_de_ligne(2) +
         QStringLiteral("Ouverture annulée\u00A0!");
}

QString texte_dossier_protege() {
  return QStringLiteral("Erreur\u00A0!") + bibliotheque::fins_de_ligne(2) +
         QStringLiteral(
             "Le répertoire choisi est protégé en écriture, il ne sera pas possible "
             "d'y enregistrer un fichier\u00A0!") +
         bibliotheque::fins_de_ligne(2) + QStringLiteral("L'opération est annulée\u00A0!");
}

QString texte_fichier_protege() {
  return QStringLiteral("Erreur\u00A0!") + bibliotheque::fins_de_ligne(2) +
         QStringLiteral(
             "Le fichier pré-existant est protégé en écriture, il ne sera pas possible "
             "de le remplacer\u00A0!") +
         bibliotheque::fins_de_ligne(2) + QStringLiteral("L'opération est annulée\u00A0!");
}

QString get_read_fichier(QWidget* parent, const bibliotheque::type_fichier* type,
                         const QString& usage, const QString& invite) {
  try {
    demande_dialogue d;
    d.genre = demande_dialogue::ouvrir;
    d.dossier_initial = bibliotheque::get_dossier(usage);
    d.invite =
        invite.isEmpty() ? QStringLiteral("Sélectionnez le fichier à ouvrir\u00A0!") : invite;
    d.titre = QStringLiteral("Quorvine - ") + d.invite;
    // Without a type the filter stays empty, which asks for every file.
    if (type) d.filtre = type->filtre();
    const QString choix = montre_dialogue(parent, d);
    if (choix.isEmpty()) return {};
    const QFileInfo info(choix);
    // A folder, or a file that has vanished since it was chosen, gets the same refusal as an
    // unreadable file.
    if (!info.isFile() || !info.isReadable()) {
      message(texte_fichier_interdit_lecture());
      return {};
    }
    // Only a folder that gave a file is remembered, and never one of the pseudo file systems.
    if (!bibliotheque::dossier_pseudo_fichiers(dossier_de(choix))) {
      bibliotheque::dossiers_choisis().courant = dossier_de(choix);
      // The folder last used for writing is left alone, so reading and writing each keep their
      // own.
      bibliotheque::dossiers_choisis().lecture = bibliotheque::dossiers_choisis().courant;
    }
    // A file from a pseudo file system is still returned; only its folder goes unrecorded.
    return choix;
  } catch (const std::exception&) {
    // get_dossier and the dialog run inside the try too, so a std::exception from either is
    // reported here and ends like a cancel.
    bibliotheque::erreur_operation_fichier(QStringLiteral("bibliotheque : get_read_fichier"));
    return {};
  }
}

QString get_save_fichier(QWidget* parent, const bibliotheque::type_fichier& type,
                         const QString& usage, const QString& nom_suggere) {
  try {
    demande_dialogue d;
    d.genre = demande_dialogue::enregistrer;
    d.dossier_initial = bibliotheque::get_dossier(usage);
    d.invite =
        QStringLiteral("Choisissez un répertoire et un nom pour le fichier à enregistrer\u00A0!");
    d.titre = QStringLiteral("Quorvine - ") + d.invite;
    d.nom_suggere = nom_suggere.isEmpty() ? QStringLiteral("sans titre") : nom_suggere;
    const QStringList extensions = type.liste_extensions();
    // The extension is added without looking at the name, so nom_suggere must come without one:
    // "a.txt" with a first extension ".txt" would be offered as "a.txt.txt".
    if (!extensions.isEmpty()) d.nom_suggere += extensions.first();
    d.filtre = type.filtre();
    const QString choix = montre_dialogue(parent, d);
    if (choix.isEmpty()) return {};
    // The folder is checked first, and even when an existing file is to be replaced.
    if (!dossier_inscriptible(dossier_de(choix))) {
      message(texte_dossier_protege());
      return {};
    }
    const QFileInfo info(choix);
    // A name not in use yet passes, since there is no file whose permissions could forbid the
    // write.
    if (info.exists() && !info.isWritable()) {
      message(texte_fichier_protege());
      return {};
    }
    bibliotheque::dossiers_choisis().courant = dossier_de(choix);
    bibliotheque::dossiers_choisis().ecriture = bibliotheque::dossiers_choisis().courant;
    return choix;
  } catch (const std::exception&) {
    bibliotheque::erreur_operation_fichier(QStringLiteral("bibliotheque : get_save_fichier"));
    return {};
  }
}

QString get_save_folder(QWidget* parent, const QString& usage, const QString& bouton,
                        const QString& invite, const QString& refus) {
  try {
    demande_dialogue d;
    d.genre = demande_dialogue::dossier;
    d.dossier_initial = bibliotheque::get_dossier(usage);
    d.titre = QStringLiteral("Quorvine - ") +
              (invite.isEmpty()
                   ? QStringLiteral(
                         "Choisissez un répertoire pour le ou les fichiers à enregistrer\u00A0!")
                   : invite);
    d.bouton = bouton;
    const QString choix = montre_dialogue(parent, d);
    if (choix.isEmpty()) return {};
    // The choice is itself the folder, so it is tested and stored directly; dossier_de would give
    // its parent.
    if (dossier_inscriptible(choix)) {
      bibliotheque::dossiers_choisis().courant = choix;
      bibliotheque::dossiers_choisis().ecriture = choix;
      return choix;
    }
    // A caller's own refusal text replaces the standard one.
    message(refus.isEmpty() ? texte_dossier_protege() : refus);
    return {};
  } catch (const std::exception&) {
    bibliotheque::erreur_operation_fichier(QStringLiteral("bibliotheque : get_save_folder"));
    return {};
  }
}

}  // namespace ui
