/*
 * Carries values between controls or variables and the shared settings dictionary, with one
 * function per kind of value serving both directions. On "export" the value is stored under a key
 * built from prefix and name; on "import" it is taken back; any other direction does nothing. An
 * import consumes its entry, so a second import of the same key finds none. A missing key leaves
 * the target as it was, except in ie_booleen, which then applies its default. Numbers, lists and
 * menu choices travel as text and are checked or clamped when read.
 */
#include "settings/ie_parametres.h"

#include <cmath>
#include <limits>
#include <optional>

#include "settings/bibliotheque.h"
#include "settings/parametres.h"

namespace parametres {

namespace {

// Prefix "main" and name "numero_codage" give "main_numero_codage". Export and import both build
// the key here, so they cannot disagree.
QString cle_de(const QString& prefixe, const QString& nom) { return prefixe + u'_' + nom; }

bool est_export(const QString& sens) { return sens == QStringLiteral("export"); }
bool est_import(const QString& sens) { return sens == QStringLiteral("import"); }

// Import of a present key: its value, taken out of the dictionary; counted unless told otherwise.
std::optional<valeur_parametre> prend(const QString& cle, bool compter = true) {
  dictionnaire& d = dictionnaire_parametres();
  if (!d.contient(cle)) return std::nullopt;
  if (compter) ++nb_cles_importees();
  // Read before the removal, because the entry is gone from the dictionary afterwards.
  valeur_parametre valeur = d.valeur(cle);
  d.retire(cle);
  return valeur;
}

void stocke(const QString& cle, const valeur_parametre& valeur) {
  dictionnaire_parametres().definit(cle, valeur);
}

// Drops signs, separators and blanks too: "-1 2,5" becomes "125".
QString chiffres_seuls(const QString& texte) {
  QString chiffres;
  for (const QChar c : texte) {
    if (c >= u'0' && c <= u'9') chiffres += c;
  }
  return chiffres;
}

// The "chiffres" filter takes precedence over `zone`, so a multi-line control with that filter
// loses its line breaks as well.
void importe_texte(controle_texte& controle, const QString& valeur, const QString& filtre,
                   bool zone) {
  if (valeur.isEmpty()) {
    controle.definit_texte(QString());
  } else if (filtre == QStringLiteral("chiffres")) {
    controle.definit_texte(chiffres_seuls(valeur));
  } else if (zone) {
    QString texte = valeur;
    // Pairs go first; otherwise the next replacement would turn "\r\n" into two line ends.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    texte.replace(u'\n', u'\r');
    controle.definit_texte(texte);
  } else {
    QString texte = valeur;
    // A single-line field joins the lines without a blank: "ab\ncd" becomes "abcd".
    texte.remove(u'\r');
    texte.remove(u'\n');
    controle.definit_texte(texte);
  }
}

void ie_texte(controle_texte& controle, const QString& sens, const QString& prefixe,
              const QString& filtre, bool zone) {
  const QString cle = cle_de(prefixe, controle.nom());
  if (est_export(sens)) {
    stocke(cle, controle.texte());
  } else if (est_import(sens)) {
    if (const auto valeur = prend(cle)) importe_texte(controle, valeur->texte(), filtre, zone);
  }
}

// A double as text: the shortest decimal form that reads back the same, "inf", "-inf" or "nan".
QString texte_reel(double x) {
  if (std::isnan(x)) return QStringLiteral("nan");
  if (std::isinf(x)) return x > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
  return QString::number(x, 'g', QLocale::FloatingPointShortest);
}

// The reading of texte_reel(): the number reading of stored numbers knows no infinity nor NaN.
double lit_reel(const QString& texte) {
  const QString mot = texte.trimmed().toLower();
  if (mot == u"inf" || mot == u"+inf" || mot == u"infinity" || mot == u"+infinity")
    return std::numeric_limits<double>::infinity();
  if (mot == u"-inf" || mot == u"-infinity") return -std::numeric_limits<double>::infinity();
  if (mot == u"nan" || mot == u"+nan" || mot == u"-nan")
    return std::numeric_limits<double>::quiet_NaN();
  return bibliotheque::lit_nombre(texte);
}

}  // namespace

// Reads a whole number from the start of the text after blanks and ignores what follows: "12abc"
// gives 12. Text with a decimal part or an exponent, or without leading digits, goes through a
// double and is cut toward zero, so a value read as -2.5 gives -2.
std::int64_t lit_entier(const QString& texte) {
  qsizetype debut = 0;
  while (debut < texte.size() && (texte[debut] == u' ' || texte[debut] == u'\t')) ++debut;
  qsizetype fin = debut;
  const bool negatif = fin < texte.size() && texte[fin] == u'-';
  if (fin < texte.size() && (texte[fin] == u'-' || texte[fin] == u'+')) ++fin;
  const qsizetype premier_chiffre = fin;
  while (fin < texte.size() && texte[fin] >= u'0' && texte[fin] <= u'9') ++fin;
  // Without this test, "1e3" would stop at its first digit and give 1.
  const bool suite_decimale =
      fin < texte.size() && (texte[fin] == u'.' || texte[fin] == u'e' || texte[fin] == u'E');
  if (fin > premier_chiffre && !suite_decimale) {
    // A plain whole number: read exactly, beyond the 53 bits a double keeps.
    bool ok = false;
    const qlonglong entier = QStringView(texte).mid(debut, fin - debut).toLongLong(&ok);
    // The slice holds only an optional sign and digits, so a failure means overflow, and the sign
    // picks the limit: "9223372036854775808" gives the largest value.
    if (ok) return entier;
    return negatif ? std::numeric_limits<std::int64_t>::min()
                   : std::numeric_limits<std::int64_t>::max();
  }
  const double reel = bibliotheque::lit_nombre(texte);
  if (std::isnan(reel)) return 0;
  // The bound lies a little below 2^63 (about 9.223e18), so the conversion at the end never
  // receives a double out of range, which would be undefined behaviour.
  if (reel >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (reel <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return std::int64_t(std::trunc(reel));
}

void ie_case_a_cocher(case_a_cocher& cb, const QString& sens, const QString& prefixe) {
  const QString cle = cle_de(prefixe, cb.nom());
  if (est_export(sens)) {
    stocke(cle, cb.valeur());
  } else if (est_import(sens)) {
    if (const auto valeur = prend(cle)) cb.definit_valeur(valeur->booleen());
  }
}

void ie_entier(std::int64_t& valeur, const QString& sens, const QString& prefixe,
               const QString& nom) {
  const QString cle = cle_de(prefixe, nom);
  if (est_export(sens)) {
    stocke(cle, QString::number(valeur));
  } else if (est_import(sens)) {
    if (const auto lue = prend(cle)) valeur = lit_entier(lue->texte());
  }
}

// Infinities and NaN survive the round trip because texte_reel writes words that lit_reel
// recognises.
void ie_reel(double& valeur, const QString& sens, const QString& prefixe, const QString& nom) {
  const QString cle = cle_de(prefixe, nom);
  if (est_export(sens)) {
    stocke(cle, texte_reel(valeur));
  } else if (est_import(sens)) {
    if (const auto lue = prend(cle)) valeur = lit_reel(lue->texte());
  }
}

// The elements 3, -1 and 20 are stored as "3,-1,20", and an empty list as an empty text.
void ie_tableau(QList<std::int64_t>& tableau, const QString& sens, const QString& prefixe,
                const QString& nom) {
  const QString cle = cle_de(prefixe, nom);
  if (est_export(sens)) {
    QStringList textes;
    for (const std::int64_t element : tableau) textes << QString::number(element);
    stocke(cle, textes.join(u','));
  } else if (est_import(sens)) {
    const auto lue = prend(cle);
    if (!lue) return;
    // Cleared only once the key is known to be present; the imported list replaces the old one.
    tableau.clear();
    const QString texte = lue->texte();
    // Splitting an empty text yields one empty piece, which would turn an empty list into a list
    // of one element.
    if (texte.isEmpty()) return;
    for (const QString& morceau : texte.split(u',')) tableau.append(lit_entier(morceau));
  }
}

void ie_menu_deroulant(menu_deroulant& menu, const QString& sens, const QString& prefixe) {
  const QString cle = cle_de(prefixe, menu.nom());
  if (est_export(sens)) {
    stocke(cle, QString::number(menu.ligne_choisie()));
  } else if (est_import(sens)) {
    // Taken uncounted: the entry leaves the dictionary in any case, but counts as imported only if
    // its row exists in this menu.
    const auto lue = prend(cle, false);
    if (!lue) return;
    const std::int64_t index = lit_entier(lue->texte());
    if (index >= 0 && index < menu.nb_lignes()) {
      ++nb_cles_importees();
      menu.choisit_ligne(int(index));
    }
  }
}

void ie_champ_texte(controle_texte& champ, const QString& sens, const QString& prefixe,
                    const QString& filtre) {
  ie_texte(champ, sens, prefixe, filtre, false);
}

void ie_zone_texte(controle_texte& zone, const QString& sens, const QString& prefixe,
                   const QString& filtre) {
  ie_texte(zone, sens, prefixe, filtre, true);
}

void ie_booleen(bool& valeur, const QString& sens, const QString& prefixe, const QString& nom,
                bool defaut) {
  const QString cle = cle_de(prefixe, nom);
  if (est_export(sens)) {
    stocke(cle, valeur);
  } else if (est_import(sens)) {
    const auto lue = prend(cle);
    valeur = lue ? lue->booleen() : defaut;
  }
}

// Stores every row but the last, then the selected index: rows 72, 150, 300 and a last one, with
// row 1 selected, give "72;150;300;1". If the last row was selected, the index is 3 for three
// stored rows, and the import leaves the menu alone.
void ie_menu_deroulant_complet(menu_resolution& menu, const QString& sens, const QString& prefixe,
                               const QString& contexte) {
  const QString cle = cle_de(prefixe, menu.nom());
  if (est_export(sens)) {
    QString texte;
    for (int ligne = 0; ligne + 1 < menu.nb_lignes(); ++ligne)
      texte += menu.texte_ligne(ligne) + u';';
    stocke(cle, texte + QString::number(menu.ligne_choisie()));
    return;
  }
  if (!est_import(sens)) return;
  const auto lue = prend(cle);
  if (!lue) return;

  QStringList parts = bibliotheque::remplace_tout(lue->texte(), ".", ",").split(u';');
  // At least one row and the index are needed.
  if (parts.size() < 2) return;
  const std::int64_t index = lit_entier(parts.takeLast());
  if (index < 0 || index >= parts.size()) return;
  // The saved index names a row of the saved list: keep that row's text, so that the same
  // resolution is selected once the rows out of range are dropped.
  const QString texte_choisi = parts[qsizetype(index)];
  // Runs backwards so that a removal does not shift the rows still to be tested.
  for (qsizetype i = parts.size(); i-- > 0;) {
    const double resolution = bibliotheque::val_decimal(parts[i]);
    // The negated test also drops NaN, for which both comparisons are false.
    if (!(resolution >= 72 && resolution <= 3600)) parts.removeAt(i);
  }
  // With "50;150;300;1" the choice is 150; dropping 50 moves it to row 0. A choice that was itself
  // dropped gives -1, and the menu stays untouched.
  const int choisie = int(parts.indexOf(texte_choisi));
  if (parts.isEmpty() || choisie < 0) return;

  if (contexte == QStringLiteral("init")) {
    // The old rows go only now, after the stored list has passed all the checks.
    menu.supprime_lignes();
    menu.ajoute_lignes(parts);
    menu.ajoute_item_autre();
    menu.choisit_ligne(choisie);
    return;
  }
  // Merge the stored selection into the current rows, which are in ascending order.
  const QString texte = parts[choisie];
  const double voulue = bibliotheque::val_decimal(texte);
  // Starts above the last row, which is no resolution to compare, and goes down to the first
  // smaller one. With 72, 150 and 300 present, 200 passes 300 and is inserted after 150, as row 2.
  for (int ligne = menu.nb_lignes() - 2; ligne >= 0; --ligne) {
    const double existante = bibliotheque::val_decimal(menu.texte_ligne(ligne));
    if (voulue == existante) {
      menu.choisit_ligne(ligne);
      return;
    }
    if (voulue > existante) {
      menu.insere_ligne(ligne + 1, texte);
      menu.choisit_ligne(ligne + 1);
      return;
    }
    // Smaller than all existing rows, so it becomes the first.
    if (ligne == 0) {
      menu.insere_ligne(0, texte);
      menu.choisit_ligne(0);
      return;
    }
  }
}

}  // namespace parametres
