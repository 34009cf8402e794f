// Runs the real program on a real display (the CTest entry "interface_xvfb" runs these tests
// under Xvfb; they skip without a display, xdotool or xwd). Keys and clicks go through xdotool,
// as a user's would; windows are found by their title and told apart by their size. Each step
// waits for what the one before brought about as it shows outside the program: a window, the
// keyboard with a window, a menu open or closed, a page painted in a window (read by xwd).
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSize>
#include <QStandardPaths>

#include <utility>
#include <vector>

#include "ecran_x.h"
#include "programme.h"
#include "serveur_x.h"
#include "transcription/classe_objet_transcripteur.h"

class ProgrammeAffiche : public Programme {
 protected:
  void SetUp() override {
    Programme::SetUp();
    affichage_ = qEnvironmentVariable("DISPLAY");
    if (affichage_.isEmpty()) GTEST_SKIP() << "no display";
    if (QProcess::execute("xdotool", {"version"}) != 0) GTEST_SKIP() << "no xdotool";
    if (QStandardPaths::findExecutable("xwd").isEmpty()) GTEST_SKIP() << "no xwd";
    if (QStandardPaths::findExecutable("xwininfo").isEmpty()) GTEST_SKIP() << "no xwininfo";
    env_.insert("DISPLAY", affichage_);
    env_.remove("QT_QPA_PLATFORM");
  }
  void TearDown() override {
    if (programme_ && programme_->state() != QProcess::NotRunning) {
      programme_->kill();
      programme_->waitForFinished(10000);
    }
    if (gestionnaire_) {
      gestionnaire_->terminate();
      if (!gestionnaire_->waitForFinished(10000)) gestionnaire_->kill();
    }
    Programme::TearDown();
  }

  // Makes the display of that server the test's, until the guard given goes: xdotool, wmctrl
  // and the pictures of the helpers reach it, and the program started then opens there.
  auto sur_le_serveur(const ServeurX& x) {
    const QByteArray affichage = qgetenv("DISPLAY"), ecran = qgetenv("QUORVINE_ECRAN_XVFB");
    qputenv("DISPLAY", x.affichage().toUtf8());
    qputenv("QUORVINE_ECRAN_XVFB", x.variable_ecran().toUtf8());
    env_.insert("DISPLAY", x.affichage());
    return qScopeGuard([affichage, ecran] {
      qputenv("DISPLAY", affichage);
      qputenv("QUORVINE_ECRAN_XVFB", ecran);
    });
  }
  // Starts a window manager (openbox) on the display, for the scenarios whose windows it handles
  // (minimise, restore, activation); it ends with the test. Skips without openbox or wmctrl.
  void demarre_gestionnaire() {
    if (QStandardPaths::findExecutable("openbox").isEmpty() ||
        QStandardPaths::findExecutable("wmctrl").isEmpty()) {
      GTEST_SKIP() << "no openbox or no wmctrl";
    }
    gestionnaire_ = std::make_unique<QProcess>();
    gestionnaire_->setProcessEnvironment(env_);
    gestionnaire_->setProcessChannelMode(QProcess::MergedChannels);
    gestionnaire_->start("openbox", {"--sm-disable"});
    ASSERT_TRUE(gestionnaire_->waitForStarted(10000));
    // Up once it has told the display so; another window manager there would end it at once.
    const auto fini = [&] { return gestionnaire_->state() == QProcess::NotRunning; };
    attend([&] { return fini() || wmctrl({"-m"}).contains("Openbox"); }, 30000);
    ASSERT_FALSE(fini()) << "openbox ended: " << gestionnaire_->readAll().toStdString();
    ASSERT_TRUE(wmctrl({"-m"}).contains("Openbox")) << "openbox did not take the display";
  }
  static QString wmctrl(const QStringList& arguments) {
    QProcess w;
    w.start("wmctrl", arguments);
    w.waitForFinished(20000);
    return QString::fromUtf8(w.readAllStandardOutput()).trimmed();
  }
  // The window that has the keyboard.
  static QString clavier() { return xdo({"getwindowfocus"}); }
  // What the program shows and says, for a failure message.
  std::string etat_programme() {
    return "visible: " + visibles().toStdString() + "; keyboard with \"" +
           xdo({"getwindowname", clavier()}).toStdString() + "\"; state " +
           std::to_string(int(programme_->state())) + " " +
           programme_->readAllStandardError().toStdString();
  }
  // Types `texte` where the keyboard is, then selects and copies what the control holds: true
  // when the clipboard then holds `contenu` (the control took the typing).
  static bool tape_et_copie(const QString& texte, const QString& contenu = {}) {
    const QByteArray attendu = (contenu.isEmpty() ? texte : contenu).toUtf8();
    xdo({"type", "--delay", "40", texte});
    xdo({"key", "ctrl+a"});
    xdo({"key", "ctrl+c"});
    return attend([&] { return presse_papiers("UTF8_STRING") == attendu; }, 10000);
  }

