#!/usr/bin/python3
"""Generates the barcode fonts of Quorvine, one TrueType file per catalogue font.

    /usr/bin/python3 genere_polices.py DOSSIER OCRB.otf

writes DOSSIER/NOM.ttf for every font of the catalogue (C128T24A, EanT36L, ...), drawing the
legends with the OCR-B typeface OCRB.otf (Debian package fonts-ocr-b). The family name of each
font is its catalogue name. The same sources always give byte-identical files.

How the fonts are drawn
-----------------------
Each code point that the transcription emits for a family is one piece of the symbol: the
bars and spaces of a symbol character, a guard, a start or stop character, a quiet zone, an
add-on piece or a human-readable digit. The bar and space widths are those of the public
standards (motifs.py), counted in modules.

Horizontal scale. Each font has its own units per em, chosen so that one module is a whole
number of font units and, at the font's nominal body size, exactly:
  - 4 printer dots at 300 dpi for the EAN and UPC families (13.33 mils),
  - 3 printer dots at 300 dpi for the other one-dimensional families (10 mils),
  - 0.25, 0.30, 0.40, 0.50, 0.60 and 1.00 mm for the GS1-128 fonts 56, 57, 58, 59, 60 and 90,
  - a third of the nominal size in mils for the ITF 14 fonts (40 mils at 120 points).
Wide elements are 3 modules (2.5 for ITF 14, 2 for MSI). Every glyph is a whole number of
modules wide, so that at a whole number of dots a module every bar edge falls on a dot.

Vertical scale. The bars fill the body: one line of barcode is one body size high. The
GS1-128 fonts 56 to 60 are 20 mm high at their own size; the ITF 14 fonts have the heights
of the ITF 14 ladder (41.4 mm at 120 points), bearer bars of 4.7 mm included. The upright
bearer bars that close the frame at each end (in "<" and ">") are as wide as the horizontal
ones are thick, to the nearest width that keeps their glyph a whole number of modules.

Rendering. The fonts carry no glyph instructions, only a control value program that marks
them as hinted (so that FreeType does not run its auto-hinter over them) and a 'gasp' table
that asks for smoothing without grid-fitting: drawn with hinting on or off, the outlines
stay where they are.

Legends (the fonts whose letter is not N). The human-readable text is drawn under the bars
in OCR-B, the typeface of the human-readable digits of EAN and UPC, centred under the bars of
its symbol character; the data bars stop above the text, the EAN and UPC guard bars (and the
UPC-A first and last digits inside the guards) go 5 modules further down. EAN and UPC add-on
digits carry their text above the bars. The EAN leading digit is printed in the left quiet
zone, next to the guard, the UPC-A and UPC-E digits outside the guards in their 9-module quiet
zones, and the quiet-zone glyphs of the EAN fonts show the "<" and ">" quiet-zone marks.

The OCR-B outlines are cubic; they are scaled, then turned into TrueType quadratic curves
(within one font unit) and reversed to the TrueType direction. The legend height is the height
of the OCR-B digits above the base line, in modules: 8 for the EAN standard legend, 6 for the
reduced one ("R") and 9 for the reinforced one ("G"), whose strokes are also made 0.4 module
heavier by overlaying four copies of each outline shifted 0.2 module left, right, up and down;
7 for Code 39, Codabar, 2 of 5 and MSI; 6 for Code 128; the UPC digits outside the guards are
three quarters of the legend height. The base line lies 0.5 module above the bottom of the
text band, plus room for descenders (a sixth of the legend height, two for Code 128 set B,
none for EAN and UPC); bars over a text begin 1 module above its digits. The characters keep their
OCR-B spacing; a text wider than its glyph less 0.3 module on each side is narrowed to fit.
A character whose descender would go below the text band (the Code 128 "_") is raised just
enough to stay inside it.

Glyphs that no standard fixes
-----------------------------
- The lone digit of Code S and CIP HR (an odd digit left after the interleaved pairs) is drawn
  as the five bars of its 2 of 5 pattern, each followed by a narrow space.
- In the non-legend EAN fonts the leading-set glyph (the EAN 13 leading digit without quiet
  zones) has no width and the plain digit glyph is the 11-module left quiet zone.
- Codabar "a" to "d", Code 39 "#" and the Code 128 function, start, stop and check glyphs
  carry no text.
"""

