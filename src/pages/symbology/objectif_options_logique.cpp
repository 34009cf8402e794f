/*
 * Derives what the transcription options page shows and says from a symbology number and the state
 * of its controls. Each query looks up the symbology's record and turns its special option,
 * check-character rule and font template into visibility flags, summary lines or possible details.
 * The pop-up tables are the shared vocabulary: the row indices held in the state are resolved
 * against them when the summary is written. Nothing is kept between calls except these tables, so
 * the functions may be called in any order.
 */
#include "pages/symbology/objectif_options_logique.h"

#include <QStringList>

#include <optional>

#include "settings/bibliotheque.h"
#include "transcription/symbologies.h"

namespace pages::objectif {
namespace {

using transcription::option_speciale;
using transcription::regle_controle;

// A number that is no symbology shows what a symbology with no particularity shows.
option_speciale option_page_options(std::int64_t codage) {
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  return f ? f->option : option_speciale::aucune;
}
// An unknown number gets the add-or-verify rule, so the check box stays hidden for it and the
// summary takes the wording of its last check-character branch.
regle_controle controle_page_options(std::int64_t codage) {
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  return f ? f->controle : regle_controle::ajoute_ou_verifie;
}
// ITF 14, whose quiet zones and frame the symbology imposes.
bool reserves_imposees_page_options(std::int64_t codage) {
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  return f && f->gabarit == transcription::gabarit_polices::itf_14;
}

// Bounds-checked: an index past the end throws std::out_of_range, and so does a negative one,
// which the cast turns into a huge value.
const ligne_option& ligne(const std::vector<ligne_option>& lignes, int index) {
  return lignes.at(static_cast<std::size_t>(index));
}

}  // namespace

const std::vector<ligne_option>& lignes_start_stop() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; the other tables follow the same pattern.
  static const std::vector<ligne_option> t = {{QStringLiteral("légendés"), {}},
                                              {QStringLiteral("non légendés"), {}}};
  return t;
}

const std::vector<ligne_option>& lignes_start_stop_codabar() {
  // The start letter varies slowest, so a row's index is 4 × start + stop: index 6 is "BC", start
  // B and stop C. The summary reads both letters back from this text.
  static const std::vector<ligne_option> t = [] {
    std::vector<ligne_option> lignes;
    for (QChar start : QStringLiteral("ABCD")) {
      for (QChar stop : QStringLiteral("ABCD")) lignes.push_back({QString(start) + stop, {}});
    }
    return lignes;
  }();
  return t;
}

const std::vector<ligne_option>& lignes_isbn() {
  // Row order matters: mentions_selon_options tests for index 2, the row with the null tag, to
  // choose its wording.
  static const std::vector<ligne_option> t = {
      {QStringLiteral("978 par défaut"), QStringLiteral("978")},
      {QStringLiteral("979 par défaut"), QStringLiteral("979")},
      {QStringLiteral("saisie obligatoire"), QString()}};
  return t;
}

const std::vector<ligne_option>& lignes_fins_ligne() {
  // The tag of "à supprimer" is a string of one character, U+0000, so its length tells it apart
  // from the empty tag of "interdits".
  static const std::vector<ligne_option> t = {
      {QStringLiteral("interdits"), QString()},
      {QStringLiteral("à supprimer"), QString(QChar(0))},
      {QStringLiteral("Windows (ascii 13 ascii 10)"), QStringLiteral("\r\n")},
      {QStringLiteral("MacOS X / Unix (ascii 10)"), QStringLiteral("\n")},
      {QStringLiteral("MacOS 9 (ascii 13)"), QStringLiteral("\r")}};
  return t;
}

const std::vector<ligne_option>& lignes_pzn() {
  static const std::vector<ligne_option> t = {
      {QStringLiteral("PZN7 (jusqu'au 31/12/2012)"), QStringLiteral("7")},
      {QStringLiteral("PZN8 (à partir du 1/1/2013)"), QStringLiteral("8")}};
  return t;
}

visibilite_options visibilite_selon_codage(std::int64_t codage) {
  visibilite_options v;
  const option_speciale option = option_page_options(codage);
  v.reserves = !reserves_imposees_page_options(codage);
  // Only an optional, visible check character shows the check box.
  v.controle = controle_page_options(codage) == regle_controle::facultatif;
  // Codabar needs both pop-ups: this one says whether start and stop are captioned, the next one
  // gives the pair of letters.
  v.start_stop =
      option == option_speciale::start_stop_code39 || option == option_speciale::start_stop_codabar;
  v.start_stop_codabar = option == option_speciale::start_stop_codabar;
  v.isbn = option == option_speciale::isbn;
  v.fins_ligne = option == option_speciale::fins_de_ligne;
  v.pzn = option == option_speciale::pzn;
  v.sans_detail = reserves_imposees_page_options(codage);
  return v;
}

