/*
 * Builds the text of a note on accepted characters and picks its width, both from the symbology
 * record found by number. The record's expressions field selects the items added after the
 * description, while its option field alone decides the width. A number without a record leaves
 * the description unchanged and the width at 0.
 */
#include "pages/links/caracteres_acceptables.h"

#include <QStringList>

#include "settings/bibliotheque.h"
#include "transcription/symbologies.h"

namespace pages::liaisons {

using transcription::expressions_symboliques;

QString texte_expressions_symboliques(std::int64_t codage, const QString& contenu) {
  const QString fin = bibliotheque::fins_de_ligne(1);
  const QString fonctions = QStringLiteral(
      "- «\u00A0§§1\u00A0» à «\u00A0§§4\u00A0», ou les caractères «\u00A0Ü\u00A0», "
      "«\u00A0Å\u00A0», «\u00A0Ä\u00A0» et «\u00A0Ñ\u00A0», pour les caractères "
      "de fonction FNC1 à FNC4\u00A0;");
  const QString controles = QStringLiteral(
      "- «\u00A0§00\u00A0» à «\u00A0§31\u00A0» pour les caractères de contrôle ASCII 0 à 31\u00A0;");
  const QString del =
      QStringLiteral("- «\u00A0§§7\u00A0» pour le caractère ASCII 127 (DEL)\u00A0;");
  QStringList lignes;
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  // Set A of Code 128 holds ASCII 0 to 31 and set B holds DEL, so each gets only its own item,
  // while the optimised form gets both.
  switch (f ? f->expressions : expressions_symboliques::aucune) {
    case expressions_symboliques::code_128_optimise: lignes << controles << del << fonctions; break;
    case expressions_symboliques::code_128_jeu_a: lignes << controles << fonctions; break;
    case expressions_symboliques::code_128_jeu_b: lignes << del << fonctions; break;
    case expressions_symboliques::code_128_jeu_c:
      lignes << QStringLiteral(
          "- «\u00A0§§1\u00A0» ou «\u00A0Ü\u00A0» pour le caractère de "
          "fonction FNC1\u00A0;");
      break;
    case expressions_symboliques::ean_128:
      lignes << QStringLiteral(
          "- «\u00A0§\u00A0» devant «\u00A0(\u00A0», «\u00A0)\u00A0» ou un "
          "espace pour en faire une donnée\u00A0;");
      break;
    case expressions_symboliques::aucune: break;
  }
  if (lignes.isEmpty()) return contenu;
  QString dernier = lignes.takeLast();
  // Each item ends with a no-break space and a semicolon, the two characters removed here; an item
  // added with another ending would lose text when it comes last.
  dernier.chop(2);  // the last item ends the list with a full stop
  lignes << dernier + u'.';
  return contenu + fin + fin + QStringLiteral("Expressions symboliques acceptées\u00A0:") + fin +
         lignes.join(fin);
}

int largeur_note_expressions(std::int64_t codage) {
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  return f && f->option == transcription::option_speciale::isbn ? 660 : 0;  // ISBN's long content
}

}  // namespace pages::liaisons
