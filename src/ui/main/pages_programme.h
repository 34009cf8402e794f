// The pages the program has, by page number: the one list where a page is registered (one line in
// pages_programme.cpp). Numbers 0 to 8 and 11 are the tab pages, 12 to 15 the full-window pages;
// 9 and 10 belong to no page.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>

namespace ui {

class classe_page;

using fabrique_page = std::function<classe_page*(QWidget* parent)>;

// The registered pages. Tests may add or remove entries (the window built next takes them).
std::map<std::int64_t, fabrique_page>& pages_programme();
bool page_existe(std::int64_t numero);

// The tab pages in the order the tab container builds them, with their tab titles.
struct page_onglet {
  std::int64_t numero;
  const char* titre;
};
inline constexpr page_onglet pages_onglets[] = {
    {0, "Choisir codage"},
    {1, "Choisir options"},
    {2, "Créer code-barres"},
    {3, "Transcrire colonne"},
    {4, "Transcrire fichier"},
    {5, "Créer fichier"},
    {6, "Transcrire depuis un autre logiciel"},
    {7, "Gérer polices manuellement"},
    {8, "Gérer polices automatiquement"},
    {11, "Version"},
};
inline bool est_page_onglet(std::int64_t n) { return (n >= 0 && n <= 8) || n == 11; }
QString titre_onglet(std::int64_t numero);

}  // namespace ui
