// Services that record what the engine asks of the windows, with a chosen answer.
#pragma once

#include <QStringList>

#include "server/services.h"

class ServicesFactices : public serveur::services_serveur {
 public:
  ServicesFactices() { serveur::definit_services(this); }
  ~ServicesFactices() override { serveur::definit_services(nullptr); }

  int stade_lancement() const override { return stade; }
  void message(const QString& texte) override { messages << texte; }
  QString proposition_multi_boutons_long(const QString& texte, const QString& b1, const QString& b2,
                                         const QString&, const QString&) override {
    messages << texte;
    boutons << b1 << b2;
    return reponse;
  }
  QString proposition_multi_boutons_titre(const QString& titre, const QString& texte, const QString& b1,
                                          const QString&, const QString&, const QString& cle) override {
    messages << titre + "|" + texte + "|" + b1 + "|" + cle;
    return reponse;
  }
  void ouvre_dossier(const QString& chemin) override { dossiers_ouverts << chemin; }
  void presse_papier_texte(const QString& texte) override { presse_papier << texte; }

  int stade = 0;
  QString reponse;
  QStringList messages, boutons, dossiers_ouverts, presse_papier;
};
