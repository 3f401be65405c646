/*
 * Builds the panes of a hypertext page and lays them out by hand inside the window it fills. The
 * constructor creates the title, text, picture, list and button panels and two Divisor splitters,
 * and Dispoe places them all from larguraTexto_ and alturaFigura_. A Divisor turns a left-button
 * press, its moves and its release into pressionado, arrastado (the offset along its axis since
 * the press) and movido. The frame records the pane's size at the press and Arrasta resizes it
 * live from that size; on release the frame emits its own SplitterNMoved and then AjustaAoMinimo.
 * An event filter on the window keeps the frame at the window's size, and resizeEvent reruns
 * Dispoe.
 */
#include "platform/quadro_hiper.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/escala.h"
#include "platform/fonte.h"
#include "platform/imagem.h"
#include "platform/mensagens.h"
#include "platform/rtf/texto_rico.h"

namespace platform {

namespace {

constexpr uint32_t kCreme = 14745599;  // $E0FFFF

// A borderless frame whose object name is the member's name.
QFrame* Painel(QWidget* pai, const char* nome) {
  auto* p = new QFrame(pai);
  p->setObjectName(QString::fromLatin1(nome));
  p->setFrameShape(QFrame::NoFrame);
  return p;
}

// A control that fills its panel.
void Enche(QFrame* painel, QWidget* controle) {
  auto* l = new QVBoxLayout(painel);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(controle);
}

// Both Base (the colour of a text view or list) and Window (the colour of a frame) are set, so the
// cream shows whichever kind of widget it is; autoFill makes a plain frame paint it.
void Creme(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, CorDe(kCreme));
  p.setColor(QPalette::Window, CorDe(kCreme));
  p.setColor(QPalette::Text, Qt::black);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

Divisor::Divisor(Qt::Orientation orientacao, QWidget* pai) : QWidget(pai), orientacao_(orientacao) {
  // A vertical splitter stands between side-by-side panes and moves along x, so it shows the
  // horizontal split cursor.
  setCursor(orientacao == Qt::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
  setAutoFillBackground(true);
}

void Divisor::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  arrastando_ = true;
  // Global coordinates are used because the splitter moves under the pointer during a drag, which
  // would shift local positions as it goes.
  const QPoint g = e->globalPosition().toPoint();
  origem_ = orientacao_ == Qt::Vertical ? g.x() : g.y();
  emit pressionado();
}

void Divisor::mouseMoveEvent(QMouseEvent* e) {
  if (!arrastando_) return;
  const QPoint g = e->globalPosition().toPoint();
  // The offset is taken from the press point, not from the last move: a press at x=400 followed by
  // a move to 430 gives 30, whatever moves came between.
  emit arrastado((orientacao_ == Qt::Vertical ? g.x() : g.y()) - origem_);
}

void Divisor::mouseReleaseEvent(QMouseEvent* e) {
  // A release of another button, or one with no press on this splitter before it, ends nothing.
  if (e->button() != Qt::LeftButton || !arrastando_) return;
  arrastando_ = false;
  emit movido();
}

QuadroHiper::QuadroHiper(QWidget* janela, int alturaBotoes) : QWidget(janela) {
  setObjectName(QStringLiteral("QuadroHiper"));
  // The frame starts at the window's size, and the filter installed next keeps it there on every
  // later resize.
  setGeometry(janela->rect());
  janela->installEventFilter(this);

  pnlTop = Painel(this, "pnlTop");
  // The title panel is 30 pixels high; Dispoe keeps this height and stretches only its width.
  pnlTop->setGeometry(0, 0, width(), 30);
  PintaFundo(pnlTop, kPrata);  // the window system's face colour of a panel
  lblTitulo = new QLabel(pnlTop);
  lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
  lblTitulo->setAlignment(Qt::AlignCenter);
  // The title is the author's text, "<b>" and all.
  lblTitulo->setTextFormat(Qt::PlainText);
  lblTitulo->setFont(FonteDesenho(QStringLiteral("Times New Roman"), 23, true, true));
  CorDoTexto(lblTitulo, CorDe(kAzul));
  Enche(pnlTop, lblTitulo);

  pnlLeft = Painel(this, "pnlLeft");
  reTexto = new TextoRico(pnlLeft);
  reTexto->setObjectName(QStringLiteral("reTexto"));
  reTexto->setFrameShape(QFrame::NoFrame);
  reTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Creme(reTexto);
  Enche(pnlLeft, reTexto);

  Splitter1 = new Divisor(Qt::Vertical, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  // Dispoe reads Splitter1's width as its thickness, so this 1 is the splitter's thickness until
  // the size is changed.
  Splitter1->resize(1, 1);

  pnlRight = Painel(this, "pnlRight");
  pnlRightTop = Painel(pnlRight, "pnlRightTop");
  Creme(pnlRightTop);
  imgFigura = new Imagem(pnlRightTop);
  imgFigura->setObjectName(QStringLiteral("imgFigura"));
  Splitter2 = new Divisor(Qt::Horizontal, pnlRight);
  Splitter2->setObjectName(QStringLiteral("Splitter2"));
  Splitter2->resize(1, 1);
  pnlRightBottom = Painel(pnlRight, "pnlRightBottom");
  lstItens = new QListWidget(pnlRightBottom);
  lstItens->setObjectName(QStringLiteral("lstItens"));
  lstItens->setFont(FontePagina());
  Creme(lstItens);
  Enche(pnlRightBottom, lstItens);

  pnlBottom = Painel(this, "pnlBottom");
  // The button panel's height set here is what Dispoe later reads as the foot.
  pnlBottom->setGeometry(0, height() - alturaBotoes, width(), alturaBotoes);

  for (Divisor* d : {Splitter1, Splitter2}) {
    connect(d, &Divisor::pressionado, this, [this, d] {
      // The pane's size at the press, to which each arrastado offset is added.
      inicioArrasto_ = d == Splitter1 ? larguraTexto_ : alturaFigura_;
    });
    connect(d, &Divisor::arrastado, this, [this, d](int delta) { Arrasta(d, delta); });
  }
  // After a drag the window redoes its layout, then the pane is kept at the
  // minimum size.
  connect(Splitter1, &Divisor::movido, this, [this] {
    emit Splitter1Moved();
    AjustaAoMinimo(Splitter1);
  });
  connect(Splitter2, &Divisor::movido, this, [this] {
    emit Splitter2Moved();
    AjustaAoMinimo(Splitter2);
  });
  Dispoe();
}

QFont QuadroHiper::FontePagina() { return FonteDesenho(QStringLiteral("Times New Roman"), 13); }

void QuadroHiper::BotoesNoDesenho() {
  // The buttons move by the change in the design origin since the last call: an origin going from
  // 0 to 120 moves them +120, then from 120 to 80 moves them -40, and an unchanged origin moves
  // nothing.
  const int origem = OrigemDoDesenho(window()).x();
  const int dx = origem - botoesDeslocados_;
  botoesDeslocados_ = origem;
  if (dx == 0) return;
  for (QWidget* b : pnlBottom->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) b->move(b->x() + dx, b->y());
}

void QuadroHiper::DefineLarguraTexto(int largura) {
  // Negative widths become 0; there is no upper limit here, and Dispoe gives the right pane
  // whatever width is left, at least 0.
  larguraTexto_ = std::max(0, largura);
  Dispoe();
}

void QuadroHiper::DefineAlturaPainelFigura(int altura) {
  alturaFigura_ = std::max(0, altura);
  Dispoe();
}

void QuadroHiper::AplicaGeometria(const files::GeometriaHiper& g) {
  larguraTexto_ = g.larguraTexto;
  alturaFigura_ = g.alturaPainelFigura;
  imgFigura->DefineAutoSize(g.tamanhoOriginal);
  imgFigura->DefineStretch(!g.tamanhoOriginal);
  // With the original size the picture keeps its own size, unless it holds no picture, in which
  // case it still takes the stored size.
  if (!g.tamanhoOriginal || imgFigura->figura().vazia()) imgFigura->resize(g.figura);
  Dispoe();
}

files::GeometriaHiper QuadroHiper::Geometria() const {
  files::GeometriaHiper g;
  g.larguraTexto = larguraTexto_;
  g.alturaPainelFigura = alturaFigura_;
  g.tamanhoOriginal = imgFigura->AutoSize();
  g.figura = imgFigura->size();
  return g;
}

void QuadroHiper::CentralizaFigura() {
  // The position comes from files::CentroNoPainel given the pane's and the picture's sizes; the
  // picture is moved, never resized.
  imgFigura->move(files::CentroNoPainel(pnlRightTop->size(), imgFigura->size()));
}

void QuadroHiper::AjustaAoMinimo(Divisor* divisor) {
  if (divisor == Splitter1 && larguraTexto_ < minimo_) larguraTexto_ = minimo_;
  if (divisor == Splitter2 && alturaFigura_ < minimo_) alturaFigura_ = minimo_;
  Dispoe();
}

void QuadroHiper::Arrasta(Divisor* divisor, int delta) {
  // Live resizing, never closer than the minimum to either end.
  const bool vertical = divisor == Splitter1;
  const int total = vertical ? width() : pnlRight->height();
  const int espessura = vertical ? Splitter1->width() : Splitter2->height();
  // With width 800, a splitter 1 wide and a minimum of 50, maximo is 749, so a start of 320
  // dragged by +500 stops at 749; maximo is never below the minimum, so in a frame too narrow for
  // both panes the pane stays at the minimum.
  const int maximo = std::max(minimo_, total - espessura - minimo_);
  const int novo = std::clamp(inicioArrasto_ + delta, std::min(minimo_, maximo), maximo);
  if (vertical)
    larguraTexto_ = novo;
  else
    alturaFigura_ = novo;
  Dispoe();
  // The picture's pane has just changed size, so the picture is centred again.
  CentralizaFigura();
}

void QuadroHiper::Dispoe() {
  const int w = width(), h = height();
  const int topo = pnlTop->height();
  const int pe = pnlBottom->height();
  // The middle band is never negative, even when the frame is shorter than the title and button
  // panels together.
  const int meio = std::max(0, h - topo - pe);
  pnlTop->setGeometry(0, 0, w, topo);
  pnlBottom->setGeometry(0, h - pe, w, pe);
  const int e1 = Splitter1->width();
  pnlLeft->setGeometry(0, topo, larguraTexto_, meio);
  Splitter1->setGeometry(larguraTexto_, topo, e1, meio);
  const int xDireita = larguraTexto_ + e1;
  // The right pane takes the rest of the width, which is 0 when the text pane is wider than the
  // frame.
  pnlRight->setGeometry(xDireita, topo, std::max(0, w - xDireita), meio);
  const int rw = pnlRight->width();
  const int e2 = Splitter2->height();
  pnlRightTop->setGeometry(0, 0, rw, alturaFigura_);
  Splitter2->setGeometry(0, alturaFigura_, rw, e2);
  // The list takes what is left below Splitter2; alturaFigura_ itself is not limited to the middle
  // band here.
  pnlRightBottom->setGeometry(0, alturaFigura_ + e2, rw, std::max(0, meio - alturaFigura_ - e2));
}

void QuadroHiper::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Dispoe();
}

bool QuadroHiper::eventFilter(QObject* objeto, QEvent* evento) {
  // Only the parent's resizes are followed; setGeometry then brings this frame's resizeEvent,
  // which reruns Dispoe.
  if (objeto == parentWidget() && evento->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace platform
