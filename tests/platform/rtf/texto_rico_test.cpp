#include "platform/rtf/texto_rico.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <memory>
#include <utility>

#include "platform/rtf/escritor.h"
#include "platform/rtf/leitor.h"
#include "support/aplicacao.h"
#include "support/memoria.h"
#include "support/pasta_temporaria.h"
#include "support/relogio_falso.h"

using namespace platform;

namespace {

QByteArray Tabela(int linhas) {
  QByteArray d = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\n";
  for (int i = 0; i < linhas; ++i)
    d += "\\trowd\\cellx2000\\cellx4000\\intbl L" + QByteArray::number(i) + "\\cell Veia\\cell\\row\n";
  return d + "\\pard\\par}";
}

QList<QTextTable*> Tabelas(QTextDocument* doc) {
  QList<QTextTable*> r;
  for (QTextFrame* f : doc->rootFrame()->childFrames())
    if (auto* t = qobject_cast<QTextTable*>(f)) r << t;
  return r;
}

// A table whose rows after the first part grow a third cell, between text
// and a list, then a short table.
QByteArray TabelaQueCresce() {
  QByteArray d = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\n"
                 "{\\pard Antes\\par}\n";
  for (int i = 0; i < 230; ++i) {
    d += "\\trowd\\cellx2000\\cellx4000" + QByteArray(i >= 150 ? "\\cellx5000" : "") + "\\intbl L" +
         QByteArray::number(i) + "\\cell {\\b Veia}\\cell" + QByteArray(i >= 150 ? " C\\cell" : "") + "\\row\n";
  }
  d += "\\pard {\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\fi-360\\li720 Item\\par\n";
  d += "\\pard\\trowd\\cellx3000\\intbl Fim\\cell\\row\\pard Depois\\par}";
  return d;
}

// One paragraph of `linhas` lines joined with line breaks.
QByteArray Paragrafo(int linhas) {
  QByteArray d = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\n\\pard\\qc\\fi360 ";
  for (int i = 0; i < linhas; ++i) d += "Linha " + QByteArray::number(i) + " do par\\'e1grafo\\line\n";
  return d + "Fim\\par}";
}

class TextoRicoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    apoio::Aplicacao();
    controle = std::make_unique<TextoRico>();
    re = controle.get();
    re->resize(600, 400);
    re->show();
    QApplication::processEvents();
  }
  void LayoutInteiro() {
    re->document()->documentLayout()->blockBoundingRect(re->document()->lastBlock());
    QApplication::processEvents();
  }
  apoio::PastaTemporaria pasta;
  std::unique_ptr<TextoRico> controle;
  TextoRico* re = nullptr;
};

// The control lays a long document out once: at the width it shows it at,
// its scroll bar in place before the document is handed over.  A document
// that fits is laid out at the whole width, without the bar.
TEST_F(TextoRicoTest, ADocumentIsLaidOutOnceAtItsShownWidth) {
  ASSERT_TRUE(re->Carrega(pasta.Escreve("longa.rtf", Tabela(300))));
  LayoutInteiro();
  re->resize(600, 400);  // the same size again changes nothing
  QApplication::processEvents();
  EXPECT_EQ(re->Layouts(), 1);
  EXPECT_TRUE(re->verticalScrollBar()->isVisible());
  EXPECT_EQ(re->document()->textWidth(), re->viewport()->width());

  ASSERT_TRUE(re->Carrega(pasta.Escreve("curta.rtf", Tabela(3))));
  LayoutInteiro();
  EXPECT_EQ(re->Layouts(), 1);
  EXPECT_FALSE(re->verticalScrollBar()->isVisible());
  EXPECT_EQ(re->document()->textWidth(), re->viewport()->width());

  // A new width is a new layout.
  re->resize(500, 400);
  QApplication::processEvents();
  LayoutInteiro();
  EXPECT_EQ(re->Layouts(), 2);
}

// A long table read in parts is one table once read, on the page as in
// what is written back from it: no seam between its parts.
TEST_F(TextoRicoTest, ALongTableReadInPartsIsOneTable) {
  ASSERT_TRUE(re->Carrega(pasta.Escreve("longa.rtf", Tabela(250))));
  re->TerminaCarga();
  LayoutInteiro();
  const QList<QTextTable*> tabelas = Tabelas(re->document());
  ASSERT_EQ(tabelas.size(), 1);
  EXPECT_EQ(tabelas[0]->rows(), 250);
  EXPECT_EQ(tabelas[0]->cellAt(249, 0).firstCursorPosition().block().text(), "L249");
  EXPECT_EQ(tabelas[0]->cellAt(100, 1).firstCursorPosition().block().text(), "Veia");

  QTextDocument inteira;
  LeRTF(Tabela(250), &inteira);
  EXPECT_EQ(re->document()->toPlainText(), inteira.toPlainText());
  EXPECT_EQ(EscreveRTF(*re->document()), EscreveRTF(inteira));
}

