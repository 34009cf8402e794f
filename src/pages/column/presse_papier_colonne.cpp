/*
 * Translates between the clipboard's MIME entries and the text, kind and form name the page works
 * with. Reading and composing work on a plain QMimeData, and the functions ending in systeme apply
 * them to the real clipboard. An export is built by donnees_export and can then be handed to
 * ecrit_presse_papier_systeme, which takes ownership. The private entry written into it is what
 * contenu_de and format_prive_systeme look for later.
 */
#include "pages/column/presse_papier_colonne.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>

namespace pages::colonne {

namespace {

// Null when the application object is absent or is not a GUI one, so callers must test the result.
QClipboard* presse_papier() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                      : nullptr;
}

QString sans_nul_final(QString s) {
  while (s.endsWith(QChar(0))) s.chop(1);
  return s;
}

}  // namespace

contenu_presse_papier contenu_de(const QMimeData* d) {
  if (d == nullptr) return sans_texte;
  // Tested before text, because an export in the text form carries both types and would otherwise
  // pass for ordinary text.
  if (d->hasFormat(QLatin1String(type_prive))) return resultat_transcription;
  if (d->hasText() || d->hasFormat(QLatin1String(type_texte_utf8))) return texte;
  return sans_texte;
}

QString texte_de(const QMimeData* d) {
  if (d == nullptr) return {};
  if (d->hasFormat(QLatin1String(type_texte_utf8))) {
    return QString::fromUtf8(d->data(QLatin1String(type_texte_utf8)));
  }
  if (d->hasText()) return d->text();
  return {};
}

QString html_sans_enveloppe(const QString& enveloppe) {
  const QString s = sans_nul_final(enveloppe);
  const QRegularExpressionMatch debut = QRegularExpression("StartHTML:(\\d+)").match(s);
  const QRegularExpressionMatch fin = QRegularExpression("EndHTML:(\\d+)").match(s);
  if (debut.hasMatch() && fin.hasMatch()) {
    // The document is ASCII: the byte offsets are character offsets.
    const qsizetype a = debut.captured(1).toLongLong();
    const qsizetype b = fin.captured(1).toLongLong();
    // The offsets are used only if they fit the text left after the final NUL is cut. If not, the
    // document is taken from its html tag, or whole if it has none.
    if (a >= 0 && b >= a && b <= s.size()) return s.mid(a, b - a);
  }
  const qsizetype i = s.indexOf(QLatin1String("<html"), 0, Qt::CaseInsensitive);
  return i >= 0 ? s.mid(i) : s;
}

QMimeData* donnees_export(entier format, const QString& document) {
  auto* d = new QMimeData;
  const QString nom = lignes_formats().value(static_cast<int>(format));
  if (format == rtf_paragraphes || format == rtf_tableau) {
    const QByteArray rtf = sans_nul_final(document).toUtf8();
    d->setData(QLatin1String(type_rtf), rtf);
    d->setData(QLatin1String(type_rtf_application), rtf);
  } else if (format == html_paragraphes || format == html_tableau) {
    d->setData(QLatin1String(type_html), html_sans_enveloppe(document).toUtf8());
  } else {
    d->setData(QLatin1String(type_texte_utf8), document.toUtf8());
    d->setText(document);
  }
  d->setData(QLatin1String(type_prive), nom.toUtf8());
  return d;
}

contenu_presse_papier contenu_presse_papier_systeme() {
  QClipboard* p = presse_papier();
  return p ? contenu_de(p->mimeData()) : sans_texte;
}

QString texte_presse_papier_systeme() {
  QClipboard* p = presse_papier();
  return p ? texte_de(p->mimeData()) : QString();
}

QString format_prive_systeme() {
  QClipboard* p = presse_papier();
  const QMimeData* d = p ? p->mimeData() : nullptr;
  if (d == nullptr || !d->hasFormat(QLatin1String(type_prive))) return {};
  return QString::fromUtf8(d->data(QLatin1String(type_prive)));
}

void ecrit_presse_papier_systeme(QMimeData* donnees) {
  QClipboard* p = presse_papier();
  if (p == nullptr) {
    // Ownership came with the call, so the object is freed when there is no clipboard; otherwise
    // QClipboard takes it over.
    delete donnees;
    return;
  }
  p->setMimeData(donnees);
}

void ecrit_texte_presse_papier_systeme(const QString& texte) {
  // No private entry is added, so contenu_de reports this content as texte and not as an export.
  auto* d = new QMimeData;
  d->setData(QLatin1String(type_texte_utf8), texte.toUtf8());
  d->setText(texte);
  ecrit_presse_papier_systeme(d);
}

}  // namespace pages::colonne
