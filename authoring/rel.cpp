/*
 * Shows the report file named by ArqRelatorio in a read-only memo and lets the author print or
 * delete it. Each show the program makes itself reads the file again through LeBlocos and fills
 * the memo with whole lines, up to capacidade_ characters. MostraLinhas keeps the shown lines in
 * linhas_, and printing formats those lines with LinhasImpressao. Dispoe lays out the memo and
 * buttons again on every resize, and Sair and Esc both close with result 2.
 */
#include "authoring/rel.h"

#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>

#include "authoring/erros.h"
#include "authoring/formulario.h"
#include "authoring/global.h"
#include "files/blocos.h"
#include "files/trava.h"
#include "files/pastas.h"
#include "files/texto.h"
#include "platform/escala.h"
#include "platform/impressora_texto.h"
#include "platform/mensagens.h"

namespace pravo {

namespace {

constexpr int kMargem = 15;        // blanks before every printed line
constexpr int kLargura = 80;       // characters of text per printed line
constexpr int kLinhasPagina = 45;  // more printed lines than this end the page

const QString kAtencao = QStringLiteral("Atenção !");

// A plain Yes/No question, without an icon; true for Yes.  No is the
// default: Enter erases nothing.
bool ConfirmaSimNao(QWidget* dono, const QString& texto) {
  // Portuguese labels replace Qt's own Yes and No texts.
  QMessageBox caixa(QMessageBox::NoIcon, kAtencao, texto, QMessageBox::Yes | QMessageBox::No, dono);
  caixa.setDefaultButton(QMessageBox::No);
  caixa.button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
  caixa.button(QMessageBox::No)->setText(QStringLiteral("&Não"));
  return caixa.exec() == QMessageBox::Yes;
}

}  // namespace

// Splits at \n, at \r and at a \r\n pair; a line end at the very end adds no empty line, and empty
// text gives an empty list. "a\r\nb\n" gives ["a", "b"], and "a\n\nb" gives ["a", "", "b"].
QStringList LinhasDoTexto(const QString& texto) {
  QStringList linhas;
  qsizetype inicio = 0;
  const qsizetype n = texto.size();
  while (inicio < n) {
    qsizetype fim = inicio;
    while (fim < n && texto[fim] != '\n' && texto[fim] != '\r') ++fim;
    linhas << texto.mid(inicio, fim - inicio);
    // The \n of a \r\n pair is skipped, so the pair ends one line, not two.
    if (fim < n && texto[fim] == '\r' && fim + 1 < n && texto[fim + 1] == '\n') ++fim;
    inicio = fim + 1;
  }
  return linhas;
}

// The output starts with three blank lines. Each memo line gets a space added and is cut into
// pieces of at most 80 characters, each trimmed back to its last space so no word is split. A run
// of 85 characters without a space gives pieces of 80 and 6 (five characters plus the added
// space).
QStringList LinhasImpressao(const QStringList& linhasMemo) {
  const QString margem(kMargem, ' ');
  QStringList saida{QString(), QString(), QString()};
  int contadas = 0;
  for (const QString& linha : linhasMemo) {
    QString resto = linha + ' ';
    while (!resto.isEmpty()) {
      QString pedaco = resto.left(kLargura);
      if (pedaco.contains(' '))
        while (!pedaco.endsWith(' ')) pedaco.chop(1);
      resto.remove(0, pedaco.size());
      saida << margem + pedaco;
      ++contadas;
    }
    // The count is checked only after a whole memo line, so a page can run past 45 lines; the 46th
    // printed line is followed by a form feed (character 12) and three blank lines.
    if (contadas > kLinhasPagina) {
      saida << QString(QChar(12)) << QString() << QString() << QString();
      contadas = 0;
    }
  }
  return saida;
}

QString MensagemRelatorioExtenso() {
  return QStringLiteral(
      "Este relatório é muito extenso. Apenas o início dele será exibido. \n"
      "Para visualizar todo o seu conteúdo utilize qualquer editor de \n"
      "textos para Windows, como WordPad, Write, Word  for Windows, etc.");
}

TfrmRel::TfrmRel(QWidget* dono) : QDialog(dono) {
  setObjectName(QStringLiteral("frmRel"));
  setWindowTitle(QStringLiteral("Relatórios - "));
  // Only the title hint is set, so there is no close button: Sair and Esc are the ways out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(FonteDesenho(QStringLiteral("MS Sans Serif"), 13, true));
  resize(632, 448);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  // No wrapping: the lines appear as they are in the file, with the horizontal bar to reach their
  // ends.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Click focus only: Tab never stops on the memo.
  Memo1->setFocusPolicy(Qt::ClickFocus);
  Memo1->setFont(FonteDesenho(QStringLiteral("Times New Roman"), 13, true, true));
  QPalette p = Memo1->palette();
  p.setColor(QPalette::Text, Qt::blue);
  Memo1->setPalette(p);
  Memo1->setGeometry(8, 8, 616, 392);

  btnImprimir = Botao(QStringLiteral("Imprimir"), "btnImprimir", QRect(165, 410, 90, 30), this);
  btnApagar = Botao(QStringLiteral("Apagar"), "btnApagar", QRect(271, 410, 90, 30), this);
  btnSair = Botao(QStringLiteral("Sair"), "btnSair", QRect(377, 410, 90, 30), this);
  // Enter in the window closes it.
  btnSair->setDefault(true);

  connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
  connect(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
  connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });

  platform::EscalaTelaInteira(this);
  // Runs after scaling, so the layout uses the scaled button sizes.
  Dispoe();
}

