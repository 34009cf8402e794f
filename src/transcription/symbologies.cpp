/*
 * Keeps the catalogue of symbologies as one compile-time table and runs transcriptions from it. A
 * row joins what is displayed (name, picture, notes, help page) to what drives the work: encoder,
 * check-character rule, fonts and accepted lengths. fiche reaches a row by arithmetic on the
 * symbology's number, which holds because a compile-time check keeps the rows in code order.
 * transcrit takes that row, lets its encoder fill the output, then empties the fields that the
 * check-character rule, an error or the caller's request rules out. The table is constant, so
 * these functions share no changing state.
 */
#include "transcription/symbologies.h"

#include <utility>

#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// Notes shown under the example pictures of the catalogue.
constexpr std::string_view note_A =
    "Ne prêtez pas attention, à ce stade, aux dimensions ni à la légende de cet exemple\u00A0!";
constexpr std::string_view note_B =
    "Ne prêtez pas attention, à ce stade, aux dimensions de cet exemple\u00A0!";
// The widest warning, for Code 39, both 2 of 5 codes and Code S. Their data has no fixed length,
// so the number of bars and characters in the picture says nothing about the symbol a user will
// get.
constexpr std::string_view note_D =
    "Ne prêtez pas attention, à ce stade, aux dimensions ni au nombre de barres, ni au nombre de caractères, ni à la légende de cet exemple\u00A0!";
// Worded in the plural, unlike the other notes, so it suits rows whose picture shows several
// examples: CIP 39, PZN and CIP 128.
constexpr std::string_view note_E =
    "Ne prêtez pas attention, à ce stade, aux dimensions ni aux chiffres de ces exemples\u00A0!";
// Used by the ITF 14 row alone, because it also explains the black frame around that symbol. It
// leaves out "à ce stade", which the other notes contain.
constexpr std::string_view note_F =
    "Ne prêtez pas attention aux dimensions de cet exemple\u00A0! Le cadre noir est théoriquement obligatoire car il améliore beaucoup la sécurité, mais il n'est pas toujours présent.";
// Used by the optimised Code 128 row alone. It speaks of the bars but not of the legend, and that
// row's text says the codage does not work with the legended fonts.
constexpr std::string_view note_G =
    "Ne prêtez pas attention, à ce stade, aux dimensions ni au nombre de barres de cet exemple\u00A0!";

// The use of both compact numeric symbologies (interleaved 2 of 5 and Code S).
constexpr std::string_view usage_nombres_compacts =
    "Marquage de nombres avec largeur de symbole réduite. La sécurité est faible lorsque le lecteur est manipulé à la main ; elle peut-être augmentée par l'ajout d'un caractère de contrôle ou par le contrôle du nombre de caractères après lecture.";

// The value lengths the single page lets through.
constexpr std::int64_t longueurs_ean_13[] = {12, 13, 14, 15, 17, 18};
// Built like the Ean 13 list: the number without or with its check digit (7, 8), then the same two
// with a 2-digit extension (9, 10) or a 5-digit one (12, 13). The six sums are all different, so
// the length alone tells which case was typed: 9 can only be 7 + 2, a number without its check
// digit. 11 fits no combination and is absent.
constexpr std::int64_t longueurs_ean_8[] = {7, 8, 9, 10, 12, 13};
// Same pattern from a base of 11 digits, or 12 with the check digit: 11 + 2 = 13, 12 + 2 = 14, 11
// + 5 = 16 and 12 + 5 = 17. 15 matches nothing.
constexpr std::int64_t longueurs_upc_a[] = {11, 12, 13, 14, 16, 17};
// Same pattern from a base of 6 digits, or 7 with the check digit, which leaves out 10. Lengths 11
// and 12 are also in the Upc-A list with another meaning: here 11 is 6 digits plus a 5-digit
// extension, there it is a whole number without its check digit. A length can therefore be
// interpreted only once the symbology is known.
constexpr std::int64_t longueurs_upc_e[] = {6, 7, 8, 9, 11, 12};
// Only the long form of the CIP number: 12 digits when the check character is still to be added,
// 13 when it is to be verified. The short form of 6 or 7 digits belongs to CIP 39 and CIP HR.
constexpr std::int64_t longueurs_cip_128[] = {12, 13};
// 13 digits lack the check digit and 14 include it. The same 13 digits mean something else under
// Ean 13, where the thirteenth is the check digit. No extension is provided for, so nothing longer
// is listed.
constexpr std::int64_t longueurs_itf_14[] = {13, 14};
// Both forms of the CIP number, each without and with its check character: 6 or 7, and 12 or 13.
// This is the CIP HR list followed by the CIP 128 list, so a change to either form concerns two
// lists.
constexpr std::int64_t longueurs_cip_39[] = {6, 7, 12, 13};
// The short form only: with 6 digits the check character is added, with 7 it is verified.
constexpr std::int64_t longueurs_cip_hr[] = {6, 7};
// These lengths do not separate values with and without a check character, since this row's rule
// is regle_controle::aucun. They separate two ways of writing the same reference: 6 characters
// when compressed, 9 digits when not, or 10 when the letter "A" stands in front. The letter counts
// towards the length.
constexpr std::int64_t longueurs_italian_pharmacode[] = {6, 9, 10};
// 6 digits without the check character, 7 with it; a value of 8 characters is let through as well.
// Rows that need no list put {} in its place. An empty list does not mean that every number of
// digits suits the symbology: the PZN and ISBN rows have one, yet their texts restrict the digits
// and also accept optional letters and signs around them.
constexpr std::int64_t longueurs_apb[] = {6, 7, 8};

