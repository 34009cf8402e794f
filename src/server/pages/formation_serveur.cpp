/*
 * Supplies the French self-training texts of the two server pages: for each page an introduction
 * and an ordered list of steps, where a step ties a control's name to an explanation and, for
 * some, to a page of the online documentation. Steps worded alike on both pages come from small
 * local functions called by both lists, so one edit reaches both. The settings page takes its
 * introduction in init_formation_page() and its list in init_formation_controles(). Each list is
 * built on its first request and then shared by reference, unchanged, until the program ends.
 */
#include "server/pages/formation_serveur.h"
#include "ui/main/etape_formation.h"

// The texts are the program's own, typography included (no-break spaces where they stand).

namespace serveur::pages {

namespace {

// The steps that both pages have.
etape_formation etape_lien_dossiers() {
  // The fields are, in order, the control's name, the explanation and the documentation address.
  // The name repeats the one given to place() in the page's constructor, here "lien_dossiers"; the
  // compiler cannot check that the two spellings agree, so rename both together. The text also
  // promises what the click does, from creating the folders to writing the path files, and has to
  // follow any change of that behaviour.
  return {"lien_dossiers",
          QStringLiteral(
              "Ce lien créera les dossiers du serveur s'ils ne sont pas déjà créés, puis les"
              " ouvrira. Ce sont\u00A0:\n- le dossier «\u00A0hot folder\u00A0» des fichiers"
              " d'instructions (il est aussi possible de transmettre ces instructions par ligne de"
              " commande)\u00A0;\n- le dossier des fichiers de résultats (il est aussi possible"
              " d'obtenir ces résultats dans le presse-papier ou en sortie standard"
              " StdOut)\u00A0;\n- le dossier des erreurs, qui recevra les fichiers d'instructions"
              " erronés.\nDes fichiers suffixés «\u00A0.path_xx\u00A0» seront également créés pour"
              " fournir le chemin de l'exécutable Quorvine."),
          QStringLiteral("utiliser/serveur.html#dossier_server")};
}

// Builds a new step at each call, but each list calls it just once, while it is being filled.
etape_formation etape_lien_documentation() {
  // This address has no anchor, so it leads to the top of the server page, whereas the folders
  // step goes straight to the anchor dossier_server of the same page.
  return {"lien_serveur_documentation",
          QStringLiteral(
              "Ce lien ouvrira la documentation en ligne du serveur Quorvine dans votre navigateur"
              " Internet habituel."),
          QStringLiteral("utiliser/serveur.html")};
}

// The wording is a constant of the ui namespace, so a change there shows here without an edit. The
// empty third field means that the step carries no documentation address.
etape_formation etape_bt_aide() { return {"bt_aide", ui::formation_bouton_aide, QString()}; }

}  // namespace

// Returns only the introduction; the explanations of the controls are in etapes_programmer().
// QStringLiteral lays the text out at compile time, so a call neither converts nor allocates the
// characters.
QString message_page_programmer() {
  return QStringLiteral(
      "Cet écran est destiné aux informaticiens souhaitant programmer un logiciel-client de"
      " la fonction serveur de Quorvine.\n\nIl fournit\u00A0:\n-\u00A0des exemples de"
      " fichiers d'instruction et de paramètres de lignes de commande\u00A0;\n-\u00A0des"
      " chemins de fichiers et de dossiers \u00A0;\n- une documentation technique de"
      " développement\u00A0;\n- des exemples de solutions obtenues avec des logiciels"
      " standard.");
}

// The order of the entries matters to the wording. The group gb_obtention is explained before the
// controls it introduces, and label_objectif before the three links that detail it. The step of
// bt_obtenir_exemples says that its results match the preceding inputs, so the client number, the
// information to encode, the encoding and the line end must stay ahead of it. The steps of the
// menus, the check box and the links follow, and the help button closes the list.
const QList<etape_formation>& etapes_programmer() {
  // Built once, on the first call, and the language makes that first construction safe between
  // threads. The texts state rules that the code behind the controls has to keep: in the
  // information to encode, § is followed by a decimal character code, so §13§10 stands for CR LF
  // and §32 for a space. If that syntax changes, the text has to change with it.
  static const QList<etape_formation> etapes{
      {"gb_obtention",
       QStringLiteral(
           "Les saisies de cette zone détermineront, en fonction entre autres des réglages"
           " courants de Quorvine\u00A0:\n- le contenu des exemples de fichiers d'instructions ou "
           "de"
           " paramètres de ligne de commande, tels que le logiciel-client doit les générer avant"
           " de les communiquer à Quorvine\u00A0;\n- le chemin du fichier de résultats, qui "
           "dépendra"
           " du numéro de process-client choisi."),
       QString()},
      {"label_objectif",
       QStringLiteral(
           "Cette zone détaille les objectifs qui seront introduits dans la partie paramètres"
           " des exemples que vous obtiendrez\u00A0:\n- codage des code-barres\u00A0;\n- options"
           " de transcription.\n\nL'introduction de ces paramètres dans les instructions permet"
           " de s'affranchir, dans une transcription de type serveur, des réglages courants de"
           " Quorvine. Une transcription de type serveur ne prendra ses ordres que dans les"
           " instructions qui l'auront déclenché et ne modifiera jamais les réglages de"
           " l'interface opérateur."),
       QString()},
      {"lien_objectif_codage", ui::formation_lien_objectif_codage, QString()},
      {"lien_objectif_options", ui::formation_lien_objectif_options, QString()},
      {"lien_caracteres_acceptables", ui::formation_lien_caracteres_acceptables, QString()},
      {"tf_numero_client",
       QStringLiteral(
           "Ce numéro de process-client sera intégré aux instructions pour composer le nom du"
           " fichier de résultats, différentiant ainsi chaque client et chaque process d'un même"
           " client."),
       QStringLiteral("utiliser/serveur.html#numero_process")},
      {"ta_info_a_coder",
       QStringLiteral(
           "Saisissez dans cette zone l'information ou les informations à coder (une par ligne)"
           " que vous souhaitez obtenir dans l' exemple que vous obtiendrez.\n\nPour introduire"
           " une fin de ligne dans une information à coder, utilisez la syntaxe §10 ou §13 ou"
           " §13§10.\n\nPour introduire un espace dans une information à coder à transmettre par"
           " ligne de commande, utilisez la syntaxe §32."),
       QString()},
      {"popup_encodage",
       QStringLiteral(
           "Ce menu permet de choisir\u00A0:\n- l'encodage interne des fichiers obtenus en tant"
           " qu'exemples\u00A0;\n- l'encodage interne spécifié par les lignes de"
           " commande\u00A0;\nqui détermineront chacun l'encodage interne des résultats"
           " obtenus.\n\nEn UTF-8, l'entête facultatif est constitué des trois octets"
           " EF-BB-BF.\n\nEn UTF-16, l'entête généralement présent est constitué de deux octets"
           " FF-FE ou FE-FF selon l'ordre BigEndian ou LittleEndian."),
       QString()},
      {"popup_fin_ligne",
       QStringLiteral(
           "Ce menu permet de choisir\u00A0:\n- le caractère de fin de ligne des fichiers obtenus "
           "en"
           " tant qu'exemples\u00A0;\n- le caractère de fin de ligne spécifié par les lignes de"
           " commande\u00A0;\nqui détermineront chacun le caractère de fin de ligne des résultats"
           " obtenus."),
       QString()},
      {"bt_obtenir_exemples",
       QStringLiteral(
           "Ce menu permet d'obtenir\u00A0:\n- soit , sur disque, un exemple de fichier"
           " d'instructions\u00A0;\n- soit, dans le presse-papier, des exemples de paramètres à"
           " joindre à une ligne de commande\u00A0;\n- soit, dans le presse-papier, le chemin du"
           " fichiers de résultats\u00A0;\n- soit, dans le presse-papier, le seul paramètre de"
           " transcription\u00A0;\nchacun correspondant précisément aux saisies précédentes."),
       QString()},
      {"bt_programmer",
       QStringLiteral(
           "Ce menu donne accès à tout ce qu'il faut savoir pour programmer un"
           " logiciel-client.\n\nCette documentation en ligne inclut les plus récents retours"
           " d'expérience.\n\nMerci de la consulter."),
       QStringLiteral("utiliser/serveur.html#sommaire")},
      {"bt_obtenir_autres",
       QStringLiteral(
           "Ce menu transfère dans le presse-papiers\u00A0:\n- les chemins invariables des"
           " principaux sous-dossiers du serveur Quorvine\u00A0;\n- le chemin de l'exécutable"
           " Quorvine ou ceux permettant de rendre ce chemin invariant et dont l'usage est"
           " conseillé\u00A0;\n- le chemin de n'importe quel fichier ou dossier situé sur le"
           " disque ou dans le réseau local, qu'il suffira de désigner."),
       QString()},
      {"cb_afficher_ligne_commande",
       QStringLiteral(
           "Lorsque cette case est cochée, une fenêtre affichera systématiquement à chaque"
           " lancement suivant, qu'il soit pour exécution permanente ou instantanée\u00A0:\n- la"
           " ligne de commande reçue par Quorvine\u00A0;\n- l'interprétation que fait Quorvine des"
           " éventuels paramètres associés à cette ligne.\n\nCette option est conseillée en"
           " première phase de mise au point d'un lancement par ligne de commande."),
       QString()},
      {"lien_exemples_evaluation",
       QStringLiteral(
           "Ce lien amène sur des logiciel-clients disponibles pour évaluation rapide ou en tant"
           " qu'exemples de développement."),
       QStringLiteral("utiliser/serveur.html#exemples")},
      etape_lien_dossiers(),
      etape_lien_documentation(),
      {"lien_revenir",
       QStringLiteral(
           "Ce lien permet de quitter cet écran pour revenir vers l'onglet précédemment affiché"),
       QString()},
      etape_bt_aide(),
  };
  // The list is static, so the reference stays valid after the return. A caller that wants its own
  // copy gets it cheaply, since QList shares its data until one side is modified.
  return etapes;
}

// The settings page puts this text in the message of its init_formation_page() and leaves the
// address untouched, so a documentation link for the introduction would have to be set there and
// not here.
QString message_page_parametrer() {
  // The breaks are plain \n characters, doubled to leave an empty line between paragraphs; the
  // text holds no markup.
  return QStringLiteral(
      "Cet onglet permet de paramétrer la fonction serveur de Quorvine, qui met ce logiciel"
      " au service d'un autre logiciel intervenant en tant que client.\n\nCe client a la"
      " charge de générer des instructions puis, soit de les enregistrer dans un fichier,"
      " soit de les communiquer à Quorvine par ligne de commande.\n\nCes instructions"
      " seront dès lors exécutées et les résultats seront mis à disposition du client par"
      " différents moyens.");
}

// The three topic links come first, in the order of the topic numbers 1, 2 and 3 that the page
// gives to montre_documentation(). The page's maj_w_formation() passes the number it receives on
// as the stage without converting it, so check that link before putting a step ahead of them or
// changing their order. The wording follows the order too: the first step says that its link opens
// a window, the next two that it opens or updates it.
const QList<etape_formation>& etapes_parametrer() {
  // The ten names are those given to place() in the constructor of csp_serveur_parametrer. They
  // differ in places from the member names: the step of popup_erreur_ is
  // "popup_erreur_hors_transcription" and that of lien_1_ is "lien_1_a_quoi_ca_sert". Titles,
  // captions and the grey bar have no step.
  static const QList<etape_formation> etapes{
      {"lien_1_a_quoi_ca_sert",
       QStringLiteral(
           "Ce lien ouvre une fenêtre qui explique ce que permet la fonction"
           " «\u00A0serveur\u00A0» de Quorvine.\n\nCliquez sur ce lien si ce n'est pas déjà"
           " fait, déplacez la fenêtre qui s'ouvre pour la fixer à l'endroit voulu de votre"
           " écran, modifiez ses dimensions si nécessaire, cliquez dedans pour placer son"
           " contenu dans le presse-papier ou passez à la suite."),
       QStringLiteral("utiliser/serveur.html")},
      {"lien_2_comment_ca_fonctionne",
       QStringLiteral(
           "Ce lien ouvre ou met à jour une fenêtre qui explique sommairement comment fonctionne"
           " la fonction «\u00A0serveur\u00A0» de Quorvine.\n\nCliquez sur ce lien si ce n'est"
           " pas déjà fait, déplacez la fenêtre qui s'ouvre pour la fixer à l'endroit voulu de"
           " votre écran, modifiez ses dimensions si nécessaire, cliquez dedans pour placer son"
           " contenu dans le presse-papier ou passez à la suite."),
       QStringLiteral("utiliser/serveur.html#principes")},
      {"lien_3_comment_aller_plus",
       QStringLiteral(
           "Ce lien affiche ou met à jour une fenêtre qui explique sommairement comment aller au"
           " delà de la documentation, par les aides fournies par Quorvine, dans la mise en"
           " œuvre de sa fonction «\u00A0serveur\u00A0».\n\nIl invite ensuite à utiliser le mode"
           " d'auto-formation de Quorvine et l'active s'il ne l'est pas déjà."),
       QStringLiteral("utiliser/serveur.html#plus_loin")},
      {"popup_prochain_lancement",
       QStringLiteral(
           "Ce menu permet de spécialiser Quorvine pour que, aux prochains lancements, seule la"
           " fonction serveur soit lancée. En option, une fenêtre temporisée peut être affichée"
           " pour avertir de ce choix et éventuellement en changer.\nQuel que soit le choix de"
           " ce menu, le lancement traditionnel peut aussi être obtenu par appui sur la touche"
           " «\u00A0CTRL\u00A0» pendant ce lancement  ou, ensuite et à tous moments, par clic"
           " sur l'icône de la barre des tâches.\nEnfin, il est possible de lancer la fonction"
           " serveur de Quorvine selon d'autres modes par ligne de commande."),
       QString()},
      {"popup_erreur_hors_transcription",
       QStringLiteral(
           "Lorsqu'une erreur de transcription survient (par exemple, lorsqu'un caractère de"
           " l'information à coder n'est pas acceptable dans la symbologie à obtenir), cette"
           " erreur est rapportée dans le résultat de la transcription et son traitement est"
           " laissé au soin du logiciel-client.\n\nMais lorsque une erreur survient en raison"
           " d'un défaut propre à la fonction serveur, cette erreur peut-être affichée"
           " immédiatement ou mémorisée pour être affichée immédiatement ou non dans une fenêtre"
           " historique des erreurs. Ce menu permet de choisir entre ces possibilités."),
       QString()},
      {"lien_w_erreur",
       QStringLiteral(
           "Ce lien ouvre la fenêtre de l'historique des erreurs qui n'ont pas pu être reportées"
           " dans un fichier de résultats.\n\nLorsque Quorvine sera fermé, une purge de cet"
           " historique sera automatiquement réalisée, le nombre d'erreurs à garder étant"
           " paramétrable dans la fenêtre. \n\nLes conditions d'affichage de cette fenêtre en"
           " cas d'erreur non bloquante peuvent être choisies dans"
           " l'onglet\u00A0«\u00A0Transcrire depuis un autre logiciel\u00A0: Paramétrer le"
           " serveur\u00A0»."),
       QStringLiteral("utiliser/serveur.html#erreurs")},
      etape_lien_dossiers(),
      etape_lien_documentation(),
      {"lien_programmer_un_client",
       QStringLiteral(
           "Ce lien ouvre un écran destiné à la personne en charge de programmer le"
           " logiciel-client.\nIl y trouvera\u00A0:\n- des exemples d'instructions sous forme de"
           " fichiers ou de lignes de commande paramétrables\u00A0;\n- les «\u00A0chemins\u00A0»"
           " pour lancer Quorvine, communiquer les instructions et récupérer les"
           " résultats\u00A0;\n- des informations synthétiques, qu'il pourra compléter par une"
           " documentation en ligne\u00A0;\n- ainsi qu'un lien vers des logiciels d'évaluation"
           " rapide dont les sources sont fournies."),
       QString()},
      etape_bt_aide(),
  };
  return etapes;
}

}  // namespace serveur::pages
