/*
 * Turns version texts into numbers that can be compared, and decides from them whether the launch
 * warns the user. string_to_num_betacompatible gives the running version its rank,
 * lit_reponse_version checks the service's answer strictly before reading a number from it, and
 * prevenir_au_lancement compares the two with the number seen before. Nothing is kept between
 * calls, so they may run in any order.
 */
#include "version/numero_version.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "settings/bibliotheque.h"

namespace version {

namespace {

// What a whole-number release adds to its number, so that it ranks above all of its betas.
constexpr double marge_publication = 0.0099;
constexpr int beta_max = 9999;

bool que_des_chiffres(QStringView texte) {
  if (texte.isEmpty()) return false;
  for (const QChar c : texte) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

// The rank of beta n within its release: 0.001 × n up to 9, then on towards the release's own
// margin without ever reaching it, so that every beta number keeps its place.
double rang_beta(int n) {
  if (n <= 9) return 0.001 * n;
  // At n = 9 this formula also gives 0.009, so the two branches join without a jump.
  return marge_publication - 0.0081 / n;
}

}  // namespace

QString texte_version_executee() { return QStringLiteral("6.0"); }

double string_to_num_betacompatible(const QString& texte) {
  static const QString marque = QStringLiteral(".beta");
  const qsizetype position = texte.indexOf(marque, 0, Qt::CaseInsensitive);
  // Only a purely whole prefix takes this branch: "6.1.beta2" fails on its inner dot and is read
  // as "6.1.002" below.
  if (position > 0 && que_des_chiffres(QStringView(texte).left(position))) {
    const double publication = QStringView(texte).left(position).toDouble();
    int n = 0;
    for (qsizetype i = position + marque.size(); i < texte.size(); ++i) {
      const QChar c = texte[i];
      if (c < u'0' || c > u'9') break;
      // Capping at each digit keeps n * 10 + 9 under 100,000, so a long run of digits cannot
      // overflow the int.
      n = std::min(beta_max, n * 10 + (c.unicode() - u'0'));
    }
    return publication + (n == 0 ? marge_publication : rang_beta(n));
  }
  QString lu = texte;
  if (position >= 0) lu.replace(position, marque.size(), QStringLiteral(".00"));
  double n = bibliotheque::lit_nombre(lu);
  if (bibliotheque::est_entier(n)) n += marge_publication;
  return n;
}

reponse_version lit_reponse_version(const QByteArray& corps) {
  reponse_version reponse;
  // Empty pieces are kept, so a doubled blank yields four pieces and the answer is refused.
  const QStringList morceaux = QString::fromUtf8(corps).split(u' ');
  if (morceaux.size() != 3 || morceaux[0] != QStringLiteral("version") ||
      morceaux[1] != QStringLiteral("=")) {
    return reponse;
  }
  static const QRegularExpression forme(
      QStringLiteral("\\A([0-9][0-9.]{0,%1})(?:\\r\\n|\\n|\\r)?\\z").arg(longueur_max_version - 1));
  const QRegularExpressionMatch m = forme.match(morceaux[2]);
  if (!m.hasMatch()) return reponse;
  const double numero = bibliotheque::lit_nombre(m.captured(1));
  // Zero is refused because the check uses 0 for "unknown".
  if (numero > 0) {
    reponse.reconnue = true;
    reponse.numero = numero;
    reponse.affichee = m.captured(1);
  }
  return reponse;
}

bool prevenir_au_lancement(double publiee, double executee, double derniere_observee,
                           bool une_seule_fois) {
  if (!(publiee > executee)) return false;
  const bool nouvelle_depuis_la_derniere = derniere_observee > 0 && publiee > derniere_observee;
  return nouvelle_depuis_la_derniere || !une_seule_fois;
}

QString adresse_service_version() {
  return bibliotheque::url_site() + QStringLiteral("serveur/version.html?cp=") +
         bibliotheque::nom_logiciel_minuscules().toLower() + QStringLiteral("&plateforme=") +
         QStringLiteral("win");
}

}  // namespace version
