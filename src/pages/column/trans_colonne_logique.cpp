/*
 * Holds the decisions of the column page as functions without widgets: parsing a pasted column,
 * coding a value, tracking blank and erroneous lines, walking the errors, wording reports and
 * choosing menu entries. Text enters through importe_colonne or texte_colle_cellule, which leave
 * CR as the sole line end, and transcrit_valeur looks for that character alone. Counters, the
 * error list and the stop and progress callbacks belong to the caller. Action names drive both the
 * steps of etapes_de and the sentences of rapport_colonne.
 */
#include "pages/column/trans_colonne_logique.h"

#include <algorithm>

#include "transcription/classe_objet_transcripteur.h"
#include "transcription/symbologies.h"

namespace pages::colonne {

namespace {

constexpr QChar cr = u'\r';
constexpr QChar lf = u'\n';
constexpr QChar tab = u'\t';
constexpr QChar guillemet = u'"';

// The platform's line end.
QString fin_de_ligne(entier n = 1) {
  return QString::fromStdU32String(transcription::fins_de_ligne(n));
}

}  // namespace

// An unknown action comes back with connue false. Each action that imports also sets vide, so the
// old column is cleared as well.
etapes etapes_de(const QString& action) {
  etapes e;
  e.connue = true;
  if (action == action_importer) {
    e.import = e.vide = true;
  } else if (action == action_importer_transcrire) {
    e.import = e.vide = e.transcription = true;
  } else if (action == action_importer_transcrire_exporter) {
    e.import = e.vide = e.transcription = e.export_ = true;
  } else if (action == action_transcrire) {
    e.transcription = true;
  } else if (action == action_transcrire_exporter) {
    e.transcription = e.export_ = true;
  } else if (action == action_exporter) {
    e.export_ = true;
  } else if (action == action_vider) {
    e.vide = true;
  } else {
    e.connue = false;
  }
  return e;
}

// The position in this list is the form's number: format_de returns it (-1 for an unknown name)
// and donnees_export looks names up by it, so the order must match the format constants.
const QStringList& lignes_formats() {
  static const QStringList lignes{QStringLiteral("format texte"), QStringLiteral("RTF paragraphes"),
                                  QStringLiteral("RTF tableau"), QStringLiteral("HTML paragraphes"),
                                  QStringLiteral("HTML tableau")};
  return lignes;
}

entier format_de(const QString& texte) { return lignes_formats().indexOf(texte); }

// An empty tag forbids line ends, a single NUL character has them removed, and anything else lets
// them through. The tag does not count when the symbology is unknown or takes no line ends.
fins_de_ligne fins_de_ligne_selon(entier codage, const QString& tag) {
  const std::optional<transcription::symbologie> s =
      transcription::symbologie_depuis_numero(codage);
  if (!s || !transcription::accepte_fins_de_ligne(*s)) return sans_objet;
  if (tag.isEmpty()) return interdites;
  if (tag == QString(QChar(0))) return supprimees;
  return autorisees;
}

QString texte_phase(entier numero) {
  switch (numero) {
    case 1: return QStringLiteral("Examen du presse-papier");
    case 2: return QStringLiteral("Import du presse-papier");
    case 3: return QStringLiteral("Transcription de la colonne");
    case 4: return QStringLiteral("Export dans le presse-papier");
    default: return {};
  }
}

// --- import ----------------------------------------------------------------------------------

bilan_import importe_colonne(const QString& source, const rappels_import& r) {
  const auto arret = [&r] { return r.arret && r.arret(); };
  const auto progression = [&r](entier fait, entier total) {
    if (r.progression && total > 0) r.progression(fait * 100 / total);
  };
  bilan_import bilan;

  // The trailing line ends are not examined.
  entier dernier = source.size() - 1;
  while (dernier >= 0 && (source[dernier] == cr || source[dernier] == lf) && !arret()) --dernier;

  // Every line end becomes one CR (a CR LF pair included).
  QString t;
  t.reserve(dernier + 1);
  bool vu_cr = false;
  for (entier i = 0; i <= dernier && !arret(); ++i) {
    const QChar c = source[i];
    if (c == cr) {
      t += cr;
    } else if (c == lf) {
      // An LF right after a CR is the second half of a pair already written. In a CR LF LF b, the
      // second LF follows an LF, so it counts as a line end of its own and the result is a CR CR
      // b.
      if (!vu_cr) t += cr;
    } else {
      t += c;
    }
    vu_cr = c == cr;
    progression(i + 1, dernier + 1);
  }
  if (r.fin_examen) r.fin_examen();
  if (t.isEmpty()) {
    bilan.issue = issue_import::sans_ligne;
    return bilan;
  }

  if (r.phase_lecture) r.phase_lecture();
  const entier n = t.size();
  entier pos = 0;
  // Blank lines are held back and stored only in front of a later non-empty value.
  entier vierges_en_attente = 0;
  while (pos < n && !arret()) {
    QString valeur;
    bool finie = false;
    // State 1 reads a plain value. State 2 is inside an opening quote with nothing yet that
    // requires quoting; state 3 is the same once a line end, a tab or a doubled quote has been
    // seen.
    int etat = 1;
    const QChar premier = t[pos];
    if (premier == tab) {
      // An unquoted tab means a second column. Values already handed to stocke are not taken back,
      // so the caller has to deal with them.
      bilan.issue = issue_import::plusieurs_colonnes;
      return bilan;
    }
    if (premier == guillemet) {
      etat = 2;
    } else if (premier == cr) {
      ++vierges_en_attente;
      finie = true;
    } else {
      valeur = premier;
    }
    ++pos;
    while (!finie && pos < n && !arret()) {
      const QChar c = t[pos];
      if (etat == 1) {
        if (c == tab) {
          bilan.issue = issue_import::plusieurs_colonnes;
          return bilan;
        }
        ++pos;
        if (c == cr) {
          finie = true;
        } else {
          valeur += c;
        }
      } else if (pos == n - 1) {
        // The last character is treated apart because the branches below read t[pos + 1].
        if (c != guillemet) valeur += c;
        finie = true;
        ++pos;
      } else if (c != guillemet) {
        valeur += c;
        if (c == cr || c == tab) etat = 3;
        ++pos;
      } else if (t[pos + 1] == guillemet) {
        valeur += guillemet;
        etat = 3;
        pos += 2;
      } else if (t[pos + 1] == cr) {
        // Quotes that enclose nothing special are part of the value: "abc" followed by CR keeps
        // them, while "a CR b" followed by CR loses them.
        if (etat == 2) valeur = guillemet + valeur + guillemet;
        finie = true;
        pos += 2;
      } else {
        // That quote closed nothing: the quotes belong to a plain value.
        valeur = guillemet + valeur + guillemet;
        // Reading goes on as a plain value, so "ab"c is kept whole, and a tab right after the
        // second quote is reported as several columns.
        etat = 1;
        ++pos;
      }
    }
    // A value cut short by a stop is discarded. For a CR CR b, stocke receives a, a null string
    // and b, which adds 3 to nb_valeurs and 1 to nb_vierges.
    if (!valeur.isEmpty() && !arret()) {
      for (; vierges_en_attente > 0; --vierges_en_attente) {
        ++bilan.nb_vierges;
        ++bilan.nb_valeurs;
        if (r.stocke) r.stocke(QString());
      }
      ++bilan.nb_valeurs;
      if (r.stocke) r.stocke(valeur);
    }
    progression(pos, n);
  }
  return bilan;
}

// --- transcription ---------------------------------------------------------------------------

resultat_valeur transcrit_valeur(const QString& valeur, fins_de_ligne fins,
                                 transcription::classe_objet_transcripteur& t) {
  resultat_valeur r;
  QString v = valeur;
  if (fins == interdites) {
    // The refusal is made here, before the transcriber is called. In ab CR c the CR has index 2
    // and so position 3; a surrogate pair before it would count as one character.
    const qsizetype i = v.indexOf(cr);
    if (i >= 0) {
      // Positions are code points.
      const entier position = static_cast<entier>(v.left(i).toStdU32String().size()) + 1;
      r.texte = QString::fromStdU32String(t.message_erreur_complet(
          numero(transcription::erreur_transcription::caractere_invalide), position, {}));
      // Keeps the transcriber's result string equal to r.texte, as it is on the normal path below.
      t.retour_chaine_resultat = r.texte.toStdU32String();
      return r;
    }
  } else if (fins == supprimees) {
    v.remove(cr);
  }
  r.accepte = t.transcrit(v.toStdU32String());
  r.texte = QString::fromStdU32String(t.retour_chaine_resultat);
  return r;
}

QString texte_erreur_sur_une_ligne(const QString& texte) {
  QString s = texte;
  s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  s.replace(fin_de_ligne(), QStringLiteral(" "));
  return s;
}

etat_ligne etat_de(const QString& a_imprimer, const QString& mention) {
  if (!mention.isEmpty()) return etat_ligne::en_erreur;
  return a_imprimer.isEmpty() ? etat_ligne::vierge : etat_ligne::acceptee;
}

// Keeps the sorted error list and the blank count in step with one line's change of state. The
// result tells whether the line entered or left the error state, not whether anything changed.
// ancien must be the state last recorded, or an index could be entered twice and the count would
// drift.
bool applique_transition(etat_ligne ancien, etat_ligne nouveau, entier ligne,
                         std::vector<entier>& indices, entier& nb_vierges) {
  if (ancien == nouveau) return false;
  if (nouveau == etat_ligne::en_erreur) {
    indices.insert(std::upper_bound(indices.begin(), indices.end(), ligne), ligne);
    if (ancien == etat_ligne::vierge) --nb_vierges;
    return true;
  }
  if (ancien == etat_ligne::en_erreur) {
    const auto i = std::find(indices.begin(), indices.end(), ligne);
    if (i != indices.end()) indices.erase(i);
    if (nouveau == etat_ligne::vierge) ++nb_vierges;
    return true;
  }
  // With the three states etat_de yields, only a move between vierge and acceptee is left, so the
  // count shifts by one.
  nb_vierges += nouveau == etat_ligne::vierge ? 1 : -1;
  return false;
}

// --- error navigation ------------------------------------------------------------------------

pas_navigation montre_erreur(entier k, entier n, entier sens) {
  pas_navigation p;
  if (n <= 0) return p;
  p.agit = true;
  // An index outside 0 to n - 1 starts the walk at the first error going forward, or at the last
  // going back.
  if (k < 0 || k >= n) {
    p.legende = true;
    k = sens >= 0 ? 0 : n - 1;
  } else if (sens >= 0 ? k == n - 1 : k == 0) {
    // At either end the index stays put: with n 3, k 2 and sens 1, the counter still reads 3/3.
    p.bip = true;
  } else {
    k += sens >= 0 ? 1 : -1;
  }
  p.indice = k;
  p.compteur = QString::number(k + 1) + u'/' + QString::number(n);
  return p;
}

// --- reports ---------------------------------------------------------------------------------

QString rapport_initie(const QString& action) {
  return QStringLiteral("Transcrire une colonne, ") + QStringLiteral("Rapport final").toLower() +
         QStringLiteral("\u00A0: ") + action.toLower() + fin_de_ligne(2);
}

QString rapport_colonne(const compteurs_rapport& c, const QString& duree) {
  struct etape {
    QString verbe;
    entier nombre;
    bool restreint;
    entier vierges;
    entier erreurs;
  };
  std::vector<etape> liste;
  const QString& a = c.action;
  // A combined sentence when the chain's counts agree.
  if (a == action_importer_transcrire && c.importees == c.transcrites) {
    // The last participle stays singular even in the plural form, because the loop below adds the
    // final s: 5 lines give "5 lignes ont été importées puis transcrites".
    liste.push_back({c.transcrites == 1 ? QStringLiteral("importée puis transcrite")
                                        : QStringLiteral("importées puis transcrite"),
                     c.transcrites, c.import_restreint, c.transcrites_vierges,
                     c.transcrites_erreur});
  } else if (a == action_importer_transcrire_exporter && c.importees == c.exportees) {
    liste.push_back(
        {c.transcrites == 1 ? QStringLiteral("importée puis transcrite puis exportée")
                            : QStringLiteral("importées puis transcrites puis exportée"),
         c.transcrites, c.import_restreint, c.transcrites_vierges, c.transcrites_erreur});
  } else if (a == action_transcrire_exporter && c.transcrites == c.exportees) {
    liste.push_back({c.transcrites == 1 ? QStringLiteral("transcrite puis exportée")
                                        : QStringLiteral("transcrites puis exportée"),
                     c.transcrites, c.import_restreint || c.transcrites < c.importees,
                     c.transcrites_vierges, c.transcrites_erreur});
  }
  if (liste.empty()) {
    // Without a combined sentence each step gets its own. They are listed last step first because
    // the loop below runs backwards, so the import is read first. Export and transcription count
    // as restricted when they handled fewer lines than the step before.
    const etapes e = etapes_de(a);
    if (e.export_) {
      liste.push_back({QStringLiteral("exportée"), c.exportees, c.exportees < c.transcrites,
                       c.exportees_vierges, c.exportees_erreur});
    }
    if (e.transcription) {
      liste.push_back({QStringLiteral("transcrite"), c.transcrites, c.transcrites < c.importees,
                       c.transcrites_vierges, c.transcrites_erreur});
    }
    if (e.import) {
      liste.push_back(
          {QStringLiteral("importée"), c.importees, c.import_restreint, c.importees_vierges, 0});
    }
  }
  QString texte = QStringLiteral("Opération réalisée en ") + duree;
  QString separateur = fin_de_ligne(2);
  if (liste.size() == 3) {
    texte += fin_de_ligne();
    separateur = fin_de_ligne();
  }
  for (auto e = liste.rbegin(); e != liste.rend(); ++e) {
    texte += separateur;
    if (e->nombre == 1) {
      texte += QStringLiteral("Une ligne a été ") + e->verbe;
    } else {
      texte += QString::number(e->nombre) + QStringLiteral(" lignes ont été ") + e->verbe + u's';
    }
    if (e->restreint) texte += QStringLiteral(" (quantité restreinte par annulation opérateur)");
    if (e->vierges > 0 || e->erreurs > 0) texte += QStringLiteral(", dont\u00A0:");
    // Writes nothing for zero. A count of 3 blanks gives "- 3 ont été détectées vierges", whereas
    // "en erreur de transcription" takes no plural.
    const auto categorie = [&](entier nombre, const QString& genre, bool pluriel_genre) {
      if (nombre == 1) {
        texte += fin_de_ligne() + QStringLiteral("- une a été détectée") + genre;
      } else if (nombre >= 2) {
        texte += fin_de_ligne() + QStringLiteral("- ") + QString::number(nombre) +
                 QStringLiteral(" ont été détectées") + genre + (pluriel_genre ? "s" : "");
      }
    };
    categorie(e->vierges, QStringLiteral(" vierge"), true);
    categorie(e->erreurs, QStringLiteral(" en erreur de transcription"), false);
  }
  return texte;
}

// --- text export and clipboard texts ---------------------------------------------------------

QString protege_texte(const QString& texte, bool normaliser) {
  QString t = texte;
  if (t.isEmpty()) {
    t = QStringLiteral(" ");
  } else if (normaliser && t.contains(QStringLiteral("\r\n"))) {
    // Pairs must shrink to LF before lone CRs become LF, or each pair would end as two line ends.
    // Thus a CR LF b CR c gets CR LF in both places, while a text without any pair skips this
    // branch unchanged.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(cr, lf);
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  }
  return guillemet + t + guillemet;
}

QString joint_texte(const QStringList& lignes) { return lignes.join(fin_de_ligne()); }

QString texte_colle_cellule(const QString& texte) {
  QString t = texte;
  t.replace(QStringLiteral("\r\n"), QString(cr));
  t.replace(lf, cr);
  while (t.endsWith(cr)) t.chop(1);
  // The length test keeps a lone quote from matching as both the opening and the closing one. A
  // pasted "a""b" becomes a"b.
  if (t.size() >= 2 && t.startsWith(guillemet) && t.endsWith(guillemet)) {
    t = t.mid(1, t.size() - 2);
    t.replace(QStringLiteral("\"\""), QStringLiteral("\""));
  }
  return t;
}

QString texte_apercu(const QString& texte) {
  QString t = texte;
  while (t.endsWith(cr) || t.endsWith(lf)) t.chop(1);
  return t;
}

QString message_apercu_graphique(const QString& nom_format) {
  return QStringLiteral(
             "Le presse-papier mémorise une transcription au format graphique\u00A0:\n\n"
             "     ") +
         nom_format + fin_de_ligne(2) + QStringLiteral("Ce format ne peut pas être visualisé ici.");
}

// --- menus -----------------------------------------------------------------------------------

QList<article> articles_menu_action(entier stade, entier nb_transcrites, entier nb_a_coder,
                                    bool multiples, bool rapport) {
  // Transcription is offered only while values remain uncoded: with 10 of 10 done, this is false
  // although a column is displayed.
  const bool transcrire = stade >= import_affiche && nb_transcrites < nb_a_coder;
  const article separation{QStringLiteral("-")};
  QList<article> a;
  a << article{action_importer};
  if (multiples) {
    a << article{action_importer_transcrire} << article{action_importer_transcrire_exporter}
      << separation;
  }
  a << article{action_transcrire, transcrire};
  if (multiples) a << article{action_transcrire_exporter, transcrire} << separation;
  a << article{action_exporter, stade >= transcription_affichee} << separation
    << article{article_previsualiser} << separation
    << article{action_vider, stade >= import_affiche} << separation
    << article{article_actions_multiples, true, true, multiples}
    << article{article_rapport_final, true, true, rapport};
  return a;
}

bool article_edition_actif(const QString& nom, entier stade) {
  if (nom == QLatin1String("EditCopy")) return stade >= transcription_affichee;
  if (nom == QLatin1String("EditPaste")) return true;
  if (nom == QLatin1String("EditClear")) return stade >= import_affiche;
  return false;
}

QString action_edition(const QString& nom) {
  if (nom == QLatin1String("EditCopy")) return action_exporter;
  if (nom == QLatin1String("EditPaste")) return action_importer;
  if (nom == QLatin1String("EditClear")) return action_vider;
  return {};
}

// With widths 24, 213, 213 and 50 the edges are 24, 237, 450 and 500. Then x 100 falls in column
// 1, 237 and 450 in column 2, 10 and 470 are consumed, and 501 is left to the list.
zone_pression zone_de(const std::vector<int>& w, int x) {
  if (w.size() < 4) return zone_pression::laissee;
  const int b0 = w[0], b1 = b0 + w[1], b2 = b1 + w[2], b3 = b2 + w[3];
  if (x > b3) return zone_pression::laissee;
  if (x < b0 || x > b2) return zone_pression::consommee;
  return x < b1 ? zone_pression::colonne_1 : zone_pression::colonne_2;
}

// A press on a filled cell goes to the list, and one below the filled cells can open a column
// menu. With 10 rows of which 4 are coded, row 6 in column 2 offers copying and clearing. A
// negative ligne counts as no row.
menu_pression menu_de_pression(zone_pression zone, entier ligne, entier nb_lignes,
                               entier nb_transcrites) {
  menu_pression m;
  if (zone == zone_pression::colonne_1) {
    if (ligne >= 0 && ligne < nb_lignes) {
      m.laisse_a_la_liste = true;
      return m;
    }
    m.articles << article_coller_colonne;
    if (nb_lignes >= 1) m.articles << QStringLiteral("-") << action_vider;
  } else if (zone == zone_pression::colonne_2) {
    if (ligne >= 0 && ligne < nb_transcrites) {
      m.laisse_a_la_liste = true;
      return m;
    }
    if (nb_lignes == 0) return m;
    if (nb_transcrites >= 1) m.articles << article_copier_colonne << QStringLiteral("-");
    m.articles << action_vider;
  } else if (zone == zone_pression::laissee) {
    m.laisse_a_la_liste = true;
  }
  return m;
}

// Covers the entries that act on the whole column; others, such as the cell entries of
// articles_menu_cellule, give a null string.
QString action_de_l_article(const QString& article) {
  if (article == article_coller_colonne) return action_importer;
  if (article == article_copier_colonne) return action_exporter;
  if (article == action_vider) return action_vider;
  return {};
}

QStringList articles_menu_cellule(entier colonne, bool a_du_texte) {
  QStringList a;
  const QString separation = QStringLiteral("-");
  if (colonne == 1) {
    if (a_du_texte)
      a << article_inspecter << article_copier_cellule << article_transferer << separation;
    a << article_editer << article_coller_cellule << separation << article_coller_colonne
      << separation << action_vider;
  } else if (colonne == 2) {
    if (a_du_texte) a << article_inspecter << article_copier_cellule << separation;
    a << article_copier_colonne << separation << action_vider;
  }
  return a;
}

QString texte_inspection(entier ligne, entier colonne, const QString& texte) {
  QString t = QStringLiteral("Ligne n° ") + QString::number(ligne + 1) +
              (colonne == 1 ? QStringLiteral(", information à coder\u00A0:")
                            : QStringLiteral(", information à imprimer\u00A0:"));
  if (texte.isEmpty()) return t + QStringLiteral(" ") + QStringLiteral(" vierge");
  return t + fin_de_ligne(2) + texte;
}

QString invite_edition(const QString& action, entier ligne) {
  return rapport_initie(action) + QStringLiteral("Ligne n° ") + QString::number(ligne + 1) +
         QStringLiteral(", information à coder\u00A0:");
}

// True only when n is exactly a power of ten from 100 to 1000000000, where row numbers gain a
// digit. The caller must test each count as it grows, since a jump from 99 to 101 would be missed.
// The loop can reach 10000000000, so entier needs more than 32 bits.
bool elargit_numeros(entier n) {
  for (entier seuil = 100; seuil <= 1000000000; seuil *= 10) {
    if (n == seuil) return true;
  }
  return false;
}

}  // namespace pages::colonne
