#include "platform/lista.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>

namespace platform {

namespace {

class SemCorrenteAoFocar : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::FocusIn) return false;
    auto* lista = qobject_cast<QAbstractItemView*>(objeto);
    const QItemSelectionModel* escolha = lista ? lista->selectionModel() : nullptr;
    // An explicit "no current entry" keeps the view from making its first
    // entry current as it takes the focus.
    if (escolha && !escolha->hasSelection()) lista->setCurrentIndex(QModelIndex());
    return false;
  }
};

}  // namespace

void SoMarcaEscolhida(QAbstractItemView* lista) {
  if (lista) lista->installEventFilter(new SemCorrenteAoFocar(lista));
}

}  // namespace platform
