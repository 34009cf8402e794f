#!/usr/bin/env python3
"""Writes the seed inputs of fuzz/corpus/ from the tests' own cases.

The targets read their settings from the end of an input (one byte each) and their texts from its
start (a text that the target cuts with a backslash, written "\\\\" inside it, ends at "\\" and one
more character): the seeds are laid out the same way. Run it again after changing the tests'
cases; it replaces the seeds it wrote.
"""
import hashlib
import pathlib
import re
import struct

racine = pathlib.Path(__file__).resolve().parent.parent
corpus = racine / "fuzz" / "corpus"


def ecrit(cible, graines):
    dossier = corpus / cible
    dossier.mkdir(parents=True, exist_ok=True)
    for ancien in dossier.glob("graine-*"):
        ancien.unlink()
    for octets in dict.fromkeys(graines):
        nom = "graine-" + hashlib.sha1(octets).hexdigest()[:16]
        (dossier / nom).write_bytes(octets)


def texte_coupe(octets):
    return octets.replace(b"\\", b"\\\\") + b"\\!"


def litteral_c(s):
    """The value of a C++ U"..." literal body."""
    sortie, i = [], 0
    while i < len(s):
        c = s[i]
        if c != "\\":
            sortie.append(c)
            i += 1
            continue
        e = s[i + 1]
        if e in "uU":
            n = 4 if e == "u" else 8
            sortie.append(chr(int(s[i + 2:i + 2 + n], 16)))
            i += 2 + n
        elif e == "x":
            m = re.match(r"[0-9A-Fa-f]+", s[i + 2:])
            sortie.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
        else:
            sortie.append({"t": "\t", "n": "\n", "r": "\r", "0": "\0"}.get(e, e))
            i += 2
    return "".join(sortie)


# The symbology codes: 1 to the number of the last enumerator of the symbology table's header.
symbologies = (racine / "src" / "transcription" / "symbologies.h").read_text()
nom_derniere = re.search(r"derniere_symbologie = symbologie::(\w+);", symbologies).group(1)
derniere = int(re.search(r"\b" + nom_derniere + r" = (\d+),", symbologies).group(1))

# Worked cases of the transcription tests: {code, U"value", ...
cas = []
for fichier in sorted((racine / "tests" / "transcription").rglob("*.cpp")):
    for code, valeur in re.findall(r'\{(\d+), U"((?:[^"\\]|\\.)*)"', fichier.read_text()):
        if 1 <= int(code) <= derniere:
            try:
                cas.append((int(code), litteral_c(valeur)))
            except (ValueError, AttributeError):
                pass
speciales = {3: b"*", 14: b"AB", 19: b"7", 20: b"978"}

# transcripteur: special options, value | erreurs simplifiees, vierge, controle, reserves, code
ecrit("transcripteur",
      [texte_coupe(speciales.get(c, b"")) + v.encode() + bytes([1, 0, k % 2, k % 2, c])
       for k, (c, v) in enumerate(cas)])
# code128: value | reserves, code (index in 8, 9, 10, 11, 12, 23)
indices = {8: 0, 9: 1, 10: 2, 11: 3, 12: 4, 23: 5}
ecrit("code128", [v.encode() + bytes([k % 2, indices[c]])
                  for k, (c, v) in enumerate(cas) if c in indices])
# gs1: special options, value | reserves, digits, identifier (two bytes)
ecrit("gs1", [texte_coupe(b"") + v.encode() + bytes([k % 2, 3, 0, 12])
              for k, (c, v) in enumerate(cas) if c == 12])

# fichier_recu: instruction files, messages and states, as the server tests write them.
recus = [b"\xa7Quorvine\r\n12\r\nP0110\r\n123456789012",
         b"\xa7Quorvine\n7\nP0110\na\r\nb", b"\xa7Quorvine\r7\rP0110\r\na",
         b"\xa4Quorvine\r7\rP0110\r\x8e\xa4", b"\xa7Quorvine\n1\nP1419bd\nv",
         b"\xa7Quorvine\n12\nP0110\n", b"\xa7Quorvine\n0\nP0110\nv", b"\xa7Quorvine",
         b"QuorvineMont", b"QuorvineErreun texte", b"QuorvineEtat\xc3\xa9tat", b"QuorvineQuit",
         b"\0" * 8,
         b'<?xml version="1.0" encoding="UTF-8"?><quorvine><main_numero_codage>3'
         b"</main_numero_codage></quorvine>"]
for encodage in ("utf-8", "utf-16-le", "utf-16-be"):
    for fin in ("\n", "\r\n", "\u2028"):
        texte = fin.join(["\u00a7Quorvine", "5", "P0810", "ABC", "\u00a7\u00a71x"])
        recus.append(texte.encode(encodage))
        recus.append("\ufeff".encode(encodage) + texte.encode(encodage))
ecrit("fichier_recu", recus)

