// French typography of every text the program shows: each string literal of the sources (the
// messages, the labels, the menus, the documentation topics, whichever window shows them) holds
// a no-break space, never an ordinary one, before ":", ";", "!", "?" and "»" and after "«", so
// that a mark never starts a line alone when the text wraps.
//
// Left out, as their own texts stand: what the command line prints and the files the program
// writes for other programs (the transcription's error texts, which the command line and the
// data files carry too, the executable's messages, the data files' error cells), the failure
// reports (`debug`, the places they name) and the database queries.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

struct faute {
  int ligne = 0;
  QString extrait;
};

// The text of a literal's body as the compiler reads it (the escapes that the sources use).
QString decode(const QString& corps) {
  QString t;
  for (qsizetype i = 0; i < corps.size(); ++i) {
    const QChar c = corps[i];
    if (c != u'\\' || i + 1 >= corps.size()) {
      t += c;
      continue;
    }
    const QChar n = corps[++i];
    if (n == u'u' || n == u'U') {
      const int chiffres = n == u'u' ? 4 : 8;
      const char32_t point = char32_t(corps.mid(i + 1, chiffres).toUInt(nullptr, 16));
      t += QString::fromUcs4(&point, 1);
      i += chiffres;
    } else if (n == u'n') {
      t += u'\n';
    } else if (n == u'r') {
      t += u'\r';
    } else if (n == u't') {
      t += u'\t';
    } else {
      t += n;
    }
  }
  return t;
}

// The statement that holds the literal starting at `position`, from its start to the literal.
bool rapport_ou_requete(const QString& source, qsizetype position) {
  qsizetype debut = 0;
  for (QChar fin : {u';', u'{', u'}'}) debut = std::max(debut, source.lastIndexOf(fin, position));
  const QString instruction = source.mid(debut, position - debut);
  for (const char* marque :
       {"debug(", "qWarning(", "Exception", "erreur_operation_fichier(", "sqlite3_"}) {
    if (instruction.contains(QLatin1String(marque))) return true;
  }
  return false;
}

// The literals of one source file that break the rule, with their line.
std::vector<faute> fautes_typographiques(const QString& source) {
  // A literal, or adjacent ones that the compiler joins into one text.
  static const QRegularExpression litteral(QStringLiteral(
      "(?<![A-Za-z0-9_'])(?:u8|u|U|L)?\"(?:[^\"\\\\\\n]|\\\\.)*\"(?:\\s*\"(?:[^\"\\\\\\n]|\\\\.)*\")*"));
  static const QRegularExpression morceau(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
  static const QRegularExpression espace_ordinaire(
      QStringLiteral("[ \\t]+[:;!?\u00BB]|\u00AB[ \\t]+"));
  // The one text whose Part keeps an ordinary blank, before the colon after "Windows".
  static const QString exception_voulue = QStringLiteral("Windows :\n- le mode 64 bits");
  std::vector<faute> fautes;
  QRegularExpressionMatchIterator i = litteral.globalMatch(source);
  while (i.hasNext()) {
    const QRegularExpressionMatch m = i.next();
    const qsizetype debut_ligne = source.lastIndexOf(u'\n', m.capturedStart()) + 1;
    if (source.mid(debut_ligne, m.capturedStart() - debut_ligne).contains(QLatin1String("//")))
      continue;
    QString texte;
    QRegularExpressionMatchIterator j = morceau.globalMatch(m.captured(0));
    while (j.hasNext()) texte += decode(j.next().captured(1));
    texte.replace(exception_voulue, QString());
    const QRegularExpressionMatch e = espace_ordinaire.match(texte);
    if (!e.hasMatch()) continue;
    if (rapport_ou_requete(source, m.capturedStart())) continue;
    fautes.push_back({int(source.left(m.capturedStart()).count(u'\n')) + 1,
                      texte.mid(std::max<qsizetype>(0, e.capturedStart() - 30), 40)});
  }
  return fautes;
}

TEST(TextesFrancais, LaRegleVoitLesEspacesOrdinairesDesTextesSeulement) {
  const QString source = QStringLiteral(
      "  message(QStringLiteral(\"Le presse-papier est vide !\"));\n"
      "  const QString a = QStringLiteral(\"«\\u00A0serveur\\u00A0»\") + \"« autre\\u00A0»\";\n"
      "  titre(u\"Un serveur\\u00A0? À quoi ça sert\\u00A0?\");\n"
      "  // message(\"Un commentaire !\");\n"
      "  bibliotheque::debug(QStringLiteral(\"Exception dans classe_page : maj\"));\n"
      "  sqlite3_prepare_v2(base, \"SELECT * FROM t WHERE n = ?1;\", -1, &q, nullptr);\n"
      "  const char c = '\"'; message(\"Deux points : ici\");\n"
      "  message(QStringLiteral(\"Deux morceaux \"\n      \"!\"));\n");
  const std::vector<faute> f = fautes_typographiques(source);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0].ligne, 1);
  EXPECT_EQ(f[0].extrait, QStringLiteral("Le presse-papier est vide !"));
  EXPECT_EQ(f[1].ligne, 2);
  EXPECT_EQ(f[1].extrait, QStringLiteral("« autre\u00A0»"));
  EXPECT_EQ(f[2].ligne, 7);
  EXPECT_EQ(f[3].extrait, QStringLiteral("Deux morceaux !"));
}

TEST(TextesFrancais, ChaqueTexteDuProgrammeTientSaPonctuationParUneEspaceInsecable) {
  const QString racine = QStringLiteral(QUORVINE_SOURCES);
  const QStringList hors_regle = {QStringLiteral("transcription/"), QStringLiteral("app/"),
                                  QStringLiteral("server/natif/"),
                                  QStringLiteral("datafiles/ArrayOutputStream.cpp")};
  int fichiers = 0;
  QDirIterator it(racine, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString chemin = it.next();
    const QString relatif = chemin.mid(racine.size() + 1);
    if (std::any_of(hors_regle.begin(), hors_regle.end(),
                    [&](const QString& h) { return relatif.startsWith(h); }))
      continue;
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
    ++fichiers;
    for (const faute& x : fautes_typographiques(QString::fromUtf8(f.readAll()))) {
      ADD_FAILURE() << relatif.toStdString() << ":" << x.ligne << ": \"" << x.extrait.toStdString()
                    << "\"";
    }
  }
  // The sources were found: the interface's pages and windows alone are many files.
  EXPECT_GT(fichiers, 100);
}

}  // namespace
