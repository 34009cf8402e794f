// What the scenarios read of an X display besides what xdotool tells of its windows: pictures of
// the screen or of a window in the XWD format (the screen file of an Xvfb started with -fbdir,
// or xwd's picture of one window), where the program shows what nothing else tells (the splash
// of the start, a table filled, a row highlighted); and the program's pop-ups (its menus, the
// lists of its pop-up boxes), through which keys go one change at a time.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <array>
#include <functional>
#include <utility>

#include "commun/attente.h"

namespace essais {

// A picture in the XWD format, 32 bits a pixel, as Xvfb writes its screen and xwd a window, or
// a part of one.
struct image_x {
  QByteArray octets;
  int largeur = 0, hauteur = 0, ligne = 0, debut = 0;

  bool lit(const QString& fichier) {
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) && decode(f.readAll());
  }
  std::string refus;  // why the last picture given could not be read
  bool decode(QByteArray xwd) {
    octets = std::move(xwd);
    largeur = hauteur = 0;
    refus.clear();
    if (octets.size() < 100) {
      refus = std::to_string(octets.size()) + " bytes";
      return false;
    }
    // The header is in the writer's byte order; its version (7) tells which.
    const uchar* p = reinterpret_cast<const uchar*>(octets.constData());
    const bool petit = qFromLittleEndian<quint32>(p + 4) == 7;
    const auto c = [&](int i) {
      return petit ? qFromLittleEndian<quint32>(p + 4 * i) : qFromBigEndian<quint32>(p + 4 * i);
    };
    if (c(11) != 32) {  // 32 bits a pixel
      refus = "depth " + std::to_string(c(3)) + ", " + std::to_string(c(11)) + " bits a pixel";
      return false;
    }
    ligne = int(c(12));
    debut = int(c(0) + c(19) * 12);
    if (octets.size() < qint64(debut) + qint64(ligne) * c(5)) {
      refus = "cut short at " + std::to_string(octets.size()) + " bytes";
      return false;
    }
    largeur = int(c(4));
    hauteur = int(c(5));
    return true;
  }
  bool valide() const { return largeur > 0 && hauteur > 0; }
  // The part of the picture inside `zone` (its pixels are shared, not copied); invalid when
  // the zone lies off the picture.
  image_x partie(const QRect& zone) const {
    image_x p;
    const QRect z = zone & QRect(0, 0, largeur, hauteur);
    if (z.isEmpty()) {
      p.refus = "the window lies off the screen";
      return p;
    }
    p.octets = octets;
    p.ligne = ligne;
    p.debut = debut + z.y() * ligne + z.x() * 4;
    p.largeur = z.width();
    p.hauteur = z.height();
    return p;
  }
  // Red, green, blue of a pixel (the pixels are blue, green, red, unused); -1 off the picture.
  std::array<int, 3> pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= largeur || y >= hauteur) return {-1, -1, -1};
    const uchar* p = reinterpret_cast<const uchar*>(octets.constData()) + debut + y * ligne + x * 4;
    return {p[2], p[1], p[0]};
  }
  bool memes_pixels(const image_x& autre, const QRect& zone) const {
    if (autre.largeur != largeur || autre.hauteur != hauteur) return false;
    const QRect z = zone & QRect(0, 0, largeur, hauteur);
    for (int y = z.top(); y <= z.bottom(); ++y) {
      for (int x = z.left(); x <= z.right(); ++x) {
        if (pixel(x, y) != autre.pixel(x, y)) return false;
      }
    }
    return true;
  }
  // Whether the zone holds dark pixels: text or lines drawn on a light ground.
  bool encre(const QRect& zone) const {
    const QRect z = zone & QRect(0, 0, largeur, hauteur);
    for (int y = z.top(); y <= z.bottom(); ++y) {
      for (int x = z.left(); x <= z.right(); ++x) {
        const auto c = pixel(x, y);
        if (std::max({c[0], c[1], c[2]}) < 0x80) return true;
      }
    }
    return false;
  }
};