// Read a piece at a time, of any size, a document comes out as read at
// once: a long table is one table of all its rows, and the rows in the
// document before a later row widens it take the new column, with the width
// of the last.
TEST(LeituraEmPartesTest, PiecesOfAnySizeGiveTheDocumentReadAtOnce) {
  apoio::Aplicacao();
  const QByteArray rtf = TabelaQueCresce();
  QTextDocument inteira;
  LeRTF(rtf, &inteira, {kLinhasPorTabelaVista});
  const QList<QTextTable*> tabelas = Tabelas(&inteira);
  ASSERT_EQ(tabelas.size(), 2);
  EXPECT_EQ(tabelas[0]->rows(), 230);
  EXPECT_EQ(tabelas[0]->columns(), 3);
  const QList<QTextLength> larguras = tabelas[0]->format().columnWidthConstraints();
  ASSERT_EQ(larguras.size(), 3);
  EXPECT_EQ(larguras[2], larguras[1]);
  EXPECT_EQ(tabelas[0]->cellAt(99, 0).firstCursorPosition().block().text(), "L99");
  EXPECT_EQ(tabelas[0]->cellAt(100, 1).firstCursorPosition().block().text(), "Veia");
  EXPECT_EQ(tabelas[0]->cellAt(150, 2).firstCursorPosition().block().text(), "C");
  EXPECT_TRUE(tabelas[0]->cellAt(0, 2).firstCursorPosition().block().text().isEmpty());
  EXPECT_EQ(tabelas[1]->rows(), 1);
  QTextDocument semPartes;
  LeRTF(rtf, &semPartes);
  EXPECT_EQ(EscreveRTF(inteira), EscreveRTF(semPartes));

  for (const qsizetype pedaco : {qsizetype(1), qsizetype(13), qsizetype(4096)}) {
    QTextDocument doc;
    doc.setUndoRedoEnabled(true);
    LeituraEmPartes leitura(rtf, &doc, {kLinhasPorTabelaVista});
    int pedacos = 1;
    while (leitura.Continua(pedaco)) ++pedacos;
    EXPECT_TRUE(leitura.Terminada());
    EXPECT_GT(pedacos, rtf.size() / (pedaco + 16)) << pedaco;  // a control word at a time
    EXPECT_EQ(doc.toPlainText(), inteira.toPlainText()) << pedaco;
    EXPECT_EQ(EscreveRTF(doc), EscreveRTF(inteira)) << pedaco;
    EXPECT_EQ(Tabelas(&doc).size(), 2) << pedaco;
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(doc.isUndoRedoEnabled());
    EXPECT_FALSE(doc.isUndoAvailable());
  }
}

