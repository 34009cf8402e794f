/*
 * Gathers helpers without lasting state of their own for numbers, dates, HTML text and site
 * addresses. Number output rounds on decimal digits instead of binary arithmetic: formate_nombre
 * splits the value with decompose, cuts the digits, and carries with incremente. Number input goes
 * through lit_nombre, which reads a leading number and ignores what follows. Web pages pass from
 * ouvre_page_web through adresse_page_web and url_site to the desktop port, which also sounds the
 * beeps.
 */
#include "settings/bibliotheque.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "settings/bureau.h"

namespace bibliotheque {

namespace {

// The decimal digits of x as its shortest exact text gives them:
// |x| = 0.chiffres × 10^entiers, that is `entiers` digits before the point.
struct chiffres_decimaux {
  bool negatif = false;
  std::string chiffres;
  int entiers = 0;
};

// Requires a finite x, which formate_nombre checks first, because "inf" and "nan" have no exponent
// to read. 12.5 is written "1.25e+01" and gives digits "125" with entiers 2; 0.05 gives "5" with
// entiers -1.
chiffres_decimaux decompose(double x) {
  char tampon[64];
  const auto fin =
      std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific).ptr;
  const std::string texte(tampon, fin);  // "-d.ddde+XX"
  chiffres_decimaux d;
  std::size_t i = 0;
  if (texte[i] == '-') {
    d.negatif = true;
    ++i;
  }
  const std::size_t e = texte.find('e', i);
  for (std::size_t j = i; j < e; ++j) {
    if (texte[j] != '.') d.chiffres += texte[j];
  }
  d.entiers = std::stoi(texte.substr(e + 1)) + 1;
  return d;
}

// Adds one to a string of decimal digits.
void incremente(std::string& chiffres) {
  // The carry runs from the right: "199" becomes "200", and "99" becomes "100", one digit longer.
  // Callers must therefore place the decimal point by counting from the right.
  for (std::size_t i = chiffres.size(); i-- > 0;) {
    if (chiffres[i] != '9') {
      ++chiffres[i];
      return;
    }
    chiffres[i] = '0';
  }
  chiffres.insert(chiffres.begin(), '1');
}

// Length of the number that begins `texte` (after leading blanks), or 0 when there is none.
qsizetype longueur_nombre_en_tete(const QString& texte, qsizetype debut) {
  qsizetype i = debut;
  const qsizetype n = texte.size();
  auto chiffre = [&](qsizetype k) { return k < n && texte[k] >= u'0' && texte[k] <= u'9'; };
  if (i < n && (texte[i] == u'+' || texte[i] == u'-')) ++i;
  qsizetype nb_chiffres = 0;
  while (chiffre(i)) ++i, ++nb_chiffres;
  if (i < n && texte[i] == u'.') {
    ++i;
    while (chiffre(i)) ++i, ++nb_chiffres;
  }
  // A sign or a point alone is no number, while "5." and ".5" are accepted.
  if (nb_chiffres == 0) return 0;
  // The exponent counts only if a digit follows it: "3e+5" has length 4, but "3em" has length 1.
  if (i < n && (texte[i] == u'e' || texte[i] == u'E')) {
    qsizetype j = i + 1;
    if (j < n && (texte[j] == u'+' || texte[j] == u'-')) ++j;
    if (chiffre(j)) {
      while (chiffre(j)) ++j;
      i = j;
    }
  }
  return i - debut;
}

}  // namespace

QString fins_de_ligne(std::int64_t n) {
  if (n <= 0) return {};
  return QString(qsizetype(n), QChar(u'\n'));
}

QString eol_windows() { return QStringLiteral("\r\n"); }

