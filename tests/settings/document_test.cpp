#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "outils.h"
#include "settings/document_parametres.h"

namespace {

using parametres::dictionnaire;
using parametres::dictionnaire_depuis_document;
using parametres::document_depuis_dictionnaire;

dictionnaire relu(const QByteArray& document, std::int64_t* resultat = nullptr) {
  dictionnaire d;
  const std::int64_t n = dictionnaire_depuis_document(document, d);
  if (resultat) *resultat = n;
  return d;
}

TEST(DocumentParametres, EveryKindOfValueComesBackUnchanged) {
  const QString valeurs[] = {
      QStringLiteral("3"),
      QStringLiteral("<&>\"'"),
      QString(),
      QStringLiteral("a\u007Fb"),
      QStringLiteral("lignes\r\nWindows\rMac\nUnix\r\n"),
      QStringLiteral("\t tabulation et blancs  "),
      QStringLiteral(" "),
      QStringLiteral("contrôles \u0001\u0008\u000B\u001F ici"),
      QStringLiteral("\u0000"),
      QStringLiteral("hors BMP \U0001F600, \u00A0insécable, ]]> fin"),
      QStringLiteral("\uFFFF\uFFFE"),
      QStringLiteral("\u007F"),
  };
  dictionnaire d;
  int i = 0;
  for (const QString& v : valeurs) d.definit(QStringLiteral("s_v%1").arg(i++), v);
  d.definit(QStringLiteral("s_vrai"), true);
  d.definit(QStringLiteral("s_faux"), false);

  std::int64_t n = 0;
  const dictionnaire lu = relu(document_depuis_dictionnaire(d), &n);
  ASSERT_EQ(n, d.taille());
  i = 0;
  for (const QString& v : valeurs) {
    const QString cle = QStringLiteral("s_v%1").arg(i++);
    EXPECT_EQ(lu.valeur(cle).texte(), v) << qPrintable(cle);
  }
  // Booleans are written as text and come back as that text.
  EXPECT_EQ(lu.valeur("s_vrai").texte(), "True");
  EXPECT_FALSE(lu.valeur("s_vrai").est_booleen());
  EXPECT_TRUE(lu.valeur("s_vrai").booleen());
  EXPECT_EQ(lu.valeur("s_faux").texte(), "False");
  EXPECT_FALSE(lu.valeur("s_faux").booleen());
}

// Text that is not whole UTF-16 (a surrogate without its other half) cannot go into UTF-8 as it
// stands; it comes back unchanged all the same.
TEST(DocumentParametres, LoneSurrogatesComeBackUnchanged) {
  const QChar haut(char16_t(0xD83D)), bas(char16_t(0xDE00));
  const QString valeurs[] = {
      QString(haut),
      QString(bas),
      QStringLiteral("a") + bas + haut + QStringLiteral("b"),
      QStringLiteral("fin ") + haut,
      QString(haut) + bas + QStringLiteral(" paire entière, puis ") + haut,
      QStringLiteral("<&>\r\u0001") + bas,
  };
  dictionnaire d;
  int i = 0;
  for (const QString& v : valeurs) d.definit(QStringLiteral("s_v%1").arg(i++), v);
  std::int64_t n = 0;
  const dictionnaire lu = relu(document_depuis_dictionnaire(d), &n);
  ASSERT_EQ(n, d.taille());
  i = 0;
  for (const QString& v : valeurs) {
    const QString cle = QStringLiteral("s_v%1").arg(i++);
    EXPECT_EQ(lu.valeur(cle).texte(), v) << qPrintable(cle);
  }
}

TEST(DocumentParametres, HeadAndFormAreByteExact) {
  dictionnaire d;
  d.definit(QStringLiteral("main_numero_codage"), QStringLiteral("3"));
  const QByteArray document = document_depuis_dictionnaire(d);
  EXPECT_EQ(
      document,
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine><main_numero_codage>3</main_numero_codage></quorvine>");
  EXPECT_EQ(document.left(38), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  EXPECT_EQ(document.left(8), "<?xml ve");
  EXPECT_EQ(document.mid(39, 8), "quorvine");
  EXPECT_EQ(document.mid(38, 10), "<quorvine>");

  // The head stays the same whatever the dictionary holds, even when it is empty.
  EXPECT_EQ(document_depuis_dictionnaire(dictionnaire()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine></quorvine>");
  d.definit(QStringLiteral("a_vide"), QString());
  d.definit(QStringLiteral("a_esc"), QStringLiteral("<&>\r"));
  const QByteArray plus = document_depuis_dictionnaire(d);
  EXPECT_EQ(plus.left(48), document.left(48));
  EXPECT_TRUE(plus.contains("<a_vide/>"));
  EXPECT_TRUE(plus.contains("<a_esc>&lt;&amp;&gt;&#13;</a_esc>"));
}

TEST(DocumentParametres, ReaderAcceptsOtherLayoutsAndOlderForms) {
  const QByteArray indente =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quorvine>\n  <a_x>1</a_x>\n"
      "  <!-- note -->\n  <a_vide></a_vide>\n  <a_court/>\n  <a_del>\x7f</a_del>\n"
      "  <a_cdata><![CDATA[<brut>]]></a_cdata>\n  <a_blanc>  </a_blanc>\n</quorvine>\n";
  std::int64_t n = 0;
  const dictionnaire d = relu(indente, &n);
  EXPECT_EQ(n, 6);
  EXPECT_EQ(d.valeur("a_x").texte(), "1");
  EXPECT_EQ(d.valeur("a_vide").texte(), "");
  EXPECT_EQ(d.valeur("a_court").texte(), "");
  EXPECT_EQ(d.valeur("a_del").texte(), "");  // U+007F alone is an empty value
  EXPECT_EQ(d.valeur("a_cdata").texte(), "<brut>");
  EXPECT_EQ(d.valeur("a_blanc").texte(), "  ");

  // Another declared encoding is honoured.
  const dictionnaire latin =
      relu("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><quorvine><a_e>\xe9</a_e></quorvine>");
  EXPECT_EQ(latin.valeur("a_e").texte(), QStringLiteral("é"));
}

TEST(DocumentParametres, LaterDuplicateWinsAndCountsOnce) {
  std::int64_t n = 0;
  const dictionnaire d = relu(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine><a_k>premier</a_k><a_j>j</a_j>"
      "<a_k>second</a_k></quorvine>",
      &n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(d.valeur("a_k").texte(), "second");
}

TEST(DocumentParametres, ResultCodesOfBadDocuments) {
  struct cas {
    const char* nom;
    QByteArray document;
    std::int64_t attendu;
  };
  const QByteArray bon =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine><a_x>1</a_x><a_y>2</a_y></quorvine>";
  const cas tous[] = {
      {"empty", "", 0},
      {"declaration only", bon.left(38), 0},
      {"other root", "<?xml version=\"1.0\"?><autre><a_x>1</a_x></autre>", -1},
      {"other root, broken later", "<autre><a_x>1</a_x", 0},
      {"other root, empty", "<autre/>", -1},
      {"root without entries", "<quorvine/>", 0},
      {"truncated", bon.left(bon.size() - 3), 0},
      {"truncated inside an entry", bon.left(60), 0},
      {"mismatched tags", "<quorvine><a_x>1</a_y></quorvine>", 0},
      {"undeclared entity", "<quorvine><a_x>&nope;</a_x></quorvine>", 0},
      {"forbidden character reference", "<quorvine><a_x>&#1;</a_x></quorvine>", 0},
      {"content after the root", bon + "<quorvine/>", 0},
      {"binary", QByteArray("\x00\x01\xff\xfe\x80garbage", 12), 0},
      {"bare text", "quorvine", 0},
      {"ok", bon, 2},
  };
  for (const cas& c : tous) {
    dictionnaire d;
    d.definit(QStringLiteral("deja_la"), QStringLiteral("v"));
    const std::int64_t n = dictionnaire_depuis_document(c.document, d);
    EXPECT_EQ(n, c.attendu) << c.nom;
    // A refused document leaves the dictionary as it was.
    EXPECT_EQ(d.taille(), n > 0 ? n + 1 : 1) << c.nom;
  }
}

TEST(DocumentParametres, HugeDocumentsAreRefusedWithoutReadingThemAsSettings) {
  QByteArray enorme = "<quorvine><a_x>";
  enorme += QByteArray(parametres::taille_maximale_document, 'x');
  enorme += "</a_x></quorvine>";
  dictionnaire d;
  EXPECT_EQ(dictionnaire_depuis_document(enorme, d), 0);

  // Elements nested inside a value are skipped, down to the deepest level allowed; a million
  // levels are refused at once.
  for (const int niveaux : {parametres::profondeur_maximale_valeur, 1000000}) {
    const QByteArray profond = "<quorvine><a_x>v" + QByteArray("<n>").repeated(niveaux) +
                               QByteArray("</n>").repeated(niveaux) + "</a_x></quorvine>";
    dictionnaire e;
    const bool admis = niveaux <= parametres::profondeur_maximale_valeur;
    EXPECT_EQ(dictionnaire_depuis_document(profond, e), admis ? 1 : 0) << niveaux;
    EXPECT_EQ(e.valeur("a_x").texte(), admis ? "v" : "") << niveaux;
  }

  // Entity expansion is bounded.
  QByteArray bombe =
      "<?xml version=\"1.0\"?><!DOCTYPE quorvine [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\">";
  char precedent = 'a';
  for (char c = 'b'; c <= 'k'; ++c) {
    bombe += QByteArray("<!ENTITY ") + c + " \"" +
             QByteArray(10, '&').replace("&", QByteArray("&") + precedent + ";") + "\">";
    precedent = c;
  }
  bombe += "]><quorvine><a_x>&k;</a_x></quorvine>";
  dictionnaire f;
  EXPECT_EQ(dictionnaire_depuis_document(bombe, f), 0);
}

// The writer never makes a document that the reader would refuse: it stops at the reader's size,
// and leaves out a value longer than the reader takes and the entries past the reader's count.
TEST(DocumentParametres, TheWriterStopsWhereTheReaderDoes) {
  // Declaration and root tags take 59 bytes, the tags of "a_0" ... "a_7" 11 bytes each.
  dictionnaire d;
  qsizetype reste = parametres::taille_maximale_document - 59 - 8 * 11;
  for (int i = 0; i < 8; ++i) {
    const qsizetype n = std::min(reste, parametres::longueur_maximale_valeur);
    d.definit(QStringLiteral("a_%1").arg(i), QString(n, QChar(u'x')));
    reste -= n;
  }
  ASSERT_EQ(reste, 0);
  const QByteArray plein = document_depuis_dictionnaire(d);
  ASSERT_EQ(plein.size(), parametres::taille_maximale_document);
  dictionnaire lu;
  EXPECT_EQ(dictionnaire_depuis_document(plein, lu), 8);
  d.definit(QStringLiteral("a_7"), d.valeur("a_7").texte() + u'x');
  EXPECT_TRUE(document_depuis_dictionnaire(d).isEmpty());

  dictionnaire e;
  e.definit(QStringLiteral("a_long"), QString(parametres::longueur_maximale_valeur + 1, u'x'));
  for (std::int64_t i = 0; i <= parametres::nb_maximal_entrees; ++i)
    e.definit(QStringLiteral("k_%1").arg(i), QStringLiteral("v"));
  QStringList refusees;
  const dictionnaire relus = relu(document_depuis_dictionnaire(e, &refusees));
  EXPECT_EQ(refusees,
            QStringList({"a_long", QStringLiteral("k_%1").arg(parametres::nb_maximal_entrees)}));
  EXPECT_EQ(relus.taille(), parametres::nb_maximal_entrees);
  EXPECT_EQ(relus.valeur("k_0").texte(), "v");
}

// What the reader accepts, the writer writes back whole; what the writer would refuse, the
// reader does not keep: a value too long (in text or in base64), too many entries, elements
// nested too deep, a key with ":", or entries whose escaped form would make the document written
// back too large for the reader.
TEST(DocumentParametres, TheReaderKeepsNothingTheWriterWouldRefuse) {
  const QByteArray tete = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine>";
  const auto document = [&](const QByteArray& corps) { return tete + corps + "</quorvine>"; };
  const qsizetype max = parametres::longueur_maximale_valeur;
  const auto entrees = [](std::int64_t n) {
    QByteArray corps;
    for (std::int64_t i = 0; i < n; ++i) corps += "<k_" + QByteArray::number(i) + "/>";
    return corps;
  };
  const QByteArray esperluettes = "<![CDATA[" + QByteArray(max, '&') + "]]>";
  struct cas {
    const char* nom;
    QByteArray document;
    std::int64_t attendu;
  };
  const cas tous[] = {
      {"longest value", document("<a_x>" + QByteArray(max, 'x') + "</a_x>"), 1},
      {"value too long", document("<a_x>" + QByteArray(max + 1, 'x') + "</a_x>"), 0},
      {"longest base64 value",
       document("<a_x codage=\"base64\">" + QByteArray(max, '\x01').toBase64() + "</a_x>"), 1},
      {"base64 value too long",
       document("<a_x codage=\"base64\">" + QByteArray(5000000, '\x01').toBase64() + "</a_x>"), 0},
      {"most entries", document(entrees(parametres::nb_maximal_entrees)),
       parametres::nb_maximal_entrees},
      {"too many entries", document(entrees(parametres::nb_maximal_entrees + 1)), 0},
      {"a key with a colon", document("<a_x>1</a_x><ns:a>2</ns:a>"), 1},
      {"ampersands in CDATA that fit", document("<a_1>" + esperluettes + "</a_1>"), 1},
      {"ampersands in CDATA too many to write back",
       document("<a_1>" + esperluettes + "</a_1><a_2>" + esperluettes + "</a_2>"), 0},
  };
  for (const cas& c : tous) {
    ASSERT_LE(c.document.size(), parametres::taille_maximale_document) << c.nom;
    dictionnaire lu;
    const std::int64_t n = dictionnaire_depuis_document(c.document, lu);
    EXPECT_EQ(n, c.attendu) << c.nom;
    if (n <= 0) continue;
    QStringList refusees;
    const QByteArray reecrit = document_depuis_dictionnaire(lu, &refusees);
    EXPECT_TRUE(refusees.isEmpty()) << c.nom;
    std::int64_t relus = 0;
    const dictionnaire d = relu(reecrit, &relus);
    EXPECT_EQ(relus, n) << c.nom;
    EXPECT_EQ(d.entrees(), lu.entrees()) << c.nom;
  }
}

// A damaged document gives every entry whose element is whole and within the limits; the
// damaged ones are lost alone.
TEST(DocumentParametres, ADamagedDocumentGivesEveryWholeEntry) {
  const QByteArray tete = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine>";
  const auto document = [&](const QByteArray& milieu, const QByteArray& fin = "</quorvine>") {
    return tete + "<a_x>1</a_x>" + milieu + "<a_z>3</a_z>" + fin;
  };
  struct cas {
    const char* nom;
    QByteArray document;
    QStringList attendues;  // "key=value"
  };
  const cas tous[] = {
      {"whole", document("<a_y>2</a_y>"), {"a_x=1", "a_y=2", "a_z=3"}},
      {"invalid UTF-8 in a value", document("<a_y>2\xff\xfe\xfd</a_y>"), {"a_x=1", "a_z=3"}},
      {"forbidden character reference", document("<a_y>&#1;</a_y>"), {"a_x=1", "a_z=3"}},
      {"undeclared entity", document("<a_y>&nope;</a_y>"), {"a_x=1", "a_z=3"}},
      {"a bare <", document("<a_y>1<2</a_y>"), {"a_x=1", "a_z=3"}},
      {"mismatched end tag", document("<a_y>2</a_w>"), {"a_x=1", "a_z=3"}},
      {"missing end tag", document("<a_y>2"), {"a_x=1", "a_z=3"}},
      {"value too long",
       document("<a_y>" + QByteArray(parametres::longueur_maximale_valeur + 1, 'y') + "</a_y>"),
       {"a_x=1", "a_z=3"}},
      {"nested too deep",
       document("<a_y>" + QByteArray("<n>").repeated(100000) + QByteArray("</n>").repeated(100000) +
                "</a_y>"),
       {"a_x=1", "a_z=3"}},
      {"junk after the root",
       document("<a_y>2</a_y>", "</quorvine>\x01garbage<quorvine>"),
       {"a_x=1", "a_y=2", "a_z=3"}},
      {"no end of the root", document("<a_y>2</a_y>", ""), {"a_x=1", "a_y=2", "a_z=3"}},
      {"truncated in the last entry",
       document("<a_y>2</a_y>").left(tete.size() + 30),
       {"a_x=1", "a_y=2"}},
      {"truncated in a tag", document("<a_y>2</a_y>").left(tete.size() + 15), {"a_x=1"}},
      {"declaration only", tete.left(38), {}},
      {"binary", QByteArray("\x00\x01\xff\xfe\x80garbage", 12), {}},
  };
  for (const cas& c : tous) {
    dictionnaire d;
    bool endommage = false;
    const std::int64_t n =
        parametres::dictionnaire_depuis_document_tolerant(c.document, d, endommage);
    QStringList lues;
    for (const auto& [cle, valeur] : d.entrees()) lues << cle + u'=' + valeur.texte();
    EXPECT_EQ(lues, c.attendues) << c.nom;
    EXPECT_EQ(n, c.attendues.size()) << c.nom;
    EXPECT_EQ(endommage, std::string_view(c.nom) != "whole") << c.nom;
  }

  // Larger than the reader takes: its beginning is read.
  QByteArray enorme = tete + "<a_x>1</a_x>";
  while (enorme.size() <= parametres::taille_maximale_document)
    enorme += "<a_y>" + QByteArray(100000, 'y') + "</a_y>";
  dictionnaire d;
  bool endommage = false;
  EXPECT_EQ(parametres::dictionnaire_depuis_document_tolerant(enorme, d, endommage), 2);
  EXPECT_TRUE(endommage);
  EXPECT_EQ(d.valeur("a_x").texte(), "1");
  // Another program's document is not damaged settings, and not read.
  dictionnaire e;
  EXPECT_EQ(parametres::dictionnaire_depuis_document_tolerant("<autre><a_x>1</a_x></autre>", e,
                                                              endommage),
            -1);
  EXPECT_TRUE(endommage);
  EXPECT_TRUE(e.est_vide());
}

TEST(DocumentParametres, ShortFuzzNeverCrashesAndGivesAKnownCode) {
  dictionnaire modele;
  for (int i = 0; i < 60; ++i)
    modele.definit(QStringLiteral("page_c%1").arg(i), QStringLiteral("<&>\r\n%1\u0001").arg(i));
  const QByteArray bon = document_depuis_dictionnaire(modele);
  QRandomGenerator alea(20240605);
  for (int essai = 0; essai < 3000; ++essai) {
    QByteArray abime = bon;
    switch (essai % 4) {
      case 0:  // truncated
        abime.truncate(int(alea.bounded(abime.size())));
        break;
      case 1:  // a few bytes changed
        for (int k = 0; k < 4; ++k)
          abime[int(alea.bounded(abime.size()))] = char(alea.bounded(256));
        break;
      case 2:  // a slice removed or duplicated
      {
        const int debut = int(alea.bounded(abime.size()));
        const int longueur = int(alea.bounded(abime.size() - debut));
        if (alea.bounded(2))
          abime.remove(debut, longueur);
        else
          abime.insert(debut, abime.mid(debut, longueur));
        break;
      }
      default:  // random bytes
        abime.resize(int(alea.bounded(512)));
        for (char& c : abime) c = char(alea.bounded(256));
    }
    dictionnaire d;
    const std::int64_t n = dictionnaire_depuis_document(abime, d);
    ASSERT_TRUE(n == -1 || (n >= 0 && n <= 60)) << n;
    ASSERT_EQ(n > 0 ? n : 0, d.taille());
    // Read as damaged settings: never less than a whole reading gives, and what was read is
    // written back whole.
    dictionnaire t;
    bool endommage = false;
    const std::int64_t m = parametres::dictionnaire_depuis_document_tolerant(abime, t, endommage);
    ASSERT_TRUE(m == -1 || (m >= 0 && m <= 60)) << m;
    ASSERT_EQ(m > 0 ? m : 0, t.taille());
    if (n > 0) {
      ASSERT_FALSE(endommage);
      ASSERT_EQ(t.entrees(), d.entrees());
    }
    if (m > 0) {
      ASSERT_EQ(relu(document_depuis_dictionnaire(t)).entrees(), t.entrees());
    }
  }
}

TEST(DocumentParametres, KeysThatCannotNameAnElementAreLeftOutAlone) {
  EXPECT_TRUE(parametres::est_nom_element("main_numero_codage"));
  EXPECT_TRUE(parametres::est_nom_element(QStringLiteral("é_1.x-y")));
  // Letters that the reader's older tables refuse, first in a name or later in it, however
  // often their verdict is asked.
  for (const char* mauvais : {"", "1abc", "a b", "a<b", "ns:a", "-a", "a&b", "\u0132", "a\u0132",
                              "\u017Fx", "x\u017F", "\u00E9\u01C4", "\u01C4\u00E9", "a\u0132"}) {
    EXPECT_FALSE(parametres::est_nom_element(QString::fromUtf8(mauvais))) << mauvais;
  }
  dictionnaire d;
  d.definit(QStringLiteral("a_bon"), QStringLiteral("1"));
  d.definit(QStringLiteral("a mauvais"), QStringLiteral("2"));
  d.definit(QString(), QStringLiteral("3"));
  QStringList refusees;
  const dictionnaire lu = relu(document_depuis_dictionnaire(d, &refusees));
  EXPECT_EQ(refusees, QStringList{"a mauvais"});
  EXPECT_EQ(lu.taille(), 1);
  EXPECT_EQ(lu.valeur("a_bon").texte(), "1");
}

// Every key the writer accepts is read back: each code point of the Basic Multilingual Plane,
// first in the key and later in it.
TEST(DocumentParametres, EveryKeyTheWriterAcceptsIsReadBack) {
  dictionnaire d;
  for (char32_t c = 1; c <= 0xFFFF; ++c) {
    const QString lettre = QString(QChar(char16_t(c)));
    for (const QString& cle : {lettre, QStringLiteral("a_") + lettre}) {
      if (parametres::est_nom_element(cle)) d.definit(cle, QStringLiteral("v"));
    }
  }
  // Letters of every script are still keys.
  EXPECT_GT(d.taille(), 60000);
  for (const char* cle : {"\u00E9t\u00E9", "\u0416", "\u4E2D\u6587", "a\u0301", "x\u00B7y"}) {
    EXPECT_TRUE(parametres::est_nom_element(QString::fromUtf8(cle))) << cle;
  }
  // Documents of as many keys as one may hold; should one be refused, the first key that breaks
  // it is named.
  std::int64_t n = 0;
  for (qsizetype debut = 0; debut < d.taille(); debut += parametres::nb_maximal_entrees) {
    dictionnaire partie;
    for (qsizetype i = debut; i < std::min(d.taille(), debut + parametres::nb_maximal_entrees);
         ++i) {
      partie.definit(d.entrees()[std::size_t(i)].first, d.entrees()[std::size_t(i)].second);
    }
    std::int64_t lus = 0;
    relu(document_depuis_dictionnaire(partie), &lus);
    n += lus;
  }
  if (n == d.taille()) return;
  for (const auto& [cle, valeur] : d.entrees()) {
    dictionnaire seule;
    seule.definit(cle, valeur);
    if (relu(document_depuis_dictionnaire(seule)).valeur(cle).texte() != u"v") {
      FAIL() << "key ending in U+" << std::hex << uint32_t(cle.back().unicode());
    }
  }
  FAIL() << n << " keys read of " << d.taille();
}

// A key with a combining mark that newer XML allows in names but the reader does not: it is left
// out, and the other settings of the document are still read.
TEST(DocumentParametres, AKeyTheReaderWouldRefuseDoesNotSpoilTheDocument) {
  const QString cle = QStringLiteral("m\u0363x");
  EXPECT_FALSE(parametres::est_nom_element(cle));
  dictionnaire d;
  d.definit(QStringLiteral("main_numero_codage"), QStringLiteral("3"));
  d.definit(cle, QString());
  QStringList refusees;
  const dictionnaire lu = relu(document_depuis_dictionnaire(d, &refusees));
  EXPECT_EQ(refusees, QStringList{cle});
  EXPECT_EQ(lu.taille(), 1);
  EXPECT_EQ(lu.valeur("main_numero_codage").texte(), "3");
}

}  // namespace
