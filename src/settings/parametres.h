// Keeps the program's settings from one run to the next (the preferences file, context "init")
// and in snapshots the user saves (state files of the program's own type, context "etat").
// Every setting goes through one dictionary: to save, the whole interface copies its settings
// into it ("export") and it is written as the XML document of document_parametres.h; to restore,
// a document is read into it and the whole interface takes its settings back ("import").
//
// The interface is reached through `interface_programme`, which the main window implements; without
// one (a headless run) the passes find no settings and nothing is shown. Everything here but
// dossier_preferences() runs on the main thread.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include "platform/port.h"
#include "settings/dictionnaire.h"
#include "settings/motif_maj.h"
#include "settings/sens_echange.h"
#include "settings/types_fichiers.h"

namespace parametres {

// What this module needs of the interface. Every method has a default that does nothing.
class interface_programme {
 public:
  virtual ~interface_programme() = default;

  // The check mark of the main window's "Aide contextuelle" item (the contextual-help switch).
  virtual bool aide_contextuelle() const { return false; }
  virtual void definit_aide_contextuelle(bool) {}
  // Makes the pages show (or hide) their training messages as tooltips.
  virtual void maj_aide_contextuelle() {}
  // The main window's settings pass, relayed to the welcome page and every tab page.
  virtual void import_export_parametres(const QString& contexte, sens_echange sens) {
    (void)contexte, (void)sens;
  }
  // The main window's broadcast of a change to the pages ("etat" after a restore).
  virtual void maj_depuis(motif_maj origine) { (void)origine; }
  // The welcome page is to open on the news of the new version (its initial stage becomes 1).
  virtual void annonce_nouvelle_version() {}
  // The save dialog over the main window (`get_save_fichier`); empty when cancelled or refused.
  virtual QString choisit_fichier_a_enregistrer(const bibliotheque::type_fichier& type,
                                                const QString& usage, const QString& nom_suggere) {
    (void)type, (void)usage, (void)nom_suggere;
    return {};
  }
  // The open dialog over the main window with no type filter (`get_read_fichier`); empty when
  // cancelled or refused.
  virtual QString choisit_fichier_a_lire(const QString& usage, const QString& invite) {
    (void)usage, (void)invite;
    return {};
  }
};

// The interface installed, or the default that does nothing (platform/port.h).
platform::port<interface_programme>& port_interface_programme();

// Program-wide state of the module.
struct etat_module {
  dictionnaire dictionnaire_parametres;
  // Keys applied since the last import pass began.
  std::int64_t nb_cles_importees = 0;
  // Keys that a complete export of context "etat" gives; learnt at the first restore of a run.
  std::int64_t nb_cles_etat = 0;
};
etat_module& module();
inline dictionnaire& dictionnaire_parametres() { return module().dictionnaire_parametres; }
inline std::int64_t& nb_cles_importees() { return module().nb_cles_importees; }

// A state file must hold at least this many distinct keys.
inline constexpr std::int64_t nb_cles_minimum_etat = 48;

// File names.
inline const QString nom_fichier_preferences = QStringLiteral("Quorvine_6_0.prefs");
// Older versions, newest first, tried in this order when the current file is missing.
QStringList versions_precedentes();
inline const QString version_majeure = QStringLiteral("6");

// The whole interface: the application's own settings, then the main window and its pages.
// Importing first sets nb_cles_importees() to 0.
void import_export_global(const QString& contexte, sens_echange sens);
// The application object's own setting, the contextual-help switch, in context "init" only
// (key "globale_aide").
void import_export_specifiques(const QString& contexte, sens_echange sens);

// Preferences at quit and at start. A failure to write them is shown to the user (the previous
// file stays) and gives false. A damaged preferences file is read as far as it can be (the
// entries that are whole are applied), a copy of it is kept beside it under a name that no
// earlier copy bears ("Quorvine_6_0.prefs.damaged", then "….damaged.2" …), and the user is told
// where; the result is true when some setting was read.
bool enregistre_preferences();
bool charge_preferences();
// Deletes the preferences file, and the older versions' files that the start would fall back to.
void detruit_preferences();

// State files.
void enregistre_etat();
void restaure_etat_choisi();
bool restaure_etat(const QString& fichier);

// Moves the value of an older version's key to its new key (replacing a value there).
void renomme_cle(const QString& ancien_prefixe, const QString& ancien_nom,
                 const QString& nouveau_prefixe, const QString& nouveau_nom);

// The preferences file to import, export or delete; empty when there is none (for export and
// delete a message has then been shown).
QString fichier_preferences(sens_echange sens);
// The folder "Quorvine" of the user's application data to import from, export to (created when
// missing), delete in or look for an earlier version's file in; empty when it is not usable that
// way. Thread-safe.
QString dossier_preferences(sens_echange sens);

// Documents. Only a regular file is read (links followed); the path may keep bytes that are not
// valid UTF-8 (platform::chemin_depuis_octets).
std::int64_t lit_dictionnaire_depuis_fichier(const QString& fichier);
std::int64_t cree_dictionnaire_parametres_depuis_xml(const QByteArray& texte);
// The document of dictionnaire_parametres(); keys that cannot name an element are left out and
// reported through debug(), so that one bad key never costs the other settings. An empty result
// (reported too) when the document would be too large to be read back.
QByteArray cree_xml_depuis_dictionnaire_parametres();
// Whose file exporte_xml writes: the program's own (the preferences: a link at its name is
// replaced by the file, never written through) or one the user chose in a save dialog (a state:
// a link the user picked is followed). Either way only a regular file is written: a folder, a
// pipe or a device there makes the write fail.
enum class fichier_xml { du_programme, choisi };
// Writes the document of the dictionary atomically (a crash or a full disk leaves the previous
// file whole); a failure goes to debug() and gives false, and so does a document too large to be
// read back, which is not written.
bool exporte_xml(const QString& fichier, fichier_xml genre = fichier_xml::du_programme);

}  // namespace parametres
