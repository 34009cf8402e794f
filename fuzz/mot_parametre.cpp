// The transcription parameter word, as instruction files and command lines give it: any text is
// read without harm, what is accepted has the word's shape, and the word that the interactive
// settings compose reads back as those very settings.
#include <fuzzer/FuzzedDataProvider.h>

#include "commun/options_factices.h"
#include "entree_fuzz.h"
#include "server/mot_parametre.h"
#include "server/natif/fichier_instructions.h"
#include "server/natif/lignes_resultat.h"
#include "settings/codage_courant.h"
#include "transcription/classe_objet_transcripteur.h"
#include "transcription/symbologies.h"

namespace {

// The transcriber set as the server's transcription sets it from the word, which its own reading
// accepts as the Qt-based one does.
bool applique(const QString& mot, serveur::controle_mot controle,
              transcription::classe_objet_transcripteur& t) {
  // The word read keeps views into its code points.
  const std::u32string points = mot.toStdU32String();
  const auto lu = serveur::natif::lit_mot_parametre(
      points, controle == serveur::controle_mot::ligne_de_commande);
  if (!lu) return false;
  serveur::natif::applique_mot_parametre(*lu, t);
  return true;
}

void verifie_lecture(const QString& mot, serveur::controle_mot controle) {
  const auto lu = serveur::lit_mot_parametre(mot, controle);
  if (!lu) return;
  FUZZ_VERIFIE(mot.size() >= 5 && mot[0] == QLatin1Char('P'));
  FUZZ_VERIFIE(transcription::symbologie_depuis_numero(transcription::numero(lu->numero_codage)));
  FUZZ_VERIFIE(lu->nb_car_controle >= 0 &&
               lu->nb_car_controle <=
                   (controle == serveur::controle_mot::ligne_de_commande ? 1 : 9));
  FUZZ_VERIFIE(lu->chaine_speciale == mot.mid(5));
  transcription::classe_objet_transcripteur t;
  FUZZ_VERIFIE(applique(mot, controle, t));
  FUZZ_VERIFIE(t.init_numero_codage == transcription::numero(lu->numero_codage) &&
               t.init_demande_reserves == lu->demande_reserves &&
               t.init_nb_car_controle == lu->nb_car_controle &&
               QString::fromStdU32String(t.chaine_speciale) == lu->chaine_speciale);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  FuzzedDataProvider entree(donnees, taille);

  // The word of the current settings, read back.
  static const char32_t* const codabar[] = {U"AA", U"BB", U"CC", U"DD", U"AB", U"DA"};
  static const char32_t* const isbn[] = {U"978", U"979", U""};
  static const char32_t* const pzn[] = {U"7", U"8"};
  essais::options_factices options;
  options.reserves = entree.ConsumeBool();
  options.controle = entree.ConsumeBool();
  options.start_stop = entree.ConsumeIntegralInRange<int>(0, 1);
  options.codabar = entree.PickValueInArray(codabar);
  options.isbn = entree.PickValueInArray(isbn);
  options.pzn = entree.PickValueInArray(pzn);
  parametres::definit_options_courantes(&options);
  parametres::restaure_numero_codage(entree.ConsumeIntegralInRange<std::int64_t>(
      transcription::numero(transcription::premiere_symbologie),
      transcription::numero(transcription::derniere_symbologie)));
  const QString compose = serveur::serveur_compose_parametres();
  for (const auto controle :
       {serveur::controle_mot::fichier_instructions, serveur::controle_mot::ligne_de_commande}) {
    const auto lu = serveur::lit_mot_parametre(compose, controle);
    FUZZ_VERIFIE(lu.has_value());
    transcription::classe_objet_transcripteur attendu, obtenu;
    parametres::initie_selon_saisies_operateur(attendu);
    FUZZ_VERIFIE(applique(compose, controle, obtenu));
    FUZZ_VERIFIE(obtenu.init_numero_codage == attendu.init_numero_codage &&
                 obtenu.init_demande_reserves == attendu.init_demande_reserves &&
                 obtenu.init_nb_car_controle == attendu.init_nb_car_controle &&
                 obtenu.chaine_speciale == attendu.chaine_speciale);
  }
  parametres::definit_options_courantes(nullptr);

  // Any word.
  // Words come decoded from files and command lines: valid Unicode.
  const QString mot = fuzz::texte_qt(entree.ConsumeRemainingBytesAsString(), true);
  verifie_lecture(mot, serveur::controle_mot::fichier_instructions);
  verifie_lecture(mot, serveur::controle_mot::ligne_de_commande);
  return 0;
}
