/*
 * Supplies the French help texts that the self-training mode and contextual help show for the
 * data-file creation page: one introduction for the page, then a list pairing control names with
 * messages. Steps common to the file pages are fetched from shared functions and joined with the
 * ones written here, so their wording is changed there and not in this list. Both functions return
 * fixed text and read no page state, so they can be called before any page exists.
 */
#include "pages/create_file/formation_creer_fichier.h"

#include "pages/file_pages/formation_pages_fichiers.h"

#include "settings/bibliotheque.h"
#include "ui/main/etape_formation.h"

namespace pages::creer_fichier {

using bibliotheque::fins_de_ligne;
using pages_fichiers::etapes_colonnes_a_ajouter;
using pages_fichiers::etapes_enregistrer_aide;
using pages_fichiers::etapes_entete;

QString message_formation_page() {
  return QStringLiteral(
      "Cet écran permet de générer un fichier texte composé d'un nombre déterminé de lignes mémorisant chacune un code-barres incrémenté.\r\rL'information à coder sera constituée des parties suivantes\u00A0:\r- une partie gauche constante, soit composée de caractères acceptables par le codage courant, soit vierge\u00A0;\r- une partie centrale numérique entière, dont chaque nouvel enregistrement pourra être incrémenté\u00A0;\r- une partie droite constante, de syntaxe comparable à celle de la partie gauche.");
}

// Joins five lists in walking order: the shared heading steps, this page's inputs and output
// format, the shared extra-column steps, the create and cancel buttons, then the shared save and
// help steps. An entry's position is its rank, so inserting one shifts those that follow. The
// first string matches a control member of the page without its final underscore, tf_gauche for
// tf_gauche_; being plain text, it gets no help from the compiler when a control is renamed.
const QList<etape_formation>& etapes_formation() {
  static const QList<etape_formation>
      etapes =
          etapes_entete() +
          QList<etape_formation>{
              {"tf_gauche",
               QStringLiteral(
                   "Saisissez ici ce que vous souhaitez retrouver à la gauche de chaque information à coder.\r\rLe résultat de la totalité de l'information à coder de la première ligne est immédiatement visualisé dans la zone la plus à droite.")},
              {"tf_variable",
               QStringLiteral(
                   "Saisissez ici ce que vous souhaitez retrouver au milieu de chaque information à coder.\r\rCette information composée de chiffres formera un nombre qui sera incrémenté à chaque nouvelle ligne.\rVous pouvez inclure autant de zéros que vous souhaitez en entête, par exemple 0001 pour une série de code-barres allant de 0001 à 9999.\r\rLe contenu de la première ligne est immédiatement visualisé dans la zone de droite.")},
              {"tf_droite",
               QStringLiteral(
                   "Saisissez ici ce que vous souhaitez retrouver à la droite de chaque information à coder.\r\rLe résultat de la totalité de l'information à coder de la première ligne est immédiatement visualisé dans la zone la plus à droite.")},
              {"tf_tout_premier",
               QStringLiteral(
                   "Visualisez ici ce que vous obtiendrez en tant qu'information à coder dans la première ligne du fichier de résultats.")},
              {"tf_increment",
               QStringLiteral(
                   "Saisissez ici le nombre à ajouter à la variable pour créer une nouvelle ligne à partir de la précédente.")},
              {"tf_nb_lignes",
               QStringLiteral(
                   "Saississez ici le nombre total de lignes que vous souhaitez obtenir dans le fichier de résultats.\r\rLe contenu de la dernière ligne est immédiatement visualisé dans la zone de droite.")},
              {"cb_memoriser_derniere_valeur", QStringLiteral(
                                                   "Lorsque cette case est cochée, et après chaque création d'un fichier, la valeur de la variable incrémentée est mémorisée en tant que que variable initiale pour la prochaine création.\r\rLa variable est mémorisée d'une session du logiciel à l'autre et il est également possible d'enregistrer l'état du logiciel, ce qui rend possible la tenue d'une liste incrémentée, telle par exemple qu'une liste de numéros de série.")},
              {"cb_arret_sur_erreur", ui::formation_case_erreurs_signalees},
              {"tf_tout_dernier",
               QStringLiteral(
                   "Visualisez ici ce que vous obtiendrez en tant qu'information à coder dans la dernière ligne du fichier de résultats.")},
              {"popup_delimiteur_final",
               QStringLiteral(
                   "Ce menu permet de choisir le délimiteur à insérer entre les différentes colonnes du fichier à obtenir.")},
              {"popup_codage_final",
               QStringLiteral(
                   "Ce menu permet de choisir dans quel codage le fichier de résultats va être créé.\n\nEn UTF-8, l'entête facultatif est constitué des trois octets EF-BB-BF.\n\nEn UTF-16, l'entête généralement présent est constitué de deux octets FF-FE.")},
              {"popup_fin_ligne",
               QStringLiteral(
                   "Ce menu permet de choisir le caractère de fin de ligne du fichier de résultats, les possibilités de choix dépendant du codage de ce fichier.")},
              {"popup_guillemets",
               QStringLiteral(
                   "Les guillemets qui entourent les champs sont utilisés pour insérer des retours-chariots ou des caractères identiques au délimiteur à l'intérieur même de ces champs.\rLe logiciel permet de choisir de les ajouter au besoin ou systématiquement, ou de ne jamais les ajouter au risque de déclarer la ligne en erreur s'ils apparaissent nécessaires.\rDans ce dernier cas, l'erreur est inscrite dans le premier champ rencontré en erreur\u00A0; le nombre de champs ou de lignes en erreur qui suivent est alors imprédictible.")},
          } +
          etapes_colonnes_a_ajouter() +
          QList<etape_formation>{
              {"bt_creer",
               QStringLiteral(
                   "Ce bouton permet de désigner le fichier de résultats puis de lancer la génération.")},
              {"bt_annuler",
               QStringLiteral(
                   "Une fois la génération d'un fichier lancée, ce bouton permet d'interrompre ce traitement.")},
          } +
          etapes_enregistrer_aide();
  // The static list is built on the first call, which the language makes safe for concurrent
  // callers, and lasts until the program exits, so callers may keep the reference without copying.
  return etapes;
}

}  // namespace pages::creer_fichier
