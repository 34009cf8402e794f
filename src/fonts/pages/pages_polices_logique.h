// The logic of the two font pages, without widgets: the list's folders and font rows, the
// record of a selection, the actions menu composed from it, what each install mode allows the
// manual actions and the automatic choices, and the description of the current font.
//
// Install modes (polices_fonctions::mode_installation): 1 neither the computer's folder nor a
// user folder, 2 the user folder only, 3 the computer's folder only, 4 both. Any other value
// (0: not computed yet) is treated as 1, the mode that allows nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fonts/polices_fonctions.h"

namespace fonts::pages {

// --- the list ---------------------------------------------------------------------------------

// The tag of the status cell of a folder row: no status has this value.
inline constexpr std::int64_t marqueur_dossier = 1;

// A folder row: its caption and what it opens into (a symbology group or a font folder).
struct dossier_liste {
  const char* titre;
  int tag;
};

// A font folder: family, letter and nominal sizes of its font rows.
struct dossier_polices {
  const char* famille;
  char lettre;
  std::span<const std::int64_t> tailles;
};

// The top-level folders of the list by coding, one per symbology, in order.
std::span<const dossier_liste> dossiers_par_codages();
// The sub-folders a symbology group opens into; none for any other tag.
std::vector<dossier_liste> sous_dossiers(int tag);
// The fonts a font folder opens into; nothing for any other tag.
std::optional<dossier_polices> polices_du_dossier(int tag);
// The 21 font folders of the list by name, in order (141 fonts).
std::vector<dossier_polices> polices_par_noms();
// Family, size and letter: "C128T" 24 'A' gives C128T24A.
QStringList noms_polices(const dossier_polices& d);

// The arrangement rows and their settings codes.
inline const QString ligne_codages = QStringLiteral("codages");
inline const QString ligne_noms = QStringLiteral("noms");
// The row (0 "codages", 1 "noms") a stored code selects: "0" and "1" the first, "2" the second;
// nothing for any other text.
std::optional<int> ligne_arrangement(const QString& code);
// The code stored for a row.
QString code_arrangement(int ligne);

// --- the selection and the actions menu -------------------------------------------------------

enum enum_menu_manuel : int {
  bouton_actions = 0,
  menu_contextuel = 1,
  installer_ordinateur = 2,
  installer_ordinateur_QV = 3,
  installer_utilisateur = 4,
  installer_utilisateur_QV = 5,
  voir_ordinateur = 6,
  voir_ordinateur_QV = 7,
  voir_utilisateur = 8,
  voir_utilisateur_QV = 9,
  desinstaller_selection = 10,
  enregistrer_fichiers = 11,
  pourquoi_desactive = 12,
  desinstaller_tout = 13,
  tout_deselectionner = 14,
};

// A selected row of the list: column 0 and the tag of its status cell.
struct ligne_selectionnee {
  QString nom;
  std::int64_t statut = 0;
};

// What the actions work on: every selected font, those not installed (2), and the installed ones
// (3 to 6) with their statuses and counts. Folder rows are not taken; 0 and 7 are only selected.
struct selection_polices {
  QStringList selectionnees;
  QStringList non_installees;
  fiche_polices installees;
};
selection_polices enregistre_selection(const std::vector<ligne_selectionnee>& lignes);

struct ligne_menu_polices {
  QString texte;
  bool actif = true;
  std::optional<int> tag;
  std::vector<ligne_menu_polices> enfants;
};
// The rows of the actions menu. `statut_premiere` is the status tag of the first selected row
// (none when nothing is selected); only the contextual menu reads it.
std::vector<ligne_menu_polices> compose_menu_manuel(const selection_polices& s, int origine,
                                                    std::optional<std::int64_t> statut_premiere);

// --- the manual install and uninstall ---------------------------------------------------------

enum class suite { continuer, refuser, demander };

// What a manual action does in an install mode: go on, refuse with `texte`, or ask `texte` with
// the buttons "Annuler" and `bouton` (any answer but "Annuler" goes on). Going on installs in
// `destination` (3 or 4) or uninstalls `nombre` fonts; `sans_ordinateur` asks to take the
// computer's fonts out of the record first.
struct decision_manuelle {
  suite s = suite::refuser;
  QString texte;
  QString bouton;
  bool ok_annuler = false;  // the question is "OK" / "Annuler" (true only for "OK")
  std::int64_t destination = 0;
  std::int64_t nombre = 0;
  bool sans_ordinateur = false;
};
decision_manuelle decide_installation(std::int64_t mode, std::int64_t destination);
decision_manuelle decide_desinstallation_selection(std::int64_t mode, const fiche_polices& f);
// `f` is what collecte_polices gathered for the whole catalogue in that mode.
decision_manuelle decide_desinstallation_tout(std::int64_t mode, const fiche_polices& f);
// Takes the fonts of statuses 3 and 5 out of the record and zeroes their counters.
void retire_cote_ordinateur(fiche_polices& f);

QString texte_droits_administration();
QString texte_version_systeme();
QString texte_explication(bool liste_par_noms);

// --- the automatic choices --------------------------------------------------------------------

// Where a choice ends: the value it gives (8, 3 or 4; 0 or 1 for the uninstall on change) and
// the row selected afterwards.
struct issue_choix {
  std::int64_t valeur = 0;
  int ligne = 0;
  bool operator==(const issue_choix&) const = default;
};
// What a row of an automatic choice leads to in an install mode. `message` is shown first
// (when not silent); with `question` it is asked with the buttons "Ne pas installer" and
// "Installer en répertoire utilisateur": "Ne pas installer" gives `issue`, any other answer
// `issue_autre`. `silencieuse` is the outcome while the program sets the row itself.
struct regle_choix {
  QString message;
  bool question = false;
  issue_choix issue;
  issue_choix issue_autre;
  issue_choix silencieuse;
};
// Install at launch or on a change of font (rows 0 nothing, 1 computer, 2 user).
regle_choix regle_installation(int ligne, std::int64_t mode);
// Uninstall of the former current font (rows 0 no, 1 yes).
regle_choix regle_desinstallation(int ligne, std::int64_t mode);
// The close choice (rows 0 nothing, 1 all but the current font, 2 all): the value is unused.
regle_choix regle_fermeture(int ligne, std::int64_t mode);
// The caption of the launch group for a launch value.
QString titre_lancement(std::int64_t statut_lancement);

inline const QString bouton_ne_pas_installer = QStringLiteral("Ne pas installer");
inline const QString bouton_installer_utilisateur =
    QStringLiteral("Installer en répertoire utilisateur");

// The rows of the four menus of the automatic page.
QStringList lignes_lancement();
QStringList lignes_fonctionnement_installer();
QStringList lignes_fonctionnement_desinstaller();
QStringList lignes_fermeture();

// "Codage <codage>, technologie TrueType/OpenType, corps nominal <corps>, <légende>".
QString description_police_courante(const QString& codage, std::int64_t corps,
                                    const QString& ligne_legende);

}  // namespace fonts::pages
