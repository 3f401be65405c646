/*
 * Lays out a set of radio buttons in columns inside a group box and paints its own etched frame,
 * with the caption set into the top line. The buttons sit in an exclusive QButtonGroup in which
 * each button's id is its index, so the group's checked id is the chosen index, or -1 for none.
 * Dispoe places the buttons and runs again on every resize, every change of column count and every
 * replacement of the items.
 */
#include "platform/grupo_radio.h"

#include <QButtonGroup>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>

#include "platform/escala.h"

namespace platform {

GrupoRadio::GrupoRadio(const QString& titulo, const QStringList& itens, int colunas, QWidget* dono)
    : QGroupBox(titulo, dono), grupo_(new QButtonGroup(this)), colunas_(std::max(1, colunas)) {
  grupo_->setExclusive(true);
  // Only the newly checked button reports: moving from item 1 to item 2 toggles both, yet emits
  // only indiceMudou(2), and clearing the choice emits nothing.
  connect(grupo_, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
    if (marcado) emit indiceMudou(id);
  });
  DefineItens(itens);
}

void GrupoRadio::DefineItens(const QStringList& itens) {
  DefineItemIndex(-1);
  for (QRadioButton* b : itens_) {
    grupo_->removeButton(b);
    delete b;
  }
  itens_.clear();
  for (int i = 0; i < itens.size(); ++i) {
    auto* b = new QRadioButton(itens[i], this);
    // Items made after the window was scaled still show their circle at the
    // size of their text.
    platform::IndicadorSegueTexto(b);
    // Each button's id is its position in the list, which keeps ItemIndex equal to the index.
    grupo_->addButton(b, i);
    itens_ << b;
    // A child added to a parent that is already visible stays hidden until it is shown.
    b->show();
  }
  Dispoe();
}

void GrupoRadio::DefineColunas(int colunas) {
  colunas_ = std::max(1, colunas);
  Dispoe();
}

int GrupoRadio::ItemIndex() const { return grupo_->checkedId(); }

void GrupoRadio::DefineItemIndex(int indice) {
  // Any index out of range, -1 included, clears the choice.
  if (indice >= 0 && indice < itens_.size()) {
    itens_[indice]->setChecked(true);
    return;
  }
  // Clearing the selection: an exclusive group cannot be unchecked directly.
  if (QAbstractButton* b = grupo_->checkedButton()) {
    grupo_->setExclusive(false);
    b->setChecked(false);
    grupo_->setExclusive(true);
  }
}

int GrupoRadio::Quantidade() const { return static_cast<int>(itens_.size()); }

QRadioButton* GrupoRadio::Item(int i) const {
  return (i >= 0 && i < itens_.size()) ? itens_[i] : nullptr;
}

void GrupoRadio::resizeEvent(QResizeEvent* e) {
  QGroupBox::resizeEvent(e);
  Dispoe();
}

QRect GrupoRadio::RetanguloTitulo() const {
  if (title().isEmpty()) return {};
  const QFontMetrics fm = fontMetrics();
  // The caption starts 8 pixels in and is cut to leave 8 pixels on the right: a box 100 pixels
  // wide with a caption 120 pixels wide gets a rectangle 84 pixels wide.
  return QRect(8, 0, std::min(fm.horizontalAdvance(title()), std::max(0, width() - 16)), fm.height());
}

void GrupoRadio::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect titulo = RetanguloTitulo();
  // The top line runs through the middle of the caption.
  const QRect moldura = rect().adjusted(0, titulo.isEmpty() ? 0 : titulo.height() / 2, -1, -1);
  // Clipping out the caption's rectangle breaks the frame lines beneath it; clipping is turned off
  // again before the text is drawn.
  if (!titulo.isEmpty()) p.setClipRegion(QRegion(rect()).subtracted(titulo));
  // An etched edge: a shadow line with a light one inside it.
  p.setPen(palette().color(QPalette::Dark));
  p.drawRect(moldura.adjusted(0, 0, -1, -1));
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(moldura.adjusted(1, 1, 0, 0));
  if (titulo.isEmpty()) return;
  p.setClipping(false);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(titulo, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

void GrupoRadio::Dispoe() {
  if (itens_.isEmpty()) return;
  // Items fill the area under the caption column by column, in equal cells.
  const int topo = title().isEmpty() ? 4 : fontMetrics().height() + 2;
  const QRect area = rect().adjusted(8, topo, -4, -4);
  // Rows are the item count divided by the columns, rounded up: 5 items in 2 columns make 3 rows,
  // and item 3 lands in column 1, row 0.
  const int linhas = (static_cast<int>(itens_.size()) + colunas_ - 1) / colunas_;
  const int largura = area.width() / colunas_;
  const int altura = std::max(1, area.height() / linhas);
  for (int i = 0; i < itens_.size(); ++i) {
    const int col = i / linhas;
    const int lin = i % linhas;
    // Each button takes its preferred height when the cell allows it and is centred vertically in
    // its cell.
    const int h = std::min(altura, itens_[i]->sizeHint().height());
    itens_[i]->setGeometry(area.left() + col * largura, area.top() + lin * altura + (altura - h) / 2,
                           largura, h);
  }
}

}  // namespace platform