// Collects the lines in a fixed order: name, quiet zones, check character, then at most one line
// for the special option. Only the row index that belongs to the option in force is looked up, and
// ligne() throws if it names no row.
mentions_objectif mentions_selon_options(const etat_options& etat) {
  const option_speciale option = option_page_options(transcription::numero(etat.codage));
  const regle_controle controle = controle_page_options(transcription::numero(etat.codage));
  QString premiere = QStringLiteral("Codage ") + etat.nom_codage;
  // The tag, not the text, completes the name: with "PZN" in the name field and row 1 chosen, the
  // line reads "Codage PZN8".
  if (option == option_speciale::pzn) premiere += ligne(lignes_pzn(), etat.pzn).tag;
  QStringList lignes{premiere};
  if (reserves_imposees_page_options(transcription::numero(etat.codage))) {
    lignes << QStringLiteral("avec réserves d'initialisation exigées par le codage");
  } else {
    lignes << (etat.reserves ? QStringLiteral("avec réserves d'initialisation")
                             : QStringLiteral("sans réserves d'initialisation"));
  }
  // The state of the check box counts only under the optional rule; under the others the symbology
  // alone decides the sentence.
  if (controle == regle_controle::aucun) {
    lignes << QStringLiteral("sans caractère de contrôle");
  } else if (controle == regle_controle::facultatif) {
    lignes << (etat.controle ? QStringLiteral("avec ajout d'un caractère de contrôle extériorisé")
                             : QStringLiteral("sans ajout d'un caractère de contrôle extériorisé"));
  } else if (controle == regle_controle::interieur) {
    lignes << QStringLiteral("avec ajout d'un caractère de contrôle intériorisé");
  } else {
    lignes << QStringLiteral("avec ajout ou vérification d'un caractère de contrôle extériorisé");
  }

  const QString fin = bibliotheque::fins_de_ligne(1);
  mentions_objectif m;
  if (option == option_speciale::fins_de_ligne) {
    const QString debut = QStringLiteral("Fins de ligne").toLower() + QStringLiteral("\u00A0: ");
    // Joined before the chosen row is added to the list below, so the two file variants share the
    // opening lines but end with their own line-end rule instead of the row's text.
    const QString corps = lignes.join(fin) + fin + debut;
    m.ascii = corps + QStringLiteral("caractère ascii ou syntaxe spéciale §13 et §10");
    m.syntaxe = corps + QStringLiteral("syntaxe spéciale §13 et §10");
    lignes << debut + ligne(lignes_fins_ligne(), etat.fins_ligne).texte;
  } else if (option == option_speciale::start_stop_code39) {
    lignes << QStringLiteral("avec start et stop ") +
                  ligne(lignes_start_stop(), etat.start_stop).texte;
  } else if (option == option_speciale::start_stop_codabar) {
    const QString lettres = ligne(lignes_start_stop_codabar(), etat.start_stop_codabar).texte;
    lignes << QStringLiteral("avec start ") + lettres.front() + QStringLiteral(" et stop ") +
                  lettres.back() + u' ' + ligne(lignes_start_stop(), etat.start_stop).texte;
  } else if (option == option_speciale::isbn) {
    // Row 0 gives "avec contrôle de l'entête ou ajout de l'entête 978 par défaut"; row 2, which
    // has no prefix to add, gives "avec contrôle de l'entête en saisie obligatoire".
    lignes << QStringLiteral("avec contrôle de l'entête ") +
                  (etat.isbn == 2 ? QStringLiteral("en ")
                                  : QStringLiteral("ou ajout de l'entête ")) +
                  ligne(lignes_isbn(), etat.isbn).texte;
  }
  m.saisi = lignes.join(fin);
  // Still empty unless the line-end branch ran, in which case both variants must be kept as they
  // are.
  if (m.ascii.isEmpty()) m.ascii = m.syntaxe = m.saisi;
  return m;
}

details_possibles details_selon_options(std::int64_t codage, bool controle) {
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  // Without a record there is no rule to exclude a detail, so all three are reported as possible.
  if (f == nullptr) return {true, true, true};
  return {transcription::detail_possible(f->details.checksum, controle),
          transcription::detail_possible(f->details.reel, controle),
          transcription::detail_possible(f->details.legende, controle)};
}

QString texte_note_fins_ligne() {
  // Two line ends set the paragraphs apart; a single one separates the introduction and its two
  // questions.
  const QString p = bibliotheque::fins_de_ligne(2);
  return QStringLiteral(
             "Le choix des fins de lignes répond simultanément à deux questions\u00A0:") +
         bibliotheque::fins_de_ligne(1) +
         QStringLiteral(
             "- les fins de ligne sont-elles autorisées dans l'information à "
             "coder\u00A0?") +
         bibliotheque::fins_de_ligne(1) +
         QStringLiteral(
             "- par quel(s) caractère(s) ASCII sont-elles représentées dans le "
             "code-barres\u00A0?") +
         p +
         QStringLiteral(
             "La réponse donnée ici ne concerne que deux fonctions\u00A0: la création "
             "d'un code-barres et la transcription d'une colonne.") +
         p +
         QStringLiteral(
             "Dans la fonction de transcription de fichier, les fins de ligne peuvent "
             "être saisies soit sous la forme des caractères ASCII 13 et 10 dans un "
             "champ CSV protégé par des guillemets, soit sous la forme des expressions "
             "symboliques §13 et §10.") +
         p +
         QStringLiteral(
             "Dans la fonction de création de fichier de données et dans la "
             "transcription pour un autre logiciel, seules les expressions symboliques "
             "§13 et §10 sont acceptées.");
}

}  // namespace pages::objectif
