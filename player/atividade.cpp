/*
 * Implements the frame shared by every activity window: the constructor lays out the standard
 * button row of its family, and a zero-delay timer queued by showEvent runs FormActivate once
 * inside the modal loop. FormActivate resets the shared state, enables the buttons from
 * AtividadeAtual, runs the derived hooks Iniciar and Proximo, plays the page's sound and places
 * the focus. The Próxima, Sair and Consulta handlers and Conclui set terminado_ and resultado_,
 * then Resolve calls done. done accepts a close only through FormClose, which appends the report
 * block once. reject and closeEvent refuse to close the window unless the program is ending.
 */
#include "player/atividade.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "files/pastas.h"
#include "platform/escala.h"
#include "platform/mensagens.h"
#include "platform/teclado.h"
#include "player/despachante.h"
#include "player/glifo.h"
#include "player/servicos.h"

namespace zelmo {

namespace {

// Top edge and height of every row button, in the units of the 640 by 480 design before the window
// is scaled.
constexpr int kTopoBotoes = 448;
constexpr int kAlturaBotao = 25;

// Turns the UTF-8 literals, such as "Próxima" and the regras texts, into QString without losing
// their accents.
QString U(const char* s) { return QString::fromUtf8(s); }

// Left edge and width of one button slot; {0, 0} fills a slot whose button the constructor never
// builds.
struct Posicao {
  int left;
  int width;
};

struct Linha {
  Posicao consulta, ajuda, sair, proxima;
};

// Slot positions by family; for example ComAjuda gives 232, 334, 436 and 538, each 94 wide, so the
// gaps are 8 (232 + 94 + 8 = 334). The Pronto families share one row and leave the left part free
// for the Pronto button. A value outside the enum falls through to all zeros.
Linha LinhaDe(LinhaBotoes l) {
  switch (l) {
    case LinhaBotoes::ComAjuda: return {{232, 94}, {334, 94}, {436, 94}, {538, 94}};
    case LinhaBotoes::ComDica: return {{312, 80}, {0, 0}, {474, 80}, {555, 80}};
    case LinhaBotoes::Pronto188:
    case LinhaBotoes::Pronto116: return {{334, 94}, {0, 0}, {436, 94}, {538, 94}};
  }
  return {};
}

}  // namespace

TfrmAtividade::TfrmAtividade(QWidget* dono, const QString& caption, LinhaBotoes linha,
                             regras::VarianteProxima proxima, regras::VarianteConclusao conclusao)
    : QDialog(dono, Qt::Window | Qt::FramelessWindowHint),
      varianteProxima_(proxima), varianteConclusao_(conclusao) {
  setWindowTitle(caption);
  resize(640, 480);
  platform::PintaFundo(this, platform::kAzulEscuro);

  const Linha l = LinhaDe(linha);
  btnConsulta = CriaBotao("btnConsulta", "Consulta", l.consulta.left, l.consulta.width);
  // Only the ComAjuda row has an Ajuda button; everywhere else btnAjuda stays null, so every later
  // use checks it.
  if (linha == LinhaBotoes::ComAjuda) btnAjuda = CriaBotao("btnAjuda", "Ajuda", l.ajuda.left, l.ajuda.width);
  btnSair = CriaBotao("btnSair", "Sair", l.sair.left, l.sair.width);
  btnProxima = CriaBotao("btnProxima", U("Próxima"), l.proxima.left, l.proxima.width);
  // The tab order starts at Próxima, then Sair.
  setTabOrder(btnProxima, btnSair);
  if (btnAjuda) setTabOrder(btnSair, btnAjuda);
  // Links whichever button came last, Ajuda or Sair, to Consulta; CriaPronto then adds Pronto
  // after Consulta.
  setTabOrder(btnAjuda ? btnAjuda : btnSair, btnConsulta);

  if (linha == LinhaBotoes::ComAjuda) {
    // The word search's and crossword's row has glyphs.
    btnConsulta->setIcon(GlifoConsulta());
    btnAjuda->setIcon(GlifoAjuda());
    btnSair->setIcon(GlifoSair());
    btnProxima->setIcon(GlifoProxima());
  }

  connect(btnProxima, &QPushButton::clicked, this, &TfrmAtividade::btnProximaClick);
  connect(btnSair, &QPushButton::clicked, this, &TfrmAtividade::btnSairClick);
  connect(btnConsulta, &QPushButton::clicked, this, &TfrmAtividade::btnConsultaClick);
  // Escape closes nothing; Enter and Space reach the focused button.
  platform::SemEscape(this);
}

TfrmAtividade::~TfrmAtividade() = default;

// The button belongs to this window, and Qt deletes it with the window; autoDefault is off, so
// only CriaPronto's button is ever the default.
QPushButton* TfrmAtividade::CriaBotao(const QString& nome, const QString& texto, int left, int width) {
  auto* b = new QPushButton(texto, this);
  b->setObjectName(nome);
  b->setGeometry(left, kTopoBotoes, width, kAlturaBotao);
  b->setFont(FonteDeBotao());
  // Enter presses it when it has the focus (platform/teclado.h); elsewhere
  // Enter presses "Pronto" where the window has one, and else nothing.
  b->setAutoDefault(false);
  return b;
}

// Uses btnConsulta, so it needs the constructor's row; the fixed width 94 matches the row's other
// buttons.
QPushButton* TfrmAtividade::CriaPronto(int left) {
  pronto_ = CriaBotao(QStringLiteral("btnPronto"), QStringLiteral("Pronto"), left, 94);
  pronto_->setDefault(true);
  setTabOrder(btnConsulta, pronto_);
  return pronto_;
}

// Flattens the list, then links each pair of neighbours. For example {btnA, group with radio1 and
// radio2, btnB} gives btnA, radio1, radio2, btnB. Null entries are skipped; a list of fewer than
// two reachable widgets sets nothing.
void TfrmAtividade::OrdemDeTab(const QList<QWidget*>& ordem) {
  QList<QWidget*> cadeia;
  for (QWidget* w : ordem) {
    if (!w) continue;
    if (w->focusPolicy() & Qt::TabFocus) {
      cadeia << w;
      continue;
    }
    for (QWidget* dentro : w->findChildren<QWidget*>())
      if (dentro->focusPolicy() & Qt::TabFocus) cadeia << dentro;
  }
  for (qsizetype i = 1; i < cadeia.size(); ++i) setTabOrder(cadeia[i - 1], cadeia[i]);
}

// Only buttons that carry an icon get AjustaGlifo, which in practice means the ComAjuda row; the
// null Ajuda of the other rows is skipped.
void TfrmAtividade::FormCreate() {
  platform::EscalaTelaCheia(this);
  for (QPushButton* b : {btnConsulta, btnAjuda, btnSair, btnProxima})
    if (b && !b->icon().isNull()) AjustaGlifo(b);
}

void TfrmAtividade::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (agendada_) return;
  agendada_ = true;
  // Activation runs inside the modal loop, so that it may end the program or
  // open messages of its own.  Once per window: a test may have run it.
  QTimer::singleShot(0, this, [this] {
    if (!ativada_) FormActivate();
  });
}