import math
import sys
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampSinceEpoch
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables.ttProgram import Program

import motifs

# (family prefix, style letter, nominal sizes), in the catalogue's order. The program's catalogue
# (src/fonts/catalogue_polices.cpp, from the fonts of the symbology table) names the same fonts:
# the font library's tests check that it holds every font of that catalogue and no other.
CATALOGUE = [
    ('C128T', 'A', [24, 30, 36, 48, 60, 72, 84]),
    ('C128T', 'B', [24, 30, 36, 48, 60, 72, 84]),
    ('C128T', 'C', [24, 30, 36, 48, 60, 72, 84]),
    ('C128T', 'N', [12, 18, 24, 36, 48, 60, 72]),
    ('Ean128T', 'N', [56, 57, 58, 59, 60, 90]),
    ('C39T', 'L', [24, 30, 36, 48, 60, 72, 84]),
    ('C39T', 'N', [12, 18, 24, 36, 48, 60, 72]),
    ('CodT', 'L', [24, 30, 36, 48, 60, 72, 84]),
    ('CodT', 'N', [12, 18, 24, 36, 48, 60, 72]),
    ('E25T', 'L', [24, 30, 36, 48, 60, 72, 84]),
    ('E25T', 'N', [12, 18, 24, 36, 48, 60, 72]),
    ('ItfT', 'N', [75, 84, 96, 108, 120, 132, 144]),
    ('S25T', 'L', [24, 30, 36, 48, 60, 72, 84]),
    ('S25T', 'N', [12, 18, 24, 36, 48, 60, 72]),
    ('EanT', 'G', [30, 36, 48, 60, 72, 84]),
    ('EanT', 'L', [30, 36, 48, 60, 72, 84]),
    ('EanT', 'N', [18, 24, 36, 48, 60, 72]),
    ('EanT', 'R', [30, 36, 48, 60, 72, 84]),
    ('MsiT', 'L', [24, 30, 36, 48, 60, 72, 84]),
    ('MsiT', 'N', [12, 18, 24, 36, 48, 60, 72]),
    ('UpcT', 'L', [30, 36, 48, 60, 72, 84]),
]

MM_PAR_POINT = Fraction(254, 720)
GS1_128_MODULE_MM = {56: Fraction(1, 4), 57: Fraction(3, 10), 58: Fraction(2, 5),
                     59: Fraction(1, 2), 60: Fraction(3, 5), 90: Fraction(1)}
GS1_128_HAUTEUR_MM = Fraction(20)           # fonts 56 to 60; font 90 fills its body
ITF14_HAUTEUR_MM = {75: '29.4', 84: '31.9', 96: '35', 108: '38.3', 120: '41.4',
                    132: '44.6', 144: '47.8'}
ITF14_BARRES_MM_A_120 = Fraction(32)        # bar height at 100 % (120 points)
ITF14_ZONE_CLAIRE = 11                      # modules between the bearer frame and the bars

GASP_GRIS = 0x0002                  # 'gasp' flags: smoothing, and its symmetric form
GASP_LISSAGE_SYMETRIQUE = 0x0008

HORODATAGE = timestampSinceEpoch(1704067200)  # fixed, so that builds are reproducible


@dataclass
class StyleLegende:
    hauteur: float          # height of the digits above the base line, modules
    descente: float = 1.0   # room under the base line, in sixths of the height
    gras: float = 0.0       # extra stroke weight, modules


