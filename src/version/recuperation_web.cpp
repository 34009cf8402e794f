/*
 * Performs one HTTP GET and makes it look like a plain blocking call by waiting in a local event
 * loop. get_bloquant lets one fetch in at a time through en_cours, and recupere does the transfer,
 * which ends on completion, time-out, full size or application quit. Every failure comes out as an
 * empty body, exceptions included.
 */
#include "version/recuperation_web.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>

#include "settings/bibliotheque.h"
#include "settings/debug.h"
#include "version/gardes.h"

namespace version {

namespace {

// Main thread only, like every fetch.
bool en_cours = false;

bool adresse_web(const QUrl& adresse) {
  const QString schema = adresse.scheme().toLower();
  return adresse.isValid() && !adresse.host().isEmpty() &&
         (schema == QStringLiteral("http") || schema == QStringLiteral("https"));
}

QByteArray recupere(const QString& url, std::int64_t delai) {
  const QUrl adresse(url, QUrl::StrictMode);
  if (!adresse_web(adresse) || delai <= 0) return {};
  QNetworkAccessManager client;
  QNetworkRequest requete(adresse);
  // Redirects are followed, but never from https down to http.
  requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* const reponse = client.get(requete);
  QByteArray corps;
  bool abandonnee = false;
  QEventLoop boucle;
  QTimer limite;
  limite.setSingleShot(true);
  QObject::connect(&limite, &QTimer::timeout, &boucle, [&] {
    abandonnee = true;
    reponse->abort();
  });
  // Reaching the size limit also aborts, yet abandonnee stays false, so the cut body is kept,
  // unlike after a time-out.
  QObject::connect(reponse, &QNetworkReply::readyRead, &boucle, [&] {
    corps += reponse->read(taille_max_reponse - corps.size());
    if (corps.size() >= taille_max_reponse) reponse->abort();
  });
  QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
  // Capping at a day, 86,400,000 ms, keeps the multiplication from overflowing and the interval
  // within an int.
  limite.start(std::chrono::milliseconds(std::min<std::int64_t>(delai, 24 * 3600) * 1000));
  // If the reply had already finished, its quit would have come before exec and the loop would
  // have no end signal left.
  if (!reponse->isFinished()) boucle.exec();
  limite.stop();
  if (!reponse->isFinished()) {
    // The application was told to quit while the fetch waited, which ends every event loop
    // running, this one included. Before the main loop has begun (a quit during the launch's
    // check) that request would be lost: it is asked for again, for the main loop to act on.
    abandonnee = true;
    reponse->abort();
    if (QThread::currentThread()->loopLevel() == 0) {
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
  }
  // Collects data that arrived without a last readyRead. An aborted reply is closed and is not
  // read.
  if (reponse->isOpen() && corps.size() < taille_max_reponse) {
    corps += reponse->read(taille_max_reponse - corps.size());
  }
  delete reponse;
  if (abandonnee) corps.clear();
  return corps;
}

}  // namespace

bool recuperation_en_cours() { return en_cours; }

QByteArray get_bloquant(const QString& url, std::int64_t delai) {
  QByteArray corps;
  if (!en_cours) {
    // The flag drops at the end of this block, before the report below, even if the fetch throws.
    garde_drapeau garde(en_cours);
    try {
      corps = recupere(url, delai);
    } catch (...) {
      corps.clear();
    }
  }
  if (corps.isEmpty()) {
    bibliotheque::debug(QStringLiteral("Erreur d'acquisition du web_service en url : ") +
                        bibliotheque::fins_de_ligne(1) + url + bibliotheque::fins_de_ligne(1) +
                        QStringLiteral("Vérifiez qu'un fichier info.plist exonérant d'HTTPS le "
                                       "site visité a bien été intégré dans l'appli compilée !"));
  }
  return corps;
}

}  // namespace version
