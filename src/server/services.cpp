#include "server/services.h"

#include <QtGlobal>
#include <atomic>

namespace serveur {

namespace {

// One registered implementation, or the silent default.
template <typename T>
class service {
 public:
  void definit(T* implementation) { courant_.store(implementation ? implementation : &defaut_); }
  T& get() const { return *courant_.load(); }

 private:
  T defaut_;
  std::atomic<T*> courant_{&defaut_};
};

service<application_serveur> application_;
service<fenetre_erreurs_liste> erreurs_liste_;
service<fenetre_erreur_simple> erreur_simple_;
service<bureau_serveur> bureau_;

}  // namespace

// Not bibliotheque::debug: that one makes a worker wait until the main thread has taken the
// text, and the polling thread must never wait for a main thread that may be joining it.
void debug(const QString& texte, bool force) {
#ifdef NDEBUG
  if (!force) return;
#else
  (void)force;
#endif
  qWarning("debug : %s", qUtf8Printable(texte));
}

void definit_services(const services_serveur& services) {
  application_.definit(services.application);
  erreurs_liste_.definit(services.erreurs_liste);
  erreur_simple_.definit(services.erreur_simple);
  bureau_.definit(services.bureau);
}

application_serveur& application() { return application_.get(); }
fenetre_erreurs_liste& erreurs_liste() { return erreurs_liste_.get(); }
fenetre_erreur_simple& erreur_simple() { return erreur_simple_.get(); }
bureau_serveur& bureau() { return bureau_.get(); }

}  // namespace serveur
