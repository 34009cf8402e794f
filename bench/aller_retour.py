#!/usr/bin/python3
"""Round trip through the polling server, as client software sees it.

Starts `quorvine -o` in a private home, then runs client processes that each drop instruction
files into the "Instructions" folder (written under a name that begins with "_", then renamed) and
wait for "Result_N.txt" in "Results" (inotify, with a polling fallback). Every answer is checked,
then deleted; at the end no request may be missing, left in "Errors", or answered twice.

    /usr/bin/python3 bench/aller_retour.py                      # 8 clients x 1000 requests
    /usr/bin/python3 bench/aller_retour.py --clients 1 --requetes 2000

Prints the median and 99th percentile latency and the throughput. Exit status 1 when a request
was lost, refused or answered twice.
"""

import argparse
import ctypes
import ctypes.util
import multiprocessing
import os
import select
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VALEUR = b"978020137962"
ATTENDU = b"9:HSKCKB=X\\^[WY:>"  # its font string with quiet zones (P0110)

IN_CREATE, IN_MOVED_TO, IN_CLOSE_WRITE = 0x100, 0x80, 0x8


class Surveillance:
    """Wakes up when a file appears in a folder."""

    def __init__(self, dossier):
        self.libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        if self.fd >= 0:
            self.libc.inotify_add_watch(self.fd, dossier.encode(), IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE)

    def attend(self, secondes):
        if self.fd < 0:
            time.sleep(min(secondes, 0.0005))
            return
        select.select([self.fd], [], [], secondes)
        try:
            while os.read(self.fd, 65536):
                pass
        except BlockingIOError:
            pass


def client(k, requetes, instructions, resultats, file_sortie):
    surveillance = Surveillance(resultats)
    latences, fautes = [], []
    for i in range(requetes):
        numero = k * requetes + i + 1
        nom = "c%d_%d.txt" % (k, i)
        contenu = b"\xa7Quorvine\n%d\nP0110\n%s" % (numero, VALEUR)
        resultat = os.path.join(resultats, "Result_%d.txt" % numero)
        debut = time.perf_counter()
        with open(os.path.join(instructions, "_" + nom), "wb") as f:
            f.write(contenu)
        os.rename(os.path.join(instructions, "_" + nom), os.path.join(instructions, nom))
        limite = debut + 60
        while not os.path.exists(resultat):
            if time.perf_counter() > limite:
                fautes.append("no answer to %d" % numero)
                break
            surveillance.attend(0.05)
        else:
            latences.append(time.perf_counter() - debut)
            with open(resultat, "rb") as f:
                lu = f.read()
            if lu != ATTENDU:
                fautes.append("wrong answer to %d: %r" % (numero, lu[:40]))
            os.remove(resultat)
    file_sortie.put((latences, fautes))


def centile(valeurs, p):
    valeurs = sorted(valeurs)
    return valeurs[min(len(valeurs) - 1, int(round(p / 100.0 * (len(valeurs) - 1))))]


def main():
    arguments = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--clients", type=int, default=8)
    arguments.add_argument("--requetes", type=int, default=1000, help="requests per client")
    arguments.add_argument("--binaire", default=os.path.join(RACINE, "build/release/bin/quorvine"))
    a = arguments.parse_args()

    maison = tempfile.mkdtemp(prefix="quorvine-bench-")
    env = dict(os.environ, HOME=maison, XDG_RUNTIME_DIR=maison, XDG_DATA_HOME=maison + "/data",
               XDG_CONFIG_HOME=maison + "/config", XDG_CONFIG_DIRS=maison + "/etc",
               XDG_DOCUMENTS_DIR=maison + "/Documents", QT_QPA_PLATFORM="offscreen")
    env.pop("DISPLAY", None)
    principal = os.path.join(maison, "Documents", "Quorvine_Server")
    instructions, resultats, erreurs = (os.path.join(principal, n) for n in ("Instructions", "Results", "Errors"))
    serveur = subprocess.Popen([a.binaire, "-o"], env=env, stderr=subprocess.PIPE)
    try:
        limite = time.time() + 30
        while not (os.path.exists(erreurs) and os.path.exists(os.path.join(principal, "Quorvine.path_u16"))):
            if time.time() > limite or serveur.poll() is not None:
                sys.exit("the server did not start")
            time.sleep(0.01)

        file_sortie = multiprocessing.Queue()
        debut = time.perf_counter()
        processus = [multiprocessing.Process(target=client, args=(k, a.requetes, instructions, resultats, file_sortie))
                     for k in range(a.clients)]
        for p in processus:
            p.start()
        latences, fautes = [], []
        for _ in processus:
            l, f = file_sortie.get()
            latences += l
            fautes += f
        for p in processus:
            p.join()
        duree = time.perf_counter() - debut

        time.sleep(0.2)  # a request answered twice would show up again by now
        restes = sorted(os.listdir(resultats))
        if restes:
            fautes.append("left in Results (answered twice?): %s" % restes[:5])
        if os.listdir(erreurs):
            fautes.append("refused: %s" % sorted(os.listdir(erreurs))[:5])
        if os.listdir(instructions):
            fautes.append("not taken: %s" % sorted(os.listdir(instructions))[:5])

        total = a.clients * a.requetes
        print("clients %d x requests %d = %d, answered %d" % (a.clients, a.requetes, total, len(latences)))
        if latences:
            print("latency median %.3f ms, p99 %.3f ms, max %.3f ms" % (
                statistics.median(latences) * 1000, centile(latences, 99) * 1000, max(latences) * 1000))
        print("throughput %.0f requests/s over %.2f s" % (total / duree, duree))
        for f in fautes[:20]:
            print("FAULT:", f)
        print("no request lost, refused or answered twice" if not fautes else "%d faults" % len(fautes))
    finally:
        subprocess.run([a.binaire, "-q"], env=env, timeout=60)
        try:
            serveur.wait(timeout=30)
        except subprocess.TimeoutExpired:
            serveur.kill()
        shutil.rmtree(maison, ignore_errors=True)
    sys.exit(1 if fautes else 0)


if __name__ == "__main__":
    main()
