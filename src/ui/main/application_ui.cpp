#include "ui/main/application_ui.h"

#include <QLibraryInfo>
#include <QMetaObject>
#include <QThread>
#include <QTranslator>
#include <cstring>
#include <utility>

#include <exception>

#include "settings/debug.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/w_alerte.h"

namespace ui {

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
  QCoreApplication* const a = QCoreApplication::instance();
  if (a == nullptr || QThread::currentThread() == a->thread()) {
    QApplication::beep();
  } else {
    QMetaObject::invokeMethod(
        a, [] { QApplication::beep(); }, Qt::QueuedConnection);
  }
}

}  // namespace ui
