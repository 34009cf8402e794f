// Small text, number and date functions that the whole program uses to build its French texts.
// They keep no state; the beep and the browser are the desktop's (settings/bureau.h).
#pragma once

#include <QDate>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

namespace bibliotheque {

// n platform line ends (LF); empty for n <= 0. Messages put two of them between paragraphs.
QString fins_de_ligne(std::int64_t n);
// The Windows line end, CR LF, whatever the platform.
QString eol_windows();

// Sounds the system beep n times, sleeping 300 ms after each one; nothing for n <= 0.
void bips(std::int64_t n);

// True when x has no fractional part.
bool est_entier(double x);
// True when x lies strictly within 0.005 of its nearest integer (halves rounded away from zero).
bool est_presque_entier(double x);

// Reads the number at the start of a text typed by the user, with a comma or a point as decimal
// separator: "12,5" and "12.5" give 12.5; a text that does not begin with a number gives 0.
double val_decimal(const QString& texte);
// The same reading with a point only (numbers stored by the program itself).
double lit_nombre(const QString& texte);

// x as text with a decimal comma. `decimales`: 99 gives the shortest exact text of x; 0 gives an
// integer; 1 or more give exactly that many decimals. `arrondi`: "=" to the nearest (halves away
// from zero), "-" down, "+" up. With 0 decimals another mode gives an empty text; with 1 or more
// it rounds to the nearest. The rounding works on the decimal digits of x, so 0.29 rounded down
// to 2 decimals stays 0,29. The integer part is always written ("0,5", never ",5").
QString formate_nombre(double x, std::int64_t decimales, const QString& arrondi);

// French ("fr") or English ("en") month name of 1 to 12; "erreur" for another month, an empty
// text for another language.
QString nom_mois(std::int64_t mois, const QString& langue);
// "1er janvier 2026", "14 décembre 2026".
QString date_en_toutes_lettres(const QDate& date);
// "quorvine": the program name in lower case, blanks made "_".
QString nom_logiciel_minuscules();

// The text escaped for HTML: " & < > become entities, every code point above 127 becomes "&#N;",
// then every line end (CR LF, CR, LF) becomes "<br>".
QString encode_html(const QString& texte);
// Every occurrence (`remplace_tout`) or the first one (`remplace`) of `cherche` replaced.
// An empty `cherche` leaves the text unchanged.
QString remplace_tout(const QString& texte, const QString& cherche, const QString& remplacement);
QString remplace(const QString& texte, const QString& cherche, const QString& remplacement);

// Base address of the maker's web site (https), ending with "/". The environment variable
// QUORVINE_URL_SITE overrides it (a development build may point it to a local server); only an
// http or https address is accepted there.
QString url_site();
// The address that `ouvre_page_web` opens for a page path: url_site() followed by the path, whose
// part before the first "#" receives "?lg=fr" (or "&lg=fr" when it already holds a "?").
QString adresse_page_web(const QString& page);
// Opens that address in the user's default browser, through the desktop (settings/bureau.h),
// which tells the user when it could not.
void ouvre_page_web(const QString& page);

}  // namespace bibliotheque
