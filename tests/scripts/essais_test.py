"""The test runner scripts/essais.py against a stand-in GoogleTest program: a run cut short is
followed by a run of only the cases it had not reported, a case that never ran is named and
counted as failed, a case that needed its second run is listed with its first failure and fails
when the other build needed one too, and the parts cover every case once, by cost."""

import json
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                       "scripts")
sys.path.insert(0, SCRIPTS)
import essais  # noqa: E402

# Runs the cases of PLAN ("Suite.Case=behaviour,…") as GoogleTest does, noting each run's cases
# in runs.txt. Behaviours: ok; crash and crash2 (the program dies in the case, the first time
# only or always); fails1 and fails (the case fails, the first time only or always); race1 (a
# ThreadSanitizer report fails the case, the first time only); exit1 (the case passes, and the
# program ends with status 1 after its cases, the first time only, as a sanitizer's report at
# the exit makes it).
FAUX = textwrap.dedent("""\
    import os, sys
    dossier = os.path.dirname(os.path.abspath(__file__))
    plan = dict(x.split("=") for x in os.environ["PLAN"].split(","))
    if "--gtest_list_tests" in sys.argv:
        suites = {}
        for n in plan:
            suites.setdefault(n.split(".")[0], []).append(n.split(".")[1])
        for s, cas in suites.items():
            print(s + ".")
            for c in cas:
                print("  " + c)
        sys.exit(0)
    noms = list(plan)
    for a in sys.argv[1:]:
        if a.startswith("--gtest_filter="):
            noms = [n for n in noms if n in a[15:].split(":")]
    with open(os.path.join(dossier, "runs.txt"), "a") as f:
        f.write(" ".join(noms) + "\\n")
    def fois(n):
        p = os.path.join(dossier, n + ".fois")
        k = int(open(p).read()) if os.path.exists(p) else 0
        open(p, "w").write(str(k + 1))
        return k
    resultats = []
    for n in noms:
        print("[ RUN      ] " + n, flush=True)
        b, k = plan[n], fois(n)
        if b == "crash2" or (b == "crash" and k == 0):
            print("==1==ERROR: AddressSanitizer: SEGV", flush=True)
            os._exit(134)
        if b == "fails" or (b == "fails1" and k == 0):
            print("x.cpp:1: Failure\\nExpected: 1", flush=True)
            print("[  FAILED  ] %s (3 ms)" % n, flush=True)
            resultats.append((n, "x.cpp:1"))
        elif b == "race1" and k == 0:
            print("WARNING: ThreadSanitizer: data race (pid=1)", flush=True)
            print("[  FAILED  ] %s (3 ms)" % n, flush=True)
            resultats.append((n, "ThreadSanitizer: 1 report(s) during this case"))
        else:
            print("[       OK ] %s (%d ms)" % (n, 1000 * len(n)), flush=True)
            resultats.append((n, None))
    xml = [a[19:] for a in sys.argv if a.startswith("--gtest_output=xml:")]
    with open(xml[0], "w") as f:
        f.write('<testsuites>')
        for n, echec in resultats:
            f.write('<testcase classname="%s" name="%s" status="run">%s</testcase>' % (
                n.split(".")[0], n.split(".")[1],
                '<failure message="%s"/>' % echec if echec else ""))
        f.write('</testsuites>')
    fin = any(plan[n] == "exit1" and fois(n + ".fin") == 0 for n in noms)
    sys.exit(1 if fin or any(echec for _, echec in resultats) else 0)
    """)


