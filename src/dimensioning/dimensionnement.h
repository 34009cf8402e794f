// Sizing of the single barcode: the body size, X-dimension, size factor and font name that the
// single barcode page shows, worked out from the printer resolution, the symbology, the legend
// and the kind of target software.
//
// The program's barcode fonts are drawn so that at their nominal size and 300 dpi the narrowest
// bar is a whole number of printer dots (4 for EAN/UPC, 3 for the others). The one-dimensional
// sizing keeps a whole dot count per module at every resolution; office software takes only
// whole body sizes, so there a dot count is usable only when its body size is (almost) whole.
// The GS1-128 and ITF 14 fonts follow fixed ladders of sizes instead.
//
// `dimensionneur` holds the page's sizing state and its display texts; the page gives it the
// state of its controls (`contexte`) and receives the effects through `rappels`. Messages and
// questions go through the program's message window (bibliotheque::port_alerte), beeps
// through bibliotheque::bips, font installs through port_services_polices().get().
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "settings/motif_maj.h"
#include "transcription/symbologies.h"

namespace dimensionnement {

using entier = std::int64_t;
using transcription::symbologie;

// The nominal sizes offered, ascending. Only "legende is 0" matters. `c128`: code 12 printed
// with the Code 128 fonts (row tagged "C128" of the GS1-128 choice).
std::vector<entier> corps_nominal_possibles(symbologie codage, entier legende, bool c128 = false);

// The rows of the legend menu that the font pages compare with too: the three legends of the
// EAN/UPC fonts, and the single row of the symbologies whose fonts carry no legend.
inline const QString legende_standard = QStringLiteral("automatique, standard");
inline const QString legende_reduite = QStringLiteral("automatique, réduite");
inline const QString legende_renforcee = QStringLiteral("automatique, renforcée");
inline const QString legende_ajoutable =
    QStringLiteral("peut être ajoutée à l'aide d'une police classique");
inline const QString legende_a_ajouter =
    QStringLiteral("doit être ajoutée à l'aide d'une police classique");

// Font prefix and legend rows of a symbology (what the page fills its legend menu with).
struct legendes_codage {
  QString prefixe;
  QStringList lignes;              // the rows of the legend menu
  std::array<QString, 4> lettres;  // legend letter of each row
  bool utilisable = true;          // the menu can be used
  // The row to select, given the row index kept from before.
  int ligne_choisie(entier indice_legende) const;
  int regle = 0;  // 0: the kept index; 1: the kept index when below 2, else 1; 2: always 0;
                  // 3: always 1
};
legendes_codage legendes_pour(symbologie codage, bool c128 = false);

// Why the sizing runs: one of the page's updates, or a step of the page's own.
enum class motif_dimensionnement {
  // the updates of parametres::motif_maj of the same names
  init,
  pref,
  etat,
  codage,
  // the page's own steps
  precodage,   // a new symbology's legend changed the nominal size: a size not whole is moved
  plus,        // the size's up arrow
  moins,       // its down arrow
  entier,      // the software now takes whole body sizes only
  resolution,  // the printer resolution changed
  hauteur,     // a bar-height step gave a size that is not whole
};
// The sizing's motif of an update of the page; none for the updates that do not size.
std::optional<motif_dimensionnement> motif_de(parametres::motif_maj m);
// The motif's name, as the diagnostics show it.
QString texte_motif(motif_dimensionnement m);

// A bar-height step: from the fonts without a legend to those with one, back, or a step up or
// down among the heights of the current legend.
enum class sens_hauteur { vers_legende, vers_sans_legende, plus, moins };

// EAN size class of an X-dimension in mils ("SC0" to "SC9", or empty).
QString classe_taille(double largeur_x_mils);

// The page's controls as the sizing reads them.
struct contexte {
  symbologie codage = symbologie::ean_13;
  bool c128 = false;        // code 12: row tagged "C128" of the GS1-128 choice
  double resolution = 300;  // printer resolution, dots per inch
  QString logiciel = QStringLiteral("traitement de texte");
  int unite = 0;                  // 0 "mm", 1 "mil"
  int legende_choisie = 1;        // selected row of the legend menu
  bool cb_police_cb = false;      // the output window's barcode-font box
  bool lancement_termine = true;  // the launch has reached its last stage
  bool pao() const;
};

// What the sizing asks of its page.
class rappels {
 public:
  virtual ~rappels() = default;
  // Redraws the output windows.
  virtual void maj_affichage_w_sortie() {}
  // Selects "graphique ou PAO" in the software list, without starting a new sizing.
  virtual void choisit_logiciel_pao() {}
  // The page waits for the font management: wheel shown, controls and output windows disabled.
  virtual void debut_attente_police() {}
  // The "police" update: the page recomputes whether its font is active, ends its wait and
  // tells the output windows. Called by the font management, or by the sizing itself when an
  // install or uninstall ended without it.
  virtual void maj_depuis_police() {}
};

struct affichage {
  QString corps;          // tf_corps
  QString largeur_x;      // tf_largeur_x
  QString facteur;        // tf_facteur
  QString classe_taille;  // label_sc
  bool hors_standard = false;
  QString police;        // tf_police
  QString prescription;  // label_prescriptions
};

// The sizing messages, named by what they tell the user (those ending in "_bureautique" name the
// office software that takes whole sizes only).
namespace textes {
QString plus_petit_impossible_bureautique();
QString plus_petit_impossible();
QString corps_superieur_acceptable(const QString& corps);
QString plus_grand_impossible_bureautique();
QString plus_grand_impossible();
QString hauteur_impossible_bureautique();
QString bureautique_impossible();
QString question_essayer_pao();
QString micro_defauts_inevitables();
QString alerte_pao();
inline const QString bouton_essayer_pao = QStringLiteral("Essayer avec un logiciel de PAO");
inline const QString bouton_annuler = QStringLiteral("Annuler");
}  // namespace textes

class dimensionneur {
 public:
  // The state (initial values of a new page).
  entier corps_nominal_ean_upc = 36;
  double corps_reel_ean_upc = 36.0;
  entier corps_nominal_1D = 36;
  double corps_reel_1D = 36.0;
  entier corps_nominal_GS1_128 = 90;
  entier corps_reel_GS1_128 = 90;
  entier corps_nominal_ITF = 120;
  double largeur_x = 0;
  entier largeur_x_statut = 0;
  double facteur_taille = 0;
  entier indice_legende = 1;
  QString entete_nom_polices;
  std::array<QString, 4> legendes_possibles;
  bool police_courante_installee = false;
  // True from the start of a wait for the font management until its "police" update.
  bool attente_police = false;

