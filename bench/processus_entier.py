#!/usr/bin/python3
"""Whole-process costs of the program, measured side by side in one run on this machine.

    python3 bench/processus_entier.py             # after `scripts/build release`
    python3 bench/processus_entier.py --rapide    # fewer runs of each row
    taskset -c 2-7 python3 bench/processus_entier.py --sans-fenetres

Rows (each process run --tours times; "best" is the lowest, "median" the middle one):
  - the floor: a one-line C++ program (std::puts), built here in a temporary folder with the
    compiler of the build folder at -O2 and linked as usual (dynamically);
  - one value, `-s U8 10 P0110 978020137962`: processor time (user + system of the child, from
    wait4) and its ratio to the floor's, the two run in turn; the goal is judged on the median of
    the ratios of each run to the floor's run just before it (a lucky fastest run of either one,
    a few milliseconds long, moves the ratio of the bests by a third on a busy virtual machine);
    the shared libraries it loads (neither the interface's nor those of the Qt-based program);
  - `-s` with 40,000 EAN 13 values: wall time and the cost a value beyond start-up, that is
    (batch - one-value run) / 40,000;
  - `-p` with an instruction file of 200,000 values: the same, against a one-value `-p` run;
  - the file job of 1,000,000 values: `-p` (instruction file in, result file out), its rate
    against the transcriber's own rate on the same
    kind of values in one process (quorvine_bench, BM_FichierTranscripteurSeul), and its peak
    memory (ru_maxrss); beside them, from the same benchmark program, the file page's own job
    loop on a 1,000,000-row data file (BM_TranscriptionFichierEan13), which only runs under the
    main window: the program has no windowless data-file job (the million-value run and those
    two benchmarks run on one processor, the one of those allowed where the transcriber runs
    fastest at the time, the benchmarks' repetitions interleaved, so that the ratios are of
    figures taken alike);
  - under Xvfb (an X server of its own, which does not reset between starts): the time from
    starting `quorvine` to the first map of any of its windows, to the map of its main window
    and to the main window's first picture, seen by a small Xlib watcher (built here too) that
    selects map events on the root window and damage events on each window from its creation
    before it starts the program, so no poll interval is added; worst, median and best of
    --fenetres starts;
  - under the same server, one start driven with xdotool on the single barcode page: the click
    on "Coder" (pressed by the watcher through XTEST) to the end of the output window's drawing,
    and a click on a tab to the end of the main window's drawing, --fenetres clicks of each
    after one uncounted click; "the end" is the last damage followed by 300 ms without any;
    beside each, the number of drawings (damage events) a click brings into that window;
  - with --serveur, the polling server's round trip (bench/aller_retour.py, 8 clients).
Each row prints its figure, its goal and "ok" or "NOT MET". Exit status 0 but for a failed run:
these are figures, not tests.

The kernel takes at most a quarter of the stack limit for the arguments (2 MiB with the usual
8 MiB), which 40,000 arguments come near: the runs get a 64 MiB stack limit, set in this process
and inherited (no code runs in the child between fork and exec). Even so it never takes more than
6 MiB of arguments and their pointers, about 280,000 values of 12 digits: `-f` or `-s` with
1,000,000 values cannot be started at all, so the million-value job is the `-p` one.
"""

import argparse
import json
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Goals.
BUT_RAPPORT_UNE_VALEUR = 1.3  # one-value run's processor time / the one-line program's
BUT_LOT_S_US = 0.2  # µs a value beyond start-up, -s with 40,000 values
BUT_LOT_P_US = 0.12  # µs a value beyond start-up, -p with 200,000 values
BUT_FICHIER = 0.5  # file job's rate / the transcriber's own rate
BUT_PREMIERE_FENETRE_MS = 200  # first window painted after the start, worst of the starts (idle)
BUT_CLIC_MS = 50  # a click ("Coder", a tab) to the end of the drawing it brings, worst of the clicks

# Libraries that no command-line form may load.
BIBLIOTHEQUES_INTERFACE = ("libQt6Gui", "libQt6Widgets", "libX11", "libxcb", "libfontconfig",
                           "libEGL", "libGLX", "libxkbcommon")
# Libraries of the Qt-based program (its module among them), which the executable answers the
# one-value run without.
BIBLIOTHEQUES_QT = ("libquorvine_programme", "libQt6Core", "libicu", "libglib", "libpcre2",
                    "libsqlcipher", "libcrypto")

PROGRAMME_UNE_LIGNE = r"""
#include <cstdio>
int main() { std::puts("978020137962"); }
"""

