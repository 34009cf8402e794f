"""Bar and space patterns of the public symbology standards.

Widths are in modules, bars and spaces alternating, the first element a bar.
"""

# ISO/IEC 15417, Code 128: bar and space widths b1 s1 b2 s2 b3 s3 of the symbol character
# values 0 to 102, then Start A, Start B, Start C and the stop character (four bars).
CODE128 = [
    '212222', '222122', '222221', '121223', '121322', '131222', '122213', '122312', '132212',
    '221213', '221312', '231212', '112232', '122132', '122231', '113222', '123122', '123221',
    '223211', '221132', '221231', '213212', '223112', '312131', '311222', '321122', '321221',
    '312212', '322112', '322211', '212123', '212321', '232121', '111323', '131123', '131321',
    '112313', '132113', '132311', '211313', '231113', '231311', '112133', '112331', '132131',
    '113123', '113321', '133121', '313121', '211331', '231131', '213113', '213311', '213131',
    '311123', '311321', '331121', '312113', '312311', '332111', '314111', '221411', '431111',
    '111224', '111422', '121124', '121421', '141122', '141221', '112214', '112412', '122114',
    '122411', '142112', '142211', '241211', '221114', '413111', '241112', '134111', '111242',
    '121142', '121241', '114212', '124112', '124211', '411212', '421112', '421211', '212141',
    '214121', '412121', '111143', '111341', '131141', '114113', '114311', '411113', '411311',
    '113141', '114131', '311141', '411131', '211412', '211214', '211232', '2331112',
]
CODE128_QUIET_ZONE = 10

# ISO/IEC 16388, Code 39: nine elements b s b s b s b s b, 1 for a wide element.
CODE39 = {
    '0': '000110100', '1': '100100001', '2': '001100001', '3': '101100000',
    '4': '000110001', '5': '100110000', '6': '001110000', '7': '000100101',
    '8': '100100100', '9': '001100100', 'A': '100001001', 'B': '001001001',
    'C': '101001000', 'D': '000011001', 'E': '100011000', 'F': '001011000',
    'G': '000001101', 'H': '100001100', 'I': '001001100', 'J': '000011100',
    'K': '100000011', 'L': '001000011', 'M': '101000010', 'N': '000010011',
    'O': '100010010', 'P': '001010010', 'Q': '000000111', 'R': '100000110',
    'S': '001000110', 'T': '000010110', 'U': '110000001', 'V': '011000001',
    'W': '111000000', 'X': '010010001', 'Y': '110010000', 'Z': '011010000',
    '-': '010000101', '.': '110000100', ' ': '011000100', '*': '010010100',
    '$': '010101000', '/': '010100010', '+': '010001010', '%': '000101010',
}

# Codabar (ANSI/AIM BC3): seven elements b s b s b s b, 1 for a wide element.
CODABAR = {
    '0': '0000011', '1': '0000110', '2': '0001001', '3': '1100000', '4': '0010010',
    '5': '1000010', '6': '0100001', '7': '0100100', '8': '0110000', '9': '1001000',
    '-': '0001100', '$': '0011000', ':': '1000101', '/': '1010001', '.': '1010100',
    '+': '0010101', 'A': '0011010', 'B': '0101001', 'C': '0001011', 'D': '0001110',
}

# 2 of 5 (ISO/IEC 16390 for the interleaved form): the five elements of a digit, weights
# 1, 2, 4, 7 and parity, 1 for a wide element.
DEUX_DE_CINQ = ['00110', '10001', '01001', '11000', '00101',
                '10100', '01100', '00011', '10010', '01010']

# GS1 General Specifications, EAN/UPC: number sets A, B and C of each digit, 7 modules each,
# 1 for a dark module.
EAN_A = ['0001101', '0011001', '0010011', '0111101', '0100011',
         '0110001', '0101111', '0111011', '0110111', '0001011']
EAN_C = [''.join('1' if m == '0' else '0' for m in a) for a in EAN_A]
EAN_B = [c[::-1] for c in EAN_C]
EAN_GARDE_NORMALE = '101'
EAN_GARDE_CENTRALE = '01010'
UPCE_GARDE_FINALE = '010101'
ADDON_DEBUT = '1011'
ADDON_SEPARATEUR = '01'


def modules_en_largeurs(modules):
    """'0011101' -> [(False, 2), (True, 3), (False, 1), (True, 1)]: runs of dark/light modules."""
    runs = []
    for m in modules:
        sombre = m == '1'
        if runs and runs[-1][0] == sombre:
            runs[-1] = (sombre, runs[-1][1] + 1)
        else:
            runs.append((sombre, 1))
    return runs


def largeurs_alternees(largeurs, premier_sombre=True):
    """[2, 1, 1] -> [(True, 2), (False, 1), (True, 1)]."""
    return [(premier_sombre == (i % 2 == 0), w) for i, w in enumerate(largeurs)]


def large_etroit(elements, large, premier_sombre=True):
    """'010' with a wide width -> runs, 1 standing for a wide element and 0 for a narrow one."""
    return largeurs_alternees([large if e == '1' else 1 for e in elements], premier_sombre)
