#!/usr/bin/python3
"""Runs the GoogleTest programs for CTest and sums up what they did.

  essais.py lance --journal DIR --nom NAME [--xvfb] [--limite SECONDS] -- PROGRAM [ARG...]
  essais.py lance --parts K --part I [--alternance] … -- PROGRAM [ARG...]
      One CTest entry: runs PROGRAM (a GoogleTest program, or with --parts its part I of K: see
      part()) and keeps what each test case did, and how long it took, in DIR/NAME.json. A case
      that fails runs once more, alone (a test that waits on other processes or on the X server
      can lose a race on a loaded small machine now and then), but for one that a
      ThreadSanitizer report failed, which fails at once. A run that ends before its report
      (a crash, the time limit) is followed by a run of only the cases it had not reported; a case
      that neither run reported is named as not run. With --xvfb each run gets an X server of its
      own (Xvfb picks a free display itself). The entry fails when a case failed twice or did not
      run.
  essais.py lance --simple … -- COMMAND [ARG...]
      The same for a check that is not a GoogleTest program: one case, named NAME.
  essais.py bilan --journal DIR [--autre DIR] [ENTRY...]
      After CTest: lists the cases that passed on their second run with their first failure's
      reason, those that failed with their reasons, those that did not run, and ends with the line
      "N passed, M failed": test cases (each once, skipped ones not counted), not CTest entries;
      a case that did not run, and an ENTRY that left no report, count as failed. With --autre
      (the journal of the other build of the same test command), a case that needed its second
      run in both builds fails: that is a fault, not a loaded machine. The cases' durations go to
      DIR/../durees_essais.json, by which the next run cuts the parts.
  essais.py durees --journal DIR [--genre KIND]
      Writes the durations of the cases of the programs cut into parts, from a run (its journal
      DIR), into the tree's typical durations (tests/durees_essais.json, under KIND: by default
      the name of the build folder), which cut the parts of a build that has no durations of its
      own yet (a fresh clone).
"""

import argparse
import glob
import json
import os
import re
import select
import shutil
import signal
import statistics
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
# The end of a case in GoogleTest's output: its outcome, its name (a parameterised case's is
# followed by its parameter) and its time.
FIN_CAS = re.compile(r"^\[ +(OK|FAILED|SKIPPED) +\] ([^ ,]+)(?:, where .*)? \((\d+) ms\)$")
ETATS = {"OK": "reussi", "FAILED": "echec", "SKIPPED": "ignore"}
# The typical durations of the cases, by build kind and test program, for a build without
# durations of its own (written by "essais.py durees" from a run's journal).
DUREES_TYPIQUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests",
                               "durees_essais.json")