# Watches windows under X, through the DAMAGE extension (spoken straight through Xlib: its headers
# and XTEST's come with the X protocol headers, no other library is needed). Two forms:
#   depart NAME WIDTH LIMIT_MS PROGRAM ARGS...  starts the program and prints one line per mapped
#     window "ms map ID WIDTHxHEIGHT name" and, for each, "ms paint ID" at its first picture (ms
#     since the fork), until the window of that name and width has been painted or the time
#     limit passes, then ends the program (SIGTERM, SIGKILL after 5 s). The damage of each window
#     is watched from its creation, so the first damage after its map is the program's own
#     drawing. Exit status 0 when that window was painted.
#   clic WINDOW QUIET_MS LIMIT_MS  presses and releases the first mouse button where the pointer
#     is (XTEST) and prints "first last count": the ms from the press to the first and the last
#     drawing into WINDOW, the last being followed by QUIET_MS without any (a caret's blink, a
#     rectangle a few pixels wide, is not counted).
GUETTEUR = r"""
#include <set>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/Xutil.h>
#include <X11/extensions/damageproto.h>
#include <X11/extensions/xtestproto.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static double maintenant_ms() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The damage extension spoken straight through Xlib: each rectangle drawn into a watched window
// comes as one event, kept as a ClientMessage whose window is the drawable and whose data holds
// the rectangle.
static int evenement_dommage = -1;
static int code_dommage = -1;

static Bool lit_dommage(Display*, XEvent* e, xEvent* brut) {
  const xDamageNotifyEvent* n = reinterpret_cast<const xDamageNotifyEvent*>(brut);
  std::memset(e, 0, sizeof *e);
  e->type = evenement_dommage;
  e->xclient.window = n->drawable;
  e->xclient.data.s[0] = n->area.x;
  e->xclient.data.s[1] = n->area.y;
  e->xclient.data.s[2] = static_cast<short>(n->area.width);
  e->xclient.data.s[3] = static_cast<short>(n->area.height);
  return True;
}

static bool prepare_dommages(Display* dpy) {
  int premiere_erreur;
  if (!XQueryExtension(dpy, "DAMAGE", &code_dommage, &evenement_dommage, &premiere_erreur))
    return false;
  evenement_dommage += XDamageNotify;
  XESetWireToEvent(dpy, evenement_dommage, lit_dommage);
  LockDisplay(dpy);
  auto* q = static_cast<xDamageQueryVersionReq*>(
      _XGetRequest(dpy, X_DamageQueryVersion, sz_xDamageQueryVersionReq));
  q->reqType = code_dommage;
  q->damageReqType = X_DamageQueryVersion;
  q->majorVersion = 1;
  q->minorVersion = 1;
  xDamageQueryVersionReply r;
  const bool ok = _XReply(dpy, reinterpret_cast<xReply*>(&r), 0, xTrue);
  UnlockDisplay(dpy);
  SyncHandle();
  return ok;
}

static void guette_dommages(Display* dpy, Window w) {
  LockDisplay(dpy);
  auto* c = static_cast<xDamageCreateReq*>(_XGetRequest(dpy, X_DamageCreate, sz_xDamageCreateReq));
  c->reqType = code_dommage;
  c->damageReqType = X_DamageCreate;
  c->damage = XAllocID(dpy);
  c->drawable = w;
  c->level = XDamageReportRawRectangles;
  UnlockDisplay(dpy);
  SyncHandle();
}

static void bouton(Display* dpy, int code, bool enfonce) {
  LockDisplay(dpy);
  auto* f = static_cast<xXTestFakeInputReq*>(_XGetRequest(dpy, X_XTestFakeInput,
                                                          sz_xXTestFakeInputReq));
  std::memset(reinterpret_cast<char*>(f) + 4, 0, sz_xXTestFakeInputReq - 4);
  f->reqType = code;
  f->xtReqType = X_XTestFakeInput;
  f->type = enfonce ? ButtonPress : ButtonRelease;
  f->detail = 1;
  UnlockDisplay(dpy);
  SyncHandle();
}

// A caret's blink damages a rectangle a few pixels wide: not a repaint.
static bool repeint(const XEvent& e) {
  return e.xclient.data.s[2] > 4 && e.xclient.data.s[3] > 4;
}

static bool attend_evenement(Display* d, double reste_ms) {
  if (XPending(d) > 0) return true;
  pollfd p{ConnectionNumber(d), POLLIN, 0};
  poll(&p, 1, static_cast<int>(reste_ms < 50 ? reste_ms + 1 : 50));
  return XPending(d) > 0;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  Display* d = XOpenDisplay(nullptr);
  if (!d || !prepare_dommages(d)) return 2;
  const Window racine = DefaultRootWindow(d);
  if (std::strcmp(argv[1], "clic") == 0 && argc >= 5) {
    // clic WINDOW QUIET_MS LIMIT_MS
    const Window w = std::strtoul(argv[2], nullptr, 0);
    const double calme_ms = std::atof(argv[3]), limite_ms = std::atof(argv[4]);
    int code_test, e1, e2;
    if (!XQueryExtension(d, "XTEST", &code_test, &e1, &e2)) return 2;
    guette_dommages(d, w);
    XSync(d, False);
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
    }
    const double debut = maintenant_ms();
    bouton(d, code_test, true);
    bouton(d, code_test, false);
    XFlush(d);
    double premier = -1, dernier = -1;
    int nombre = 0;
    for (;;) {
      const double t = maintenant_ms() - debut;
      if (t > limite_ms || (dernier >= 0 && t - dernier > calme_ms)) break;
      if (!attend_evenement(d, limite_ms - t)) continue;
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != evenement_dommage || e.xclient.window != w || !repeint(e)) continue;
      dernier = maintenant_ms() - debut;
      if (premier < 0) premier = dernier;
      ++nombre;
    }
    std::printf("%.3f %.3f %d\n", premier, dernier, nombre);
    return dernier >= 0 ? 0 : 1;
  }
  if (std::strcmp(argv[1], "depart") != 0 || argc < 6) return 2;
  // depart NAME WIDTH LIMIT_MS PROGRAM ARGS...
  const char* nom_voulu = argv[2];
  const int largeur_voulue = std::atoi(argv[3]);
  const double limite_ms = std::atof(argv[4]);
  XSelectInput(d, racine, SubstructureNotifyMask);
  XSync(d, False);
  const double debut = maintenant_ms();
  const pid_t enfant = fork();
  if (enfant == 0) {
    close(ConnectionNumber(d));
    execv(argv[5], argv + 5);
    _exit(127);
  }
  std::set<Window> guettees, peintes;
  std::set<Window> cartes;
  Window voulue = 0;
  bool fin = false;
  while (!fin) {
    const double reste = limite_ms - (maintenant_ms() - debut);
    if (reste <= 0) break;
    int statut;
    if (waitpid(enfant, &statut, WNOHANG) == enfant) {
      std::printf("ended %d\n", statut);
      return 1;
    }
    if (!attend_evenement(d, reste)) continue;
    XEvent e;
    XNextEvent(d, &e);
    const double ms = maintenant_ms() - debut;
    if (e.type == evenement_dommage) {
      const Window w = e.xclient.window;
      if (!repeint(e) || peintes.count(w)) continue;
      // The damage objects are made as the windows are created: the first damage after the map
      // is the program's first picture.
      if (!cartes.count(w)) continue;
      peintes.insert(w);
      std::printf("%.3f paint 0x%lx\n", ms, w);
      std::fflush(stdout);
      fin = w == voulue;
      continue;
    }
    if (e.type == CreateNotify) {
      if (guettees.insert(e.xcreatewindow.window).second) guette_dommages(d, e.xcreatewindow.window);
      continue;
    }
    if (e.type != MapNotify) continue;
    Window w = e.xmap.window, r;
    int x, y;
    unsigned int l = 0, h = 0, b, p;
    XGetGeometry(d, w, &r, &x, &y, &l, &h, &b, &p);
    char* nom = nullptr;
    XFetchName(d, w, &nom);
    std::printf("%.3f map 0x%lx %ux%u %s\n", ms, w, l, h, nom ? nom : "");
    std::fflush(stdout);
    cartes.insert(w);
    if (guettees.insert(w).second) guette_dommages(d, w);
    if (nom && std::strcmp(nom, nom_voulu) == 0 &&
        (largeur_voulue == 0 || static_cast<int>(l) == largeur_voulue))
      voulue = w;
    if (nom) XFree(nom);
  }
  kill(enfant, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(enfant, nullptr, WNOHANG) == enfant) return fin ? 0 : 1;
    usleep(50000);
  }
  kill(enfant, SIGKILL);
  waitpid(enfant, nullptr, 0);
  return fin ? 0 : 1;
}
"""


