#!/usr/bin/python3
"""Whole-process costs of the command-line forms, the instruction files and the data-file job.

    /usr/bin/python3 bench/processus_entier.py            # after `scripts/build release`
    /usr/bin/python3 bench/processus_entier.py --tours 5 --sans-fichier-donnees

Measured side by side in one run, each figure the best of --tours runs:
  - the floor: starting /bin/true (processor time and wall time);
  - a one-value `-s` run (processor time, user + system, of the process alone), and the shared
    libraries it loads (the command-line forms must load no interface library);
  - `-s` with 40,000 EAN 13 values and `-p` with an instruction file of 200,000 values (wall time
    from start to exit, the output checked line for line);
  - with --serveur, the polling server's round trip (bench/aller_retour.py, 8 clients);
  - the data-file job of 1,000,000 rows against the transcriber alone on the same values
    (build/release/bench/quorvine_bench, filter Fichier), with the job's peak memory.
Each figure is printed with its ratio to the fixed reference figures below, and "ok" or "NOT MET"
for its goal. Exit status 0 in every case but a failed run (these are figures, not tests).

The kernel takes at most a quarter of the stack limit for the arguments (2 MiB with the usual
8 MiB), which 40,000 arguments come near: the runs get a 64 MiB stack limit, set in this process
and inherited (no code runs in the child between fork and exec).
"""

import argparse
import json
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Reference figures, measured once, against which the goals are set.
REFERENCE_UNE_VALEUR_MS = 5.0  # processor time of a one-value run
REFERENCE_LOT_S_US = 2.75  # µs a value, batch of 40,000 values (110 ms)
REFERENCE_LOT_P_US = 2.45  # µs a value, batch of 200,000 values (490 ms)
FACTEUR_LOT = 10.0  # the batch forms must be at least this many times faster

# Libraries that no command-line form may load.
BIBLIOTHEQUES_INTERFACE = ("libQt6Gui", "libQt6Widgets", "libX11", "libxcb", "libfontconfig",
                           "libEGL", "libGLX", "libxkbcommon")


def valeurs(nombre):
    # Twelve digits each, all different; the encoder adds the check digit.
    return ["%012d" % (978000000000 + i * 7919 % 1000000000) for i in range(nombre)]


def grande_pile():
    dur = resource.getrlimit(resource.RLIMIT_STACK)[1]
    voulu = 64 << 20 if dur == resource.RLIM_INFINITY else min(64 << 20, dur)
    resource.setrlimit(resource.RLIMIT_STACK, (voulu, dur))


