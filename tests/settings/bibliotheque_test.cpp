/*
 * Compares the settings helpers with tables of expected text: numbers, dates, HTML, web addresses,
 * durations, end-of-job reports, file types, folders and debug messages. Plain functions run
 * through local tables of cases, while tests that depend on the outside replace it: a fake desktop
 * receives opened addresses, beeps and debug texts, and an injected clock drives the chronometer.
 * The site variable, the remembered folders and the development mode outlive a single test, so the
 * tests put them back to a known state. The debug tests that hand text from workers to the main
 * thread build their own QCoreApplication and run its events themselves.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cmath>
#include <thread>

#include "commun/attente.h"
#include "outils.h"
#include "settings/bibliotheque.h"
#include "settings/chronometre.h"
#include "settings/debug.h"
#include "settings/dossiers_choisis.h"
#include "settings/rapport_operation.h"
#include "settings/types_fichiers.h"

namespace {

using namespace bibliotheque;

TEST(Bibliotheque, FormateNombre) {
  struct cas {
    double x;
    int decimales;
    // "=" rounds to nearest with halves away from zero (-0.5 gives -1), "-" goes down (-2.451
    // gives -2,46) and "+" goes up (-2.459 gives -2,45). "?" gives the nearest value here, while
    // an empty or unknown mode yields an empty text.
    const char* arrondi;
    const char* attendu;
  };
  // Two special results to keep: a value rounded to zero loses its minus sign (-0.04 gives 0,0,
  // and -0.3 rounded up gives 0), and 99 decimals leaves the number unrounded and without padding,
  // so 12.0 prints as 12.
  const cas tous[] = {
      {2.456, 2, "=", "2,46"},    {2.456, 2, "-", "2,45"},
      {2.441, 1, "+", "2,5"},     {3, 1, "=", "3,0"},
      {0.29, 2, "-", "0,29"},     {1.005, 2, "=", "1,01"},
      {-2.451, 2, "-", "-2,46"},  {-2.459, 2, "+", "-2,45"},
      {-2.455, 2, "=", "-2,46"},  {-0.04, 1, "=", "0,0"},
      {0.05, 1, "=", "0,1"},      {0.5, 1, "=", "0,5"},
      {99.96, 1, "=", "100,0"},   {0, 3, "=", "0,000"},
      {0.0001, 2, "+", "0,01"},   {0.0001, 2, "-", "0,00"},
      {-0.0001, 2, "-", "-0,01"}, {1234567.891, 2, "=", "1234567,89"},
      {2.456, 2, "?", "2,46"},    {0.5, 0, "=", "1"},
      {-0.5, 0, "=", "-1"},       {2.5, 0, "-", "2"},
      {2.1, 0, "+", "3"},         {-2.1, 0, "+", "-2"},
      {-0.3, 0, "+", "0"},        {2.5, 0, "", ""},
      {2.5, 0, "x", ""},          {1e20, 0, "=", "100000000000000000000"},
      {2.456, 99, "-", "2,456"},  {-1.5, 99, "?", "-1,5"},
      {12.0, 99, "=", "12"},      {2.441, 1, "-", "2,4"},
      {2.45, 1, "+", "2,5"},      {-2.5, 0, "-", "-3"},
      {2.5, 0, "=", "3"},         {7, 0, "+", "7"},
  };
  for (const cas& c : tous) {
    EXPECT_EQ(formate_nombre(c.x, c.decimales, c.arrondi), QString::fromUtf8(c.attendu))
        << c.x << " " << c.decimales << " " << c.arrondi;
  }
}

TEST(Bibliotheque, NumberTests) {
  for (double x : {2.004, 1.996, -3.001, 5.0, -0.004}) EXPECT_TRUE(est_presque_entier(x)) << x;
  // The tolerance is strict and lies at 0.005 from the nearest whole number: 2.004 passes, 2.005
  // and 1.995 do not.
  for (double x : {2.01, 2.005, 1.995, -3.005, 0.5}) EXPECT_FALSE(est_presque_entier(x)) << x;
  EXPECT_TRUE(est_entier(3.0));
  EXPECT_TRUE(est_entier(-7.0));
  EXPECT_FALSE(est_entier(3.5));

  struct cas {
    const char* texte;
    double attendu;
  };
  // Comma and point both serve as decimal separator, and reading stops at the first character that
  // no longer fits: "1.2.3" gives 1.2, "72 dpi" gives 72, and "1e" gives 1 because the exponent
  // has no digits. Text without a leading number gives 0 and no error.
  const cas tous[] = {{"12,5", 12.5},   {"12.5", 12.5}, {"0,25", 0.25},  {"abc", 0},
                      {"", 0},          {",", 0},       {"Autre...", 0}, {" 3", 3},
                      {"-1,5e2", -150}, {"1.2.3", 1.2}, {",5", 0.5},     {"72 dpi", 72},
                      {"1e", 1},        {"+8", 8}};
  for (const cas& c : tous) EXPECT_EQ(val_decimal(c.texte), c.attendu) << c.texte;
  // The whole-number reader stops at the comma, so 12,5 is cut to 12 rather than rounded to 13.
  EXPECT_EQ(lit_nombre("12,5"), 12);
}

TEST(Bibliotheque, NamesAndDates) {
  struct cas {
    int mois;
    const char* langue;
    const char* attendu;
  };
  // The language takes precedence over the month: month 13 in French gives "erreur", but month 13
  // in an unsupported language gives an empty text, as a valid month does there.
  const cas tous[] = {{1, "fr", "janvier"},  {2, "fr", "février"},
                      {8, "fr", "août"},     {12, "fr", "décembre"},
                      {2, "en", "February"}, {12, "en", "December"},
                      {13, "fr", "erreur"},  {0, "en", "erreur"},
                      {5, "de", ""},         {5, "", ""},
                      {13, "de", ""}};
  for (const cas& c : tous)
    EXPECT_EQ(nom_mois(c.mois, c.langue), QString::fromUtf8(c.attendu)) << c.mois << c.langue;

  // The ordinal "1er" belongs to the first day alone; the 31st, which also ends in 1, stays a
  // plain number. Days carry no leading zero.
  EXPECT_EQ(date_en_toutes_lettres(QDate(2026, 1, 1)), "1er janvier 2026");
  EXPECT_EQ(date_en_toutes_lettres(QDate(2026, 12, 14)), QStringLiteral("14 décembre 2026"));
  EXPECT_EQ(date_en_toutes_lettres(QDate(2026, 3, 2)), "2 mars 2026");
  EXPECT_EQ(date_en_toutes_lettres(QDate(2024, 8, 31)), QStringLiteral("31 août 2024"));
  EXPECT_EQ(nom_logiciel_minuscules(), "quorvine");
}

TEST(Bibliotheque, TextTransformations) {
  struct cas {
    QString texte;
    QString attendu;
  };
  // Characters from U+00A0 up become decimal references counted by code point, so U+1F600, two
  // UTF-16 units in a QString, must come out as the single &#128512;. CR LF pairs count as one
  // line break, whereas two successive LF give two. Apostrophes and U+007F pass through unchanged.
  const cas html[] = {
      {"", ""},
      {"<&\"", "&lt;&amp;&quot;"},
      {"a>b 'c'", "a&gt;b 'c'"},
      {QStringLiteral("«\u00A0é\u00A0»"), "&#171;&#160;&#233;&#160;&#187;"},
      {QStringLiteral("\U0001F600"), "&#128512;"},
      {"l1\r\nl2\rl3\nl4\n\n", "l1<br>l2<br>l3<br>l4<br><br>"},
      {QStringLiteral("\u007F~"), QStringLiteral("\u007F~")},
  };
  for (const cas& c : html) EXPECT_EQ(encode_html(c.texte), c.attendu) << qPrintable(c.texte);

  EXPECT_EQ(remplace_tout("a.b.c", ".", ","), "a,b,c");
  EXPECT_EQ(remplace("a.b.c", ".", ","), "a,b.c");
  EXPECT_EQ(remplace("abc", "x", ","), "abc");
  // An empty search text matches at every position, so it has to be treated as "nothing to
  // replace" and return the text as it was.
  EXPECT_EQ(remplace_tout("abc", "", ","), "abc");
  EXPECT_EQ(remplace_tout("aaa", "a", ""), "");

  EXPECT_EQ(fins_de_ligne(0), "");
  EXPECT_EQ(fins_de_ligne(-3), "");
  EXPECT_EQ(fins_de_ligne(2), "\n\n");
  EXPECT_EQ(eol_windows(), "\r\n");
}

TEST(Bibliotheque, WebAddresses) {
  unsetenv("QUORVINE_URL_SITE");
  // Read with the variable unset, this is the built-in address; the refused values at the end of
  // the test are compared with it.
  const QString base = url_site();
  EXPECT_TRUE(base.startsWith("https://"));
  EXPECT_TRUE(base.endsWith('/'));
  setenv("QUORVINE_URL_SITE", "http://localhost:8080", 1);
  // The closing slash is added when the variable lacks one, since page names are appended directly
  // to the base.
  EXPECT_EQ(url_site(), "http://localhost:8080/");
  struct cas {
    const char* page;
    const char* attendu;
  };
  // The language goes in before the first '#', joined with '&' if that part already holds a '?',
  // otherwise with '?'. In "a.html?x=1#b#c?d" the fragment is "b#c?d", so its own '?' does not
  // count and the result is "a.html?x=1&lg=fr#b#c?d". An empty page gives the bare base without a
  // language.
  const cas tous[] = {
      {"", "http://localhost:8080/"},
      {"utiliser.html", "http://localhost:8080/utiliser.html?lg=fr"},
      {"utiliser/serveur.html#ancre", "http://localhost:8080/utiliser/serveur.html?lg=fr#ancre"},
      {"a.html?x=1#b#c?d", "http://localhost:8080/a.html?x=1&lg=fr#b#c?d"},
      {"a.html?x=1", "http://localhost:8080/a.html?x=1&lg=fr"},
      {"#ancre", "http://localhost:8080/?lg=fr#ancre"},
      {"utiliser/serveur.html#", "http://localhost:8080/utiliser/serveur.html?lg=fr#"},
  };
  for (const cas& c : tous) EXPECT_EQ(adresse_page_web(c.page), c.attendu) << c.page;

  // Declared outside the block because the fake desktop's callback writes to it by reference and
  // the list is read after that desktop is gone.
  QList<QUrl> ouvertes;
  {
    essais::bureau_factice bureau;
    bureau.sur_adresse = [&](const QUrl& u) { ouvertes << u; };
    ouvre_page_web("utiliser.html");
  }
  ASSERT_EQ(ouvertes.size(), 1);
  EXPECT_EQ(ouvertes[0].toString(), "http://localhost:8080/utiliser.html?lg=fr");

  // Other schemes than http and https, and text that is no address, fall back to the built-in
  // address instead of being opened or returned.
  for (const char* refusee :
       {"ftp://localhost/", "javascript:alert(1)", "file:///etc/passwd", "pas une adresse"}) {
    setenv("QUORVINE_URL_SITE", refusee, 1);
    EXPECT_EQ(url_site(), base) << refusee;
  }
  unsetenv("QUORVINE_URL_SITE");
}

TEST(Bibliotheque, BeepsGoThroughTheInstalledBeep) {
  int nb = 0;
  essais::bureau_factice bureau;
  bureau.sur_bip = [&] { ++nb; };
  // Zero and negative counts must produce no beep at all, so the counter is checked before the
  // first real one.
  bips(0);
  bips(-2);
  EXPECT_EQ(nb, 0);
  bips(1);
  EXPECT_EQ(nb, 1);
}

TEST(Chronometre, ElapsedTimeInWords) {
  struct cas {
    double secondes;
    const char* attendu;
  };
  // Splitting starts strictly above each limit: 60 stays "60,0 secondes", and hours appear only
  // past 60 whole minutes, so 3659 is "60 minutes et 59,0 secondes" and 3660 is "1 heure, 1
  // minute". Once split, seconds are truncated: 75.6 leaves 15.6, shown as 15,0. Below that,
  // tenths are rounded, but a tiny non-zero time such as 0.03 shows 0,1. The plural follows the
  // value before rounding: 1.04 prints "1,0 secondes", 0.96 prints "1,0 seconde".
  const cas tous[] = {
      {12.34, "12,3 secondes"},
      {75.6, "1 minute et 15,0 secondes"},
      {0.03, "0,1 seconde"},
      {3725, "1 heure, 2 minutes et 5,0 secondes"},
      {60, "60,0 secondes"},
      {60.5, "1 minute et 0,0 seconde"},
      {3600, "60 minutes et 0,0 seconde"},
      {3660, "1 heure, 1 minute et 0,0 seconde"},
      {7200, "2 heures et 0,0 seconde"},
      {0, "0,0 seconde"},
      {1.0, "1,0 seconde"},
      {1.06, "1,1 secondes"},
      {0.09, "0,1 seconde"},
      {0.1, "0,1 seconde"},
      {7322.9, "2 heures, 2 minutes et 2,0 secondes"},
      {3659, "60 minutes et 59,0 secondes"},
      {119.9, "1 minute et 59,0 secondes"},
      {3661.7, "1 heure, 1 minute et 1,0 seconde"},
      {7260, "2 heures, 1 minute et 0,0 seconde"},
      {0.96, "1,0 seconde"},
      {1.04, "1,0 secondes"},
      {59.96, "60,0 secondes"},
  };
  for (const cas& c : tous)
    EXPECT_EQ(texte_duree(c.secondes), QString::fromUtf8(c.attendu)) << c.secondes;
}

TEST(Chronometre, PausesAreNotCounted) {
  // The clock counts microseconds. It starts away from zero so that a chronometer that forgot to
  // subtract its starting time would give a wrong result.
  double maintenant = 5e6;
  chronometre chrono([&] { return maintenant; });
  chrono.start();
  maintenant += 10e6;
  chrono.stop();
  maintenant += 100e6;  // waiting for the user
  chrono.restart();
  maintenant += 2.34e6;
  // 10 s before the pause plus 2.34 s after it make 12.34 s; the 100 s between stop and restart
  // are left out.
  EXPECT_EQ(chrono.heure_minute_seconde(), "12,3 secondes");
  EXPECT_EQ(chrono.heure_minute_seconde(), "12,3 secondes");  // reading changes nothing
  // Read while paused, the interval since the last restart counts again, with the pause.
  chrono.stop();
  maintenant += 1e6;
  // stop() has banked 12.34 s, and the reading adds the time since the last restart, 2.34 + 1 =
  // 3.34 s, giving 15.68 s. The next restart moves the interval's beginning to now, which brings
  // the reading back to 12.34 s.
  EXPECT_EQ(chrono.heure_minute_seconde(), "15,7 secondes");
  chrono.restart();
  EXPECT_EQ(chrono.heure_minute_seconde(), "12,3 secondes");
  // Unlike restart(), start() drops the time already banked.
  chrono.start();
  EXPECT_EQ(chrono.heure_minute_seconde(), "0,0 seconde");

  // The real clock runs forward.
  chronometre reel;
  reel.start();
  // The singular ending also bounds the value: above one second the text would end in "secondes".
  EXPECT_TRUE(reel.heure_minute_seconde().endsWith("seconde"));
}

TEST(RapportOperation, ComposesTheEndOfJobReport) {
  double maintenant = 0;
  bibliotheque::chronometre chrono([&] { return maintenant; });
  chrono.start();
  maintenant = 12.34e6;
  // The clock stays at 12.34 s for the whole table, so this heading is common to its cases and
  // each row holds only what follows.
  const QString tete = QStringLiteral("Titre\n\nOpération réalisée en 12,3 secondes\n\n");
  struct cas {
    // Participles are passed in the feminine singular and agree with the line count. They are
    // joined with "puis", and a fourth one is ignored: "ignorée" is missing from the expected
    // text.
    QStringList participes;
    std::int64_t lignes, correctes;
    bool annule;
    std::int64_t vierges, colonnes, transcription, guillemets;
    QString attendu;
  };
  const QString dont = QStringLiteral(", dont\u00A0:");
  // "correctement" is said when the correct count equals the line count, even if a defect is
  // listed: 2 lines, both correct, one short of columns. Otherwise the list opens with the number
  // transcribed correctly, 117 out of 120 for example. Defects with a zero count get no entry.
  // With no lines at all, the sentence is "Aucune ligne" and "correctement" is left out although 0
  // equals 0.
  const cas tous[] = {
      {{"traitée"},
       50,
       50,
       false,
       0,
       0,
       0,
       0,
       QStringLiteral("50 lignes ont été traitées correctement")},
      {{"traitée"},
       1,
       1,
       false,
       0,
       0,
       0,
       0,
       QStringLiteral("Une ligne a été traitée correctement")},
      {{"traitée"},
       5,
       5,
       true,
       0,
       0,
       0,
       0,
       QStringLiteral(
           "5 lignes ont été traitées correctement (quantité restreinte par annulation opérateur)")},
      {{"traitée"},
       120,
       117,
       false,
       1,
       0,
       2,
       0,
       QStringLiteral("120 lignes ont été traitées") + dont +
           QStringLiteral("\n- 117 ont été transcrites correctement\n- une a été détectée vierge"
                          "\n- 2 ont été détectées en erreur de transcription")},
      {{"traitée"},
       3,
       0,
       false,
       0,
       0,
       0,
       3,
       QStringLiteral("3 lignes ont été traitées") + dont +
           QStringLiteral(
               "\n- aucune n'a été transcrite correctement\n- 3 ont été détectées en erreur de guillemets")},
      {{"traitée"},
       5,
       1,
       true,
       2,
       2,
       0,
       0,
       QStringLiteral("5 lignes ont été traitées (quantité restreinte par annulation opérateur)") +
           dont +
           QStringLiteral("\n- une a été transcrite correctement\n- 2 ont été détectées vierges"
                          "\n- 2 ont été détectées avec un nombre insuffisant de colonnes")},
      {{"traitée"},
       2,
       2,
       false,
       0,
       1,
       0,
       0,
       QStringLiteral("2 lignes ont été traitées correctement") + dont +
           QStringLiteral("\n- une a été détectée avec un nombre insuffisant de colonnes")},
      {{"traitée", "créée", "vérifiée", "ignorée"},
       4,
       4,
       false,
       0,
       0,
       0,
       0,
       QStringLiteral("4 lignes ont été traitées puis créées puis vérifiées correctement")},
      {{"créée", "copiée"},
       1,
       1,
       false,
       0,
       0,
       0,
       0,
       QStringLiteral("Une ligne a été créée puis copiée correctement")},
      {{"traitée"},
       4,
       2,
       false,
       0,
       0,
       1,
       1,
       QStringLiteral("4 lignes ont été traitées") + dont +
           QStringLiteral(
               "\n- 2 ont été transcrites correctement\n- une a été détectée en erreur de transcription"
               "\n- une a été détectée en erreur de guillemets")},
      {{"traitée"},
       1,
       0,
       false,
       0,
       0,
       1,
       0,
       QStringLiteral("Une ligne a été traitée") + dont +
           QStringLiteral(
               "\n- aucune n'a été transcrite correctement\n- une a été détectée en erreur de transcription")},
      {{"traitée"},
       0,
       0,
       true,
       0,
       0,
       0,
       0,
       QStringLiteral(
           "Aucune ligne n'a été traitée (quantité restreinte par annulation opérateur)")},
  };
  for (const cas& c : tous) {
    EXPECT_EQ(bibliotheque::compose_rapport_operation("Titre", "", chrono, c.participes, c.lignes,
                                                      c.correctes, c.annule, c.vierges, c.colonnes,
                                                      c.transcription, c.guillemets),
              tete + c.attendu);
  }
  // An error text replaces the whole account: duration, counts and cancellation are left out, and
  // the empty list of participles is accepted.
  EXPECT_EQ(bibliotheque::compose_rapport_operation("Titre", "Erreur de lecture", chrono, {}, 9, 3,
                                                    true, 1, 1, 1, 1),
            "Titre\n\nErreur de lecture");
}

TEST(TypesFichiers, DeclaredTypes) {
  types_fichiers_init();
  const type_fichier& etat = type_fichier_etat();
  // Two calls must give the same object, not equal copies, as the comparison is on addresses.
  EXPECT_EQ(&etat, &type_fichier_etat());
  EXPECT_EQ(etat.nom, "Quorvine");
  EXPECT_EQ(etat.extensions, ".quorvine");
  EXPECT_EQ(etat.code_type, "qrvn");
  EXPECT_EQ(etat.code_createur, "qrvn");
  EXPECT_TRUE(etat.declare_par_le_programme);
  EXPECT_TRUE(etat.identifiant.endsWith(".quorvine"));
  EXPECT_EQ(etat.filtre(), "Quorvine (*.quorvine)");
  EXPECT_EQ(type_fichier_texte().nom, "Generic Text");
  EXPECT_EQ(type_fichier_texte().extensions, ".txt");
  EXPECT_EQ(type_fichier_texte().identifiant, "public.text");
  EXPECT_EQ(type_fichier_csv().type_mime, "text/csv");
  EXPECT_FALSE(type_fichier_csv().declare_par_le_programme);
  EXPECT_EQ(type_fichier_csv().conforme_a, "public.data, public.content");
  EXPECT_EQ(types_fichiers_tous(), "Quorvine;Generic Text;CSV Text");

  struct cas {
    int code;
    const char* nom;
    const char* extensions;
  };
  // The code is the character code of the delimiter, 44 for a comma. It also decides which
  // extension comes first. Code 0 names no delimiter and keeps the trailing space of "Texte ".
  const cas tous[] = {{9, "Texte (délimiteur: tabulation)", ".txt"},
                      {44, "Texte (délimiteur: virgule)", ".csv;.txt"},
                      {59, "Texte (délimiteur: point-virgule)", ".csv;.txt"},
                      {124, "Texte (délimiteur: barre verticale)", ".txt"},
                      {0, "Texte ", ".txt;.csv"}};
  for (const cas& c : tous) {
    const type_fichier t = type_fichier_selon_delimiteur(c.code);
    EXPECT_EQ(t.nom, QString::fromUtf8(c.nom));
    EXPECT_EQ(t.extensions, c.extensions);
  }
  // The filter turns the semicolon list ".csv;.txt" into space-separated patterns, in the same
  // order.
  EXPECT_EQ(type_fichier_selon_delimiteur(44).filtre(),
            QStringLiteral("Texte (délimiteur: virgule) (*.csv *.txt)"));
}

// Folder tests share one remembered set through dossiers_choisis(), so it is emptied before each
// test; a folder left by an earlier test would otherwise be picked up.
class Dossiers : public essais::environnement {
 protected:
  void SetUp() override {
    environnement::SetUp();
    dossiers_choisis() = dossiers_memorises();
    documents_ = chemin("Documents");
  }
  QString documents_;
};

// The search goes from the folder of the given usage to the current one, then to Documents, and
// skips a path that is not an existing folder.
TEST_F(Dossiers, RememberedFoldersFallBackToTheCurrentOneThenToDocuments) {
  for (const char* usage : {"courant", "lecture", "ecriture", "autre"})
    EXPECT_EQ(get_dossier(usage), documents_);

  const QString lu = chemin("lu"), courant = chemin("courant");
  QDir().mkpath(lu);
  QDir().mkpath(courant);
  dossiers_choisis().lecture = lu;
  dossiers_choisis().courant = lu;
  EXPECT_EQ(get_dossier("lecture"), lu);
  // Both remembered entries name this folder, so deleting it rules out the first two choices at
  // once.
  QDir(lu).removeRecursively();
  EXPECT_EQ(get_dossier("lecture"), documents_);  // the current folder is the same deleted one

  dossiers_choisis().courant = courant;
  EXPECT_EQ(get_dossier("lecture"), courant);
  EXPECT_EQ(get_dossier("ecriture"), courant);
  // An unknown usage goes straight to Documents, even though a valid current folder is set.
  EXPECT_EQ(get_dossier("autre"), documents_);
  essais::ecrit_fichier(chemin("fichier"), "x");
  dossiers_choisis().courant = chemin("fichier");  // not a folder
  EXPECT_EQ(get_dossier("courant"), documents_);
}

TEST_F(Dossiers, PseudoFileSystemsAreNoDialogFolders) {
  // A match needs the whole first path component: "/proc/self" counts, while "/procedures" merely
  // begins with the same letters.
  for (const char* d : {"/proc", "/proc/self", "/sys", "/sys/kernel", "/dev", "/dev/fd"})
    EXPECT_TRUE(dossier_pseudo_fichiers(d)) << d;
  for (const char* d : {"/", "/procedures", "/devel", "/tmp", ""})
    EXPECT_FALSE(dossier_pseudo_fichiers(d)) << d;
  EXPECT_FALSE(dossier_pseudo_fichiers(chemin("")));
  dossiers_choisis().courant = "/proc";
  dossiers_choisis().ecriture = "/dev";
  // No reading folder is set, so "lecture" tries the current one, /proc, which is refused although
  // it may well exist.
  for (const char* usage : {"courant", "lecture", "ecriture"})
    EXPECT_EQ(get_dossier(usage), documents_) << usage;
}

TEST_F(Dossiers, SharedDataFolderIsCreatedWhenPossible) {
  // Asking for the folder is what creates it, so this call has to come before the isDir() check.
  EXPECT_EQ(dossier_donnees_programme(), chemin("etc/Quorvine"));
  EXPECT_TRUE(QFileInfo(chemin("etc/Quorvine")).isDir());
  QDir(chemin("etc")).removeRecursively();
  // A plain file in place of the parent makes creation impossible whatever the user's rights; the
  // answer is then an empty path.
  essais::ecrit_fichier(chemin("etc"), "un fichier barre le chemin");
  EXPECT_EQ(dossier_donnees_programme(), QString());
}

class Debug : public ::testing::Test {
 protected:
  void SetUp() override {
    // The callback can be reached from several threads, hence the lock. It notes the thread that
    // shows each text, which lets the tests check that display happens on the main thread.
    bureau_.sur_debug = [this](const QString& t) {
      std::lock_guard verrou(mutex_);
      vus_ << t;
      fils_.push_back(std::this_thread::get_id());
    };
  }
  // The development mode is global and would otherwise carry over into later tests.
  void TearDown() override { definit_mode_developpement(false); }
  essais::bureau_factice bureau_;
  std::mutex mutex_;
  QStringList vus_;
  std::vector<std::thread::id> fils_;
};

TEST_F(Debug, DeliveredBuildShowsNothingUnlessForced) {
  definit_mode_developpement(false);
  debug("Exception dans w_main.import_export_parametres");
  // Joined without running any events: a silenced report must return at once, since a worker
  // waiting for the main thread would never end here.
  std::thread([] { debug("depuis un fil"); }).join();
  erreur_operation_fichier("bibliotheque : get_dossier");
  EXPECT_TRUE(vus_.isEmpty());
  // Forcing overrides the mode, and an empty text is still shown, as the bare prefix.
  debug("", true);
  debug("forcé", true);
  EXPECT_EQ(vus_, (QStringList{"debug : ", QStringLiteral("debug : forcé")}));
}

TEST_F(Debug, FileOperationText) {
  EXPECT_EQ(
      texte_erreur_operation_fichier("bibliotheque : get_dossier"),
      QStringLiteral(
          "Une erreur est survenue pendant une opération sur un fichier\u00A0!\n\nL'opération est annulée.\n\n"
          "debug dans le module «\u00A0bibliotheque : get_dossier\u00A0»"));
  definit_mode_developpement(true);
  erreur_operation_fichier("bibliotheque : get_save_fichier");
  // Stops the test before vus_[0] is read from an empty list.
  ASSERT_EQ(vus_.size(), 1);
  EXPECT_TRUE(vus_[0].endsWith(
      QStringLiteral("debug dans le module «\u00A0bibliotheque : get_save_fichier\u00A0»")));
}

TEST_F(Debug, WorkersHandTheirTextToTheMainThread) {
  int argc = 1;
  char nom[] = "test_settings";
  char* argv[] = {nom, nullptr};
  // Qt keeps references to argc and argv, so they are declared first and outlive the application
  // object. Building it here makes the test's thread the main one.
  QCoreApplication application(argc, argv);
  definit_mode_developpement(true);
  // Counts the workers that are back from debug(). The main thread runs events until both are,
  // because joining first could block for good on a worker waiting for its text to be taken.
  std::atomic<int> finis{0};
  std::thread premier([&] {
    debug("premier fil");
    ++finis;
  });
  std::thread second([&] {
    debug("second fil");
    ++finis;
  });
  while (finis.load() < 2) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  premier.join();
  second.join();
  // The two workers run in no fixed order, so the texts are sorted before the comparison.
  vus_.sort();
  EXPECT_EQ(vus_, (QStringList{"debug : premier fil", "debug : second fil"}));
  for (const auto& id : fils_) EXPECT_EQ(id, std::this_thread::get_id());
}

// A forced report with an empty text carries nothing to hand over: the worker goes on at once,
// and the main thread shows "debug : " alone when it runs.
TEST_F(Debug, AnEmptyReportFromAWorkerDoesNotWaitForTheMainThread) {
  int argc = 1;
  char nom[] = "test_settings";
  char* argv[] = {nom, nullptr};
  QCoreApplication application(argc, argv);
  std::atomic<bool> fini{false};
  std::thread fil([&] {
    debug("", true);
    fini = true;
  });
  // The main thread runs no events meanwhile.
  EXPECT_TRUE(essais::attend([&] { return fini.load(); }, 30000))
      << "the worker's empty report waited for the main thread";
  // If the wait ran out, the loop that follows runs events to release the worker, so the test
  // reports a failure instead of hanging in join().
  EXPECT_TRUE(fini.load());
  while (!fini.load()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  fil.join();
  // The worker has ended but nothing is shown yet: the report is queued, and the next
  // processEvents() call displays it on the main thread.
  EXPECT_TRUE(vus_.isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(vus_, QStringList{"debug : "});
  for (const auto& id : fils_) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
