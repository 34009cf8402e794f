#include "app/execution_instantanee.h"

#include <algorithm>
#include <optional>

#include "app/rapide/regles.h"
#include "datafiles/codage_texte.h"
#include "encodings/encodages.h"
#include "server/mot_parametre.h"
#include "server/natif/fichier_instructions.h"
#include "server/resultats.h"
#include "server/textes_serveur.h"

namespace app {

namespace {

using serveur::fin_de_ligne_systeme;

using rapide::demande_instantanee;
using rapide::forme_instantanee;

// The longest a parameter is echoed in a report, in characters: a refused value may hold a
// hundred thousand of them, which would bury the reason after it. A longer one is shown by its
// beginning and "...".
constexpr qsizetype longueur_montree = 100;

QString parametre_montre(QStringView parametre) {
  if (parametre.size() <= longueur_montree) return parametre.toString();
  const qsizetype n =
      parametre[longueur_montree - 1].isHighSurrogate() ? longueur_montree - 1 : longueur_montree;
  return parametre.first(n).toString() + QStringLiteral("...");
}

QString rapport_echec(const parametres_ligne_de_commande& parametres, qsizetype debut,
                      qsizetype nombre_montre) {
  QString liste;
  for (qsizetype i = debut; i < std::min(parametres.size(), debut + nombre_montre); ++i) {
    if (i > debut) liste += QLatin1Char(' ');
    liste += parametre_montre(parametres.vue(i));
  }
  if (parametres.size() - debut > nombre_montre) liste += QStringLiteral(" ...");
  return QStringLiteral(
             "Le fichier de résultats correspondant aux paramètres de ligne de commande\u00A0:") +
         fin_de_ligne_systeme + liste + fin_de_ligne_systeme +
         QStringLiteral("n'a pas pu être créé\u00A0!");
}

// The parameters as the rules of the command line read them (app::rapide::lit_demande).
struct vue_parametres {
  const parametres_ligne_de_commande& p;
  std::size_t size() const { return static_cast<std::size_t>(p.size()); }
  std::u16string_view operator[](std::size_t i) const {
    return datafiles::vue_texte(p.vue(static_cast<qsizetype>(i)));
  }
};

// The process number of "-f": a decimal number, as Qt reads one.
std::optional<std::int64_t> lit_numero_processus(std::u16string_view texte) {
  bool ok = false;
  const double valeur =
      QStringView(texte.data(), static_cast<qsizetype>(texte.size())).toDouble(&ok);
  return ok ? rapide::numero_processus(valeur) : std::nullopt;
}

// The mark and the result lines of the values after the parameter word, in the output
// encoding. Returns true when a line carries an error text. A value longer than the longest
// accepted makes `trop_longue` true, and the run is refused.
bool compose_resultats(const parametres_ligne_de_commande& p, const demande_instantanee& d,
                       QByteArray& octets, bool& trop_longue) {
  octets = datafiles::qt_octets(encodages::marque_selon_genre(d.encodage->genre_marque));
  const auto texte = d.encodage->texte;
  if (!d.erreur_seule.empty()) {
    datafiles::encode_texte(texte, datafiles::qt_texte(d.erreur_seule), octets);
    return true;
  }
  const QString fin_de_ligne = datafiles::qt_texte(d.fin_de_ligne);
  const auto indice_mot = static_cast<qsizetype>(d.indice_mot);
  const auto premiere_valeur = static_cast<qsizetype>(d.premiere_valeur());
  const qsizetype nombre_valeurs = std::max<qsizetype>(p.size() - premiere_valeur, 0);
  const auto parametres =
      indice_mot < p.size()
          ? serveur::lit_mot_parametre(p[indice_mot], serveur::controle_mot::ligne_de_commande)
          : std::nullopt;
  if (!parametres) {
    serveur::serveur_lignes_mot_invalide(nombre_valeurs, texte, fin_de_ligne, octets);
    return true;
  }
  if (nombre_valeurs == 0) return false;
  // Each value goes from the command line's text to code points through one reused buffer.
  qsizetype i = premiere_valeur;
  const auto lit_valeur = [&](std::u32string& valeur) {
    if (i >= p.size()) return false;
    const QStringView v = p.vue(i++);
    // Most values are plain text of the Basic Multilingual Plane: copied unit for unit.
    const char16_t* unites = v.utf16();
    const auto n = static_cast<std::size_t>(v.size());
    valeur.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
      const char16_t c = unites[j];
      if (c == rapide::paragraphe || QChar::isSurrogate(c)) {
        datafiles::points_de_texte(v, valeur);
        rapide::valeur_de_ligne_de_commande(valeur);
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
                                             fin_de_ligne, octets);
}

}  // namespace

QString valeur_de_ligne_de_commande(const QString& argument) {
  if (!argument.contains(QChar(rapide::paragraphe))) return argument;
  QString valeur = argument;
  auto* unites = reinterpret_cast<char16_t*>(valeur.data());
  valeur.truncate(static_cast<qsizetype>(
      rapide::remplace_echappements(unites, static_cast<std::size_t>(valeur.size()))));
  return valeur;
}

QString lc_compose_message_erreur(const parametres_ligne_de_commande& lc_parametres) {
  const QString& fl = fin_de_ligne_systeme;
  if (lc_parametres.size() == 1) {
    return texte_parametre_trouve + fl + QLatin1Char(' ') + parametre_montre(lc_parametres.vue(0)) +
           fl + QStringLiteral("mais n'a pas pu être interprété\u00A0!");
  }
  QString rapport = texte_parametres_trouves + fl;
  const qsizetype montres = lc_parametres.size() <= 6 ? lc_parametres.size() : 5;
  for (qsizetype i = 0; i < montres; ++i)
    rapport += QStringLiteral("   ") + parametre_montre(lc_parametres.vue(i)) + fl;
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
  const auto d = rapide::lit_demande(vue_parametres{p}, lit_numero_processus);
  if (!d) return non_interpretable();
  const auto montre = static_cast<qsizetype>(d->nombre_montre);
  // "-s" shows argument 0 only after a count error; the other forms always show 0 to 5.
  const auto echec = [&] {
    return d->forme == forme_instantanee::sortie && !d->erreur_nombre
               ? rapport_echec(p, 1, montre - 1)
               : rapport_echec(p, 0, montre);
  };
  QByteArray octets;
  bool trop_longue = false;
  issue.lignes_en_erreur = compose_resultats(p, *d, octets, trop_longue);
  if (trop_longue) {
    // Nothing is delivered: the client gets no results rather than some of them.
    issue.rapport = echec() + fin_de_ligne_systeme +
                    datafiles::qt_texte(serveur::natif::raison_valeur_trop_longue);
    return issue;
  }

  if (d->forme == forme_instantanee::presse_papiers) {
    if (!livraison.presse_papiers(QString::fromUtf8(octets))) issue.rapport = echec();
    return issue;
  }
  const bool livre = d->forme == forme_instantanee::sortie
                         ? livraison.sortie_standard(octets)
                         : livraison.fichier_resultat(d->numero_processus, octets);
  if (!livre) issue.rapport = echec();
  return issue;
}

}  // namespace app