  static QString xdo(const QStringList& arguments) { return essais::xdotool(arguments); }
  static QSize taille(const QString& id) {
    const QRegularExpressionMatch m =
        QRegularExpression("Geometry: (\\d+)x(\\d+)").match(xdo({"getwindowgeometry", id}));
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
  }
  // The program's visible windows whose title contains `titre` and whose size passes `garde`.
  static QStringList fenetres(const QString& titre, const std::function<bool(QSize)>& garde) {
    QStringList trouvees;
    for (const QString& id :
         xdo({"search", "--onlyvisible", "--name", titre}).split('\n', Qt::SkipEmptyParts)) {
      const QSize t = taille(id);
      if (t.isValid() && t.width() >= 100 && garde(t)) trouvees << id;
    }
    return trouvees;
  }
  // The visible window of the program of exactly that size.
  static QString fenetre(QSize t) {
    return fenetres("Quorvine", [t](QSize s) { return s == t; }).value(0);
  }
  // The main window: the program's visible window 640 pixels wide; the others are its dialogs.
  static QString principale() {
    return fenetres("Quorvine", [](QSize t) { return t.width() == 640; }).value(0);
  }
  static QString dialogue() {
    return fenetres("Quorvine", [](QSize t) { return t.width() != 640; }).value(0);
  }
  // Types a path into the dialog now in front and confirms it: the dialog, empty when none came.
  static QString tape_chemin(const QString& chemin) {
    QString d;
    if (!attend([&] { return !(d = dialogue()).isEmpty(); }, 30000)) return {};
    touches(d, {"ctrl+a"});
    xdo({"type", "--delay", "10", chemin});
    xdo({"key", "Return"});
    return d;
  }
  // The same, true once that dialog has gone.
  static bool donne_chemin(const QString& chemin) {
    const QString d = tape_chemin(chemin);
    return !d.isEmpty() && attend([&] { return dialogue() != d; }, 20000);
  }
  // Whether the window shows what the program drew in it: its light ground, read at its bottom
  // left corner. A window is on the display (mapped) before the program has handled its showing;
  // once it is drawn, the program has handled the events before the drawing, its own activation
  // of the window among them, and the keys sent after that reach the window that waits for them.
  static bool peinte(const QString& fenetre) {
    const essais::image_x e = image(fenetre);
    return e.valide() && essais::clair(e.pixel(2, e.hauteur - 3));
  }
  // What was read of the window, for a failure message: its size and the pixel `peinte` reads,
  // or why the picture could not be read.
  static std::string lecture(const QString& fenetre) {
    const essais::image_x e = image(fenetre);
    if (!e.valide()) return "its picture could not be read: " + e.refus;
    const auto p = e.pixel(2, e.hauteur - 3);
    return QStringLiteral("picture %1x%2, pixel %3,%4,%5")
        .arg(e.largeur)
        .arg(e.hauteur)
        .arg(p[0])
        .arg(p[1])
        .arg(p[2])
        .toStdString();
  }
  // Waits for a dialog over the main window, drawn, and answers it with the keys given.
  // A failure says which of the two waits failed.
  static bool repond(const QStringList& noms, int limite_ms = 60000) {
    QString d;
    if (!attend([&] { return !(d = dialogue()).isEmpty() && peinte(d); }, limite_ms)) {
      ADD_FAILURE() << (d.isEmpty() ? std::string("no dialog came")
                                    : "the dialog " + d.toStdString() + " was never seen drawn (" +
                                          lecture(d) + ")");
      return false;
    }
    touches(d, noms);
    const QString apres = clavier();
    if (attend([&] { return dialogue() != d; }, 20000)) return true;
    const essais::image_x e = image(d);
    const std::string photo = essais::photo_d_echec(e, QRect(0, 0, e.largeur, e.hauteur), d);
    const QSize t = taille(apres);
    const std::string clavier_apres =
        apres == d ? std::string("the dialog")
                   : QStringLiteral("%1 (%2x%3)").arg(apres).arg(t.width()).arg(t.height()).toStdString();
    // Whether the same keys, given again, end it: keys lost, or a window that takes none.
    touches(d, noms);
    const bool ensuite = attend([&] { return dialogue() != d; }, 20000);
    ADD_FAILURE() << "the dialog " << d.toStdString() << " stayed after the keys "
                  << noms.join(' ').toStdString() << " (the keyboard with " << clavier_apres
                  << " just after them); " << photo << "; the same keys again "
                  << (ensuite ? "ended it" : "did not end it either");
    return false;
  }
  // Waits for the window of that size; empty when none came. A program's first window, under a
  // sanitizer on a loaded two-processor machine, can take more than a minute.
  static QString attend_fenetre(QSize t, int limite_ms = 180000) {
    QString id;
    attend([&] { return !(id = fenetre(t)).isEmpty(); }, limite_ms);
    return id;
  }
  // Keys to the window once it has the keyboard. The program takes them in their order: what
  // one brings about inside the window (a field filled, a default button pressed) comes before
  // the next; what shows outside it (a menu, a dialog) is for the caller to wait for.
  static void touches(const QString& fenetre, const QStringList& noms) {
    xdo({"windowfocus", "--sync", fenetre});
    if (!attend([&] { return clavier() == fenetre; }, 20000)) {
      ADD_FAILURE() << "the keyboard did not come to the window " << fenetre.toStdString() << " ("
                    << xdo({"getwindowname", fenetre}).toStdString() << "); it is with "
                    << xdo({"getwindowname", clavier()}).toStdString();
      return;
    }
    for (const QString& n : noms) xdo({"key", n});
  }
  // A click at (x, y) of the window's client area; what it brings about is for the caller to
  // wait for.
  static void clique(const QString& fenetre, int x, int y) {
    xdo({"mousemove", "--window", fenetre, QString::number(x), QString::number(y), "click", "1"});
  }

