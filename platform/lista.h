// List boxes whose look tells the truth: an entry looks chosen only when it
// is chosen.
#pragma once

class QAbstractItemView;

namespace platform {

// Focusing the list while no entry is chosen marks none as current.  An item
// view otherwise makes its first entry current when it takes the focus, and
// the style draws that entry much as a chosen one while nothing is chosen
// (and the buttons that wait for a choice stay off).  The arrows, Home and
// End and the mouse then choose an entry as they do in any list.
void SoMarcaEscolhida(QAbstractItemView* lista);

}  // namespace platform