// clang-format off
constexpr std::array<fiche_symbologie, nombre_symbologies> table_symbologies{{
    {symbologie::ean_13, "Ean 13", {}, transcrit_ean13,
     option_speciale::aucune, regle_controle::ajoute_ou_verifie, gabarit_polices::ean,
     expressions_symboliques::aucune, cas_particulier::aucun,
     {detail::oui, detail::oui, detail::oui},
     {"Ean", legendes_polices::ean, {'N', 'L', 'R', 'G'}, corps_ean_avec_legende, corps_ean_sans_legende},
     longueurs_ean_13, 0, {14, 106, 95}, false,
     1, glyphes_delimiteurs::ean,
     0, "ean_13.png", "utiliser/codages/codage_ean.html", note_A,
     "Marquage du numéro d'identification mondiale sur les produits de grande distribution, ainsi que sur les médicaments sauf en France, Allemagne, Italie et Belgique.\rMarquage du numéro ISSN sur les périodiques.\rPour le marquage du numéro ISBN sur les livres, utilisez plutôt le codage ISBN.",
     "13 chiffres incluant un caractère de contrôle en 13ème position.\rUne extension de 2 ou 5 chiffres peut être ajoutée pour coder 15 ou 18 chiffres.\rLe chiffre de contrôle sera contrôlé ou inséré avant génération du code-barres, aussi vous pouvez saisir 12, 13, 14, 15, 17 ou 18 chiffres."},
    {symbologie::ean_8, "Ean 8", {}, transcrit_ean8,
     option_speciale::aucune, regle_controle::ajoute_ou_verifie, gabarit_polices::ean,
     expressions_symboliques::aucune, cas_particulier::aucun,
     {detail::oui, detail::oui, detail::oui},
     {"Ean", legendes_polices::ean, {'N', 'L', 'R', 'G'}, corps_ean_avec_legende, corps_ean_sans_legende},
     longueurs_ean_8, 0, {9, 74, 67}, false,
     1, glyphes_delimiteurs::ean,
     2, "ean_8.png", "utiliser/codages/codage_ean.html#8", note_A,
     "Marquage du numéro d'identification mondiale sur les produits de grande distribution, lorsque la place manque pour un symbole Ean 13.",
     "8 chiffres incluant un caractère de contrôle en 8ème position.\rUne extension de 2 ou 5 chiffres peut être ajoutée pour coder 10 ou 13 chiffres.\rLe chiffre de contrôle sera contrôlé ou inséré avant génération du code-barres, aussi vous pouvez saisir 7, 8, 9, 10, 12 ou 13 chiffres."},
    {symbologie::code_39, "Code 39", {}, transcrit_code39,
     option_speciale::start_stop_code39, regle_controle::facultatif, gabarit_polices::courant,
     expressions_symboliques::aucune, cas_particulier::aucun,
     {detail::si_controle, detail::si_controle, detail::oui},
     {"C39", legendes_polices::deux, {'N', 'L', 'L', 0}, corps_avec_legende, corps_sans_legende},
     {}, 0, {}, false,
     2, glyphes_delimiteurs::aucun,
     4, "c39.png", "utiliser/codages/codage_c39.html", note_D,
     "Codage le plus simple d'emploi assurant une très bonne sécurité.\rConseillé en gestion interne et en l'absence de minuscules, de signes spécifiques ou de cahier des charges contraignant.",
     "Information de taille quelconque composée de chiffres, de majuscules et de signes espace, dollar, pourcentage, plus, moins, point et division."},
    {symbologie::upc_a, "Upc-A", {}, transcrit_upca,
     option_speciale::aucune, regle_controle::ajoute_ou_verifie, gabarit_polices::upc,
     expressions_symboliques::aucune, cas_particulier::aucun,
     {detail::oui, detail::oui, detail::oui},
     {"Upc", legendes_polices::factice, {0, 'L', 0, 0}, corps_ean_avec_legende, corps_ean_avec_legende},
     longueurs_upc_a, 0, {13, 104, 104}, false,
     23, glyphes_delimiteurs::ponctuation,
     8, "upc_a.png", "utiliser/codages/codage_upc.html", note_B,
     "Marquage du numéro d'identification américain sur les produits grand public et les médicaments, pour distribution aux USA et au Canada.",
     "12 chiffres incluant un caractère de contrôle en 12ème position.\rUne extension de 2 ou 5 chiffres peut être ajoutée pour coder 14 ou 17 chiffres.\rLe chiffre de contrôle sera contrôlé ou inséré avant génération du code-barres, aussi vous pouvez saisir 11, 12, 13, 14, 16 ou 17 chiffres."},
    {symbologie::upc_e, "Upc-E", {}, transcrit_upce,
     option_speciale::aucune, regle_controle::ajoute_ou_verifie, gabarit_polices::upc,
     expressions_symboliques::aucune, cas_particulier::aucun,
     {detail::oui, detail::oui, detail::oui},
     {"Upc", legendes_polices::factice, {0, 'L', 0, 0}, corps_ean_avec_legende, corps_ean_avec_legende},
     longueurs_upc_e, 0, {8, 60, 60}, false,
     23, glyphes_delimiteurs::ponctuation,
     9, "upc_e.png", "utiliser/codages/codage_upc.html#E", note_B,
     "Marquage du numéro d'identification américain sur les produits grand public et les médicaments, pour distribution aux USA et au Canada, lorsque la place manque pour un symbole Upc-A.",
     "7 chiffres incluant un caractère de contrôle en 7ème position.\rUne extension de 2 ou 5 chiffres peut être ajoutée pour coder 9 ou 12 chiffres.\rLe chiffre de contrôle sera contrôlé ou inséré avant génération du code-barres, aussi vous pouvez saisir 6, 7, 8, 9, 11 ou 12 chiffres."},
    {symbologie::code_2de5_non_entrelace, "Code 2/5 non entrelacé", {}, transcrit_2de5_non_entrelace,
     option_speciale::aucune, regle_controle::facultatif, gabarit_polices::courant,
     expressions_symboliques::aucune, cas_particulier::aucun,
     {detail::si_controle, detail::si_controle, detail::si_controle},
     {"S25", legendes_polices::deux, {'N', 'L', 0, 0}, corps_avec_legende, corps_sans_legende},
     {}, 0, {}, false,
     11, glyphes_delimiteurs::aucun,
     10, "c25ne.png", "utiliser/codages/codage_ne25.html", note_D,
     "Codage aisé de nombre avec sécurité réduite. La sécurité peut-être augmentée par l'ajout d'un caractère de contrôle ou par le contrôle du nombre de caractères après lecture.",
     "Nombre de taille quelconque."},
    {symbologie::code_2de5_entrelace, "Code 2/5 entrelacé", {}, transcrit_2de5_entrelace,
     option_speciale::aucune, regle_controle::facultatif, gabarit_polices::courant,
     expressions_symboliques::aucune, cas_particulier::aucun,
     {detail::si_controle, detail::oui, detail::oui},
     {"E25", legendes_polices::deux, {'N', 'L', 0, 0}, corps_avec_legende, corps_sans_legende},
     {}, 0, {}, true,
     9, glyphes_delimiteurs::ponctuation,
     11, "c25e.png", "utiliser/codages/codage_e25.html", note_D,
     usage_nombres_compacts,
     "Information composée finalement de chiffres en nombre pair quelconque. Lorsque le nombre de chiffres\u00A0:\n- est impair sans demande d'ajout d'un caractère de contrôle\u00A0;\n- est pair avec demande d'ajout d'un caractère de contrôle\u00A0;\nun zéro est automatiquement ajouté à gauche et un message de signalement est généré."},
    {symbologie::code_128_optimise, "Code 128 jeux A, B et C optimisés", "Code 128", transcrit_code128_optimise,
     option_speciale::fins_de_ligne, regle_controle::interieur, gabarit_polices::courant,
     expressions_symboliques::code_128_optimise, cas_particulier::aucun,
     {detail::non, detail::oui, detail::oui},
     {"C128", legendes_polices::ajoutable, {'N', 0, 0, 0}, corps_avec_legende, corps_sans_legende},
     {}, 0, {}, false,
     36, glyphes_delimiteurs::tous,
     15, "c128_o.png", "utiliser/codages/codage_c128.html", note_G,
     "Codage d'informations très diverses, avec optimisation de la largeur du symbole par mixage des jeux A, B et C.\rCe codage n'est pas compatible avec les polices légendées. Lorsqu'une légende est souhaitée, elle devra être obtenue par une deuxième ligne de texte.\rTrès bonne sécurité. Choix recommandé.",
     "Information composée d'un nombre quelconque de chiffres, majuscules et minuscules, signes et caractères de contrôle d'ordre ASCII compris entre 0 et 127, dont tabulation et changement_de_ligne, ainsi que caractères de fonction FNC1 à FNC4."},
    {symbologie::code_128_jeu_a, "Code 128 jeu A seulement", "Code 128 A", transcrit_code128_jeu_a,
     option_speciale::fins_de_ligne, regle_controle::interieur, gabarit_polices::courant,
     expressions_symboliques::code_128_jeu_a, cas_particulier::aucun,
     {detail::non, detail::oui, detail::oui},
     {"C128", legendes_polices::deux, {'N', 'A', 0, 0}, corps_avec_legende, corps_sans_legende},
     {}, 0, {}, false,
     13, glyphes_delimiteurs::tous,
     16, "c128_a.png", "utiliser/codages/codage_c128.html#ABC", note_A,
     "Codage d'informations alphanumériques diverses, avec caractères de contrôle d'ordre inférieur à Ascii 32 mais sans optimisation de longueur ou respect d'un cahier des charges imposant le jeu A.\rTrès bonne sécurité.",
     "Information de taille quelconque composée de chiffres, majuscules, signes d'ordre ASCII compris entre 32 et 95, caractères de contrôle d'ordre ASCII compris entre 0 et 31, caractères de fonction FNC1 à FNC4."},
    {symbologie::code_128_jeu_b, "Code 128 jeu B seulement", "Code 128 B", transcrit_code128_jeu_b,
     option_speciale::aucune, regle_controle::interieur, gabarit_polices::courant,
     expressions_symboliques::code_128_jeu_b, cas_particulier::aucun,
     {detail::non, detail::oui, detail::oui},
     {"C128", legendes_polices::deux, {'N', 'B', 0, 0}, corps_avec_legende, corps_sans_legende},
     {}, 0, {}, false,
     14, glyphes_delimiteurs::ponctuation,
     17, "c128_b.png", "utiliser/codages/codage_c128.html#ABC", note_A,
     "Codage d'informations alphanumériques diverses sans optimisation de longueur, ou respect d'un cahier des charges imposant le jeu B.\rTrès bonne sécurité.",
     "Information composée d'un nombre quelconque de chiffres, de majuscules et de minuscules, de signes et caractères de contrôle d'ordre ASCII compris entre 32 et 127 et de caractères de fonction FNC1 à FNC4."},
    {symbologie::code_128_jeu_c, "Code 128 jeu C seulement", "Code 128 C", transcrit_code128_jeu_c,
     option_speciale::aucune, regle_controle::interieur, gabarit_polices::courant,
     expressions_symboliques::code_128_jeu_c, cas_particulier::aucun,
     {detail::non, detail::oui, detail::oui},
     {"C128", legendes_polices::deux, {'N', 'C', 0, 0}, corps_avec_legende, corps_sans_legende},
     {}, 0, {}, false,
     15, glyphes_delimiteurs::ponctuation,
     18, "c128_c.png", "utiliser/codages/codage_c128.html#ABC", note_A,
     "Obtention de symboles numériques compressés, légendés ou non, ou respect d'un cahier des charges imposant le jeu C.\rNuméros RPPS, FINESS ou AM sur ordonnances françaises, sécurisées ou non (police recommandée C128T24C).\rTrès bonne sécurité.",
     "Information composée d'un nombre quelconque de chiffres et de caractères de fonction FNC1.\n\nPour utiliser le seul jeu C, les nombres doivent être composés d'un nombre pair de chiffres ; si l'un de ces nombres est impair, le dernier chiffre de ce nombre sera exprimé en jeu B.\n\nLes caractères FNC1 devront être saisis sous l'une des deux formes «\u00A0§§1\u00A0» ou «\u00A0Ü\u00A0» (U majuscule trema de code ANSI 220)."},
    {symbologie::ean_128, "Ean 128 - GS1 128", {}, transcrit_gs1_128,
     option_speciale::identifiants_gs1, regle_controle::interieur, gabarit_polices::ean_128,
     expressions_symboliques::ean_128, cas_particulier::aucun,
     {detail::non, detail::oui, detail::oui},
     {"Ean128", legendes_polices::a_ajouter, {'N', 0, 0, 0}, corps_ean_128, corps_ean_128},
     {}, 3, {}, false,
     37, glyphes_delimiteurs::ponctuation,
     19, "c128_ean_GS1.png", "utiliser/codages/codage_gs1_128.html", note_B,
     "Marquage de différentes informations sur des sur-emballages de produits de grande consommation, par exemple :\r- numéros d'expédition\u00A0;\r- numéro de lot\u00A0;\r- date de production\u00A0;\r- date limite de vente, etc\u00A0;\rsur carton d'expédition, palettes ou containers.",
     "Une ou plusieurs informations élémentaires composées chacunes de :\n- 2 à 4 chiffres identifiant le type d'information, ces chiffres étant souvent représentés entre parenthèses\u00A0;\n- un nombre prédéterminé ou non de chiffres et/ou de caractères d'ordre Ascii compris entre 32 et 126 (majuscules, minuscules, signes).\n\nLes caractères de fonction «\u00A0FNC1\u00A0» nécessaires à la structuration du message sont automatiquement ajoutés par ce logiciel."},
    {symbologie::itf_14, "ITF 14", {}, transcrit_itf14,
     option_speciale::aucune, regle_controle::ajoute_ou_verifie, gabarit_polices::itf_14,
     expressions_symboliques::aucune, cas_particulier::aucun,
     {detail::oui, detail::oui, detail::oui},
     {"Itf", legendes_polices::a_ajouter, {'N', 0, 0, 0}, corps_itf_14, corps_itf_14},
     longueurs_itf_14, 0, {}, false,
     32, glyphes_delimiteurs::ponctuation,
     12, "c25e_itf.png", "utiliser/codages/codage_itf.html", note_F,
     "Marquage d'un numéro «\u00A0Ean 14\u00A0» sur un sur-emballage de produits de grande consommation (carton d'expédition, palette, container, etc)",
     "Nombre de 14 chiffres composé de\u00A0:\r- 1 chiffre d'extension du numéro de produit\u00A0;\r- 12 chiffres constitutifs du numéro de produit\u00A0;\r- 1 chiffre-caractère de contrôle. Ce chiffre sera soit ajouté, soit vérifié avant génération du symbole.\rVous pouvez donc saisir 13 ou 14 chiffres."},
    {symbologie::codabar, "Codabar", {}, transcrit_codabar,
     option_speciale::start_stop_codabar, regle_controle::facultatif, gabarit_polices::courant,
     expressions_symboliques::aucune, cas_particulier::aucun,
     {detail::si_controle, detail::oui, detail::oui},
     {"Cod", legendes_polices::deux, {'N', 'L', 'L', 0}, corps_avec_legende, corps_sans_legende},
     {}, 0, {}, false,
     6, glyphes_delimiteurs::aucun,
     21, "codabar.png", "utiliser/codages/codage_codabar.html", note_A,
     "Anciennement utilisé dans les industries du sang, du transport et de la photographie, ainsi qu'en gestion interne.",
     "Information composée d'un nombre quelconque de chiffres et de signes dollar, plus, moins, point, double-point et division.\rPermet également le choix des caractères start et stop parmi les 4 lettres A, B, C et D."},
    {symbologie::msi, "MSI", {}, transcrit_msi,
     option_speciale::aucune, regle_controle::facultatif, gabarit_polices::courant,
     expressions_symboliques::aucune, cas_particulier::aucun,
     {detail::si_controle, detail::si_controle, detail::si_controle},
     {"Msi", legendes_polices::deux, {'N', 'L', 0, 0}, corps_avec_legende, corps_sans_legende},
     {}, 0, {}, false,
     7, glyphes_delimiteurs::aucun,
     22, "msi.png", "utiliser/codages/codage_msi.html", note_A,
     "Codage aisé de nombre avec sécurité très réduite. La sécurité peut-être augmentée par l'ajout d'un ou deux caractères de contrôle ou par le contrôle du nombre de caractères après lecture.",
     "Information composée d'un nombre quelconque de chiffres."},
    {symbologie::code_s, "Code S", {}, transcrit_code_s,
     option_speciale::aucune, regle_controle::facultatif, gabarit_polices::courant,
     expressions_symboliques::aucune, cas_particulier::aucun,
     {detail::si_controle, detail::si_controle, detail::si_controle},
     {"E25", legendes_polices::deux, {'N', 'L', 0, 0}, corps_avec_legende, corps_sans_legende},
     {}, 0, {}, false,
     10, glyphes_delimiteurs::ponctuation,
     13, "cs.png", "utiliser/codages/codage_code_s.html", note_D,
     usage_nombres_compacts,
     "Nombre de taille quelconque."},
    {symbologie::cip_39, "CIP 39", {}, transcrit_cip39,
     option_speciale::aucune, regle_controle::ajoute_ou_verifie, gabarit_polices::courant,
     expressions_symboliques::aucune, cas_particulier::cip_7,
     {detail::oui, detail::oui, detail::oui},
     {"C39", legendes_polices::factice, {0, 'L', 0, 0}, corps_avec_legende, corps_sans_legende},
     longueurs_cip_39, 0, {}, false,
     21, glyphes_delimiteurs::aucun,
     5, "c39_cip.png", "utiliser/codages/codage_cip39.html", note_E,
     "Marquage du numéro d'autorisation de mise sur le marché «\u00A0AMM\u00A0» sur les emballages de médicaments français.",
     "7 chiffres ou 13 chiffres incluant un caractère de contrôle spécifique en dernière position.\nCe caractère de contrôle sera contrôlé ou ajouté avant génération du code-barres.\nVous pouvez donc saisir 6 ou 7 ou 12 ou 13 chiffres."},
    {symbologie::cip_hr, "CIP HR", {}, transcrit_cip_hr,
     option_speciale::aucune, regle_controle::ajoute_ou_verifie, gabarit_polices::courant,
     expressions_symboliques::aucune, cas_particulier::cip_7,
     {detail::oui, detail::oui, detail::oui},
     {"E25", legendes_polices::factice, {'N', 'L', 0, 0}, corps_avec_legende, corps_sans_legende},
     longueurs_cip_hr, 0, {}, false,
     28, glyphes_delimiteurs::ponctuation,
     14, "cs_ciphr.png", "utiliser/codages/codage_ciphr.html", note_B,
     "Marquage du numéro d'autorisation de mise sur le marché «\u00A0AMM\u00A0» sur les emballages de médicaments français, lorsque la place manque pour utiliser un symbole CIP 39.",
     "7 chiffres incluant un caractère de contrôle spécifique en dernière position.\nCe caractère de contrôle sera contrôlé ou ajouté avant génération du code-barres.\nVous pouvez donc saisir 6 ou 7 chiffres."},
    {symbologie::pzn, "PZN", {}, transcrit_pzn,
     option_speciale::pzn, regle_controle::ajoute_ou_verifie, gabarit_polices::courant,
     expressions_symboliques::aucune, cas_particulier::pzn,
     {detail::oui, detail::oui, detail::oui},
     {"C39", legendes_polices::a_ajouter, {'N', 0, 0, 0}, corps_avec_legende, corps_sans_legende},
     {}, 0, {}, false,
     22, glyphes_delimiteurs::aucun,
     6, "c39_pzn.png", "utiliser/codages/codage_pzn.html", note_E,
     "Codage du «\u00A0Pharma Zentral Nummer\u00A0» sur les emballages de médicaments allemands.",
     "PZN8 : 8 chiffres dont un caractère de contrôle spécifique en 8ème position, précédés par un signe moins, évolution du codage à utiliser à compter du 1er janvier 2013.\r\rPZN7 : 7 chiffres dont un caractère de contrôle spécifique en 7ème position, précédés par un signe moins, codage original utilisé jusqu'au 31 décembre 2012. Un vieux nombre PZN7 peut être transformé en  nouveau nombre PZN8 par l'ajout d'un zéro à sa gauche.\r\rLe caractère de contrôle sera vérifié ou ajouté avant codage, ainsi que le signe moins.\r\rDes lettres «\u00A0PZN\u00A0», présentes dans la légende, ne sont pas intégrées aux barres.\r\rVous pouvez saisir dans Quorvine :\r- PZN8 : 7 ou 8 chiffres ;\r- PZN7 : 6 ou 7 chiffres ;\rprécédés ou non des lettres «\u00A0PZN\u00A0» et du signe moins.\r\r"},
    {symbologie::isbn, "ISBN", {}, transcrit_isbn,
     option_speciale::isbn, regle_controle::ajoute_ou_verifie, gabarit_polices::ean,
     expressions_symboliques::aucune, cas_particulier::entete_isbn,
     {detail::oui, detail::oui, detail::oui},
     {"Ean", legendes_polices::ean, {'N', 'L', 'R', 'G'}, corps_ean_avec_legende, corps_ean_sans_legende},
     {}, 0, {14, 106, 95}, false,
     18, glyphes_delimiteurs::aucun,
     1, "ean_isbn.png", "utiliser/codages/codage_isbn.html", note_B,
     "Marquage du numéro ISBN sur couvertures de livre.\rISBN = International Standard Book Number.",
     "13 chiffres se décomposant comme suit :\n- un entête composé de 3 chiffres 978 ou 979\u00A0;\n- 9 chiffres composant le numéro du livre, identiques aux 9 premiers chiffres d'un ancien numéro ISBN de 10 chiffres\u00A0;\n- 1 chiffre de contrôle calculé selon la formule Ean13.\n\nSi  9 ou 10 chiffres sont saisis, l'entête 978 ou 979 sera automatiquement ajoutée pour autant que sa valeur par défaut ait été définie dans l'onglet des options de transcription.\n\nSi 10 chiffres sont saisis, le 10ème sera vérifié en tant qu'ancien caractère de contrôle ISBN (chiffre ou lettre X), puis retiré.\n\nSi 12 ou 13 chiffres sont saisis, les 3 premiers seront vérifiés 978 ou 979.\n\nSi 13 chiffres sont saisis, le 13ème sera vérifié en tant que nouveau caractère de contrôle Ean 13, sinon il sera automatiquement ajouté.\n\nVous pouvez donc saisir :\n-\u00A0soit un ancien numéro ISBN de 9 ou 10 caractères, pour autant que vous ayez sélectionné au préalable l'option d'entête 978 ou 979\u00A0;\n- soit un nouveau numéro ISBN commençant par 978 ou 979, avec ou sans 13ème caractère de contrôle.\n\nDe plus, ces chiffres peuvent être précédés des lettres «\u00A0ISBN\u00A0», suivies ou non d'un espace, et être séparés par des signes «\u00A0moins » ou «\u00A0tiret\u00A0»."},
    {symbologie::italian_pharmacode, "Italian Pharmacode", {}, transcrit_italian_pharmacode,
     option_speciale::aucune, regle_controle::aucun, gabarit_polices::courant,
     expressions_symboliques::aucune, cas_particulier::italian_pharmacode,
     {detail::non, detail::oui, detail::oui},
     {"C39", legendes_polices::a_ajouter, {'N', 0, 0, 0}, corps_avec_legende, corps_sans_legende},
     longueurs_italian_pharmacode, 0, {}, false,
     22, glyphes_delimiteurs::aucun,
     7, "c39_ital.png", "utiliser/codages/codage_italian_pharmacode.html", note_B,
     "Marquage de la référence sur les emballages de médicaments italiens.",
     "6 chiffres ou lettres majuscules sauf A, E, I et O.\rAprès décompression par un lecteur code-barres, cette information fournit 9 chiffres.\rDans la légende, ces 9 chiffres doivent être précédés de la lettre «\u00A0A\u00A0».\rDans Quorvine, vous pouvez saisir l'information comprimée (6 caractères) ou non (9 chiffres, avec ou sans la lettre «\u00A0A\u00A0» devant)."},
    {symbologie::apb, "APB", {}, transcrit_apb,
     option_speciale::aucune, regle_controle::ajoute_ou_verifie, gabarit_polices::courant,
     expressions_symboliques::aucune, cas_particulier::aucun,
     {detail::oui, detail::oui, detail::oui},
     {"Msi", legendes_polices::a_ajouter, {'N', 'L', 0, 0}, corps_avec_legende, corps_sans_legende},
     longueurs_apb, 0, {}, false,
     7, glyphes_delimiteurs::aucun,
     23, "msi_apb.png", "utiliser/codages/codage_msi_apb.html", note_B,
     "Marquage de la référence APB, également connu sous le nom CNK, sur les emballages de médicaments belges.\rAPB = Association Pharmaceutique Belge.\rCNK = Code National Kode.",
     "7 chiffres dont 1 caractère de contrôle «\u00A0modulo\u00A010\u00A0» en dernière position.\rCe caractère de contrôle sera vérifié ou ajouté avant la transcription, aussi vous pouvez taper 6 ou 7 chiffres.\rLa légende se présente de différentes manières, par exemples :\r- les 3 premiers chiffres, un signe moins puis les 3 chiffres suivants ;\r- les 4 premiers chiffres, un signe moins puis les 3 derniers chiffres."},
    {symbologie::cip_128, "CIP 128", {}, transcrit_cip128,
     option_speciale::aucune, regle_controle::ajoute_ou_verifie, gabarit_polices::courant,
     expressions_symboliques::aucune, cas_particulier::aucun,
     {detail::oui, detail::oui, detail::oui},
     {"C128", legendes_polices::deux, {'N', 'C', 0, 0}, corps_avec_legende, corps_sans_legende},
     longueurs_cip_128, 0, {}, false,
     15, glyphes_delimiteurs::ponctuation,
     20, "c128_cip.png", "utiliser/codages/codage_cip128.html", note_E,
     "Marquage du numéro d'autorisation de mise sur le marché «\u00A0AMM\u00A0» sur les emballages de médicaments français.  ",
     "13 chiffres incluant un caractère de contrôle spécifique en dernière position.\nCe caractère de contrôle sera contrôlé ou ajouté avant génération du code-barres.\nVous pouvez donc saisir 12 ou 13 chiffres."},
}};
// clang-format on

