// Stands in for the interface's presentation (ui/presentation.h) while it lives: the test sets
// the answers it needs (the menu choice, the dialog's path, a modal window's answer, the
// clock...) and every one it leaves empty goes to the presentation in force before it (the real
// one, or an enclosing stand-in), which it puts back when it goes.
#pragma once

#include <QAction>
#include <QMenu>
#include <QStringList>

#include <functional>

#include "ui/presentation.h"
#include "ui/windows/dialogues_fichiers.h"

namespace essais {

class presentation_factice : public ui::presentation {
 public:
  presentation_factice() : precedente_(ui::port_presentation().get()) {
    ui::port_presentation().definit(this);
  }
  ~presentation_factice() override { ui::port_presentation().definit(&precedente_); }
  presentation_factice(const presentation_factice&) = delete;
  presentation_factice& operator=(const presentation_factice&) = delete;

  std::function<QAction*(QMenu& menu, const QPoint& ecran)> menu;
  std::function<QString(const ui::demande_dialogue& demande)> dialogue;
  std::function<bool(const QString& invite, QString& texte)> saisie;
  std::function<void(const QString& titre, const QString& texte)> texte;
  std::function<void(ui::w_alerte& fenetre)> alerte;
  std::function<void(dimensionnement::w_resolution& fenetre)> resolution;
  std::function<QPoint()> curseur;
  std::function<double()> horloge_microsecondes;
  std::function<std::int64_t()> horloge_ticks;
  std::function<void(std::int64_t tick)> attente;
  std::function<QImage(const QString& nom)> image;

  QAction* choisit_dans_menu(QMenu& m, const QPoint& ecran) override {
    return menu ? menu(m, ecran) : precedente_.choisit_dans_menu(m, ecran);
  }
  QString dialogue_fichier(QWidget* parent, const ui::demande_dialogue& d) override {
    return dialogue ? dialogue(d) : precedente_.dialogue_fichier(parent, d);
  }
  bool saisie_texte_multilignes(const QString& invite, QString& t) override {
    return saisie ? saisie(invite, t) : precedente_.saisie_texte_multilignes(invite, t);
  }
  void montre_texte(const QString& titre, const QString& t) override {
    if (texte) {
      texte(titre, t);
    } else {
      precedente_.montre_texte(titre, t);
    }
  }
  void repond_alerte(ui::w_alerte& fenetre) override {
    if (alerte) {
      alerte(fenetre);
    } else {
      precedente_.repond_alerte(fenetre);
    }
  }
  void repond_resolution(dimensionnement::w_resolution& fenetre) override {
    if (resolution) {
      resolution(fenetre);
    } else {
      precedente_.repond_resolution(fenetre);
    }
  }
  QPoint position_curseur() const override {
    return curseur ? curseur() : precedente_.position_curseur();
  }
  double microsecondes() const override {
    return horloge_microsecondes ? horloge_microsecondes() : precedente_.microsecondes();
  }
  std::int64_t ticks() const override {
    return horloge_ticks ? horloge_ticks() : precedente_.ticks();
  }
  void attend_tick(std::int64_t tick) override {
    if (attente) {
      attente(tick);
    } else {
      precedente_.attend_tick(tick);
    }
  }
  QImage image_onglets(const QString& nom) override {
    return image ? image(nom) : precedente_.image_onglets(nom);
  }

 private:
  ui::presentation& precedente_;
};

// The texts of a menu's rows, in order.
inline QStringList textes_menu(const QMenu& menu) {
  QStringList textes;
  for (const QAction* a : menu.actions()) textes << a->text();
  return textes;
}

// The row of `menu` whose text is `texte` (the last one when several are), nullptr when none is.
inline QAction* action_de_texte(const QMenu& menu, const QString& texte) {
  QAction* trouvee = nullptr;
  for (QAction* a : menu.actions()) {
    if (a->text() == texte) trouvee = a;
  }
  return trouvee;
}

}  // namespace essais