class ServeurX:
    """An Xvfb of one run, on a display it chose itself (no race between parallel entries). It
    keeps its state for the whole run (-noreset): a server that resets drops every connection
    each time its last client goes, and the waits' xdotool runs come and go, so a program whose
    connection arrived during a reset would be thrown out at its start."""

    def __init__(self):
        # The screen's file (-fbdir): the pixels the server shows, which the scenarios read
        # rather than a capture tool's picture of one window.
        self.dossier_ecran = tempfile.mkdtemp(prefix="quorvine-ecran-")
        self.ecran = os.path.join(self.dossier_ecran, "Xvfb_screen0")
        lecture, ecriture = os.pipe()
        self.processus = subprocess.Popen(
            ["Xvfb", "-displayfd", str(ecriture), "-screen", "0", ECRAN_XVFB, "-nolisten", "tcp",
             "-noreset", "-fbdir", self.dossier_ecran],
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
        shutil.rmtree(self.dossier_ecran, ignore_errors=True)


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


class Execution:
    """What one run of a program did: its status, whether it passed its time limit, its output,
    the case it had started and not ended, and what its output reported of each case (state,
    reasons, milliseconds)."""

    def __init__(self):
        self.statut = 0
        self.depasse = False
        self.sortie = []
        self.en_cours = None
        self.debut_en_cours = 0.0
        self.lignes_en_cours = []
        self.rapportes = {}
        self.rapport = None

    def complete(self):
        """The run ended of itself, with its report: each case it ran has its outcome there."""
        return self.rapport is not None and self.statut in (0, 1)

    def resultats(self):
        """{case: (state, message)}: the report's, else what the output told before the end."""
        if self.rapport is not None:
            return dict(self.rapport)
        return {n: (e, m) for n, (e, m, _) in self.rapportes.items()}

    def arret(self, limite):
        """Why the run ended before its report, for the case it was running."""
        if self.depasse:
            texte = f"the run reached its time limit of {limite:g} s"
        else:
            texte = f"the run ended with status {self.statut}"
        if self.en_cours:
            texte += f" during {self.en_cours} (started {self.debut_en_cours:.0f} s into the run)"
        return texte

    def pourquoi(self, limite):
        """Why the run ended before its report, with what the case it was running printed."""
        return "\n".join([self.arret(limite)] + raisons(self.lignes_en_cours))


def execute(commande, env, xvfb, limite, rapport):
    """One run of the program (an Execution), killed with whatever it started at `limite`."""
    env = dict(env)
    serveur = None
    if xvfb:
        serveur = ServeurX()
        env["DISPLAY"] = serveur.affichage
        env["QUORVINE_ECRAN_XVFB"] = serveur.affichage + "=" + serveur.ecran
    ex = Execution()
    try:
        if rapport and os.path.exists(rapport):
            os.unlink(rapport)
        sortie_xml = ["--gtest_output=xml:" + rapport] if rapport else []
        debut = time.monotonic()
        processus = subprocess.Popen(commande + sortie_xml, env=env,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                     start_new_session=True)
        fin = debut + limite
        tampon = b""
        while True:
            reste = fin - time.monotonic()
            if reste <= 0:
                ex.depasse = True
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
                ex.sortie.append(texte)
                if texte.startswith("[ RUN      ] "):
                    ex.en_cours = texte[13:].strip()
                    ex.debut_en_cours = time.monotonic() - debut
                    ex.lignes_en_cours = []
                    continue
                ex.lignes_en_cours.append(texte)
                m = FIN_CAS.match(texte)
                if m:
                    etat = ETATS[m.group(1)]
                    ex.rapportes[m.group(2)] = (etat, "\n".join(raisons(ex.lignes_en_cours))
                                                if etat == "echec" else "", int(m.group(3)))
                    ex.en_cours = None
        if ex.depasse:
            # The whole group: the program and whatever it started (the real program, xdotool).
            try:
                os.killpg(processus.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            print(f"\n*** time limit of {limite:g} s reached", flush=True)
        ex.statut = processus.wait()
        if ex.depasse:
            ex.statut = -signal.SIGKILL
        if rapport:
            ex.rapport = lit_rapport(rapport)
        return ex
    finally:
        if serveur:
            serveur.arrete()


def course(message):
    """Whether a case's failure is a ThreadSanitizer report (tests/commun/sous_tsan.cpp)."""
    return "ThreadSanitizer: " in message


def sans_filtre(commande):
    return [a for a in commande if not a.startswith("--gtest_filter=")]


def filtre(commande, cas):
    return sans_filtre(commande) + ["--gtest_filter=" + ":".join(cas)]


def raisons(sortie):
    return [l for l in sortie if any(m in l for m in MARQUES_ECHEC)][:40]


def lance_simple(commande, args):
    """A check that is not a GoogleTest program: one case, named after its entry."""
    premier = None
    for essai in (1, 2):
        ex = execute(commande, os.environ, args.xvfb, args.limite, None)
        if ex.statut == 0:
            return {args.nom: ("reussi", "")}, ({args.nom: premier} if essai == 2 else {})
        message = f"status {ex.statut}\n" + "\n".join(ex.sortie[-20:])
        premier = premier or message
        print(f"\n*** ended with status {ex.statut}" + ("; once more" if essai == 1 else ""),
              flush=True)
    return {args.nom: ("echec", message)}, {args.nom: premier}


def liste_cas(commande, env):
    """The program's cases that its filter picks, in the order it runs them."""
    sortie = subprocess.run(commande + ["--gtest_list_tests"], env=env, capture_output=True,
                            text=True, check=True).stdout
    cas, suite = [], None
    for ligne in sortie.splitlines():
        if not ligne.strip() or ligne.startswith(("Running main", "Note:")):
            continue
        if not ligne.startswith(" "):
            suite = ligne.split("#")[0].strip()
        elif suite is not None:
            nom = suite + ligne.split("#")[0].strip()
            # Disabled cases are listed but never run.
            if "DISABLED_" not in nom:
                cas.append(nom)
    return cas


def lit_json(chemin):
    try:
        with open(chemin, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def ecrit_json(chemin, donnees):
    dossier = os.path.dirname(os.path.abspath(chemin))
    with tempfile.NamedTemporaryFile("w", dir=dossier, delete=False, suffix=".tmp",
                                     encoding="utf-8") as f:
        json.dump(donnees, f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")
    os.replace(f.name, chemin)


def fichier_durees(journal):
    """The durations of the last run summed up in this build (bilan writes them)."""
    return os.path.join(os.path.dirname(os.path.abspath(journal)), "durees_essais.json")


def genre_du_journal(journal):
    """The build kind of a journal BUILD/Testing/essais: the build folder's name."""
    return os.path.basename(os.path.dirname(os.path.dirname(os.path.abspath(journal))))


def durees_connues(journal, programme):
    """{case: seconds} of PROGRAM: the last run's in this build, else the tree's typical ones
    for this kind of build (any kind's when it has none), else none."""
    propres = lit_json(fichier_durees(journal)).get(programme)
    if propres:
        return propres
    typiques = lit_json(DUREES_TYPIQUES)
    genre = genre_du_journal(journal)
    for g in [genre] + sorted(k for k in typiques if k != genre):
        if typiques.get(g, {}).get(programme):
            return typiques[g][programme]
    return {}


def part(cas, parts, numero, alternance=False, durees=None):
    """Part NUMERO (from 1) of PARTS of the cases CAS (in the program's order), about as long as
    each other by DURATIONS ({case: seconds} of an earlier run; a case without one costs the
    median of the others, and every case the same when none has one). The parts follow the
    program's order, so that every case runs after the same cases as in the whole program, but
    for those of the parts before. With ALTERNANCE (cases that each start their own processes and
    share nothing) the longest cases are dealt out first, each to the part with least so far."""
    durees = durees or {}
    connues = [durees[c] for c in cas if c in durees]
    defaut = statistics.median(connues) if connues else 1.0
    couts = [max(float(durees.get(c, defaut)), 0.001) for c in cas]
    if alternance:
        charges, rangs = [0.0] * parts, [0] * len(cas)
        for i in sorted(range(len(cas)), key=lambda i: (-couts[i], i)):
            rang = min(range(parts), key=lambda k: (charges[k], k))
            charges[rang] += couts[i]
            rangs[i] = rang
        return [c for c, rang in zip(cas, rangs) if rang == numero - 1]
    # Each part in turn takes the cases that fill its share of what is left, up to the one whose
    # middle would pass it: a long case does not leave the part after it empty.
    debut = 0
    for rang in range(numero):
        fin = len(cas)
        if rang < parts - 1:
            part_de_ce_qui_reste = sum(couts[debut:]) / (parts - rang)
            somme, fin = 0.0, debut
            # At least one case a part, while there are cases for the parts after it.
            borne = min(len(cas), max(debut + 1, len(cas) - (parts - rang - 1)))
            while fin < borne and (
                    fin == debut or somme + couts[fin] / 2 <= part_de_ce_qui_reste):
                somme += couts[fin]
                fin += 1
        if rang == numero - 1:
            return cas[debut:fin]
        debut = fin
    return []


def lance(args):
    os.makedirs(args.journal, exist_ok=True)
    commande = args.commande[1:] if args.commande[:1] == ["--"] else args.commande
    env = dict(os.environ)
    programme = os.path.basename(commande[0])
    bilan = {"entree": args.nom, "programme": programme, "reussis": [], "ignores": [],
             "echecs": {}, "echecs_une_fois": {}, "non_executes": [], "durees": {}}
    prevus = None
    if args.parts > 1:
        # A part is a filter naming its cases: the environment of GoogleTest's own sharding would
        # reach the programs that a test starts (the test program itself, run for one case).
        durees = durees_connues(args.journal, programme)
        prevus = part(liste_cas(commande, env), args.parts, args.part, args.alternance, durees)
        estime = sum(durees.get(c, 0) for c in prevus)
        print(f"part {args.part} of {args.parts}: {len(prevus)} cases" +
              (f", {estime:.0f} s by earlier durations" if durees else ", cut by count"),
              flush=True)
        if not prevus:
            return ecrit_bilan(args, bilan, {})
        commande = filtre(commande, prevus)
    if args.simple:
        cas, bilan["echecs_une_fois"] = lance_simple(commande, args)
        return ecrit_bilan(args, bilan, cas)

    rapport = os.path.join(args.journal, args.nom + ".xml")
    une_fois = bilan["echecs_une_fois"]
    # What fails when a run goes wrong with no case running (its start, or its end).
    entiere = args.nom + " (whole entry)"
    ex = execute(commande, env, args.xvfb, args.limite, rapport)
    cas = ex.resultats()
    executions = [ex]
    if not ex.complete():
        if prevus is None:
            prevus = liste_cas(commande, env)
        restants = [c for c in prevus if c not in cas]
        pendant = ex.en_cours or entiere
        une_fois[pendant] = ex.pourquoi(args.limite)
        if restants:
            # Once more, only the cases it had not reported, from the one it was running.
            print(f"\n*** {ex.arret(args.limite)}, before its report; once more, the cases it "
                  f"had not reported ({len(restants)})", flush=True)
            ex2 = execute(filtre(commande, restants), env, args.xvfb, args.limite,
                          rapport + ".2")
        else:
            # Every case reported, then the end went wrong (a leak report, a crash at exit).
            print(f"\n*** {ex.arret(args.limite)} after its cases; once more, whole", flush=True)
            restants = prevus
            ex2 = execute(commande, env, args.xvfb, args.limite, rapport + ".2")
        executions.append(ex2)
        cas.update({n: r for n, r in ex2.resultats().items() if n in restants})
        if not ex2.complete():
            quoi = ex2.en_cours or entiere
            cas[quoi] = ("echec", ex2.pourquoi(args.limite))
            bilan["non_executes"] = [c for c in restants if c not in cas]
    elif ex.statut != 0 and not any(e == "echec" for e, _ in cas.values()):
        # Every case passed, and yet the program failed: a sanitizer's report after the cases.
        cas[entiere] = ("echec", f"the run ended with status {ex.statut} after its cases passed\n"
                        + "\n".join(raisons(ex.sortie)))

    # Once more, the cases that failed for the first time, alone, outside any part; but for
    # those that a ThreadSanitizer report failed: a race seen once is a fault, even if the
    # second run's order of events does not show it again.
    echoues = sorted(n for n, (e, m) in cas.items()
                     if e == "echec" and n not in une_fois and n != entiere and not course(m))
    if echoues:
        for n in echoues:
            une_fois[n] = cas[n][1]
        print(f"\n*** {len(echoues)} failed; once more: {' '.join(echoues)}", flush=True)
        ex3 = execute(filtre(commande, echoues), env, args.xvfb, args.limite, rapport + ".3")
        executions.append(ex3)
        cas3 = ex3.resultats()
        for n in echoues:
            etat, message = cas3.get(n, ("echec", "no result on its second run" + (
                f" ({ex3.arret(args.limite)})" if ex3.en_cours == n or not ex3.complete()
                else "")))
            if etat == "echec" and not message:
                message = "\n".join(raisons(ex3.sortie))
            cas[n] = (etat, message)
    # The durations of the cases that passed, from their first run that reported them.
    for ex in reversed(executions):
        bilan["durees"].update({n: ms / 1000 for n, (e, _, ms) in ex.rapportes.items()
                                if e != "echec"})
    return ecrit_bilan(args, bilan, cas)


def ecrit_bilan(args, bilan, cas):
    for nom, (etat, message) in sorted(cas.items()):
        if etat == "reussi":
            bilan["reussis"].append(nom)
        elif etat == "ignore":
            bilan["ignores"].append(nom)
        else:
            bilan["echecs"][nom] = message
    ecrit_json(os.path.join(args.journal, args.nom + ".json"), bilan)
    if bilan["non_executes"]:
        print(f"\n*** not run: {' '.join(bilan['non_executes'])}", flush=True)
    if bilan["echecs"]:
        print(f"\n*** failed twice: {' '.join(sorted(bilan['echecs']))}", flush=True)
    return 1 if bilan["echecs"] or bilan["non_executes"] else 0


def lit_journal(journal):
    """The records of a journal's entries, by entry name."""
    return {os.path.basename(c)[:-5]: lit_json(c)
            for c in sorted(glob.glob(os.path.join(journal, "*.json")))}


def bilan(args):
    reussis, echecs, une_fois, non_executes = set(), {}, {}, set()
    durees = lit_json(fichier_durees(args.journal))
    for b in lit_journal(args.journal).values():
        reussis.update(b.get("reussis", []))
        echecs.update(b.get("echecs", {}))
        une_fois.update(b.get("echecs_une_fois", {}))
        non_executes.update(b.get("non_executes", []))
        if b.get("durees"):
            durees.setdefault(b["programme"], {}).update(b["durees"])
    ecrit_json(fichier_durees(args.journal), durees)
    if args.autre:
        # Needed its second run in the other build too: a fault of its own.
        ailleurs = {}
        for b in lit_journal(args.autre).values():
            ailleurs.update(b.get("echecs_une_fois", {}))
        for n in sorted(set(une_fois) & set(ailleurs)):
            if n not in echecs and n not in non_executes:
                echecs[n] = ("needed its second run in both builds; its first failure here:\n" +
                             une_fois[n])
    # A case that ran in two entries and failed in one is a failure.
    reussis -= set(echecs) | non_executes
    attendues = args.entrees or []
    manquantes = [e for e in attendues
                  if not os.path.exists(os.path.join(args.journal, e + ".json"))]
    for e in manquantes:
        echecs[e + " (no report of this entry)"] = "the entry left no report"
    reprises = {n: m for n, m in une_fois.items() if n not in echecs and n not in non_executes}
    if reprises:
        print("=== passed on its second run (its first failure)")
        for n, message in sorted(reprises.items()):
            print("  " + n)
            for l in message.splitlines()[:12]:
                print("      " + l)
    if echecs:
        print("=== failed")
        for n, message in sorted(echecs.items()):
            print("  " + n)
            if n in une_fois and une_fois[n] != message and "both builds" not in message:
                print("      first run:")
                for l in une_fois[n].splitlines()[:8]:
                    print("      " + l)
                print("      second run:")
            for l in message.splitlines()[:20]:
                print("      " + l)
    if non_executes:
        print("=== not run (counted as failed)")
        for n in sorted(non_executes):
            print("  " + n)
    print(f"{len(reussis)} passed, {len(echecs) + len(non_executes)} failed")
    return 1 if echecs or non_executes else 0


def durees(args):
    """The typical durations of the tree, this kind's programs taken from a run's journal."""
    typiques = lit_json(DUREES_TYPIQUES)
    genre = args.genre or genre_du_journal(args.journal)
    par_programme = {}
    for b in lit_journal(args.journal).values():
        # Only the programs cut into parts (entries NAME.1 … NAME.n) are cut by them.
        if b.get("durees") and re.search(r"\.[0-9]+$", b["entree"]):
            par_programme.setdefault(b["programme"], {}).update(
                {n: round(s, 3) for n, s in b["durees"].items()})
    if not par_programme:
        print(f"no durations in {args.journal}", file=sys.stderr)
        return 1
    typiques.setdefault(genre, {}).update(par_programme)
    ecrit_json(DUREES_TYPIQUES, typiques)
    print(f"{sum(len(d) for d in par_programme.values())} cases of {len(par_programme)} programs "
          f"written under {genre} in {os.path.normpath(DUREES_TYPIQUES)}")
    return 0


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
    b.add_argument("--autre", help="the journal of the other build of the same test command")
    b.add_argument("entrees", nargs="*")
    d = sous.add_parser("durees")
    d.add_argument("--journal", required=True)
    d.add_argument("--genre")
    args = p.parse_args()
    return {"lance": lance, "bilan": bilan, "durees": durees}[args.action](args)


if __name__ == "__main__":
    sys.exit(main())
