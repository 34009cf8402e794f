// The file transcription page of the real program on a real display (run under Xvfb by the CTest
// entry "interface_xvfb"; skipped without a display or xdotool): a small data file in each
// encoding the page reads (Windows Latin 1, Mac Roman, UTF-8 with and without its mark, UTF-16
// little- and big-endian with their marks) is chosen in the open dialog, the result file named in
// the save dialog, and the result file holds exactly each record with the Code 128 transcription
// of its second column added after it, in UTF-8 with CR LF line ends. The same program then
// refuses the data file itself as the result file and leaves it untouched.
#include <QDir>

#include <algorithm>
#include <utility>

#include "affichage.h"

namespace {

// The records of the data file: a name with accented letters, then the value to transcribe.
const std::vector<std::pair<QString, QString>> enregistrements{
    {QStringLiteral("Café crème"), QStringLiteral("ABC-123")},
    {QStringLiteral("Garçon"), QStringLiteral("0042")},
    {QStringLiteral("N° 7 été"), QStringLiteral("x9 z")},
};

// The single-byte encodings, for the letters used above.
QByteArray octets_8_bits(const QString& texte, bool mac) {
  QByteArray o;
  for (QChar c : texte) {
    switch (c.unicode()) {
      case 0xE9: o += char(mac ? 0x8E : 0xE9); break;  // é
      case 0xE8: o += char(mac ? 0x8F : 0xE8); break;  // è
      case 0xE7: o += char(mac ? 0x8D : 0xE7); break;  // ç
      case 0xB0: o += char(mac ? 0xA1 : 0xB0); break;  // °
      default: o += char(c.unicode());
    }
  }
  return o;
}

QByteArray utf16(const QString& texte, bool gros_boutiste) {
  QByteArray o;
  for (QChar c : texte) {
    const char haut = char(c.unicode() >> 8);
    const char bas = char(c.unicode() & 0xFF);
    o += gros_boutiste ? QByteArray{&haut, 1} + QByteArray{&bas, 1}
                       : QByteArray{&bas, 1} + QByteArray{&haut, 1};
  }
  return o;
}

struct cas_codage {
  const char* nom;    // the file's name
  int ligne_menu;     // its row in the page's encoding list
  QString fin_ligne;  // the data file's own line ends
  std::function<QByteArray(const QString&)> code;
  QByteArray marque;
};

const std::vector<cas_codage>& cas() {
  static const std::vector<cas_codage> c{
      {"windows.txt", 0, "\r\n", [](const QString& t) { return octets_8_bits(t, false); }, {}},
      {"mac.txt", 1, "\r", [](const QString& t) { return octets_8_bits(t, true); }, {}},
      {"utf8.txt", 2, "\n", [](const QString& t) { return t.toUtf8(); }, {}},
      {"utf8_marque.txt", 2, "\r\n", [](const QString& t) { return t.toUtf8(); },
       QByteArray("\xEF\xBB\xBF")},
      {"utf16.txt", 3, "\r\n", [](const QString& t) { return utf16(t, false); },
       QByteArray("\xFF\xFE", 2)},
      {"utf16_be.txt", 4, "\n", [](const QString& t) { return utf16(t, true); },
       QByteArray("\xFE\xFF", 2)},
  };
  return c;
}

class InterfaceTranscrireFichier : public ProgrammeAffiche {
 protected:
  // A click at a place of the page (50 pixels below the window's top, under the menu bar and
  // the tabs).
  static void clic(int x, int y) { clique(principale(), x, y + 50); }
  // Starts the program on the file transcription page: Code 128 with quiet zones, the data file
  // split by tabs with its second column transcribed into an added column, the result in UTF-8
  // with CR LF line ends, tabs and no quotes.
  void demarre() {
    demarre_avec(QStringLiteral(
        "<main_numero_codage>10</main_numero_codage><main_contenu>4</main_contenu>"
        "<onglets_contenu>4</onglets_contenu>"
        "<objectif_options_cb_reserves>True</objectif_options_cb_reserves>"
        "<objectif_options_cb_controle>False</objectif_options_cb_controle>"
        "<transcrire_fichier_popup_delimiteur_origine>1</transcrire_fichier_popup_delimiteur_origine>"
        "<transcrire_fichier_tf_numero_colonne>2</transcrire_fichier_tf_numero_colonne>"
        "<transcrire_fichier_popup_codage_origine>0</transcrire_fichier_popup_codage_origine>"
        "<transcrire_fichier_cb_previsualiser>False</transcrire_fichier_cb_previsualiser>"
        "<transcrire_fichier_popup_transcription>0</transcrire_fichier_popup_transcription>"
        "<transcrire_fichier_popup_delimiteur_final>0</transcrire_fichier_popup_delimiteur_final>"
        "<transcrire_fichier_popup_codage_final>2</transcrire_fichier_popup_codage_final>"
        "<transcrire_fichier_popup_fin_ligne>0</transcrire_fichier_popup_fin_ligne>"
        "<transcrire_fichier_popup_guillemets>0</transcrire_fichier_popup_guillemets>"));
  }
  // The pop-up list of the data file's encodings while it is open: the visible window of the
  // program besides the main one that is as wide as the box and as high as its five rows (the
  // list's window bears no name at first, so it is found by its class); empty when none.
  static QString liste_ouverte() {
    const QString w = principale();
    for (const QString& id :
         xdo({"search", "--onlyvisible", "--class", "."}).split('\n', Qt::SkipEmptyParts)) {
      const QSize t = taille(id);
      if (id != w && t.width() >= 150 && t.height() >= 5 * 12) return id;
    }
    return {};
  }
  // Whether the open list shows its row `ligne` (of five) highlighted, as the pointer over it
  // makes it: the only row whose ground, at its left end, differs from the others'.
  static bool ligne_surlignee(const QString& liste, int ligne) {
    const essais::image_x e = image(liste);
    if (!e.valide()) return false;
    const int hauteur_ligne = e.hauteur / 5;
    const auto fond = [&](int l) { return e.pixel(3, hauteur_ligne * l + hauteur_ligne / 2); };
    const auto autres = fond((ligne + 1) % 5);
    for (int l = 0; l < 5; ++l) {
      if (l != ligne && fond(l) != autres) return false;
    }
    return fond(ligne) != autres;
  }
  // Picks a row of the data file's encoding list as a hand does: the button pressed on the box
  // opens its pop-up, the pointer goes to the row, and the button released there picks it.
  // Not a click and keys: the pop-up opens with the current row under the pointer, and a
  // release that the loaded program handles more than a double-click interval after the pop-up
  // showed picks that row and closes the list, so that the keys after it went to the page and
  // the choice stayed the one before.
  static void choisit_codage(int ligne) {
    const QString w = principale();
    for (int essai = 0; essai < 3; ++essai) {
      xdo({"mousemove", "--window", w, "200", "217", "mousedown", "1"});
      QString liste;
      const bool ouverte = attend([&] { return !(liste = liste_ouverte()).isEmpty(); }, 10000);
      // Past the double-click interval, a release over the list picks the row under it: only
      // time tells that interval is over.
      QThread::msleep(800);
      if (ouverte && liste_ouverte() == liste) {
        const QSize t = taille(liste);
        const int hauteur_ligne = t.height() / 5;
        xdo({"mousemove", "--window", liste, QString::number(t.width() / 2),
             QString::number(hauteur_ligne * ligne + hauteur_ligne / 2)});
        attend([&] { return ligne_surlignee(liste, ligne); }, 10000);
        xdo({"mouseup", "1"});
        if (attend([] { return liste_ouverte().isEmpty(); }, 10000)) return;
      } else {
        xdo({"mouseup", "1"});
      }
      // A list that stays open, or closed at once: closed by a key, and the next try opens it.
      if (!liste_ouverte().isEmpty()) xdo({"key", "Escape"});
      attend([] { return liste_ouverte().isEmpty(); }, 10000);
    }
    FAIL() << "no row picked in the encoding list";
  }

