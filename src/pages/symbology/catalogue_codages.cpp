#include "pages/symbology/catalogue_codages.h"

#include <algorithm>

namespace pages {
namespace {

// Notes shown under the example pictures.
const char* const note_A =
    "Ne prêtez pas attention, à ce stade, aux dimensions ni à la légende de cet exemple\u00A0!";
const char* const note_B =
    "Ne prêtez pas attention, à ce stade, aux dimensions de cet exemple\u00A0!";
const char* const note_C =
    "Ean 14 n'est pas un codage !\rVous devez choisir entre :\rITF 14 (image du haut) et\rEan 128 / GS1 128 (image du bas)";
const char* const note_D =
    "Ne prêtez pas attention, à ce stade, aux dimensions ni au nombre de barres, ni au nombre de caractères, ni à la légende de cet exemple\u00A0!";
const char* const note_E =
    "Ne prêtez pas attention, à ce stade, aux dimensions ni aux chiffres de ces exemples\u00A0!";
const char* const note_F =
    "Ne prêtez pas attention aux dimensions de cet exemple\u00A0! Le cadre noir est théoriquement obligatoire car il améliore beaucoup la sécurité, mais il n'est pas toujours présent.";
const char* const note_G =
    "Ne prêtez pas attention, à ce stade, aux dimensions ni au nombre de barres de cet exemple\u00A0!";

// The use of both compact numeric symbologies (interleaved 2 of 5 and Code S).
const char* const usage_nombres_compacts =
    "Marquage de nombres avec largeur de symbole réduite. La sécurité est faible lorsque le lecteur est manipulé à la main ; elle peut-être augmentée par l'ajout d'un caractère de contrôle ou par le contrôle du nombre de caractères après lecture.";

const std::vector<ligne_catalogue>& lignes() {
  static const std::vector<ligne_catalogue> t = {
      {"Ean 13", 1, "ean_13.png", "utiliser/codages/codage_ean.html", note_A,
       "Marquage du numéro d'identification mondiale sur les produits de grande distribution, ainsi que sur les médicaments sauf en France, Allemagne, Italie et Belgique.\rMarquage du numéro ISSN sur les périodiques.\rPour le marquage du numéro ISBN sur les livres, utilisez plutôt le codage ISBN.",
       "13 chiffres incluant un caractère de contrôle en 13ème position.\rUne extension de 2 ou 5 chiffres peut être ajoutée pour coder 15 ou 18 chiffres.\rLe chiffre de contrôle sera contrôlé ou inséré avant génération du code-barres, aussi vous pouvez saisir 12, 13, 14, 15, 17 ou 18 chiffres."},
      {"ISBN", 20, "ean_isbn.png", "utiliser/codages/codage_isbn.html", note_B,
       "Marquage du numéro ISBN sur couvertures de livre.\rISBN = International Standard Book Number.",
       "13 chiffres se décomposant comme suit :\n- un entête composé de 3 chiffres 978 ou 979\u00A0;\n- 9 chiffres composant le numéro du livre, identiques aux 9 premiers chiffres d'un ancien numéro ISBN de 10 chiffres\u00A0;\n- 1 chiffre de contrôle calculé selon la formule Ean13.\n\nSi  9 ou 10 chiffres sont saisis, l'entête 978 ou 979 sera automatiquement ajoutée pour autant que sa valeur par défaut ait été définie dans l'onglet des options de transcription.\n\nSi 10 chiffres sont saisis, le 10ème sera vérifié en tant qu'ancien caractère de contrôle ISBN (chiffre ou lettre X), puis retiré.\n\nSi 12 ou 13 chiffres sont saisis, les 3 premiers seront vérifiés 978 ou 979.\n\nSi 13 chiffres sont saisis, le 13ème sera vérifié en tant que nouveau caractère de contrôle Ean 13, sinon il sera automatiquement ajouté.\n\nVous pouvez donc saisir :\n-\u00A0soit un ancien numéro ISBN de 9 ou 10 caractères, pour autant que vous ayez sélectionné au préalable l'option d'entête 978 ou 979\u00A0;\n- soit un nouveau numéro ISBN commençant par 978 ou 979, avec ou sans 13ème caractère de contrôle.\n\nDe plus, ces chiffres peuvent être précédés des lettres «\u00A0ISBN\u00A0», suivies ou non d'un espace, et être séparés par des signes «\u00A0moins » ou «\u00A0tiret\u00A0»."},
      {"Ean 8", 2, "ean_8.png", "utiliser/codages/codage_ean.html#8", note_A,
       "Marquage du numéro d'identification mondiale sur les produits de grande distribution, lorsque la place manque pour un symbole Ean 13.",
       "8 chiffres incluant un caractère de contrôle en 8ème position.\rUne extension de 2 ou 5 chiffres peut être ajoutée pour coder 10 ou 13 chiffres.\rLe chiffre de contrôle sera contrôlé ou inséré avant génération du code-barres, aussi vous pouvez saisir 7, 8, 9, 10, 12 ou 13 chiffres."},
      {"Ean 14", -1, "ean_14.png", "choisir/choisir_ean14.html", note_C,
       "Ean 14 n'est pas un code-barres. C'est un nombre de 14 chiffres qui peut être exprimé par deux types de code-barres\u00A0:\r- soit ITF 14\u00A0;\r- soit Ean 128 / GS1 128.\rCe nombre est significatif d'un produit de grande consommation ou d'un sur-emballage d'un tel produit, tel que carton d'expédition, palette ou container.",
       "Ean 14 n'est pas un code-barres mais un nombre de 14 chiffres\u00A0:\r- 1 chiffre d'extension du numéro de produit\u00A0;\r- 12 chiffres constitutifs d'un numéro de produit\u00A0;\r- 1 chiffre-caractère de contrôle.\rAttention, en Ean/GS1 128, ce nombre doit être précédé d'un identifiant de données 01 ou 02 !"},
      {"Code 39", 3, "c39.png", "utiliser/codages/codage_c39.html", note_D,
       "Codage le plus simple d'emploi assurant une très bonne sécurité.\rConseillé en gestion interne et en l'absence de minuscules, de signes spécifiques ou de cahier des charges contraignant.",
       "Information de taille quelconque composée de chiffres, de majuscules et de signes espace, dollar, pourcentage, plus, moins, point et division."},
      {"CIP 39", 17, "c39_cip.png", "utiliser/codages/codage_cip39.html", note_E,
       "Marquage du numéro d'autorisation de mise sur le marché «\u00A0AMM\u00A0» sur les emballages de médicaments français.",
       "7 chiffres ou 13 chiffres incluant un caractère de contrôle spécifique en dernière position.\nCe caractère de contrôle sera contrôlé ou ajouté avant génération du code-barres.\nVous pouvez donc saisir 6 ou 7 ou 12 ou 13 chiffres."},
      {"PZN", 19, "c39_pzn.png", "utiliser/codages/codage_pzn.html", note_E,
       "Codage du «\u00A0Pharma Zentral Nummer\u00A0» sur les emballages de médicaments allemands.", "PZN8 : 8 chiffres dont un caractère de contrôle spécifique en 8ème position, précédés par un signe moins, évolution du codage à utiliser à compter du 1er janvier 2013.\r\rPZN7 : 7 chiffres dont un caractère de contrôle spécifique en 7ème position, précédés par un signe moins, codage original utilisé jusqu'au 31 décembre 2012. Un vieux nombre PZN7 peut être transformé en  nouveau nombre PZN8 par l'ajout d'un zéro à sa gauche.\r\rLe caractère de contrôle sera vérifié ou ajouté avant codage, ainsi que le signe moins.\r\rDes lettres «\u00A0PZN\u00A0», présentes dans la légende, ne sont pas intégrées aux barres.\r\rVous pouvez saisir dans Quorvine :\r- PZN8 : 7 ou 8 chiffres ;\r- PZN7 : 6 ou 7 chiffres ;\rprécédés ou non des lettres «\u00A0PZN\u00A0» et du signe moins.\r\r"},
      {"Italian Pharmacode", 21, "c39_ital.png", "utiliser/codages/codage_italian_pharmacode.html",
       note_B, "Marquage de la référence sur les emballages de médicaments italiens.",
       "6 chiffres ou lettres majuscules sauf A, E, I et O.\rAprès décompression par un lecteur code-barres, cette information fournit 9 chiffres.\rDans la légende, ces 9 chiffres doivent être précédés de la lettre «\u00A0A\u00A0».\rDans Quorvine, vous pouvez saisir l'information comprimée (6 caractères) ou non (9 chiffres, avec ou sans la lettre «\u00A0A\u00A0» devant)."},
      {"Upc-A", 4, "upc_a.png", "utiliser/codages/codage_upc.html", note_B,
       "Marquage du numéro d'identification américain sur les produits grand public et les médicaments, pour distribution aux USA et au Canada.",
       "12 chiffres incluant un caractère de contrôle en 12ème position.\rUne extension de 2 ou 5 chiffres peut être ajoutée pour coder 14 ou 17 chiffres.\rLe chiffre de contrôle sera contrôlé ou inséré avant génération du code-barres, aussi vous pouvez saisir 11, 12, 13, 14, 16 ou 17 chiffres."},
      {"Upc-E", 5, "upc_e.png", "utiliser/codages/codage_upc.html#E", note_B,
       "Marquage du numéro d'identification américain sur les produits grand public et les médicaments, pour distribution aux USA et au Canada, lorsque la place manque pour un symbole Upc-A.",
       "7 chiffres incluant un caractère de contrôle en 7ème position.\rUne extension de 2 ou 5 chiffres peut être ajoutée pour coder 9 ou 12 chiffres.\rLe chiffre de contrôle sera contrôlé ou inséré avant génération du code-barres, aussi vous pouvez saisir 6, 7, 8, 9, 11 ou 12 chiffres."},
      {"Code 2/5 non entrelacé", 6, "c25ne.png", "utiliser/codages/codage_ne25.html", note_D,
       "Codage aisé de nombre avec sécurité réduite. La sécurité peut-être augmentée par l'ajout d'un caractère de contrôle ou par le contrôle du nombre de caractères après lecture.",
       "Nombre de taille quelconque."},
      {"Code 2/5 entrelacé", 7, "c25e.png", "utiliser/codages/codage_e25.html", note_D, usage_nombres_compacts, "Information composée finalement de chiffres en nombre pair quelconque. Lorsque le nombre de chiffres\u00A0:\n- est impair sans demande d'ajout d'un caractère de contrôle\u00A0;\n- est pair avec demande d'ajout d'un caractère de contrôle\u00A0;\nun zéro est automatiquement ajouté à gauche et un message de signalement est généré."},
      {"ITF 14", 13, "c25e_itf.png", "utiliser/codages/codage_itf.html", note_F,
       "Marquage d'un numéro «\u00A0Ean 14\u00A0» sur un sur-emballage de produits de grande consommation (carton d'expédition, palette, container, etc)",
       "Nombre de 14 chiffres composé de\u00A0:\r- 1 chiffre d'extension du numéro de produit\u00A0;\r- 12 chiffres constitutifs du numéro de produit\u00A0;\r- 1 chiffre-caractère de contrôle. Ce chiffre sera soit ajouté, soit vérifié avant génération du symbole.\rVous pouvez donc saisir 13 ou 14 chiffres."},
      {"Code S", 16, "cs.png", "utiliser/codages/codage_code_s.html", note_D,
       usage_nombres_compacts, "Nombre de taille quelconque."},
      {"CIP HR", 18, "cs_ciphr.png", "utiliser/codages/codage_ciphr.html", note_B,
       "Marquage du numéro d'autorisation de mise sur le marché «\u00A0AMM\u00A0» sur les emballages de médicaments français, lorsque la place manque pour utiliser un symbole CIP 39.",
       "7 chiffres incluant un caractère de contrôle spécifique en dernière position.\nCe caractère de contrôle sera contrôlé ou ajouté avant génération du code-barres.\nVous pouvez donc saisir 6 ou 7 chiffres."},
      {"Code 128 jeux A, B et C optimisés", 8, "c128_o.png", "utiliser/codages/codage_c128.html",
       note_G,
       "Codage d'informations très diverses, avec optimisation de la largeur du symbole par mixage des jeux A, B et C.\rCe codage n'est pas compatible avec les polices légendées. Lorsqu'une légende est souhaitée, elle devra être obtenue par une deuxième ligne de texte.\rTrès bonne sécurité. Choix recommandé.",
       "Information composée d'un nombre quelconque de chiffres, majuscules et minuscules, signes et caractères de contrôle d'ordre ASCII compris entre 0 et 127, dont tabulation et changement_de_ligne, ainsi que caractères de fonction FNC1 à FNC4."},
      {"Code 128 jeu A seulement", 9, "c128_a.png", "utiliser/codages/codage_c128.html#ABC", note_A,
       "Codage d'informations alphanumériques diverses, avec caractères de contrôle d'ordre inférieur à Ascii 32 mais sans optimisation de longueur ou respect d'un cahier des charges imposant le jeu A.\rTrès bonne sécurité.",
       "Information de taille quelconque composée de chiffres, majuscules, signes d'ordre ASCII compris entre 32 et 95, caractères de contrôle d'ordre ASCII compris entre 0 et 31, caractères de fonction FNC1 à FNC4."},
      {"Code 128 jeu B seulement", 10, "c128_b.png", "utiliser/codages/codage_c128.html#ABC",
       note_A,
       "Codage d'informations alphanumériques diverses sans optimisation de longueur, ou respect d'un cahier des charges imposant le jeu B.\rTrès bonne sécurité.",
       "Information composée d'un nombre quelconque de chiffres, de majuscules et de minuscules, de signes et caractères de contrôle d'ordre ASCII compris entre 32 et 127 et de caractères de fonction FNC1 à FNC4."},
      {"Code 128 jeu C seulement", 11,
       "c128_c.png", "utiliser/codages/codage_c128.html#ABC", note_A, "Obtention de symboles numériques compressés, légendés ou non, ou respect d'un cahier des charges imposant le jeu C.\rNuméros RPPS, FINESS ou AM sur ordonnances françaises, sécurisées ou non (police recommandée C128T24C).\rTrès bonne sécurité.", "Information composée d'un nombre quelconque de chiffres et de caractères de fonction FNC1.\n\nPour utiliser le seul jeu C, les nombres doivent être composés d'un nombre pair de chiffres ; si l'un de ces nombres est impair, le dernier chiffre de ce nombre sera exprimé en jeu B.\n\nLes caractères FNC1 devront être saisis sous l'une des deux formes «\u00A0§§1\u00A0» ou «\u00A0Ü\u00A0» (U majuscule trema de code ANSI 220)."},
      {"Ean 128 - GS1 128", 12, "c128_ean_GS1.png", "utiliser/codages/codage_gs1_128.html", note_B,
       "Marquage de différentes informations sur des sur-emballages de produits de grande consommation, par exemple :\r- numéros d'expédition\u00A0;\r- numéro de lot\u00A0;\r- date de production\u00A0;\r- date limite de vente, etc\u00A0;\rsur carton d'expédition, palettes ou containers.",
       "Une ou plusieurs informations élémentaires composées chacunes de :\n- 2 à 4 chiffres identifiant le type d'information, ces chiffres étant souvent représentés entre parenthèses\u00A0;\n- un nombre prédéterminé ou non de chiffres et/ou de caractères d'ordre Ascii compris entre 32 et 126 (majuscules, minuscules, signes).\n\nLes caractères de fonction «\u00A0FNC1\u00A0» nécessaires à la structuration du message sont automatiquement ajoutés par ce logiciel."},
      {"CIP 128", 23, "c128_cip.png", "utiliser/codages/codage_cip128.html", note_E,
       "Marquage du numéro d'autorisation de mise sur le marché «\u00A0AMM\u00A0» sur les emballages de médicaments français.  ",
       "13 chiffres incluant un caractère de contrôle spécifique en dernière position.\nCe caractère de contrôle sera contrôlé ou ajouté avant génération du code-barres.\nVous pouvez donc saisir 12 ou 13 chiffres."},
      {"Codabar", 14, "codabar.png", "utiliser/codages/codage_codabar.html", note_A,
       "Anciennement utilisé dans les industries du sang, du transport et de la photographie, ainsi qu'en gestion interne.",
       "Information composée d'un nombre quelconque de chiffres et de signes dollar, plus, moins, point, double-point et division.\rPermet également le choix des caractères start et stop parmi les 4 lettres A, B, C et D."},
      {"MSI", 15, "msi.png", "utiliser/codages/codage_msi.html", note_A,
       "Codage aisé de nombre avec sécurité très réduite. La sécurité peut-être augmentée par l'ajout d'un ou deux caractères de contrôle ou par le contrôle du nombre de caractères après lecture.",
       "Information composée d'un nombre quelconque de chiffres."},
      {"APB", 22, "msi_apb.png", "utiliser/codages/codage_msi_apb.html", note_B,
       "Marquage de la référence APB, également connu sous le nom CNK, sur les emballages de médicaments belges.\rAPB = Association Pharmaceutique Belge.\rCNK = Code National Kode.", "7 chiffres dont 1 caractère de contrôle «\u00A0modulo\u00A010\u00A0» en dernière position.\rCe caractère de contrôle sera vérifié ou ajouté avant la transcription, aussi vous pouvez taper 6 ou 7 chiffres.\rLa légende se présente de différentes manières, par exemples :\r- les 3 premiers chiffres, un signe moins puis les 3 chiffres suivants ;\r- les 4 premiers chiffres, un signe moins puis les 3 derniers chiffres."},
  };
  return t;
}

const std::vector<std::pair<QString, QString>>& paires_recherche() {
  using codages = std::vector<const char*>;
  struct mot_clef {
    const char* mot;
    codages cibles;
  };
  // By keyword, in menu order: each keyword with the codings it leads to.
  static const std::vector<std::pair<QString, QString>> t = [] {
    // The codings that several keywords lead to: the Code 128 symbologies of the standards, Ean
    // and Upc, the Code 39 family, the 2 of 5 family, the GS1 numbers.
    const codages jeux_128 = {"Code 128 jeux A, B et C optimisés", "Code 128 jeu B seulement",
                              "Code 128 jeu C seulement", "Ean 128 - GS1 128"};
    const codages ean_upc = {"Ean 13", "Ean 8", "Upc-A", "Upc-E"};
    const codages code_39 = {"Code 39", "CIP 39", "PZN", "Italian Pharmacode"};
    const codages deux_parmi_cinq = {"Code 2/5 entrelacé", "Code 2/5 non entrelacé", "ITF 14"};
    const codages gs1 = {"Ean 128 - GS1 128", "Ean 13", "Ean 14", "Ean 8", "ITF 14"};
    const std::vector<mot_clef> mots = {
        {"0305 JIS X", {"ISBN"}},
        {"0306 JIS X", {"Ean 13"}},
        {"0531 JIS X", {"Ean 128 - GS1 128"}},
        {"128",
         {"Code 128 jeux A, B et C optimisés", "Code 128 jeu A seulement",
          "Code 128 jeu B seulement", "Code 128 jeu C seulement", "Ean 128 - GS1 128"}},
        {"14", {"Ean 14", "ITF 14"}},
        {"15417 CEI/IEC/ISO", jeux_128},
        {"15418 CEI/IEC/ISO", {"Ean 128 - GS1 128"}},
        {"15420 CEI/IEC/ISO", ean_upc},
        {"16388 CEI/IEC/ISO", code_39},
        {"2108  ISO,NF", {"ISBN"}},
        {"24723 CEI/IEC/ISO", ean_upc},
        {"2/5", deux_parmi_cinq},
        {"2 of 5", deux_parmi_cinq},
        {"2 parmi 5", deux_parmi_cinq},
        {"2/7", {"Codabar"}},
        {"2 of 7", {"Codabar"}},
        {"2 parmi 7", {"Codabar"}},
        {"3297 CEI/DIN/IEC/ISO/NF", {"Ean 13"}},
        {"3/9", code_39},
        {"3 of 9", code_39},
        {"3 parmi 9", code_39},
        {"41-008 Z", {"Ean 13", "Ean 8"}},
        {"41-100 Z", {"Ean 13"}},
        {"63-300-4 Z", jeux_128},
        {"63-300-7 Z", {"Codabar"}},
        {"63-300-9 Z", ean_upc},
        {"797 EN DIN/NF", ean_upc},
        {"798 EN DIN/NF", {"Codabar"}},
        {"799 EN DIN/NF", jeux_128},
        {"800 EN DIN/NF", code_39},
        {"801 EN DIN/NF", {"Code 2/5 entrelacé"}},
        {"ACL 128", {"CIP 128"}},
        {"ACL 13", {"CIP 39", "CIP 128", "Ean 13"}},
        {"ACL 39", {"CIP 39"}},
        {"ACL 7", {"CIP 39"}},
        {"AFNIL", {"ISBN"}},
        {"AFFSAP", {"CIP 39"}},
        {"AIAG", {"Code 128 jeu B seulement", "Code 39"}},
        {"Ames", {"Codabar"}},
        {"AM", {"Code 128 jeu C seulement"}},
        {"AMM", {"CIP 39"}},
        {"Anker", {"MSI"}},
        {"APB", {"APB"}},
        {"CIP 128", {"CIP 128"}},
        {"CIP 13", {"CIP 39", "CIP 128"}},
        {"CIP 39", {"CIP 39"}},
        {"CIP 7", {"CIP 39", "CIP HR"}},
        {"CNK", {"APB"}},
        {"DUN", {"Ean 128 - GS1 128", "Ean 13", "Ean 8"}},
        {"DUN 14", {"Ean 14"}},
        {"EAN", gs1},
        {"EAN 14", {"Ean 14"}},
        {"FINESS", {"Code 128 jeu C seulement"}},
        {"FNC1", {"Ean 128 - GS1 128"}},
        {"GALIA", {"Code 39", "Code 128 jeu B seulement"}},
        {"GENCOD", gs1},
        {"GS1", gs1},
        {"GTIN", {"Ean 14"}},
        {"ISBN", {"ISBN"}},
        {"ISSN", {"Ean 13"}},
        {"Italian Pharmacode", {"Italian Pharmacode"}},
        {"ITF", {"ITF 14"}},
        {"Monarch", {"Codabar"}},
        {"ODETTE", {"Code 128 jeu B seulement", "Code 39"}},
        {"Plessey", {"MSI"}},
        {"Plessey modified", {"MSI"}},
        {"PWM", {"MSI"}},
        {"PZN", {"PZN"}},
        {"Rationalized Codabar", {"Codabar"}},
        {"RPPS", {"Code 128 jeu C seulement"}},
        {"S Code", {"Code S"}},
        {"SSCC", {"Ean 128 - GS1 128"}},
        {"Telxon", {"MSI"}},
        {"UCC", {"Ean 13", "Ean 8", "Ean 128 - GS1 128", "ITF 14", "Upc-A", "Upc-E"}},
        {"UCD 128", {"CIP 128"}},
        {"UCD 13", {"CIP 39", "CIP 128"}},
        {"UCD 39", {"CIP 39"}},
        {"UCD 7", {"CIP 39"}},
    };
    std::vector<std::pair<QString, QString>> paires;
    for (const mot_clef& m : mots) {
      for (const char* cible : m.cibles) paires.emplace_back(m.mot, cible);
    }
    return paires;
  }();
  return t;
}

// The two fixed trees, as nested captions.
struct noeud {
  const char* titre;
  std::vector<noeud> enfants = {};
};

item_menu construit(const noeud& n) {
  item_menu item{QString::fromUtf8(n.titre), {}, {}};
  for (const noeud& enfant : n.enfants) item.enfants.push_back(construit(enfant));
  return item;
}

const noeud& arbre_famille() {
  static const noeud arbre = {"choisir par famille",
                              {
                                  {"Codabar"},
                                  {"Code 128",
                                   {
                                       {"Code 128 jeux A, B et C optimisés"},
                                       {"Code 128 jeu A seulement"},
                                       {"Code 128 jeu B seulement"},
                                       {"Code 128 jeu C seulement"},
                                       {"Ean 128 - GS1 128"},
                                       {"CIP 128"},
                                   }},
                                  {"Codes 2/5",
                                   {
                                       {"Code 2/5 non entrelacé"},
                                       {"Code 2/5 entrelacé"},
                                       {"ITF 14"},
                                       {"Code S"},
                                       {"CIP HR"},
                                   }},
                                  {"Code 39",
                                   {
                                       {"Code 39"},
                                       {"CIP 39"},
                                       {"PZN"},
                                       {"Italian Pharmacode"},
                                   }},
                                  {"Ean",
                                   {
                                       {"Ean 13"},
                                       {"ISBN"},
                                       {"Ean 8"},
                                       {"Ean 128 - GS1 128"},
                                       {"Ean 14"},
                                   }},
                                  {"MSI",
                                   {
                                       {"MSI"},
                                       {"APB"},
                                   }},
                                  {"Upc",
                                   {
                                       {"Upc-A"},
                                       {"Upc-E"},
                                   }},
                              }};
  return arbre;
}

const noeud& arbre_usage() {
  static const noeud arbre = {"choisir par usage",
                              {
                                  {"gestion, administration, formulaires",
                                   {
                                       {"mise en œuvre simplifiée",
                                        {
                                            {"Code 39"},
                                        }},
                                       {"meilleure compacité",
                                        {
                                            {"Code 2/5 entrelacé"},
                                        }},
                                       {"grandes possibilités",
                                        {
                                            {"Code 128 jeux A, B et C optimisés"},
                                            {"Code 128 jeu B seulement"},
                                            {"Code 128 jeu C seulement"},
                                        }},
                                       {"symbologies anciennes",
                                        {
                                            {"Codabar"},
                                            {"Code 2/5 non entrelacé"},
                                        }},
                                   }},
                                  {"packaging de produits de grande distribution",
                                   {
                                       {"monde entier",
                                        {
                                            {"Ean 13"},
                                        }},
                                       {"monde entier, dimensions réduites",
                                        {
                                            {"Ean 8"},
                                        }},
                                       {"USA et Canada, ancien standard",
                                        {
                                            {"Upc-A"},
                                        }},
                                       {"USA et Canada, ancien standard, dimensions réduites",
                                        {
                                            {"Upc-E"},
                                        }},
                                   }},
                                  {"ordonnances médicales françaises, sécurisées ou non",
                                   {
                                       {"Code 128 jeu C seulement"},
                                   }},
                                  {"médicaments",
                                   {
                                       {"français",
                                        {
                                            {"standard traditionnel CIP 7",
                                             {
                                                 {"CIP 39"},
                                                 {"CIP HR"},
                                             }},
                                            {"nouveau standard CIP 128 - UCD 128 - ACL 128",
                                             {
                                                 {"CIP 128"},
                                             }},
                                            {"nouveau standard CIP 13 - UCD 13 - ACL 13",
                                             {
                                                 {"CIP 39"},
                                                 {"CIP 128"},
                                             }},
                                            {"étiquettes «\u00A0Sécurité Sociale\u00A0»",
                                             {
                                                 {"Code 128 jeux A, B et C optimisés"},
                                             }},
                                        }},
                                       {"allemands",
                                        {
                                            {"PZN"},
                                        }},
                                       {"italiens",
                                        {
                                            {"Italian Pharmacode"},
                                        }},
                                       {"belges",
                                        {
                                            {"APB"},
                                        }},
                                       {"autres",
                                        {
                                            {"Ean 13"},
                                        }},
                                   }},
                                  {"parapharmacie française",
                                   {
                                       {"ACL 7",
                                        {
                                            {"CIP 39"},
                                            {"CIP HR"},
                                        }},
                                       {"ACL 128",
                                        {
                                            {"CIP 128"},
                                        }},
                                       {"ACL 13",
                                        {
                                            {"CIP 39"},
                                            {"CIP 128"},
                                            {"Ean 13"},
                                        }},
                                   }},
                                  {"édition",
                                   {
                                       {"livres",
                                        {
                                            {"ISBN"},
                                        }},
                                       {"presse périodique ISSN",
                                        {
                                            {"Ean 13"},
                                        }},
                                   }},
                                  {"logistique, transport, expédition",
                                   {
                                       {"produits manufacturés",
                                        {
                                            {"Ean 128 - GS1 128"},
                                            {"Ean 14"},
                                            {"ITF 14"},
                                        }},
                                       {"industrie automobile",
                                        {
                                            {"Code 39"},
                                            {"Code 128 jeu B seulement"},
                                        }},
                                   }},
                              }};
  return arbre;
}

bool meme_nom(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

const std::vector<ligne_catalogue>& catalogue_codages() { return lignes(); }

const std::vector<std::pair<QString, QString>>& table_recherche() { return paires_recherche(); }

std::int64_t indice_nom_codage(const QString& nom) {
  const std::vector<ligne_catalogue>& t = catalogue_codages();
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (meme_nom(t[i].nom, nom)) return static_cast<std::int64_t>(i);
  }
  return -1;
}

std::int64_t indice_code_codage(std::int64_t code) {
  const std::vector<ligne_catalogue>& t = catalogue_codages();
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].code == code) return static_cast<std::int64_t>(i);
  }
  return static_cast<std::int64_t>(t.size()) - 1;
}