# mot_parametre: word | pzn, isbn, codabar, start-stop, controle, reserves, code
hors_table = b"P%02d10" % (derniere + 1)  # the symbology past the last one
mots = [b"P0110", b"P0311*", b"P1401bd", b"P2010", b"P2000979", b"P19008", b"P0112",
        b"P0119x", b"P011", b"p0110", b"P0010", hors_table, b"PA110", b"P0120", b""]
ecrit("mot_parametre", [m + bytes([k % 2, k % 3, k % 6, k % 2, 1, 0, k]) for k, m in enumerate(mots)])


def record(*champs, taille=288):
    octets = b"".join(struct.pack(">q", c) for c in champs)
    return octets + b"\0" * (taille - len(octets))


ecrit("preferences_serveur",
      [record(5, 0, 5, 0, 0), record(3, 3, 99, 0, 1), record(2, 1, -1, 0, 7), record(4, 0, 5, 0, 0),
       record(1, 2, 10, 0, 1, taille=296), record(5, 0, 5, 0, 0, taille=287)])

# document_parametres: document | 1 (a document from outside)
documents = [b'<?xml version="1.0" encoding="UTF-8"?><quorvine><main_numero_codage>3'
             b"</main_numero_codage><options_cb_reserves>True</options_cb_reserves>"
             b"<vide/><texte>a&#13;b</texte>"
             b'<brut codage="base64">AQI=</brut></quorvine>',
             b'<?xml version="1.0" encoding="UTF-8"?><autre><a>1</a></autre>',
             b'<?xml version="1.0" encoding="UTF-8"?><quorvine></quorvine>',
             b"<quorvine><a>1</a><a>2</a>\n  <b>x</b></quorvine>",
             # Names beyond ASCII, one that the reader refuses (U+0132): read as damaged.
             '<?xml version="1.0" encoding="UTF-8"?><quorvine><été>1</été><ĳ_\u0301>2</ĳ_\u0301>'
             '<\u0132>3</\u0132><x\u00b7\U00010000>4</x\u00b7\U00010000></quorvine>'.encode()]
ecrit("document_parametres", [d + b"\x01" for d in documents] +
      [texte_coupe(b"main_numero_codage") + texte_coupe(b"3") + b"\x00\x00\x00"])

# fichier_donnees: content | buffer capacity (3, 16, 17, 64, 100, 4096, the program's), form
# read (0 fields, 1 display rows, 2 fields of plain lines left as bytes), output delimiter,
# delimiter, encoding name, 1 (reading)
donnees = [b'a;b;c\r\n"x;y";"z""w"\r\n;;\n', b'\xef\xbb\xbfa\tb\n"c\nd"\te',
           "a|b\u2028c|d".encode("utf-16-le"), b'"non ferm\xe9', b"\xff\xfea\0;\0b\0"]
graines_donnees = [d + bytes([k + 1, k % 2, 2, 2 if k != 1 else 1, k % 5, 1])
                   for k, d in enumerate(donnees)]
# A round trip: texts | buffer capacity, always quoted, delimiter, line end, form, 0 (round trip)
graines_donnees += [texte_coupe(b"a;b") + texte_coupe(b"c\"d") + bytes([1, 1, 0, 2, 0, 0])]
# Records that cross the reader's buffer, here of 16, 17, 64 or 100 bytes, many times: a record
# longer than the buffer, and a quoted field (with a doubled quote and a line end inside) that
# begins before a buffer's end and ends some buffers later; by each form read, and in UTF-16 with
# units and the CR LF pair cut in two by a buffer of an odd size.
long_enregistrement = b"x" * 300 + b";y;z\r\n" + b"v" * 40 + b";" + b"w" * 40 + b"\r\nfin;1\r\n"
long_guillemets = (b"a;b;c\n" * 7 + b'"' + b"q" * 30 + b'""' + b"r" * 140 + b'\r\nsuite"' +
                   b";w\nfin;2\n")
for forme in range(3):
    graines_donnees += [long_enregistrement + bytes([1 + forme, forme, 2, 2, 2, 1]),
                        long_guillemets + bytes([2 + forme, forme, 2, 2, 2, 1])]
graines_donnees += [long_guillemets.replace(b";", b"\t") + bytes([2, 0, 1, 1, 0, 1]),
                    long_guillemets.decode().encode("utf-16-le") + bytes([2, 0, 2, 2, 3, 1]),
                    long_enregistrement.decode().encode("utf-16-be") + bytes([0, 1, 2, 2, 4, 1])]
ecrit("fichier_donnees", graines_donnees)

# ligne_de_commande: arguments separated by zero bytes
lignes = [["-s", "U8", "10", "P0110", "123456789012"], ["-s", "U16B", "1310", "P0810", "A\u00a732B"],
          ["-f", "7", "WL1", "13", "P1001", "ABC", "\u00a7"], ["-c", "P0311*", "CODE39"],
          ["-p", "/un dossier/fichier.txt"], ["/a b/c.txt"], ["\"-x\"", "a` b"], ["-s", "U8", "10"],
          ["-s", "XX", "10", "P0110", "1"], ["-f", "0", "U8", "10", "P0110", "1"]]
ecrit("ligne_de_commande", [b"\0".join(a.encode() for a in l) for l in lignes])