void TfrmAtividade::Processa() { QCoreApplication::processEvents(); }

// True once the activity is finished or the program is ending; a handler that called Processa
// checks it before doing more.
bool TfrmAtividade::Interrompida() const { return terminado_ || ProgramaEncerrando(); }

void TfrmAtividade::FormActivate() {
  if (ativada_) return;
  ativada_ = true;
  // The page's counts as the page-list editor bounds them, for every
  // activity (a consultation puts this same copy back).
  regras::LimitaPagina(AtividadeAtual);
  // 1.
  terminado_ = false;
  ListaErros.clear();
  // 2.
  btnProxima->setEnabled(false);
  btnSair->setEnabled(AtividadeAtual.Sair);
  // Consulta needs the page's permission to return and a text page shown earlier, since
  // UltimaPagina.Tipo stays -1 until one is shown.
  btnConsulta->setEnabled(AtividadeAtual.Retorno && UltimaPagina.Tipo >= 0);
  if (btnAjuda) btnAjuda->setEnabled(AtividadeAtual.Ajuda);
  // 3.
  consultas_ = 0;
  ZeraContadores();
  // 4.
  if (!Iniciar() || ProgramaEncerrando()) return;
  if (TemProximo()) Proximo();
  // Proximo may have finished the activity through Conclui; then the sound and the focus are
  // skipped, and Resolve below closes the window with result 1.
  if (!ProgramaEncerrando() && !terminado_) {
    // 5.
    Processa();
    // 6.
    TocaSomDaPagina(AtividadeAtual.Som);
    // 7.
    if (UltimaAtividade) {
      btnProxima->setEnabled(false);
      btnProxima->hide();
    } else {
      btnProxima->setEnabled(AtividadeAtual.Avanco);
    }
    // 8.  A window that judges with "Pronto" starts on it: an Enter pressed
    // before the student moved the focus judges, and never leaves.
    if (pronto_ && pronto_->isEnabled()) pronto_->setFocus();
    else if (btnProxima->isVisible() && btnProxima->isEnabled()) btnProxima->setFocus();
  }
  Resolve();
}

