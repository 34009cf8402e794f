// The version numbers of the program and of the maker's web service: the running version, the
// numeric form of a version text, the reading of the service's answer and the decision, at
// launch, to tell the user about a newer published version. Pure functions, no I/O.
#pragma once

#include <QByteArray>
#include <QString>

namespace version {

// The running version as the version page shows it.
QString texte_version_executee();

// The numeric form of a version text, which ranks a release above its betas: "6.0" and "6" give
// 6.0099, "6.01" gives 6.01, "6.beta3" gives 6.003. Betas of a whole-number release rank by
// their number: beta 1 to 9 give 6.001 to 6.009, beta 10 and above come after them and stay
// below the release (6.0099 - 0.0081 / n, so 6.beta10 is 6.00909), numbers beyond 9999 rank as
// 9999. "6.beta" and "6.beta0" count as the release. Any other text is read as its leading
// number (".beta" counted as ".00", so "6.1.beta2" gives 6.1), plus 0.0099 when that number is
// whole. The search for ".beta" ignores letter case.
double string_to_num_betacompatible(const QString& texte);

// The longest version text that an answer may carry ("6.1", "6.1.2").
inline constexpr int longueur_max_version = 16;

// What the web service answered.
struct reponse_version {
  bool reconnue = false;  // "version = <digits and dots>" with a number above 0
  double numero = 0;      // the leading number of the version text; 0 when not recognised
  QString affichee;       // the version text (digits and dots only); empty when not recognised
};

// Reads the body of the service's answer (UTF-8): exactly "version", one blank, "=", one blank
// and the version, made of digits and dots, beginning with a digit, at most
// longueur_max_version characters, optionally followed by one line end. Nothing else is taken:
// no other text of an answer ever reaches the screen.
reponse_version lit_reponse_version(const QByteArray& corps);

// The decision, at launch, to tell the user about the published version `publiee`: only when it
// is newer than the running one, and then when it is newer than the version seen at the previous
// check (when one was seen), or at every launch unless the user asked to be told only once per
// new version.
bool prevenir_au_lancement(double publiee, double executee, double derniere_observee,
                           bool une_seule_fois);

// The address of the maker's version service: the site's base address, "serveur/version.html",
// the product code and the platform code.
QString adresse_service_version();

}  // namespace version