inline quint32 crc_png(const QByteArray& octets) {
  static quint32 table[256];
  static bool faite = false;
  if (!faite) {
    for (quint32 n = 0; n < 256; ++n) {
      quint32 c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    faite = true;
  }
  quint32 c = 0xFFFFFFFFu;
  for (char o : octets) c = table[(c ^ uchar(o)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Saves a region of the screen as a PNG picture (Qt Core alone: zlib through qCompress).
inline bool enregistre_png(const image_x& e, QRect r, const QString& fichier) {
  r &= QRect(0, 0, e.largeur, e.hauteur);
  if (r.isEmpty()) return false;
  QByteArray brut;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    brut.append('\0');
    for (int x = r.left(); x <= r.right(); ++x) {
      const auto c = e.pixel(x, y);
      brut.append(char(c[0])).append(char(c[1])).append(char(c[2]));
    }
  }
  const auto morceau = [](const char* type, const QByteArray& donnees) {
    QByteArray m;
    quint32 n = qToBigEndian<quint32>(quint32(donnees.size()));
    m.append(reinterpret_cast<const char*>(&n), 4);
    const QByteArray corps = QByteArray(type) + donnees;
    m.append(corps);
    quint32 crc = qToBigEndian<quint32>(crc_png(corps));
    m.append(reinterpret_cast<const char*>(&crc), 4);
    return m;
  };
  QByteArray entete;
  quint32 l = qToBigEndian<quint32>(quint32(r.width()));
  quint32 h = qToBigEndian<quint32>(quint32(r.height()));
  entete.append(reinterpret_cast<const char*>(&l), 4).append(reinterpret_cast<const char*>(&h), 4);
  entete.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  png += morceau("IHDR", entete);
  png += morceau("IDAT", qCompress(brut).mid(4));
  png += morceau("IEND", {});
  QDir().mkpath(QFileInfo(fichier).path());
  QFile f(fichier);
  return f.open(QIODevice::WriteOnly) && f.write(png) == png.size();
}

// Saves the part `r` of a picture where the test runs, for a failure message
// ("captures_echecs/<suite>.<case>_<process>_<nom>.png"): where it went, or why it could not be
// read or saved.
inline std::string photo_d_echec(const image_x& e, QRect r, const QString& nom) {
  if (!e.valide()) return "no picture: " + e.refus;
  const testing::TestInfo* cas = testing::UnitTest::GetInstance()->current_test_info();
  const QString fichier = QDir::current().absoluteFilePath(
      QStringLiteral("captures_echecs/%1.%2_%3_%4.png")
          .arg(QString::fromUtf8(cas->test_suite_name()), QString::fromUtf8(cas->name()))
          .arg(QCoreApplication::applicationPid())
          .arg(nom));
  return enregistre_png(e, r, fichier)
             ? "its picture: " + fichier.toStdString()
             : "its picture could not be saved to " + fichier.toStdString();
}

// A pixel of the night-blue field of the about page, or of a light page ground.
inline bool sombre(const std::array<int, 3>& c) {
  return c[0] >= 0 && std::max({c[0], c[1], c[2]}) < 0x60;
}
inline bool clair(const std::array<int, 3>& c) { return std::min({c[0], c[1], c[2]}) > 0xC0; }
// Two points of the main window's page area (from its top left), left of the text and the bars
// of the about page and of every page's controls, below the tabs: dark on the about page, which
// is also the start's splash, light on every other page.
inline constexpr QPoint points_du_fond[] = {{5, 60}, {5, 421}};
inline bool fond_de_page(const image_x& e, QPoint page, bool (*teinte)(const std::array<int, 3>&)) {
  return e.valide() &&
         std::all_of(std::begin(points_du_fond), std::end(points_du_fond),
                     [&](QPoint p) { return teinte(e.pixel(page.x() + p.x(), page.y() + p.y())); });
}
// The about page (the splash of a start) shows in the page area whose top left is `page`.
inline bool montre_a_propos(const image_x& e, QPoint page) { return fond_de_page(e, page, sombre); }
// Another page, painted, shows there: the start is over.
inline bool montre_une_page(const image_x& e, QPoint page) { return fond_de_page(e, page, clair); }

// Runs xdotool on the display `affichage` (empty: the test's own) and gives its output. A search
// walks the display's windows, and one that goes meanwhile ends xdotool on an X error with only
// some of its answer, or none: the search runs again.
inline QString xdotool(const QStringList& arguments, const QString& affichage = {}) {
  for (int essai = 0;; ++essai) {
    QProcess x;
    if (!affichage.isEmpty()) {
      QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
      e.insert("DISPLAY", affichage);
      x.setProcessEnvironment(e);
    }
    x.start("xdotool", arguments);
    x.waitForFinished(20000);
    const QString sortie = QString::fromUtf8(x.readAllStandardOutput()).trimmed();
    const bool interrompue = x.readAllStandardError().contains("X Error");
    if (!interrompue || arguments.value(0) != QLatin1String("search") || essai >= 20) return sortie;
  }
}

// Runs xdotool on the display of the scenario and gives its output.
using lance_xdo = std::function<QString(const QStringList&)>;

// The pop-ups of the program of that process shown on the display: its visible windows that bear
// no name (its menus and the lists of its pop-up boxes; its other windows have a title).
inline QStringList surgissants(const lance_xdo& xdo, qint64 pid) {
  return xdo({"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", "^$"})
      .split('\n', Qt::SkipEmptyParts);
}
// Makes the gesture (a click, a key) that opens a pop-up of the program and waits until one that
// was not there before shows: the keys that follow go to it.
inline bool ouvre_surgissant(const lance_xdo& xdo, qint64 pid, const std::function<void()>& geste) {
  const QStringList avant = surgissants(xdo, pid);
  geste();
  return attend(
      [&] {
        const QStringList l = surgissants(xdo, pid);
        return std::any_of(l.begin(), l.end(),
                           [&](const QString& id) { return !avant.contains(id); });
      },
      30000);
}
// Keys to the program's open pop-ups, each once the pop-ups show what the one before did: Up and
// Down move within the open one and change no window; Return and Escape close one (Return all),
// and the next key waits until one of those shown before has gone; any other key here opens one
// (a submenu, the menu bar's next menu), and the next key waits until it shows.
inline bool touches_surgissants(const lance_xdo& xdo, qint64 pid, const QStringList& noms) {
  for (const QString& n : noms) {
    if (n == QLatin1String("Up") || n == QLatin1String("Down")) {
      xdo({"key", n});
      continue;
    }
    if (n != QLatin1String("Return") && n != QLatin1String("Escape")) {
      if (!ouvre_surgissant(xdo, pid, [&] { xdo({"key", n}); })) {
        ADD_FAILURE() << n.toStdString() << " opened no menu";
        return false;
      }
      continue;
    }
    const QStringList avant = surgissants(xdo, pid);
    xdo({"key", n});
    const bool ferme = attend(
        [&] {
          const QStringList l = surgissants(xdo, pid);
          return std::any_of(avant.begin(), avant.end(),
                             [&](const QString& id) { return !l.contains(id); });
        },
        30000);
    if (!ferme) {
      ADD_FAILURE() << n.toStdString() << " closed no menu";
      return false;
    }
  }
  return true;
}

}  // namespace essais
