#include "platform/dossiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace platform {

namespace {

QString maison() {
  const QString home = qEnvironmentVariable("HOME");
  return home.isEmpty() ? QDir::homePath() : home;
}

QString variable_ou(const char* nom, const QString& defaut) {
  const QString valeur = qEnvironmentVariable(nom);
  // XDG asks to ignore relative paths.
  if (valeur.isEmpty() || !QDir::isAbsolutePath(valeur)) return defaut;
  return QDir::cleanPath(valeur);
}

QString donnees_xdg() { return variable_ou("XDG_DATA_HOME", maison() + "/.local/share"); }

// XDG_DOCUMENTS_DIR from ~/.config/user-dirs.dirs, "$HOME/..." expanded.
QString documents_depuis_user_dirs() {
  const QString config = variable_ou("XDG_CONFIG_HOME", maison() + "/.config");
  QFile fichier(config + "/user-dirs.dirs");
  if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream flux(&fichier);
  while (!flux.atEnd()) {
    const QString ligne = flux.readLine().trimmed();
    if (!ligne.startsWith("XDG_DOCUMENTS_DIR=")) continue;
    QString valeur = ligne.mid(int(sizeof("XDG_DOCUMENTS_DIR=")) - 1);
    if (valeur.size() >= 2 && valeur.startsWith('"') && valeur.endsWith('"')) {
      valeur = valeur.mid(1, valeur.size() - 2);
    }
    if (valeur.startsWith("$HOME")) valeur = maison() + valeur.mid(5);
    if (QDir::isAbsolutePath(valeur)) return QDir::cleanPath(valeur);
  }
  return {};
}

}  // namespace

QString dossier_donnees_application() { return donnees_xdg() + "/Quorvine"; }

QString dossier_machine() {
  QString premier = qEnvironmentVariable("XDG_CONFIG_DIRS").section(':', 0, 0);
  if (premier.isEmpty() || !QDir::isAbsolutePath(premier)) premier = "/etc/xdg";
  return QDir::cleanPath(premier) + "/Quorvine";
}

QString dossier_documents() {
  const QString direct = variable_ou("XDG_DOCUMENTS_DIR", QString());
  if (!direct.isEmpty()) return direct;
  const QString lu = documents_depuis_user_dirs();
  if (!lu.isEmpty()) return lu;
  return maison() + "/Documents";
}

QString dossier_ressources() {
  const QString force = qEnvironmentVariable("QUORVINE_RESOURCES");
  if (!force.isEmpty()) return QDir::cleanPath(force);
  QString dossier_binaire;
  if (QCoreApplication::instance() != nullptr) {
    dossier_binaire = QCoreApplication::applicationDirPath();
  } else {
    dossier_binaire = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
  }
  return QDir::cleanPath(dossier_binaire + "/../share/quorvine");
}

QString dossier_polices_ordinateur() { return QStringLiteral("/usr/local/share/fonts"); }

QString dossier_polices_utilisateur() { return donnees_xdg() + "/fonts"; }

QString dossier_temporaire() { return QDir::tempPath(); }

}  // namespace platform
