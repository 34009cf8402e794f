#!/usr/bin/env python3
"""Checks that every source file of src/ compiles on its own.

The builds compile their files in unity batches and with precompiled Qt headers, which hide a
file that uses a name without including its header (another file of its batch, or the
precompiled header, included it first). This check reads a build's compile_commands.json, takes
each batch's command apart into one command per file of src/ it holds, without the precompiled
header, and runs the compiler on each file alone with -fsyntax-only, as many at a time as the
processors it may run on (--jobs). It prints each file that does not compile with the compiler's
first lines, and fails when there is one.

    scripts/sources_seules.py BUILD_FOLDER [--jobs N]
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = os.path.join(RACINE, "src") + os.sep
INCLUSION = re.compile(r'^#include "([^"]+)"', re.M)


def sans_entete_precompile(args):
    """The command without the precompiled header's options (GCC's and clang's forms)."""
    sortie = []
    i = 0
    while i < len(args):
        a = args[i]
        if a in ("-include", "-include-pch") and i + 1 < len(args) and "cmake_pch" in args[i + 1]:
            i += 2
            continue
        if a == "-Xclang" and i + 1 < len(args) and args[i + 1] in ("-include", "-include-pch"):
            i += 4  # -Xclang -include-pch -Xclang <file>
            continue
        if a == "-Winvalid-pch":
            i += 1
            continue
        sortie.append(a)
        i += 1
    return sortie


def commandes(dossier):
    """(source, command) for each file of src/ that the build compiles."""
    with open(os.path.join(dossier, "compile_commands.json"), encoding="utf-8") as f:
        entrees = json.load(f)
    vues = {}
    for e in entrees:
        args = e["arguments"] if "arguments" in e else shlex.split(e["command"])
        fichier = e["file"]
        if "/Unity/unity_" in fichier:
            with open(fichier, encoding="utf-8") as f:
                membres = INCLUSION.findall(f.read())
        else:
            membres = [fichier]
        args = sans_entete_precompile(args)
        o = args.index("-o")
        args = args[:o] + args[o + 2:]
        c = args.index("-c")
        for m in membres:
            m = os.path.normpath(m)
            if m.startswith(SOURCES) and m not in vues:
                vues[m] = (e["directory"], args[:c] + ["-fsyntax-only", m])
    return vues


def compile_seul(source, repertoire, args):
    r = subprocess.run(args, cwd=repertoire, capture_output=True, text=True, errors="replace")
    return source, r.returncode, r.stderr


def main():
    p = argparse.ArgumentParser()
    p.add_argument("dossier")
    p.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    args = p.parse_args()
    vues = commandes(args.dossier)
    if not vues:
        print(f"sources_seules: no file of src/ in {args.dossier}/compile_commands.json")
        return 1
    echecs = []
    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as ex:
        travaux = [ex.submit(compile_seul, s, d, a) for s, (d, a) in sorted(vues.items())]
        for t in travaux:
            source, code, erreurs = t.result()
            if code != 0:
                echecs.append(source)
                lignes = erreurs.splitlines()
                print(f"--- {os.path.relpath(source, RACINE)} does not compile on its own:")
                print("\n".join(lignes[:20]))
    print(f"{len(vues) - len(echecs)} of {len(vues)} files of src/ compile on their own")
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