class OcrB:
    """The OCR-B outlines that the legends are drawn with."""

    def __init__(self, chemin):
        self._police = TTFont(chemin)
        self._glyphes = self._police.getGlyphSet()
        self._cmap = self._police.getBestCmap()
        self._bornes = {}
        self.hauteur = max(self.bornes(c)[3] for c in '0123456789')

    def _glyphe(self, caractere):
        nom = self._cmap.get(ord(caractere))
        if nom is None:
            raise ValueError('the OCR-B typeface has no glyph for %r' % caractere)
        return self._glyphes[nom]

    def avance(self, caractere):
        return self._glyphe(caractere).width

    def bornes(self, caractere):
        """(x min, y min, x max, y max) of the ink, None for a blank."""
        if caractere not in self._bornes:
            pen = BoundsPen(self._glyphes)
            self._glyphe(caractere).draw(pen)
            self._bornes[caractere] = pen.bounds
        return self._bornes[caractere]

    def dessine(self, caractere, pen):
        self._glyphe(caractere).draw(pen)


@dataclass
class Piece:
    """One glyph: its runs of dark and light modules and what it shows."""
    runs: list                              # [(dark, width in modules[, vertical kind])]
    hauteur: str = 'donnees'                # vertical kind of its bars
    texte: str = None
    place: str = 'bas'                      # 'bas': text under the bars, 'haut': above them
    zone_texte: tuple = None                # (x0, x1) in modules; default: the whole glyph
    echelle_texte: float = 1.0

    @property
    def largeur(self):
        return sum(r[1] for r in self.runs)


def motif(runs, **options):
    return Piece(list(runs), **options)


def vide(largeur, **options):
    return Piece([(False, largeur)] if largeur else [], **options)


# ---- layouts: code point -> piece, per family ---------------------------------------------

def mac_roman(position):
    return bytes([position]).decode('mac_roman')


def disposition_ean(lettre):
    legende = lettre != 'N'
    pieces = {}
    for d in range(10):
        chiffre = str(d)
        pieces[chiffre] = vide(11, texte=chiffre if legende else None, zone_texte=(3, 10))
        meneur = chr(ord(chiffre) - 13 if d < 4 else ord(chiffre) - 12)
        pieces[meneur] = vide(11, texte=chiffre, zone_texte=(3, 10)) if legende else vide(0)
        for decalage, jeu in ((17, motifs.EAN_A), (27, motifs.EAN_B), (37, motifs.EAN_C)):
            pieces[chr(ord(chiffre) + decalage)] = motif(
                motifs.modules_en_largeurs(jeu[d]), texte=chiffre)
        for decalage, jeu in ((49, motifs.EAN_A), (59, motifs.EAN_B)):
            pieces[chr(ord(chiffre) + decalage)] = motif(
                motifs.modules_en_largeurs(jeu[d]), hauteur='addon', texte=chiffre, place='haut')
    pieces[':'] = motif(motifs.modules_en_largeurs(motifs.EAN_GARDE_NORMALE), hauteur='garde')
    pieces['='] = motif(motifs.modules_en_largeurs(motifs.EAN_GARDE_CENTRALE), hauteur='garde')
    pieces['<'] = vide(7, texte='<' if legende else None)
    pieces['>'] = vide(7, texte='>' if legende else None)
    pieces['?'] = motif([(False, 7)] + motifs.modules_en_largeurs(motifs.ADDON_DEBUT),
                        hauteur='addon')
    pieces['@'] = motif(motifs.modules_en_largeurs(motifs.ADDON_SEPARATEUR), hauteur='addon')
    pieces[';'] = vide(5, texte='>' if legende else None, place='haut')
    return pieces


