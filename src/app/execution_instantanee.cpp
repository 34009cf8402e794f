#include "app/execution_instantanee.h"

#include <QStringEncoder>
#include <vector>

#include "server/mot_parametre.h"
#include "transcription/classe_objet_transcripteur.h"

namespace app {

namespace {

// The line end of reports and clipboard text on this platform.
const QString fin_de_ligne_systeme = QStringLiteral("\n");

const QString erreur_nombre_parametres =
    QStringLiteral("Erreur : nombre de paramètres de la ligne de commande invalide");
const QString erreur_encodage =
    QStringLiteral("Erreur : paramètre d'encodage de la ligne de commande invalide");
const QString erreur_fin_de_ligne =
    QStringLiteral("Erreur : paramètre fin de ligne de la ligne de commande invalide");
const QString erreur_mot_parametre = QStringLiteral("Erreur\u00A0: paramètre de transcription invalide");

enum class forme { fichier, sortie, presse_papiers };

QString rapport_echec(const QStringList& parametres, qsizetype nombre_montre) {
  QString liste = parametres.mid(0, nombre_montre).join(QLatin1Char(' '));
  if (parametres.size() > nombre_montre) liste += QStringLiteral(" ...");
  return QStringLiteral("Le fichier de résultats correspondant aux paramètres de ligne de commande\u00A0:") +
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

// "§32" is a blank and "§34" a double quote; a "§" that begins a transcriber escape ("§§"
// followed by its code) is left alone with what follows it.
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

std::optional<encodage_sortie> encodage_selon_code(const QString& code) {
  if (code == QLatin1String("MR")) return encodage_sortie{"macintosh", {}};
  if (code == QLatin1String("WL1")) return encodage_sortie{"windows-1252", {}};
  if (code == QLatin1String("U8")) return encodage_sortie{"UTF-8", {}};
  if (code == QLatin1String("U8B")) return encodage_sortie{"UTF-8", QByteArray("\xEF\xBB\xBF", 3)};
  if (code == QLatin1String("U16")) return encodage_sortie{"UTF-16LE", {}};
  if (code == QLatin1String("U16B")) return encodage_sortie{"UTF-16LE", QByteArray("\xFF\xFE", 2)};
  if (code == QLatin1String("U61")) return encodage_sortie{"UTF-16BE", {}};
  if (code == QLatin1String("U61B")) return encodage_sortie{"UTF-16BE", QByteArray("\xFE\xFF", 2)};
  return std::nullopt;
}

std::optional<QString> fin_de_ligne_selon_code(const QString& code) {
  if (code == QLatin1String("10")) return QStringLiteral("\n");
  if (code == QLatin1String("13")) return QStringLiteral("\r");
  if (code == QLatin1String("1310")) return QStringLiteral("\r\n");
  if (code == QLatin1String("2028")) return QString(QChar(0x2028));
  if (code == QLatin1String("2029")) return QString(QChar(0x2029));
  return std::nullopt;
}

bool encode_texte(const QString& texte, const encodage_sortie& encodage, QByteArray& octets) {
  QStringEncoder encodeur(encodage.nom, QStringConverter::Flag::Stateless);
  if (!encodeur.isValid()) return false;
  octets = encodeur.encode(texte);
  return !encodeur.hasError();
}

QStringList lc_parametres_depuis_argv(int argc, char** argv) {
  QStringList morceaux;
  for (int i = 1; i < argc; ++i) morceaux << QString::fromLocal8Bit(argv[i]);
  if (morceaux.isEmpty()) return {};
  return morceaux.join(QLatin1Char(' ')).split(QLatin1Char(' '));
}

QString lc_compose_message_erreur(const QStringList& lc_parametres) {
  const QString& fl = fin_de_ligne_systeme;
  if (lc_parametres.size() == 1) {
    return QStringLiteral("Le paramètre de ligne de commande suivant a été trouvé\u00A0:") + fl +
           QLatin1Char(' ') + lc_parametres[0] + fl +
           QStringLiteral("mais n'a pas pu être interprété\u00A0!");
  }
  QString rapport = QStringLiteral("Les paramètres de ligne de commande suivants ont été trouvés\u00A0:") + fl;
  const qsizetype montres = lc_parametres.size() <= 6 ? lc_parametres.size() : 5;
  for (qsizetype i = 0; i < montres; ++i) rapport += QStringLiteral("   ") + lc_parametres[i] + fl;
  if (lc_parametres.size() > 6) rapport += QStringLiteral("   etc...") + fl;
  rapport += QStringLiteral("mais n'ont pas pu être interprétés\u00A0!");
  return rapport;
}

QString lc_execute_plusieurs_parametres(const QStringList& p, livraison_resultats& livraison,
                                        bool* lignes_en_erreur) {
  if (lignes_en_erreur) *lignes_en_erreur = false;
  if (p.isEmpty()) return lc_compose_message_erreur(p);
  const QString& interrupteur = p[0];
  forme f;
  qint64 numero_processus = 0;
  qsizetype indice_encodage = 0;
  qsizetype nombre_montre = 0;
  bool erreur_nombre = false;
  if (interrupteur == QLatin1String("-f")) {
    const auto numero = p.size() > 1 ? lit_numero_processus(p[1]) : std::nullopt;
    if (!numero) return lc_compose_message_erreur(p);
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
  } else {
    return lc_compose_message_erreur(p);
  }

  // Encoding, line end and the index of the parameter word.
  encodage_sortie encodage{"UTF-8", {}};
  QString fin_de_ligne = fin_de_ligne_systeme;
  qsizetype indice_mot = 1;
  QString erreur_seule;  // an error that replaces every result
  if (f != forme::presse_papiers) {
    if (erreur_nombre) {
      erreur_seule = erreur_nombre_parametres;
    } else if (const auto e = encodage_selon_code(p[indice_encodage]); !e) {
      erreur_seule = erreur_encodage;
    } else {
      encodage = *e;
      if (const auto fl = fin_de_ligne_selon_code(p[indice_encodage + 1]); !fl) {
        erreur_seule = erreur_fin_de_ligne;
      } else {
        fin_de_ligne = *fl;
      }
    }
    indice_mot = indice_encodage + 2;
  }
  // Without an encoding the error text goes out as UTF-8 with no mark.
  const bool sans_encodage = erreur_nombre || (!erreur_seule.isEmpty() && erreur_seule == erreur_encodage);
  if (sans_encodage) encodage = encodage_sortie{"UTF-8", {}};

  QString texte;
  bool erreurs = false;
  if (!erreur_seule.isEmpty()) {
    texte = erreur_seule;
    erreurs = true;
  } else {
    const QStringList valeurs = indice_mot + 1 < p.size() ? p.mid(indice_mot + 1) : QStringList();
    const auto parametres = indice_mot < p.size()
                                ? serveur::lit_mot_parametre(p[indice_mot], serveur::controle_mot::ligne_de_commande)
                                : std::nullopt;
    std::vector<QString> lignes;
    if (!parametres) {
      lignes.assign(std::max<qsizetype>(valeurs.size(), 1), erreur_mot_parametre);
      erreurs = true;
    } else if (valeurs.isEmpty()) {
      lignes.emplace_back();
    } else {
      transcription::classe_objet_transcripteur transcripteur;
      serveur::applique_parametres(*parametres, transcripteur);
      transcripteur.init_erreur_si_vierge = false;
      transcripteur.init_erreurs_simplifiees = true;
      lignes.reserve(static_cast<std::size_t>(valeurs.size()));
      for (const QString& argument : valeurs) {
        if (argument.isEmpty() || argument == QStringLiteral("§")) {
          lignes.emplace_back();
          continue;
        }
        if (!transcripteur.transcrit(valeur_de_ligne_de_commande(argument).toStdU32String())) erreurs = true;
        QString ligne = QString::fromStdU32String(transcripteur.retour_chaine_resultat);
        // A line that the output encoding cannot carry would print a wrong barcode:
        // report it on its line instead.
        QByteArray essai;
        if (f != forme::presse_papiers && !encode_texte(ligne, encodage, essai)) {
          ligne = QString::fromStdU32String(transcripteur.message_erreur_simplifie(2, 0));
          erreurs = true;
        }
        lignes.push_back(std::move(ligne));
      }
    }
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      if (i > 0) texte += fin_de_ligne;
      texte += lignes[i];
    }
  }

  if (lignes_en_erreur) *lignes_en_erreur = erreurs;
  if (f == forme::presse_papiers) {
    livraison.presse_papiers(texte);
    return {};
  }
  QByteArray octets = encodage.marque;
  QByteArray corps;
  encode_texte(texte, encodage, corps);
  octets += corps;
  const bool livre = f == forme::sortie ? livraison.sortie_standard(octets)
                                        : livraison.fichier_resultat(numero_processus, octets);
  if (livre) return {};
  // "-s" shows argument 0 only after a count error; the file form always shows 0 to 5.
  if (f == forme::sortie && !erreur_nombre) return rapport_echec(p.mid(1), nombre_montre - 1);
  return rapport_echec(p, nombre_montre);
}

}  // namespace app
