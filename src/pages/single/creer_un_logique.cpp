/*
 * Holds the decisions behind the making of one bar code, as free functions that keep no state
 * between calls. Most start from the symbology record that fiche_du_numero finds for a code
 * number, and each has its own answer when there is none. They prepare the typed value and its
 * line ends, tell whether its length can be coded, and map an error position back to the input.
 * Others derive the font name, the legend menu and the visible controls, build the clipboard
 * formats from a result, and bring imported sizes back to usable values.
 */
#include "pages/single/creer_un_logique.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "dimensioning/dimensionnement.h"
#include "output/sortie_csv.h"
#include "output/sortie_html.h"
#include "output/sortie_rtf.h"
#include "transcription/symbologies.h"

namespace pages::creer_un {

namespace {

// Counts code points, not UTF-16 units: a character beyond U+FFFF counts as 1 here and as 2 in
// QString::size.
entier longueur(const QString& texte) { return static_cast<entier>(texte.toUcs4().size()); }

using transcription::gabarit_polices;
using transcription::legendes_polices;
using transcription::symbologie;

// An unknown code number matches no template, so callers need no null test of their own.
bool gabarit_creer_un(entier codage, gabarit_polices g) {
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  return f && f->gabarit == g;
}
bool multiligne_creer_un(entier codage) {
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  return f && f->option == transcription::option_speciale::fins_de_ligne;
}
// ITF 14 and GS1-128: sized by a size factor.
bool facteur_creer_un(entier codage) {
  const std::optional<symbologie> s = transcription::symbologie_depuis_numero(codage);
  return s && transcription::a_facteur_de_taille(*s);
}

const QString cr = QStringLiteral("\r");
const QString lf = QStringLiteral("\n");
const QString crlf = QStringLiteral("\r\n");

}  // namespace

// For ITF 14, "1 23 45678 90123 1" becomes the 14 digits "12345678901231". Plain and no-break
// spaces go; other characters, tabs included, stay and count in the length.
QString valeur_a_transcrire(entier codage, const QString& texte) {
  // ITF 14 numbers are often typed in groups: the blanks are not part of the value.
  if (!gabarit_creer_un(codage, gabarit_polices::itf_14)) return texte;
  QString t = texte;
  t.remove(u' ');
  t.remove(QChar(0x00A0));
  return t;
}

// Judges the length alone, not the characters. A code number without a record leaves the button
// active.
bool bouton_coder_actif(entier codage, const QString& texte, const QString& tag_pzn,
                        int ligne_isbn) {
  const entier n = longueur(valeur_a_transcrire(codage, texte));
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  if (f == nullptr) return true;
  switch (f->option) {
    case transcription::option_speciale::pzn:
      // Tag "8" moves both bounds up by one: 6 characters are enough without it and too few with
      // it.
      return tag_pzn == QLatin1String("8") ? (n >= 7 && n <= 13) : (n >= 6 && n <= 12);
    case transcription::option_speciale::isbn:
      // Rows 0 and 1 take shorter values: 10 characters pass there and fail on the other rows.
      return (ligne_isbn == 0 || ligne_isbn == 1) ? (n >= 9 && n <= 22) : (n >= 12 && n <= 22);
    default: break;
  }
  if (n < f->longueur_minimale) return false;
  // An empty list sets no limit beyond the minimum. Otherwise the length must be one of those
  // listed: if these were 12 and 13, a value of 14 would be refused.
  return f->longueurs.empty() ||
         std::find(f->longueurs.begin(), f->longueurs.end(), n) != f->longueurs.end();
}

QString fins_de_ligne_en_cr(const QString& texte) {
  QString t = texte;
  // The pairs go first: if single line feeds were replaced before them, each CR LF pair would
  // become two line ends instead of one.
  t.replace(crlf, cr);
  t.replace(u'\n', u'\r');
  return t;
}

// Looks for CR alone, so the value should already have passed through fins_de_ligne_en_cr. The
// result lists the texts to transcribe, in order. A symbology without line ends, or a tag matching
// no case, gets the value unchanged.
plan_fins_ligne plan_selon_fins_ligne(entier codage, const QString& tag, const QString& valeur) {
  plan_fins_ligne p;
  const bool a_cr = valeur.contains(u'\r');
  if (!multiligne_creer_un(codage)) {
    p.transcriptions = {valeur};
  } else if (tag == QString(QChar(0))) {
    if (a_cr) {
      // The tag here is a string of one NUL character, not an empty string. The lines are joined,
      // AB and CD giving ABCD, and the shortened text is also handed back as the new input, with a
      // notice.
      QString sans = valeur;
      sans.remove(u'\r');
      p.nouvelle_saisie = sans;
      p.transcriptions = {sans};
      p.avis_suppression = true;
    } else {
      p.transcriptions = {valeur};
    }
  } else if (tag == lf) {
    QString t = valeur;
    t.replace(u'\r', u'\n');
    p.transcriptions = {t};
  } else if (tag == crlf && a_cr) {
    // Two texts are planned, the value with CR and then the same with CR LF. For AB and CD on two
    // lines they have 5 and 6 characters. second_en_crlf records that the second counts two
    // characters per line end.
    QString t = valeur;
    t.replace(cr, crlf);
    p.transcriptions = {valeur, t};
    p.second_en_crlf = true;
  } else {
    p.transcriptions = {valeur};
  }
  return p;
}

// Turns a position counted from 1 in code points into a start and a length in UTF-16 units, as
// QString indexes them. If A, a character beyond U+FFFF and B are typed, position 2 gives start 1
// and length 2, and position 3 gives start 3 and length 1. Zero, a negative position or one past
// the end gives no selection.
std::optional<selection> selection_erreur(const QString& saisie, entier position, bool crlf_) {
  if (position <= 0) return std::nullopt;
  entier compte = 0;  // code points counted as the transcriber counts them
  int i = 0;
  while (i < saisie.size()) {
    const bool paire =
        saisie[i].isHighSurrogate() && i + 1 < saisie.size() && saisie[i + 1].isLowSurrogate();
    const int unites = paire ? 2 : 1;
    const bool fin_ligne = saisie[i] == u'\r' || saisie[i] == u'\n';
    // A line end typed as one character was transcribed as two. For A, CR, B, positions 2 and 3
    // both select the CR at index 1, and position 4 selects B at index 2.
    const entier poids = (crlf_ && fin_ligne) ? 2 : 1;
    if (position <= compte + poids) return selection{i, unites};
    compte += poids;
    i += unites;
  }
  return std::nullopt;
}

std::optional<profil_codage> profil_selon_codage(entier codage, const QString& tag_ean128) {
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  if (f == nullptr) return std::nullopt;
  profil_codage p;
  // GS1-128 is printed with the fonts its menu names.
  p.entete = f->gabarit == gabarit_polices::ean_128
                 ? tag_ean128
                 : QString::fromLatin1(f->polices.prefixe.data(),
                                       static_cast<qsizetype>(f->polices.prefixe.size()));
  for (std::size_t i = 0; i < p.lettres.size(); ++i) {
    const char lettre = f->polices.lettres[i];
    // A zero byte means no letter; it becomes an empty string so that nom_police adds nothing to
    // the name.
    p.lettres[i] = lettre == 0 ? QString() : QString(QLatin1Char(lettre));
  }
  return p;
}

// The header Ean128 with nominal size 90 gives Ean128T90, followed by the letter of the legend
// row. A row outside 0 to 3 adds no letter.
QString nom_police(const profil_codage& profil, entier corps_nominal, int ligne_legende) {
  QString nom = profil.entete + u'T' + QString::number(corps_nominal);
  if (ligne_legende >= 0 && ligne_legende < 4) nom += profil.lettres[std::size_t(ligne_legende)];
  return nom;
}

QString texte_explication_police(const QString& police, const QString& entete,
                                 const QString& nom_codage, entier codage, entier corps_nominal,
                                 const QString& lettre, const QString& ligne_legende) {
  const QString fin_ligne = QStringLiteral("\n");  // the platform line end
  QString t = QStringLiteral(
      "La police courante de Quorvine est déterminée par les choix du codage, de la légende et de "
      "la taille du code-barres.\n\nSon installation est nécessaire à la visualisation du "
      "code-barres et de ses dimensions dans la fenêtre «\u00A0Information à imprimer\u00A0», "
      "ainsi qu'au transfert de cette information à imprimer sous forme de texte formaté dans le "
      "document de mise en page.");
  t += fin_ligne + fin_ligne;
  t += QStringLiteral(
      "Son installation est également nécessaire à l'obtention d'un code-barres dans le document "
      "de mise en page et dans l'impression PDF ou papier.\n\nCette installation peut être "
      "réalisée par Quorvine - sous réserve d'exécution dans une session disposant d'un droit à le "
      "faire - ou par tout autre moyen, après que Quorvine ait enregistré cette police sous forme "
      "de fichier de police indépendant.\n\nSon nom «\u00A0");
  t += police + QStringLiteral("\u00A0» est composé de manière logique\u00A0:") + fin_ligne;
  const QString suite = QStringLiteral("\u00A0;\r");
  t += QStringLiteral("- ") + entete + QStringLiteral(" pour codage ") + nom_codage + suite;
  t += QStringLiteral("- T pour technologie TrueType/OpenType") + suite;
  t += QStringLiteral("- ") + QString::number(corps_nominal) +
       QStringLiteral(" en tant que corps nominal ");
  t += facteur_creer_un(codage)
           ? QStringLiteral(
                 "(la taille à affecter à cette police, en points, pour obtenir une des "
                 "dimensions standardisées)")
           : QStringLiteral(
                 "(la taille à affecter à cette police, en points, lorsque la "
                 "résolution d'impression n'est pas connue et qu'aucune consigne de "
                 "dimension n'est applicable)");
  t += suite;
  t += QStringLiteral("- ") + lettre + QStringLiteral(" pour ");
  // These three legend texts all mean that the font itself draws no legend.
  if (ligne_legende == QStringLiteral("sans") ||
      ligne_legende == dimensionnement::legende_a_ajouter ||
      ligne_legende == dimensionnement::legende_ajoutable) {
    t += QStringLiteral("absence de légende");
  } else {
    QString l = ligne_legende;
    const int virgule = l.indexOf(u',');
    // Removes the first comma alone, so "a, b" reads "a b" inside the sentence.
    if (virgule >= 0) l.remove(virgule, 1);
    t += QStringLiteral("légende ") + l;
  }
  return t + u'.';
}

// Pairs each menu text with its tag. The tag given to profil_selon_codage becomes the start of the
// font name for GS1-128. The list is built on the first call and shared afterwards.
const QList<ligne_tag>& lignes_ean128() {
  static const QList<ligne_tag> lignes = {
      {QStringLiteral("importante, standardisée (conteneurs, palettes, cartons)"),
       QStringLiteral("Ean128")},
      {QStringLiteral("quelconque (dont documents papier)"), QStringLiteral("C128")},
  };
  return lignes;
}

// Returns the rows, the chosen row and a flag. Menus of a single row choose row 0 whatever the
// index received. An unknown code number gets the two-row menu.
menu_legende legende_selon_codage(entier codage, entier indice) {
  const QString sans = QStringLiteral("sans");
  const QString automatique = QStringLiteral("automatique");
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  const legendes_polices legendes = f ? f->polices.legendes : legendes_polices::deux;
  if (legendes == legendes_polices::ajoutable)
    return {{dimensionnement::legende_ajoutable}, 0, true};
  if (legendes == legendes_polices::a_ajouter)
    return {{dimensionnement::legende_a_ajouter}, 0, true};
  // Row 1, "automatique", is imposed here and the index received is ignored.
  if (legendes == legendes_polices::factice)
    return {{QStringLiteral("factice"), automatique}, 1, false};
  if (legendes == legendes_polices::ean) {
    // A row read from an edited file that names no row falls back on the standard legend.
    const int choisie = (indice >= 0 && indice <= 3) ? int(indice) : 1;
    return {{sans, dimensionnement::legende_standard, dimensionnement::legende_reduite,
             dimensionnement::legende_renforcee},
            choisie,
            true};
  }
  // Negative rows (only an edited file brings them) count as "automatique".
  const int choisie = (indice >= 0 && indice < 2) ? int(indice) : 1;
  return {{sans, automatique}, choisie, true};
}

visibilite_creer_un visibilite_selon_codage(entier codage, bool c128,
                                            const QString& tag_fins_ligne) {
  visibilite_creer_un v;
  // Both conditions are needed: a symbology that accepts line ends still hides this control while
  // the tag is empty.
  v.multiligne = multiligne_creer_un(codage) && !tag_fins_ligne.isEmpty();
  v.ean128 = gabarit_creer_un(codage, gabarit_polices::ean_128);
  // The five values are positional: resolution, software, height, factor, then sc. The first
  // matching branch below decides, so the GS1-128 case with c128 must come before the general one.
  const auto regle = [&v](bool r, bool l, bool h, bool f, bool s) {
    v.resolution = r;
    v.logiciel = l;
    v.hauteur = h;
    v.facteur = f;
    v.sc = s;
  };
  if (gabarit_creer_un(codage, gabarit_polices::itf_14))
    regle(false, false, false, true, false);
  else if (v.ean128 && c128)
    regle(true, true, true, false, false);
  else if (v.ean128)
    regle(false, false, false, true, false);
  else if (gabarit_creer_un(codage, gabarit_polices::ean))
    regle(true, true, true, true, true);
  else if (gabarit_creer_un(codage, gabarit_polices::upc))
    regle(true, true, true, true, false);
  else
    regle(true, true, true, false, false);
  return v;
}

lien_police lien_police_selon(bool facteur_visible) {
  if (facteur_visible) return {QStringLiteral("\u00A0?\u00A0"), 15};
  return {QStringLiteral("À propos de cette police"), 165};
}

// Each group lacks one type: symbologies with a size factor turn logiciel_pao into logiciel_texte,
// the others do so with logiciel_tableur. Any other choice passes through.
QString type_logiciel_effectif(entier codage, const QString& choisi) {
  if (facteur_creer_un(codage)) return choisi == logiciel_pao ? logiciel_texte : choisi;
  return choisi == logiciel_tableur ? logiciel_texte : choisi;
}

QString fins_de_ligne_crlf(const QString& texte) {
  // Reducing every line end to CR first keeps an existing CR LF from gaining a second CR.
  QString t = fins_de_ligne_en_cr(texte);
  t.replace(cr, crlf);
  return t;
}

QString html_sans_entete(const QString& document) {
  // The header is made of "Name:offset" lines; the document proper begins with its first tag.
  QString d = document;
  // Removes one final NUL, which is not part of the markup. A text without any tag is then
  // returned whole.
  if (d.endsWith(QChar(0))) d.chop(1);
  const qsizetype debut = d.indexOf(u'<');
  return debut < 0 ? d : d.mid(debut);
}

// An empty result or an unknown type gives an empty list. Plain text comes first and stands alone
// for logiciel_pao or when etat_affichage is not 1. Otherwise word processing gets four formats
// and a spreadsheet five, the last being CSV.
QList<format_presse_papiers> formats_presse_papiers(const QString& type, const QString& resultat,
                                                    const QString& police, double corps_affiche,
                                                    int etat_affichage) {
  QList<format_presse_papiers> f;
  if (resultat.isEmpty()) return f;
  const bool tableur = type == logiciel_tableur;
  if (type != logiciel_texte && !tableur && type != logiciel_pao) return f;
  const QString texte =
      tableur ? sortie::sortie_csv().creer_un_tableur(resultat) : fins_de_ligne_crlf(resultat);
  f.append({mime_texte, texte.toUtf8()});
  if (type == logiciel_pao || etat_affichage != 1) return f;
  // The fraction is dropped, not rounded: 11.9 becomes 11.
  const auto corps = static_cast<std::int64_t>(std::trunc(corps_affiche));
  sortie::sortie_rtf rtf(police, corps);
  QString r = tableur ? rtf.creer_un_tableur(resultat) : rtf.creer_un_traitement_de_texte(resultat);
  if (r.endsWith(QChar(0))) r.chop(1);
  f.append({mime_rtf, r.toUtf8()});
  f.append({mime_rtf_application, r.toUtf8()});
  const sortie::sortie_html html(police, corps);
  const QString h = html_sans_entete(tableur ? html.creer_un_tableur(resultat)
                                             : html.creer_un_traitement_de_texte(resultat));
  f.append({mime_html, h.toUtf8()});
  // The same bytes as the plain text entry, offered again under the CSV type.
  if (tableur) f.append({mime_csv, texte.toUtf8()});
  return f;
}

namespace {

// Every nominal size a family's symbologies offer, whatever the legend.
std::set<entier> offerts(std::initializer_list<std::pair<symbologie, bool>> codages) {
  // A set, because the same size can come up under several symbologies and legends.
  std::set<entier> s;
  for (const auto& [codage, c128] : codages) {
    for (entier legende : {0, 1}) {
      for (entier n : dimensionnement::corps_nominal_possibles(codage, legende, c128)) s.insert(n);
    }
  }
  return s;
}

// Zero is refused because these sizes serve as divisors; 999 passes and 999.5 does not. NaN and
// infinity fail too.
bool reel_valide(double r) { return std::isfinite(r) && r > 0 && r <= 999; }

// The default is not checked against the set, so the caller must pass a size that the family
// offers.
void nominal_offert(entier& nominal, const std::set<entier>& possibles, entier defaut) {
  if (!possibles.count(nominal)) nominal = defaut;
}

template <class R>
void reel_dans_les_bornes(R& reel, entier nominal) {
  if (!reel_valide(static_cast<double>(reel))) reel = static_cast<R>(nominal);
}

}  // namespace

// The order matters. The legend row is repaired first because it selects the list of sizes for the
// current family, and the real sizes come last because they fall back on nominal sizes that must
// already be valid.
void repare_tailles_importees(tailles_page& t, entier codage, bool c128) {
  if (t.indice_legende < 0 || t.indice_legende > 3) t.indice_legende = 1;
  // Every family: a nominal size that none of its symbologies offers takes the default.
  nominal_offert(t.corps_nominal_ean_upc,
                 offerts({{symbologie::ean_13, false}, {symbologie::upc_a, false}}), 36);
  nominal_offert(t.corps_nominal_1D,
                 offerts({{symbologie::code_39, false}, {symbologie::ean_128, true}}), 36);
  nominal_offert(t.corps_nominal_GS1_128, offerts({{symbologie::ean_128, false}}), 90);
  nominal_offert(t.corps_nominal_ITF, offerts({{symbologie::itf_14, false}}), 120);

  // The current family: a size offered with the legend row now chosen.
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  const std::vector<entier> liste =
      f ? dimensionnement::corps_nominal_possibles(f->code, t.indice_legende, c128)
        : std::vector<entier>();
  // Points at the nominal size of the family in use and stays null for an unknown code number.
  // GS1-128 with c128 set falls through to the 1D size, the same grouping as in the checks above.
  entier* courant = nullptr;
  if (f && transcription::est_ean_upc(f->code))
    courant = &t.corps_nominal_ean_upc;
  else if (gabarit_creer_un(codage, gabarit_polices::itf_14))
    courant = &t.corps_nominal_ITF;
  else if (gabarit_creer_un(codage, gabarit_polices::ean_128) && !c128)
    courant = &t.corps_nominal_GS1_128;
  else if (transcription::fiche_du_numero(codage) != nullptr)
    courant = &t.corps_nominal_1D;
  // An empty list leaves the size alone, which also keeps front() from being called on it.
  // Otherwise a size missing for this legend row gives way to the first one offered.
  if (courant && !liste.empty() && std::find(liste.begin(), liste.end(), *courant) == liste.end())
    *courant = liste.front();

  // Real sizes out of bounds (a division by them comes later) take the nominal size.
  reel_dans_les_bornes(t.corps_reel_ean_upc, t.corps_nominal_ean_upc);
  // For example, a real size of 0 with a nominal size of 36 becomes 36.
  reel_dans_les_bornes(t.corps_reel_1D, t.corps_nominal_1D);
  reel_dans_les_bornes(t.corps_reel_GS1_128, t.corps_nominal_GS1_128);
}

}  // namespace pages::creer_un
