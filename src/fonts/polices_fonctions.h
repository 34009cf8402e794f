// The management of the program's barcode fonts on the system: where each catalogue font is
// installed, the install mode, install, uninstall and export, and the reports of the manual
// font page.
//
// On Linux a font is installed when its TrueType file, named after it with ".ttf", lies in one
// of the program's own font folders and fontconfig lists its family:
//   - for the computer: /usr/local/share/fonts/Quorvine (status 3);
//   - for the current user: $XDG_DATA_HOME/fonts/Quorvine (status 4).
// A barcode family that fontconfig lists from any other file is "installation spéciale" (7):
// the program never writes or deletes anything outside its two folders.
//
// Everything runs on the interface thread. The operations reach the interface's windows and
// pages through the port `liaisons_polices`, which the interface implements; without it they run
// silently (tests, headless runs).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/environnement_polices.h"
#include "platform/port.h"
#include "settings/motif_maj.h"

struct sqlite3;

namespace fonts {

// The sentence that ends the font operations' messages of a failure.
inline const QString phrase_abandon = QStringLiteral("L'opération est abandonnée\u00A0!");

// The install status of a font (also the destinations 3 to 6 of an install).
enum enum_polices_statut : std::int64_t {
  installation_indeterminee = 0,
  non_installee = 2,
  repertoire_ordinateur = 3,
  repertoire_utilisateur = 4,
  repertoire_programme_ordinateur = 5,
  repertoire_programme_utilisateur = 6,
  installation_speciale = 7,
  aucune_installation = 8,  // the automatic page's choice to install nothing, never a status
};

// The text the manual font list shows for a status; empty for 1, 8 and any other value.
QString texte_statut(std::int64_t statut);

// Who asks for an install or an uninstall.
inline constexpr std::int64_t option_page_manuelle = 2;       // messages, progress and report
inline constexpr std::int64_t option_lancement = 3;           // automatic, during the launch
inline constexpr std::int64_t option_automatique = 4;         // automatic, after the launch
inline constexpr std::int64_t option_changement = 5;          // uninstall on a change of font
inline constexpr std::int64_t option_avant_installation = 6;  // uninstall, an install follows
inline constexpr std::int64_t option_fenetre_polices = 8;     // bulk uninstall at close

// True when the four bytes (read little-endian from the start of a face name) spell one of the
// barcode family prefixes "EanT", "C128", "C39T", "UpcT", "E25T", "Ean1", "ItfT", "MsiT",
// "CodT", "S25T" (case-sensitive).
bool est_famille_code_barres(std::uint32_t quatre);
// The same test on the first four bytes of a family name (false when it is shorter).
bool est_famille_code_barres(const QString& famille);

// A font name that can name a file of the program's folders: letters and digits only.
bool nom_police_valide(const QString& nom);

// The texts of the reports.
QString texte_rapport_installation(std::int64_t installees, std::int64_t non_installees,
                                   const QString& premiere_police);
// Empty when no font failed.
QString texte_rapport_desinstallation(std::int64_t demandees, std::int64_t echecs);
QString texte_rapport_export(const QStringList& noms, std::int64_t enregistrees,
                             std::int64_t presentes, std::int64_t echecs);

inline constexpr char16_t bouton_ouvrir_repertoire[] = u"Ouvrir le répertoire d'enregistrement";

// What the font operations ask of the interface: the main window's refresh, the progress of the
// manual font page and of the progress window, the manual page's busy state, the export's folder
// dialog, the file manager and the program's own font database. The interface's is registered at
// start-up (src/app); until then, and in every headless run, a default that does nothing stands
// in (it chooses no folder, so an export saves nothing).
class liaisons_polices {
 public:
  virtual ~liaisons_polices() = default;
  // The main window's maj_depuis (the "police" broadcast after the fonts changed).
  virtual void maj_depuis(parametres::motif_maj motif) = 0;
  // One step of the manual page's progress bar (repainted, pending events processed).
  virtual void avance_page_manuelle() = 0;
  // One step of the progress window's bar.
  virtual void avance_fenetre_polices() = 0;
  // The manual page's activer_interface (0 ends its job display).
  virtual void activer_interface(int nombre) = 0;
  // The folder dialog of the export; the empty text when cancelled or refused.
  virtual QString choisit_dossier_export() = 0;
  // Opens a folder in the file manager.
  virtual void ouvre_dossier(const QString& dossier) = 0;
  // The program's own font database: files added to the managed folders, files removed.
  virtual void base_programme(const QStringList& ajoutes, const QStringList& retires) = 0;
};

// No interface: nothing to refresh or show, no folder chosen.
class liaisons_silencieuses : public liaisons_polices {
 public:
  void maj_depuis(parametres::motif_maj) override {}
  void avance_page_manuelle() override {}
  void avance_fenetre_polices() override {}
  void activer_interface(int) override {}
  QString choisit_dossier_export() override { return {}; }
  void ouvre_dossier(const QString&) override {}
  void base_programme(const QStringList&, const QStringList&) override {}
};

// The interface's, registered at start-up, or the silent default (platform/port.h). Interface
// thread only.
platform::port<liaisons_polices, liaisons_silencieuses>& port_liaisons_polices();

// The working record of a font operation: names, statuses and counts per status.
struct fiche_polices {
  QStringList noms;
  std::vector<std::int64_t> statuts;
  std::int64_t nb_ordi = 0;     // status 3
  std::int64_t nb_util = 0;     // status 4
  std::int64_t nb_ordi_QV = 0;  // status 5
  std::int64_t nb_util_QV = 0;  // status 6
  void raz();
  // Adds 1 to the counter of `statut` (3 to 6), `ecart` in general.
  void compte(std::int64_t statut, std::int64_t ecart = 1);
};

class polices_fonctions {
 public:
  // `environnement` may be null until the interface gives one: then nothing is active and no
  // folder is available. `dossier_ressources` holds the font library (empty: the program's).
  explicit polices_fonctions(std::shared_ptr<platform::environnement_polices> environnement = {},
                             QString dossier_ressources = {});