def disposition_upc(lettre):
    pieces = disposition_ean(lettre)
    for d in range(10):
        chiffre = str(d)
        pieces[chiffre] = vide(9, texte=chiffre, echelle_texte=0.75)
        meneur = chr(ord(chiffre) - 13 if d < 4 else ord(chiffre) - 12)
        pieces[meneur] = motif(motifs.modules_en_largeurs(motifs.EAN_A[d]), hauteur='garde')
        pieces[chr(ord(chiffre) + 69)] = motif(motifs.modules_en_largeurs(motifs.EAN_C[d]),
                                               hauteur='garde')
    pieces['.'] = motif(motifs.modules_en_largeurs(motifs.EAN_GARDE_NORMALE), hauteur='garde')
    pieces['/'] = motif(motifs.modules_en_largeurs(motifs.UPCE_GARDE_FINALE), hauteur='garde')
    # The human-readable check digit before the add-on already gives 9 light modules.
    pieces['?'] = motif([(False, 1)] + motifs.modules_en_largeurs(motifs.ADDON_DEBUT),
                        hauteur='addon')
    del pieces['<'], pieces['>']
    return pieces


def glyphe_code128(valeur):
    if 1 <= valeur <= 94 and valeur not in (2, 7):
        return chr(valeur + 32)
    speciaux = {0: 139, 2: 142, 7: 143, 95: 140, 96: 128, 97: 129, 98: 130, 99: 131,
                100: 132, 101: 133, 102: 134, 103: 135, 104: 136, 105: 137, 106: 138}
    return mac_roman(speciaux[valeur])


def legende_code128(valeur, lettre):
    if lettre == 'A' and 1 <= valeur <= 63:
        return chr(valeur + 32)
    if lettre == 'B' and 1 <= valeur <= 94:
        return chr(valeur + 32)
    if lettre == 'C' and valeur <= 99:
        return '%02d' % valeur
    return None


def disposition_code128(lettre):
    pieces = {}
    for valeur, largeurs in enumerate(motifs.CODE128):
        pieces[glyphe_code128(valeur)] = motif(
            motifs.largeurs_alternees([int(w) for w in largeurs]),
            texte=legende_code128(valeur, lettre))
    pieces[mac_roman(141)] = vide(motifs.CODE128_QUIET_ZONE)
    for barre in range(1, 5):
        for espace in range(1, 5):
            pieces[mac_roman(144 + 4 * (barre - 1) + (espace - 1))] = motif(
                [(True, barre), (False, espace)])
    for d in range(10):
        pieces[mac_roman(230 + d)] = motif(
            motifs.largeurs_alternees([int(w) for w in motifs.CODE128[16 + d]]),
            texte=str(d) if lettre != 'N' else None)
    return pieces


def avec_espace(runs):
    return runs + [(False, 1)]


def disposition_code39(lettre):
    legende = lettre != 'N'
    pieces = {}
    for caractere, elements in motifs.CODE39.items():
        runs = avec_espace(motifs.large_etroit(elements, 3))
        if caractere == ' ':
            pieces['_'] = motif(runs)
        else:
            pieces[caractere] = motif(runs, texte=caractere if legende else None)
    pieces['#'] = motif(pieces['*'].runs)
    pieces['<'] = vide(10)
    pieces['>'] = vide(10)
    return pieces


def disposition_codabar(lettre):
    legende = lettre != 'N'
    pieces = {}
    for caractere, elements in motifs.CODABAR.items():
        runs = avec_espace(motifs.large_etroit(elements, 3))
        pieces[caractere] = motif(runs, texte=caractere if legende else None)
        if caractere.isalpha():
            pieces[caractere.lower()] = motif(runs)
    pieces['<'] = vide(10)
    pieces['>'] = vide(10)
    return pieces


def barres_2de5(d):
    """The five bars of a 2 of 5 digit, each followed by a narrow space."""
    runs = []
    for e in motifs.DEUX_DE_CINQ[d]:
        runs += [(True, 3 if e == '1' else 1), (False, 1)]
    return runs