void bips(std::int64_t n) {
  // Blocks the calling thread for 300 ms after each beep, the last included, so three beeps take
  // about 0.9 s.
  for (std::int64_t i = 0; i < n; ++i) {
    port_bureau().get().bip();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
}

// An infinity counts as an integer, since it equals its own rounding; NaN does not.
bool est_entier(double x) { return x == std::round(x); }

bool est_presque_entier(double x) {
  const double n = std::round(x);
  // With both bounds excluded, 2.996 passes and 2.99 does not.
  return x > n - 0.005 && x < n + 0.005;
}

// Text after the number is ignored, so "  -3.5 mm" gives -3.5. The result 0.0 also stands for no
// number and for an overflow such as "1e999", so callers cannot tell these from a real zero.
double lit_nombre(const QString& texte) {
  qsizetype debut = 0;
  while (debut < texte.size() && (texte[debut] == u' ' || texte[debut] == u'\t')) ++debut;
  const qsizetype longueur = longueur_nombre_en_tete(texte, debut);
  if (longueur == 0) return 0.0;
  bool ok = false;
  const double valeur = texte.mid(debut, longueur).toDouble(&ok);
  return ok ? valeur : 0.0;
}

// Accepts a decimal comma: "1,5" gives 1.5. Every comma becomes a point and reading stops at a
// second one, so "1.234,5" gives 1.234.
double val_decimal(const QString& texte) { return lit_nombre(remplace_tout(texte, ",", ".")); }

QString formate_nombre(double x, std::int64_t decimales, const QString& arrondi) {
  // The value 99 asks for the shortest text that reads back as the same double, without rounding;
  // it may use an exponent.
  if (decimales == 99) {
    return remplace(QString::number(x, 'g', QLocale::FloatingPointShortest), ".", ",");
  }
  // Beyond a few hundred decimals every further digit of a double is 0; the bound keeps an
  // absurd request from building a huge text.
  decimales = std::clamp<std::int64_t>(decimales, 0, 1000);
  const bool au_plus_proche = arrondi == QStringLiteral("=");
  const bool vers_le_bas = arrondi == QStringLiteral("-");
  const bool vers_le_haut = arrondi == QStringLiteral("+");
  // An unknown rounding mode gives the empty text for 0 decimals, but rounds to the nearest when
  // decimals are requested.
  if (decimales == 0 && !au_plus_proche && !vers_le_bas && !vers_le_haut) return {};
  if (!std::isfinite(x)) return QString::number(x);

  // Rounding the decimal digits treats a value as it is written: 1.005 to 2 decimals gives "1005",
  // keeps "100", drops "5" and becomes "1,01", although the stored binary value lies slightly
  // below 1.005.
  const chiffres_decimaux d = decompose(x);
  const std::int64_t gardes = std::int64_t(d.entiers) + decimales;  // digits kept from the left
  std::string entier;  // the result × 10^decimales, as digits
  bool reste_non_nul = false;
  char premier_ecarte = '0';
  // No digit is kept when the value lies below the last requested place. Only at gardes 0 is the
  // first digit next to that place: 0.05 to 1 decimal rounds up to "0,1", while 0.05 to 0 decimals
  // sees a '0' and gives "0".
  if (gardes <= 0) {
    reste_non_nul = d.chiffres.find_first_not_of('0') != std::string::npos;
    if (gardes == 0) premier_ecarte = d.chiffres[0];
  } else if (std::size_t(gardes) >= d.chiffres.size()) {
    entier = d.chiffres + std::string(std::size_t(gardes) - d.chiffres.size(), '0');
  } else {
    entier = d.chiffres.substr(0, std::size_t(gardes));
    const std::string reste = d.chiffres.substr(std::size_t(gardes));
    reste_non_nul = reste.find_first_not_of('0') != std::string::npos;
    premier_ecarte = reste[0];
  }
  // "-" and "+" follow the number line, so for negative values "-" enlarges the digits: -1.21 to 1
  // decimal gives "-1,3". To the nearest, ties move away from zero: -2.5 becomes "-3".
  bool monte;  // away from zero
  if (vers_le_bas) {
    monte = d.negatif && reste_non_nul;
  } else if (vers_le_haut) {
    monte = !d.negatif && reste_non_nul;
  } else {
    monte = premier_ecarte >= '5';
  }
  if (monte) {
    if (entier.empty()) entier.push_back('0');
    incremente(entier);
  }
  const std::size_t premier = entier.find_first_not_of('0');
  entier = premier == std::string::npos ? std::string() : entier.substr(premier);
  // Tested after rounding, so -0.004 to 2 decimals gives "0,00" without a minus sign.
  const bool nul = entier.empty();
  // Leaves at least one digit before the comma: 0.05 to 2 decimals has "5", padded to "005", then
  // "0,05".
  const std::size_t largeur = std::size_t(decimales) + 1;
  if (entier.size() < largeur) entier.insert(0, largeur - entier.size(), '0');
  QString texte = QString::fromLatin1(entier.data(), qsizetype(entier.size()));
  if (decimales > 0) texte.insert(texte.size() - qsizetype(decimales), u',');
  if (d.negatif && !nul) texte.prepend(u'-');
  return texte;
}

QString nom_mois(std::int64_t mois, const QString& langue) {
  static const char16_t* const francais[] = {u"janvier",   u"février", u"mars",     u"avril",
                                             u"mai",       u"juin",    u"juillet",  u"août",
                                             u"septembre", u"octobre", u"novembre", u"décembre"};
  static const char16_t* const anglais[] = {u"January",   u"February", u"March",    u"April",
                                            u"May",       u"June",     u"July",     u"August",
                                            u"September", u"October",  u"November", u"December"};
  const char16_t* const* noms = nullptr;
  // The language is checked before the month, so an unknown language gives the empty text even for
  // an invalid month.
  if (langue == QStringLiteral("fr")) {
    noms = francais;
  } else if (langue == QStringLiteral("en")) {
    noms = anglais;
  } else {
    return {};
  }
  if (mois < 1 || mois > 12) return QStringLiteral("erreur");
  return QString::fromUtf16(noms[mois - 1]);
}

QString date_en_toutes_lettres(const QDate& date) {
  if (!date.isValid()) return {};
  QString texte = QString::number(date.day());
  // Only the first day takes the ordinal ending, as in "1er mars"; other days stay plain numbers.
  if (date.day() == 1) texte += QStringLiteral("er");
  return texte + u' ' + nom_mois(date.month(), QStringLiteral("fr")) + u' ' +
         QString::number(date.year());
}

QString nom_logiciel_minuscules() {
  return remplace_tout(QStringLiteral("Quorvine").toLower(), " ", "_");
}

QString encode_html(const QString& texte) {
  if (texte.isEmpty()) return {};
  QString resultat;
  resultat.reserve(texte.size());
  for (qsizetype i = 0; i < texte.size(); ++i) {
    char32_t code = texte[i].unicode();
    // A surrogate pair becomes one reference for the whole character: U+1F600 gives "&#128512;",
    // where two halves would give two invalid references.
    if (QChar::isHighSurrogate(code) && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(texte[i], texte[i + 1]);
      ++i;
    }
    switch (code) {
      case U'"': resultat += QStringLiteral("&quot;"); break;
      case U'&': resultat += QStringLiteral("&amp;"); break;
      case U'<': resultat += QStringLiteral("&lt;"); break;
      case U'>': resultat += QStringLiteral("&gt;"); break;
      default:
        if (code > 127) {
          resultat += QStringLiteral("&#") + QString::number(std::uint32_t(code)) + u';';
        } else {
          resultat += QChar(char16_t(code));
        }
    }
  }
  // Line ends are replaced after escaping, or the "<" of "<br>" would be escaped too. The pair
  // goes first so that it yields one break, not two.
  resultat.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
  resultat.replace(u'\r', QStringLiteral("<br>"));
  resultat.replace(u'\n', QStringLiteral("<br>"));
  return resultat;
}

QString remplace_tout(const QString& texte, const QString& cherche, const QString& remplacement) {
  // An empty search text would match between all characters, so the text is returned unchanged.
  if (cherche.isEmpty()) return texte;
  QString resultat = texte;
  return resultat.replace(cherche, remplacement);
}

QString remplace(const QString& texte, const QString& cherche, const QString& remplacement) {
  if (cherche.isEmpty()) return texte;
  const qsizetype position = texte.indexOf(cherche);
  if (position < 0) return texte;
  QString resultat = texte;
  return resultat.replace(position, cherche.size(), remplacement);
}

// An environment value replaces the default only if it is a valid http or https address with a
// host; otherwise it is ignored silently. The result ends with a slash, which adresse_page_web
// needs to append a page.
QString url_site() {
  const QString force = qEnvironmentVariable("QUORVINE_URL_SITE").trimmed();
  if (!force.isEmpty()) {
    const QUrl adresse(force, QUrl::StrictMode);
    const QString schema = adresse.scheme().toLower();
    if (adresse.isValid() && !adresse.host().isEmpty() &&
        (schema == QStringLiteral("http") || schema == QStringLiteral("https"))) {
      return force.endsWith(u'/') ? force : force + u'/';
    }
  }
  return QStringLiteral("https://www.quorvine.fr/");
}

QString adresse_page_web(const QString& page) {
  if (page.isEmpty()) return url_site();
  // Splitting at '#' puts the language in the query, ahead of the fragment: "aide#x" becomes
  // "aide?lg=fr#x". A page that already has a '?' gets "&lg=fr" instead.
  QStringList morceaux = page.split(u'#');
  morceaux[0] += morceaux[0].contains(u'?') ? QStringLiteral("&lg=fr") : QStringLiteral("?lg=fr");
  return url_site() + morceaux.join(u'#');
}

void ouvre_page_web(const QString& page) {
  // Tolerant parsing lets Qt encode characters such as spaces in a page name instead of rejecting
  // the address.
  port_bureau().get().ouvre_adresse(QUrl(adresse_page_web(page), QUrl::TolerantMode));
}

}  // namespace bibliotheque