def lance(commande, env):
    """Runs once; returns (wall s, processor s, status, stdout bytes, stderr bytes)."""
    debut = time.perf_counter()
    p = subprocess.Popen(commande, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    sortie, erreur = p.communicate()
    mur = time.perf_counter() - debut
    # communicate() has reaped the child: its usage is in RUSAGE_CHILDREN, taken as a difference.
    return mur, p.returncode, sortie, erreur


def mesure(commande, env, tours, verifie):
    """Best wall time and best processor time of `tours` runs, each checked by `verifie`."""
    meilleur_mur = meilleur_cpu = None
    for _ in range(tours):
        avant = resource.getrusage(resource.RUSAGE_CHILDREN)
        mur, statut, sortie, erreur = lance(commande, env)
        apres = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = (apres.ru_utime - avant.ru_utime) + (apres.ru_stime - avant.ru_stime)
        probleme = verifie(statut, sortie)
        if probleme:
            sys.exit("%s: %s %s" % (" ".join(commande[:5]), probleme,
                                    erreur.decode(errors="replace")[:300]))
        meilleur_mur = mur if meilleur_mur is None else min(meilleur_mur, mur)
        meilleur_cpu = cpu if meilleur_cpu is None else min(meilleur_cpu, cpu)
    return meilleur_mur, meilleur_cpu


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


def fichier_donnees(banc, tours):
    """Rows per second of the data-file job and of the transcriber alone, and the peak memory."""
    if not os.path.exists(banc):
        return None
    with tempfile.NamedTemporaryFile(suffix=".json") as json_sortie:
        subprocess.run([banc, "--benchmark_filter=Fichier(TranscriptionEan13|TranscripteurSeul)",
                        "--benchmark_repetitions=%d" % tours, "--benchmark_report_aggregates_only=true",
                        "--benchmark_out=" + json_sortie.name, "--benchmark_out_format=json"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        donnees = json.load(open(json_sortie.name))
    figures = {}
    for b in donnees["benchmarks"]:
        if b.get("aggregate_name") != "max" and b.get("aggregate_name") != "median":
            continue
        cle = (b["run_name"], b["aggregate_name"])
        figures[cle] = b
    def cherche(nom, agregat="median"):
        for (n, a), b in figures.items():
            if n == nom and a == agregat:
                return b
        return None
    job = cherche("BM_FichierTranscriptionEan13/1000000")
    seul = cherche("BM_FichierTranscripteurSeul/1000000")
    petit = cherche("BM_FichierTranscriptionEan13/100000")
    if job is None or seul is None:
        return None
    return (job["lignes_par_s"], seul["lignes_par_s"], job.get("pic_memoire_Mo"),
            petit.get("pic_memoire_Mo") if petit else None)


def main():
    arguments = argparse.ArgumentParser(description=__doc__,
                                        formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--tours", type=int, default=10)
    arguments.add_argument("--binaire", default=os.path.join(RACINE, "build/release/bin/quorvine"))
    arguments.add_argument("--banc", default=os.path.join(RACINE, "build/release/bench/quorvine_bench"))
    arguments.add_argument("--sans-fichier-donnees", action="store_true",
                           help="skip the data-file job (Google Benchmark program)")
    arguments.add_argument("--serveur", action="store_true",
                           help="also run the polling server's round trip (bench/aller_retour.py)")
    a = arguments.parse_args()
    grande_pile()  # inherited by every run

    maison = tempfile.mkdtemp(prefix="quorvine-processus-")
    env = dict(os.environ, HOME=maison, XDG_RUNTIME_DIR=maison, XDG_DATA_HOME=maison + "/data",
               XDG_CONFIG_HOME=maison + "/config", XDG_CONFIG_DIRS=maison + "/etc",
               XDG_DOCUMENTS_DIR=maison + "/Documents", LC_ALL="C.UTF-8")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    try:
        une = [a.binaire, "-s", "U8", "10", "P0110", "978020137962"]
        # The first run writes the default server settings record; it is not counted.
        subprocess.run(une, env=env, stdout=subprocess.DEVNULL, check=True)

        def sans_erreur(statut, sortie):
            return None if statut == 0 else "status %d" % statut

        plancher_mur, plancher_cpu = mesure(["/bin/true"], env, a.tours, sans_erreur)
        une_mur, une_cpu = mesure(une, env, a.tours * 3, sans_erreur)
        chargees = bibliotheques_chargees(une, env)
        interface = [n for n in chargees if any(os.path.basename(n).startswith(b)
                                                 for b in BIBLIOTHEQUES_INTERFACE)]

        lot_s = valeurs(40000)

        def lignes(nombre):
            def verifie(statut, sortie):
                if statut != 0:
                    return "status %d" % statut
                n = sortie.count(b"\n") + 1
                return None if n == nombre else "%d lines for %d values" % (n, nombre)
            return verifie

        s_mur, s_cpu = mesure([a.binaire, "-s", "U8", "10", "P0110"] + lot_s, env, a.tours,
                              lignes(len(lot_s)))

        lot_p = valeurs(200000)
        instructions = os.path.join(maison, "instructions.txt")
        with open(instructions, "w", encoding="utf-8", newline="") as f:
            f.write("\u00a7Quorvine\n4242\nP0110\n" + "\n".join(lot_p) + "\n")
        resultat = os.path.join(maison, "Documents", "Quorvine_Server", "Results", "Result_4242.txt")

        def resultat_complet(statut, sortie):
            if statut != 0:
                return "status %d" % statut
            with open(resultat, "rb") as r:
                n = r.read().count(b"\n") + 1
            # The file's last line end gives one more, empty, value.
            return None if n == len(lot_p) + 1 else "%d lines for %d values" % (n, len(lot_p) + 1)

        p_mur, p_cpu = mesure([a.binaire, "-p", instructions], env, a.tours, resultat_complet)
    finally:
        shutil.rmtree(maison, ignore_errors=True)

    print("floor /bin/true:           %6.2f ms processor, %6.2f ms wall" %
          (plancher_cpu * 1e3, plancher_mur * 1e3))
    print("one-value -s:              %6.2f ms processor, %6.2f ms wall  "
          "(reference %.1f ms: x%.2f, goal <= reference: %s; %.1f x the floor)" %
          (une_cpu * 1e3, une_mur * 1e3, REFERENCE_UNE_VALEUR_MS,
           une_cpu * 1e3 / REFERENCE_UNE_VALEUR_MS, verdict(une_cpu * 1e3 <= REFERENCE_UNE_VALEUR_MS),
           une_cpu / plancher_cpu if plancher_cpu > 0 else 0))
    print("  libraries loaded: %d; interface libraries: %s" %
          (len(chargees), ", ".join(os.path.basename(n) for n in interface) or "none"))
    for nom, nombre, mur, cpu, reference in (("-s", len(lot_s), s_mur, s_cpu, REFERENCE_LOT_S_US),
                                             ("-p", len(lot_p), p_mur, p_cpu, REFERENCE_LOT_P_US)):
        par_valeur = mur / nombre * 1e6
        print("%s %7d values:        %6.1f ms wall (%.3f us a value), %6.1f ms processor  "
              "(reference %.2f us: %.1f x faster, goal >= %.0f: %s)" %
              (nom, nombre, mur * 1e3, par_valeur, cpu * 1e3, reference, reference / par_valeur,
               FACTEUR_LOT, verdict(reference / par_valeur >= FACTEUR_LOT)))

    if a.serveur:
        aller_retour = subprocess.run(
            [sys.executable, os.path.join(RACINE, "bench", "aller_retour.py"), "--binaire", a.binaire],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        for ligne in aller_retour.stdout.decode(errors="replace").splitlines()[-3:]:
            print("server round trip: " + ligne)

    if a.sans_fichier_donnees:
        return
    figures = fichier_donnees(a.banc, 3)
    if figures is None:
        print("data-file job: skipped (%s not built)" % a.banc)
        return
    job, seul, memoire, memoire_petit = figures
    print("data-file job 1,000,000 rows: %.2f M rows/s; transcriber alone %.2f M values/s: "
          "ratio %.2f (goal >= 0.5: %s); peak memory %.1f MiB (after 100,000 rows: %.1f MiB)" %
          (job / 1e6, seul / 1e6, job / seul, verdict(job / seul >= 0.5), memoire or 0,
           memoire_petit or 0))


if __name__ == "__main__":
    main()
