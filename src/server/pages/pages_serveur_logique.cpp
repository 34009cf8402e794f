/*
 * Holds the wording and the decisions of the server set-up pages as functions that take plain
 * values and return texts, bytes, rows or outcomes, without handling a widget. Typed text is first
 * judged by examine_saisies; it can then become the bytes of an instruction file through
 * octets_fichier_instructions, or command-line parameters through parametres_ligne_commande, which
 * expects lines already split. The reply of a test run is sorted by lit_issue_essai, whose
 * outcomes have matching messages. For the settings page, row numbers are translated to server
 * modes and back, so the order of the row lists and the switch statements must change together.
 * The only state is constant text and tables.
 */
#include "server/pages/pages_serveur_logique.h"

#include "datafiles/codage_texte.h"
#include "pages/file_pages/pages_fichiers_logique.h"
#include "server/resultats.h"
#include "settings/bibliotheque.h"
#include "transcription/symbologies.h"

namespace serveur::pages {

namespace {

using encodages::encodage_fichier;

// A function rather than a constant like its neighbours, so bibliotheque::fins_de_ligne is called
// when a message is built and not during static initialisation.
QString deux_fins() { return bibliotheque::fins_de_ligne(2); }

const QString rappel_chemin_exe = QStringLiteral(
    "Rappel\u00A0: le premier mot de la ligne de commande devra être le chemin de l'exécutable "
    "Quorvine qu'il est préférable de rechercher dans l'un des fichiers «\u00A0Quorvine.path_..."
    "\u00A0» du dossier «\u00A0Quorvine_Server\u00A0».");

// The tail of a sentence whose subject is the introduction placed before the parameters; on its
// own it is not a sentence. It announces a copy that nothing in these functions performs, so the
// caller has to do it.
const QString fin_transfert = QStringLiteral("ont été transférés dans le presse-papiers\u00A0!");

const QString reconduction = QStringLiteral(
    "Ce paramétrage sera ensuite reconduit de lancement en lancement jusqu'à la prochaine "
    "modification.");
const QString surete = QStringLiteral(
    "Pour une sureté de fonctionnement encore plus grande, lancez le serveur par ligne de "
    "commande\u00A0!");
// Ends after the first item of a list, line end included, so the text appended to it must start
// with its own "- " item.
const QString debut_affichage = QStringLiteral(
    "Après choix de cette option, une erreur du serveur amènera\u00A0:\n- l'enregistrement "
    "d'un message d'erreur dans un historique des erreurs\u00A0;\n");

}  // namespace

// --- Encoding and line end -----------------------------------------------------------------

const QList<ligne_encodage>& lignes_encodage() {
  // The row texts are also the search keys of encodage_selon_texte, so they must stay distinct
  // from one another.
  static const QList<ligne_encodage> lignes{
      {QStringLiteral("Windows Latin 1"), encodage_fichier::wl1},
      {QStringLiteral("Mac Roman"), encodage_fichier::mr},
      {QStringLiteral("Unicode UTF-8 sans entête"), encodage_fichier::u8},
      {QStringLiteral("Unicode UTF-8 avec entête"), encodage_fichier::u8b},
      {QStringLiteral("Unicode UTF-16 LittleEndian (Windows et MacOS Intel et ARM) sans entête"),
       encodage_fichier::u16},
      {QStringLiteral("Unicode UTF-16 LittleEndian (Windows et MacOS Intel et ARM) avec entête"),
       encodage_fichier::u16b},
      {QStringLiteral("Unicode UTF-16 BigEndian sans entête"), encodage_fichier::u61},
      {QStringLiteral("Unicode UTF-16 BigEndian avec entête"), encodage_fichier::u61b}};
  return lignes;
}

// Compares the whole text exactly, case and spaces included. A text that is not one of the rows
// gives no value, which the caller must handle before using an encoding.
std::optional<encodage_fichier> encodage_selon_texte(const QString& texte) {
  for (const ligne_encodage& l : lignes_encodage()) {
    if (l.texte == texte) return l.encodage;
  }
  return std::nullopt;
}

const QList<ligne_fin_de_ligne>& lignes_fin_de_ligne() {
  // The texts are those of the data-file pages' line-end list.
  static const QList<ligne_fin_de_ligne> lignes = [] {
    static const char* const tags[] = {"1310", "10", "13", "2028", "2029"};
    QList<ligne_fin_de_ligne> l;
    const QList<::pages::pages_fichiers::ligne_menu>& textes =
        ::pages::pages_fichiers::lignes_fin_ligne();
    for (int i = 0; i < 5; ++i) l.append({textes[i].texte, QString::fromLatin1(tags[i])});
    return l;
  }();
  return lignes;
}

// A tag that encodages does not recognise gives an empty string, so lines joined with that result
// would run together.
QString fin_de_ligne_selon_tag(const QString& tag) {
  const auto fin = encodages::fin_de_ligne_selon_code(datafiles::vue_texte(tag));
  return fin ? datafiles::qt_texte(*fin) : QString();
}

// The rule is the data-file pages' own: the same two byte encodings by the same row texts.
bool fin_ligne_offerte(const QString& encodage, int ligne) {
  return ::pages::pages_fichiers::fin_ligne_offerte(encodage, ligne);
}

int fin_ligne_apres_encodage(const QString& encodage, int ligne) {
  return ::pages::pages_fichiers::fin_ligne_apres_codage(encodage, ligne);
}

// --- The typed values ----------------------------------------------------------------------

QStringList coupe_lignes(const QString& texte) {
  QString t = texte;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

QString invite_saisie() { return QStringLiteral("Saisir ici l'information à coder\u00A0!"); }

QString message_saisie_absente() {
  return QStringLiteral(
      "L'obtention d'un fichier d'instructions nécessite la saisie préalable d'une ou de "
      "plusieurs lignes d'information à coder\u00A0!");
}

QString question_multilignes() {
  return QStringLiteral(
      "Le codage choisi permet la transcription d'une information multi-lignes. Dans le cas "
      "présent, votre saisie sera considérée comme composée de plusieurs lignes différentes\u00A0!\n\n"
      "Vous pouvez intégrer un changement de ligne dans un code-barres en le substituant par une "
      "information symbolique §13 ou §10 ou §13§10 selon valeur ascii souhaitée pour ce "
      "caractère.");
}

namespace {
// Code 128 optimised and set A: a value of several lines is one symbol, to be confirmed.
bool accepte_plusieurs_lignes(std::int64_t numero_codage) {
  const std::optional<transcription::symbologie> s =
      transcription::symbologie_depuis_numero(numero_codage);
  return s && transcription::accepte_fins_de_ligne(*s);
}
}  // namespace

// Cleans the typed text and decides whether it can be used as it stands. With "A\nB\n\n" the lines
// become "A" and "B", texte_raccourci is set, and the genre is a_confirmer only if the symbology
// accepts line ends. When neither test below applies, the genre keeps the default of
// examen_saisies.
examen_saisies examine_saisies(const QString& texte, std::int64_t numero_codage) {
  examen_saisies e;
  e.lignes = coupe_lignes(texte);
  // Only trailing empty lines go; an empty line at the start or in the middle is a value and
  // stays. The emptiness test comes first because last() must not be called on an empty list.
  while (!e.lignes.isEmpty() && e.lignes.last().isEmpty()) {
    e.lignes.removeLast();
    e.texte_raccourci = true;
  }
  // Absence is tested before the number of lines, so an untouched prompt is never taken for a
  // value, even with other lines below it. The prompt is recognised by its exact text, which is
  // why it comes from invite_saisie and is not written again here.
  if (e.lignes.isEmpty() || e.lignes.first() == invite_saisie()) {
    e.genre = examen_saisies::absente;
  } else if (e.lignes.size() >= 2 && accepte_plusieurs_lignes(numero_codage)) {
    e.genre = examen_saisies::a_confirmer;
  }
  return e;
}

// --- Sample instruction file ---------------------------------------------------------------

QByteArray octets_fichier_instructions(encodage_fichier encodage, const QString& fin_de_ligne,
                                       const QString& numero, const QString& mot,
                                       const QString& valeurs) {
  const encodages::description_encodage& d = encodages::decrit(encodage);
  const QString texte = QStringLiteral("§Quorvine") + fin_de_ligne + numero + fin_de_ligne + mot +
                        fin_de_ligne + coupe_lignes(valeurs).join(fin_de_ligne);
  // The encoding's mark is put in the buffer before the text is encoded into that same buffer,
  // because a byte order mark only has meaning at the very start of a file.
  QByteArray octets = datafiles::qt_octets(encodages::marque_selon_genre(d.genre_marque));
  datafiles::encode_texte(d.texte, texte, octets);
  return octets;
}

QString message_fichier_enregistre(bool avec_marque) {
  QString m = QStringLiteral(
      "\nLe fichier d'instructions a été enregistré\u00A0!\n\nVous pouvez maintenant obtenir le "
      "résultat de ses instructions\u00A0:\n- soit en le déplaçant dans le sous-dossier des "
      "fichiers d'instructions\u00A0;\n- soit en communiquant à Quorvine son chemin en second "
      "paramètre d'une ligne de commande, précédé d'un premier paramètre «\u00A0-p\u00A0».\n\nLe "
      "suffixe «\u00A0.quorvine\u00A0» n'est indispensable en rien à ces deux usages, vous pouvez le "
      "modifier comme vous le souhaitez, par exemple en «\u00A0.txt\u00A0» pour observer le "
      "contenu de ce fichier par un éditeur de texte");
  // The clause continues the sentence left open above, whose full stop opens the next piece; that
  // is why neither the text before nor this one ends with a full stop.
  if (avec_marque) {
    m += QStringLiteral(
        " ou, pour visualiser le ou les caractères invisibles de son entête, par un éditeur "
        "d'octets");
  }
  m += QStringLiteral(
      ".\n\nCe suffixe «\u00A0.quorvine\u00A0» n'est intéressant que pour rappeler le logiciel "
      "susceptible de l'utiliser ou pour l'exécuter par double-clic de son icône ou "
      "glisser-déposer de cette icône sur l'icône de Quorvine.\n");
  return m;
}

QString message_echec_ecriture() { return ::pages::pages_fichiers::message_erreur_ecriture(); }

// --- Sample command lines ------------------------------------------------------------------

QString echappe_valeur(const QString& ligne) {
  // An empty value still needs a visible argument: without this lone §, the join in
  // parametres_ligne_commande would leave only two spaces in a row and the value would be lost.
  if (ligne.isEmpty()) return QStringLiteral("§");
  QString a;
  // The walk is by code point and not by QChar, so a character outside the basic plane is copied
  // whole instead of as two surrogate halves.
  for (const char32_t c : ligne.toStdU32String()) {
    if (c <= 9) {
      // The added zero keeps two digits for codes 0 to 9: a line feed gives §10, while code 1
      // followed by a typed 0 gives §010.
      a += QStringLiteral("§0") + QString::number(c);
    } else if ((c >= 10 && c <= 32) || c == 34) {
      a += QStringLiteral("§") + QString::number(c);
    } else {
      a += QString::fromStdU32String(std::u32string(1, c));
    }
  }
  return a;
}

// The order of the arguments is fixed and depends on the mode: c takes the word and the values; s
// puts the encoding and the line-end tag before them; f puts the number before those. With mode f,
// number 12, encoding E, tag 10, word W and the lines "A B" and "", the result is "-f 12 E 10 W
// A§32B §".
QString parametres_ligne_commande(QChar mode, const saisies_ligne_commande& s) {
  QStringList arguments{QStringLiteral("-") + mode};
  if (mode == u'f') arguments << s.numero;
  if (mode != u'c') arguments << s.code_encodage << s.tag_fin;
  arguments << s.mot;
  // Only the values are escaped, since the arguments are joined by single spaces; the other fields
  // must therefore contain no space themselves.
  for (const QString& l : s.lignes) arguments << echappe_valeur(l);
  return arguments.join(QLatin1Char(' '));
}

// Expects one of the modes c, s or f, the same letters as parametres_ligne_commande; another
// letter leaves the destination blank in the sentence.
QString message_ligne_commande(QChar mode, const QString& parametres) {
  QString destination;
  if (mode == u'c') destination = QStringLiteral("le presse-papier\u00A0:");
  if (mode == u's') destination = QStringLiteral("la sortie standard StdOut\u00A0:");
  if (mode == u'f') {
    destination = QStringLiteral("un fichier du sous-dossier «\u00A0Results\u00A0»\u00A0:");
  }
  return QStringLiteral(
             "Les paramètres d'une ligne de commande pour une transcription immédiate "
             "correspondant aux saisies courantes\u00A0avec sortie vers ") +
         destination + deux_fins() + parametres + deux_fins() + fin_transfert +
         QStringLiteral("\n\n") + rappel_chemin_exe;
}

QString message_parametre_transcription(const QString& mot) {
  return QStringLiteral(
             "Le paramètre de transcription correspondant au codage et aux options "
             "courantes\u00A0:") +
         deux_fins() + mot + deux_fins() +
         QStringLiteral("est maintenant disponible dans le presse-papiers\u00A0!");
}

QString parametres_chemin_instructions(const QString& chemin) {
  return QStringLiteral("-p ") + chemin;
}

QString question_chemin_instructions() {
  return QStringLiteral(
      "Plutôt que de créer un fichier d'instructions dans le sous-dossier des instructions, il "
      "est possible de le générer n'importe où sur disque ou en répertoire temporaire puis de "
      "transmettre son chemin à Quorvine par ligne de commande, ce qui assurera sa transcription "
      "immédiate que Quorvine soit ou non préalablement lancé.\n\nSi vous avez déjà préparé un "
      "fichier d'instructions, le dialogue qui suivra celui-çi vous permettra de le sélectionner "
      "pour obtenir ensuite les paramètres de la ligne de commande correspondante.");
}

QString message_chemin_instructions(const QString& parametres) {
  return QStringLiteral(
             "Les paramètres d'une ligne de commande pour une exécution immédiate du fichier "
             "d'instructions sélectionné\u00A0:") +
         deux_fins() + parametres + deux_fins() + fin_transfert + QStringLiteral("\n\n") +
         rappel_chemin_exe;
}

// --- Paths ---------------------------------------------------------------------------------

QString texte_chemin(const QString& titre, const QString& chemin) {
  if (!chemin.contains(QLatin1Char(' '))) {
    return titre + QStringLiteral("\u00A0: ") + deux_fins() + chemin;
  }
  // Worked on a copy, because the quoted form below still needs the path unchanged.
  QString powershell = chemin;
  powershell.replace(QLatin1Char(' '), QLatin1String("` "));
  return titre +
         QStringLiteral(
             ", protégé en totalité par des guillemets selon syntaxe de l'«\u00A0Invite de "
             "Commande\u00A0» car il comporte un ou plusieurs caractères espaces\u00A0:") +
         deux_fins() + QLatin1Char('"') + chemin + QLatin1Char('"') + deux_fins() +
         QStringLiteral(
             "ou, autre solution, espaces protégé par des accents graves selon syntaxe "
             "«\u00A0PowerShell\u00A0»\u00A0:") +
         deux_fins() + powershell;
}

// The keys are compared exactly, and two differ by one letter: "resultats" is the folder,
// "resultat" a single file. An unknown key gives an empty title.
QString titre_chemin_serveur(const QString& genre) {
  if (genre == u"principal") {
    return QStringLiteral("Chemin du dossier principal «\u00A0Quorvine_Server\u00A0»");
  }
  if (genre == u"instructions") {
    return QStringLiteral("Chemin du sous-dossier des fichiers d'instructions");
  }
  if (genre == u"resultats")
    return QStringLiteral("Chemin du sous-dossier des fichiers de résultats");
  if (genre == u"resultat") return QStringLiteral("Chemin du fichier de résultats");
  if (genre == u"exe") return QStringLiteral("Chemin actuel du fichier exécutable");
  if (genre == u"fichier") return QStringLiteral("Chemin du fichier sélectionné");
  if (genre == u"dossier") return QStringLiteral("Chemin du répertoire sélectionné");
  return {};
}

QString texte_chemin_exe() {
  return QStringLiteral(
      "Attention\u00A0! Après installation standard, les numéros de version et de sous-version de "
      "Quorvine feront partie du chemin de l'exécutable. Ce chemin sera donc modifié à chaque "
      "nouvelle sous-version de Quorvine.\n\nPlutôt que d'inscrire ce chemin en constante dans la "
      "programmation du client, il est préférable de le lire aussi souvent que nécessaire dans "
      "l'un des fichiers «\u00A0Quorvine.path_...\u00A0» créé à cet effet par Quorvine. \n\nCes "
      "fichiers sont situés dans le dossier «\u00A0Quorvine_Server\u00A0» et sont mis à jour à "
      "chaque lancement de Quorvine pour exécution permanente.");
}

// --- Test run ------------------------------------------------------------------------------

issue_essai lit_issue_essai(const QString& reponse) {
  issue_essai i;
  if (reponse.isEmpty()) return i;
  bool chiffres = true;
  // Digits are checked by hand because toLongLong also accepts a sign: "-5" has to be treated as
  // error text, not as a number.
  for (const QChar c : reponse) chiffres = chiffres && c >= u'0' && c <= u'9';
  bool ok = false;
  const qint64 n = chiffres ? reponse.toLongLong(&ok) : 0;
  // A run of digits too long for 64 bits makes `ok` false and falls through to the error case,
  // with the digits kept as its text.
  if (chiffres && ok) {
    i.numero = n;
    i.genre = n >= 1 ? issue_essai::succes : issue_essai::non_instructions;
    return i;
  }
  i.genre = issue_essai::erreur;
  i.texte = reponse;
  return i;
}

QString titre_echec_essai() {
  return nom_serveur + bibliotheque::fins_de_ligne(1) + QStringLiteral("Fichier en erreur");
}

QString message_succes_essai(const QString& fichier, const QString& resultat) {
  return QStringLiteral("Le fichier d'instructions «\u00A0") + fichier +
         QStringLiteral("\u00A0» a été exécuté avec succès.\n\nUn fichier de résultats «\u00A0") +
         resultat +
         QStringLiteral("\u00A0» est maintenant disponible dans le répertoire des résultats.");
}

QString message_non_instructions(const QString& fichier) {
  return QStringLiteral("Le fichier «\u00A0") + fichier +
         QStringLiteral(
             "\u00A0» n'est pas un fichier d'instructions\u00A0: il a été reconnu comme un état "
             "enregistré de Quorvine ou comme un message entre instances de Quorvine.\n\nAucun "
             "fichier de résultats n'a été produit.");
}

QString nom_resultat(qint64 numero) { return nom_fichier_resultat(numero); }

// --- Server settings page ------------------------------------------------------------------

const QStringList& lignes_prochain_lancement() {
  static const QStringList lignes{
      QStringLiteral("en exécution permanente toutes fonctions, dont serveur et interface "
                     "opérateur"),
      QStringLiteral("en exécution permanente serveur seul, avec fenêtre temporisée au lancement"),
      QStringLiteral("en exécution permanente serveur seul, sans fenêtre au lancement"),
      QStringLiteral("en exécution serveur instantané")};
  return lignes;
}

// The row order is also the numeric order of serveur::mode_affichage_erreurs, since
// affichage_selon_ligne casts the row number directly. Moving a row would change the meaning of
// the chosen mode.
const QStringList& lignes_affichage_erreurs() {
  static const QStringList lignes{
      QStringLiteral("la mémoriser puis l'afficher dans une fenêtre temporisée sur l'écran du "
                     "serveur"),
      QStringLiteral("la mémoriser puis l'afficher dans une fenêtre permanente sur l'écran du "
                     "serveur"),
      QStringLiteral("la mémoriser en historique sans l'afficher immédiatement"),
      QStringLiteral("afficher un message simplifié sur l'écran du serveur")};
  return lignes;
}

// The absence of a mode is shown as row 0, like all functions. The way back is therefore not
// symmetrical: row 0 gives toutes_fonctions, never aucun. A mode without a row gives -1, meaning
// no selection.
int ligne_selon_lancement(serveur::mode_lancement mode) {
  switch (mode) {
    case serveur::mode_lancement::aucun:
    case serveur::mode_lancement::toutes_fonctions: return 0;
    case serveur::mode_lancement::choix_minute: return 1;
    case serveur::mode_lancement::serveur_seul: return 2;
    default: return -1;
  }
}

// No value for row 3 or an out-of-range row: there is then no launch mode to store.
std::optional<serveur::mode_lancement> lancement_selon_ligne(int ligne) {
  switch (ligne) {
    case 0: return serveur::mode_lancement::toutes_fonctions;
    case 1: return serveur::mode_lancement::choix_minute;
    case 2: return serveur::mode_lancement::serveur_seul;
    default: return std::nullopt;
  }
}

int ligne_selon_affichage(std::int64_t mode) {
  // The range is tested on the 64-bit value before narrowing; cast first, a number such as
  // 4294967296 could pass for row 0.
  return mode >= 0 && mode <= 3 ? static_cast<int>(mode) : -1;
}

std::optional<serveur::mode_affichage_erreurs> affichage_selon_ligne(int ligne) {
  if (ligne < 0 || ligne > 3) return std::nullopt;
  return static_cast<serveur::mode_affichage_erreurs>(ligne);
}

// The row numbers are those of lignes_prochain_lancement. The advice to start the server from a
// command line is added only for the two server-only rows, 1 and 2; a row without an explanation
// here gives an empty text.
QString explication_lancement(int ligne) {
  switch (ligne) {
    case 0:
      return QStringLiteral(
                 "Aux prochains lancements de Quorvine, le dossier serveur sera scruté en tâche "
                 "de fond, toutes actions de cet opérateur restant possibles par l'interface "
                 "opérateur actuellement visible.") +
             deux_fins() + reconduction;
    case 1:
      return QStringLiteral(
                 "Aux prochains lancements de Quorvine, le dossier des instructions sera scruté "
                 "sans interface opérateur, donc sans risque d'arrêt par inadvertance. Une "
                 "fenêtre temporisée signalera ce lancement à l'opérateur et lui permettra de "
                 "modifier ce paramètrage pour lancer l'ensemble des fonctions.") +
             deux_fins() + reconduction + deux_fins() + surete;
    case 2:
      return QStringLiteral(
                 "Aux prochains lancements de Quorvine, le dossier des instructions sera scruté "
                 "sans interface opérateur, minimisant donc le risque d'arrêt du serveur par "
                 "inadvertance.\n\nCependant, un clic sur l'icône de la barre des tâches "
                 "permettra de changer ce paramétrage pour lancer toutes les fonctions..") +
             deux_fins() + reconduction + deux_fins() + surete;
    default: return {};
  }
}

QString message_serveur_instantane() {
  return QStringLiteral(
      "L’exécution en serveur instantané ne résultera pas du choix de ce menu, mais d'un "
      "lancement de Quorvine par une ligne de commande dotée de paramètres d'instructions. Les "
      "résultats seront alors obtenus\u00A0:\n- soit dans un fichier\u00A0;\n- soit dans le presse-papiers\u00A0"
      ";\n- soit dans la sortie standard StdOut\u00A0;\nsans que Quorvine ne soit pour autant "
      "lancé en exécution permanente.\n\nIl est aussi possible de double-cliquer un fichier "
      "d'instructions, mais cette opération lancera ou maintiendra Quorvine en exécution "
      "permanente.");
}

// Rows 0 and 1 share the opening that mentions the history. Row 3 has its own full sentence,
// because that option writes nothing to the history and the shared opening would say the opposite.
QString explication_affichage(int ligne) {
  switch (ligne) {
    case 0:
      return debut_affichage +
             QStringLiteral(
                 "- l'affichage d'une fenêtre à fermeture temporisée dédiée à la visualisation "
                 "et à la gestion de cet historique.");
    case 1:
      return debut_affichage +
             QStringLiteral(
                 "- l'affichage d'une fenêtre permanente dédiée à la visualisation et à la "
                 "gestion de cet historique.");
    case 3:
      return QStringLiteral(
          "Après choix de cette option, une erreur du serveur se traduira par une fenêtre "
          "d'erreur simplifiée, sans écriture dans l'historique.");
    default: return {};
  }
}

}  // namespace serveur::pages