# Starts the program given after its first argument and waits for it; writes to the file named
# by its first argument "wall_s processor_s peak_KiB status". Each run goes through it, started
# by fork (not vfork) from this small process: a child's peak memory counts the memory of the
# process it was forked from up to its exec, which would be this script's with a vfork from it.
LANCEUR = r"""
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  timespec a, b;
  clock_gettime(CLOCK_MONOTONIC, &a);
  const pid_t enfant = fork();
  if (enfant == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int statut = 0;
  rusage u{};
  wait4(enfant, &statut, 0, &u);
  clock_gettime(CLOCK_MONOTONIC, &b);
  std::FILE* f = std::fopen(argv[1], "w");
  if (!f) return 2;
  std::fprintf(f, "%.9f %.9f %ld %d\n", (b.tv_sec - a.tv_sec) + (b.tv_nsec - a.tv_nsec) / 1e9,
               u.ru_utime.tv_sec + u.ru_stime.tv_sec +
                   (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6,
               u.ru_maxrss, WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut));
  std::fclose(f);
  return 0;
}
"""

LANCEUR_CHEMIN = None  # built in main()


def valeurs(nombre):
    # Twelve digits each, all different; the encoder adds the check digit.
    return ["%012d" % (978000000000 + i * 7919 % 1000000000) for i in range(nombre)]


def grande_pile():
    dur = resource.getrlimit(resource.RLIMIT_STACK)[1]
    voulu = 64 << 20 if dur == resource.RLIM_INFINITY else min(64 << 20, dur)
    resource.setrlimit(resource.RLIMIT_STACK, (voulu, dur))


def compilateur():
    """The C++ compiler of the build folder, else c++."""
    cache = os.path.join(RACINE, "build", "release", "CMakeCache.txt")
    try:
        with open(cache, encoding="utf-8") as f:
            for ligne in f:
                if ligne.startswith("CMAKE_CXX_COMPILER:"):
                    return ligne.split("=", 1)[1].strip()
    except OSError:
        pass
    return "c++"


