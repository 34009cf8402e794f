// The command line: any arguments become the argument text and its split, and a command-line
// run ("-s", "-f", "-c") of any words is interpreted and answered, or refused with its report,
// without harm. Nothing is delivered for real: the results are only checked. The same arguments
// are read both ways, by the executable (app/rapide, its arguments read in place or through
// their text) and by the Qt-based program, which must find the same form, parameters and request.
#include <QByteArray>
#include <vector>

#include "app/execution_instantanee.h"
#include "app/ligne_de_commande.h"
#include "app/rapide/arguments.h"
#include "app/rapide/regles.h"
#include "datafiles/codage_texte.h"
#include "entree_fuzz.h"
#include "platform/fichiers.h"
#include "platform/natif/chemins.h"

namespace {

struct vue_qt {
  const app::parametres_ligne_de_commande& p;
  std::size_t size() const { return static_cast<std::size_t>(p.size()); }
  std::u16string_view operator[](std::size_t i) const {
    return datafiles::vue_texte(p.vue(static_cast<qsizetype>(i)));
  }
};

// The process number in its usual spelling, which both ways read alike.
template <class Caractere>
std::optional<std::int64_t> numero_usuel(std::basic_string_view<Caractere> texte) {
  const auto nombre = app::rapide::nombre_usuel(texte);
  return nombre ? app::rapide::numero_processus(*nombre) : std::nullopt;
}

// The executable's reading of the arguments against the Qt-based program's.
void compare_lectures(int argc, char** argv, const QString& texte,
                      const app::decoupage_ligne_de_commande& d) {
  using app::rapide::forme_texte;
  const auto p = app::rapide::arguments_lus::lit(argc, argv);
  // A byte-order mark: the executable hands the run over.
  if (!p) return;
  const auto octets = [](const QString& t) { return platform::octets_du_chemin(t).toStdString(); };
  if (d.lancement_reel == serveur::mode_lancement::aucun) {
    FUZZ_VERIFIE(p->vide());
    return;
  }
  FUZZ_VERIFIE(!p->vide());
  if (d.indice_fichier == 1) {
    FUZZ_VERIFIE(p->est_chemin() && p->chemin() == octets(d.parametres[1]));
    return;
  }
  FUZZ_VERIFIE(!p->est_chemin());
  if (d.indice_fichier == 0) {
    FUZZ_VERIFIE(p->texte() == octets(texte));
    return;
  }
  // Parameters read in place may hold bytes that are not well-formed UTF-8, each read as U+FFFD.
  FUZZ_VERIFIE(p->size() == static_cast<std::size_t>(d.parametres.size()));
  for (std::size_t i = 0; i < p->size(); ++i) {
    FUZZ_VERIFIE(platform::natif::utf8_remplace((*p)[i]) ==
                 d.parametres[static_cast<qsizetype>(i)].toUtf8().toStdString());
  }
  // The request, read from each side's text, with the number in its usual spelling.
  const auto a = app::rapide::lit_demande(*p, numero_usuel<char>);
  const auto b = app::rapide::lit_demande(vue_qt{d.parametres}, numero_usuel<char16_t>);
  FUZZ_VERIFIE(a.has_value() == b.has_value());
  if (a && b) {
    FUZZ_VERIFIE(a->forme == b->forme && a->numero_processus == b->numero_processus &&
                 a->erreur_nombre == b->erreur_nombre && a->encodage == b->encodage &&
                 a->fin_de_ligne == b->fin_de_ligne && a->erreur_seule == b->erreur_seule &&
                 a->indice_mot == b->indice_mot && a->nombre_montre == b->nombre_montre);
  }
  // A number that the executable reads is read alike by Qt.
  if (a && b && a->forme == app::rapide::forme_instantanee::fichier) {
    bool ok = false;
    const double qt = d.parametres.vue(1).toDouble(&ok);
    FUZZ_VERIFIE(ok && app::rapide::numero_processus(qt) == a->numero_processus);
  }
}

class livraison_verifiee : public app::livraison_resultats {
 public:
  bool sortie_standard(const QByteArray&) override { return true; }
  bool fichier_resultat(qint64 numero, const QByteArray&) override {
    FUZZ_VERIFIE(numero >= 1);
    return numero % 2 == 0;  // one delivery in two fails, for the failure report
  }
  bool presse_papiers(const QString&) override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  // The arguments are the input cut at its zero bytes, laid one after the other as the system
  // lays them out (the executable reads such arguments in place).
  std::vector<char> bloc{'q', 0};
  bloc.insert(bloc.end(), donnees, donnees + taille);
  bloc.push_back(0);
  std::vector<char*> argv{bloc.data()};
  for (std::size_t i = 2; i < bloc.size(); ++i) {
    if (bloc[i - 1] == 0) argv.push_back(bloc.data() + i);
  }
  const int argc = static_cast<int>(argv.size());
  argv.push_back(nullptr);
  const QString texte = app::lc_texte_arguments(argc, argv.data());

  const app::decoupage_ligne_de_commande d = app::lc_decoupe(texte);
  compare_lectures(argc, argv.data(), texte, d);
  if (texte.isEmpty()) {
    FUZZ_VERIFIE(d.lancement_reel == serveur::mode_lancement::aucun && d.parametres.isEmpty());
    return 0;
  }
  FUZZ_VERIFIE(d.lancement_reel == serveur::mode_lancement::ligne_de_commande ||
               d.lancement_reel == serveur::mode_lancement::fichier);
  FUZZ_VERIFIE(!d.parametres.isEmpty());
  if (d.indice_fichier >= 0) FUZZ_VERIFIE(d.indice_fichier < d.parametres.size());
  if (d.lancement_reel != serveur::mode_lancement::ligne_de_commande || d.indice_fichier >= 0)
    return 0;

  livraison_verifiee livraison;
  const app::issue_instantanee issue = app::lc_execute_instantane(d.parametres, livraison);
  if (issue.non_interpretable) {
    FUZZ_VERIFIE(issue.rapport == app::lc_compose_message_erreur(d.parametres));
  }
  for (qsizetype i = 0; i < d.parametres.size(); ++i)
    (void)app::valeur_de_ligne_de_commande(d.parametres[i]);
  return 0;
}