class Runner(unittest.TestCase):
    def setUp(self):
        self.dossier = tempfile.TemporaryDirectory()
        self.faux = os.path.join(self.dossier.name, "faux.py")
        with open(self.faux, "w") as f:
            f.write("#!" + sys.executable + "\n" + FAUX)
        os.chmod(self.faux, 0o755)

    def tearDown(self):
        self.dossier.cleanup()

    def lance(self, plan, journal="build/essais", *options):
        journal = os.path.join(self.dossier.name, journal)
        statut = subprocess.run(
            [sys.executable, os.path.join(SCRIPTS, "essais.py"), "lance", "--journal", journal,
             "--nom", "e", *options, "--", self.faux],
            env=dict(os.environ, PLAN=plan), capture_output=True).returncode
        with open(os.path.join(journal, "e.json"), encoding="utf-8") as f:
            return statut, json.load(f)

    def bilan(self, *arguments):
        p = subprocess.run([sys.executable, os.path.join(SCRIPTS, "essais.py"), "bilan",
                            *arguments], capture_output=True, text=True)
        return p.returncode, p.stdout

    def runs(self):
        with open(os.path.join(self.dossier.name, "runs.txt")) as f:
            return [l.split() for l in f.read().splitlines()]

    def test_a_run_cut_short_is_followed_by_one_of_the_cases_it_had_not_reported(self):
        statut, b = self.lance("A.un=ok,A.deux=crash,B.trois=ok")
        self.assertEqual(statut, 0)
        self.assertEqual(self.runs(), [["A.un", "A.deux", "B.trois"], ["A.deux", "B.trois"]])
        self.assertEqual(b["reussis"], ["A.deux", "A.un", "B.trois"])
        self.assertIn("the run ended with status 134 during A.deux", b["echecs_une_fois"]["A.deux"])
        self.assertIn("AddressSanitizer", b["echecs_une_fois"]["A.deux"])
        statut, texte = self.bilan("--journal", os.path.join(self.dossier.name, "build/essais"))
        self.assertEqual(statut, 0)
        self.assertIn("=== passed on its second run", texte)
        self.assertTrue(texte.endswith("3 passed, 0 failed\n"), texte)

    def test_the_cases_after_one_that_ends_both_runs_did_not_run_and_count_as_failed(self):
        statut, b = self.lance("A.un=ok,A.deux=crash2,B.trois=ok,B.quatre=ok")
        self.assertEqual(statut, 1)
        self.assertEqual(list(b["echecs"]), ["A.deux"])
        self.assertEqual(b["non_executes"], ["B.trois", "B.quatre"])
        statut, texte = self.bilan("--journal", os.path.join(self.dossier.name, "build/essais"),
                                   "e", "absente")
        self.assertEqual(statut, 1)
        self.assertIn("=== not run (counted as failed)\n  B.quatre\n  B.trois\n", texte)
        self.assertTrue(texte.endswith("1 passed, 4 failed\n"), texte)

    def test_a_case_that_needed_its_second_run_in_both_builds_fails(self):
        self.lance("A.un=ok,A.deux=fails1", "release/essais")
        for n in ("un", "deux"):
            os.unlink(os.path.join(self.dossier.name, f"A.{n}.fois"))
        statut, b = self.lance("A.un=ok,A.deux=fails1", "asan/essais")
        self.assertEqual(statut, 0)
        self.assertEqual(self.runs()[-1], ["A.deux"])  # alone
        seul = self.bilan("--journal", os.path.join(self.dossier.name, "asan/essais"))
        self.assertEqual(seul[0], 0)
        statut, texte = self.bilan("--journal", os.path.join(self.dossier.name, "asan/essais"),
                                   "--autre", os.path.join(self.dossier.name, "release/essais"))
        self.assertEqual(statut, 1)
        self.assertIn("  A.deux\n      needed its second run in both builds", texte)
        self.assertTrue(texte.endswith("1 passed, 1 failed\n"), texte)
        # The summary kept the durations by which the next run cuts its parts.
        with open(os.path.join(self.dossier.name, "asan", "durees_essais.json")) as f:
            self.assertEqual(json.load(f), {"faux.py": {"A.un": 4.0, "A.deux": 6.0}})

    def test_a_sanitizer_report_fails_without_a_second_run(self):
        # A ThreadSanitizer report in a case: that case fails, and is not run again.
        statut, b = self.lance("A.un=ok,A.deux=race1")
        self.assertEqual(statut, 1)
        self.assertEqual(self.runs(), [["A.un", "A.deux"]])
        self.assertEqual(list(b["echecs"]), ["A.deux"])
        self.assertIn("ThreadSanitizer", b["echecs"]["A.deux"])
        # A failed status after cases that all passed: the entry fails.
        os.unlink(os.path.join(self.dossier.name, "runs.txt"))
        statut, b = self.lance("A.un=ok,A.trois=exit1", "autre/essais")
        self.assertEqual(statut, 1)
        self.assertEqual(self.runs(), [["A.un", "A.trois"]])
        self.assertEqual(list(b["echecs"]), ["e (whole entry)"])
        self.assertIn("status 1 after its cases passed", b["echecs"]["e (whole entry)"])

    def test_the_parts_hold_every_case_once_in_order_and_share_the_cost(self):
        cas = [f"S.c{i}" for i in range(10)]
        durees = {c: 1.0 for c in cas}
        durees["S.c3"] = 30.0
        tables = [
            ({}, 3, False, [3, 4, 3]),
            (durees, 3, False, [3, 1, 6]),       # the long case alone
            ({}, 12, False, [1] * 10 + [0, 0]),
            (durees, 3, True, [1, 5, 4]),        # the long case dealt out first, alone
        ]
        for d, parts, alternance, tailles in tables:
            with self.subTest(parts=parts, alternance=alternance, durees=len(d)):
                p = [essais.part(cas, parts, k, alternance, d) for k in range(1, parts + 1)]
                self.assertEqual([len(x) for x in p], tailles)
                self.assertEqual(sorted(sum(p, [])), sorted(cas))
                if not alternance:
                    self.assertEqual(sum(p, []), cas)
        self.assertEqual(essais.part(cas, 3, 1, True, durees), ["S.c3"])
        self.assertEqual(essais.part(cas, 3, 2, False, durees), ["S.c3"])
        # A case the durations do not know costs the median of those they know.
        self.assertEqual(essais.part(cas, 2, 1, False, {"S.c0": 30.0, "S.c1": 30.0, "S.c9": 1.0}),
                         cas[:5])


if __name__ == "__main__":
    unittest.main()
