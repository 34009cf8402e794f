// The about page (page 14), which is also the start-up splash: the program's name, version line
// and build date over its picture, "Lancement en cours..." while the program starts, and a link
// to the maker's site. A press on the picture, or Escape, ends the splash at once while it waits,
// and later returns to the tab page shown last.
#pragma once

#include <QDate>
#include <QString>

#include "ui/controls/label_lien.h"
#include "ui/main/classe_page.h"

namespace pages::accueil {

// "du 1er décembre 2024": the build date line.
QString ligne_date_compilation(const QDate& date);
// The date this program was built.
QDate date_compilation();
// "Version 6.0 Linux Intel 64 bits".
QString ligne_version();

class cp_apropos : public ui::classe_page {
  Q_OBJECT
 public:
  explicit cp_apropos(QWidget* parent = nullptr);

  QWidget* canvas_fond() const { return canvas_fond_; }
  ui::label_lien* label_lien_web() const { return label_lien_web_; }

  // The press on the picture; true: the press is taken.
  bool canvas_fond_MouseDown();
  void label_lien_web_Action();

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void canvas_fond_Paint();

  QWidget* canvas_fond_ = nullptr;
  ui::label_lien* label_lien_web_ = nullptr;
};

}  // namespace pages::accueil
