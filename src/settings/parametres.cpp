/*
 * Moves the program's settings between the interface, one shared dictionary and XML files. To
 * save, the dictionary is emptied, an export pass fills it from the interface and its document is
 * written. To restore, the dictionary is emptied, a file is read into it and an import pass hands
 * the values back, counting the keys applied. Preferences and state files share these passes and
 * differ by the context string, the choice of file and how strictly a document is read. Since the
 * dictionary and the counters are shared, two of these operations must never overlap.
 */
#include "settings/parametres.h"

#include <QDir>
#include <QFile>

#include "platform/descripteur.h"
#include "platform/dossiers.h"
#include "platform/fichiers.h"
#include "settings/alerte.h"
#include "settings/bibliotheque.h"
#include "settings/debug.h"
#include "settings/document_parametres.h"
#include "settings/ie_parametres.h"

namespace parametres {

namespace {

platform::port<interface_programme> interface_installee;

// These texts are compared by value, here and by the functions of ie_parametres.h that take a
// context, so changing one changes which settings a pass covers.
const QString contexte_init = QStringLiteral("init");
const QString contexte_etat = QStringLiteral("etat");

QString message_erreur_enregistrement() {
  return QStringLiteral(
      "Une erreur a été détectée dans l'enregistrement de l'état du logiciel\u00A0! Erreur n°1");
}

QString message_erreur_destruction() {
  return QStringLiteral(
      "Erreur\u00A0: le logiciel n'a pas réussi à détruire son fichier de préférences dans le "
      "répertoire «\u00A0Application Data\u00A0» de l'utilisateur actuel\u00A0!");
}

// True for whatever exists and is not a folder, so a pipe passes too; the readers refuse that
// later, when they open the file.
bool est_fichier(const QString& chemin) {
  return platform::existe(chemin) && !platform::est_dossier(chemin);
}

// The version keeps its underscore form: "5_1" gives "Quorvine_5_1.prefs" in the folder.
QString fichier_version(const QString& dossier, const QString& version) {
  return dossier + QStringLiteral("/Quorvine_") + version + QStringLiteral(".prefs");
}

QString message_preferences_non_ecrites(const QString& fichier) {
  return message_erreur_enregistrement() + bibliotheque::fins_de_ligne(2) +
         QStringLiteral(
             "Les réglages de cette session n'ont pas pu être enregistrés dans "
             "«\u00A0") +
         QDir::toNativeSeparators(platform::chemin_affichable(fichier)) +
         QStringLiteral("\u00A0»\u00A0!");
}

QString message_preferences_endommagees(const QString& copie) {
  QString texte = QStringLiteral(
                      "Le fichier de préférences de Quorvine est endommagé\u00A0: les réglages qui "
                      "n'ont pas pu y être lus reprennent leur valeur par défaut\u00A0!") +
                  bibliotheque::fins_de_ligne(2);
  // An empty name means that no copy could be made, and the text then warns that the damaged file
  // will be replaced when the program ends.
  if (copie.isEmpty()) {
    texte += QStringLiteral(
        "Le fichier endommagé n'a pas pu être copié à part\u00A0: il sera remplacé à la sortie "
        "du logiciel\u00A0!");
  } else {
    texte += QStringLiteral("Une copie du fichier endommagé a été conservée\u00A0: ") +
             QDir::toNativeSeparators(platform::chemin_affichable(copie));
  }
  return texte;
}

// Keeps a copy of a damaged preferences file beside it, under a name that no earlier copy
// bears ("….damaged", then "….damaged.2" …): the copy's name, or empty when none could be made.
QString garde_copie_endommagee(const QString& fichier) {
  for (int numero = 1; numero <= 99; ++numero) {
    const QString copie = fichier + QStringLiteral(".damaged") +
                          (numero == 1 ? QString() : u'.' + QString::number(numero));
    // The link itself is tested, not its target, so a link that leads nowhere still counts as a
    // name in use.
    if (platform::existe_sans_suivre(copie)) continue;
    if (platform::copie_fichier(fichier, copie)) return copie;
    // The copy failed and its name is still free, so the cause is not a clash of names and other
    // numbers would not help. If something now bears the name, the next number is tried.
    if (!platform::existe_sans_suivre(copie)) return {};
  }
  return {};
}

// Reads into dictionnaire_parametres() what can be read of a preferences file; `endommage` tells
// whether some of it could not be read.
std::int64_t lit_preferences(const QString& fichier, bool& endommage) {
  // Stays false when the file cannot be opened or read: that gives 0 settings without a damage
  // message or a copy. Only the tolerant reader sets it.
  endommage = false;
  // Only a regular file: a folder or a pipe bearing the name must not block or be read (as in
  // lit_dictionnaire_depuis_fichier).
  platform::descripteur fd = platform::ouvre_fichier_en_lecture(fichier);
  QFile entree;
  if (!fd || !entree.open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return 0;
  // With AutoCloseHandle the QFile now closes the descriptor, so `fd` must give it up here or it
  // would be closed twice.
  fd.libere();
  // The limit plus one byte bounds the memory used while still letting the reader see that a file
  // is larger than the limit.
  const QByteArray texte = entree.read(taille_maximale_document + 1);
  if (entree.error() != QFileDevice::NoError) return 0;
  return dictionnaire_depuis_document_tolerant(texte, dictionnaire_parametres(), endommage);
}

}  // namespace

platform::port<interface_programme>& port_interface_programme() { return interface_installee; }

etat_module& module() {
  // Built at the first call, so the state is ready whatever the order in which other static
  // objects are initialised.
  static etat_module etat;
  return etat;
}

QStringList versions_precedentes() {
  // The order decides the result: the search in fichier_preferences() stops at the first file
  // found, so a new entry goes at the front.
  return QStringLiteral(
             "5_1,5_02,5_01,5_0,4_52,4_51,4_5,4_41,4_4,4_31,4_3,4_21,4_2,4_1,4_04,4_03,4_02,4_01,4_0")
      .split(u',');
}

void import_export_global(const QString& contexte, sens_echange sens) {
  // Only an import resets the count. restaure_etat() reads it after the pass, and an export leaves
  // it as it was.
  if (sens == sens_echange::importe) nb_cles_importees() = 0;
  import_export_specifiques(contexte, sens);
  port_interface_programme().get().import_export_parametres(contexte, sens);
}

void import_export_specifiques(const QString& contexte, sens_echange sens) {
  if (contexte != contexte_init) return;
  interface_programme& interface = port_interface_programme().get();
  const QString section = QStringLiteral("globale");
  const QString nom = QStringLiteral("aide");
  if (sens == sens_echange::importe) {
    bool aide = false;
    // With the key missing, the default false is set and still handed to the interface below, so
    // an import always leaves the switch in a definite state.
    ie_booleen(aide, sens, section, nom, false);
    interface.definit_aide_contextuelle(aide);
    // The pages are refreshed only when the help comes on; with false, only the switch itself is
    // set.
    if (aide) interface.maj_aide_contextuelle();
  } else if (sens == sens_echange::exporte) {
    bool aide = interface.aide_contextuelle();
    ie_booleen(aide, sens, section, nom, false);
  }
}

QString dossier_preferences(sens_echange sens) {
  const QString dossier = platform::dossier_donnees_application();
  if (dossier.isEmpty()) return {};
  const bool est_dossier = platform::est_dossier(dossier);
  if (sens == sens_echange::exporte) {
    // Something that already bears the name must be a writable folder; creation is tried only when
    // nothing is there.
    if (platform::existe(dossier))
      return est_dossier && platform::inscriptible(dossier) ? dossier : QString();
    return platform::cree_dossiers(dossier) ? dossier : QString();
  }
  if (sens == sens_echange::importe || sens == sens_echange::version_precedente) {
    return est_dossier && platform::lisible(dossier) ? dossier : QString();
  }
  if (sens == sens_echange::detruit)
    return est_dossier && platform::inscriptible(dossier) ? dossier : QString();
  return {};
}

// Chooses a path without opening the file. An import can also have the interface announce the new
// version, so calling it is not a mere query.
QString fichier_preferences(sens_echange sens) {
  const QString dossier = dossier_preferences(sens);
  QString fichier;
  if (!dossier.isEmpty()) {
    const QString courant = dossier + u'/' + nom_fichier_preferences;
    if (sens == sens_echange::importe) {
      // This version's name, whatever bears it, hides the older versions' files.
      if (platform::existe(courant)) {
        fichier = courant;
      } else {
        for (const QString& version : versions_precedentes()) {
          const QString candidat = fichier_version(dossier, version);
          if (!est_fichier(candidat)) continue;
          fichier = candidat;
          // Only the first characters are compared, '5' or '4' against '6', so falling back to any
          // version now in the list announces the news. The test holds for major versions of one
          // digit.
          if (version.at(0) < version_majeure.at(0))
            port_interface_programme().get().annonce_nouvelle_version();
          break;
        }
      }
    } else if (sens == sens_echange::exporte) {
      fichier = courant;
    } else if (sens == sens_echange::detruit) {
      if (platform::existe(courant)) fichier = courant;
    }
  }
  // An import that finds nothing stays silent, since a first start has no preferences yet; an
  // export or a deletion without a usable path tells the user.
  if (fichier.isEmpty()) {
    if (sens == sens_echange::exporte)
      bibliotheque::port_alerte().get().message(message_erreur_enregistrement(), QString(), 0);
    if (sens == sens_echange::detruit)
      bibliotheque::port_alerte().get().message(message_erreur_destruction(), QString(), 0);
  }
  return fichier;
}

bool enregistre_preferences() {
  const QString fichier = fichier_preferences(sens_echange::exporte);
  if (fichier.isEmpty()) return false;
  // Starting from an empty dictionary keeps keys left by an earlier load or state, such as those
  // no control claimed, out of the preferences file.
  dictionnaire_parametres() = dictionnaire();
  import_export_global(contexte_init, sens_echange::exporte);
  if (exporte_xml(fichier)) return true;
  // The file could not be written (the previous one is left whole, or whatever bears its name
  // was left as it is): the user is told, as when there is no folder to write it in.
  bibliotheque::port_alerte().get().message(message_preferences_non_ecrites(fichier), QString(), 0);
  return false;
}

bool charge_preferences() {
  const QString fichier = fichier_preferences(sens_echange::importe);
  if (fichier.isEmpty()) return false;
  dictionnaire_parametres() = dictionnaire();
  bool endommage = false;
  const std::int64_t n = lit_preferences(fichier, endommage);
  // What was read is applied, and the next quit writes it over the file: the damaged file is
  // kept aside first, and the user is told once.
  const QString copie = endommage ? garde_copie_endommagee(fichier) : QString();
  // With nothing read the pass is skipped, since it would reset settings such as the contextual
  // help to their defaults instead of leaving the interface alone.
  if (n > 0) import_export_global(contexte_init, sens_echange::importe);
  if (endommage) {
    bibliotheque::port_alerte().get().message(message_preferences_endommagees(copie), QString(), 0);
  }
  return n > 0;
}

// Goes on through the whole list even when one file resists, and shows at most one message at the
// end.
void detruit_preferences() {
  // Every file the next start could read: this version's, and the older versions' ones that it
  // falls back to when this one is missing.
  const QString dossier = dossier_preferences(sens_echange::detruit);
  QStringList fichiers;
  if (!dossier.isEmpty()) {
    const QString courant = dossier + u'/' + nom_fichier_preferences;
    if (platform::existe(courant)) fichiers << courant;
    for (const QString& version : versions_precedentes()) {
      const QString candidat = fichier_version(dossier, version);
      if (est_fichier(candidat)) fichiers << candidat;
    }
  }
  // Finding no file to delete is reported as a failure too, as is a folder that cannot be used.
  bool echec = fichiers.isEmpty();
  for (const QString& fichier : fichiers) {
    platform::detruit_fichier(fichier);
    // Success is judged by whether the file is still there, not by what the deletion returned.
    if (platform::existe(fichier)) echec = true;
  }
  if (echec) bibliotheque::port_alerte().get().message(message_erreur_destruction(), QString(), 0);
}

void enregistre_etat() {
  dictionnaire_parametres() = dictionnaire();
  // The settings are captured before the dialog opens, so the file holds the state as it was when
  // the command was given. Cancelling leaves the dictionary filled, which is harmless because each
  // operation empties it before use.
  import_export_global(contexte_etat, sens_echange::exporte);
  interface_programme& interface = port_interface_programme().get();
  const QString fichier = interface.choisit_fichier_a_enregistrer(
      bibliotheque::type_fichier_etat(), QStringLiteral("courant"), QStringLiteral("etat"));
  if (fichier.isEmpty()) return;
  if (exporte_xml(fichier, fichier_xml::choisi)) {
    bibliotheque::port_alerte().get().message(
        QStringLiteral("L'état du logiciel a été correctement enregistré\u00A0!"), QString(), 0);
  } else {
    bibliotheque::port_alerte().get().message(
        QStringLiteral("Une erreur est survenue pendant l'écriture du fichier\u00A0!") +
            bibliotheque::fins_de_ligne(2) +
            QStringLiteral(
                "Ce fichier est peut-être déjà ouvert par une autre application\u00A0?") +
            bibliotheque::fins_de_ligne(2) + QStringLiteral("L'opération a été abandonnée\u00A0!"),
        QString(), 0);
  }
}

void restaure_etat_choisi() {
  const QString fichier = port_interface_programme().get().choisit_fichier_a_lire(
      QStringLiteral("courant"),
      QStringLiteral("Choisissez un fichier de mémorisation de l'état du logiciel\u00A0!"));
  if (!fichier.isEmpty()) restaure_etat(fichier);
}

bool restaure_etat(const QString& fichier) {
  etat_module& etat = module();
  interface_programme& interface = port_interface_programme().get();
  // At the first restore, a trial export of the current interface counts the keys that a complete
  // state holds. It must come before the file is read, because it fills the same dictionary. The
  // count is then kept for the run, unless it was 0.
  if (etat.nb_cles_etat == 0) {
    etat.dictionnaire_parametres = dictionnaire();
    import_export_global(contexte_etat, sens_echange::exporte);
    etat.nb_cles_etat = etat.dictionnaire_parametres.taille();
  }
  etat.dictionnaire_parametres = dictionnaire();
  const std::int64_t n = lit_dictionnaire_depuis_fichier(fichier);
  // Only the document reader can give -1. A file that cannot be opened or read, or that is too
  // large, gives 0 and falls under the next test.
  if (n == -1) {
    bibliotheque::port_alerte().get().message(
        QStringLiteral("Ce fichier ne semble pas être un état enregistré de Quorvine\u00A0!"),
        QString(), 0);
    return false;
  }
  // With the minimum at 48, a file of 47 keys is refused and one of 48 goes on. Both refusals come
  // before the import pass, so the interface keeps its settings, though the dictionary has already
  // been emptied.
  if (n < nb_cles_minimum_etat) {
    bibliotheque::port_alerte().get().message(
        QStringLiteral(
            "Ce fichier ne semble pas être un état enregistré de Quorvine, ou il est endommagé\u00A0!"),
        QString(), 0);
    return false;
  }
  import_export_global(contexte_etat, sens_echange::importe);
  // Comes after the import, so that the pages bring themselves up to date from the restored
  // settings.
  interface.maj_depuis(motif_maj::etat);
  // Compares the keys applied with those a full export gives: 55 applied out of 60 is a partial
  // restore. Keys in the file that nothing claims are not counted.
  if (etat.nb_cles_importees < etat.nb_cles_etat) {
    bibliotheque::port_alerte().get().message(
        QStringLiteral("Le paramétrage de Quorvine a été partiellement restauré\u00A0!"), QString(),
        0);
  } else {
    bibliotheque::port_alerte().get().message(
        QStringLiteral("Le paramétrage de Quorvine a été totalement restauré\u00A0!"), QString(),
        0);
  }
  return true;
}

// Meant to run between reading a document and the moment the setting is imported under its new
// key. For example, prefix "a" and name "b" renamed to "c" and "d" move the value of "a_b" to
// "c_d"; a missing old key changes nothing.
void renomme_cle(const QString& ancien_prefixe, const QString& ancien_nom,
                 const QString& nouveau_prefixe, const QString& nouveau_nom) {
  dictionnaire& d = dictionnaire_parametres();
  const QString ancienne = ancien_prefixe + u'_' + ancien_nom;
  const QString nouvelle = nouveau_prefixe + u'_' + nouveau_nom;
  // A key renamed to itself stays (removing the old key would lose its value).
  if (!d.contient(ancienne) || ancienne == nouvelle) return;
  // The value is copied out first, so changing the dictionary below cannot disturb it.
  const valeur_parametre valeur = d.valeur(ancienne);
  d.definit(nouvelle, valeur);
  d.retire(ancienne);
}

std::int64_t lit_dictionnaire_depuis_fichier(const QString& fichier) {
  // Only a regular file: a folder or a pipe chosen by mistake must not block or be read. It is
  // opened by the platform, which spells every byte of its name as the system does.
  platform::descripteur fd = platform::ouvre_fichier_en_lecture(fichier);
  QFile entree;
  if (!fd || !entree.open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return 0;
  fd.libere();
  const QByteArray texte = entree.read(taille_maximale_document + 1);
  // The extra byte tells a file of exactly the maximum size, which is accepted, from a longer one,
  // which is refused rather than parsed cut short.
  if (entree.error() != QFileDevice::NoError || texte.size() > taille_maximale_document) return 0;
  return cree_dictionnaire_parametres_depuis_xml(texte);
}

std::int64_t cree_dictionnaire_parametres_depuis_xml(const QByteArray& texte) {
  // Adds to the shared dictionary without emptying it here, so callers that want only the
  // document's keys clear it first, as restaure_etat() does.
  return dictionnaire_depuis_document(texte, dictionnaire_parametres());
}

QByteArray cree_xml_depuis_dictionnaire_parametres() {
  QStringList refusees;
  // An empty document means failure, whereas refused keys come with a usable document, so the two
  // cases are reported apart.
  QByteArray document = document_depuis_dictionnaire(dictionnaire_parametres(), &refusees);
  if (document.isEmpty()) {
    // Too large to be read back: no document.
    bibliotheque::debug(QStringLiteral(
        "Exception dans la méthode «\u00A0cree_xml_depuis_dictionnaire_parametres\u00A0»"));
    return document;
  }
  if (!refusees.isEmpty()) {
    bibliotheque::debug(
        QStringLiteral(
            "Exception dans la méthode «\u00A0cree_xml_depuis_dictionnaire_parametres\u00A0»") +
        QStringLiteral(" : clés refusées : ") + refusees.join(QStringLiteral(", ")));
  }
  return document;
}

// Failures go only to the debug output here; telling the user is left to the callers,
// enregistre_preferences() and enregistre_etat(), which act on the false result.
bool exporte_xml(const QString& fichier, fichier_xml genre) {
  const QByteArray document = cree_xml_depuis_dictionnaire_parametres();
  if (document.isEmpty()) return false;  // already reported
  const bool ecrit = genre == fichier_xml::choisi
                         ? platform::ecrit_fichier_choisi(fichier, document)
                         : platform::ecrit_atomiquement(fichier, document);
  if (!ecrit) {
    bibliotheque::debug(QStringLiteral("Exception dans parametres.exporte_xml : IOException"));
    return false;
  }
  return true;
}

}  // namespace parametres