constexpr bool table_en_ordre() {
  // Runs while compiling, over the whole array rather than over the rows written out, because the
  // array's size comes from nombre_symbologies. Adding a symbology therefore takes a new
  // enumerator, a new count and a new row in the matching place.
  for (std::size_t i = 0; i < table_symbologies.size(); ++i) {
    // Row i must carry the number of the first symbology plus i. Code 39 sits at index 2, so its
    // number must be the first one plus 2; if the Ean 13 and Ean 8 rows were swapped, index 0
    // would already differ and the check would stop there. The cast makes i signed before the
    // addition, so that both sides are compared as signed numbers.
    if (numero(table_symbologies[i].code) != numero(premiere_symbologie) + std::int64_t(i))
      return false;
  }
  // Reached only when no row differs, which also proves that the numbers follow one another
  // without gap or duplicate.
  return true;
}
// Makes a misplaced row a compile error; without it, fiche would silently return another
// symbology's row, and transcrit would run the wrong encoder. Only the code column is verified.
// The encoders share one function type, so a row with the right code but a neighbour's encoder,
// font name or text still compiles, and those columns have to be compared by eye when a row is
// copied to make a new one.
static_assert(table_en_ordre(), "one row per symbology, in code order");

}  // namespace

// Gives a view of the table itself, without copying it. The table has static storage, so the view
// and references to its rows stay valid as long as the program runs. The number of rows is part of
// the return type, so a table of another size would not convert to it. Walking the view visits the
// symbologies in code order, the order of the rows, which is not the order of the example
// pictures' subjects or of the names.
std::span<const fiche_symbologie, nombre_symbologies> symbologies() { return table_symbologies; }

