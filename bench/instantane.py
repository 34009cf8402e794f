#!/usr/bin/python3
"""Instant run on standard output with many values: `quorvine -s U8 10 P0110 v1 v2 ...`.

    /usr/bin/python3 bench/instantane.py                 # 100,000 EAN 13 values, 5 runs
    /usr/bin/python3 bench/instantane.py --valeurs 20000 --tours 3

Prints the values per second of the best run and the peak memory (maximum resident set size)
of the process. Every run's output is checked: one line per value.

The kernel takes at most a quarter of the stack limit for the arguments (2 MiB with the usual
8 MiB), which 100,000 arguments exceed: the runs get a 64 MiB stack limit, as `ulimit -s 65536`
would give them.
"""

import argparse
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def valeurs(nombre):
    # Twelve digits each, all different; the encoder adds the check digit.
    return ["%012d" % (978000000000 + i * 7919 % 1000000000) for i in range(nombre)]


def grande_pile():
    dur = resource.getrlimit(resource.RLIMIT_STACK)[1]
    voulu = 64 << 20 if dur == resource.RLIM_INFINITY else min(64 << 20, dur)
    resource.setrlimit(resource.RLIMIT_STACK, (voulu, dur))


def main():
    arguments = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--valeurs", type=int, default=100000)
    arguments.add_argument("--tours", type=int, default=5)
    arguments.add_argument("--binaire", default=os.path.join(RACINE, "build/release/bin/quorvine"))
    a = arguments.parse_args()

    maison = tempfile.mkdtemp(prefix="quorvine-bench-")
    env = dict(os.environ, HOME=maison, XDG_RUNTIME_DIR=maison, XDG_DATA_HOME=maison + "/data",
               XDG_CONFIG_HOME=maison + "/config", XDG_CONFIG_DIRS=maison + "/etc",
               XDG_DOCUMENTS_DIR=maison + "/Documents")
    commande = [a.binaire, "-s", "U8", "10", "P0110"] + valeurs(a.valeurs)
    meilleure = None
    try:
        for _ in range(a.tours):
            debut = time.perf_counter()
            p = subprocess.Popen(commande, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                 preexec_fn=grande_pile)
            sortie, erreur = p.communicate()
            duree = time.perf_counter() - debut
            if p.returncode != 0:
                sys.exit("run failed (%d): %s" % (p.returncode, erreur.decode(errors="replace")[:200]))
            lignes = sortie.count(b"\n") + 1
            if lignes != a.valeurs:
                sys.exit("%d lines for %d values" % (lignes, a.valeurs))
            meilleure = duree if meilleure is None else min(meilleure, duree)
        # The largest peak of the runs waited for.
        memoire = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    finally:
        shutil.rmtree(maison, ignore_errors=True)
    print("%d values: best of %d runs %.3f s, %.0f values/s, peak memory %.1f MiB" % (
        a.valeurs, a.tours, meilleure, a.valeurs / meilleure, memoire / 1024.0))


if __name__ == "__main__":
    main()
