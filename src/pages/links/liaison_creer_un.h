// What the column page reads of the single barcode page and hands to it, through its port
// (platform/port.h), which tests replace: by default that page of the main window, which derives
// from page_creer_un; without it the column page exports with no font name at 36 points and the
// transfer of a value does nothing. Main thread only.
#pragma once

#include <QString>

#include "platform/port.h"

namespace pages::liaisons {

// The single barcode page, as the default link reaches it.
class page_creer_un {
 public:
  virtual QString texte_police() const = 0;  // the text of its font field
  virtual QString texte_corps() const = 0;   // the text of its size field
  virtual double corps_affiche_page() const = 0;
  virtual void definit_tf_entree_text(const QString& texte) = 0;

 protected:
  ~page_creer_un() = default;
};

class liaison_creer_un {
 public:
  virtual ~liaison_creer_un() = default;
  virtual QString police() const;  // the text of its font field
  virtual QString corps() const;   // the text of its size field, as the user sees it
  // Its size in points, at the figure its size field shows (the size its exports write).
  virtual double corps_affiche() const;
  virtual void transfere(const QString& valeur);  // puts a value into its entry field
};
platform::port<liaison_creer_un>& port_creer_un();

}  // namespace pages::liaisons
