#include "ui/main/application_ui.h"

#include <QLibraryInfo>
#include <QMetaObject>
#include <QProcess>
#include <QThread>
#include <QTranslator>
#include <cstring>
#include <utility>

#include <exception>
#include <functional>

#include "platform/fichiers.h"
#include "settings/alerte.h"
#include "settings/bibliotheque.h"
#include "settings/debug.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/w_alerte.h"

namespace ui {

namespace application_ui {

// Runs `faire` on the main thread: at once there, queued from any other.
void sur_le_fil_principal(std::function<void()> faire) {
  QCoreApplication* const a = QCoreApplication::instance();
  if (a == nullptr || QThread::currentThread() == a->thread()) {
    faire();
  } else {
    QMetaObject::invokeMethod(a, std::move(faire), Qt::QueuedConnection);
  }
}

// Runs xdg-open on `cible` and, when it cannot start or ends in error, shows `echec`. Its
// streams are the null device, so that what it launches holds no pipe of the program.
void lance_xdg_open(const QString& cible, const QString& echec) {
  auto* processus = new QProcess(QCoreApplication::instance());
  processus->setProgram(QStringLiteral("xdg-open"));
  processus->setArguments({cible});
  processus->setStandardInputFile(QProcess::nullDevice());
  processus->setStandardOutputFile(QProcess::nullDevice());
  processus->setStandardErrorFile(QProcess::nullDevice());
  const auto signale = [echec] { bibliotheque::port_alerte().get().message(echec, QString(), 0); };
  QObject::connect(processus, &QProcess::finished, processus,
                   [processus, signale](int code, QProcess::ExitStatus fin) {
                     processus->deleteLater();
                     if (fin != QProcess::NormalExit || code != 0) signale();
                   });
  QObject::connect(processus, &QProcess::errorOccurred, processus,
                   [processus, signale](QProcess::ProcessError erreur) {
                     // Every other error ends with `finished`.
                     if (erreur != QProcess::FailedToStart) return;
                     processus->deleteLater();
                     signale();
                   });
  processus->start();
}

}  // namespace application_ui

application_quorvine::application_quorvine(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Quorvine"));
  // No display name: Qt would append it to every window title that does not end with it, and
  // each window's title is exactly its own text.
  setDesktopFileName(QStringLiteral("quorvine"));
  setWindowIcon(QIcon(icone_64()));
  installe_traduction_qt(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // The main window closes only when the program quits; closing any other window never ends the
  // run.
  setQuitOnLastWindowClosed(false);
  // Every dialog and secondary window belongs to the window it serves and comes to the front.
  installe_rattachement_fenetres();
}

bool application_quorvine::notify(QObject* destinataire, QEvent* evenement) {
  try {
    return QApplication::notify(destinataire, evenement);
  } catch (const std::exception& e) {
    bibliotheque::debug(
        QStringLiteral("Exception non traitée : ") + QString::fromLocal8Bit(e.what()), false);
  } catch (...) {
    bibliotheque::debug(QStringLiteral("Exception non traitée"), false);
  }
  return false;
}

namespace {

// The few texts of Qt's file dialogs that its French catalogue lacks: the type column's word for
// a folder, a drive, a link and the rest.
class complements_traduction_qt : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* contexte, const char* source, const char*, int) const override {
    if (std::strcmp(contexte, "QAbstractFileIconProvider") != 0) return {};
    static const std::pair<const char*, const char*> textes[] = {{"Folder", "Dossier"},
                                                                 {"Drive", "Lecteur"},
                                                                 {"Shortcut", "Raccourci"},
                                                                 {"Alias", "Alias"},
                                                                 {"Unknown", "Inconnu"}};
    for (const auto& [anglais, francais] : textes)
      if (std::strcmp(source, anglais) == 0) return QString::fromUtf8(francais);
    return {};
  }
};

}  // namespace

QTranslator* installe_traduction_qt(const QString& dossier) {
  QCoreApplication* const application = QCoreApplication::instance();
  if (application == nullptr) return nullptr;
  auto traduction = std::make_unique<QTranslator>(application);
  // The French catalogue by its name, not by the locale's: the interface is French whatever
  // LANG says.
  if (!traduction->load(QStringLiteral("qtbase_fr"), dossier) ||
      !QCoreApplication::installTranslator(traduction.get())) {
    return nullptr;
  }
  // Its complements go with it (a translator leaves the application when it is destroyed).
  QCoreApplication::installTranslator(new complements_traduction_qt(traduction.get()));
  return traduction.release();
}

std::unique_ptr<QCoreApplication> cree_application(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  return std::make_unique<application_quorvine>(argc, argv);
}

void bureau_application::bip() {
  application_ui::sur_le_fil_principal([] { QApplication::beep(); });
}

void bureau_application::ouvre_adresse(const QUrl& adresse) {
  application_ui::sur_le_fil_principal([adresse] {
    application_ui::lance_xdg_open(adresse.toString(QUrl::FullyEncoded),
                                   texte_adresse_non_ouverte(adresse.toString()));
  });
}

void bureau_application::ouvre_chemin(const QString& chemin) {
  application_ui::sur_le_fil_principal([chemin] {
    // A path whose bytes are not all UTF-8 goes as its file URL (arguments are spelled as UTF-8),
    // and is shown with U+FFFD for those bytes.
    application_ui::lance_xdg_open(
        platform::chemin_ou_adresse(chemin),
        texte_chemin_non_ouvert(platform::chemin_affichable(chemin), platform::est_dossier(chemin)));
  });
}

QString texte_adresse_non_ouverte(const QString& adresse) {
  return QStringLiteral("Aucun navigateur n'a pu ouvrir cette page\u00A0!") +
         bibliotheque::fins_de_ligne(2) + adresse + bibliotheque::fins_de_ligne(2) +
         QStringLiteral(
             "Vous pouvez la consulter en recopiant cette adresse dans votre navigateur\u00A0!");
}

QString texte_chemin_non_ouvert(const QString& chemin, bool dossier) {
  return (dossier
              ? QStringLiteral("Aucun gestionnaire de fichiers n'a pu ouvrir ce dossier\u00A0!")
              : QStringLiteral("Aucune application n'a pu ouvrir ce fichier\u00A0!")) +
         bibliotheque::fins_de_ligne(2) + chemin + bibliotheque::fins_de_ligne(2) +
         QStringLiteral("Vous pouvez l'ouvrir vous-même à partir de ce chemin\u00A0!");
}

}  // namespace ui
