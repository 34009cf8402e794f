// The command line: any arguments become the argument text and its split, and a command-line
// run ("-s", "-f", "-c") of any words is interpreted and answered, or refused with its report,
// without harm. Nothing is delivered for real: the results are only checked.
#include <QByteArray>
#include <vector>

#include "app/execution_instantanee.h"
#include "app/ligne_de_commande.h"
#include "entree_fuzz.h"

namespace {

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
  // The arguments are the input cut at its zero bytes.
  std::vector<QByteArray> arguments{"quorvine"};
  arguments.emplace_back();
  for (std::size_t i = 0; i < taille; ++i) {
    if (donnees[i] == 0) {
      arguments.emplace_back();
    } else {
      arguments.back().append(char(donnees[i]));
    }
  }
  std::vector<char*> argv;
  for (QByteArray& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  const QString texte = app::lc_texte_arguments(int(arguments.size()), argv.data());

  const app::decoupage_ligne_de_commande d = app::lc_decoupe(texte);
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
