/*
 * Shows hypertext pages, each read from the first record of a file that names a title, a text, a
 * picture, a sound and a video. An item file beside it lists links to other pages, and each item
 * may mark a hot spot on the picture. Selecting an item places a marker on the picture, and Timer1
 * makes it blink by swapping the pictures Alvo0 and Alvo1. Double-clicking an item or the picture
 * follows the link and pushes the current path on pilha_, so Voltar can go back. Iniciar handles
 * events while it loads, so carregando_ makes the click handlers wait until the page is complete.
 */
#include "player/pages/hiper.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "files/arquivo_registros.h"
#include "files/geometria_hiper.h"
#include "files/pastas.h"
#include "platform/escala.h"
#include "platform/imagem.h"
#include "platform/lista.h"
#include "platform/rtf/impressao.h"
#include "platform/mensagens.h"
#include "platform/quadro_hiper.h"
#include "platform/som/som.h"
#include "platform/rtf/texto_rico.h"
#include "player/despachante.h"
#include "player/global.h"
#include "player/servicos.h"

namespace zelmo {

namespace {

// Bottom-panel button at a fixed top of 8, 94 by 25. Its font is the page font of QuadroHiper, not
// FonteDeBotao.
QPushButton* BotaoDoPainel(QFrame* painel, const char* nome, const QString& texto, int esquerda) {
  auto* b = new QPushButton(texto, painel);
  b->setObjectName(QString::fromLatin1(nome));
  b->setFont(platform::QuadroHiper::FontePagina());
  b->setGeometry(esquerda, 8, 94, 25);
  // Enter presses it when it has the focus (platform/teclado.h), and nothing
  // else: the window has no default button.
  b->setAutoDefault(false);
  return b;
}

// Screen size that GeometriaDe uses to place the page's panes.
QSize TamanhoTela() {
  const platform::Tela t = platform::TelaAtual();
  return {t.largura, t.altura};
}

// The subject folder's file of a bare name that exists; else empty.
QString Existente(const QString& nome) {
  // An empty name returns empty without touching the disk; an existing file comes back as
  // ResolveCaminho gives it.
  if (nome.isEmpty()) return {};
  const QString caminho = files::CaminhoNoAssunto(DirAssunto, nome);
  return files::ArquivoExiste(caminho) ? files::ResolveCaminho(caminho) : QString();
}

}  // namespace

TfrmHiper::TfrmHiper(QWidget* dono) : JanelaPagina(dono, QStringLiteral("Hipertexto")) {
  setObjectName(QStringLiteral("frmHiper"));
  quadro = new platform::QuadroHiper(this);
  lblTitulo = quadro->lblTitulo;
  reTexto = quadro->reTexto;
  imgFigura = quadro->imgFigura;
  lstItens = quadro->lstItens;
  // Tabbing into the list picks nothing: it waits for the student to pick an
  // item (with the arrows, or the mouse).
  platform::SoMarcaEscolhida(lstItens);
  platform::PintaFundo(quadro->pnlBottom, platform::kAzulEscuro);

  // The marker lives in the picture's panel and is stretched to a fixed 30 by 30. It stays hidden
  // until an item with a hot spot is picked.
  imgAlvo = new platform::Imagem(quadro->pnlRightTop);
  imgAlvo->setObjectName(QStringLiteral("imgAlvo"));
  imgAlvo->DefineAutoSize(false);
  imgAlvo->DefineStretch(true);
  imgAlvo->resize(30, 30);
  imgAlvo->hide();

  QFrame* pe = quadro->pnlBottom;
  btnVoltar = BotaoDoPainel(pe, "btnVoltar", QStringLiteral("Voltar"), 8);
  btnVideo = BotaoDoPainel(pe, "btnVideo", QStringLiteral("Vídeo"), 112);
  btnSom = BotaoDoPainel(pe, "btnSom", QStringLiteral("Som"), 216);
  btnImprimir = BotaoDoPainel(pe, "btnImprimir", QStringLiteral("Imprimir"), 320);
  btnSair = BotaoDoPainel(pe, "btnSair", QStringLiteral("Sair"), 424);
  btnProxima = BotaoDoPainel(pe, "btnProxima", QStringLiteral("Próxima"), 538);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Blinks every 200 ms; only lstItensClick starts the timer, and EscondeAlvo stops it.
  Timer1->setInterval(200);

  connect(btnProxima, &QPushButton::clicked, this, &TfrmHiper::btnProximaClick);
  connect(btnSair, &QPushButton::clicked, this, &TfrmHiper::btnSairClick);
  connect(btnVoltar, &QPushButton::clicked, this, &TfrmHiper::btnVoltarClick);
  connect(btnVideo, &QPushButton::clicked, this, &TfrmHiper::btnVideoClick);
  connect(btnSom, &QPushButton::clicked, this, &TfrmHiper::btnSomClick);
  connect(btnImprimir, &QPushButton::clicked, this, &TfrmHiper::btnImprimirClick);
  connect(Timer1, &QTimer::timeout, this, &TfrmHiper::Timer1Timer);
  connect(quadro, &platform::QuadroHiper::Splitter1Moved, this, &TfrmHiper::Splitter1Moved);
  connect(quadro, &platform::QuadroHiper::Splitter2Moved, this, &TfrmHiper::Splitter2Moved);
  // Arrow keys change the current row, while a click on a row that is already current only emits
  // itemClicked, so both signals are needed.
  connect(lstItens, &QListWidget::currentRowChanged, this, &TfrmHiper::lstItensClick);
  connect(lstItens, &QListWidget::itemClicked, this, &TfrmHiper::lstItensClick);
  connect(lstItens, &QListWidget::itemDoubleClicked, this, &TfrmHiper::lstItensDblClick);
  connect(imgFigura, &platform::Imagem::ponteiroMoveu, this, &TfrmHiper::imgFiguraMouseMove);
  connect(imgAlvo, &platform::Imagem::ponteiroMoveu, this, &TfrmHiper::imgAlvoMouseMove);
  // The marker lies over the picture, so clicks on it count as clicks on the picture.
  for (platform::Imagem* img : {imgFigura, imgAlvo}) {
    connect(img, &platform::Imagem::clicada, this, &TfrmHiper::imgFiguraClick);
    connect(img, &platform::Imagem::clicadaDuasVezes, this, &TfrmHiper::imgFiguraDblClick);
  }
  FormCreate();
}

// The frame fills the scaled window, and each pane is kept at least a fifth of the screen height.
// pisca_ starts false, so the first tick shows Alvo1, the next Alvo0, and so on.
void TfrmHiper::FormCreate() {
  platform::EscalaTelaCheia(this);
  quadro->setGeometry(rect());
  quadro->BotoesNoDesenho();
  const int minimo = platform::TelaAtual().altura / 5;
  quadro->DefineMinimo(minimo);
  pisca_ = false;
  // The marker starts with its first picture, so it shows from the first blink.
  const QString alvo = DirPrograma + QStringLiteral("Alvo0.wmf");
  if (files::ArquivoExiste(alvo)) imgAlvo->Carrega(files::ResolveCaminho(alvo));
}

// Each activation starts a fresh history. If Iniciar fails, Próxima stays disabled from
// IniciaBotoes.
void TfrmHiper::FormActivate() {
  IniciaBotoes();
  btnImprimir->setEnabled(AtividadeAtual.Imprimir);
  ArqHiper = files::CaminhoNoAssunto(DirAssunto, AtividadeAtual.Arquivo);
  pilha_.clear();
  btnVoltar->setEnabled(false);
  ponteiro_ = QPointF(0, 0);
  if (!Iniciar()) return;
  TocaSomDaPagina(AtividadeAtual.Som);
  LiberaProxima();
}

// After the message the program ends; every caller returns false right away.
void TfrmHiper::Falha(const QString& texto) {
  platform::MensagemOK(this, texto, QStringLiteral("Zelmo II"));
  EncerraPrograma(this);
}

// Shows the page at ArqHiper, both for activation and for every link or Voltar. It returns false
// after a failure or when the window was hidden or the program started ending while events were
// handled.
bool TfrmHiper::Iniciar() {
  Timer1->stop();
  imgAlvo->hide();
  if (!files::ArquivoExiste(ArqHiper)) {
    Falha(QStringLiteral("Hipertexto não encontrado !"));
    return false;
  }
  // A queued double-click or "Voltar" waits until this page is shown whole.
  carregando_ = true;
  // Clears carregando_ on every return and on a thrown exception.
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{carregando_};

  // The record is read into a local first, so pagina_ keeps the earlier page until the new one
  // passes Verifica.
  files::RegHiper pagina;
  try {
    files::RecordFile arq(files::RegHiper::Tamanho);
    arq.AbreLeitura(ArqHiper);
    if (arq.Conta() == 0) {
      arq.Fecha();
      Falha(QStringLiteral("Arquivo de Hipertexto vazio !"));
      return false;
    }
    pagina = arq.LeRegistro<files::RegHiper>(1);
    arq.Fecha();
  } catch (const files::IoError& e) {
    Falha(QString::fromUtf8(e.what()));
    return false;
  }
  if (!pagina.Verifica()) {
    Falha(QStringLiteral("Arquivo HPR Corrompido!"));
    return false;
  }
  pagina_ = pagina;

  imgFigura->hide();
  // A page that names no picture, or a missing one, shows none: nothing of
  // the page before stays under this page's title.
  imgFigura->Limpa();
  quadro->AplicaGeometria(files::GeometriaDe(pagina_, TamanhoTela()));
  // Lets the new pane geometry take effect before the picture is centred; handlers queued
  // meanwhile meet carregando_.
  QCoreApplication::processEvents();
  if (ProgramaEncerrando() || !isVisible()) return false;

  btnSom->setEnabled(!pagina_.Som.isEmpty());
  btnVideo->setEnabled(!pagina_.Video.isEmpty());
  lblTitulo->setText(pagina_.Titulo);
  const QString texto = Existente(pagina_.Texto);
  if (!texto.isEmpty())
    reTexto->Carrega(texto);
  else
    reTexto->Limpa();
  const QString figura = Existente(pagina_.Figura);
  if (!figura.isEmpty()) imgFigura->Carrega(figura);
  Redimensiona();
  imgFigura->show();

  lstItens->clear();
  itens_.clear();
  // Nothing is selected on the new page, so no marker shows (a click
  // handled while the page loaded may have shown one for the page before).
  EscondeAlvo();
  const QString arqItens = files::ArquivoItens(ArqHiper);
  if (files::ArquivoExiste(arqItens)) {
    QList<QByteArray> registros;
    try {
      registros = files::LeTodos(arqItens, files::RegItem::Tamanho, files::RegItem::MaiorContagem);
    } catch (const files::IoError& e) {
      Falha(QString::fromUtf8(e.what()));
      return false;
    }
    // itens_ and the list grow together, so a list row indexes the same item in itens_.
    for (const QByteArray& r : registros) {
      itens_.append(files::ItemValido(files::RegItem::DeBytes(r)));
      lstItens->addItem(itens_.back().Item);
    }
    // An item file, empty or not, sends the focus on to "Próxima".
    if (btnProxima->isVisible() && btnProxima->isEnabled()) btnProxima->setFocus();
  }
  return true;
}

// After the panes change, the picture is centred again and the marker of the selected item moves
// with it. PoeAlvo does not show the marker, so a hidden marker stays hidden.
void TfrmHiper::Redimensiona() {
  quadro->CentralizaFigura();
  reTexto->viewport()->update();
  const int linha = LinhaEscolhida();
  if (linha < 0) return;
  if (files::TemPontoQuente(itens_[linha]))
    PoeAlvo(itens_[linha]);
  else
    EscondeAlvo();
}

// The frame then keeps the pane at the splitter's minimum size.
void TfrmHiper::Splitter1Moved() { Redimensiona(); }
void TfrmHiper::Splitter2Moved() { Redimensiona(); }

// RetanguloAlvo places the marker by the item's X and Y over the picture's current geometry; raise
// keeps it above the picture.
void TfrmHiper::PoeAlvo(const files::RegItem& item) {
  imgAlvo->setGeometry(files::RetanguloAlvo(imgFigura->geometry(), imgAlvo->size(), item.X, item.Y));
  imgAlvo->raise();
}

void TfrmHiper::EscondeAlvo() {
  Timer1->stop();
  imgAlvo->hide();
}

// A current row counts only when it is selected and within itens_. Tabbing into the list can make
// a row current without selecting it, which gives -1.
int TfrmHiper::LinhaEscolhida() const {
  const int linha = lstItens->currentRow();
  if (linha < 0 || linha >= itens_.size() || !lstItens->item(linha)->isSelected()) return -1;
  return linha;
}

void TfrmHiper::lstItensClick() {
  if (carregando_) return;
  const int linha = LinhaEscolhida();
  if (linha < 0) return;
  if (!files::TemPontoQuente(itens_[linha])) {
    EscondeAlvo();
    return;
  }
  PoeAlvo(itens_[linha]);
  imgAlvo->show();
  if (!Timer1->isActive()) Timer1->start();
}

// Its result is unused: after a failure the program is already ending.
void TfrmHiper::Mostra(const QString& caminho) {
  ArqHiper = caminho;
  Iniciar();
}

// Uses the current row even when it is not selected. The current path is pushed before the new
// page loads. For example, going A to B to C leaves pilha_ as [A, B]; Voltar then shows B, and a
// second Voltar shows A and disables the button.
void TfrmHiper::lstItensDblClick() {
  if (carregando_) return;
  const int linha = lstItens->currentRow();
  if (linha < 0 || linha >= itens_.size()) return;
  const QString caminho = files::CaminhoNoAssunto(DirAssunto, itens_[linha].Arquivo);
  if (!files::ArquivoExiste(caminho)) return;  // no link, " nenhum " or a missing page
  btnVoltar->setEnabled(true);
  pilha_.append(ArqHiper);
  Mostra(caminho);
}

void TfrmHiper::btnVoltarClick() {
  if (carregando_ || pilha_.isEmpty()) return;
  const QString caminho = pilha_.takeLast();
  if (pilha_.isEmpty()) btnVoltar->setEnabled(false);
  Mostra(caminho);
}

// The pointer is kept as a percentage of the picture's size, which ItemMaisProximo compares with
// the items' points on a click.
void TfrmHiper::imgFiguraMouseMove(QPointF ponto) {
  ponteiro_ = files::PorCentoDoPonteiro(ponto, imgFigura->size());
}

void TfrmHiper::imgAlvoMouseMove(QPointF ponto) {
  // Turns marker coordinates into picture coordinates by adding the offset between the two
  // widgets' positions.
  const QPointF naFigura = ponto + QPointF(imgAlvo->pos() - imgFigura->pos());
  ponteiro_ = files::PorCentoDoPonteiro(naFigura, imgFigura->size());
}

// The row is set with signals blocked, so lstItensClick runs once here rather than again through
// currentRowChanged.
void TfrmHiper::imgFiguraClick() {
  if (carregando_) return;  // the items are those of the page being left
  const int melhor = files::ItemMaisProximo(itens_, ponteiro_);
  if (melhor < 0) return;
  {
    const QSignalBlocker quieto(lstItens);
    lstItens->setCurrentRow(melhor);
  }
  lstItensClick();
}

// Selects the item nearest the pointer and then follows its link; lstItensDblClick does its own
// check of carregando_.
void TfrmHiper::imgFiguraDblClick() {
  if (itens_.isEmpty()) return;
  imgFiguraClick();
  lstItensDblClick();
}

// If the selection is gone, the blinking stops. If one of the two pictures is missing, the marker
// keeps the last one it loaded.
void TfrmHiper::Timer1Timer() {
  if (LinhaEscolhida() < 0) {
    EscondeAlvo();
    return;
  }
  pisca_ = !pisca_;
  const QString alvo = DirPrograma + QStringLiteral("Alvo") + (pisca_ ? '1' : '0') + QStringLiteral(".wmf");
  if (files::ArquivoExiste(alvo)) imgAlvo->Carrega(files::ResolveCaminho(alvo));
}

void TfrmHiper::btnSomClick() { TocaSomDaPagina(pagina_.Som); }

void TfrmHiper::btnVideoClick() {
  const QString video = Existente(pagina_.Video);
  if (video.isEmpty()) return;
  platform::MediaPlayer* mp = MediaPlayer1();
  // In the player's own window, at the film's size scaled as this page is,
  // over the picture pane.
  QWidget* painel = quadro->pnlRightTop;
  // Places the player's window over the picture panel in screen coordinates, scaled by the page's
  // design factor.
  mp->DefineLugar(QRect(painel->mapToGlobal(QPoint(0, 0)), painel->size()), platform::FatorDoDesenho(this));
  mp->SetFileName(video);
  mp->Open();
  mp->Play();
}

void TfrmHiper::btnImprimirClick() {
  ImprimeNaImpressora([this](QPrinter& impressora) { return PrintRichEdit(impressora); });
}

// A painter that cannot start returns false, and ImprimeNaImpressora then shows its failure
// message.
bool TfrmHiper::PrintRichEdit(QPrinter& impressora) {
  impressora.setDocName(pagina_.Titulo);
  QPainter pintor;
  if (!pintor.begin(&impressora)) return false;
  Imprime(pintor, [&impressora] { return impressora.newPage(); });
  pintor.end();
  return true;
}

// Draws the picture sized to the device, then the text paginated into a twips rectangle. The
// page-break callback lets the same routine draw on any paint device.
void TfrmHiper::Imprime(QPainter& pintor, const std::function<bool()>& novaPagina) {
  const QPaintDevice* dispositivo = pintor.device();
  if (!dispositivo) return;
  Imprime_Figura(pintor, QSize(dispositivo->width(), dispositivo->height()));
  const QRect twips = platform::RetanguloPaginaTwips(*dispositivo);
  // Every page takes the text into the same rectangle; the layout is cut into
  // pages beforehand, so a line or picture taller than the space still ends.
  reTexto->TerminaCarga();
  platform::ImprimeIntervalo(pintor, *reTexto->document(),
                             files::RetanguloTextoImpresso(QSize(twips.right(), twips.bottom())), novaPagina);
}

// Draws nothing when there is no picture or when the computed target rectangle is empty.
void TfrmHiper::Imprime_Figura(QPainter& pintor, QSize pagina) {
  if (imgFigura->figura().vazia()) return;
  const QRect destino = files::RetanguloFiguraImpressa(pagina, imgFigura->size());
  if (destino.isEmpty()) return;
  pintor.setRenderHint(QPainter::SmoothPixmapTransform);
  imgFigura->figura().Desenha(pintor, QRectF(destino));
}

// Called by JanelaPagina::done before the window closes. It empties the page and stops the marker,
// so the next show starts blank.
void TfrmHiper::FormClose() {
  lblTitulo->clear();
  reTexto->Limpa();
  imgFigura->Limpa();
  lstItens->clear();
  itens_.clear();
  EscondeAlvo();
}

}  // namespace zelmo