// A table of more cells than the cap goes on, from the row that reaches
// it, as tables that join it without a seam: no gap between them and no
// second border line, each row where it would be in one table; a table
// within the cap stays one.  Whether its rows went in part by part or were
// held until the table ended (ColocaInteiros), with borders or without.
TEST(LeituraEmPartesTest, ATableOverTheCellCapGoesOnWithoutASeam) {
  apoio::Aplicacao();
  const auto tabela = [](int linhas, bool bordas) {
    QByteArray d = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\n{\\pard Antes\\par}\n";
    for (int i = 0; i < linhas; ++i)
      d += "\\trowd" + QByteArray(bordas ? "\\clbrdrt\\brdrs\\clbrdrb\\brdrs" : "") +
           "\\cellx2000\\cellx4000\\intbl L" + QByteArray::number(i) + "\\cell Veia\\cell\\row\n";
    return d + "\\pard Depois\\par}";
  };
  struct Caso {
    int linhas;
    bool bordas, inteiros;
    int tabelas;
  };
  // Ten cells: five rows of two to a table.
  for (const Caso c : {Caso{12, true, false, 3}, Caso{12, true, true, 3}, Caso{12, false, false, 3},
                       Caso{11, false, true, 3}, Caso{4, true, false, 1}, Caso{5, true, true, 1}}) {
    SCOPED_TRACE(testing::Message() << c.linhas << " rows, borders " << c.bordas << ", held " << c.inteiros);
    QTextDocument doc;
    doc.setTextWidth(600);
    LeituraEmPartes leitura(tabela(c.linhas, c.bordas), &doc, {2, 0, 10});
    for (int i = 0; leitura.Continua(64); ++i)
      if (c.inteiros && i == 2) leitura.ColocaInteiros();
    const QList<QTextTable*> tabelas = Tabelas(&doc);
    ASSERT_EQ(tabelas.size(), c.tabelas);
    QList<QTextBlock> linhas;
    for (QTextTable* t : tabelas)
      for (int r = 0; r < t->rows(); ++r) linhas << t->cellAt(r, 0).firstCursorPosition().block();
    ASSERT_EQ(linhas.size(), c.linhas);
    for (int r = 0; r < c.linhas; ++r) EXPECT_EQ(linhas[r].text(), "L" + QString::number(r));
    EXPECT_EQ(doc.begin().text(), "Antes");
    EXPECT_EQ(doc.lastBlock().previous().text(), "Depois");

    // Each row as far below the one before as in one table.
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const double passo = layout->blockBoundingRect(linhas[1]).top() - layout->blockBoundingRect(linhas[0]).top();
    for (int r = 1; r < c.linhas; ++r)
      EXPECT_EQ(layout->blockBoundingRect(linhas[r]).top() - layout->blockBoundingRect(linhas[r - 1]).top(), passo)
          << r;
    if (!c.bordas) {
      for (int t = 1; t < tabelas.size(); ++t)
        EXPECT_EQ(layout->frameBoundingRect(tabelas[t]).top(), layout->frameBoundingRect(tabelas[t - 1]).bottom());
      continue;
    }
    // Drawn: one line above each row and one below the last, evenly spaced.
    const QSize tamanho = doc.size().toSize();
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    doc.drawContents(&pintor);
    pintor.end();
    const int x = qRound(TwipsParaDoc(3900));
    QList<int> linhasDesenhadas;
    for (int y = 0; y < tamanho.height(); ++y)
      if (qGray(imagem.pixel(x, y)) < 128 && (y == 0 || qGray(imagem.pixel(x, y - 1)) >= 128)) linhasDesenhadas << y;
    ASSERT_EQ(linhasDesenhadas.size(), c.linhas + 1);
    for (int i = 1; i < linhasDesenhadas.size(); ++i)
      EXPECT_EQ(linhasDesenhadas[i] - linhasDesenhadas[i - 1], qRound(passo)) << i;
  }
}

// A long document is handed to the control once its first screen is read:
// the page shows at once, and the rest is read into it while it is shown,
// laid out once at the same width.  What takes the whole document reads the
// rest at once; a new load, clearing or closing stop the reading.
TEST_F(TextoRicoTest, ALongDocumentShowsItsFirstScreenAndTheRestFollows) {
  // Every reading of the clock is a piece's whole time: one step a piece.
  apoio::RelogioFalso relogio(0, 1000);
  re->DefineRelogio(&relogio);
  const QString longa = pasta.Escreve("longa.rtf", Tabela(5000));
  ASSERT_TRUE(re->Carrega(longa));
  EXPECT_TRUE(re->Carregando());
  EXPECT_TRUE(re->verticalScrollBar()->isVisible());
  ASSERT_EQ(Tabelas(re->document()).size(), 1);
  QTextTable* tabela = Tabelas(re->document())[0];
  const int primeiras = tabela->rows();
  EXPECT_GE(primeiras, 1);
  EXPECT_LT(primeiras, 5000);
  EXPECT_EQ(tabela->cellAt(0, 0).firstCursorPosition().block().text(), "L0");
  // The rest of the table is laid out once, when it has all been read.
  QApplication::processEvents();
  EXPECT_TRUE(re->Carregando());
  EXPECT_EQ(tabela->rows(), primeiras);
  int etapas = 1;
  for (; etapas < 1000 && re->Carregando(); ++etapas) QApplication::processEvents();
  EXPECT_FALSE(re->Carregando());
  EXPECT_GT(etapas, 40);  // pieces of about 4 KiB, as the clock measured them
  ASSERT_EQ(Tabelas(re->document()).size(), 1);
  EXPECT_EQ(tabela->rows(), 5000);
  EXPECT_EQ(tabela->cellAt(4999, 0).firstCursorPosition().block().text(), "L4999");
  LayoutInteiro();
  EXPECT_EQ(re->Layouts(), 1);
  EXPECT_EQ(re->textCursor().position(), 0);

  // Printing reads the rest first.
  ASSERT_TRUE(re->Carrega(longa));
  re->TerminaCarga();
  EXPECT_FALSE(re->Carregando());
  ASSERT_EQ(Tabelas(re->document()).size(), 1);
  EXPECT_EQ(Tabelas(re->document())[0]->rows(), 5000);

  // A new load while one is read shows the new document alone.
  ASSERT_TRUE(re->Carrega(longa));
  ASSERT_TRUE(re->Carregando());
  ASSERT_TRUE(re->Carrega(pasta.Escreve("curta.rtf", Tabela(3))));
  EXPECT_FALSE(re->Carregando());
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  EXPECT_EQ(Tabelas(re->document()).size(), 1);
  EXPECT_EQ(Tabelas(re->document())[0]->rows(), 3);

  ASSERT_TRUE(re->Carrega(longa));
  re->Limpa();
  EXPECT_FALSE(re->Carregando());
  QApplication::processEvents();
  EXPECT_TRUE(re->document()->isEmpty());

  // The page closed while its text is read.
  ASSERT_TRUE(re->Carrega(longa));
  ASSERT_TRUE(re->Carregando());
  controle.reset();
  QApplication::processEvents();
}