  void definit_environnement(std::shared_ptr<platform::environnement_polices> environnement);
  platform::environnement_polices* environnement() const { return environnement_.get(); }

  // 0 until computed; 2 when the computer's folder is not writable, 4 when it is (every Linux
  // user has a fonts folder of their own, so the modes 1 and 3 do not occur).
  std::int64_t mode_installation = 0;
  // The barcode families the system lists, with their files, as last rebuilt.
  std::vector<platform::police_active> t_polices_actives;
  // The results of the last manual install.
  std::int64_t nb_installees = 0;
  std::int64_t nb_non_installees = 0;
  QString premiere_police;

  // Rebuilds the active list from the system, less the families whose file is gone; the
  // system's records of a managed folder that still list a gone file are made again.
  void maj_t_polices_actives();
  bool est_active(const QString& nom) const;

  // Where the font `nom` is installed, from the active list alone: 2 when its family is not
  // listed, 3 when a file of the computer's folder backs it, else 4 when one of the user's
  // folder does, else 7. Reads only: it changes nothing.
  std::int64_t statut_police(const QString& nom) const;

  // Computes the install mode once: the computer's folder is writable when it is, or when it
  // is missing and its nearest existing parent is writable (it can then be made).
  void initialise_mode_installation();

  // The managed folders. The computer's: when it exists and is readable, or, with `creer`, made
  // when it is missing; else empty. The user's: in the modes 2 and 4, made when missing; empty
  // in the other modes and on failure. The program has no third folder: dossier_polices_annexe
  // is always empty.
  QString dossier_polices_ordinateur(bool creer = false) const;
  QString dossier_polices_utilisateur() const;
  QString dossier_polices_annexe() const { return {}; }

  // The folder of `statut` (the user's for 4 and 6, the computer's for any other) when the
  // program may write in it (`ecriture`) or read it; else empty, after telling the user why
  // when `avertir` is set.
  QString verifie_acces_dossier_polices(std::int64_t statut, bool ecriture, bool avertir);

  // Appends the installed fonts of one group (0 to 6) or of the whole catalogue (-1) to `fiche`,
  // following the install mode: modes 3 and 4 collect the statuses 3 to 6; mode 2 collects 4
  // and 6 and only counts 3 and 5; modes 0 and 1 query and change nothing.
  void collecte_polices(fiche_polices& fiche, std::int64_t famille) const;

  // Saves the fonts as TrueType files in a folder that the user picks, never replacing a file,
  // and reports what was saved.
  void enregistre_polices_en_fichiers(const QStringList& noms);

  // Installs every name in `destination` (3 the computer's folder, 4 the user's).
  void installe_polices(const QStringList& noms, std::int64_t destination, std::int64_t option);
  void installe_police(const QString& nom, std::int64_t destination, std::int64_t option);
  void installe_polices_execute(const QStringList& noms, const std::vector<std::int64_t>& statuts,
                                std::int64_t nb_ordi, std::int64_t nb_util, std::int64_t nb_ordi_QV,
                                std::int64_t nb_util_QV, std::int64_t option);
  void affiche_rapport_installation() const;

  // Uninstalls the fonts of statuses 3 and 4: deletes <managed folder>/<name>.ttf, nothing else.
  void desinstalle_polices(const QStringList& noms, const std::vector<std::int64_t>& statuts,
                           std::int64_t ordi, std::int64_t util, std::int64_t option);
  void desinstalle_police(const QString& nom, std::int64_t option);

  // The file of `nom` in the managed folder of `statut` (3 or 4); empty for any other status or
  // an invalid name. The folder is not created.
  QString fichier_gere(const QString& nom, std::int64_t statut) const;

 private:
  // True when the active list has the family `nom` backed by the file `fichier`.
  bool active_depuis(const QString& nom, const QString& fichier) const;
  // Whether `fichier` is a font file whose family is `nom`.
  bool fichier_est_la_police(const QString& fichier, const QString& nom) const;
  // Extracts `nom` into `dossier` as <nom>.ttf (a temporary name first, checked, then renamed);
  // true when that file now holds the font. `remplacer` lets the checked copy replace a file
  // already there.
  bool extrait_et_verifie(sqlite3* base, const QString& nom, const QString& dossier,
                          bool remplacer);
  void termine_installation(std::int64_t option);
  void diffuse_police() const;
  void rafraichit(const QStringList& dossiers, const QStringList& ajoutes,
                  const QStringList& retires);

  std::shared_ptr<platform::environnement_polices> environnement_;
  QString dossier_ressources_;
};

// The program's one instance (no environment until the interface gives one).
namespace acces {
fonts::polices_fonctions& polices_fonctions();
}  // namespace acces

}  // namespace fonts