  contexte ctx;
  affichage aff;
  rappels* hote = nullptr;

  // The family's members, through the symbology.
  entier corps_nominal() const;
  void definit_corps_nominal(entier n);
  double corps_reel() const;
  void definit_corps_reel(double r);
  // The body size as the page shows it, and as every copy and export of the barcode writes it:
  // `corps_reel` rounded to the figure of the size field (whole points, or two decimals for
  // graphics software). The size the sizing works out is a quotient that can fall a hair short
  // of the whole size it stands for (374.99999999999994 for 375), which a whole part would lose.
  double corps_affiche() const;

  // Sets the prefix and legend letters for the symbology (on the updates init, pref, etat, codage
  // and popup_ean128).
  void prend_codage();

  // Hands the motive to the family algorithm; false when refused or impossible.
  bool maj_dimensionnement(motif_dimensionnement motif);
  bool maj_dimensionnement_1D(motif_dimensionnement motif);
  bool maj_dimensionnement_GS1_128(motif_dimensionnement motif);
  bool maj_dimensionnement_ITF(motif_dimensionnement motif);

  void change_hauteur(sens_hauteur sens);
  void affiche_largeur_x_et_facteur();
  void affiche_corps();
  void affiche_prescription();
  QString nom_police_composee() const;
  void affiche_charge_police_courante();
  // After the legend rows of a new symbology were put in the menu (ctx.legende_choisie).
  void maj_legende_f_codage();
  // True when the resolution alert should be shown (and shows it).
  bool alerte_resolution_prefere_PAO();
  // The "police" update reached the page.
  void police_recue();

  // One-dimensional helpers, public for their tests.
  entier k() const;
  double x_mini() const;
  double x_maxi() const;
  double points_actuels() const;    // t, the dot count per module of the current size
  double corps_de(entier d) const;  // B(d)
  double x_de(entier d) const;      // X(d), mils
  entier nb_points_suivant(entier a, entier pas) const;
  entier mini() const;
  bool accord_operateur_x(motif_dimensionnement motif, const QString& genre, double x,
                          double limite);
  QString question_accord(motif_dimensionnement motif, const QString& genre, double x,
                          double limite) const;

 private:
  void termine_1D(bool x_calcule, double x);
  void apres_echelle();
};

}  // namespace dimensionnement
