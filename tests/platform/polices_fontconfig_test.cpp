// The fontconfig and FreeType environment, on a private fontconfig configuration.
#include "platform/polices_fontconfig.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "fonts/configuration_polices.h"

namespace {

const QString liberation =
    QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");

bool liste(platform::environnement_polices& env, const QString& famille, const QString& fichier) {
  for (const auto& p : env.polices_actives()) {
    if (p.famille == famille && p.fichier == fichier) return true;
  }
  return false;
}

TEST(EnvironnementFontconfig, DossiersGeresParDefaut) {
  essais::monde_polices monde;
  platform::environnement_fontconfig env;
  EXPECT_EQ(env.dossier_ordinateur(), QStringLiteral("/usr/local/share/fonts/Quorvine"));
  EXPECT_EQ(env.dossier_utilisateur(), monde.chemin("data/fonts/Quorvine"));
  platform::environnement_fontconfig choisi(monde.chemin("x"), monde.chemin("y"));
  EXPECT_EQ(choisi.dossier_ordinateur(), monde.chemin("x"));
  EXPECT_EQ(choisi.dossier_utilisateur(), monde.chemin("y"));
}

TEST(EnvironnementFontconfig, FamillesDUnFichier) {
  essais::monde_polices monde;
  if (!QFileInfo::exists(liberation)) GTEST_SKIP() << "fonts-liberation2 is missing";
  EXPECT_TRUE(monde.environnement->familles_du_fichier(liberation).contains("Liberation Sans"));
  QFile faux(monde.chemin("faux.ttf"));
  ASSERT_TRUE(faux.open(QIODevice::WriteOnly));
  faux.write("not a font at all");
  faux.close();
  EXPECT_TRUE(monde.environnement->familles_du_fichier(faux.fileName()).isEmpty());
  EXPECT_TRUE(monde.environnement->familles_du_fichier(monde.chemin("absent.ttf")).isEmpty());
}

// A font put into a configured folder is listed by this program at once and, after the refresh,
// by fontconfig's own tools in other processes; once deleted and refreshed it is gone for both.
TEST(EnvironnementFontconfig, ListeEtRafraichissementVusParLesAutresProgrammes) {
  essais::monde_polices monde;
  if (!QFileInfo::exists(liberation)) GTEST_SKIP() << "fonts-liberation2 is missing";
  auto& env = *monde.environnement;
  ASSERT_TRUE(env.disponible());
  // Only the private configuration's folders count: the system's fonts are not there.
  EXPECT_FALSE(liste(env, "Liberation Sans", liberation));
  EXPECT_TRUE(monde.outil("fc-list", {}).trimmed().isEmpty());

  const QString dossier = monde.chemin("data/fonts/Quorvine");
  QDir().mkpath(dossier);
  const QString fichier = dossier + "/Essai.ttf";
  ASSERT_TRUE(QFile::copy(liberation, fichier));
  env.rafraichit({dossier});
  EXPECT_TRUE(liste(env, "Liberation Sans", fichier));
  EXPECT_TRUE(monde.outil("fc-list", {":family=Liberation Sans", "file"}).contains(fichier));
  EXPECT_TRUE(monde.outil("fc-match", {"-f", "%{file}", "Liberation Sans"}).contains(fichier));
  EXPECT_FALSE(QDir(monde.chemin("cache/fontconfig")).isEmpty());

  ASSERT_TRUE(QFile::remove(fichier));
  env.rafraichit({dossier});
  EXPECT_FALSE(liste(env, "Liberation Sans", fichier));
  EXPECT_FALSE(monde.outil("fc-list", {"file"}).contains(fichier));
}

}  // namespace
