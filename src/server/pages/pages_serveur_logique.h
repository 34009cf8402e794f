// What the two server set-up pages compute, without widgets: the encoding and line-end rows of
// the client programming page and which pairs go together, the check of the typed values, the
// sample instruction file and the sample command lines (through the server's own encoders and
// parameter word), the path texts handed to programmers, the outcome of a test run in words, and
// the rows of the server settings page's two menus with the settings they stand for.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "encodings/encodages.h"
#include "server/etat_serveur.h"
#include "server/textes_serveur.h"

namespace serveur::pages {

// --- Encoding and line end -----------------------------------------------------------------

// The eight rows of the encoding list, in order, each with the encoding it names.
struct ligne_encodage {
  QString texte;
  encodages::encodage_fichier encodage;
};
const QList<ligne_encodage>& lignes_encodage();
// The encoding of a row's text; nothing for any other text.
std::optional<encodages::encodage_fichier> encodage_selon_texte(const QString& texte);

// The five rows of the line-end list, in order, with their tags ("1310", "10", "13", "2028",
// "2029").
struct ligne_fin_de_ligne {
  QString texte;
  QString tag;
};
const QList<ligne_fin_de_ligne>& lignes_fin_de_ligne();
// The line end of a tag: "1310" CR LF, "2028" U+2028, "2029" U+2029, "10" LF, "13" CR; empty for
// another tag.
QString fin_de_ligne_selon_tag(const QString& tag);

// Whether line-end row `ligne` is offered with the encoding row `encodage`: Windows Latin 1
// takes CR LF alone, Mac Roman LF or CR, the Unicode rows all five.
bool fin_ligne_offerte(const QString& encodage, int ligne);
// The line-end row after the user chose `encodage` while row `ligne` was selected.
int fin_ligne_apres_encodage(const QString& encodage, int ligne);

// --- The typed values ----------------------------------------------------------------------

// The text cut at every line end (CR, LF or CR LF); an empty text gives one empty line.
QStringList coupe_lignes(const QString& texte);

// The text put into the values area when it is refused, and the message that says why.
QString invite_saisie();
QString message_saisie_absente();
// The question asked before several lines are taken as several values, for the symbologies that
// can encode a line end.
QString question_multilignes();
inline const QString clef_question_multilignes = QStringLiteral("serveur_quoique");

// What the check of the typed values finds, for the modes "f", "c" and "s" (mode "p" looks at
// nothing and always goes on).
struct examen_saisies {
  enum genre_examen {
    accepte,      // go on
    absente,      // no value, or the prompt text first: message, prompt text, focus
    a_confirmer,  // several lines with a symbology that encodes line ends: ask first
  } genre = accepte;
  // The values left once trailing empty lines are dropped.
  QStringList lignes;
  // True when trailing empty lines were dropped: the area takes `lignes` joined by LF.
  bool texte_raccourci = false;
};
examen_saisies examine_saisies(const QString& texte, std::int64_t numero_codage);

// --- Sample instruction file ---------------------------------------------------------------

// The bytes of an instruction file: the encoding's byte-order mark, "§Quorvine", L, the process
// number, L, the word, L, the values with each of their line ends made L; nothing after the last
// value.
QByteArray octets_fichier_instructions(encodages::encodage_fichier encodage,
                                       const QString& fin_de_ligne, const QString& numero,
                                       const QString& mot, const QString& valeurs);
// The message shown once the sample file is written; `avec_marque` adds the byte-editor clause.
QString message_fichier_enregistre(bool avec_marque);
QString message_echec_ecriture();
// The words of both pages' link to the server's online documentation.
inline const QString lien_documentation_serveur =
    QStringLiteral("Documentation en ligne de la fonction serveur");
inline const QString lien_ouvrir_dossier = QStringLiteral("Ouvrir le dossier du fichier obtenu");

// --- Sample command lines ------------------------------------------------------------------

// One typed value as one argument: empty gives "§", codes 0 to 9 "§0" + digit, codes 10 to 32
// and 34 "§" + two digits; everything else as typed.
QString echappe_valeur(const QString& ligne);
// The parameters after the executable's path, for the mode 'f', 's' or 'c'.
struct saisies_ligne_commande {
  QString numero;         // the process number as typed ('f' only)
  QString code_encodage;  // "WL1" … ('f' and 's')
  QString tag_fin;        // "1310" … ('f' and 's')
  QString mot;
  QStringList lignes;
};
QString parametres_ligne_commande(QChar mode, const saisies_ligne_commande& s);
QString message_ligne_commande(QChar mode, const QString& parametres);
QString message_parametre_transcription(const QString& mot);
// The "-p" command line of an instruction file, and its message.
QString parametres_chemin_instructions(const QString& chemin);
QString question_chemin_instructions();
QString message_chemin_instructions(const QString& parametres);

// --- Paths ---------------------------------------------------------------------------------

// A path under its title: on one form after " : " when it holds no blank; with blanks, once
// between double quotes (command prompt) and once with "` " for each blank (PowerShell).
QString texte_chemin(const QString& titre, const QString& chemin);
// The titles of the server's folders and result file by kind ("principal", "instructions",
// "resultats", "resultat"); empty for another kind.
QString titre_chemin_serveur(const QString& genre);
inline const QString avertissement_numero = QStringLiteral(
    "Attention, ce chemin dépend du numéro de process-client actuellement saisi\u00A0!");
QString texte_chemin_exe();
inline const QString menu_chemins_exe = QStringLiteral("Obtenir un ou plusieurs chemins...");
inline const QString entree_chemin_constant = QStringLiteral("Obtenir un chemin constant");
inline const QString entree_fichiers_path =
    QStringLiteral("Obtenir les chemins des fichiers «\u00A0Quorvine.path...\u00A0»");
inline const QString bouton_voir_dossier =
    QStringLiteral("Voir le dossier\u00A0«\u00A0Quorvine_Server\u00A0»");

// --- Test run ------------------------------------------------------------------------------

// What the engine's answer to a test run means. The engine answers an instruction file with its
// process number, whatever its size, a saved state or a message with "0", a refusal with a
// sentence, and nothing when there is nothing to say.
struct issue_essai {
  enum genre_issue { rien, succes, non_instructions, erreur } genre = rien;
  qint64 numero = 0;
  QString texte;  // the engine's sentence, for an error
};
issue_essai lit_issue_essai(const QString& reponse);
inline const QString& titre_succes_essai = nom_serveur;
QString titre_echec_essai();
QString message_succes_essai(const QString& fichier, const QString& resultat);
QString message_non_instructions(const QString& fichier);
QString nom_resultat(qint64 numero);
inline const QString invite_essai = QStringLiteral("Choisissez un fichier d’instructions\u00A0!");

// --- Server settings page ------------------------------------------------------------------

const QStringList& lignes_prochain_lancement();
const QStringList& lignes_affichage_erreurs();
// The launch-mode row that shows a saved mode (0 and 5 row 0, 3 row 1, 2 row 2); -1 for none.
int ligne_selon_lancement(serveur::mode_lancement mode);
// The saved mode of a row (rows 0 to 2); nothing for row 3 and any other row.
std::optional<serveur::mode_lancement> lancement_selon_ligne(int ligne);
// The error display row of a mode (0 to 3); -1 for another value.
int ligne_selon_affichage(std::int64_t mode);
std::optional<serveur::mode_affichage_erreurs> affichage_selon_ligne(int ligne);
// What each choice explains in self-training mode (empty: nothing), and the instant-run message.
QString explication_lancement(int ligne);
QString message_serveur_instantane();
QString explication_affichage(int ligne);

}  // namespace serveur::pages