  // The program's pop-ups on screen: its menus, the lists of its pop-up boxes.
  QStringList surgissants() const { return essais::surgissants(&xdo, programme_->processId()); }
  // Makes the gesture that opens a menu of the program (a click, a key) and waits for the menu.
  bool ouvre_menu(const std::function<void()>& geste) const {
    return essais::ouvre_surgissant(&xdo, programme_->processId(), geste);
  }
  // Keys to the open menus, each once the menus show what the one before did (ecran_x.h).
  bool touches_menus(const QStringList& noms) const {
    return essais::touches_surgissants(&xdo, programme_->processId(), noms);
  }
  // From the window, through its menu bar: `noms` begins with the key that opens a menu
  // (Alt and its letter).
  bool menu(const QString& fenetre, const QStringList& noms) const {
    touches(fenetre, {});
    return touches_menus(noms);
  }

  // The window's picture as the display shows it; invalid when it could not be read. Where the
  // test runs on an Xvfb that writes its screen to a file (the CTest entries' servers name it in
  // QUORVINE_ECRAN_XVFB, "display=file"), the window's rectangle of that file: xwd's own picture
  // of a window reads black, or with 24 bits a pixel, whenever it takes its path for windows of
  // several visuals, which it takes as soon as some of the program's windows overlap, though
  // the screen shows them drawn. Elsewhere, xwd's picture.
  static essais::image_x image(const QString& fenetre) {
    const QString ecran = fichier_ecran();
    if (!ecran.isEmpty()) {
      const QRect r = rectangle_absolu(fenetre);
      essais::image_x e;
      if (r.isEmpty()) {
        e.refus = "no rectangle for the window";
        return e;
      }
      if (!e.lit(ecran)) return e;
      return e.partie(r);
    }
    QProcess x;
    x.start("xwd", {"-id", fenetre, "-silent"});
    x.waitForFinished(20000);
    essais::image_x e;
    e.decode(x.readAllStandardOutput());
    return e;
  }
  // The screen file of the display the test uses now, empty when it has none.
  static QString fichier_ecran() {
    const QString v = qEnvironmentVariable("QUORVINE_ECRAN_XVFB");
    const qsizetype egal = v.indexOf('=');
    if (egal <= 0 || v.left(egal) != qEnvironmentVariable("DISPLAY")) return {};
    return v.mid(egal + 1);
  }
  // The window's rectangle on the screen, frame aside, as xwininfo gives it (xdotool's position
  // of a window that a window manager framed is off by the frame).
  static QRect rectangle_absolu(const QString& fenetre) {
    QProcess x;
    x.start("xwininfo", {"-id", fenetre});
    x.waitForFinished(20000);
    const QString t = QString::fromUtf8(x.readAllStandardOutput());
    const auto valeur = [&](const char* nom) {
      const QRegularExpressionMatch m =
          QRegularExpression(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(nom))).match(t);
      return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    const int l = valeur("Width"), h = valeur("Height");
    if (l <= 0 || h <= 0) return {};
    return {valeur("Absolute upper-left X"), valeur("Absolute upper-left Y"), l, h};
  }
  // The page area of the main window `w` (430 pixels high, below its menu bar) shows the about
  // page, which is also the start's splash; or another page, painted.
  static bool montre_a_propos(const QString& w) {
    const essais::image_x e = image(w);
    return essais::montre_a_propos(e, {0, e.hauteur - 430});
  }
  static bool montre_une_page(const QString& w) {
    const essais::image_x e = image(w);
    return essais::montre_une_page(e, {0, e.hauteur - 430});
  }
  // Waits for the end of the start: the splash (the about page) gives way to the first page,
  // to which the clicks and keys of the scenario go; with `ou_message`, a message of the program
  // that comes first ends the wait too. A fatal failure when neither came.
  void attend_fin_du_lancement(bool ou_message = false) {
    ASSERT_TRUE(attend(
        [&] {
          const QString w = principale();
          return (!w.isEmpty() && montre_une_page(w)) || (ou_message && !dialogue().isEmpty());
        },
        180000))
        << "the splash did not give way to a page; " << etat_programme();
  }

