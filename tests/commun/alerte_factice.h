// Stands in for the message window: answers from scripts and records what it was asked, one
// entry per call in the form "kind|text" (kind: "ok" for a message, "multi(b1,b2,b3)",
// "long(b1,b2,b3)", "titre(b1,b2,b3)" for the choices, "lien(b1,b2)", "ok_annuler"; a key that
// is not empty follows the kind as "[key]"). Registers itself for its lifetime.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>

#include "settings/alerte.h"

namespace essais {

class alerte_factice : public bibliotheque::alerte {
 public:
  alerte_factice() { bibliotheque::port_alerte().definit(this); }
  ~alerte_factice() override { bibliotheque::port_alerte().definit(nullptr); }

  std::atomic<bool> occupee_{false};
  QStringList reponses_multi;       // answers of the three-button choices, in order ("" when empty)
  QStringList reponses_lien;        // answers of proposition_bouton_lien
  QList<bool> reponses_ok_annuler;  // answers of proposition_ok_annuler
  std::function<void()> pendant_question;  // runs while a question is "up"

  QStringList journal() const {
    std::lock_guard<std::mutex> verrou(mutex_);
    return journal_;
  }
  // The texts of the messages alone.
  QStringList messages() const {
    QStringList textes;
    for (const QString& entree : journal()) {
      if (entree.startsWith(QLatin1String("ok|"))) textes << entree.mid(3);
    }
    return textes;
  }

  bool occupee() const override { return occupee_.load(); }
  void message(const QString& texte, const QString& clef, int) override {
    note(QStringLiteral("ok"), clef, texte);
  }
  QString proposition_bouton_lien(const QString& texte, const QString& b1, const QString& b2,
                                  const QString& clef) override {
    note(QStringLiteral("lien(%1,%2)").arg(b1, b2), clef, texte);
    return prend(reponses_lien);
  }
  bool proposition_ok_annuler(const QString& texte, bool, const QString& clef, int) override {
    note(QStringLiteral("ok_annuler"), clef, texte);
    std::lock_guard<std::mutex> verrou(mutex_);
    return reponses_ok_annuler.isEmpty() ? false : reponses_ok_annuler.takeFirst();
  }
  QString proposition_multi_boutons(const QString& texte, const QString& b1, const QString& b2,
                                    const QString& b3, const QString& clef) override {
    note(QStringLiteral("multi(%1,%2,%3)").arg(b1, b2, b3), clef, texte);
    return prend(reponses_multi);
  }
  QString proposition_multi_boutons_long(const QString& texte, const QString& b1, const QString& b2,
                                         const QString& b3, const QString& clef) override {
    note(QStringLiteral("long(%1,%2,%3)").arg(b1, b2, b3), clef, texte);
    return prend(reponses_multi);
  }
  QString proposition_multi_boutons_titre(const QString& titre, const QString& texte,
                                          const QString& b1, const QString& b2, const QString& b3,
                                          const QString& clef) override {
    note(QStringLiteral("titre(%1,%2,%3)").arg(b1, b2, b3), clef, titre + u'|' + texte);
    return prend(reponses_multi);
  }

 private:
  void note(const QString& genre, const QString& clef, const QString& texte) {
    {
      std::lock_guard<std::mutex> verrou(mutex_);
      journal_.append(genre + (clef.isEmpty() ? QString() : u'[' + clef + u']') + u'|' + texte);
    }
    if (pendant_question) pendant_question();
  }
  QString prend(QStringList& reponses) {
    std::lock_guard<std::mutex> verrou(mutex_);
    return reponses.isEmpty() ? QString() : reponses.takeFirst();
  }

  mutable std::mutex mutex_;
  QStringList journal_;
};

}  // namespace essais
