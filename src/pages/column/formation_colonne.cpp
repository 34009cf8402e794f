/*
 * Builds the French help texts of the column page: a welcome message, a list of guided-tour steps
 * and a longer note on text protection. Nothing here reads a control or the page's state, so the
 * texts are the same whatever the list holds. Each step pairs a control's name with its
 * explanation, and most explanations are assembled from separate lines by a small joining helper.
 * The steps are built once, on the first request, and then shared by reference, while the message
 * and the note are composed again on each call. One paragraph on protection is shared by a step
 * and the note, so editing it changes both.
 */
#include "pages/column/formation_colonne.h"

#include <QStringList>

#include "transcription/classe_objet_transcripteur.h"
#include "ui/main/etape_formation.h"

namespace pages::colonne {

namespace {

// Separator put between two blocks of text. The line ends come from the transcription library as
// UTF-32 and are converted to the UTF-16 that QString holds.
QString deux_fins() { return QString::fromStdU32String(transcription::fins_de_ligne(2)); }

// The separator goes between entries and not after the last one, so {"a", "b"} gives a, LF, b. An
// empty QString() between two entries therefore shows as a blank line, and one at the end of the
// list leaves the text ending with a separator.
QString lignes(const QStringList& l, QChar separateur) { return l.join(separateur); }

// A reference, so the sentence on reaching the tabs keeps its wording in ui. It is read only while
// the steps are being built, at the end of the two link steps that lead to other screens.
const QString& acces_onglets = ui::formation_acces_onglets;

// Opening paragraph common to the popup_protection_texte step and note_protection(). It must stay
// a complete paragraph, since both callers append a separator and further text. As a
// namespace-scope object it is initialised at program start, so the functions using it must not be
// called from another file's static initialisers.
const QString texte_protection = QStringLiteral(
    "Lorsque l'export en presse-papier est demandé au format texte, ce menu permet de choisir "
    "entre un format texte pur et un format texte protégé par des guillemets, à la manière du "
    "format CSV (Comma Separaded Value).");

}  // namespace

// The two paragraphs are separated by a literal double LF here, not by deux_fins(). The second one
// states the rule for input: a cell holding line breaks or tabs must arrive between quotation
// marks.
QString message_formation_page() {
  return QStringLiteral(
             "Cet écran permet de transcrire en un seul clic une colonne d'informations à coder "
             "pour obtenir une colonne d'informations à imprimer. Ces deux colonnes sont "
             "échangées avec un tableur par de simples copier-coller, au travers du "
             "presse-papier.") +
         QStringLiteral("\n\n") +
         QStringLiteral(
             "Une information à coder contenant elle-même plusieurs lignes ou des tabulations "
             "doit être encadrée par des guillemets (\"), ce que réalise automatiquement Excel "
             "lorsqu'il place ses cellules dans le presse-papier.");
}

// The lambda runs once, at the first call, and C++ makes that initialisation thread-safe; later
// calls return the same constant list. The steps keep the order in which they are appended. Their
// first strings are spelled like the accessors of csp_trans_colonne, and the compiler does not
// check them, so renaming a control means changing its string here too.
const QList<etape_formation>& etapes_formation() {
  static const QList<etape_formation> etapes = [] {
    // Lines break on LF: Qt's labels and tooltips do not break on a CR.
    const QChar fin_ligne = u'\n';
    // Same value as fin_ligne, used by the popup_format, lien_police_corps and
    // lien_corps_fractionnaire steps. Changing one of the two constants alone would make the steps
    // break their lines differently.
    const QChar lf = u'\n';
    QList<etape_formation> e;
    e << etape_formation{
        "label_objectif",
        lignes({QStringLiteral("Cette zone détaille les objectifs qui seront respectés par les "
                               "nouvelles transcriptions\u00A0:"),
                QStringLiteral("- codage\u00A0;"), QStringLiteral("- options de transcription.")},
               fin_ligne)};
    // The bullets are joined first, then the separator and the tabs sentence are added, so that
    // sentence stands as a block of its own after the list.
    e << etape_formation{
        "lien_objectif_codage",
        lignes({QStringLiteral("Ce lien mène à l'écran permettant de choisir un codage en "
                               "fonction de caractéristiques détaillées\u00A0:"),
                QStringLiteral("- usage\u00A0;"),
                QStringLiteral("- information à "
                               "mémoriser\u00A0;"),
                QStringLiteral("- représentation graphique.")},
               fin_ligne) +
            deux_fins() + acces_onglets};
    e << etape_formation{
        "lien_objectif_options",
        QStringLiteral("Ce lien mène à l'écran permettant de mettre en œuvre des options de "
                       "transcription, telles qu'ajout de réserves d'initialisation ou de "
                       "caractère de contrôle, ainsi que d'autres options spécifiques à un "
                       "codage particulier.") +
            deux_fins() + acces_onglets};
    // The wording comes whole from ui, so a change to it is made there and not in this list.
    e << etape_formation{"lien_caracteres_acceptables", ui::formation_lien_caracteres_acceptables};
    // The column order described here, row number, value to encode, then result or error, has to
    // follow what the list displays.
    e << etape_formation{
        "lb_colonnes",
        lignes({QStringLiteral("Après importation du presse-papier, ce tableau visualisera\u00A0:"),
                QStringLiteral("- dans la première colonne, le numéro des lignes importées\u00A0;"),
                QStringLiteral("- dans la deuxième colonne, le contenu du presse-papier en tant "
                               "qu'informations à coder."),
                QStringLiteral("Après transcription, s'ajoutera la colonne des informations à "
                               "imprimer, avec les éventuelles erreurs (ou, pour les codes "
                               "bidimensionnels, la forme obtenue ou la plus petite forme "
                               "nécessaire)."),
                QString(),
                QStringLiteral("Un clic sur une cellule permet d'en consulter, d'en transférer "
                               "ou d'en modifier le contenu.")},
               fin_ligne)};
    // The final empty entry is deliberate in effect: {"A", "", "B", ""} joins to A, LF, LF, B, LF,
    // so the text ends with a line break. The next two steps end the same way.
    e << etape_formation{
        "popup_format",
        lignes({QStringLiteral("Ce menu permet de choisir le format «\u00A0informatique\u00A0» des "
                               "code-barres obtenus dans le presse-papier après transcription "
                               "d'une colonne."),
                QString(),
                QStringLiteral("Lorsque le corps préalablement déterminé dans l'onglet "
                               "«\u00A0Créer "
                               "code-barres\u00A0» est entier, trois formats graphiques peuvent "
                               "être choisis à la place du format texte. Le plus simple pour "
                               "choisir est d'essayer chacun d'eux en collant le contenu du "
                               "presse-papier dans le document d'impression ou de stockage."),
                QString()},
               lf)};
    e << etape_formation{
        "lien_police_corps",
        lignes({QStringLiteral("Ce lien rappelle le nom et le corps de la police qui seront "
                               "intégrés aux formats graphiques obtenus par cet onglet dans le "
                               "presse-papier."),
                QString(),
                QStringLiteral("Ces réglages, qui déterminent la taille et la légende des "
                               "code-barres, doivent être réalisés au préalable dans l'onglet "
                               "«\u00A0Créer code-barres\u00A0», ou même dans les onglets "
                               "«\u00A0Choisir "
                               "codage\u00A0» et «\u00A0Choisir options\u00A0»."),
                QString()},
               lf)};
    e << etape_formation{
        "lien_corps_fractionnaire",
        lignes({QStringLiteral("Ce lien apparaît lorsque le corps préalablement déterminé dans "
                               "l'onglet «\u00A0Créer code-barres\u00A0» n'est pas entier, par "
                               "exemple "
                               "«\u00A036,05\u00A0» et non «\u00A036\u00A0»."),
                QString(),
                QStringLiteral("Un tel corps ne peut pas être intégré aux formats graphiques "
                               "proposés\u00A0: seul le format texte reste alors disponible."),
                QString()},
               lf)};
    // Gives the shared paragraph, then sends the reader to the link on the right, whose own step
    // comes next and does not repeat that paragraph.
    e << etape_formation{
        "popup_protection_texte",
        texte_protection + deux_fins() +
            QStringLiteral("Une information plus détaillée est disponible sous le lien "
                           "«\u00A0?\u00A0» à "
                           "droite du menu.")};
    e << etape_formation{
        "lien_protection",
        QStringLiteral("Lorsque l'export en presse-papier est demandé au format texte, ce lien "
                       "ouvre un post-it précisant ce qu'est la protection du format texte, à "
                       "quoi elle sert, comment elle est réalisée et quand la mettre en œuvre.")};
    // The figure described is a number of rows in error, not a number of separate faults within
    // them.
    e << etape_formation{
        "tf_nombre_erreurs",
        QStringLiteral("Cette zone affiche le nombre de lignes du tableau qui ont amenées une "
                       "erreur de transcription.")};
    e << etape_formation{
        "bt_erreurs",
        QStringLiteral("Ce bouton permet de rechercher dans le tableau la ou les lignes qui ont "
                       "amené une erreur de transcription.")};
    // The tasks are listed in working order: import, transcribe, export. Emptying the table is set
    // apart by a blank line because it is not a stage of that sequence.
    e << etape_formation{
        "bt_action",
        lignes(
            {QStringLiteral("Selon l'état du tableau, ce bouton permet de\u00A0:"),
             QStringLiteral("- importer le presse-papier en tant que colonne à coder\u00A0;"),
             QStringLiteral("- transcrire la colonne à coder pour obtenir la colonne à "
                            "imprimer\u00A0;"),
             QStringLiteral("- exporter la colonne à imprimer vers le presse-papier."), QString(),
             QStringLiteral("Ces tâches peuvent être réalisées une à une ou regroupées en une "
                            "seule opération, avec ou sans rapport d'exécution."),
             QString(), QStringLiteral("Ce bouton permet aussi de vider complètement le tableau.")},
            fin_ligne)};
    e << etape_formation{
        "bt_aide",
        lignes({QStringLiteral("Ce bouton permet de visualiser ou de masquer les différentes "
                               "aides proposées pour la compréhension de cet écran\u00A0:"),
                QStringLiteral("- cette fenêtre d'autoformation\u00A0;"),
                QStringLiteral("- l'aide contextuelle en fonction de la position du "
                               "curseur\u00A0;"),
                QStringLiteral("- la documentation en ligne.")},
               fin_ligne)};
    return e;
  }();
  // The list has static storage, so the reference stays valid after the call and callers need no
  // copy.
  return etapes;
}

// Returned by value and rebuilt on each call. The shared paragraph comes first, then the details,
// where empty entries become blank lines between the sections. By the two rules the note states, a
// blank row would be pasted as a space between quotation marks, and AB as "AB". If the export's
// protection changes, this text must change with it.
QString note_protection() {
  const QStringList l{
      QStringLiteral("Lorsque ce menu est positionné sur «\u00A0protégé\u00A0»\u00A0:"),
      QStringLiteral("- le vide de chaque ligne vierge de l'information à imprimer est remplacé "
                     "par un espace d'ordre Ascii32\u00A0;"),
      QStringLiteral("- des guillements sont ajoutés de part et d'autre de chacune des lignes à "
                     "imprimer."),
      QString(),
      QStringLiteral("Sans ces modifications, les tableurs laissent une cellule inchangée "
                     "lorsqu'une ligne vierge y est collée, et altèrent certains caractères peu "
                     "usités."),
      QString(),
      QStringLiteral("Il convient donc de toujours choisir «\u00A0protégé\u00A0», sauf s'il est "
                     "certain que les guillemets sont conservés lors du copier-coller (comme "
                     "avec un logiciel de mise en page respectueux du format texte)."),
      QString(),
      QStringLiteral("Il peut être nécessaire de désactiver les remplacements et corrections "
                     "automatiques du logiciel de destination, et de coller le texte protégé "
                     "avec l'option «\u00A0champ entre guillemets comme texte\u00A0»."),
      QString(),
      QStringLiteral("Avec des informations de longueur constante, vérifiez que tous les "
                     "code-barres comportent le même nombre de caractères, par exemple par leur "
                     "largeur. Testez la lecture de chacun des code-barres obtenus."),
      QString(),
      QStringLiteral("Cette difficulté ne se retrouve pas dans les formats graphiques, qui "
                     "seront parfaitement sûrs pour autant qu'ils soient acceptés par le "
                     "logiciel de mise en page.")};
  return texte_protection + deux_fins() + l.join(u'\n');
}

}  // namespace pages::colonne