  // The visible windows with their names and sizes, for the failure messages.
  static QString visibles() {
    QStringList l;
    for (const QString& id :
         xdo({"search", "--onlyvisible", "--name", "."}).split('\n', Qt::SkipEmptyParts)) {
      const QSize t = taille(id);
      l << xdo({"getwindowname", id}) + QStringLiteral(" %1x%2").arg(t.width()).arg(t.height());
    }
    return l.join(" | ");
  }

  // What the X clipboard holds under the MIME type `type`, read by another program (xclip).
  static QByteArray presse_papiers(const QString& type) {
    QProcess x;
    x.start("xclip", {"-selection", "clipboard", "-t", type, "-o"});
    x.waitForFinished(20000);
    return x.readAllStandardOutput();
  }

  void demarre_programme(const QStringList& arguments) {
    programme_ = std::make_unique<QProcess>();
    programme_->setProcessEnvironment(env_);
    programme_->start(QStringLiteral(QUORVINE_BINARY), arguments);
    ASSERT_TRUE(programme_->waitForStarted(10000));
    // Every wait from here on fails at once if the program ends before what it waits for.
    essais::surveille(*programme_);
  }

  // Starts the program and waits until `fenetre_la` holds (a first window, under a sanitizer on
  // a loaded two-processor machine, can take more than a minute). False when it never held.
  bool demarre_jusqu_a(const QStringList& arguments, const std::function<bool()>& fenetre_la) {
    demarre_programme(arguments);
    return !HasFatalFailure() && attend(fenetre_la, 180000);
  }
  // Starts the program with these preferences, the welcome page not shown at start, and waits
  // for its main window and the end of the splash.
  void demarre_avec(const QString& reglages) {
    ecrit(chemin("data/Quorvine/Quorvine_6_0.prefs"),
          ("<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine>" + reglages +
           "<acceuil_cb_ne_pas_afficher_au_demarrage>True</acceuil_cb_ne_pas_afficher_au_demarrage>"
           "</quorvine>")
              .toUtf8());
    const bool fenetre = demarre_jusqu_a({}, [] { return !principale().isEmpty(); });
    if (HasFatalFailure()) return;
    ASSERT_TRUE(fenetre) << "no main window; visible: " << visibles().toStdString() << " state "
                         << programme_->state() << " "
                         << programme_->readAllStandardError().toStdString();
    attend_fin_du_lancement();
  }
  // Ctrl+Q in the main window: the program ends, with code 0.
  void quitte() {
    touches(principale(), {"ctrl+q"});
    ASSERT_TRUE(programme_->waitForFinished(30000)) << "the program did not quit";
    EXPECT_EQ(programme_->exitCode(), 0) << programme_->readAllStandardError().toStdString();
  }
  QByteArray preferences() const { return lit(chemin("data/Quorvine/Quorvine_6_0.prefs")); }

  QString affichage_;
  std::unique_ptr<QProcess> programme_;
  std::unique_ptr<QProcess> gestionnaire_;
};

// What the file pages write with Code 128 (quiet zones asked, no check digit option) for these
// lines, each a text kept and the value transcribed: the text, a tab and the value's
// transcription, in UTF-8, lines joined by CR LF.
inline QByteArray resultat_code_128(const std::vector<std::pair<QString, QString>>& lignes) {
  transcription::classe_objet_transcripteur t;
  t.init_numero_codage = 10;
  t.init_demande_reserves = true;
  t.init_erreur_si_vierge = false;
  t.init_erreurs_simplifiees = true;
  QByteArray octets;
  for (const auto& [texte, valeur] : lignes) {
    EXPECT_TRUE(t.transcrit(valeur.toStdU32String())) << valeur.toStdString();
    if (!octets.isEmpty()) octets += "\r\n";
    octets += (texte + '\t' + QString::fromStdU32String(t.retour_chaine_resultat)).toUtf8();
  }
  return octets;
}
