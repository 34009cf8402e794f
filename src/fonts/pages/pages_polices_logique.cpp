/*
 * Turns the font catalogue and the install mode into what the font pages show and do, as plain
 * values without widgets. The catalogue's rows become folder and font rows, whose integer tags
 * lead from a folder to its sub-folders or its fonts. Selected rows are sorted into a record, and
 * the actions menu and the uninstall decisions read that record's lists and counters. A decision
 * only says whether to continue, refuse or ask; carrying it out, and trimming the record first
 * when asked, is left to the caller. The automatic choices follow the same idea, with separate
 * outcomes for a user's choice and for a row set by the program. The folder tables are built once,
 * on first use, and handed out from static storage.
 */
#include "fonts/pages/pages_polices_logique.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "dimensioning/dimensionnement.h"
#include "fonts/catalogue_polices.h"
#include "fonts/polices_fonctions.h"
#include "transcription/symbologies.h"

namespace fonts::pages {

namespace {

// Modes outside 1 to 4 allow nothing, as mode 1.
std::int64_t normalise(std::int64_t mode) { return mode >= 1 && mode <= 4 ? mode : 1; }
// Modes 3 and 4 pass. With normalise, mode 0 becomes 1 and is refused.
bool ordinateur_permis(std::int64_t mode) { return normalise(mode) >= 3; }
// The even modes, 2 and 4, pass. The parity test depends on normalise: without it mode 0, not
// computed yet, would be even and would allow the user folder.
bool utilisateur_permis(std::int64_t mode) { return normalise(mode) % 2 == 0; }

using transcription::symbologie;

// Copies nothing: the family pointer and the span of sizes point into the catalogue, so the result
// is valid as long as the catalogue is.
dossier_polices dossier_de(const rangee_catalogue& r) {
  // The catalogue's prefixes are kept for the program's life, each ending with a null.
  return {r.prefixe.data(), r.lettre, r.tailles};
}

// What the legend rows of a symbology's fonts are called in its sub-folders' captions.
const char* texte_legende(const transcription::fiche_symbologie& f, char lettre) {
  // Tested before the kind of legend, because 'N' means no legend for every symbology. Only the
  // ean kind then tells its letters apart; the others have a single wording.
  if (lettre == 'N') return "sans légende";
  if (f.polices.legendes != transcription::legendes_polices::ean) return "avec légende";
  switch (lettre) {
    case 'R': return "légende réduite";
    case 'G': return "légende renforcée";
    default: return "légende standard";
  }
}

// The caption of a symbology's sub-folders before the legend: its name, but for the folder that
// Ean 13 shares with Ean 8 and for the fonts without legend that the three Code 128 sets share
// with the optimised Code 128.
std::string debut_titre(const transcription::fiche_symbologie& f, const rangee_catalogue& r) {
  // Comes first, so it holds whatever the legend letter is: with 'N' the finished caption reads
  // "Ean 13 et 8, sans légende".
  if (f.code == symbologie::ean_13) return "Ean 13 et 8";
  // Compares addresses, not contents: r must refer to the catalogue's own row, as rangee_de
  // returned it. A copy of the row would never match.
  if (r.lettre == 'N' && &r == rangee_de(symbologie::code_128_optimise, 0))
    return "Code 128 jeux A, B et C";
  return std::string(f.nom);
}

// The sub-folders of the folder of symbology `s`: one per font folder of its legend rows, those
// with a legend first, each once.
std::vector<dossier_liste> construit_sous_dossiers(symbologie s) {
  // The captions are kept for the program's life: a folder row holds a C string.
  static std::vector<std::unique_ptr<std::string>> titres;
  const transcription::fiche_symbologie& f = transcription::fiche(s);
  std::vector<dossier_liste> l;
  // Row 0 is visited last so that the fonts without legend close the list.
  for (std::size_t ligne : {1, 2, 3, 0}) {
    const rangee_catalogue* r = rangee_de(s, ligne);
    // A symbology may lack a row, and two rows may lead to the same folder. If rows 1 and 2 both
    // gave folder 9, only row 1 would add a line, and its caption would be the one kept.
    if (!r || std::any_of(l.begin(), l.end(),
                          [r](const dossier_liste& d) { return d.tag == r->dossier; }))
      continue;
    // Each string has its own allocation, so its characters stay in place when the vector grows.
    // Strings held directly in the vector could move, and the titre pointers already given out
    // would dangle. The vector grows only while groupes() builds its table, once.
    titres.push_back(
        std::make_unique<std::string>(debut_titre(f, *r) + ", " + texte_legende(f, r->lettre)));
    l.push_back({titres.back()->c_str(), r->dossier});
  }
  return l;
}

// The folders with sub-folders, by number: 1, 2 ... in the code order of the symbologies whose
// sub-folders they hold, passing over the numbers of the font folders.
struct dossiers_groupes {
  std::map<symbologie, int> numeros;
  std::map<int, std::vector<dossier_liste>> contenus;
};

// Built on the first call and constant afterwards, so the numbers given to the top-level folders
// by numero_dossier and those looked up by sous_dossiers agree.
const dossiers_groupes& groupes() {
  static const dossiers_groupes g = [] {
    dossiers_groupes r;
    const std::span<const rangee_catalogue> rangees = rangees_catalogue();
    int numero = 0;
    for (const transcription::fiche_symbologie& f : transcription::symbologies()) {
      // Only a symbology that names itself heads a group. One that names another symbology shares
      // that one's folder, and one that names none opens straight into a font folder; both are
      // passed over here.
      if (f.dossier_polices.sous_dossiers_de != f.code) continue;
      do {
        // Skipping the catalogue's numbers keeps one tag from meaning both a group and a font
        // folder. If font folders used 2 and 3, the first three groups would get 1, 4 and 5.
        ++numero;
      } while (std::any_of(rangees.begin(), rangees.end(),
                           [numero](const rangee_catalogue& c) { return c.dossier == numero; }));
      r.numeros.emplace(f.code, numero);
      r.contenus.emplace(numero, construit_sous_dossiers(f.code));
    }
    return r;
  }();
  return g;
}

// The number of a symbology's folder in the list by coding: that of the folder with the
// sub-folders it shows, or that of the font folder it opens into.
int numero_dossier(const transcription::fiche_symbologie& f) {
  const transcription::rangement_polices& r = f.dossier_polices;
  // The symbology named must head its own group, that is name itself in its table entry; otherwise
  // at() throws while the top-level list is being built.
  if (r.sous_dossiers_de) return groupes().numeros.at(*r.sous_dossiers_de);
  // Needs a catalogue row at r.ligne: the pointer is read without a test.
  return rangee_de(f.code, r.ligne)->dossier;
}

// The top-level folders: the symbologies by name, letter case ignored, each with its folder.
const std::vector<dossier_liste>& racines() {
  static const std::vector<dossier_liste> t = [] {
    std::vector<dossier_liste> l;
    // The names of the table are literals: their data() ends with a null.
    for (const transcription::fiche_symbologie& f : transcription::symbologies()) {
      l.push_back({f.nom.data(), numero_dossier(f)});
    }
    // The comparison follows Unicode values and not the rules of a language. The stable sort
    // leaves names that differ only by case in the order of the symbology table.
    std::stable_sort(l.begin(), l.end(), [](const dossier_liste& a, const dossier_liste& b) {
      return QString::fromUtf8(a.titre).compare(QString::fromUtf8(b.titre), Qt::CaseInsensitive) <
             0;
    });
    return l;
  }();
  return t;
}

QString nombre(std::int64_t n) { return QString::number(n); }

// "Installer"/"Désinstaller" row texts: the five forms of a count of fonts among the selection.
QString texte_compte(const QString& verbe, std::int64_t n, std::int64_t n_sel, const QString& aucun,
                     const QString& une_seule, const QString& suffixe) {
  // The order of the tests matters. Zero goes first, so an empty selection never reaches the n ==
  // n_sel form and reads "les 0". The texts aucun and une_seule are returned as they are, so the
  // caller must already have put the suffix in them.
  if (n == 0) return aucun;
  if (n == 1 && n_sel == 1) return une_seule;
  if (n == 1)
    return verbe + QStringLiteral("1 police sur les ") + nombre(n_sel) +
           QStringLiteral(" sélectionnées") + suffixe;
  // Every selected font is concerned: 3 of 3 gives "les 3 polices sélectionnées", while 2 of 3
  // falls to the last form, "2 polices sur les 3 sélectionnées".
  if (n == n_sel)
    return verbe + QStringLiteral("les ") + nombre(n) + QStringLiteral(" polices sélectionnées") +
           suffixe;
  return verbe + nombre(n) + QStringLiteral(" police") + QStringLiteral("s") +
         QStringLiteral(" sur les ") + nombre(n_sel) + QStringLiteral(" sélectionnées") + suffixe;
}

// Must stay above message_A, message_C and message_D. These are initialised at start-up in the
// order of their definition, and annule() reads this string to build them.
const QString deux_fins = QStringLiteral("\n\n");

QString notice_plusieurs() {
  return QStringLiteral(
      "Quorvine n'ayant pas été lancé avec droit d'administration, seules les polices situées en "
      "dossier utilisateur peuvent être désinstallées.");
}
QString notice_une() {
  return QStringLiteral(
      "Quorvine n'ayant pas été lancé avec droit d'administration, seule la police située en "
      "dossier utilisateur peut être désinstallée.");
}
// Used by both uninstall decisions when exactly one font lies in the user folders while others in
// the computer's folders have to be left.
QString question_une() {
  return notice_une() + deux_fins +
         QStringLiteral("Désinstaller la police Quorvine susceptible de l\u2019être\u00A0?");
}

}  // namespace

// --- the list ---------------------------------------------------------------------------------

std::span<const dossier_liste> dossiers_par_codages() { return racines(); }

// A tag that heads no group gives an empty list, so a caller can try this and polices_du_dossier
// with the same tag. The vector is a copy, but its captions still point to strings kept for the
// program's life.
std::vector<dossier_liste> sous_dossiers(int tag) {
  const auto trouve = groupes().contenus.find(tag);
  return trouve == groupes().contenus.end() ? std::vector<dossier_liste>{} : trouve->second;
}

// The first catalogue row with this number answers. A group's number never matches, since
// groupes() passes over the numbers in use here.
std::optional<dossier_polices> polices_du_dossier(int tag) {
  for (const rangee_catalogue& r : rangees_catalogue()) {
    if (r.dossier == tag) return dossier_de(r);
  }
  return std::nullopt;
}

std::vector<dossier_polices> polices_par_noms() {
  std::vector<dossier_polices> liste;
  for (const rangee_catalogue& r : rangees_catalogue()) liste.push_back(dossier_de(r));
  // The families are C strings and have to be compared by content; < on the pointers would sort by
  // address. Order is by byte, so case counts, and the letter decides within one family.
  std::sort(liste.begin(), liste.end(), [](const dossier_polices& a, const dossier_polices& b) {
    const int c = std::strcmp(a.famille, b.famille);
    return c < 0 || (c == 0 && a.lettre < b.lettre);
  });
  return liste;
}

QStringList noms_polices(const dossier_polices& d) {
  QStringList noms;
  for (std::int64_t t : d.tailles)
    noms << QString::fromLatin1(d.famille) + QString::number(t) + QChar::fromLatin1(d.lettre);
  return noms;
}

// Spaces around the number are accepted: " 2 " gives row 1. Empty text, words and numbers such as
// 3 give nothing, which leaves the fallback to the caller.
std::optional<int> ligne_arrangement(const QString& code) {
  bool ok = false;
  const qlonglong n = code.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  if (n == 0 || n == 1) return 0;
  if (n == 2) return 1;
  return std::nullopt;
}

// Row 0 is written as "1", never as "0", although both are read back as row 0. A row other than 1
// is stored like row 0.
QString code_arrangement(int ligne) {
  return ligne == 1 ? QStringLiteral("2") : QStringLiteral("1");
}

// --- the selection and the actions menu -------------------------------------------------------

selection_polices enregistre_selection(const std::vector<ligne_selectionnee>& lignes) {
  selection_polices s;
  for (const ligne_selectionnee& l : lignes) {
    // A folder row carries the marker in place of a status and is left out before anything is
    // counted. Rows of tags 1, 2, 3 and 7 thus give three selected fonts, one not installed and
    // one installed.
    if (l.statut == marqueur_dossier) continue;
    s.selectionnees << l.nom;
    // Relies on the four installed statuses being consecutive, 3 to 6.
    if (l.statut >= repertoire_ordinateur && l.statut <= repertoire_programme_utilisateur) {
      // The name and its status are added together so that both lists keep the same index, as
      // retire_cote_ordinateur needs. The counters updated by compte are what the uninstall
      // decisions read.
      s.installees.noms << l.nom;
      s.installees.statuts.push_back(l.statut);
      s.installees.compte(l.statut);
    } else if (l.statut == non_installee) {
      s.non_installees << l.nom;
    }
  }
  return s;
}

std::vector<ligne_menu_polices> compose_menu_manuel(const selection_polices& s, int origine,
                                                    std::optional<std::int64_t> statut_premiere) {
  // The installed and the not installed may add up to less than the selection, since statuses 0
  // and 7 belong to neither. With statuses 2, 2 and 3 the first rows read "Installer 2 polices sur
  // les 3 sélectionnées dans le répertoire" and "Désinstaller 1 police sur les 3 sélectionnées".
  const std::int64_t n_sel = s.selectionnees.size();
  const std::int64_t n_inst = s.installees.noms.size();
  const std::int64_t n_non = s.non_installees.size();
  std::vector<ligne_menu_polices> menu;

  ligne_menu_polices installer;
  installer.texte =
      texte_compte(QStringLiteral("Installer "), n_non, n_sel,
                   QStringLiteral("Installer la ou les polices sélectionnées dans le répertoire"),
                   QStringLiteral("Installer la police sélectionnée dans le répertoire"),
                   QStringLiteral(" dans le répertoire"));
  installer.actif = n_non > 0;
  // The row itself has no tag, as the choice is made on its children. When nothing can be
  // installed it has no children either and is a plain disabled row.
  if (installer.actif) {
    installer.enfants = {{QStringLiteral("ordinateur"), true, installer_ordinateur, {}},
                         {QStringLiteral("utilisateur"), true, installer_utilisateur, {}}};
  }
  menu.push_back(installer);

  menu.push_back({texte_compte(QStringLiteral("Désinstaller "), n_inst, n_sel,
                               QStringLiteral("Désinstaller la ou les polices sélectionnées"),
                               QStringLiteral("Désinstaller la police sélectionnée"), QString()),
                  n_inst > 0,
                  desinstaller_selection,
                  {}});

  QString enregistrer;
  // Saving as files depends on the selection alone, not on the statuses: installed or not, every
  // selected font counts.
  if (n_sel == 0) {
    enregistrer =
        QStringLiteral("Enregistrer la ou des polices sélectionnées en tant que fichiers");
  } else if (n_sel == 1) {
    enregistrer = QStringLiteral("Enregistrer la police sélectionnée en tant que fichier");
  } else {
    enregistrer = QStringLiteral("Enregistrer les ") + nombre(n_sel) +
                  QStringLiteral(" polices sélectionnées") +
                  QStringLiteral(" en tant que fichiers");
  }
  menu.push_back({enregistrer, n_sel > 0, enregistrer_fichiers, {}});

  if (n_sel == 0) {
    menu.push_back(
        {QStringLiteral("Pourquoi les lignes de menu ci-dessus sont-elles désactivées\u00A0?"),
         true,
         pourquoi_desactive,
         {}});
  }
  // Stays active without a selection, because it concerns the whole catalogue. What is possible is
  // decided afterwards by decide_desinstallation_tout.
  menu.push_back(
      {QStringLiteral("Désinstaller toutes les polices Quorvine"), true, desinstaller_tout, {}});
  if (n_sel > 0) {
    menu.push_back({QStringLiteral("Tout déselectionner"), true, tout_deselectionner, {}});
  } else {
    menu.push_back({QStringLiteral("Tout déselectionner"), false, std::nullopt, {}});
  }

  // When the first selected font is installed, its own folder is offered directly and the function
  // returns, so the general row below is not added as well. With status 4, for example, the last
  // row is "Voir le répertoire utilisateur". A folder row or a font that is not installed falls
  // through to the general row.
  if (origine == menu_contextuel && statut_premiere) {
    switch (*statut_premiere) {
      case repertoire_ordinateur:
        menu.push_back(
            {QStringLiteral("Voir le répertoire ordinateur"), true, voir_ordinateur, {}});
        return menu;
      case repertoire_utilisateur:
        menu.push_back(
            {QStringLiteral("Voir le répertoire utilisateur"), true, voir_utilisateur, {}});
        return menu;
      case repertoire_programme_ordinateur:
        menu.push_back(
            {QStringLiteral("Voir le répertoire Quorvine computer"), true, voir_ordinateur_QV, {}});
        return menu;
      case repertoire_programme_utilisateur:
        menu.push_back(
            {QStringLiteral("Voir le répertoire Quorvine user"), true, voir_utilisateur_QV, {}});
        return menu;
      default: break;
    }
  }
  // Choosing is done on the two children, so this parent has no tag.
  menu.push_back({QStringLiteral("Voir le répertoire"),
                  true,
                  std::nullopt,
                  {{QStringLiteral("ordinateur"), true, voir_ordinateur, {}},
                   {QStringLiteral("utilisateur"), true, voir_utilisateur, {}}}});
  return menu;
}

// --- the manual install and uninstall ---------------------------------------------------------

QString texte_droits_administration() {
  return QStringLiteral(
      "Cette opération nécessite que Quorvine soit exécuté avec droit d'administration, ce qui "
      "n'est pas actuellement le cas.\n\nFermez Quorvine puis\u00A0:\n- pour une opération ponctuelle, "
      "relancez-le par clic-droit puis «\u00A0Exécuter en tant que...\u00A0» et choisissez un "
      "utilisateur disposant de ces droits\u00A0;\n- pour permettre cette opération "
      "systématiquement, cliquez sur son icône par clic-droit puis «\u00A0Propriétés\u00A0: "
      "Compatibilité\u00A0» et validez la case «\u00A0Exécuter ce programme en tant "
      "qu'administrateur\u00A0».");
}

QString texte_version_systeme() {
  return QStringLiteral(
      "La version de Windows que vous utilisez ne permet pas une installation standard des "
      "polices au niveau utilisateur.\n\nPour cette fonction, Windows 10 est au minimum "
      "nécessaire.");
}

// The list by name is flat, so selecting is all there is to explain; in the list by coding the
// folders have to be opened before a font can be selected.
QString texte_explication(bool liste_par_noms) {
  if (liste_par_noms)
    return QStringLiteral("Parce que vous devez d'abord sélectionner une ou plusieurs polices.");
  return QStringLiteral(
      "Parce que vous devez d'abord déployer la liste des polices code-barres\u00A0:\n- soit en "
      "cliquant sur les lignes commençant par un triangle\u00A0;\n- soit en choisissant un "
      "affichage différent par le menu au-dessus de cette liste\u00A0;\npuis sélectionner une ou "
      "plusieurs polices.");
}

// The result starts as a refusal, so the paths that return early only fill in the text. Mode 2
// with destination 3 asks and proposes 4, mode 3 with destination 4 asks and proposes 3, and mode
// 1 refuses both.
decision_manuelle decide_installation(std::int64_t mode, std::int64_t destination) {
  decision_manuelle d;
  d.destination = destination;
  if (destination == repertoire_ordinateur && !ordinateur_permis(mode)) {
    if (!utilisateur_permis(mode)) {
      d.texte = texte_droits_administration();
      return d;
    }
    d.s = suite::demander;
    d.texte = QStringLiteral(
        "L'installation de polices en dossier ordinateur nécessite que Quorvine soit exécuté "
        "avec droit d'administration, ce qui n'est pas actuellement le cas\u00A0:\n- soit "
        "choisissez d'installer les polices Quorvine en dossier utilisateur (elles ne seront "
        "utilisables que par cet utilisateur)\u00A0;\n- soit annulez et relancez Quorvine par "
        "clic-droit puis «\u00A0Éxécuter en tant qu'administrateur\u00A0» et choisissez un compte "
        "d'administrateur\u00A0;\n- soit annulez, puis, par ce même menu, enregistrez les polices "
        "en tant que fichiers, ouvrez le dossier des polices ordinateur, glissez-y les fichiers "
        "enregistrés puis choisissez un compte d'administrateur.");
    d.bouton = QStringLiteral("Installer les polices Quorvine en dossier utilisateur");
    // The destination is replaced together with the question: a caller that goes on must install
    // in d.destination, not in the folder first requested.
    d.destination = repertoire_utilisateur;
    return d;
  }
  if (destination == repertoire_utilisateur && !utilisateur_permis(mode)) {
    if (!ordinateur_permis(mode)) {
      d.texte = texte_version_systeme();
      return d;
    }
    d.s = suite::demander;
    d.texte = texte_version_systeme() + deux_fins +
              QStringLiteral(
                  "Voulez-vous installer les polices Quorvine dans le dossier des polices de "
                  "l'ordinateur\u00A0? Elles seront dès lors utilisables par tous ses "
                  "utilisateurs.");
    d.bouton = QStringLiteral("Installer les polices Quorvine en dossier ordinateur");
    // Same exchange the other way round: agreeing installs in the computer's folder.
    d.destination = repertoire_ordinateur;
    return d;
  }
  // An unknown destination is refused with an empty text, so a refusal does not always come with
  // something to show.
  if (destination != repertoire_ordinateur && destination != repertoire_utilisateur) return d;
  d.s = suite::continuer;
  return d;
}

decision_manuelle decide_desinstallation_selection(std::int64_t mode, const fiche_polices& f) {
  decision_manuelle d;
  // Each side adds the fonts in the system's folder and those in the program's own folder.
  const std::int64_t ordi = f.nb_ordi + f.nb_ordi_QV;
  const std::int64_t util = f.nb_util + f.nb_util_QV;
  mode = normalise(mode);
  if (mode == 1) {
    d.texte = texte_droits_administration();
    return d;
  }
  if (mode == 2) {
    // Also true for an empty record, which is therefore refused in this mode.
    if (util == 0) {
      d.texte = notice_plusieurs() + deux_fins + fonts::phrase_abandon;
      return d;
    }
    d.nombre = util;
    if (ordi == 0) {
      d.s = suite::continuer;
      return d;
    }
    // Both sides are present and only the user's can be removed. With 2 computer fonts and 1 user
    // font, nombre is 1 and the question is in the singular. The record still holds all 3, hence
    // sans_ordinateur, which has the caller run retire_cote_ordinateur before uninstalling.
    d.s = suite::demander;
    d.ok_annuler = true;
    d.sans_ordinateur = true;
    d.texte = util == 1 ? question_une()
                        : notice_plusieurs() + deux_fins + QStringLiteral("Désinstaller les ") +
                              nombre(util) + QStringLiteral(" ") +
                              QStringLiteral("polices Quorvine susceptibles de l'être\u00A0?");
    return d;
  }
  // Modes 3 and 4 go on without a question, for both sides. With an empty record nombre is 0.
  d.s = suite::continuer;
  d.nombre = ordi + util;
  return d;
}

decision_manuelle decide_desinstallation_tout(std::int64_t mode, const fiche_polices& f) {
  decision_manuelle d;
  const std::int64_t ordi = f.nb_ordi + f.nb_ordi_QV;
  const std::int64_t util = f.nb_util + f.nb_util_QV;
  mode = normalise(mode);
  // Mode 1 gets the same answer as an empty catalogue, whatever the counters say.
  if (ordi + util == 0 || mode == 1) {
    d.texte =
        QStringLiteral("Il n'y a aucune police Quorvine susceptible d'être désinstallée\u00A0!");
    return d;
  }
  d.s = suite::demander;
  d.ok_annuler = true;
  // Nothing has to be left behind: either the mode reaches the computer's folders or there is no
  // font in them. The count covers both sides, ordi being 0 in mode 2.
  if (mode >= 3 || ordi == 0) {
    d.texte = QStringLiteral("Désinstaller toutes les polices Quorvine\u00A0?");
    d.nombre = ordi + util;
    return d;
  }
  if (util == 0) {
    // Puts back the refusal, as s was set to ask a few lines above.
    d.s = suite::refuser;
    d.texte = texte_droits_administration();
    return d;
  }
  // Mode 2 with fonts on both sides: the user's alone are counted, and the computer's must leave
  // the record before the work starts.
  d.sans_ordinateur = true;
  d.nombre = util;
  d.texte = util == 1 ? question_une()
                      : notice_plusieurs() + deux_fins + QStringLiteral("Désinstaller les ") +
                            QStringLiteral("polices Quorvine susceptibles de l'être\u00A0?");
  return d;
}

void retire_cote_ordinateur(fiche_polices& f) {
  // Goes backwards so that a removal only shifts entries already examined. Statuses 3, 4, 5 are
  // taken at index 2, kept at 1 and taken at 0, leaving 4 alone.
  for (qsizetype i = f.noms.size() - 1; i >= 0; --i) {
    // A name without a status reads as 0 and is kept, which also ensures that the erase below
    // never goes past the end of statuts.
    const std::int64_t s =
        i < static_cast<qsizetype>(f.statuts.size()) ? f.statuts[std::size_t(i)] : 0;
    if (s == repertoire_ordinateur || s == repertoire_programme_ordinateur) {
      f.noms.removeAt(i);
      f.statuts.erase(f.statuts.begin() + i);
    }
  }
  // The user counters are left alone and still match the names that remain.
  f.nb_ordi = 0;
  f.nb_ordi_QV = 0;
}

// --- the automatic choices --------------------------------------------------------------------

namespace {

QString annule(const QString& texte) {
  return texte + deux_fins + QStringLiteral("Votre choix est annulé.");
}

const QString message_A = annule(QStringLiteral(
    "L'installation de polices nécessite que Quorvine soit exécuté avec droit d'administration, "
    "ce qui n'est pas actuellement le cas\u00A0!"));
// Not passed through annule(), since it is asked as a question and the user may still accept the
// other folder.
const QString question_B = QStringLiteral(
    "L'installation de polices en répertoire ordinateur nécessite que Quorvine soit exécuté avec "
    "droit d'administration, ce qui n'est pas actuellement le cas\u00A0!");
const QString message_C = annule(QStringLiteral(
    "L'installation de polices en répertoire utilisateur nécessite au moins Windows 10\u00A0!"));
const QString message_D = annule(
    QStringLiteral("La désinstallation de polices nécessite que Quorvine soit exécuté avec droit "
                   "d'administration, ce qui n'est pas actuellement le cas."));
// This warning and the next one do not cancel anything: the rules that use them keep the row
// chosen.
const QString message_E = QStringLiteral(
    "Quorvine n'étant pas exécuté avec droit d'administration, seules les polices installées en "
    "répertoire utilisateur pourront être supprimées\u00A0!");
const QString message_F = QStringLiteral(
    "Dans les futures exécutions de Quorvine, la désinstallation automatique de polices ne pourra "
    "être réalisée que si cette exécution est réalisée avec droit d'administration.");

// Fills the three outcomes alike, so the caller may read whichever applies without testing for an
// empty message.
regle_choix sans_message(issue_choix issue) { return {QString(), false, issue, issue, issue}; }

}  // namespace

regle_choix regle_installation(int ligne, std::int64_t mode) {
  // Each outcome pairs the value with the row to select, and the two differ: the user folder is
  // value 4 but row 2. Changing one without the other would leave the menu showing something else
  // than what is applied.
  const issue_choix rien{aucune_installation, 0};
  const issue_choix ordinateur{repertoire_ordinateur, 1};
  const issue_choix utilisateur{repertoire_utilisateur, 2};
  mode = normalise(mode);
  if (ligne == 1) {
    if (mode >= 3) return sans_message(ordinateur);
    if (mode == 1) return {message_A, false, rien, rien, rien};
    // Set by the program itself (a restored choice), the choice falls back to the allowed
    // folder the question would offer, rather than to nothing.
    return {question_B, true, rien, utilisateur, utilisateur};
  }
  if (ligne == 2) {
    if (mode % 2 == 0) return sans_message(utilisateur);
    // The message cancels a choice made by the user, back to row 0. Set by the program in mode 3,
    // the same row moves to the computer's folder instead; in mode 1 no folder is allowed, so both
    // end at nothing.
    return {message_C, false, rien, rien, mode == 3 ? ordinateur : rien};
  }
  return sans_message(rien);
}

// Only mode 1 cancels the choice. In mode 2 it stands with a warning about the computer's folders,
// and in modes 3 and 4 with one about later runs.
regle_choix regle_desinstallation(int ligne, std::int64_t mode) {
  mode = normalise(mode);
  if (ligne != 1) return sans_message({0, 0});
  if (mode == 1) return {message_D, false, {0, 0}, {0, 0}, {0, 0}};
  const issue_choix oui{1, 1};
  return {mode == 2 ? message_E : message_F, false, oui, oui, oui};
}

regle_choix regle_fermeture(int ligne, std::int64_t mode) {
  mode = normalise(mode);
  // Carries the row over unchanged. In mode 1, row 2 goes back to row 0 after the message when the
  // user picks it, but stays 2 when the program sets it.
  const issue_choix reste{0, ligne};
  if (ligne != 1 && ligne != 2) return sans_message(reste);
  // While silent the stored close choice stands as it is.
  if (mode == 1) return {message_D, false, {0, 0}, {0, 0}, reste};
  return {mode == 2 ? message_E : message_F, false, reste, reste, reste};
}

// The condition "si elle n'est pas installée" only makes sense before a row that installs; for any
// other value the short caption is used.
QString titre_lancement(std::int64_t statut_lancement) {
  return statut_lancement == repertoire_ordinateur || statut_lancement == repertoire_utilisateur
             ? QStringLiteral("Au lancement de Quorvine, si elle n'est pas installée")
             : QStringLiteral("Au lancement de Quorvine");
}

// The position in the list is the row number that regle_installation tests: 1 must remain the
// computer's folder and 2 the user's. The same holds for lignes_fonctionnement_installer.
QStringList lignes_lancement() {
  return {QStringLiteral("n'installer aucune police"),
          QStringLiteral("installer la police code-barres courante en dossier ordinateur"),
          QStringLiteral("installer la police code-barres courante en dossier utilisateur")};
}
QStringList lignes_fonctionnement_installer() {
  return {
      QStringLiteral("ne pas installer la nouvelle police code-barres courante"),
      QStringLiteral("installer la nouvelle police code-barres courante en dossier ordinateur"),
      QStringLiteral("installer la nouvelle police code-barres courante en dossier utilisateur")};
}
// Row 1 must remain the uninstalling one, as regle_desinstallation treats the others as no.
QStringList lignes_fonctionnement_desinstaller() {
  return {QStringLiteral("ne pas désinstaller l'ancienne police code-barres courante"),
          QStringLiteral("désinstaller l'ancienne police code-barres courante")};
}
// Rows 1 and 2 are the ones regle_fermeture submits to the install mode; row 0 passes without a
// message.
QStringList lignes_fermeture() {
  return {QStringLiteral("ne désinstaller aucune police"),
          QStringLiteral("désinstaller toutes les polices code-barres sauf la police courante"),
          QStringLiteral("désinstaller toutes les polices code-barres")};
}

QString description_police_courante(const QString& codage, std::int64_t corps,
                                    const QString& ligne_legende) {
  QString legende;
  // Three different legend texts come down to no legend in the font itself.
  if (ligne_legende == QLatin1String("sans") ||
      ligne_legende == dimensionnement::legende_a_ajouter ||
      ligne_legende == dimensionnement::legende_ajoutable) {
    legende = QStringLiteral("sans légende");
  } else {
    QString texte = ligne_legende;
    // Commas separate the parts of the description, so the first one inside the legend is dropped
    // and its space kept: "haute, centrée" becomes "légende haute centrée". A second comma would
    // remain.
    const qsizetype virgule = texte.indexOf(u',');
    if (virgule >= 0) texte.remove(virgule, 1);
    legende = QStringLiteral("légende ") + texte;
  }
  return QStringLiteral("Codage ") + codage + QStringLiteral(", ") +
         QStringLiteral("technologie TrueType/OpenType") + QStringLiteral(", ") +
         QStringLiteral("corps nominal") + QStringLiteral(" ") + QString::number(corps) +
         QStringLiteral(", ") + legende;
}

}  // namespace fonts::pages