// Seeds the generator again on every call. A result of -1 means the program is ending, and the
// caller must stop loading.
qint64 TfrmAtividade::AbreDados(const regras::FormatoDados& formato, QString* caminho) {
  Gerador.SemeiaDoRelogio(*Relogio);
  const QString c = files::CaminhoNoAssunto(DirAssunto, AtividadeAtual.Arquivo);
  if (caminho) *caminho = c;
  const regras::Contagem contagem = regras::ContaRegistros(c, formato.tamanho);
  if (contagem.falha != regras::FalhaCarga::Nenhuma) {
    FalhaDeCarga(regras::TextoFalha(formato, contagem.falha, contagem.erroES));
    return -1;
  }
  return contagem.registros;
}

void TfrmAtividade::FalhaDeCarga(const QString& texto) {
  platform::MensagemOK(this, texto, U(regras::kTituloPrograma));
  EncerraPrograma(this);
}

// Does not close the window itself; the handler that called it must end with Resolve.
void TfrmAtividade::Conclui(int erros) {
  terminado_ = true;
  resultado_ = 1;
  MostraAviso(regras::MensagemConclusao(varianteConclusao_, erros));
}

// While the program ends, QDialog::done(2) bypasses this class's done and FormClose, so no report
// block is added. Otherwise it closes only a finished activity with a nonzero result that is not
// closed yet.
void TfrmAtividade::Resolve() {
  if (ProgramaEncerrando()) {
    if (isVisible()) QDialog::done(2);
    return;
  }
  if (terminado_ && resultado_ != 0 && !fechada_) done(resultado_);
}

// When PodeAvancar refuses the score, the message shows the required and reached percentages, and
// the activity goes on.
void TfrmAtividade::btnProximaClick() {
  if (terminado_) return;
  const int p = Porcentagem();
  if (!regras::PodeAvancar(p, AtividadeAtual.Porcent)) {
    MostraAviso(regras::MensagemFaltaPorcentagem(AtividadeAtual.Porcent, p));
    return;
  }
  MostraResposta();
  MostraAviso(regras::MensagemProxima(varianteProxima_, p, Erros()));
  terminado_ = true;
  resultado_ = 1;
  Resolve();
}

void TfrmAtividade::btnSairClick() {
  if (terminado_) return;
  if (!platform::PerguntaSimNaoPadraoNao(this, U(regras::kPerguntaSair), U(regras::kTituloPergunta))) return;
  // Added before FormClose builds the block, so the report records that the run was ended here.
  ListaErros.append(U(regras::kLinhaEncerrado));
  MostraResposta();
  MostraAviso(regras::MensagemSair());
  terminado_ = true;
  resultado_ = 2;
  Resolve();
}

// The text page window reads AtividadeAtual, so UltimaPagina stands in for it while that window is
// open. UltimaAtividade is cleared so that window offers Próxima, its way back. Both values are
// restored afterwards, and consultas_ counts each visit.
void TfrmAtividade::btnConsultaClick() {
  if (terminado_) return;
  const bool ultima = UltimaAtividade;
  UltimaAtividade = false;
  ++consultas_;
  const files::RegPagina copia = AtividadeAtual;
  AtividadeAtual = UltimaPagina;
  ParaSom();
  if (QDialog* pagina = JanelaDeTexto(UltimaPagina.Tipo)) {
    // Result 2 from the text page means its Sair ended the run; this activity then finishes with
    // 2, and Resolve closes it through FormClose.
    if (pagina->exec() == 2) {
      terminado_ = true;
      resultado_ = 2;
    }
  }
  AtividadeAtual = copia;
  UltimaAtividade = ultima;
  if (!terminado_ && !ProgramaEncerrando()) TocaSomDaPagina(AtividadeAtual.Som);
  Resolve();
}

// fechada_ makes the block be appended only once. A repeat call still returns true, so done may go
// on.
bool TfrmAtividade::FormClose() {
  if (!terminado_) return false;
  if (fechada_) return true;
  fechada_ = true;
  LinhasRelatorio += regras::BlocoRelatorio(TituloRelatorio(), LinhasContagem(), CondicaoErro(), CabecalhoErros(),
                                            ListaErros);
  LimpaAoFechar();
  ParaSom();
  return true;
}

// A result of 0 keeps the window. Any other result closes it only if FormClose accepts; while the
// program ends, result 2 closes it at once.
void TfrmAtividade::done(int r) {
  if (ProgramaEncerrando()) {
    QDialog::done(2);
    return;
  }
  if (r == 0 || !FormClose()) return;
  QDialog::done(r);
}

void TfrmAtividade::reject() {
  if (ProgramaEncerrando()) QDialog::done(2);
}

// The window system's close is always refused. It can only complete a finished activity that is
// not closed yet, with result 2 if resultado_ is still 0.
void TfrmAtividade::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (ProgramaEncerrando()) {
    QDialog::done(2);
    return;
  }
  if (terminado_ && !fechada_) done(resultado_ != 0 ? resultado_ : 2);
}

}  // namespace zelmo