// Finds a row in constant time, without searching. The argument must be one of the catalogue's
// symbologies, since nothing is tested here: a number that comes from settings or a file has to be
// converted first with symbologie_depuis_numero, as chaine_speciale_selon_options does, and its
// empty answer handled. The row is returned by reference to the constant table, so it can be kept,
// compared by address and read at any time, but not altered.
const fiche_symbologie& fiche(symbologie s) {
  // The subtraction turns a symbology number into an index from 0: Ean 13 gives 0, Ean 8 gives 1
  // and Code 39 gives 2. A number below the first would give a negative difference, which the cast
  // to an unsigned type turns into a huge index, hence the precondition above.
  return table_symbologies[static_cast<std::size_t>(numero(s) - numero(premiere_symbologie))];
}

// Transcribes one value, with the same clean-up whatever the encoder, so that encoders need not
// each apply these rules. After an error, resultat, reelle, legende and checksum are all empty and
// code_erreur says why. Without error, a caller that set resultat_seul gets resultat and finds the
// other three empty. Otherwise all four keep what the encoder wrote, except checksum for
// symbologies whose rule excludes it. Callers should test code_erreur rather than an empty
// resultat.
void transcrit(symbologie s, const entree_transcription& entree, resultat_transcription& sortie) {
  const fiche_symbologie& f = fiche(s);
  // The encoder is the function stored in the row, so no switch on the symbology is needed here.
  // It must run before the tests below, which read the code_erreur it leaves and erase part of
  // what it wrote. The output object reaches it just as the caller passed it, since nothing is
  // reset first.
  f.encodeur(entree, sortie);
  // Concerns six rows: the four Code 128 variants and Ean 128, whose check character is internal
  // to the symbol, and Italian Pharmacode, which has none. The same six rows have detail::non as
  // their first detail value, so keep the two in step when adding a row. CIP 128 is not among them
  // although it uses the C128 fonts: its rule is ajoute_ou_verifie, so its own check character is
  // kept. Facultatif rows also keep what the encoder wrote.
  if (f.controle == regle_controle::interieur || f.controle == regle_controle::aucun) {
    sortie.checksum.clear();
  }
  // An encoder may have written part of the string before it met the error; emptying it prevents
  // an incomplete symbol from being printed. code_erreur is left as it is, since the caller needs
  // it.
  if (sortie.code_erreur != 0) sortie.resultat.clear();
  // resultat is not touched in this block, because resultat_seul alone must leave it intact; the
  // error case has already emptied it on the line above.
  if (sortie.code_erreur != 0 || entree.resultat_seul) {
    sortie.reelle.clear();
    sortie.legende.clear();
    // Needed for the rows that skipped the first clearing, such as Ean 13. For Code 128 the field
    // is already empty, and clearing it again changes nothing.
    sortie.checksum.clear();
  }
}

}  // namespace transcription
