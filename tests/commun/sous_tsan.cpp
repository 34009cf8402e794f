// Linked into every test program of the ThreadSanitizer build (QUORVINE_TSAN), and only there.
//  - Each report of ThreadSanitizer fails the test case during which it was printed: the case
//    is named as failed, not only the program's exit status.
//  - What a thread hands to the main thread through Qt's event queue (QMetaObject::invokeMethod
//    with a function, the way the workers and the server's thread report): Qt guards its queue
//    with a lock of its own that ThreadSanitizer does not see, Qt not being instrumented, so
//    every such hand-over would be reported as a race between what the thread wrote before it
//    posted and what the main thread reads when it runs the function. The post is told to
//    ThreadSanitizer as a release, the delivery of each queued call in the main thread as the
//    matching acquire.
//  - The processes that Qt starts: QProcess starts its child with the C library's clone() and
//    CLONE_VM, which clang 14's ThreadSanitizer intercepts as a fork and then aborts on (a check
//    of its own fails in the child). The child runs only Qt's code, not instrumented, until it
//    executes the program, so the C library's clone is called directly, as before ThreadSanitizer
//    intercepted it. The threads of the program are made by pthread_create, which calls the C
//    library's own clone inside it and is not affected.
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <atomic>
#include <cstdarg>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>

extern "C" void __tsan_acquire(void* adresse);
extern "C" void __tsan_release(void* adresse);
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();

namespace sous_tsan {

std::atomic<int> rapports{0};

// The one synchronisation object of every hand-over through Qt's queue.
char file_qt;

// On the application object, so that it sees the events of every object of the main thread.
class livraisons : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* evenement) override {
    if (evenement->type() == QEvent::MetaCall) __tsan_acquire(&file_qt);
    return false;
  }
};

// Counts the reports at the end of each case. The reports printed between two cases (a thread
// that outlived its case) fail the next one; those after the last case, the program's status.
// The listener comes after GoogleTest's printer, which therefore hears of the end of a case
// after it and prints the failure it added.
class echec_par_rapport : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    const int total = rapports.load();
    if (total > vus_) {
      ADD_FAILURE() << "ThreadSanitizer: " << total - vus_
                    << " report(s) during this case or since the case before it (printed above)";
    }
    vus_ = total;
  }
  int vus_ = 0;
};

const bool installe = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new echec_par_rapport);
  // Called by every application object that a test program makes, as it is made.
  qAddPreRoutine([] {
    QCoreApplication* const application = QCoreApplication::instance();
    application->installEventFilter(new livraisons(application));
  });
  return true;
}();

}  // namespace sous_tsan

// Called by ThreadSanitizer after it printed a report that no suppression matched.
extern "C" void __tsan_on_report(const void*) { sous_tsan::rapports.fetch_add(1); }

bool QMetaObject::invokeMethodImpl(QObject* objet, QtPrivate::QSlotObjectBase* appel,
                                   Qt::ConnectionType type, void* retour) {
  using qt_core = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
  static const auto de_qt_core = reinterpret_cast<qt_core>(dlsym(
      RTLD_NEXT,
      "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv"));
  if (type != Qt::QueuedConnection) return de_qt_core(objet, appel, type, retour);
  // What the thread wrote before, the function to run included, is released; the event that
  // Qt makes for it is Qt's own memory, handed over under Qt's lock, and left out.
  __tsan_release(&sous_tsan::file_qt);
  __tsan_ignore_thread_begin();
  const bool poste = de_qt_core(objet, appel, type, retour);
  __tsan_ignore_thread_end();
  return poste;
}

extern "C" int clone(int (*fonction)(void*), void* pile, int drapeaux, void* argument, ...) {
  using clone_c = int (*)(int (*)(void*), void*, int, void*, ...);
  static const auto de_la_libc = reinterpret_cast<clone_c>(dlsym(RTLD_NEXT, "clone"));
  // The three optional arguments, as clone(2) reads them when the flags ask for them.
  va_list suite;
  va_start(suite, argument);
  pid_t* const tid_parent = va_arg(suite, pid_t*);
  void* const tls = va_arg(suite, void*);
  pid_t* const tid_enfant = va_arg(suite, pid_t*);
  va_end(suite);
  return de_la_libc(fonction, pile, drapeaux, argument, tid_parent, tls, tid_enfant);
}
