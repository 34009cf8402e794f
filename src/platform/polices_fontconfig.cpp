#include "platform/polices_fontconfig.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "platform/dossiers.h"
#include "platform/fichiers.h"

namespace platform {
namespace {

struct fin_config {
  void operator()(FcConfig* c) const noexcept { FcConfigDestroy(c); }
};
using config_privee = std::unique_ptr<FcConfig, fin_config>;

// A fresh configuration with its fonts: the directory caches that are out of date are rescanned
// (and rewritten where they may be) while it loads.
config_privee charge_config() { return config_privee(FcInitLoadConfigAndFonts()); }

QString texte(const FcChar8* s) { return QString::fromUtf8(reinterpret_cast<const char*>(s)); }

}  // namespace

QString dossier_polices_programme_ordinateur() {
  return dossier_polices_ordinateur() + QStringLiteral("/Quorvine");
}

QString dossier_polices_programme_utilisateur() {
  return dossier_polices_utilisateur() + QStringLiteral("/Quorvine");
}

environnement_fontconfig::environnement_fontconfig(QString dossier_ordinateur,
                                                   QString dossier_utilisateur)
    : ordinateur_(dossier_ordinateur.isEmpty() ? dossier_polices_programme_ordinateur()
                                               : std::move(dossier_ordinateur)),
      utilisateur_(dossier_utilisateur.isEmpty() ? dossier_polices_programme_utilisateur()
                                                 : std::move(dossier_utilisateur)) {}

bool environnement_fontconfig::disponible() { return charge_config() != nullptr; }

std::vector<police_active> environnement_fontconfig::polices_actives() {
  std::vector<police_active> polices;
  config_privee config = charge_config();
  if (!config) return polices;
  FcPattern* motif = FcPatternCreate();
  FcObjectSet* objets = FcObjectSetBuild(FC_FAMILY, FC_FILE, nullptr);
  FcFontSet* ensemble = FcFontList(config.get(), motif, objets);
  if (ensemble) {
    for (int i = 0; i < ensemble->nfont; ++i) {
      FcChar8* fichier = nullptr;
      if (FcPatternGetString(ensemble->fonts[i], FC_FILE, 0, &fichier) != FcResultMatch) continue;
      FcChar8* famille = nullptr;
      for (int k = 0;
           FcPatternGetString(ensemble->fonts[i], FC_FAMILY, k, &famille) == FcResultMatch; ++k) {
        polices.push_back(
            {texte(famille), chemin_depuis_octets(reinterpret_cast<const char*>(fichier))});
      }
    }
    FcFontSetDestroy(ensemble);
  }
  FcObjectSetDestroy(objets);
  FcPatternDestroy(motif);
  return polices;
}

QStringList environnement_fontconfig::familles_du_fichier(const QString& fichier) {
  QStringList familles;
  FT_Library bibliotheque = nullptr;
  if (FT_Init_FreeType(&bibliotheque) != 0) return familles;
  const QByteArray chemin = octets_du_chemin(fichier);
  FT_Long faces = 1;
  for (FT_Long i = 0; i < faces; ++i) {
    FT_Face face = nullptr;
    if (FT_New_Face(bibliotheque, chemin.constData(), i, &face) != 0) break;
    faces = face->num_faces;
    if (face->family_name) familles << QString::fromUtf8(face->family_name);
    FT_Done_Face(face);
  }
  FT_Done_FreeType(bibliotheque);
  return familles;
}

void environnement_fontconfig::rafraichit(const QStringList& dossiers) {
  config_privee config = charge_config();
  if (!config) return;
  // Loading the configuration has rescanned every folder whose time changed. The changed folders
  // themselves are scanned afresh and their records written again, which also holds when the
  // change fell within the same tick of the file clock or the folder's time was put back: a
  // forced read rebuilds the list of the folder's fonts (a rescan of the records would keep it
  // and look at the sub-folders only).
  for (const QString& dossier : dossiers) {
    if (!est_dossier(dossier)) continue;
    const QByteArray chemin = octets_du_chemin(dossier);
    FcCache* cache =
        FcDirCacheRead(reinterpret_cast<const FcChar8*>(chemin.constData()), FcTrue, config.get());
    if (cache) FcDirCacheUnload(cache);
  }
}

}  // namespace platform