  static QByteArray donnees(const cas_codage& c) {
    QByteArray o = c.marque;
    for (std::size_t i = 0; i < enregistrements.size(); ++i) {
      const auto& [nom, valeur] = enregistrements[i];
      o += c.code(nom + '\t' + valeur + (i + 1 < enregistrements.size() ? c.fin_ligne : ""));
    }
    return o;
  }
  // Each record, a tab, and the transcription of its value; records joined by CR LF.
  static QByteArray attendu() {
    std::vector<std::pair<QString, QString>> lignes;
    for (const auto& [nom, valeur] : enregistrements)
      lignes.push_back({nom + '\t' + valeur, valeur});
    return resultat_code_128(lignes);
  }
};

TEST_F(InterfaceTranscrireFichier, TranscritUnFichierDeChaqueCodageOctetPourOctet) {
  QDir().mkpath(chemin("donnees"));
  for (const cas_codage& c : cas()) ecrit(chemin(QStringLiteral("donnees/") + c.nom), donnees(c));
  demarre();
  if (HasFatalFailure()) return;
  const QByteArray resultat = attendu();
  for (const cas_codage& c : cas()) {
    SCOPED_TRACE(c.nom);
    const QString source = chemin(QStringLiteral("donnees/") + c.nom);
    const QString cible = chemin(QStringLiteral("resultats/") + c.nom);
    QDir().mkpath(chemin("resultats"));
    choisit_codage(c.ligne_menu);
    if (HasFatalFailure()) return;
    clic(548, 370);  // "Transcrire un fichier"
    ASSERT_TRUE(donne_chemin(source)) << "no open dialog";
    ASSERT_TRUE(donne_chemin(cible)) << "no save dialog";
    ASSERT_TRUE(attend([&] { return QFileInfo::exists(cible); }, 60000)) << "no result file";
    ASSERT_TRUE(repond({"Return"})) << "no report; " << etat_programme();
    EXPECT_EQ(lit(cible), resultat);
  }
  EXPECT_EQ(QDir(chemin("resultats")).entryList(QDir::Files | QDir::Hidden).size(), cas().size());

  // The data file itself given as the result: refused, the data file untouched.
  const QString source = chemin("donnees/utf8.txt");
  const QByteArray avant = lit(source);
  choisit_codage(2);
  clic(548, 370);
  ASSERT_TRUE(donne_chemin(source)) << "no open dialog";
  // The save dialog, given the data file, may first ask whether to replace it; then the page
  // refuses it with a message.
  const QString enregistrement = tape_chemin(source);
  ASSERT_FALSE(enregistrement.isEmpty()) << "no save dialog";
  // What its Return brought: the file dialog's own question over it, or the dialog gone.
  QString question;
  ASSERT_TRUE(attend(
      [&] {
        const QStringList ouverts = fenetres("Quorvine", [](QSize t) { return t.width() != 640; });
        if (!ouverts.contains(enregistrement)) return true;
        for (const QString& id : ouverts) {
          if (id != enregistrement) question = id;
        }
        return !question.isEmpty();
      },
      20000))
      << "the save dialog took no answer; " << etat_programme();
  if (!question.isEmpty()) {
    // Its default "Non" would only bring the file dialog back, so it is answered "Oui" (Qt's own
    // dialogs speak French too); the file dialog goes with it.
    touches(question, {"alt+o"});
    ASSERT_TRUE(attend(
        [&] { return !fenetres("Quorvine", [](QSize) { return true; }).contains(enregistrement); },
        20000))
        << "the save dialog stays; " << etat_programme();
  }
  EXPECT_TRUE(repond({"Return"})) << "no message refusing the data file; " << etat_programme();
  EXPECT_TRUE(dialogue().isEmpty())
      << "a dialog stays: " << xdo({"getwindowname", dialogue()}).toStdString() << " "
      << taille(dialogue()).width() << "x" << taille(dialogue()).height();
  EXPECT_EQ(lit(source), avant);

  quitte();
}

}  // namespace