def compile_programme(source, sortie, options=()):
    chemin = sortie + ".cpp"
    with open(chemin, "w", encoding="utf-8") as f:
        f.write(source)
    subprocess.run([compilateur(), "-O2", chemin, "-o", sortie] + list(options), check=True)
    return sortie


class Tours:
    """The figures of several runs of one process."""

    def __init__(self):
        self.mur, self.cpu, self.memoire = [], [], []

    def meilleur_mur(self):
        return min(self.mur)

    def meilleur_cpu(self):
        return min(self.cpu)

    def median_mur(self):
        return statistics.median(self.mur)

    def median_cpu(self):
        return statistics.median(self.cpu)


def lance(commande, env, sortie):
    """Runs once through the launcher, standard output into the file `sortie`; returns (wall s,
    processor s, peak KiB, status, stderr bytes), as the launcher's wait4 saw them."""
    chiffres = sortie + ".chiffres"
    with open(sortie, "wb") as out, tempfile.TemporaryFile() as err:
        subprocess.run([LANCEUR_CHEMIN, chiffres] + commande, env=env, stdin=subprocess.DEVNULL,
                       stdout=out, stderr=err, check=True)
        err.seek(0)
        erreur = err.read()
    with open(chiffres, encoding="ascii") as f:
        mur, cpu, memoire, statut = f.read().split()
    return float(mur), float(cpu), int(memoire), int(statut), erreur


def mesure(commande, env, tours, verifie, dossier):
    """`tours` runs, each checked by `verifie(status, stdout path)`."""
    t = Tours()
    sortie = os.path.join(dossier, "sortie.txt")
    for _ in range(tours):
        mur, cpu, memoire, statut, erreur = lance(commande, env, sortie)
        probleme = verifie(statut, sortie)
        if probleme:
            sys.exit("%s: %s %s" % (" ".join(commande[:5]), probleme,
                                    erreur.decode(errors="replace")[:300]))
        t.mur.append(mur)
        t.cpu.append(cpu)
        t.memoire.append(memoire)
    return t


def bibliotheques_chargees(commande, env):
    """The shared objects the run opens, dlopen included (the dynamic loader's own trace)."""
    trace = dict(env, LD_DEBUG="files")
    p = subprocess.run(commande, env=trace, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE)
    noms = set()
    for ligne in p.stderr.decode(errors="replace").splitlines():
        if "file=" in ligne and "[0];  needed by" in ligne or "dynamically loading" in ligne:
            noms.add(ligne.split("file=", 1)[1].split()[0].rstrip(";"))
    return sorted(noms)


def verdict(condition):
    return "ok" if condition else "NOT MET"


def nombre_lignes(chemin):
    with open(chemin, "rb") as f:
        contenu = f.read()
    return contenu.count(b"\n") + (1 if contenu and not contenu.endswith(b"\n") else 0)


