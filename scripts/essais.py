#!/usr/bin/python3
"""Runs the GoogleTest programs for CTest and sums up what they did.

  essais.py lance --journal DIR --nom NAME [--xvfb] [--limite SECONDS] -- PROGRAM [ARG...]
  essais.py lance --parts K --part I [--alternance] … -- PROGRAM [ARG...]
      One CTest entry: runs PROGRAM (a GoogleTest program, or with --parts its part I of K, whole
      suites in their order: see part()) and keeps what each test case did in
      DIR/NAME.json. A case that fails runs once more, alone (a test that waits on other
      processes or on the X server can lose a race on a loaded small machine now and then), but
      for one that a ThreadSanitizer report failed, which fails at once; a run
      that ends before its report (a crash, the time limit) runs once more whole. With --xvfb each
      run gets an X server of its own (Xvfb picks a free display itself). The entry fails when a
      case failed twice.
  essais.py lance --simple … -- COMMAND [ARG...]
      The same for a check that is not a GoogleTest program: one case, named NAME.
  essais.py bilan --journal DIR [ENTRY...]
      After CTest: names every case that failed at least once, repeats why those that failed
      twice did, and ends with the line "N passed, M failed": test cases that ran (each once,
      skipped ones not counted), not CTest entries. An ENTRY that left no report failed.
"""

import argparse
import glob
import json
import os
import select
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

# What an X server for the tests looks like: the size the windows and screenshots expect.
ECRAN_XVFB = "1280x1024x24"
# The lines of a failed case's output that say why; passing cases print none of these.
MARQUES_ECHEC = (": Failure", "[  FAILED  ]", "Expected", "Which is", "Value of", "Actual",
                 "ERROR: ", "runtime error", "ThreadSanitizer")