// A document of one long paragraph shows its beginning before the
// paragraph is all read, and the paragraph ends whole, with its format, as
// read at once.
TEST_F(TextoRicoTest, ALongParagraphShowsBeforeItIsAllRead) {
  apoio::RelogioFalso relogio(0, 1000);
  re->DefineRelogio(&relogio);
  const QByteArray rtf = Paragrafo(3000);
  ASSERT_TRUE(re->Carrega(pasta.Escreve("paragrafo.rtf", rtf)));
  EXPECT_TRUE(re->Carregando());
  EXPECT_TRUE(re->verticalScrollBar()->isVisible());
  const QString primeira = re->document()->firstBlock().text();
  EXPECT_TRUE(primeira.startsWith(QStringLiteral("Linha 0 do parágrafo")));
  EXPECT_FALSE(primeira.contains(QStringLiteral("Linha 2999")));
  for (int i = 0; i < 1000 && re->Carregando(); ++i) QApplication::processEvents();
  EXPECT_FALSE(re->Carregando());

  // Whole, in the parts a view takes of a long paragraph.
  QTextDocument inteira;
  LeRTF(rtf, &inteira, {kLinhasPorTabelaVista, kCaracteresPorParagrafoVista});
  EXPECT_EQ(re->document()->blockCount(), inteira.blockCount());
  EXPECT_EQ(re->document()->toPlainText(), inteira.toPlainText());
  EXPECT_TRUE(re->document()->toPlainText().contains(QStringLiteral("Linha 2999 do parágrafo")));
  EXPECT_EQ(re->document()->firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
  EXPECT_EQ(EscreveRTF(*re->document()), EscreveRTF(inteira));
}

// A paragraph too long to lay out at once goes into a view's document in
// parts at its line breaks, which look as the one paragraph does: its
// alignment on all, its first-line indent and the space before it on the
// first alone, no space between them.
TEST(LeituraEmPartesTest, AVeryLongParagraphIsPartedAtItsLineBreaks) {
  apoio::Aplicacao();
  const QByteArray rtf = Paragrafo(500);
  QTextDocument inteira, partes;
  LeRTF(rtf, &inteira);
  LeRTF("{\\rtf1\\pard\\sb240\\sa240\\qc\\fi360 " + rtf.mid(rtf.indexOf("Linha 0")), &partes, {0, 1000});
  ASSERT_EQ(inteira.blockCount(), 2);
  ASSERT_GT(partes.blockCount(), 10);
  QString texto = inteira.toPlainText();
  EXPECT_EQ(partes.toPlainText(), texto.replace(QChar::LineSeparator, u'\n'));
  for (QTextBlock b = partes.begin(); b != partes.lastBlock(); b = b.next()) {
    EXPECT_LE(b.length(), 1000 + 40);
    EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignHCenter);
    const bool primeira = b == partes.begin(), ultima = b.next() == partes.lastBlock();
    EXPECT_EQ(b.blockFormat().textIndent() > 0, primeira) << b.blockNumber();
    EXPECT_EQ(b.blockFormat().topMargin() > 0, primeira) << b.blockNumber();
    EXPECT_EQ(b.blockFormat().bottomMargin() > 0, ultima) << b.blockNumber();
  }
}

