// The argument text and its splitting.
#include <gtest/gtest.h>

#include <vector>

#include "app/ligne_de_commande.h"

namespace {

// Puts the program's name in front, as main receives it, so argv[0] stays out of the expected
// texts. The arguments are taken by value because argv needs writable char pointers, which stay
// valid until the call returns.
QString texte(std::vector<std::string> arguments) {
  std::vector<char*> argv{const_cast<char*>("quorvine")};
  for (std::string& a : arguments) argv.push_back(a.data());
  return app::lc_texte_arguments(int(argv.size()), argv.data());
}

TEST(TexteArguments, ArgumentTextFromArgv) {
  EXPECT_EQ(texte({}), QString());
  // The empty argument keeps its separator, hence two blanks between 10 and x.
  EXPECT_EQ(texte({"-s", "U8 10", "", "x"}), "-s U8 10  x");
  EXPECT_EQ(texte({"\"/a b/c.txt\""}), "/a b/c.txt");
  // The quote goes as well as the outer blanks, the no-break space (C2 A0) included.
  EXPECT_EQ(texte({" \xC2\xA0-q", "\" "}), "-q");
  EXPECT_EQ(texte({"/a`", "b`", "c"}), "/a b c");
  // Any byte outside ASCII sends the whole text through the UTF-8 decoding.
  EXPECT_EQ(texte({"-s", "\xC3\xA9", "\xFF", "x"}),
            QString::fromUtf8("-s \xC3\xA9 \xEF\xBF\xBD x"));
  EXPECT_EQ(texte({"", "", "x"}), "x");  // the blanks of empty arguments are taken off the ends
}

TEST(TexteArguments, ParametersHoldOneText) {
  const app::parametres_ligne_de_commande p = QStringList{"-p", "/a b/c.txt", ""};
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(p.vue(1), QStringLiteral("/a b/c.txt"));
  EXPECT_EQ(p[2], QString());
  EXPECT_EQ(p.value(3), QString());
  // The end index is excluded: 0 to 2 joins parameters 0 and 1.
  EXPECT_EQ(p.joint(0, 2), QStringLiteral("-p /a b/c.txt"));
  // An end past the list stops at the last parameter; the final blank is the separator before the
  // empty third one.
  EXPECT_EQ(p.joint(1, 9), QStringLiteral("/a b/c.txt "));
  EXPECT_EQ(p.joint(3, 1), QString());
  EXPECT_EQ(p.liste(), (QStringList{"-p", "/a b/c.txt", ""}));
  EXPECT_TRUE(app::parametres_ligne_de_commande().isEmpty());
  EXPECT_TRUE(app::parametres_ligne_de_commande(QStringList{}).isEmpty());
  // Each blank separates, so three blanks give four parameters, empty ones included.
  EXPECT_EQ(app::parametres_ligne_de_commande::decoupe(" a  ").liste(),
            (QStringList{"", "a", "", ""}));
}

// After "-p" a single blank is consumed and the rest is one path, so "-p  /a" gives " /a"; a text
// starting with "/" stays whole.
TEST(TexteArguments, Splitting) {
  const struct {
    QString texte;
    std::int64_t lancement;
    QStringList parametres;
    // Position of the file's path within parametres, -1 when there is none.
    int indice_fichier;
  } cas[] = {
      {"", 0, {}, -1},
      {"-s U8 10  x", 1, {"-s", "U8", "10", "", "x"}, -1},
      {"-p /a b/c.txt", 1, {"-p", "/a b/c.txt"}, 1},
      {"-p  /a", 1, {"-p", " /a"}, 1},
      {"-p", 1, {"-p"}, -1},
      {"/a b/c.txt", 7, {"/a b/c.txt"}, 0},
  };
  for (const auto& c : cas) {
    const app::decoupage_ligne_de_commande d = app::lc_decoupe(c.texte);
    EXPECT_EQ(static_cast<std::int64_t>(d.lancement_reel), c.lancement) << c.texte.toStdString();
    EXPECT_EQ(d.parametres.liste(), c.parametres) << c.texte.toStdString();
    EXPECT_EQ(d.indice_fichier, c.indice_fichier) << c.texte.toStdString();
  }
}

}  // namespace