void TfrmRel::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // A show by the window system, such as restoring from minimized, does not read the file again.
  if (!evento->spontaneous()) FormActivate();
}

void TfrmRel::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  Dispoe();
}

// Esc goes through btnSairClick so the dialog closes with 2; QDialog's own Esc would reject with
// 0.
void TfrmRel::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    btnSairClick();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// The memo fills the window above the row of buttons, whatever the screen.
void TfrmRel::Dispoe() {
  const int bh = btnSair->height();
  const int bw = btnSair->width();
  // With buttons 30 high, the margin is 30 × 8 / 30 = 8; it never goes below 4.
  const int m = qMax(4, bh * 8 / 30);
  const int y = height() - m - bh;
  Memo1->setGeometry(m, m, qMax(0, width() - 2 * m), qMax(0, y - 2 * m));
  // With buttons 90 wide the gap is 15, so the row is 3 × 90 + 2 × 15 = 300 wide and is centred.
  const int espaco = bw / 6;
  int x = (width() - (3 * bw + 2 * espaco)) / 2;
  for (QPushButton* b : {btnImprimir, btnApagar, btnSair}) {
    b->setGeometry(x, y, bw, bh);
    x += bw + espaco;
  }
}

void TfrmRel::MostraLinhas(const QStringList& linhas) {
  linhas_ = linhas;
  Memo1->setPlainText(linhas.join('\n'));
}

void TfrmRel::FormActivate() {
  setWindowTitle(QStringLiteral("Relatórios - ") + ArqRelatorio.mid(ArqRelatorio.lastIndexOf('/') + 1));
  MostraLinhas({QStringLiteral("Aguarde...")});
  // The read below blocks the event loop, so "Aguarde..." is painted at once rather than on the
  // next pass of the loop.
  Memo1->repaint();

  // Whole blocks only: read under the report's lock, waiting for a student
  // who is writing a block as another student would; the unfinished end of
  // a writer killed half-way is left out.  One byte is one character in the
  // report's code page, so no more than the memo's capacity (and a line end)
  // is ever read.
  QByteArray bytes;
  bool sobra = false;
  if (!files::LeBlocos(files::ResolveCaminho(ArqRelatorio), capacidade_ + 2, files::RelogioSistema::Instancia(),
                       files::kEsperaTravaMs, &bytes, &sobra)) {
    MostraLinhas({});
    platform::MensagemOK(this,
                         QStringLiteral("Não foi possível ler o Arquivo de Relatório:\n") + ArqRelatorio,
                         kAtencao);
    return;
  }
  QStringList lista = LinhasDoTexto(files::DeAnsi(bytes));
  if (sobra && !lista.isEmpty()) lista.removeLast();  // it may go on past what was read

  // The memo takes lines while they fit in its capacity.
  QStringList cabem;
  qsizetype usados = 0;
  // Each line counts its length plus one for its line end; the first line that does not fit ends
  // the list. With a capacity of 10, "abcd" brings the count to 5 and "efgh" to 10, and "i"
  // reaches 12 and is left out.
  for (const QString& linha : lista) {
    usados += linha.size() + 1;
    if (usados > capacidade_) break;
    cabem << linha;
  }
  MostraLinhas(cabem);
  Memo1->moveCursor(QTextCursor::Start);
  btnSair->setFocus();
  // Warns when lines were left out or the file went on past what was read.
  if (cabem.size() < lista.size() || sobra) platform::MensagemOK(this, MensagemRelatorioExtenso(), kAtencao);
}

void TfrmRel::btnApagarClick() {
  if (!ConfirmaSimNao(this, QStringLiteral("Você tem certeza que deseja APAGAR o Arquivo de Relatório ?")))
    return;
  const QString real = files::ResolveCaminho(ArqRelatorio);
  // A failed remove counts as success when the file is gone anyway.
  if (!QFile::remove(real) && QFile::exists(real)) {
    // The report stays on disk, so it stays on screen.
    platform::MensagemOK(this,
                         QStringLiteral("Não foi possível apagar o Arquivo de Relatório:\n") + ArqRelatorio,
                         kAtencao);
    return;
  }
  // Also empties linhas_, so printing afterwards gives only the three leading blank lines.
  MostraLinhas({});
}

bool TfrmRel::Imprime(QPrinter& impressora) {
  platform::ImpressoraTexto canal(impressora);
  // A copy of the memo's font at 12 points, italic only.
  QFont fonte = Memo1->font();
  fonte.setPointSize(12);
  fonte.setBold(false);
  fonte.setItalic(true);
  fonte.setUnderline(false);
  fonte.setStrikeOut(false);
  canal.DefineFonte(fonte);
  // When the printer cannot start, nothing is written, and the failure is shown through
  // MostraErro.
  if (!canal.Abre()) {
    MostraErro(this, std::runtime_error("Erro de impressão: não foi possível iniciar a impressão."));
    return false;
  }
  for (const QString& linha : LinhasImpressao(linhas_)) canal.EscreveLinha(linha);
  canal.Fecha();
  return true;
}

void TfrmRel::btnImprimirClick() {
  QPrinter impressora(QPrinter::HighResolution);
  // The document is named after the window title, which carries the report's file name.
  impressora.setDocName(windowTitle());
  QPrintDialog dialogo(&impressora, this);
  dialogo.setWindowTitle(QStringLiteral("Imprimir"));
  if (dialogo.exec() != QDialog::Accepted) return;
  Imprime(impressora);
}

// Result 2, both for the button and for Esc.
void TfrmRel::btnSairClick() { done(2); }

}  // namespace pravo