class ServeurX:
    """An Xvfb of one run, on a display it chose itself (no race between parallel entries)."""

    def __init__(self):
        lecture, ecriture = os.pipe()
        self.processus = subprocess.Popen(
            ["Xvfb", "-displayfd", str(ecriture), "-screen", "0", ECRAN_XVFB, "-nolisten", "tcp"],
            pass_fds=(ecriture,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(ecriture)
        numero = b""
        fin = time.monotonic() + 60
        while not numero.endswith(b"\n") and time.monotonic() < fin:
            pret, _, _ = select.select([lecture], [], [], 1)
            if pret:
                morceau = os.read(lecture, 16)
                if not morceau:
                    break
                numero += morceau
        os.close(lecture)
        if not numero.strip():
            self.arrete()
            raise RuntimeError("Xvfb did not start")
        self.affichage = ":" + numero.decode().strip()

    def arrete(self):
        if self.processus.poll() is None:
            self.processus.terminate()
            try:
                self.processus.wait(10)
            except subprocess.TimeoutExpired:
                self.processus.kill()
                self.processus.wait()


def lit_rapport(chemin):
    """{full case name: (state, message)} from a GoogleTest XML report, None when there is none."""
    try:
        racine = ET.parse(chemin).getroot()
    except (OSError, ET.ParseError):
        return None
    cas = {}
    for c in racine.iter("testcase"):
        nom = c.get("classname") + "." + c.get("name")
        if c.get("status") == "notrun":
            continue
        echecs = c.findall("failure")
        if echecs:
            cas[nom] = ("echec", "\n".join(e.get("message", "") for e in echecs))
        elif c.get("result") == "skipped" or c.find("skipped") is not None:
            cas[nom] = ("ignore", "")
        else:
            cas[nom] = ("reussi", "")
    return cas


def execute(commande, env, xvfb, limite, rapport):
    """One run of the program; (status, last case started and not ended, output lines)."""
    env = dict(env)
    serveur = None
    if xvfb:
        serveur = ServeurX()
        env["DISPLAY"] = serveur.affichage
    try:
        if rapport and os.path.exists(rapport):
            os.unlink(rapport)
        sortie_xml = ["--gtest_output=xml:" + rapport] if rapport else []
        processus = subprocess.Popen(commande + sortie_xml, env=env,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                     start_new_session=True)
        en_cours = None
        sortie = []
        fin = time.monotonic() + limite
        depasse = False
        tampon = b""
        while True:
            reste = fin - time.monotonic()
            if reste <= 0:
                depasse = True
                break
            pret, _, _ = select.select([processus.stdout], [], [], min(reste, 5))
            if not pret:
                continue
            morceau = os.read(processus.stdout.fileno(), 65536)
            if not morceau:
                break
            sys.stdout.buffer.write(morceau)
            sys.stdout.flush()
            tampon += morceau
            *lignes, tampon = tampon.split(b"\n")
            for ligne in lignes:
                texte = ligne.decode("utf-8", "replace")
                sortie.append(texte)
                if texte.startswith("[ RUN      ] "):
                    en_cours = texte[13:].strip()
                elif texte.startswith(("[       OK ] ", "[  FAILED  ] ", "[  SKIPPED ] ")):
                    en_cours = None
        if depasse:
            # The whole group: the program and whatever it started (the real program, xdotool).
            try:
                os.killpg(processus.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            print(f"\n*** time limit of {limite} s reached", flush=True)
        statut = processus.wait()
        if depasse:
            statut = -signal.SIGKILL
        return statut, en_cours, sortie
    finally:
        if serveur:
            serveur.arrete()


def course(message):
    """Whether a case's failure is a ThreadSanitizer report (tests/commun/sous_tsan.cpp)."""
    return "ThreadSanitizer: " in message


def sans_filtre(commande):
    return [a for a in commande if not a.startswith("--gtest_filter=")]


def raisons(sortie):
    return [l for l in sortie if any(m in l for m in MARQUES_ECHEC)][:40]


def lance_simple(commande, args):
    """A check that is not a GoogleTest program: one case, named after its entry."""
    sortie = []
    for essai in (1, 2):
        statut, _, sortie = execute(commande, os.environ, args.xvfb, args.limite, None)
        if statut == 0:
            return {args.nom: ("reussi", "")}, ([args.nom] if essai == 2 else [])
        print(f"\n*** ended with status {statut}" + ("; once more" if essai == 1 else ""),
              flush=True)
    return {args.nom: ("echec", f"status {statut}\n" + "\n".join(sortie[-20:]))}, [args.nom]


def liste_cas(commande, env):
    """The program's cases that its filter picks, in the order it runs them, by suite."""
    sortie = subprocess.run(commande + ["--gtest_list_tests"], env=env, capture_output=True,
                            text=True, check=True).stdout
    suites = []
    for ligne in sortie.splitlines():
        if not ligne.strip() or ligne.startswith(("Running main", "Note:")):
            continue
        if not ligne.startswith(" "):
            suites.append((ligne.split("#")[0].strip(), []))
        elif suites:
            suites[-1][1].append(suites[-1][0] + ligne.split("#")[0].strip())
    return suites


def part(suites, parts, numero, alternance=False):
    """Part NUMERO (from 1) of PARTS: whole suites, one run of them, about as many cases in each
    part. The suites keep their order, so that every case runs after the same cases as in the
    whole program, but for those of the parts before. With ALTERNANCE the cases are dealt out
    in turn (for cases that each start their own processes and share nothing)."""
    if alternance:
        return [c for _, cas in suites for c in cas][numero - 1::parts]
    total = sum(len(c) for _, c in suites)
    vus, choisis = 0, []
    for nom, cas in suites:
        # The part of a suite: where its middle falls.
        rang = min(parts - 1, int((vus + len(cas) / 2) * parts / max(total, 1)))
        if rang == numero - 1:
            choisis += cas
        vus += len(cas)
    return choisis


def lance(args):
    os.makedirs(args.journal, exist_ok=True)
    commande = args.commande[1:] if args.commande[:1] == ["--"] else args.commande
    env = dict(os.environ)
    if args.parts > 1:
        # A part is a filter naming its cases: the environment of GoogleTest's own sharding would
        # reach the programs that a test starts (the test program itself, run for one case).
        choisis = part(liste_cas(commande, env), args.parts, args.part, args.alternance)
        print(f"part {args.part} of {args.parts}: {len(choisis)} cases", flush=True)
        if not choisis:
            return ecrit_bilan(args, {"entree": args.nom, "reussis": [], "ignores": [],
                                      "echecs": {}, "echecs_une_fois": []}, {})
        commande = sans_filtre(commande) + ["--gtest_filter=" + ":".join(choisis)]
    rapport = os.path.join(args.journal, args.nom + ".xml")
    bilan = {"entree": args.nom, "reussis": [], "ignores": [], "echecs": {},
             "echecs_une_fois": []}
    if args.simple:
        cas, bilan["echecs_une_fois"] = lance_simple(commande, args)
        return ecrit_bilan(args, bilan, cas)

    statut, en_cours, sortie = execute(commande, env, args.xvfb, args.limite, rapport)
    cas = lit_rapport(rapport)
    complet = cas is not None and statut in (0, 1)
    if statut == 0 and complet and not any(e == "echec" for e, _ in cas.values()):
        pass
    elif complet and any(e == "echec" for e, _ in cas.values()):
        # Once more, the failed cases alone, outside any shard; but for those that a
        # ThreadSanitizer report failed: a race seen once is a fault, even if the second run's
        # order of events does not show it again.
        echoues = sorted(n for n, (e, m) in cas.items() if e == "echec" and not course(m))
        bilan["echecs_une_fois"] = echoues
        if not echoues:
            return ecrit_bilan(args, bilan, cas)
        print(f"\n*** {len(echoues)} failed; once more: {' '.join(echoues)}", flush=True)
        second = rapport + ".2"
        statut2, en_cours2, sortie2 = execute(
            sans_filtre(commande) + ["--gtest_filter=" + ":".join(echoues)], env, args.xvfb,
            args.limite, second)
        cas2 = lit_rapport(second) or {}
        for n in echoues:
            etat, message = cas2.get(n, ("echec", "no result on its second run" + (
                f" (ended during {en_cours2})" if en_cours2 else "")))
            if etat == "echec" and not message:
                message = "\n".join(raisons(sortie2))
            cas[n] = (etat, message)
    else:
        # No report: the run ended before it (a crash, the time limit). Once more, whole.
        quoi = en_cours or "?"
        bilan["echecs_une_fois"] = [quoi if en_cours else args.nom + " (whole entry)"]
        print(f"\n*** ended with status {statut} during {quoi}, before its report; once more",
              flush=True)
        statut, en_cours, sortie = execute(commande, env, args.xvfb, args.limite, rapport)
        cas = lit_rapport(rapport)
        if statut != 0 and not any(e == "echec" for e, _ in (cas or {}).values()):
            cas = dict(cas or {})
            nom = en_cours or args.nom + " (whole entry)"
            cas[nom] = ("echec", f"the run ended with status {statut} before its report\n" +
                        "\n".join(raisons(sortie)))

    return ecrit_bilan(args, bilan, cas)


def ecrit_bilan(args, bilan, cas):
    for nom, (etat, message) in sorted(cas.items()):
        if etat == "reussi":
            bilan["reussis"].append(nom)
        elif etat == "ignore":
            bilan["ignores"].append(nom)
        else:
            bilan["echecs"][nom] = message
    with tempfile.NamedTemporaryFile("w", dir=args.journal, delete=False, suffix=".tmp") as f:
        json.dump(bilan, f, ensure_ascii=False, indent=1)
    os.replace(f.name, os.path.join(args.journal, args.nom + ".json"))
    if bilan["echecs"]:
        print(f"\n*** failed twice: {' '.join(sorted(bilan['echecs']))}", flush=True)
        return 1
    return 0


def bilan(args):
    reussis, echecs, une_fois = set(), {}, []
    entrees = sorted(glob.glob(os.path.join(args.journal, "*.json")))
    for chemin in entrees:
        with open(chemin, encoding="utf-8") as f:
            b = json.load(f)
        reussis.update(b["reussis"])
        echecs.update(b["echecs"])
        une_fois += b["echecs_une_fois"]
    # A case that ran in two entries and failed in one is a failure.
    reussis -= set(echecs)
    attendues = args.entrees or []
    manquantes = [e for e in attendues
                  if not os.path.exists(os.path.join(args.journal, e + ".json"))]
    for e in manquantes:
        echecs[e + " (no report of this entry)"] = "the entry left no report"
    if une_fois:
        print("=== failed at least once")
        for n in sorted(set(une_fois)):
            print("  " + n)
    if echecs:
        print("=== failed")
        for n, message in sorted(echecs.items()):
            print("  " + n)
            for l in message.splitlines()[:20]:
                print("      " + l)
    print(f"{len(reussis)} passed, {len(echecs)} failed")
    return 1 if echecs else 0


def main():
    p = argparse.ArgumentParser()
    sous = p.add_subparsers(dest="action", required=True)
    l = sous.add_parser("lance")
    l.add_argument("--journal", required=True)
    l.add_argument("--nom", required=True)
    l.add_argument("--xvfb", action="store_true")
    l.add_argument("--simple", action="store_true",
                   help="not a GoogleTest program: one case, passed when the status is 0")
    l.add_argument("--limite", type=float, default=300)
    l.add_argument("--parts", type=int, default=1)
    l.add_argument("--part", type=int, default=1)
    l.add_argument("--alternance", action="store_true")
    l.add_argument("commande", nargs=argparse.REMAINDER)
    b = sous.add_parser("bilan")
    b.add_argument("--journal", required=True)
    b.add_argument("entrees", nargs="*")
    args = p.parse_args()
    return lance(args) if args.action == "lance" else bilan(args)


if __name__ == "__main__":
    sys.exit(main())
