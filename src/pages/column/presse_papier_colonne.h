// The clipboard as the column page uses it, under the Linux MIME types: plain text
// ("text/plain;charset=utf-8" and "text/plain"), RTF ("text/rtf" and "application/rtf"), HTML
// ("text/html": the document without the Windows envelope header and its final NUL), and the
// program's private type "application/x-quorvine", which every export of the page adds with the
// name of its form and by which the page knows its own export.
//
// Only the interface thread calls the clipboard functions: the page reads the clipboard before a
// job starts and writes the export once the worker has composed it.
#pragma once

#include <QByteArray>
#include <QString>

#include "pages/column/trans_colonne_logique.h"

class QMimeData;

namespace pages::colonne {

inline constexpr char type_texte_utf8[] = "text/plain;charset=utf-8";
inline constexpr char type_texte[] = "text/plain";
inline constexpr char type_rtf[] = "text/rtf";
inline constexpr char type_rtf_application[] = "application/rtf";
inline constexpr char type_html[] = "text/html";
inline constexpr char type_prive[] = "application/x-quorvine";

// What a clipboard content holds (the private type first, then text).
contenu_presse_papier contenu_de(const QMimeData* donnees);
// Its text (the UTF-8 plain text first); a null text when it holds none.
QString texte_de(const QMimeData* donnees);
// The content of an export: `document` is the joined text for the text form, or the writer's
// whole result (RTF, or HTML in its clipboard envelope) for the other forms.
QMimeData* donnees_export(entier format, const QString& document);
// The HTML document of a clipboard envelope, without its header and its NUL.
QString html_sans_enveloppe(const QString& enveloppe);

// The system clipboard.
contenu_presse_papier contenu_presse_papier_systeme();
QString texte_presse_papier_systeme();
// The private entry's form name; empty without one.
QString format_prive_systeme();
void ecrit_presse_papier_systeme(QMimeData* donnees);
void ecrit_texte_presse_papier_systeme(const QString& texte);

}  // namespace pages::colonne
