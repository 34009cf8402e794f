// The answer to an accepted drop. The program only reads what is dropped (a file's path, a text),
// so it answers "copy" whatever the source proposes: a "move" would let a file manager, or a text
// field of another program, delete the original. A source that does not offer a copy is refused.
#pragma once

#include <QDropEvent>

namespace ui {

inline void accepte_en_copie(QDropEvent& event) {
  if (event.possibleActions() & Qt::CopyAction) {
    event.setDropAction(Qt::CopyAction);
    event.accept();
  } else {
    event.ignore();
  }
}

}  // namespace ui
