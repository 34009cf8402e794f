// Every symbology through the program itself: "quorvine -s" writes, for each value, exactly the
// font string (or short error text) that the transcriber gives with the same parameter word.
#include "programme.h"

#include "server/natif/lignes_resultat.h"
#include "transcription/classe_objet_transcripteur.h"

namespace {

class SymbologiesLigneDeCommande : public Programme {};

TEST_F(SymbologiesLigneDeCommande, StandardOutputMatchesTheTranscriberForEveryCode) {
  const struct {
    const char* mot;
    QStringList valeurs;
  } cas[] = {
      {"P0110", {"978020137962", "4006381333931", "40063813339312", "4006381333932", "12a"}},
      {"P0200", {"9638507", "96385074", "963850"}},
      {"P0311*", {"CODE-39", "abc"}},
      {"P0300#", {"A.B/C"}},
      {"P0410", {"03600029145", "036000291452", "0360002914521234"}},
      {"P0510", {"123456", "1234565", "12345612", "1234564"}},
      {"P0611", {"12345", "1234a"}},
      {"P0711", {"123", "1234"}},
      {"P1310", {"1234567890123", "12345678901231", "12345678901232"}},
      {"P1411AD", {"123-456", "12/34"}},
      {"P1401bc", {"40156"}},
      {"P1511", {"1234567", "12x"}},
      {"P1611", {"12345", "1234"}},
      {"P1710", {"123456", "3400930000000", "1234567"}},
      {"P1810", {"123456", "1234560"}},
      {"P19007", {"PZN-123456", "123456"}},
      {"P19008", {"PZN-1234567", "12345678"}},
      {"P2010978", {"234567895X", "9782345678953", "978-2-345-67895-4"}},
      {"P2010", {"234567895", "9772345678953"}},
      {"P2110", {"012345674", "A012345674", "0CP8A3"}},
      {"P2210", {"123456", "1234567"}},
      {"P0300?", {"ABC"}},
  };
  for (const auto& c : cas) {
    const QString mot = QString::fromUtf8(c.mot);
    const std::u32string points = mot.toStdU32String();
    // A new transcriber for each row, so that the options set by one parameter word cannot carry
    // over to the next; the values of a row go through the same object one after the other.
    transcription::classe_objet_transcripteur t;
    // The result is dereferenced with no check, so a row may hold only a word that
    // lit_mot_parametre accepts; a word meant to be refused cannot go in this table.
    serveur::natif::applique_mot_parametre(*serveur::natif::lit_mot_parametre(points, true), t);
    t.init_erreurs_simplifiees = true;
    QStringList attendu;
    for (const QString& v : c.valeurs) {
      t.transcrit(v.toStdU32String());
      attendu << QString::fromStdU32String(t.retour_chaine_resultat);
    }
    // The program gets all the values of a row in one command, with "10" asking for line feeds.
    // The expected text therefore has them between the results and none after the last: the three
    // values of P0200 give two line feeds.
    const auto s = lance(QStringList{"-s", "U8", "10", mot} + c.valeurs);
    EXPECT_EQ(QString::fromUtf8(s.out), attendu.join('\n')) << c.mot;
  }
}

}  // namespace
