// The pages of the main window, declared once. Each line of QUORVINE_PAGES is one page:
//
//   PAGE(name, number, kind, tab title, menu item, menu text, class)
//
//  - name: its enumerator in ui::numero_page, by which the program reaches the page;
//  - number: the number that the settings and the state files keep for it;
//  - kind: onglet, a tab of the tab container (640 × 400), or fenetre, a page that fills the
//    main window (640 × 430);
//  - tab title: the text of its tab and of its line in the tab strip's menu ("" for a
//    full-window page);
//  - menu item: the name of the menu bar's item that opens it, and that item's text ("" and ""
//    for none; the item's place in the menus is a row of menu_w_main.cpp);
//  - class: the page's class, which the interface module builds (interface/fabriques_pages.cpp).
//
// The tab container builds the tab pages in this order; the main window builds the full-window
// pages, binds the menu items to their pages and switches between pages after this list. The
// header needs nothing but the standard library: the widget-free logic and the services use the
// page numbers too (the classes are names only here), and the settings keep them; it lives with
// the settings, below the services, and names its types in the interface's namespace `ui`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

// clang-format off
#define QUORVINE_PAGES(PAGE)                                                                                                                                                                         \
  PAGE(objectif_codage,    0,  onglet,  "Choisir codage",                      "menu_objectif_codage",    "Choisir le codage des codes à barres",          ::pages::objectif::csp_objectif_codage)             \
  PAGE(objectif_options,   1,  onglet,  "Choisir options",                     "menu_objectif_options",   "Choisir les options de transcription",          ::pages::objectif::csp_objectif_options_1D)         \
  PAGE(creer_un,           2,  onglet,  "Créer code-barres",                   "menu_creer_unit",         "Créer un code à barres",                        ::pages::creer_un::csp_creer_un)                 \
  PAGE(trans_colonne,      3,  onglet,  "Transcrire colonne",                  "menu_transcrire_colonne", "Transcrire une colonne",                        ::pages::colonne::csp_trans_colonne)             \
  PAGE(trans_fichier,      4,  onglet,  "Transcrire fichier",                  "menu_transcrire_fichier", "Transcrire ou enrichir un fichier existant",    ::pages::trans_fichier::csp_trans_fichier)       \
  PAGE(creer_fichier,      5,  onglet,  "Créer fichier",                       "menu_creer_fichier",      "Créer un nouveau fichier de données variables", ::pages::creer_fichier::csp_creer_fichier)       \
  PAGE(serveur_parametrer, 6,  onglet,  "Transcrire depuis un autre logiciel", "menu_serveur_parametrer", "Paramétrer la fonction serveur",                ::serveur::pages::csp_serveur_parametrer)  \
  PAGE(polices_manu,       7,  onglet,  "Gérer polices manuellement",          "menu_polices_manu",       "Gérer les polices manuellement",                ::fonts::pages::csp_polices_manu)         \
  PAGE(polices_auto,       8,  onglet,  "Gérer polices automatiquement",       "menu_police_auto",        "Gérer les polices automatiquement",             ::fonts::pages::csp_polices_auto)         \
  PAGE(version,            11, onglet,  "Version",                             "menu_version",            "Vérifier la version de ce logiciel",            ::version::pages::csp_version)                        \
  PAGE(serveur_programmer, 12, fenetre, "",                                    "menu_serveur_programmer", "Programmer un client du serveur",               ::serveur::pages::cp_serveur_programmer)   \
  PAGE(accueil,            13, fenetre, "",                                    "",                        "",                                              ::pages::accueil::cp_accueil)                         \
  PAGE(apropos,            14, fenetre, "",                                    "menu_apropos",            "À propos…",                                     ::pages::accueil::cp_apropos)                         \
  PAGE(formation_memo,     15, fenetre, "",                                    "",                        "",                                              ::pages::accueil::cp_formation_memo)
// clang-format on

namespace ui {

enum class genre_page { onglet, fenetre };

// A page of the main window. Its value is the page's number, which only numero_de and
// page_du_numero read or make.
enum class numero_page : std::int64_t {
#define QUORVINE_ENUMERATEUR_PAGE(nom, numero, genre, titre, article, legende, classe) nom = numero,
  QUORVINE_PAGES(QUORVINE_ENUMERATEUR_PAGE)
#undef QUORVINE_ENUMERATEUR_PAGE
};

struct declaration_page {
  numero_page page;
  genre_page genre;
  const char* titre_onglet;  // UTF-8, "" for a full-window page
  const char* article;       // the menu item's name, "" for none
  const char* legende;       // the menu item's text (UTF-8)
};

// Every page, in the order of the list.
inline constexpr declaration_page declarations_pages[] = {
#define QUORVINE_DECLARATION_PAGE(nom, numero, genre, titre, article, legende, classe) \
  {numero_page::nom, genre_page::genre, titre, article, legende},
    QUORVINE_PAGES(QUORVINE_DECLARATION_PAGE)
#undef QUORVINE_DECLARATION_PAGE
};

// The page's line of the list.
constexpr const declaration_page& declaration(numero_page page) {
  for (const declaration_page& d : declarations_pages) {
    if (d.page == page) return d;
  }
  return declarations_pages[0];  // not reached: every enumerator has its line
}

// The boundary with what stores pages as numbers (settings, state files, the self-training
// window's menu): the number of a page, and the page of a number (none when no page has it).
constexpr std::int64_t numero_de(numero_page page) { return static_cast<std::int64_t>(page); }
constexpr std::optional<numero_page> page_du_numero(std::int64_t numero) {
  for (const declaration_page& d : declarations_pages) {
    if (numero_de(d.page) == numero) return d.page;
  }
  return std::nullopt;
}

// Each page has a number of its own.
constexpr bool numeros_distincts() {
  constexpr std::size_t n = std::size(declarations_pages);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (declarations_pages[i].page == declarations_pages[j].page) return false;
    }
  }
  return true;
}
static_assert(numeros_distincts(), "two pages of QUORVINE_PAGES share a number");

constexpr bool est_page_onglet(numero_page page) {
  return declaration(page).genre == genre_page::onglet;
}

}  // namespace ui