def debit_transcripteur(banc, processeur):
    """The transcriber's rate alone on `processeur`, from a short run of its benchmark."""
    with tempfile.NamedTemporaryFile(suffix=".json") as json_sortie:
        subprocess.run([banc, "--benchmark_filter=^BM_FichierTranscripteurSeul/1000000$",
                        "--benchmark_min_time=0.2", "--benchmark_out=" + json_sortie.name,
                        "--benchmark_out_format=json"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       preexec_fn=lambda: os.sched_setaffinity(0, {processeur}))
        with open(json_sortie.name, encoding="utf-8") as f:
            return json.load(f)["benchmarks"][0]["lignes_par_s"]


def processeur_du_fichier(banc):
    """The processor that the file rows run on: of those allowed, the one where the transcriber
    runs fastest now. The processors of a virtual machine do not all run at the same speed at
    the same time (one shares its core with another guest's work, and gives the transcriber
    half its rate), and a ratio of figures taken on two of them means nothing."""
    permis = sorted(os.sched_getaffinity(0))
    if not os.path.exists(banc) or len(permis) == 1:
        return permis[0]
    return max(permis, key=lambda p: debit_transcripteur(banc, p))


def banc_google(banc, repetitions, processeur):
    """Median rows a second of the transcriber alone and of the file page's job loop, and the
    job's peak memory, both on `processeur`; None when the benchmark program is missing."""
    if not os.path.exists(banc):
        return None
    with tempfile.NamedTemporaryFile(suffix=".json") as json_sortie:
        subprocess.run([LANCEUR_CHEMIN, json_sortie.name + ".chiffres", banc,
                        "--benchmark_filter=^BM_(FichierTranscripteurSeul|"
                        "TranscriptionFichierEan13)/1000000$",
                        "--benchmark_repetitions=%d" % repetitions,
                        # The two taken in turn, in a random order: a ratio of figures taken
                        # minutes apart would carry the machine's drift (a virtual machine's
                        # speed moves by half from one minute to the next).
                        "--benchmark_enable_random_interleaving=true",
                        "--benchmark_report_aggregates_only=true",
                        "--benchmark_out=" + json_sortie.name, "--benchmark_out_format=json"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       preexec_fn=lambda: os.sched_setaffinity(0, {processeur}))
        with open(json_sortie.name, encoding="utf-8") as f:
            donnees = json.load(f)
        os.unlink(json_sortie.name + ".chiffres")
    medianes = {b["run_name"]: b for b in donnees["benchmarks"]
                if b.get("aggregate_name") == "median"}
    seul = medianes.get("BM_FichierTranscripteurSeul/1000000")
    page = medianes.get("BM_TranscriptionFichierEan13/1000000")
    if seul is None:
        return None
    return (seul["lignes_par_s"], page["lignes_par_s"] if page else None,
            page.get("pic_memoire_Mo") if page else None)


def demarre_xvfb():
    """An X server of its own: (process, display name), or None when Xvfb is missing. It does
    not reset when its last client goes (-noreset): a reset, keyboard map compiled again
    included, would run while the next start is measured."""
    if shutil.which("Xvfb") is None:
        return None
    lecture, ecriture = os.pipe()
    p = subprocess.Popen(["Xvfb", "-displayfd", str(ecriture), "-screen", "0", "1280x1024x24",
                          "-nolisten", "tcp", "-noreset"], pass_fds=(ecriture,),
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(ecriture)
    numero = b""
    while not numero.endswith(b"\n"):
        morceau = os.read(lecture, 16)
        if not morceau:
            break
        numero += morceau
    os.close(lecture)
    if not numero.strip():
        p.kill()
        p.wait()
        return None
    return p, ":" + numero.decode().strip()


def ecrit_preferences(env, contenu):
    """The program's preferences, with the welcome page not shown at start."""
    reglages = os.path.join(env["XDG_DATA_HOME"], "Quorvine", "Quorvine_6_0.prefs")
    os.makedirs(os.path.dirname(reglages), exist_ok=True)
    with open(reglages, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?><quorvine>' + contenu +
                '<acceuil_cb_ne_pas_afficher_au_demarrage>True'
                '</acceuil_cb_ne_pas_afficher_au_demarrage></quorvine>')


def fenetres(binaire, env, guetteur, departs):
    """Per start: (ms to the first mapped window, ms to the main window mapped, ms to the main
    window painted, first window's size and name)."""
    ecrit_preferences(env, "")
    mesures = []
    for i in range(departs + 1):
        p = subprocess.run([guetteur, "depart", "Quorvine", "640", "60000", binaire], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        lignes = [l.split(" ", 4) for l in p.stdout.decode(errors="replace").splitlines()
                  if l and l[0].isdigit()]
        cartes = [l for l in lignes if l[1] == "map"]
        if p.returncode != 0 or not cartes or lignes[-1][1] != "paint":
            print("  window start %d: no main window painted (%s)" %
                  (i, p.stdout.decode(errors="replace").strip()[:200]))
            continue
        if i == 0:
            continue  # the first start writes the settings and warms the caches
        principale = [l for l in cartes if l[2] == lignes[-1][2]][0]
        mesures.append((float(cartes[0][0]), float(principale[0]), float(lignes[-1][0]),
                        " ".join(cartes[0][3:]).strip()))
    return mesures


def xdo(env, *arguments):
    return subprocess.run(["xdotool"] + list(arguments), env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL).stdout.decode(errors="replace").strip()


def fenetre_visible(env, nom, largeur=0, limite_s=60):
    """The visible window whose name holds `nom` (and of that width), within the time limit."""
    fin = time.monotonic() + limite_s
    while time.monotonic() < fin:
        for ident in xdo(env, "search", "--onlyvisible", "--name", nom).split():
            geometrie = xdo(env, "getwindowgeometry", ident)
            if not largeur or "Geometry: %dx" % largeur in geometrie:
                return ident
        time.sleep(0.2)
    return None


def clic_mesure(env, guetteur, fenetre, x, y, cible):
    """Clicks at (x, y) of `fenetre` and returns (ms to the end of the drawing it brings into
    `cible`, the number of drawings seen there), None when none came."""
    xdo(env, "mousemove", "--window", fenetre, str(x), str(y))
    time.sleep(0.3)
    p = subprocess.run([guetteur, "clic", cible, "300", "5000"], env=env, stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL)
    time.sleep(0.4)
    if p.returncode != 0:
        return None
    _, dernier, nombre = p.stdout.split()
    return float(dernier), int(nombre)


# Where the single barcode page's controls are in the main window's client area (the page lies
# 49 pixels down: the menu bar, then the tab strip).
CHAMP_VALEUR = (300, 193)
BOUTON_CODER = (587, 419)
# The titles of two tabs of the strip, "Choisir codage" and "Créer code-barres" (clear of their
# close boxes), when it holds those three.
ONGLETS = ((50, 30), (290, 30))
VALEURS_CODER = ("400638133393", "978020137962")


def interactions(binaire, env, guetteur, clics):
    """(each click on "Coder": ms to the end of the output window's drawing and the drawings seen
    there; each tab click: the same of the main window), one start of the program on its single
    barcode page; each list after one uncounted click (the first "Coder" opens the output
    window)."""
    ecrit_preferences(env, "<main_numero_codage>1</main_numero_codage><main_contenu>2"
                           "</main_contenu><onglets_contenu>0,1,2</onglets_contenu>")
    programme = subprocess.Popen([binaire], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
    coder, onglets = [], []
    try:
        principale = fenetre_visible(env, "Quorvine", 640)
        if principale is None:
            print("  window rows: no main window")
            return coder, onglets
        time.sleep(2.5)  # the end of the splash
        sortie = None
        for i in range(clics + 1):
            xdo(env, "mousemove", "--window", principale, *map(str, CHAMP_VALEUR), "click", "1")
            time.sleep(0.3)
            xdo(env, "key", "ctrl+a")
            xdo(env, "type", "--delay", "10", VALEURS_CODER[i % 2])
            time.sleep(0.3)
            if sortie is None:
                xdo(env, "mousemove", "--window", principale, *map(str, BOUTON_CODER), "click",
                    "1")
                sortie = fenetre_visible(env, "Information à imprimer", 0, 20)
                if sortie is None:
                    print("  window rows: no output window after \"Coder\"")
                    return coder, onglets
                time.sleep(1)
                continue
            mesure_clic = clic_mesure(env, guetteur, principale, *BOUTON_CODER, sortie)
            if mesure_clic is not None:
                coder.append(mesure_clic)
        for i in range(clics + 1):
            mesure_clic = clic_mesure(env, guetteur, principale, *ONGLETS[i % 2], principale)
            if i and mesure_clic is not None:
                onglets.append(mesure_clic)
    finally:
        programme.terminate()
        try:
            programme.wait(10)
        except subprocess.TimeoutExpired:
            programme.kill()
            programme.wait()
    return coder, onglets


def rangees_fenetres(binaire, env, departs, clics, dossier):
    """The window rows under an X server of their own; None without Xvfb."""
    serveur = demarre_xvfb()
    if serveur is None:
        return None
    xvfb, affichage = serveur
    try:
        guetteur = compile_programme(GUETTEUR, os.path.join(dossier, "guetteur"), ["-lX11"])
        env_x = dict(env, DISPLAY=affichage)
        env_x.pop("QT_QPA_PLATFORM", None)
        departs_mesures = fenetres(binaire, env_x, guetteur, departs)
        sans_xdotool = shutil.which("xdotool") is None
        coder, onglets = ([], []) if sans_xdotool else interactions(binaire, env_x, guetteur,
                                                                    clics)
        return departs_mesures, coder, onglets, sans_xdotool
    finally:
        xvfb.terminate()
        xvfb.wait()


def main():
    arguments = argparse.ArgumentParser(description=__doc__,
                                        formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--tours", type=int, default=None,
                           help="runs of each row (default 15, 5 with --rapide)")
    arguments.add_argument("--fenetres", type=int, default=None,
                           help="starts under Xvfb, and clicks of each kind (default 20, 5 with "
                                "--rapide)")
    arguments.add_argument("--rapide", action="store_true", help="fewer runs of each row")
    arguments.add_argument("--binaire", default=os.path.join(RACINE, "build/release/bin/quorvine"))
    arguments.add_argument("--banc", default=os.path.join(RACINE, "build/release/bench/quorvine_bench"))
    arguments.add_argument("--sans-fichier", action="store_true",
                           help="skip the 1,000,000-value file jobs and the Google Benchmark rows")
    arguments.add_argument("--sans-fenetres", action="store_true", help="skip the window rows")
    arguments.add_argument("--serveur", action="store_true",
                           help="also run the polling server's round trip (bench/aller_retour.py)")
    a = arguments.parse_args()
    tours = a.tours or (5 if a.rapide else 15)
    departs = a.fenetres or (5 if a.rapide else 20)
    grande_pile()  # inherited by every run

    dossier = tempfile.mkdtemp(prefix="quorvine-processus-")
    maison = os.path.join(dossier, "maison")
    env = dict(os.environ, HOME=maison, XDG_RUNTIME_DIR=maison, XDG_DATA_HOME=maison + "/data",
               XDG_CONFIG_HOME=maison + "/config", XDG_CONFIG_DIRS=maison + "/etc",
               XDG_DOCUMENTS_DIR=maison + "/Documents", LC_ALL="C.UTF-8")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    os.makedirs(maison, mode=0o700)
    resultats = os.path.join(maison, "Documents", "Quorvine_Server", "Results")
    rangs = []  # (row, figure, goal, verdict)
    try:
        global LANCEUR_CHEMIN
        LANCEUR_CHEMIN = compile_programme(LANCEUR, os.path.join(dossier, "lanceur"))
        plancher = compile_programme(PROGRAMME_UNE_LIGNE, os.path.join(dossier, "une_ligne"))
        parametre = [a.binaire, "-s", "U8", "10", "P0110"]
        une = parametre + ["978020137962"]
        # The first run writes the default server settings record; it is not counted.
        subprocess.run(une, env=env, stdout=subprocess.DEVNULL, check=True)

        def lignes(nombre, fichier=None):
            def verifie(statut, sortie):
                if statut != 0:
                    return "status %d" % statut
                n = nombre_lignes(fichier or sortie)
                return None if n == nombre else "%d lines for %d values" % (n, nombre)
            return verifie

        # The floor and the one-value run taken in turn, so that the load weighs on both alike.
        t_plancher, t_une = Tours(), Tours()
        for _ in range(tours * 2):
            for t, commande in ((t_plancher, [plancher]), (t_une, une)):
                r = mesure(commande, env, 1, lignes(1), dossier)
                t.mur += r.mur
                t.cpu += r.cpu
        rapports_paires = [u / p for p, u in zip(t_plancher.cpu, t_une.cpu)]
        chargees = bibliotheques_chargees(une, env)
        interface = [n for n in chargees if any(os.path.basename(n).startswith(b)
                                                 for b in BIBLIOTHEQUES_INTERFACE)]
        qt = [n for n in chargees if any(os.path.basename(n).startswith(b)
                                          for b in BIBLIOTHEQUES_QT)]

        lot_s = valeurs(40000)
        t_s = mesure(parametre + lot_s, env, tours, lignes(len(lot_s)), dossier)

        def fichier_instructions(nom, numero, valeurs_p):
            chemin = os.path.join(dossier, nom)
            with open(chemin, "w", encoding="utf-8", newline="") as f:
                f.write("\u00a7Quorvine\n%d\nP0110\n" % numero + "\n".join(valeurs_p))
            return chemin, os.path.join(resultats, "Result_%d.txt" % numero)

        p1, r1 = fichier_instructions("une.txt", 4241, ["978020137962"])
        t_p1 = mesure([a.binaire, "-p", p1], env, tours * 2, lignes(1, r1), dossier)
        lot_p = valeurs(200000)
        p2, r2 = fichier_instructions("lot.txt", 4242, lot_p)
        t_p = mesure([a.binaire, "-p", p2], env, tours, lignes(len(lot_p), r2), dossier)

        if not a.sans_fichier:
            million = valeurs(1000000)
            p3, r3 = fichier_instructions("million.txt", 4243, million)
            tours_million = max(3, tours // 3)
            # The file rows on one processor, the one-million-value run as the benchmarks that
            # it is compared with.
            processeur = processeur_du_fichier(a.banc)
            permis = os.sched_getaffinity(0)
            os.sched_setaffinity(0, {processeur})
            try:
                t_pm = mesure([a.binaire, "-p", p3], env, tours_million,
                              lignes(len(million), r3), dossier)
            finally:
                os.sched_setaffinity(0, permis)
            del million
            google = banc_google(a.banc, max(3, tours // 3), processeur)

        t_fenetres = None if a.sans_fenetres else rangees_fenetres(a.binaire, env, departs,
                                                                   departs, dossier)
    finally:
        shutil.rmtree(dossier, ignore_errors=True)

    def ms(s):
        return s * 1e3

    print("Figures: best / median of the runs (wall = start to exit; processor = user + system)")
    print("floor, one-line C++ program:  processor %6.2f / %6.2f ms, wall %6.2f / %6.2f ms" %
          (ms(t_plancher.meilleur_cpu()), ms(t_plancher.median_cpu()),
           ms(t_plancher.meilleur_mur()), ms(t_plancher.median_mur())))
    rapport = t_une.meilleur_cpu() / t_plancher.meilleur_cpu()
    rapport_median = t_une.median_cpu() / t_plancher.median_cpu()
    rapport_paires = statistics.median(rapports_paires)
    print("one value, -s:                processor %6.2f / %6.2f ms, wall %6.2f / %6.2f ms" %
          (ms(t_une.meilleur_cpu()), ms(t_une.median_cpu()), ms(t_une.meilleur_mur()),
           ms(t_une.median_mur())))
    print("  %d libraries loaded; interface libraries: %s; Qt-based program's libraries: %s" %
          (len(chargees), ", ".join(os.path.basename(n) for n in interface) or "none",
           ", ".join(os.path.basename(n) for n in qt) or "none"))
    print("  processor / floor's: of the bests x%.2f, of the medians x%.2f, median of the "
          "%d runs against the floor's run before each x%.2f" %
          (rapport, rapport_median, len(rapports_paires), rapport_paires))
    rangs.append(("one value -s, processor / floor's", "x%.2f (bests x%.2f)" %
                  (rapport_paires, rapport), "<= x%.1f" % BUT_RAPPORT_UNE_VALEUR,
                  verdict(rapport_paires <= BUT_RAPPORT_UNE_VALEUR)))

    for nom, nombre, t, depart, but in (("-s", len(lot_s), t_s, t_une, BUT_LOT_S_US),
                                        ("-p", len(lot_p), t_p, t_p1, BUT_LOT_P_US)):
        par_valeur = (t.meilleur_mur() - depart.meilleur_mur()) / nombre * 1e6
        par_valeur_cpu = (t.meilleur_cpu() - depart.meilleur_cpu()) / nombre * 1e6
        print("%s, %7d values:          processor %6.1f / %6.1f ms, wall %6.1f / %6.1f ms; "
              "beyond start-up %.3f us a value (processor %.3f us)" %
              (nom, nombre, ms(t.meilleur_cpu()), ms(t.median_cpu()), ms(t.meilleur_mur()),
               ms(t.median_mur()), par_valeur, par_valeur_cpu))
        if nom == "-p":
            print("  (its start-up, one-value -p: processor %.2f ms, wall %.2f ms)" %
                  (ms(t_p1.meilleur_cpu()), ms(t_p1.meilleur_mur())))
        rangs.append(("%s %d values, wall a value beyond start-up" % (nom, nombre),
                      "%.3f us" % par_valeur, "<= %.2f us" % but, verdict(par_valeur <= but)))

    if not a.sans_fichier:
        seul = google[0] if google else None
        for nom, t in (("-p", t_pm),):
            debit = 1e6 / t.meilleur_mur()
            print("%s, 1,000,000 values (file job): processor %6.1f / %6.1f ms, wall %6.1f / "
                  "%6.1f ms: %.2f M values/s; peak memory %.1f MiB" %
                  (nom, ms(t.meilleur_cpu()), ms(t.median_cpu()), ms(t.meilleur_mur()),
                   ms(t.median_mur()), debit / 1e6, max(t.memoire) / 1024))
            if seul:
                rangs.append(("%s 1,000,000 values, rate / transcriber's" % nom,
                              "%.2f" % (debit / seul), ">= %.1f" % BUT_FICHIER,
                              verdict(debit / seul >= BUT_FICHIER)))
        if google:
            print("transcriber alone, in process (BM_FichierTranscripteurSeul): %.2f M values/s "
                  "(the file rows on processor %d, where it ran fastest)" % (seul / 1e6, processeur))
            if google[1]:
                print("file page's data-file job loop, 1,000,000 rows, in process "
                      "(BM_TranscriptionFichierEan13): %.2f M rows/s = %.2f of the transcriber's; "
                      "benchmark program's peak memory %.1f MiB" %
                      (google[1] / 1e6, google[1] / seul, google[2] or 0))
                rangs.append(("data-file job loop (in process) / transcriber's",
                              "%.2f" % (google[1] / seul), ">= %.1f" % BUT_FICHIER,
                              verdict(google[1] / seul >= BUT_FICHIER)))
        else:
            print("transcriber alone: skipped (%s not built)" % a.banc)
        print("  no windowless data-file job: the program runs data files from its file page "
              "alone")

    if t_fenetres is not None:
        departs_mesures, coder, onglets, sans_xdotool = t_fenetres
        if departs_mesures:
            premiere = [m[0] for m in departs_mesures]
            principale = [m[1] for m in departs_mesures]
            peinte = [m[2] for m in departs_mesures]
            print("under Xvfb, %d starts: first window mapped (%s) worst %.0f / median %.0f / "
                  "best %.0f ms; main window mapped worst %.0f / median %.0f / best %.0f ms, "
                  "painted worst %.0f / median %.0f / best %.0f ms" %
                  (len(departs_mesures), departs_mesures[0][3], max(premiere),
                   statistics.median(premiere), min(premiere), max(principale),
                   statistics.median(principale), min(principale), max(peinte),
                   statistics.median(peinte), min(peinte)))
            rangs.append(("first window painted, worst of %d" % len(peinte),
                          "%.0f ms" % max(peinte), "<= %d ms" % BUT_PREMIERE_FENETRE_MS,
                          verdict(max(peinte) <= BUT_PREMIERE_FENETRE_MS)))
            rangs.append(("first window mapped, worst of %d" % len(premiere),
                          "%.0f ms" % max(premiere), "(figure only)", "-"))
        else:
            print("under Xvfb: no start showed the main window")
        for nom, clics in (("\"Coder\" to the output window drawn", coder),
                           ("tab click to the page drawn", onglets)):
            chiffres = [c[0] for c in clics]
            dessins = [c[1] for c in clics]
            if chiffres:
                print("under Xvfb, %s: worst %.1f / median %.1f / best %.1f ms (%d clicks); "
                      "drawings a click most %d / median %g / least %d" %
                      (nom, max(chiffres), statistics.median(chiffres), min(chiffres),
                       len(chiffres), max(dessins), statistics.median(dessins), min(dessins)))
                rangs.append(("%s, worst of %d" % (nom, len(chiffres)), "%.1f ms" % max(chiffres),
                              "<= %d ms" % BUT_CLIC_MS, verdict(max(chiffres) <= BUT_CLIC_MS)))
            elif sans_xdotool:
                print("under Xvfb, %s: skipped (no xdotool)" % nom)
            else:
                print("under Xvfb, %s: no drawing seen" % nom)
    elif not a.sans_fenetres:
        print("window rows: skipped (no Xvfb)")
    if a.serveur:
        aller_retour = subprocess.run(
            [sys.executable, os.path.join(RACINE, "bench", "aller_retour.py"), "--binaire", a.binaire],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        for ligne in aller_retour.stdout.decode(errors="replace").splitlines()[-3:]:
            print("server round trip: " + ligne)

    print()
    largeur = max(len(r[0]) for r in rangs)
    for r in rangs:
        print("%-*s  %-22s goal %-14s %s" % (largeur, r[0], r[1], r[2], r[3]))


if __name__ == "__main__":
    main()
