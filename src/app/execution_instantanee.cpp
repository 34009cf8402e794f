#include "app/execution_instantanee.h"

#include <algorithm>
#include <optional>

#include "app/rapide/voie_rapide.h"
#include "datafiles/codage_texte.h"
#include "encodings/encodages.h"
#include "server/mot_parametre.h"
#include "server/natif/fichier_instructions.h"
#include "server/resultats.h"
#include "server/textes_serveur.h"

namespace app {

namespace {

using serveur::fin_de_ligne_systeme;

const QString erreur_nombre_parametres = datafiles::qt_texte(rapide::erreur_nombre_parametres);
const QString erreur_encodage = datafiles::qt_texte(rapide::erreur_encodage);
const QString erreur_fin_de_ligne = datafiles::qt_texte(rapide::erreur_fin_de_ligne);

enum class forme { fichier, sortie, presse_papiers };

QString rapport_echec(const parametres_ligne_de_commande& parametres, qsizetype debut,
                      qsizetype nombre_montre) {
  QString liste = parametres.joint(debut, nombre_montre);
  if (parametres.size() - debut > nombre_montre) liste += QStringLiteral(" ...");
  return QStringLiteral(
             "Le fichier de résultats correspondant aux paramètres de ligne de commande\u00A0:") +
         fin_de_ligne_systeme + liste + fin_de_ligne_systeme +
         QStringLiteral("n'a pas pu être créé\u00A0!");
}

// The process number of "-f": a decimal number whose fractional part is dropped.
std::optional<qint64> lit_numero_processus(QStringView texte) {
  bool ok = false;
  const double valeur = texte.toDouble(&ok);
  if (!ok || !(valeur >= 1.0) || valeur >= 1000000000.0) return std::nullopt;
  return static_cast<qint64>(valeur);
}

// What the switch of a run asks for.
struct demande {
  forme f = forme::sortie;
  qint64 numero_processus = 0;
  qsizetype indice_encodage = 0;  // the encoding's parameter (not for the clipboard)
  qsizetype nombre_montre = 0;    // parameters shown in the report of an undelivered run
  bool erreur_nombre = false;     // too few parameters
};

std::optional<demande> lit_interrupteur(const parametres_ligne_de_commande& p) {
  demande d;
  const QStringView interrupteur = p.vue(0);
  if (interrupteur == QLatin1String("-f")) {
    const auto numero = p.size() > 1 ? lit_numero_processus(p.vue(1)) : std::nullopt;
    if (!numero) return std::nullopt;
    d.f = forme::fichier;
    d.numero_processus = *numero;
    d.erreur_nombre = p.size() < 5;
    d.indice_encodage = 2;
    d.nombre_montre = 6;
  } else if (interrupteur == QLatin1String("-s")) {
    d.f = forme::sortie;
    d.erreur_nombre = p.size() < 4;
    d.indice_encodage = 1;
    d.nombre_montre = 5;
  } else if (interrupteur == QLatin1String("-c")) {
    d.f = forme::presse_papiers;
    d.nombre_montre = 3;
  } else {
    return std::nullopt;
  }
  return d;
}

// The output of a run: its encoding and line end, where its parameter word is, and the error
// that replaces every result (empty: none). Without an encoding (the clipboard, or an error met
// before the encoding was read) the text goes out as UTF-8 with no mark.
struct sortie_demandee {
  encodages::description_encodage encodage = encodages::decrit(encodages::encodage_fichier::u8);
  QString fin_de_ligne = fin_de_ligne_systeme;
  qsizetype indice_mot = 1;
  QString erreur_seule;
};

// Nothing when the line end cannot be written in the encoding: U+2028 or U+2029 in Mac Roman or
// Windows Latin 1 would come out as substitutes and the client could not split the lines.
std::optional<sortie_demandee> lit_sortie(const parametres_ligne_de_commande& p, const demande& d) {
  sortie_demandee s;
  if (d.f == forme::presse_papiers) return s;
  if (d.erreur_nombre) {
    s.erreur_seule = erreur_nombre_parametres;
  } else if (const auto e =
                 encodages::encodage_selon_code(datafiles::vue_texte(p.vue(d.indice_encodage)));
             !e) {
    s.erreur_seule = erreur_encodage;
  } else {
    s.encodage = encodages::decrit(*e);
    if (const auto fl =
            encodages::fin_de_ligne_selon_code(datafiles::vue_texte(p.vue(d.indice_encodage + 1)));
        !fl) {
      s.erreur_seule = erreur_fin_de_ligne;
    } else if (!encodages::representable(s.encodage.texte, *fl)) {
      return std::nullopt;
    } else {
      s.fin_de_ligne = datafiles::qt_texte(*fl);
    }
  }
  s.indice_mot = d.indice_encodage + 2;
  return s;
}

// The mark and the result lines of the values after the parameter word, in the output
// encoding. Returns true when a line carries an error text. A value longer than the longest
// accepted makes `trop_longue` true, and the run is refused.
bool compose_resultats(const parametres_ligne_de_commande& p, const sortie_demandee& s,
                       QByteArray& octets, bool& trop_longue) {
  octets = datafiles::qt_octets(encodages::marque_selon_genre(s.encodage.genre_marque));
  const auto texte = s.encodage.texte;
  if (!s.erreur_seule.isEmpty()) {
    datafiles::encode_texte(texte, s.erreur_seule, octets);
    return true;
  }
  const qsizetype premiere_valeur = s.indice_mot + 1;
  const qsizetype nombre_valeurs = std::max<qsizetype>(p.size() - premiere_valeur, 0);
  const auto parametres =
      s.indice_mot < p.size()
          ? serveur::lit_mot_parametre(p[s.indice_mot], serveur::controle_mot::ligne_de_commande)
          : std::nullopt;
  if (!parametres) {
    const QStringList lignes(std::max<qsizetype>(nombre_valeurs, 1), serveur::erreur_mot_parametre);
    datafiles::encode_texte(texte, lignes.join(s.fin_de_ligne), octets);
    return true;
  }
  if (nombre_valeurs == 0) return false;
  // Each value goes from the command line's text to code points through one reused buffer.
  qsizetype i = premiere_valeur;
  QString remplacee;
  const auto lit_valeur = [&](std::u32string& valeur) {
    if (i >= p.size()) return false;
    const QStringView v = p.vue(i++);
    // Most values are plain text of the Basic Multilingual Plane: copied unit for unit.
    const char16_t* unites = v.utf16();
    const auto n = static_cast<std::size_t>(v.size());
    valeur.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
      const char16_t c = unites[j];
      if (c == u'\u00A7' || QChar::isSurrogate(c)) {
        if (v == QStringView(u"\u00A7")) {
          valeur.clear();
        } else if (v.contains(QChar(0x00A7))) {
          valeur_de_ligne_de_commande(v, remplacee);
          datafiles::points_de_texte(remplacee, valeur);
        } else {
          datafiles::points_de_texte(v, valeur);
        }
        return true;
      }
      valeur[j] = c;
    }
    return true;
  };
  const auto suivante = [&](std::u32string& valeur) {
    if (!lit_valeur(valeur)) return false;
    trop_longue = valeur.size() > serveur::natif::longueur_maximale_ligne;
    return !trop_longue;
  };
  return *serveur::serveur_transcrit_valeurs(parametres, suivante, nombre_valeurs, texte,
                                             s.fin_de_ligne, octets);
}

}  // namespace

