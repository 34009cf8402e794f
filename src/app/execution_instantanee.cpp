#include "app/execution_instantanee.h"

#include "server/encodages.h"
#include "server/mot_parametre.h"
#include "server/resultats.h"
#include "server/textes_serveur.h"

namespace app {

namespace {

using serveur::fin_de_ligne_systeme;

const QString erreur_nombre_parametres =
    QStringLiteral("Erreur : nombre de paramètres de la ligne de commande invalide");
const QString erreur_encodage =
    QStringLiteral("Erreur : paramètre d'encodage de la ligne de commande invalide");
const QString erreur_fin_de_ligne =
    QStringLiteral("Erreur : paramètre fin de ligne de la ligne de commande invalide");

enum class forme { fichier, sortie, presse_papiers };

QString rapport_echec(const QStringList& parametres, qsizetype nombre_montre) {
  QString liste = parametres.mid(0, nombre_montre).join(QLatin1Char(' '));
  if (parametres.size() > nombre_montre) liste += QStringLiteral(" ...");
  return QStringLiteral(
             "Le fichier de résultats correspondant aux paramètres de ligne de commande\u00A0:") +
         fin_de_ligne_systeme + liste + fin_de_ligne_systeme +
         QStringLiteral("n'a pas pu être créé\u00A0!");
}

// The process number of "-f": a decimal number whose fractional part is dropped.
std::optional<qint64> lit_numero_processus(const QString& texte) {
  bool ok = false;
  const double valeur = texte.toDouble(&ok);
  if (!ok || !(valeur >= 1.0) || valeur >= 1000000000.0) return std::nullopt;
  return static_cast<qint64>(valeur);
}

}  // namespace

QString valeur_de_ligne_de_commande(const QString& argument) {
  const QChar paragraphe(0x00A7);
  if (!argument.contains(paragraphe)) return argument;
  QString valeur;
  valeur.reserve(argument.size());
  for (qsizetype i = 0; i < argument.size(); ++i) {
    const QChar c = argument[i];
    if (c != paragraphe) {
      valeur += c;
    } else if (i + 1 < argument.size() && argument[i + 1] == paragraphe) {
      valeur += c;
      valeur += argument[++i];
    } else if (argument.mid(i + 1, 2) == QLatin1String("32")) {
      valeur += QLatin1Char(' ');
      i += 2;
    } else if (argument.mid(i + 1, 2) == QLatin1String("34")) {
      valeur += QLatin1Char('"');
      i += 2;
    } else {
      valeur += c;
    }
  }
  return valeur;
}

QString lc_compose_message_erreur(const QStringList& lc_parametres) {
  const QString& fl = fin_de_ligne_systeme;
  if (lc_parametres.size() == 1) {
    return QStringLiteral("Le paramètre de ligne de commande suivant a été trouvé\u00A0:") + fl +
           QLatin1Char(' ') + lc_parametres[0] + fl +
           QStringLiteral("mais n'a pas pu être interprété\u00A0!");
  }
  QString rapport =
      QStringLiteral("Les paramètres de ligne de commande suivants ont été trouvés\u00A0:") + fl;
  const qsizetype montres = lc_parametres.size() <= 6 ? lc_parametres.size() : 5;
  for (qsizetype i = 0; i < montres; ++i) rapport += QStringLiteral("   ") + lc_parametres[i] + fl;
  if (lc_parametres.size() > 6) rapport += QStringLiteral("   etc...") + fl;
  rapport += QStringLiteral("mais n'ont pas pu être interprétés\u00A0!");
  return rapport;
}

issue_instantanee lc_execute_instantane(const QStringList& p, livraison_resultats& livraison) {
  issue_instantanee issue;
  const auto non_interpretable = [&] {
    issue.rapport = lc_compose_message_erreur(p);
    issue.non_interpretable = true;
    return issue;
  };
  if (p.isEmpty()) return non_interpretable();
  const QString& interrupteur = p[0];
  forme f;
  qint64 numero_processus = 0;
  qsizetype indice_encodage = 0;
  qsizetype nombre_montre = 0;
  bool erreur_nombre = false;
  if (interrupteur == QLatin1String("-f")) {
    const auto numero = p.size() > 1 ? lit_numero_processus(p[1]) : std::nullopt;
    if (!numero) return non_interpretable();
    f = forme::fichier;
    numero_processus = *numero;
    erreur_nombre = p.size() < 5;
    indice_encodage = 2;
    nombre_montre = 6;
  } else if (interrupteur == QLatin1String("-s")) {
    f = forme::sortie;
    erreur_nombre = p.size() < 4;
    indice_encodage = 1;
    nombre_montre = 5;
  } else if (interrupteur == QLatin1String("-c")) {
    f = forme::presse_papiers;
    nombre_montre = 3;
  } else {
    return non_interpretable();
  }

  // Encoding, line end and the index of the parameter word. Without an encoding (the clipboard,
  // or an error met before the encoding was read) the text goes out as UTF-8 with no mark.
  serveur::description_encodage encodage = serveur::decrit(serveur::encodage_fichier::u8);
  QString fin_de_ligne = fin_de_ligne_systeme;
  qsizetype indice_mot = 1;
  QString erreur_seule;  // an error that replaces every result
  if (f != forme::presse_papiers) {
    if (erreur_nombre) {
      erreur_seule = erreur_nombre_parametres;
    } else if (const auto e = serveur::encodage_selon_code(p[indice_encodage]); !e) {
      erreur_seule = erreur_encodage;
    } else {
      encodage = serveur::decrit(*e);
      if (const auto fl = serveur::fin_de_ligne_selon_code(p[indice_encodage + 1]); !fl) {
        erreur_seule = erreur_fin_de_ligne;
      } else if (!serveur::represente(*fl, encodage.texte)) {
        // U+2028 or U+2029 in Mac Roman or Windows Latin 1: every line end would come out as a
        // substitute and the client could not split the lines.
        return non_interpretable();
      } else {
        fin_de_ligne = *fl;
      }
    }
    indice_mot = indice_encodage + 2;
  }

  QString texte;
  if (!erreur_seule.isEmpty()) {
    texte = erreur_seule;
    issue.lignes_en_erreur = true;
  } else {
    QStringList valeurs = indice_mot + 1 < p.size() ? p.mid(indice_mot + 1) : QStringList();
    const auto parametres =
        indice_mot < p.size()
            ? serveur::lit_mot_parametre(p[indice_mot], serveur::controle_mot::ligne_de_commande)
            : std::nullopt;
    QStringList lignes;
    if (!parametres) {
      for (qsizetype i = 0; i < std::max<qsizetype>(valeurs.size(), 1); ++i)
        lignes << serveur::erreur_mot_parametre;
      issue.lignes_en_erreur = true;
    } else if (valeurs.isEmpty()) {
      lignes << QString();
    } else {
      for (QString& v : valeurs)
        v = v == QStringLiteral("§") ? QString() : valeur_de_ligne_de_commande(v);
      const auto resultat = serveur::serveur_transcrit_valeurs(parametres, valeurs, encodage.texte);
      lignes = resultat->lignes;
      issue.lignes_en_erreur = resultat->en_erreur;
    }
    texte = lignes.join(fin_de_ligne);
  }

  if (f == forme::presse_papiers) {
    if (!livraison.presse_papiers(texte)) issue.rapport = rapport_echec(p, nombre_montre);
    return issue;
  }
  const QByteArray octets = serveur::marque_selon_genre(encodage.genre_marque) +
                            serveur::encode_texte(texte, encodage.texte);
  const bool livre = f == forme::sortie ? livraison.sortie_standard(octets)
                                        : livraison.fichier_resultat(numero_processus, octets);
  if (livre) return issue;
  // "-s" shows argument 0 only after a count error; the file form always shows 0 to 5.
  issue.rapport = f == forme::sortie && !erreur_nombre ? rapport_echec(p.mid(1), nombre_montre - 1)
                                                       : rapport_echec(p, nombre_montre);
  return issue;
}

QString lc_execute_plusieurs_parametres(const QStringList& p, livraison_resultats& livraison,
                                        bool* lignes_en_erreur) {
  const issue_instantanee issue = lc_execute_instantane(p, livraison);
  if (lignes_en_erreur) *lignes_en_erreur = issue.lignes_en_erreur;
  return issue.rapport;
}

}  // namespace app
