// The single barcode page's self-training: its page text and its steps, the three fields of the
// details window and the output windows' controls among them.
#include "output/windows/w_details.h"
#include "output/windows/w_sortie.h"
#include "pages/single/csp_creer_un.h"
#include "transcription/symbologies.h"
#include "ui/main/etape_formation.h"

namespace pages::creer_un {

namespace {

QString nom_gs1_128_formation() {
  const std::string_view nom = transcription::nom(transcription::symbologie::ean_128);
  return QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size()));
}

const QString nbsp = QStringLiteral("\u00A0");
const QString& raccourci_onglets = ui::formation_acces_onglets;

}  // namespace

void csp_creer_un::init_formation_page(QString& message, QString&) {
  message = QStringLiteral(
      "Cet écran permet d'obtenir un symbole conforme au codage sélectionné, sous forme d'un texte "
      "à transférer dans un document d'un autre logiciel, pour l'exprimer ensuite dans une police "
      "code-barres Quorvine.");
}

void csp_creer_un::init_formation_controles() {
  const auto etape = [this](QWidget* c, const QString& t, ui::w_secondaire* w = nullptr) {
    ajout_controle_formation(c, t, QString(), w);
  };
  sortie::cl_w_details& d = sortie::acces::w_details();
  const QString saisie = QStringLiteral(
      "Tapez, collez ou glissez dans ce champ l'information que vous souhaitez coder, puis "
      "regardez le bouton «\u00A0Coder\u00A0»\u00A0: s'il est actif, le nombre de caractères est "
      "correct pour le codage sélectionné.");
  etape(label_objectif, ui::formation_zone_objectif);
  etape(lien_objectif_codage,
        QStringLiteral("Ce lien mène à l'écran permettant de choisir un codage en fonction de "
                       "caractéristiques détaillées\u00A0:\r- usage\u00A0;\r- information à "
                       "mémoriser\u00A0;\r- représentation graphique.\r\n\r\n") +
            raccourci_onglets);
  etape(lien_objectif_options,
        QStringLiteral("Ce lien mène à l'écran permettant de mettre en œuvre des options de "
                       "transcription, telles qu'ajout de réserves d'initialisation ou de "
                       "caractère de contrôle, ainsi que d'autres options spécifiques à un codage "
                       "particulier.\r\n\r\n") +
            raccourci_onglets);
  etape(lien_caracteres_acceptables, ui::formation_lien_caracteres_acceptables);
  etape(tf_entree_mono, saisie);
  etape(ta_entree_multi, saisie);
  etape(popup_ean128,
        QStringLiteral("Quorvine permet d'appliquer deux groupes de polices à la même information "
                       "à imprimer ") +
            nom_gs1_128_formation() +
            QStringLiteral(
                "\u00A0:\n- les polices "
                "«\u00A0Ean128TxxN\u00A0», "
                "pour les codes-barres de grande taille tels que le standard les a d'abord "
                "définis, comme ceux des conteneurs, palettes et cartons\u00A0;\n- les "
                "polices «\u00A0C128TxxN\u00A0», pour les codes-barres de toutes tailles, y "
                "compris les petits imprimés sur des documents papier."));
  etape(popup_logiciel,
        QStringLiteral(
            "Ce menu permet de sélectionner le type de logiciel dans lequel le code-barres obtenu "
            "sera transféré\u00A0:\n- soit un traitement de texte bureautique, avec un transfert "
            "par presse-papiers aux formats texte et graphiques, en corps entiers\u00A0;\n- soit "
            "un tableur bureautique, avec un transfert par presse-papiers aux formats texte, CSV "
            "et graphiques, en corps entiers\u00A0;\n- soit un logiciel de PAO, avec un transfert "
            "par presse-papiers au seul format texte, en corps entiers ou décimaux, ce qui permet "
            "de dimensionner le code-barres bien plus finement qu'avec un logiciel "
            "bureautique.\nDans tous les cas, les glisser-déposer seront réalisés au format texte "
            "seul."));
  etape(popup_resolution,
        QStringLiteral(
            "Ce menu permet de saisir la résolution physique de l'imprimante qui imprimera le "
            "code-barres, exprimée en points par pouce.\r\rChoisissez «\u00A0Autre...\u00A0» pour "
            "ajouter une résolution absente de la liste.\r\rSi vous ne connaissez pas la "
            "résolution d'impression, choisissez 300 ppp pour une impression bureautique et 600 "
            "ppp pour une impression professionnelle."));
  etape(popup_legende,
        QStringLiteral(
            "Dans de nombreux codages, ce menu permet d'obtenir automatiquement, sous le "
            "code-barres, une légende qui exprime en clair l'information mémorisée par les "
            "barres.\r\rAucune légende automatique n'est possible lorsque l'information codée "
            "diffère de l'information à montrer\u00A0: la légende est alors un second champ de la "
            "mise en page, dans une police classique."));
  etape(cb_details,
        QStringLiteral(
            "Lorsque cette case est cochée, une fenêtre secondaire affiche les détails de la "
            "dernière transcription réalisée.\r\rCes détails dépendront tant du codage courant "
            "que des options de transcription. En particulier, la légende sera affichée lorsque, "
            "diffèrente de l'information à coder, elle ne peut pas être obtenue "
            "automatiquement."));
  etape(d.tf_checksum,
        QStringLiteral(
            "Ce champ affiche la valeur du caractère de contrôle\u00A0:\r- soit après "
            "vérification si ce caractère est obligatoire dans le codage à une place déterminée "
            "et s'il était déjà inclus dans l'information à coder\u00A0;\r- soit après calcul et "
            "ajoût à droite du code-barres si ce caractère est optionnel ou si, obligatoire, il "
            "n'était pas déjà inclus dans l'information à coder."),
        &d);
  etape(d.tf_reel,
        QStringLiteral("Ce champ affiche l'information réellement codée, qui peut différer de "
                       "l'information à coder par plusieurs raisons\u00A0:\r- ajout d'un caractère "
                       "de contrôle\u00A0;\r- compression propre au codage utilisé, etc.\rC'est "
                       "l'information qui sera relue par le lecteur de code-barres, sauf "
                       "paramétrage particulier de ce lecteur."),
        &d);
  etape(d.tf_legende,
        QStringLiteral("Ce champ montre la légende qui peut ou qui doit être adjointe au "
                       "code-barres.\r\rDans certains codages, la légende diffère de l'information "
                       "mémorisée par les barres, parce qu'elle comporte des espaces ou des "
                       "parenthèses supplémentaires pour faciliter sa lecture. Une police "
                       "code-barres ne peut alors pas fournir automatiquement la légende, qu'il "
                       "vous appartient d'ajouter. "),
        &d);
  etape(bt_hauteur, QStringLiteral("Cliquez sur la flèche haute ou basse de ce bouton pour obtenir "
                                   "la prochaine police code-barres acceptable et modifier ainsi "
                                   "la hauteur des barres."));
  etape(
      tf_police,
      QStringLiteral("Ce champ affiche le nom de la police code-barres à utiliser dans la mise en "
                     "page pour obtenir la hauteur de barres choisie.\n\nPour obtenir la valeur "
                     "suivante et modifier les dimensions du résultat, cliquez sur les flèches "
                     "haute ou basse du bouton «\u00A0Hauteur\u00A0» s'il est présent, sinon sur "
                     "celles du bouton «\u00A0Grandeur\u00A0»."));
  etape(lien_apropos_police, ui::formation_lien_police_courante);
  etape(
      bt_grandeur,
      QStringLiteral("Cliquez sur la flèche haute ou basse de ce bouton pour obtenir la prochaine "
                     "valeur de corps acceptable et modifier ainsi les dimensions du "
                     "code-barres, tant en hauteur qu'en largeur."));
  etape(tf_corps,
        QStringLiteral("Ce champ affiche les corps qui n'entraîneront aucune micro-erreur "
                       "d'impression à la résolution spécifiée\u00A0; pour chaque valeur possible, "
                       "chaque barre sera représentée par un nombre entier de points "
                       "d'imprimante.\r\rPour obtenir la valeur suivante et modifier les "
                       "dimensions du résultat, cliquez sur les flèches haute ou basse du bouton "
                       "«\u00A0Grandeur\u00A0»."));
  etape(tf_facteur,
        QStringLiteral("Certains codages définissent une largeur nominale en autorisant une plage "
                       "de variation autour de cette largeur. Ce champ exprime alors le "
                       "pourcentage de cette variation."));
  etape(label_sc,
        QStringLiteral("En Ean 13 et Ean 8, le facteur de taille correspondant à la largeur du "
                       "code-barres est souvent prescrit sous la forme d'un espace de valeurs "
                       "désigné sous un nom allant de SC0 à SC9.\r\rLorsque le facteur de taille "
                       "est conforme au standard, soit entre 80\u00A0% à 200\u00A0%, ce champ "
                       "affiche le nom de l'espace dans lequel ce facteur se situe.\r"));
  etape(tf_largeur_x,
        QStringLiteral("Ce champ fournit la largeur des barres fines résultant du corps "
                       "sélectionné, valeur souvent nommée «\u00A0largeur X\u00A0».\r\rLe menu "
                       "situé à sa droite permet de l'exprimer en millimètres ou en millièmes de "
                       "pouce (mil).\r\rTous les codages, sauf le Datamatrix, bornent cette "
                       "valeur\u00A0; s'en écarter fortement exige des lecteurs particuliers."));
  etape(popup_unite_largeur_x,
        QStringLiteral("Ce menu permet de choisir l'unité dans laquelle la «\u00A0largeur "
                       "X\u00A0» est "
                       "exprimée, millimètres (mm) ou millième de pouce (mil)."));
  etape(lien_couleur, QStringLiteral("Ce lien mène à une documentation sur les possibilités de "
                                     "mise en couleur des code-barres."));
  etape(label_prescriptions,
        QStringLiteral("Cette mention rappelle l'importance de dimensionner correctement le "
                       "code-barres dans la mise en page en fonction de la résolution "
                       "d'impression, tant par le choix de la police que par celui du corps, et "
                       "cela d'autant plus que la résolution est faible."));
  etape(bt_coder,
        QStringLiteral("Ce bouton permet d'obtenir l'information à imprimer sous forme de "
                       "code-barres, par transcription de l'information à coder.\r\rIl n'est actif "
                       "que lorsque l'information à coder répond aux exigences du codage "
                       "sélectionné en terme de nombre de caractères."));
  sortie::w_sortie_init_formation_controles(*this, true);
  etape(bt_enregistrer_restaurer, ui::formation_bouton_enregistrer_restaurer);
  etape(bt_aide,
        QStringLiteral("Ce bouton permet de visualiser ou de masquer les différentes aides "
                       "proposées pour la compréhension de cet écran\u00A0:\n- cette fenêtre "
                       "d'autoformation\u00A0;\n- l'aide contextuelle en fonction de la position "
                       "du curseur\u00A0;\n- la documentation en ligne\u00A0;\nainsi que de "
                       "recentrer la fenêtre «\u00A0Information à imprimer\u00A0» si elle était "
                       "perdue."));
}

}  // namespace pages::creer_un