std::int64_t indice_voisin(std::int64_t indice, std::int64_t pas) {
  const auto n = static_cast<std::int64_t>(catalogue_codages().size());
  indice += pas;
  if (indice < 0) return n - 1;
  if (indice >= n) return 0;
  return indice;
}

validation_codage valide_codage(const QString& nom) {
  const std::int64_t indice = indice_nom_codage(nom);
  validation_codage v;
  if (indice < 0) return v;
  v.code = catalogue_codages()[static_cast<std::size_t>(indice)].code;
  if (v.code == code_ean_14) {
    v.message = QStringLiteral(
        "Ean 14 n'est pas un codage !\r\rVous devez choisir :\r- soit ITF 14 ;\r- soit Ean 128 / "
        "GS1 128.");
  } else if (v.code > 23) {
    v.message = QStringLiteral(
        "Désolé ! Ce codage n'est pas traité par cette version de ce logiciel.\r\rVérifiez "
        "qu'une version plus récente n'est pas disponible !");
  }
  v.accepte = v.message.isEmpty();
  return v;
}

item_menu sous_menu_nom() {
  item_menu menu{QStringLiteral("choisir par nom"), {}, {}};
  std::vector<QString> noms;
  for (const ligne_catalogue& l : catalogue_codages()) noms.push_back(l.nom);
  // Letter case is ignored: "Italian Pharmacode" comes before "ITF 14".
  std::stable_sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  for (const QString& nom : noms) menu.enfants.push_back({nom, {}, {}});
  return menu;
}

