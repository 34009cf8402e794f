/*
 * Computes what the server windows display without touching a widget: history lines, column
 * widths, layouts, countdown progress, launch choice, titles, positions and French texts. State
 * lives only in the history model, which holds lines and an error counter, and in the countdown,
 * which holds elapsed time; the other functions depend on their arguments alone. For the history,
 * disposition_pour first picks a layout, and controles_pour then turns it into the controls to
 * show and the bottom of the list. The documentation texts and their anchors are two separate
 * lookups over the same topic numbers.
 */
#include "server/windows/fenetres_serveur_logique.h"

#include <cmath>

#include "server/etat_serveur.h"
#include "server/textes_serveur.h"

namespace serveur::fenetres {

// A leading "@" marks an error: that one character is dropped and the line takes the next error
// number. Any other line is stored whole with number 0. Starting empty, "@A", "B", "@C" are stored
// as A with 1, B with 0 and C with 2. The result refers to the element inside the list, so it must
// not be used after vide().
const ligne_historique& modele_historique::ajoute(const QString& ligne) {
  if (ligne.startsWith(QLatin1Char('@'))) {
    lignes_.push_back({ligne.mid(1), ++nb_erreurs_});
  } else {
    lignes_.push_back({ligne, 0});
  }
  return lignes_.back();
}

// The counter is reset together with the lines, so the first error added afterwards is number 1
// again.
void modele_historique::vide() {
  lignes_.clear();
  nb_erreurs_ = 0;
}

// The column only ever grows. With plus_large at 100.7 the wanted width is 120: a column of 90
// becomes 120, one of 150 stays at 150. A plus_large of zero or less keeps the current width;
// without that test, a narrow column with nothing to measure would be widened to 20.
int largeur_colonne(int largeur_actuelle, double plus_large) {
  const int voulue = static_cast<int>(std::trunc(plus_large + 20));
  return plus_large > 0 && largeur_actuelle < voulue ? voulue : largeur_actuelle;
}

// Blocking takes precedence over the mode, so a blocked server never gets the timed layout. Mode 0
// alone selects the countdown; any other value, negative ones included, gives the simple layout.
disposition_historique disposition_pour(bool serveur_bloque, std::int64_t mode) {
  if (serveur_bloque) return disposition_historique::bloquee;
  return mode == 0 ? disposition_historique::minutee : disposition_historique::simple;
}

// Each case sets only what it turns on; the other fields keep the defaults of
// controles_historique. The list ends 10 above the topmost control it must clear, so a haut_rangee
// of 300 gives a bas_liste of 290.
controles_historique controles_pour(disposition_historique d, int haut_debloquer, int haut_rangee) {
  controles_historique c;
  switch (d) {
    // The only layout that measures from haut_debloquer, since the unblock button is shown here as
    // well as the action row.
    case disposition_historique::bloquee:
      c.label_bloque = c.bt_debloquer = c.rangee_actions = true;
      c.bas_liste = haut_debloquer - 10;
      break;
    // The action row is not turned on here, yet haut_rangee still bounds the list.
    case disposition_historique::minutee:
      c.pb_jauge = c.bt_arreter_tempo = c.remet_tempo = true;
      c.bas_liste = haut_rangee - 10;
      break;
    case disposition_historique::simple:
      c.rangee_actions = true;
      c.bas_liste = haut_rangee - 10;
      break;
  }
  return c;
}

// The period is added before the test, so the first call already counts as one elapsed period.
// With a period of 100, a duration of 1000 and nothing accumulated, the calls return 10, 20 and so
// on up to 90, then the tenth returns nullopt, meaning the time is up. 100 is never returned. The
// total is not reset here, so later calls keep returning nullopt.
std::optional<double> compte_a_rebours::tick() {
  cumul_ += periode_;
  if (cumul_ < duree_) return cumul_ * 100.0 / duree_;
  return std::nullopt;
}

// The wish to remember the choice counts only with the full interface; for the server alone it is
// dropped, whatever the caller passed.
choix_lancement traite_choix(bool avec_interface, bool memoriser) {
  if (!avec_interface) return {serveur::lancement_serveur_seul, false};
  return {serveur::lancement_toutes_fonctions, memoriser};
}

// The title depends solely on the first letter of the message, case included, so rewording the
// start of an error text can change its window title. Anything but "D" or "L" gets the folder
// polling title.
titre_erreur titre_erreur_simple(const QString& texte) {
  // Indexing an empty QString is not allowed, hence the null character, which matches neither
  // letter and leads to the last title.
  const QChar lettre = texte.isEmpty() ? QChar() : texte[0];
  if (lettre == QLatin1Char('D'))
    return {QStringLiteral("Quorvine"), titre_erreur_execution_fichier};
  if (lettre == QLatin1Char('L')) return {nom_serveur, titre_erreur_ligne_commande};
  return {nom_serveur, QStringLiteral("Erreur en scrutation de dossier")};
}

// Centres on the displayed window's rectangle when there is one, otherwise on the available area.
// Truncation applies to the final sum: left 100, width 801 and a window 400 wide give 300.5, hence
// 300. A window larger than the rectangle overhangs it on both sides, and the position is not
// clamped to the screen.
QPoint centre_sur(const std::optional<QRect>& affichee, const QRect& disponible, QSize taille) {
  const QRect& r = affichee ? *affichee : disponible;
  return {static_cast<int>(std::trunc(r.left() + (r.width() - taille.width()) / 2.0)),
          static_cast<int>(std::trunc(r.top() + (r.height() - taille.height()) / 2.0))};
}

// Zero parameters gets its own explanatory text; otherwise the count is inserted and the plural
// "s" appears from 2 upwards, so 1 gives "1 paramètre".
QString texte_ligne_decomposee(qsizetype n) {
  if (n == 0) {
    return QStringLiteral(
        "dans laquelle Quorvine n'a trouvé aucun paramètre.\n\nAjouter un ou des paramètres à la "
        "ligne de commande permet de spécifier\u00A0:\n- soit un fonctionnement en serveur instantané "
        "pour transcription instantanée d'un code-barres ou d'un ensemble de code-barres\u00A0;\n"
        "- soit un fonctionnement permanent après lancement, en serveur seul ou en toutes "
        "fonctions\u00A0;\n- soit un arrêt d'une instance de Quorvine en cours.\n\n");
  }
  return QStringLiteral("et décomposée par Quorvine en ") + QString::number(n) +
         QStringLiteral(" paramètre") + (n >= 2 ? QStringLiteral("s") : QString()) +
         QStringLiteral("\u00A0: ");
}

namespace {

// The guillemets of the topics hold no-break spaces on their inner side.
QString guillemets(QString texte) {
  texte.replace(QStringLiteral("«\u00A0"), QStringLiteral("«\u00A0"));
  texte.replace(QStringLiteral("\u00A0»"), QStringLiteral("\u00A0»"));
  return texte;
}

}  // namespace

// Opens with "De plus", so it only reads correctly after another sentence.
const QString phrase_autoformation = QStringLiteral(
    "De plus, la fenêtre d'autoformation a été automatiquement ouverte. Vous obtiendrez des "
    "renseignements complémentaires en cliquant dans les flèches qu'elle propose.");

// Returns title and body for topics 1 to 4 and nullopt for any other number, which the caller must
// test before using the result. A topic added here needs its case in ancre_documentation too, as
// nothing ties the two switches together.
std::optional<sujet_documentation> sujet(std::int64_t numero) {
  switch (numero) {
    case 1:
      return sujet_documentation{
          sujet_a_quoi_ca_sert,
          guillemets(QStringLiteral(
              "La fonction «\u00A0serveur\u00A0» de Quorvine permet à un logiciel externe, pour autant qu'il "
              "ait été préalablement spécialement programmé, de communiquer à Quorvine une ou "
              "plusieurs informations à coder pour récupérer en retour les informations "
              "correspondantes à imprimer avec une police code-barres. Ces informations à "
              "imprimer pourront alors être utilisées immédiatement ou être mémorisées en regard "
              "des informations d'origine pour être imprimées lorsque souhaité.\n\nLe ou les "
              "logiciels externes faisant ainsi appel à Quorvine sont ci-après désignés comme «\u00A0"
              "logiciels-clients\u00A0»."))};
    case 2:
      return sujet_documentation{
          sujet_fonctionnement,
          guillemets(QStringLiteral(
              "Pour s'adapter au mieux aux besoins et aux possibilités de programmation des "
              "logiciels «\u00A0clients\u00A0», la fonction «\u00A0serveur\u00A0» de Quorvine peut être exécutée "
              "selon deux modes.\n\nLe mode «\u00A0exécution instantanée\u00A0» impose une installation de "
              "Quorvine sur chaque ordinateur supportant un logiciel-client. Ce logiciel-client "
              "devra lancer Quorvine par une ligne de commande particulière, qui emporte une "
              "partie paramètres (codage du ou des code-barres à obtenir, options de "
              "transcription) et une partie informations à coder (un ou plusieurs code-barres de "
              "même codage). Dans ce mode, que Quorvine soit ou non déjà lancé n'a aucune "
              "importance\u00A0: une session instantanée est immédiatement exécutée indépendamment "
              "d'une éventuelle session permanente qui continuera à fonctionner en parallèle, les "
              "résultats sont obtenus en quelques centièmes de seconde dans un fichier, dans le "
              "presse-papiers ou dans la sortie standard StdOut, puis la session instantanée se "
              "termine sans qu'aucune fenêtre n'ait été ouverte ou proposée à "
              "l'ouverture.\n\nEn mode «\u00A0exécution permanente\u00A0», un dossier particulier de type "
              "«\u00A0hot folder\u00A0» est scruté très régulièrement par Quorvine à la recherche de "
              "fichiers d'instructions générés par le ou les logiciels-clients. Chaque fichier "
              "d'instructions comporte une partie paramètres et une partie informations à coder. "
              "Quorvine répond, en très peu de temps et pour chaque fichier d'instructions, par "
              "un fichier de résultats qu'il enregistre dans un dossier de résultats, où le "
              "logiciel-client pourra venir l'exploiter. Ce mode «\u00A0exécution permanente\u00A0» permet "
              "la transcription en réseau (un ordinateur serveur, un ou plusieurs "
              "ordinateurs-clients) pour autant que les dossiers d'instructions et de résultats, "
              "situés sur le serveur, soient accessibles aux postes clients et que Quorvine soit "
              "lancé en permanence, ce qui peut être fait dans une configuration particulière «\u00A0"
              "serveur seul\u00A0» particulièrement adaptée à cet usage ou dans la configuration "
              "traditionnelle «\u00A0toutes fonctions\u00A0».\n\nQuel que soit son mode de fonctionnement, "
              "la fonction serveur ne modifie pas les réglages courants de Quorvine et ne les "
              "prend pas en considération\u00A0: seuls comptent les réglages transmis par le fichier "
              "d'instructions ou par la ligne de commande."))};
    case 3:
      return sujet_documentation{
          sujet_aller_plus_loin,
          guillemets(QStringLiteral(
              "Pour aller plus loin, il faut programmer le logiciel-client, ce qui est à la "
              "charge du licencié de Quorvine, de son prestataire ou de son revendeur. Cette "
              "programmation peut être réalisée dans le logiciel et avec le langage informatique "
              "de son choix.\n\nUn écran particulier de Quorvine «\u00A0Programmer un client du "
              "serveur\u00A0»\u00A0fournit\u00A0:\n-\u00A0des exemples de fichiers d'instructions et de "
              "lignes de commande\u00A0;\n-\u00A0des chemins et des informations utiles à la "
              "programmation.\n\nDes exemples de clients développés avec des langages courants "
              "sont proposés pour évaluer rapidement la solution ou servir d'exemples "
              "concrets.\n\nLa lecture des explications qui suivent permettra cependant de mieux "
              "appréhender les différentes possibilités ouvertes aux développeurs."))};
    case 4:
      return sujet_documentation{
          texte_documentation_en_ligne,
          QStringLiteral("La documentation en ligne inclut les plus récents retours "
                         "d'expérience.\n\nMerci de la consulter.")};
    default: return std::nullopt;
  }
}

// Accepts exactly the numbers that sujet() knows, so a topic with a text also has an anchor.
std::optional<QString> ancre_documentation(std::int64_t numero) {
  switch (numero) {
    case 1: return QStringLiteral("usage");
    case 2: return QStringLiteral("principes");
    case 3: return QStringLiteral("plus_loin");
    case 4: return QStringLiteral("sommaire");
    default: return std::nullopt;
  }
}

}  // namespace serveur::fenetres
