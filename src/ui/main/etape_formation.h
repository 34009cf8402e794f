// One control step of a page's self-training, as the pages list them: the control's object name,
// its message (also its help tag while contextual help is on), its help page (empty: none) and
// the secondary window that holds the control (null: it lies on the page). A control of a
// secondary window is looked for in that window, which draws its frame.
#pragma once

#include <QString>

namespace ui {

class w_secondaire;

struct etape_formation {
  const char* controle;
  QString message;
  QString url = {};
  w_secondaire* fenetre = nullptr;
};

// What the self-training says of the "Caractères acceptables" link, on every page that has it.
inline const QString formation_lien_caracteres_acceptables = QStringLiteral(
    "Ce lien renseigne sur le nombre et les types de caractères autorisés pour composer "
    "l'information à coder et sur la manière de saisir des caractères non affichables.");

// The words of that link.
inline const QString texte_lien_caracteres_acceptables = QStringLiteral("Caractères acceptables");

// What the self-training says, in the same words on every page that has them, of the help
// button, the state button, the objective zone and its two links, the link to the current font's
// information, the box that reports faulty records at once, and how else the page is reached.
inline const QString formation_bouton_aide = QStringLiteral(
    "Ce bouton permet de visualiser ou de masquer les différentes aides proposées pour la "
    "compréhension de cet écran\u00A0:\r- cette fenêtre d'autoformation\u00A0;\r- l'aide "
    "contextuelle en fonction de la position du curseur\u00A0;\r- la documentation en ligne.");
inline const QString formation_bouton_enregistrer_restaurer = QStringLiteral(
    "Ce bouton permet d'enregistrer un état du logiciel dans un fichier de paramètrage pour le "
    "restaurer par la suite, facilitant ainsi les travaux périodiques.\r\rCette fonction peut "
    "aussi être atteinte par les menus «\u00A0Fichier\u00A0: Enregistrer...\u00A0» et "
    "«\u00A0Fichier\u00A0: Restaurer...\u00A0».\r\rL'enregistrement concerne tous les paramètres "
    "de tous les onglets et de toutes les fenêtres.");
inline const QString formation_zone_objectif = QStringLiteral(
    "Cette zone détaille les objectifs qui seront respectés par les nouvelles "
    "transcriptions\u00A0:\r- codage\u00A0;\r- options de transcription.");
inline const QString formation_lien_objectif_codage = QStringLiteral(
    "Ce lien mène à l'écran permettant de choisir un codage en fonction de caractéristiques "
    "détaillées\u00A0:\r- usage\u00A0;\r- information à mémoriser\u00A0;\r- représentation "
    "graphique.");
inline const QString formation_lien_objectif_options = QStringLiteral(
    "Ce lien mène à l'écran permettant de mettre en œuvre des options de transcription, telles "
    "qu'ajout de réserves d'initialisation\u00A0ou de caractère de contrôle, ainsi que d'autres "
    "options spécifiques à un codage particulier.");
inline const QString formation_lien_police_courante = QStringLiteral(
    "Ce lien affiche une fenêtre d'information complémentaire sur la police courante.");
inline const QString formation_case_erreurs_signalees = QStringLiteral(
    "Lorsque cette case est cochée, les erreurs éventuelles seront signalées aussitôt que "
    "rencontrées par un message qui laissera le choix de poursuivre ou d'arrêter l'enregistrement "
    "du fichier.");
inline const QString formation_acces_onglets = QStringLiteral(
    "Vous pouvez aussi atteindre cet écran par les onglets ou la flèche située à droite des "
    "onglets.");

}  // namespace ui
