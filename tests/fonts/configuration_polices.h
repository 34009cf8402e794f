// A private font world for a test: HOME and the XDG folders in a temporary folder, and a
// fontconfig configuration of its own (FONTCONFIG_FILE) that knows three folders only:
//   <root>/ordinateur  the computer's fonts folder (the managed one is its Quorvine sub-folder),
//   <root>/data/fonts  the user's fonts folder ($XDG_DATA_HOME/fonts),
//   <root>/ailleurs    a folder of fonts installed by other means,
// with its cache in <root>/cache. The folders are written as absolute paths, so that a child
// process given the same FONTCONFIG_FILE sees the same fonts. The variables are put back when
// the object goes.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#ifdef QT_GUI_LIB
#include <QFontDatabase>
#include <fontconfig/fontconfig.h>
#endif
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "commun/fichiers_essai.h"
#include "commun/maison_temporaire.h"
#include "platform/polices_fontconfig.h"

namespace essais {

class monde_polices {
 public:
  monde_polices() {
    for (const char* v :
         {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "XDG_CONFIG_HOME",
          "XDG_CONFIG_DIRS", "XDG_CACHE_HOME", "FONTCONFIG_FILE"}) {
      const char* valeur = std::getenv(v);
      anciennes_[v] = valeur ? std::optional<std::string>(valeur) : std::nullopt;
    }
    installe_maison(racine_.path());
    setenv("XDG_CACHE_HOME", qPrintable(chemin("cache")), 1);
    for (const char* d : {"ordinateur", "data/fonts", "ailleurs", "cache"})
      QDir().mkpath(chemin(d));
    QFile conf(chemin("fonts.conf"));
    conf.open(QIODevice::WriteOnly);
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                              "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig>\n"
                              "  <dir>%1</dir>\n  <dir>%2</dir>\n  <dir>%3</dir>\n"
                              "  <cachedir>%4</cachedir>\n"
                              "</fontconfig>\n")
                   .arg(chemin("ordinateur"), chemin("data/fonts"), chemin("ailleurs"),
                        chemin("cache/fontconfig"))
                   .toUtf8());
    conf.close();
    setenv("FONTCONFIG_FILE", qPrintable(chemin("fonts.conf")), 1);
    environnement = std::make_shared<platform::environnement_fontconfig>(dossier_ordinateur());
  }
  ~monde_polices() {
    for (const QString& d : immuables_) immuable(d, false);
    for (const auto& [nom, valeur] : anciennes_) {
      if (valeur) {
        setenv(nom.c_str(), valeur->c_str(), 1);
      } else {
        unsetenv(nom.c_str());
      }
    }
#ifdef QT_GUI_LIB
    // The toolkit may have reloaded the process's fontconfig configuration from this world's
    // file while it stood (it brings fontconfig up to date when fonts come and go): it is loaded
    // again from the variables put back, and the toolkit's font list drawn again (taking an
    // application font away makes it forget what it knew), so that the tests after this one lay
    // their texts out in the system's fonts.
    FcInitReinitialize();
    QFile police(police_construite(QStringLiteral("EanT30G")));
    if (police.open(QIODevice::ReadOnly)) {
      const int id = QFontDatabase::addApplicationFontFromData(police.readAll());
      QFontDatabase::removeApplicationFont(id);
    }
#endif
  }

  QString chemin(const QString& relatif) const { return racine_.path() + u'/' + relatif; }
  QString dossier_ordinateur() const { return chemin("ordinateur/Quorvine"); }
  QString dossier_utilisateur() const { return chemin("data/fonts/Quorvine"); }
  QString dossier_ailleurs() const { return chemin("ailleurs"); }

  // The build's TrueType file of a catalogue font.
  static QString police_construite(const QString& nom) {
    return QStringLiteral(QUORVINE_RESOURCES) + "/fonts/" + nom + ".ttf";
  }
  // Copies the build's file of `nom` into `dossier` (made when missing).
  static bool place(const QString& nom, const QString& dossier) {
    QDir().mkpath(dossier);
    return QFile::copy(police_construite(nom), dossier + u'/' + nom + ".ttf");
  }
  static QByteArray contenu(const QString& fichier) {
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Runs a fontconfig tool under this configuration; its standard output.
  QString outil(const QString& programme, const QStringList& arguments) const {
    QProcess p;
    p.start(programme, arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  // A folder the program may not write in, even as root (the immutable flag); false where the
  // file system does not allow it. Cleared when the object goes.
  bool fige(const QString& dossier) {
    QDir().mkpath(dossier);
    if (!immuable(dossier, true)) return false;
    immuables_ << dossier;
    return true;
  }

  std::shared_ptr<platform::environnement_fontconfig> environnement;

 private:
  QTemporaryDir racine_;
  std::map<std::string, std::optional<std::string>> anciennes_;
  QStringList immuables_;
};

}  // namespace essais
