// A small HTTP server on 127.0.0.1 for the tests of the web fetch. It runs on the test's own
// thread: it answers while the fetch under test waits in its event loop. Each request gets the
// answer set last, after its delay, or nothing at all (silence).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace essais {

class serveur_essai : public QObject {
 public:
  serveur_essai() {
    serveur_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&serveur_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = serveur_.nextPendingConnection()) {
        s->setParent(this);
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { lit(s); });
      }
    });
  }

  // The base address, ending with "/".
  QString adresse() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(serveur_.serverPort());
  }

  // The next requests get `corps` with `statut`, `delai_ms` after they arrived.
  void repond(const QByteArray& corps, int delai_ms = 0, int statut = 200) {
    silence_ = false;
    corps_ = corps;
    delai_ms_ = delai_ms;
    statut_ = statut;
  }
  // The next requests get no answer; the connection stays open.
  void silence() { silence_ = true; }

  // The target of each request received ("/chemin?requete").
  QStringList cibles;

 private:
  void lit(QTcpSocket* s) {
    QByteArray& recu = recus_[s];
    recu += s->readAll();
    if (!recu.contains("\r\n\r\n")) return;
    cibles << QString::fromLatin1(recu.left(recu.indexOf("\r\n")).split(' ').value(1));
    recu.clear();
    if (silence_) return;
    const QByteArray reponse =
        "HTTP/1.1 " + QByteArray::number(statut_) +
        " X\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(corps_.size()) +
        "\r\nConnection: close\r\n\r\n" + corps_;
    QPointer<QTcpSocket> p(s);
    QTimer::singleShot(delai_ms_, this, [p, reponse] {
      if (!p) return;
      p->write(reponse);
      p->disconnectFromHost();
    });
  }

  QTcpServer serveur_;
  QHash<QTcpSocket*, QByteArray> recus_;
  bool silence_ = false;
  QByteArray corps_;
  int delai_ms_ = 0;
  int statut_ = 200;
};

}  // namespace essais