void valeur_de_ligne_de_commande(QStringView argument, QString& valeur) {
  const QChar paragraphe(0x00A7);
  valeur.clear();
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
}

QString valeur_de_ligne_de_commande(const QString& argument) {
  if (!argument.contains(QChar(0x00A7))) return argument;
  QString valeur;
  valeur_de_ligne_de_commande(argument, valeur);
  return valeur;
}

QString lc_compose_message_erreur(const parametres_ligne_de_commande& lc_parametres) {
  const QString& fl = fin_de_ligne_systeme;
  if (lc_parametres.size() == 1) {
    return texte_parametre_trouve + fl + QLatin1Char(' ') + lc_parametres[0] + fl +
           QStringLiteral("mais n'a pas pu être interprété\u00A0!");
  }
  QString rapport = texte_parametres_trouves + fl;
  const qsizetype montres = lc_parametres.size() <= 6 ? lc_parametres.size() : 5;
  for (qsizetype i = 0; i < montres; ++i)
    rapport += QStringLiteral("   ") + lc_parametres.vue(i).toString() + fl;
  if (lc_parametres.size() > 6) rapport += QStringLiteral("   etc...") + fl;
  rapport += QStringLiteral("mais n'ont pas pu être interprétés\u00A0!");
  return rapport;
}

issue_instantanee lc_execute_instantane(const parametres_ligne_de_commande& p,
                                        livraison_resultats& livraison) {
  issue_instantanee issue;
  const auto non_interpretable = [&] {
    issue.rapport = lc_compose_message_erreur(p);
    issue.non_interpretable = true;
    return issue;
  };
  const auto d = p.isEmpty() ? std::nullopt : lit_interrupteur(p);
  if (!d) return non_interpretable();
  const auto s = lit_sortie(p, *d);
  if (!s) return non_interpretable();
  // "-s" shows argument 0 only after a count error; the other forms always show 0 to 5.
  const auto echec = [&] {
    return d->f == forme::sortie && !d->erreur_nombre ? rapport_echec(p, 1, d->nombre_montre - 1)
                                                      : rapport_echec(p, 0, d->nombre_montre);
  };
  QByteArray octets;
  bool trop_longue = false;
  issue.lignes_en_erreur = compose_resultats(p, *s, octets, trop_longue);
  if (trop_longue) {
    // Nothing is delivered: the client gets no results rather than some of them.
    issue.rapport = echec() + fin_de_ligne_systeme +
                    datafiles::qt_texte(serveur::natif::raison_valeur_trop_longue);
    return issue;
  }

  if (d->f == forme::presse_papiers) {
    if (!livraison.presse_papiers(QString::fromUtf8(octets))) issue.rapport = echec();
    return issue;
  }
  const bool livre = d->f == forme::sortie
                         ? livraison.sortie_standard(octets)
                         : livraison.fichier_resultat(d->numero_processus, octets);
  if (!livre) issue.rapport = echec();
  return issue;
}

QString lc_execute_plusieurs_parametres(const parametres_ligne_de_commande& p,
                                        livraison_resultats& livraison, bool* lignes_en_erreur) {
  const issue_instantanee issue = lc_execute_instantane(p, livraison);
  if (lignes_en_erreur) *lignes_en_erreur = issue.lignes_en_erreur;
  return issue.rapport;
}

}  // namespace app
