/*
 * Builds rows of expected outcomes and replays them through the transcriber in two output modes.
 * The test tables fill their rows with reussit or echoue, and a zero code marks a row as a
 * success. verifie_table then runs the rows in order on two transcribers that live for the whole
 * table, so a result left over from an earlier row can show up as a mismatch.
 */
#include "transcription/linear/cas_transcription.h"

#include <gtest/gtest.h>

#include <utility>

#include "transcription/classe_objet_transcripteur.h"

namespace essais {

// Leaves code and position at zero, which verifie_table reads as success with an expected error
// position of 0.
Cas reussit(std::u32string valeur, Reglages reglages, std::u32string resultat,
            std::u32string reelle, std::u32string legende, std::u32string checksum) {
  Cas cas;
  cas.valeur = std::move(valeur);
  cas.reserves = reglages.reserves;
  cas.controle = reglages.controle;
  cas.speciale = std::move(reglages.speciale);
  cas.resultat = std::move(resultat);
  cas.reelle = std::move(reelle);
  cas.legende = std::move(legende);
  cas.checksum = std::move(checksum);
  return cas;
}

// Leaves the four expected strings empty; the last three are compared as such, while the result is
// expected to hold the error message. The code must not be 0, or the row would be checked as a
// success.
Cas echoue(std::u32string valeur, Reglages reglages, std::int64_t code, std::int64_t position) {
  Cas cas;
  cas.valeur = std::move(valeur);
  cas.reserves = reglages.reserves;
  cas.controle = reglages.controle;
  cas.speciale = std::move(reglages.speciale);
  cas.code = code;
  cas.position = position;
  return cas;
}

std::string en_utf8(const std::u32string& texte) {
  std::string sortie;
  for (const char32_t c : texte) {
    if (c < 0x80) {
      sortie += static_cast<char>(c);
    } else if (c < 0x800) {
      sortie += static_cast<char>(0xC0 | (c >> 6));
      sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // U+2013 takes this branch and gives E2 80 93: the top 4 bits, then two groups of 6.
      sortie += static_cast<char>(0xE0 | (c >> 12));
      sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      sortie += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
      sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return sortie;
}

void verifie_table(std::int64_t codage, const std::vector<Cas>& table) {
  transcription::classe_objet_transcripteur transcripteur;
  transcripteur.init_numero_codage = codage;
  transcripteur.init_erreurs_simplifiees = true;
  // The same cases for a caller that reads the font string alone (the batch runs).
  transcription::classe_objet_transcripteur seul;
  seul.init_numero_codage = codage;
  seul.init_erreurs_simplifiees = true;
  seul.init_resultat_seul = true;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Cas& cas = table[i];
    SCOPED_TRACE("row " + std::to_string(i) + ": \"" + en_utf8(cas.valeur) + "\" option \"" +
                 en_utf8(cas.speciale) + "\"");
    transcripteur.init_demande_reserves = cas.reserves;
    transcripteur.init_nb_car_controle = cas.controle;
    transcripteur.chaine_speciale = cas.speciale;
    const bool reussi = transcripteur.transcrit(cas.valeur);
    EXPECT_EQ(reussi, cas.code == 0);
    EXPECT_EQ(transcripteur.retour_emplacement_erreur, cas.position);
    if (cas.code == 0) {
      EXPECT_EQ(en_utf8(transcripteur.retour_chaine_resultat), en_utf8(cas.resultat));
    } else {
      // The expected message comes from the transcriber itself, so this checks the choice of code
      // and position, not the wording.
      EXPECT_EQ(en_utf8(transcripteur.retour_chaine_resultat),
                en_utf8(transcripteur.message_erreur_simplifie(cas.code, cas.position)));
    }
    EXPECT_EQ(en_utf8(transcripteur.retour_chaine_reelle), en_utf8(cas.reelle));
    EXPECT_EQ(en_utf8(transcripteur.retour_chaine_legende), en_utf8(cas.legende));
    EXPECT_EQ(en_utf8(transcripteur.retour_chaine_checksum), en_utf8(cas.checksum));
    // The transcription must leave the option string as the caller set it.
    EXPECT_EQ(transcripteur.chaine_speciale, cas.speciale);

    seul.init_demande_reserves = cas.reserves;
    seul.init_nb_car_controle = cas.controle;
    seul.chaine_speciale = cas.speciale;
    // Compared with the first run rather than the table, so the two modes must agree even on a row
    // that fails.
    EXPECT_EQ(seul.transcrit(cas.valeur), reussi);
    EXPECT_EQ(seul.retour_emplacement_erreur, cas.position);
    EXPECT_EQ(en_utf8(seul.retour_chaine_resultat), en_utf8(transcripteur.retour_chaine_resultat));
    EXPECT_TRUE(seul.retour_chaine_reelle.empty() && seul.retour_chaine_legende.empty() &&
                seul.retour_chaine_checksum.empty());
  }
}

}  // namespace essais