item_menu sous_menu_famille() { return construit(arbre_famille()); }

item_menu sous_menu_usage() { return construit(arbre_usage()); }

item_menu sous_menu_recherche() {
  item_menu menu{QStringLiteral("choisir par mot-clef"), {}, {}};
  const std::vector<std::pair<QString, QString>>& t = table_recherche();
  for (std::size_t debut = 0; debut < t.size();) {
    std::size_t fin = debut + 1;
    while (fin < t.size() && t[fin].first == t[debut].first) ++fin;
    if (fin - debut == 1) {
      menu.enfants.push_back({t[debut].first, t[debut].second, {}});
    } else {
      item_menu titre{t[debut].first, {}, {}};
      for (std::size_t i = debut; i < fin; ++i) {
        titre.enfants.push_back({t[i].second, t[i].second, {}});
      }
      menu.enfants.push_back(std::move(titre));
    }
    debut = fin;
  }
  return menu;
}

item_menu menu_codage() {
  item_menu racine;
  racine.enfants = {sous_menu_nom(), sous_menu_famille(), sous_menu_usage(), sous_menu_recherche()};
  return racine;
}

std::int64_t indice_choix(const item_menu& choix) {
  const QString nom = indice_nom_codage(choix.titre) >= 0 ? choix.titre : choix.tag;
  return indice_nom_codage(nom);
}

}  // namespace pages
