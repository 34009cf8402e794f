/*
 * Holds the descriptions of three declared file types in one function-local static, and derives
 * dialog filters and name lists from them. The accessors return references into that static, so
 * the first call to any of them, or to the init function, builds all three together. The type for
 * a delimited result file is separate: it is built afresh and returned by value on each call.
 */
#include "settings/types_fichiers.h"

#include "settings/bibliotheque.h"

namespace bibliotheque {

namespace {

struct les_trois {
  type_fichier etat;
  type_fichier texte;
  type_fichier csv;
};

const les_trois& declares() {
  // The language runs this initialiser once, even if several threads arrive together; the others
  // wait for it to finish.
  static const les_trois types = [] {
    const QString genre = QStringLiteral("public.data, public.content");
    les_trois t;
    // The values are matched to the fields by position, so reordering the fields of type_fichier
    // would shift these strings without a compile error.
    t.etat = {QStringLiteral("Quorvine"),
              QStringLiteral(".quorvine"),
              QStringLiteral("qrvn"),
              QStringLiteral("qrvn"),
              QString(),
              true,
              genre,
              QStringLiteral("fr.quorvine.") + bibliotheque::nom_logiciel_minuscules()};
    t.texte = {QStringLiteral("Generic Text"),
               QStringLiteral(".txt"),
               QStringLiteral("TEXT"),
               QStringLiteral("????"),
               QString(),
               false,
               genre,
               QStringLiteral("public.text")};
    t.csv = {QStringLiteral("CSV Text"),
             QStringLiteral(".csv"),
             QStringLiteral("TEXT"),
             QStringLiteral("????"),
             QStringLiteral("text/csv"),
             false,
             genre,
             QStringLiteral("public.text")};
    return t;
  }();
  return types;
}

}  // namespace

QStringList type_fichier::liste_extensions() const {
  return extensions.split(u';', Qt::SkipEmptyParts);
}

QString type_fichier::filtre() const {
  QStringList motifs;
  // ".csv;.txt" becomes "*.csv *.txt"; with no extension the filter falls back to "*", which
  // accepts every file.
  for (const QString& extension : liste_extensions()) motifs << u'*' + extension;
  if (motifs.isEmpty()) motifs << QStringLiteral("*");
  // Trimming matters for the fallback name "Texte ", whose trailing space would otherwise double
  // the one before the parenthesis.
  return nom.trimmed() + QStringLiteral(" (") + motifs.join(u' ') + u')';
}

void types_fichiers_init() { declares(); }

const type_fichier& type_fichier_etat() { return declares().etat; }
const type_fichier& type_fichier_texte() { return declares().texte; }
const type_fichier& type_fichier_csv() { return declares().csv; }

QString types_fichiers_tous() {
  return type_fichier_etat().nom + u';' + type_fichier_texte().nom + u';' + type_fichier_csv().nom;
}

type_fichier type_fichier_selon_delimiteur(int code_delimiteur) {
  struct selon_delimiteur {
    int code;
    const char* nom;
    const char* extensions;
  };
  static const selon_delimiteur types[] = {
      {9, "Texte (délimiteur: tabulation)", ".txt"},
      {44, "Texte (délimiteur: virgule)", ".csv;.txt"},
      {59, "Texte (délimiteur: point-virgule)", ".csv;.txt"},
      {124, "Texte (délimiteur: barre verticale)", ".txt"},
  };
  type_fichier type;
  type.nom = QStringLiteral("Texte ");
  type.extensions = QStringLiteral(".txt;.csv");
  // The codes in the table are distinct, so at most one entry replaces the defaults set above; the
  // remaining fields keep their empty or false values.
  for (const selon_delimiteur& connu : types) {
    if (connu.code != code_delimiteur) continue;
    type.nom = QString::fromUtf8(connu.nom);
    type.extensions = QString::fromUtf8(connu.extensions);
  }
  return type;
}

}  // namespace bibliotheque
