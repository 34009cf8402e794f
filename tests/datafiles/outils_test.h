// Helpers shared by the data-file tests: a scripted message window and byte files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>

#include "datafiles/alerte_jauge.h"

namespace test_datafiles {

// Stands in for the message window: answers from scripts and records what it was asked, in
// the form "kind|message". Registers itself for its lifetime.
class alerte_factice : public datafiles::alerte_jauge {
 public:
  alerte_factice() { datafiles::definit_alerte_courante(this); }
  ~alerte_factice() override { datafiles::definit_alerte_courante(nullptr); }

  std::atomic<bool> occupee_{false};
  QStringList reponses_multi;  // answers of proposition_multi_boutons, in order ("" when empty)
  QStringList reponses_lien;   // answers of proposition_bouton_lien
  QList<bool> reponses_ok_annuler;         // answers of proposition_ok_annuler
  std::function<void()> pendant_question;  // runs while a question is "up"

  QStringList journal() const {
    std::lock_guard<std::mutex> verrou(mutex_);
    return journal_;
  }

  bool occupee() const override { return occupee_.load(); }
  void message(const QString& texte) override { note(QStringLiteral("ok|") + texte); }
  QString proposition_multi_boutons(const QString& texte, const QString& b1, const QString& b2,
                                    const QString& b3) override {
    note(QStringLiteral("multi(%1,%2,%3)|").arg(b1, b2, b3) + texte);
    return prend(reponses_multi);
  }
  bool proposition_ok_annuler(const QString& texte) override {
    note(QStringLiteral("ok_annuler|") + texte);
    return reponses_ok_annuler.isEmpty() ? false : reponses_ok_annuler.takeFirst();
  }
  QString proposition_bouton_lien(const QString& texte, const QString& bouton,
                                  const QString& lien) override {
    note(QStringLiteral("lien(%1,%2)|").arg(bouton, lien) + texte);
    return prend(reponses_lien);
  }

 private:
  void note(const QString& entree) {
    {
      std::lock_guard<std::mutex> verrou(mutex_);
      journal_.append(entree);
    }
    if (pendant_question) pendant_question();
  }
  static QString prend(QStringList& reponses) {
    return reponses.isEmpty() ? QString() : reponses.takeFirst();
  }

  mutable std::mutex mutex_;
  QStringList journal_;
};

inline void ecrit_octets(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  if (f.open(QIODevice::WriteOnly)) f.write(octets);
}

inline QByteArray lit_octets(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace test_datafiles