// Each piece read by the clock lasts the time asked for, its changes of the
// document included: a step that puts no table in is a change of its own,
// laid out within the time, and the steps that put tables in are one
// change, since Qt goes over the whole document after each change that
// puts a table in; while one is pending the steps read for the part of the
// time that such a change took on the piece before (a third on the first).
TEST(LeituraEmPartesTest, PiecesLastTheTimeTheClockGives) {
  apoio::Aplicacao();
  QByteArray rtf = Paragrafo(6000);
  rtf.chop(1);
  for (int i = 0; i < 300; ++i) rtf += "\\trowd\\cellx2000\\intbl T" + QByteArray::number(i) + "\\cell\\row\\pard\\par\n";
  rtf += "}";
  QTextDocument inteira;
  LeRTF(rtf, &inteira);
  struct Caso {
    int passoMs, mudancaMs, pecaMs;
    int passosPorPeca;  // once the pace is measured, most of the text without tables
  };
  // A reading of the clock moves it on by passoMs, a change of the
  // document by mudancaMs more.
  for (const Caso& c : {Caso{1000, 0, 20, 1}, Caso{5, 0, 20, 3}, Caso{1, 0, 20, 18}, Caso{1, 10, 20, 2}}) {
    SCOPED_TRACE(testing::Message() << "reading " << c.passoMs << " ms, change " << c.mudancaMs << " ms");
    apoio::RelogioFalso relogio(0, c.passoMs);
    QTextDocument doc;
    doc.setTextWidth(600);  // a document that a view lays out tells of its changes
    int mudancasComTabelas = 0;
    qsizetype tabelas = 0;
    QObject::connect(&doc, &QTextDocument::contentsChange, [&] {
      const qsizetype agora = Tabelas(&doc).size();
      if (agora != std::exchange(tabelas, agora)) ++mudancasComTabelas;
      relogio.Define(relogio.MilissegundosDoDia() + c.mudancaMs);
    });
    LeituraEmPartes leitura(rtf, &doc, {kLinhasPorTabelaVista, kCaracteresPorParagrafoVista});
    int pecas = 0;
    bool mais = true;
    while (mais) {
      mudancasComTabelas = 0;
      const int inicio = relogio.MilissegundosDoDia();
      mais = leitura.ContinuaPor(c.pecaMs, relogio);
      const int fim = relogio.MilissegundosDoDia();
      ++pecas;
      EXPECT_LE(mudancasComTabelas, 1);
      if (mais && c.passoMs < c.pecaMs && pecas > 1) {
        EXPECT_LE(fim - inicio, c.pecaMs + c.mudancaMs + 4 * c.passoMs) << pecas;
        EXPECT_GE(fim - inicio, c.pecaMs / 2) << pecas;
      }
    }
    const double porPeca = 4096.0 * c.passosPorPeca;
    EXPECT_GE(pecas, int(rtf.size() / (porPeca + 4096)));
    EXPECT_LE(pecas, int(rtf.size() / porPeca) + 2);
    EXPECT_EQ(doc.toPlainText(), inteira.toPlainText());
    EXPECT_EQ(Tabelas(&doc).size(), 300);
  }
}

// A file over the size limit is not read: the control shows nothing, as for
// a file it cannot read, and takes none of it into memory.
TEST_F(TextoRicoTest, AFileOverTheLimitShowsNothingAndIsNotRead) {
  ASSERT_TRUE(re->Carrega(pasta.Escreve("antes.rtf", Tabela(3))));
  const QString acima = apoio::ArquivoEsparso(pasta, "acima.rtf", kMaiorTextoRico + 1);
  const QString enorme = apoio::ArquivoEsparso(pasta, "enorme.rtf", apoio::k2GiB);
  ASSERT_FALSE(enorme.isEmpty());
  EXPECT_FALSE(re->Carrega(acima));
  EXPECT_TRUE(re->document()->isEmpty());
  apoio::ZeraPicoMemoria();
  const qint64 antes = apoio::PicoMemoria();
  EXPECT_FALSE(re->Carrega(enorme));
  EXPECT_TRUE(re->document()->isEmpty());
  EXPECT_LT(apoio::PicoMemoria() - antes, apoio::kFolgaMemoria);
}

}  // namespace