def disposition_2de5(lettre):
    """Code 2/5 non entrelacé: every digit is five bars, each followed by a narrow space."""
    legende = lettre != 'N'
    pieces = {}
    for d in range(10):
        pieces[str(d)] = motif(barres_2de5(d), texte=str(d) if legende else None)
    pieces['<'] = motif([(True, 3), (False, 1), (True, 3), (False, 1), (True, 1), (False, 1)])
    pieces['>'] = motif([(True, 3), (False, 1), (True, 1), (False, 1), (True, 3)])
    pieces[mac_roman(141)] = vide(10)
    return pieces


def glyphe_paire(n):
    if n == 1:
        return chr(224)
    if n == 6:
        return chr(226)
    if n == 27:
        return chr(61)
    if n >= 92:
        return chr([196, 197, 199, 201, 209, 214, 220, 225][n - 92])
    return chr(33 + n) if n < 27 else chr(35 + n)


def runs_paire(d1, d2, large):
    runs = []
    for b, s in zip(motifs.DEUX_DE_CINQ[d1], motifs.DEUX_DE_CINQ[d2]):
        runs += [(True, large if b == '1' else 1), (False, large if s == '1' else 1)]
    return runs


def disposition_entrelace(lettre):
    legende = lettre != 'N'
    pieces = {}
    for n in range(100):
        pieces[glyphe_paire(n)] = motif(runs_paire(n // 10, n % 10, 3),
                                        texte='%02d' % n if legende else None)
    for d, code in enumerate([233, 232, 234, 235, 237, 236, 238, 239, 241, 243]):
        pieces[chr(code)] = motif(barres_2de5(d), texte=str(d) if legende else None)
    pieces['<'] = motif([(True, 1), (False, 1), (True, 1), (False, 1)])
    pieces['>'] = motif([(True, 3), (False, 1), (True, 1)])
    pieces[mac_roman(141)] = vide(10)
    return pieces


def disposition_itf(_lettre):
    pieces = {}
    for n in range(100):
        pieces[glyphe_paire(n)] = motif(runs_paire(n // 10, n % 10, 2.5), hauteur='itf')
    pieces['<'] = motif([(True, 0, 'cadre'), (False, ITF14_ZONE_CLAIRE), (True, 1), (False, 1),
                         (True, 1), (False, 1)], hauteur='itf')
    pieces['>'] = motif([(True, 2.5), (False, 1), (True, 1), (False, ITF14_ZONE_CLAIRE),
                         (True, 0, 'cadre')], hauteur='itf')
    return pieces


def disposition_msi(lettre):
    legende = lettre != 'N'
    pieces = {}
    for d in range(10):
        runs = []
        for bit in format(d, '04b'):
            runs += [(True, 2), (False, 1)] if bit == '1' else [(True, 1), (False, 2)]
        pieces[str(d)] = motif(runs, texte=str(d) if legende else None)
    pieces['<'] = motif([(True, 2), (False, 1)])
    pieces['>'] = motif([(True, 1), (False, 2), (True, 1)])
    pieces[mac_roman(141)] = vide(12)
    return pieces


FAMILLES = {
    'C128T': disposition_code128, 'Ean128T': disposition_code128, 'C39T': disposition_code39,
    'CodT': disposition_codabar, 'E25T': disposition_entrelace, 'ItfT': disposition_itf,
    'S25T': disposition_2de5, 'EanT': disposition_ean, 'MsiT': disposition_msi,
    'UpcT': disposition_upc,
}

STYLES = {
    ('EanT', 'L'): StyleLegende(8, 0), ('EanT', 'R'): StyleLegende(6, 0),
    ('EanT', 'G'): StyleLegende(9, 0, gras=0.4), ('UpcT', 'L'): StyleLegende(8, 0),
    ('C128T', 'A'): StyleLegende(6), ('C128T', 'B'): StyleLegende(6, 2),
    ('C128T', 'C'): StyleLegende(6),
}
STYLE_COURANT = StyleLegende(7)
MARGE_SOUS_TEXTE = 0.5      # modules between the bottom of the body and the text
ECART_TEXTE_BARRES = 1.0    # modules between the text and the bars
DESCENTE_GARDES = 5         # modules by which EAN/UPC guards go down into the text band
MARGE_COTES_TEXTE = 0.3     # modules kept free on each side of a text
ERREUR_QUADRATIQUE = 1.0    # font units allowed between a cubic curve and its quadratic form


# ---- geometry of one font -------------------------------------------------------------------

def module_par_em(prefixe, taille):
    """Width of one module as a fraction of the em at the font's nominal size."""
    if prefixe == 'Ean128T':
        return GS1_128_MODULE_MM[taille] / (taille * MM_PAR_POINT)
    if prefixe == 'ItfT':
        return Fraction(taille, 3) / (taille * Fraction(1000, 72))
    points = 4 if prefixe in ('EanT', 'UpcT') else 3
    return Fraction(points * 72, 300 * taille)


def unites_par_em(a, pair):
    """Units per em close to 2048 in which one module (a em) is a whole, even if asked, number."""
    for ecart in range(0, 14000):
        for unites in (2048 + ecart, 2048 - ecart):
            if 16 <= unites <= 16384:
                m = a * unites
                if m.denominator == 1 and (not pair or m.numerator % 2 == 0):
                    return unites, m.numerator
    raise ValueError('no units per em for a module of %s em' % a)


@dataclass
class Police:
    prefixe: str
    lettre: str
    taille: int
    upem: int = 0
    module: int = 0
    hauteur: int = 0        # ascent + descent
    descente: int = 0
    cadre: int = 0          # ITF 14 bearer bar thickness
    style: StyleLegende = None
    pieces: dict = field(default_factory=dict)

    @property
    def nom(self):
        return '%s%d%s' % (self.prefixe, self.taille, self.lettre)

    def __post_init__(self):
        a = module_par_em(self.prefixe, self.taille)
        self.upem, self.module = unites_par_em(a, self.prefixe == 'ItfT')
        em_mm = self.taille * MM_PAR_POINT
        if self.prefixe == 'Ean128T' and self.taille != 90:
            self.hauteur = round(GS1_128_HAUTEUR_MM / em_mm * self.upem)
        elif self.prefixe == 'ItfT':
            total = Fraction(ITF14_HAUTEUR_MM[self.taille])
            barres = ITF14_BARRES_MM_A_120 * self.taille / 120
            self.hauteur = round(total / em_mm * self.upem)
            self.cadre = round((total - barres) / 2 / em_mm * self.upem)
        else:
            self.hauteur = self.upem
        self.descente = round(self.hauteur * 0.2)
        if self.lettre != 'N':
            self.style = STYLES.get((self.prefixe, self.lettre), STYLE_COURANT)
        self.pieces = FAMILLES[self.prefixe](self.lettre)

    def u(self, modules):
        return round(modules * self.module)

    def zone_texte(self):
        s = self.style
        return self.u(MARGE_SOUS_TEXTE + s.descente * s.hauteur / 6 + s.hauteur +
                      ECART_TEXTE_BARRES)

    def etendue(self, genre):
        """Bottom and top of the bars of one vertical kind, in font units."""
        bas, haut = -self.descente, self.hauteur - self.descente
        if genre in ('itf',):
            return bas + self.cadre, haut - self.cadre
        if self.style is None or genre == 'plein':
            return bas, haut
        zone = self.zone_texte()
        if genre == 'donnees':
            return bas + zone, haut
        if genre == 'garde':
            return bas + zone - self.u(DESCENTE_GARDES), haut
        if genre == 'addon':
            return bas + zone, haut - zone
        raise ValueError(genre)

    def largeur_cadre(self, piece):
        """Width of the upright bearer bar of an ITF 14 frame glyph, in font units.

        As close to the thickness of the horizontal bearer bars as the glyph allows while its
        advance stays a whole number of modules: a fraction of a module in the first glyph
        would put every bar after it off the module grid."""
        reste = sum(self.u(r[1]) for r in piece.runs if len(r) < 3 or r[2] != 'cadre')
        modules = math.floor((reste + self.cadre) / self.module + 0.5)
        return modules * self.module - reste

    def dessine(self, piece, ocrb, pen):
        """Draws the bars and the text of one piece into pen; returns its advance width."""
        x = 0
        for run in piece.runs:
            sombre, largeur = run[0], run[1]
            genre = run[2] if len(run) > 2 else piece.hauteur
            if genre == 'cadre':
                w = self.largeur_cadre(piece)
                trace_rectangle(pen, x, x + w, -self.descente, self.hauteur - self.descente)
                x += w
                continue
            w = self.u(largeur)
            if sombre and w:
                trace_rectangle(pen, x, x + w, *self.etendue(genre))
            x += w
        if piece.hauteur == 'itf' and x:
            bas, haut = -self.descente, self.hauteur - self.descente
            trace_rectangle(pen, 0, x, bas, bas + self.cadre)
            trace_rectangle(pen, 0, x, haut - self.cadre, haut)
        if piece.texte and self.style is not None:
            self.texte(piece, x, ocrb, pen)
        return x

    def texte(self, piece, largeur, ocrb, pen):
        s = self.style
        hauteur = s.hauteur * piece.echelle_texte
        gras = s.gras * piece.echelle_texte
        echelle = hauteur / ocrb.hauteur            # modules per OCR-B unit

        # Ink of the whole line in OCR-B units, the characters at their OCR-B advances.
        encre, stylo = [], 0
        for caractere in piece.texte:
            b = ocrb.bornes(caractere)
            if b:
                encre.append((stylo + b[0], b[1], stylo + b[2], b[3]))
            stylo += ocrb.avance(caractere)
        if not encre:
            return
        gauche = min(b[0] for b in encre)
        dessous = min(b[1] for b in encre)
        large = (max(b[2] for b in encre) - gauche) * echelle + gras

        x0, x1 = piece.zone_texte or (0, largeur / self.module)
        serre = min(1.0, ((x1 - x0) - 2 * MARGE_COTES_TEXTE) / large)
        debut = x0 + ((x1 - x0) - large * serre) / 2 + gras / 2 * serre
        if piece.place == 'haut':
            bande = self.hauteur - self.descente - self.zone_texte()
        else:
            bande = -self.descente
        base = bande + self.u(MARGE_SOUS_TEXTE + s.descente * s.hauteur / 6)
        base = max(base, bande - (dessous * echelle - gras / 2) * self.module)

        sx = echelle * serre * self.module
        sy = echelle * self.module
        r = gras / 2 * self.module
        decalages = [(-r * serre, 0), (r * serre, 0), (0, -r), (0, r)] if gras else [(0, 0)]
        stylo = 0
        for caractere in piece.texte:
            for dx, dy in decalages:
                # cubic OCR-B outlines, scaled, then made quadratic and clockwise
                quadratique = Cu2QuPen(pen, ERREUR_QUADRATIQUE, reverse_direction=True)
                ocrb.dessine(caractere, TransformPen(quadratique, (
                    sx, 0, 0, sy,
                    self.module * debut + (stylo - gauche) * sx + dx, base + dy)))
            stylo += ocrb.avance(caractere)


def trace_rectangle(pen, x0, x1, y0, y1):
    """A clockwise rectangle."""
    pen.moveTo((x0, y0))
    for point in ((x0, y1), (x1, y1), (x1, y0)):
        pen.lineTo(point)
    pen.closePath()


def nom_glyphe(caractere):
    return 'uni%04X' % ord(caractere)


def construit(police, ocrb):
    ordre = ['.notdef'] + [nom_glyphe(c) for c in sorted(police.pieces)]
    glyphes, metriques, cmap = {}, {}, {}
    vide_pen = TTGlyphPen(None)
    glyphes['.notdef'] = vide_pen.glyph()
    metriques['.notdef'] = police.u(10)
    for caractere in sorted(police.pieces):
        pen = TTGlyphPen(None)
        avance = police.dessine(police.pieces[caractere], ocrb, pen)
        glyphe = pen.glyph()
        if glyphe.numberOfContours > 1:
            glyphe.flags[0] |= 0x40  # contours overlap
        nom = nom_glyphe(caractere)
        glyphes[nom] = glyphe
        metriques[nom] = avance
        cmap[ord(caractere)] = nom

    fb = FontBuilder(police.upem, isTTF=True)
    fb.setupHead(unitsPerEm=police.upem, created=HORODATAGE, modified=HORODATAGE,
                 fontRevision=6.0)
    fb.setupGlyphOrder(ordre)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphes)
    lsb = {nom: (glyphes[nom].xMin if glyphes[nom].numberOfContours else 0) for nom in ordre}
    fb.setupHorizontalMetrics({nom: (metriques[nom], lsb[nom]) for nom in ordre})
    ascent = police.hauteur - police.descente
    fb.setupHorizontalHeader(ascent=ascent, descent=-police.descente, lineGap=0)
    fb.setupNameTable({
        'familyName': police.nom,
        'styleName': 'Regular',
        'uniqueFontIdentifier': 'Quorvine: %s 6.0' % police.nom,
        'fullName': police.nom,
        'psName': police.nom,
        'version': 'Version 6.0',
        'description': 'Quorvine barcode font %s' % police.nom,
    })
    fb.setupOS2(version=4, achVendID='QRVN', fsType=0, fsSelection=0x40 | 0x80,
                usWeightClass=400, usWidthClass=5,
                sTypoAscender=ascent, sTypoDescender=-police.descente, sTypoLineGap=0,
                usWinAscent=ascent, usWinDescent=police.descente,
                sxHeight=0, sCapHeight=ascent, usDefaultChar=0, usBreakChar=0,
                ulCodePageRange1=1, ulCodePageRange2=0)
    fb.setupPost(keepGlyphNames=False)
    # With no instructions at all, FreeType would hand the glyphs to its auto-hinter, which
    # measures the legend strokes and moves bar edges by a pixel. A control value program
    # that only states the default (no dropout control) marks the font as hinted, so the
    # outlines are drawn as they stand; 'gasp' tells rasterizers to smooth and never to
    # grid-fit, at every size.
    prep = newTable('prep')
    prep.program = Program()
    prep.program.fromAssembly(['PUSHB[ ]', '0', 'SCANCTRL[ ]'])
    fb.font['prep'] = prep
    fb.font['maxp'].maxStackElements = 1
    gasp = newTable('gasp')
    gasp.version = 1
    gasp.gaspRange = {0xFFFF: GASP_GRIS | GASP_LISSAGE_SYMETRIQUE}
    fb.font['gasp'] = gasp
    fb.font['head'].flags = 0x0003  # baseline at y = 0, left side bearing at x = 0 not forced
    return fb.font


def polices():
    for prefixe, lettre, tailles in CATALOGUE:
        for taille in tailles:
            yield Police(prefixe, lettre, taille)


def main(arguments):
    if len(arguments) != 3:
        sys.stderr.write('usage: genere_polices.py DOSSIER OCRB.otf\n')
        return 2
    dossier, chemin_ocrb = Path(arguments[1]), arguments[2]
    try:
        ocrb = OcrB(chemin_ocrb)
    except Exception as e:  # a missing or unreadable file, whatever fontTools says of it
        sys.stderr.write('genere_polices.py: cannot read the OCR-B typeface %s (Debian package '
                         'fonts-ocr-b): %s\n' % (chemin_ocrb, e))
        return 1
    dossier.mkdir(parents=True, exist_ok=True)
    for police in polices():
        font = construit(police, ocrb)
        temporaire = dossier / (police.nom + '.ttf.tmp')
        font.save(str(temporaire))
        temporaire.replace(dossier / (police.nom + '.ttf'))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
