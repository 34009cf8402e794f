// The state save page (page 15), shown in self-training mode when the user asks to save the
// program's state: it explains what a saved state is, offers the save and the restore (the
// settings module's own operations, through the real state files) and links back to the tab
// page shown before.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/controls/label_centre.h"
#include "ui/controls/label_lien.h"
#include "ui/main/classe_page.h"

namespace pages::accueil {

// The explanation shown on the page, and the self-training message of its page step.
QString texte_formation_memo();
QString message_formation_memo();

class cp_formation_memo : public ui::classe_page {
  Q_OBJECT
 public:
  explicit cp_formation_memo(QWidget* parent = nullptr);

  void bt_enregistrer_Action();
  void bt_restaurer_Action();
  void lien_revenir_Action();

  QPushButton* bt_enregistrer() const { return bt_enregistrer_; }
  QPushButton* bt_restaurer() const { return bt_restaurer_; }
  ui::label_lien* lien_revenir() const { return lien_revenir_; }
  ui::label_centre* label_message() const { return label_message_; }
  QLabel* label_titre() const { return label_titre_; }

 protected:
  void init_formation_page(QString& message, QString& url) override;

 private:
  QLabel* canvas_logo_ = nullptr;
  QLabel* label_titre_ = nullptr;
  ui::label_centre* label_message_ = nullptr;
  QPushButton* bt_enregistrer_ = nullptr;
  QPushButton* bt_restaurer_ = nullptr;
  ui::label_lien* lien_revenir_ = nullptr;
};

}  // namespace pages::accueil
