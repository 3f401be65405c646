/*
 * Base of the page windows: a frameless, modal 640 by 480 window with a button helper and shared
 * Próxima and Sair handling. done closes the window only after a handler sets podeFechar_, which
 * IniciaBotoes clears on each activation. showEvent defers FormActivate to a zero-delay timer, so
 * it runs again on every show.
 */
#include "player/pages/pagina_texto.h"

#include <QCloseEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>

#include "platform/mensagens.h"
#include "player/despachante.h"
#include "player/global.h"
#include "player/servicos.h"

namespace zelmo {

JanelaPagina::JanelaPagina(QWidget* dono, const QString& caption)
    : QDialog(dono, Qt::Window | Qt::FramelessWindowHint) {
  setWindowTitle(caption);
  setModal(true);
  resize(640, 480);
  platform::PintaFundo(this, platform::kAzulEscuro);
}

QPushButton* JanelaPagina::CriaBotao(const char* nome, const QString& texto, int esquerda) {
  auto* b = new QPushButton(texto, this);
  b->setObjectName(QString::fromLatin1(nome));
  b->setGeometry(esquerda, 448, 94, 25);
  // Enter presses it when it has the focus (platform/teclado.h); the page
  // windows have no default button, so Enter elsewhere presses nothing.
  b->setAutoDefault(false);
  return b;
}

void JanelaPagina::IniciaBotoes() {
  podeFechar_ = false;
  // On the subject's last page Sair stays enabled even when the page forbids it, because Próxima
  // is hidden there.
  btnSair->setEnabled(UltimaAtividade || AtividadeAtual.Sair);
  btnProxima->setEnabled(false);
}

// On the last activity Próxima is hidden, which leaves Sair as the only way out.
void JanelaPagina::LiberaProxima() {
  btnProxima->setEnabled(!UltimaAtividade);
  btnProxima->setVisible(!UltimaAtividade);
  if (btnProxima->isVisible() && btnProxima->isEnabled()) btnProxima->setFocus();
}

void JanelaPagina::btnProximaClick() {
  podeFechar_ = true;
  done(1);
}

// On the last activity no question is asked and the student is congratulated; otherwise a question
// whose default is No comes first. Both paths end the run with 2.
void JanelaPagina::btnSairClick() {
  if (!UltimaAtividade &&
      !platform::PerguntaSimNaoPadraoNao(this, QStringLiteral("Você quer realmente sair do Zelmo II ?"),
                                         QStringLiteral("Atenção!")))
    return;
  if (UltimaAtividade)
    MostraAviso({QString(), QStringLiteral("Parabéns !"), QStringLiteral("Você cumpriu todas as atividades.")});
  else
    MostraAviso({QStringLiteral("Você está encerrando antes de cumprir todas as atividades !"),
                 QStringLiteral("Não desista !"), QStringLiteral("Tente novamente.")});
  podeFechar_ = true;
  done(2);
}

void JanelaPagina::ImprimeNaImpressora(const std::function<bool(QPrinter&)>& imprime) {
  if (QPrinterInfo::defaultPrinter().isNull() && QPrinterInfo::availablePrinters().isEmpty()) {
    platform::AvisoOK(this, QStringLiteral("Não há impressora padrão selecionada."), QStringLiteral("Zelmo II"));
    return;
  }
  QPrinter impressora(QPrinter::HighResolution);
  if (!imprime(impressora))
    platform::AvisoOK(this, QStringLiteral("A impressora não pôde iniciar a impressão."), QStringLiteral("Zelmo II"));
}

// Without podeFechar_, or with result 0, the window stays open; otherwise the derived FormClose
// runs and the sound stops before the close.
void JanelaPagina::done(int r) {
  if (ProgramaEncerrando()) {
    QDialog::done(2);
    return;
  }
  if (!podeFechar_ || r == 0) return;
  FormClose();
  ParaSom();
  QDialog::done(r);
}

void JanelaPagina::reject() {
  if (ProgramaEncerrando()) QDialog::done(2);
}

void JanelaPagina::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  ativada_ = false;
  // The activation runs once the modal loop runs, so that it may end the
  // program or open message boxes of its own.
  QTimer::singleShot(0, this, [this] {
    // Skipped if the window was hidden or the program is ending before the loop ran; ativada_ is
    // set either way.
    if (isVisible() && !ProgramaEncerrando()) FormActivate();
    ativada_ = true;
  });
}

// Closing through the window system is refused; during program end the window closes with 2.
void JanelaPagina::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (ProgramaEncerrando()) QDialog::done(2);
}

}  // namespace zelmo
