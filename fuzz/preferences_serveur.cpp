// The server settings record: any bytes, as the user's record or the machine-wide copy, read
// without harm into settings within their ranges; and settings written then read back are the
// same.
#include <fuzzer/FuzzedDataProvider.h>

#include "entree_fuzz.h"
#include "server/preferences_serveur.h"

namespace {

// The machine-wide copy gives its show-command-line field unchanged, so that it alone may lie
// outside 0..1 there.
bool dans_les_bornes(const serveur::reglages_serveur& r, bool copie_machine = false) {
  using serveur::mode_lancement;
  return (r.lancement == mode_lancement::serveur_seul ||
          r.lancement == mode_lancement::choix_minute ||
          r.lancement == mode_lancement::toutes_fonctions) &&
         std::int64_t(r.mode_affichage_erreurs) >= 0 &&
         std::int64_t(r.mode_affichage_erreurs) <= 3 && r.nb_erreurs_conservees >= 0 &&
         r.nb_erreurs_conservees <= 99 &&
         (copie_machine || r.afficher_ligne_commande == 0 || r.afficher_ligne_commande == 1);
}

bool egaux(const serveur::reglages_serveur& a, const serveur::reglages_serveur& b) {
  return a.lancement == b.lancement && a.mode_affichage_erreurs == b.mode_affichage_erreurs &&
         a.nb_erreurs_conservees == b.nb_erreurs_conservees &&
         a.afficher_ligne_commande == b.afficher_ligne_commande;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  // The engine's own buffer, of exactly the input's size: a read past its end is caught.
  const QByteArrayView octets(donnees, qsizetype(taille));

  serveur::reglages_serveur lus;
  const bool accepte = serveur::serveur_prefs_depuis_octets(octets, lus);
  FUZZ_VERIFIE(!accepte || taille == std::size_t(serveur::taille_prefs_serveur));
  if (accepte) {
    FUZZ_VERIFIE(dans_les_bornes(lus));
    serveur::reglages_serveur relus;
    FUZZ_VERIFIE(
        serveur::serveur_prefs_depuis_octets(serveur::serveur_prefs_en_octets(lus), relus));
    FUZZ_VERIFIE(egaux(lus, relus));
  }

  // The machine-wide copy: the first bytes given, and a length that may say more.
  FuzzedDataProvider entree(donnees, taille);
  const qint64 taille_annoncee =
      entree.ConsumeBool() ? qint64(taille) : entree.ConsumeIntegralInRange<qint64>(0, 1 << 20);
  if (taille >= 40 && taille_annoncee >= qint64(taille)) {
    serveur::reglages_serveur partages = serveur::reglages_par_defaut;
    if (serveur::serveur_prefs_partagees_depuis_octets(octets, taille_annoncee, partages)) {
      FUZZ_VERIFIE(dans_les_bornes(partages, true));
    }
  }

  // Settings within their ranges survive a write and a read.
  FuzzedDataProvider choix(donnees, taille);
  static const serveur::mode_lancement lancements[] = {serveur::mode_lancement::serveur_seul,
                                                       serveur::mode_lancement::choix_minute,
                                                       serveur::mode_lancement::toutes_fonctions};
  const serveur::reglages_serveur r{
      choix.PickValueInArray(lancements),
      serveur::mode_affichage_erreurs(choix.ConsumeIntegralInRange<std::int64_t>(0, 3)),
      choix.ConsumeIntegralInRange<std::int64_t>(0, 99),
      choix.ConsumeIntegralInRange<std::int64_t>(0, 1)};
  const QByteArray ecrit = serveur::serveur_prefs_en_octets(r);
  FUZZ_VERIFIE(ecrit.size() == serveur::taille_prefs_serveur);
  serveur::reglages_serveur relus;
  FUZZ_VERIFIE(serveur::serveur_prefs_depuis_octets(ecrit, relus) && egaux(r, relus));
  return 0;
}
