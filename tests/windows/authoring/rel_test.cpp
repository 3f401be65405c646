// The report viewer: a report of two runs as the player writes it, printing
// (the chunks, the margin, the page breaks), deleting, and reports that are
// too long or cannot be read or deleted.
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "apoio_autoria.h"
#include "authoring/rel.h"
#include "files/abertura.h"
#include "files/blocos.h"
#include "files/texto.h"
#include "files/trava.h"
#include "support/pdf.h"
#include "support/processo.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace pravo;
using teste::QuandoAbrir;
using apoio::PaginasDoPdf;

// The form feed, put alone on a line where printing starts a new page.
const QString kFF = QString(QChar(12));
// The left margin put before every printed line, so a printed line is at most 15 + 80 = 95
// characters.
const QString kMargem = QString(15, ' ');

// A report of two runs in the player's format: per run a line of 76
// asterisks, the header, the activity lines and an empty line, every line
// ended by one line feed, text in Windows-1252.
QByteArray RelatorioDuasRodadas() {
  const QByteArray asteriscos(76, '*');
  QByteArray r;
  r += asteriscos + "\n";
  r += "Jo\xE3o da Silva  -  7A-12 - 10/12/2026 - 09:15:02\n";
  r += "Jogo da Forca - Arquivo: animais.plv\n";
  r += "   Palavra: CORA\xC7\xC3O - acertou\n";
  r += "\n";
  r += asteriscos + "\n";
  r += "Maria In\xEAs  -  7B-03 - 10/12/2026 - 10:40:57\n";
  r += "Testes - Arquivo: cora\xE7\xE3o.tst - 80%\n";
  r += "\n";
  return r;
}

// A terminator at the end adds no extra line, and "\n\r" is two terminators, not a pair: "a\n\r"
// gives "a" and then an empty line.
TEST(LinhasDoTexto, LinesEndAtLineFeedCarriageReturnOrThePair) {
  EXPECT_EQ(LinhasDoTexto(""), QStringList());
  EXPECT_EQ(LinhasDoTexto("\n"), QStringList({""}));
  EXPECT_EQ(LinhasDoTexto("a\r\nb\rc\n\nd"), QStringList({"a", "b", "c", "", "d"}));
  EXPECT_EQ(LinhasDoTexto("a\n\n"), QStringList({"a", ""}));
  EXPECT_EQ(LinhasDoTexto("a\n\r"), QStringList({"a", ""}));
}

// Each memo line is printed with a blank added; when the line plus that blank exceeds 80, it is
// broken after its last blank, and if it has none it is cut into chunks of 80.
TEST(LinhasImpressao, ChunksOfEightyBrokenAfterTheLastBlankBehindAFifteenBlankMargin) {
  const QString oitenta = QString(70, 'x') + " abcdefghi";  // 80, blanks inside, none at the end
  ASSERT_EQ(oitenta.size(), 80);
  const QString duzentos(200, 'y');
  struct Caso {
    const char* nome;
    QStringList memo;
    QStringList impresso;  // after the three empty lines of the top
  } casos[] = {
      {"empty memo", {}, {}},
      {"empty line", {""}, {kMargem + " "}},
      {"short line", {"Maria"}, {kMargem + "Maria "}},
      {"80 with blanks", {oitenta}, {kMargem + QString(70, 'x') + " ", kMargem + "abcdefghi "}},
      {"200 without blanks",
       {duzentos},
       {kMargem + QString(80, 'y'), kMargem + QString(80, 'y'), kMargem + QString(40, 'y') + " "}},
      {"79 and a blank", {QString(79, 'z')}, {kMargem + QString(79, 'z') + " "}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const QStringList saida = LinhasImpressao(c.memo);
    // Every printout starts with three empty lines at the top of the first page.
    EXPECT_EQ(saida, QStringList({"", "", ""}) + c.impresso);
    for (const QString& l : saida) EXPECT_LE(l.size(), 95);
  }
}

TEST(LinhasImpressao, APageBreakFollowsTheMemoLineThatPassesFortyFivePrintedLines) {
  QStringList curtas;
  for (int i = 0; i < 46; ++i) curtas << QStringLiteral("linha %1").arg(i);
  const QStringList com46 = LinhasImpressao(curtas);
  ASSERT_EQ(com46.size(), 3 + 46 + 4);
  // Index 49 is just past the three top lines and the 46 memo lines.
  EXPECT_EQ(com46.mid(49), QStringList({kFF, "", "", ""}));

  const QStringList com45 = LinhasImpressao(curtas.mid(0, 45));
  EXPECT_EQ(com45.size(), 3 + 45);
  EXPECT_FALSE(com45.contains(kFF));

  // The test is made only between memo lines: 44 short lines and one of
  // three chunks make 47 lines on the page before the break.
  QStringList longa = curtas.mid(0, 44);
  longa << QString(200, 'w') << "depois";
  const QStringList saida = LinhasImpressao(longa);
  // The 44 short lines plus the 3 chunks give 47 printed lines, so the form feed comes after them
  // at 3 + 47 = 50.
  EXPECT_EQ(saida.indexOf(kFF), 3 + 47);
  EXPECT_EQ(saida.last(), kMargem + "depois ");
}

// Fixture for the report viewer: ArqRelatorio points at a report in the test folder before the
// viewer is built.
class Visor : public teste::ProgramaTeste {
 protected:
  void SetUp() override {
    ProgramaTeste::SetUp();
    Pasta("Biologia");
    ArqRelatorio = DirPrograma + "Biologia/Turma A.rel";
    frm = std::make_unique<TfrmRel>();
  }
  void TearDown() override {
    frm.reset();
    ProgramaTeste::TearDown();
  }
  // The handler goes in before exec, which blocks until the viewer closes.
  int Mostra(std::function<void(TfrmRel*)> acao) {
    QuandoAbrir<TfrmRel>(std::move(acao));
    return frm->exec();
  }
  // Shows the viewer and closes it, answering the message it shows on the
  // way; gives the lines it showed.
  QStringList MostraComAviso(apoio::Mensagem* vista) {
    // Registered before showing, because the warning appears while the viewer is being shown.
    teste::Responde(QMessageBox::Ok, vista);
    QStringList linhas;
    Mostra([&](TfrmRel* f) {
      linhas = f->LinhasMemo();
      f->btnSair->click();
    });
    return linhas;
  }
  // Prints straight to a PDF through Imprime, with no print dialog.
  void ImprimeEm(const QString& pdf) {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pdf);
    ASSERT_TRUE(frm->Imprime(impressora));
  }

  std::unique_ptr<TfrmRel> frm;
};

TEST_F(Visor, TheViewerTakesTheWholeScreenWithItsButtonsBelowTheText) {
  for (const platform::Tela tela : {platform::Tela{1024, 768, 96}, platform::Tela{1920, 1080, 96}}) {
    SCOPED_TRACE(tela.largura);
    platform::DefineTela(tela);
    TfrmRel v;
    EXPECT_EQ(v.size(), QSize(tela.largura, tela.altura));
    for (QPushButton* b : {v.btnImprimir, v.btnApagar, v.btnSair}) {
      EXPECT_TRUE(v.rect().contains(b->geometry()));
      EXPECT_GT(b->y(), v.Memo1->geometry().bottom());
    }
    EXPECT_GT(v.Memo1->width(), tela.largura * 9 / 10);
    EXPECT_GT(v.Memo1->height(), tela.altura * 3 / 4);
  }
}

// The Windows-1252 bytes come back as accented text, one memo line per report line; because the
// last line is empty, the plain text ends with a line feed.
TEST_F(Visor, ShowsAReportOfTwoRunsAsThePlayerWroteIt) {
  pasta.Escreve("Biologia/Turma A.rel", RelatorioDuasRodadas());
  QString titulo, texto;
  QStringList linhas;
  Mostra([&](TfrmRel* f) {
    titulo = f->windowTitle();
    texto = f->Memo1->toPlainText();
    linhas = f->LinhasMemo();
    f->btnSair->click();
  });
  const QString asteriscos(76, '*');
  const QStringList esperadas{asteriscos,
                              "João da Silva  -  7A-12 - 10/12/2026 - 09:15:02",
                              "Jogo da Forca - Arquivo: animais.plv",
                              "   Palavra: CORAÇÃO - acertou",
                              "",
                              asteriscos,
                              "Maria Inês  -  7B-03 - 10/12/2026 - 10:40:57",
                              "Testes - Arquivo: coração.tst - 80%",
                              ""};
  EXPECT_EQ(titulo, "Relatórios - Turma A.rel");
  EXPECT_EQ(linhas, esperadas);
  EXPECT_EQ(texto, esperadas.join('\n'));
  EXPECT_TRUE(frm->Memo1->isReadOnly());
}

// Students finishing while the teacher looks: every showing holds whole
// blocks only (the viewer waits for the writer's lock, as writers do).
TEST_F(Visor, ShowsWholeBlocksOnlyWhileStudentsAppend) {
  // The child process opens the file with a raw descriptor, so it needs the resolved path in the
  // file system's encoding.
  const QByteArray caminho = QFile::encodeName(files::ResolveCaminho(ArqRelatorio));
  const QByteArray bloco = RelatorioDuasRodadas().repeated(20);  // a block of many lines
  pasta.Escreve("Biologia/Turma A.rel", bloco);
  apoio::Filho alunos([&](apoio::Filho&) {
    const auto abre = [&] { return files::AbreDescritorComum(caminho.constData(), O_RDWR | O_CREAT | O_NOFOLLOW); };
    // The child appends the whole block 400 times, each time under the writers' lock; it exits
    // with 1 on the first failed open or append.
    for (int n = 0; n < 400; ++n) {
      files::Espera espera = files::Espera::Falhou;
      const int fd = files::AbreTravado(caminho.constData(), abre, true, files::RelogioSistema::Instancia(),
                                        files::kEsperaTravaMs, &espera);
      if (fd < 0 || !files::AnexaSobTrava(fd, bloco)) return 1;
      ::close(fd);
    }
    return 0;
  });
  ASSERT_GT(alunos.pid(), 0);
  // A capacity far above the file's size, so no showing is cut short by the limit.
  frm->DefineCapacidade(qsizetype(1) << 30);
  int vistas = 0;
  for (; alunos.Rodando() && vistas < 40; ++vistas) {
    QStringList linhas;
    Mostra([&](TfrmRel* f) {
      linhas = f->LinhasMemo();
      f->btnSair->click();
    });
    const QStringList umBloco = LinhasDoTexto(files::DeAnsi(bloco));
    // Each showing must hold a whole number of blocks, each identical to the original; a partly
    // appended block would break one of these.
    ASSERT_EQ(linhas.size() % umBloco.size(), 0) << "showing " << vistas;
    for (qsizetype i = 0; i < linhas.size(); i += umBloco.size()) ASSERT_EQ(linhas.mid(i, umBloco.size()), umBloco);
  }
  // Stops the child and collects it before the file is checked again.
  alunos.Mata();
  alunos.Termina();
  EXPECT_GT(vistas, 0);
  std::printf("(%d showings during the appends)\n", vistas);
}

TEST_F(Visor, PrintsWhatIsShownInItalicOnOnePage) {
  pasta.Escreve("Biologia/Turma A.rel", RelatorioDuasRodadas());
  // Shows the report first, because printing prints what the viewer holds.
  Mostra([&](TfrmRel* f) { f->btnSair->click(); });
  const QString pdf = pasta.caminho() + "rel.pdf";
  ImprimeEm(pdf);
  EXPECT_EQ(PaginasDoPdf(pdf), 1);
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.contains("Italic"));
  EXPECT_FALSE(bytes.contains("BoldItalic"));
}

// Cancelling the dialog prints nothing; accepting it prints with the printer the dialog was given.
TEST_F(Visor, PrintingGoesThroughThePrintDialog) {
  pasta.Escreve("Biologia/Turma A.rel", RelatorioDuasRodadas());
  const QString pdf = pasta.caminho() + "dialogo.pdf";
  bool cancelado = false;
  Mostra([&](TfrmRel* f) {
    // Cancelled: nothing is printed.
    QuandoAbrir<QPrintDialog>([&](QPrintDialog* d) {
      cancelado = true;
      d->reject();
    });
    f->btnImprimir->click();
    EXPECT_FALSE(QFile::exists(pdf));
    // Accepted, printing to a file.
    QuandoAbrir<QPrintDialog>([&](QPrintDialog* d) {
      d->printer()->setOutputFormat(QPrinter::PdfFormat);
      d->printer()->setOutputFileName(pdf);
      d->done(QDialog::Accepted);
    });
    f->btnImprimir->click();
    f->btnSair->click();
  });
  EXPECT_TRUE(cancelado);
  EXPECT_EQ(PaginasDoPdf(pdf), 1);
}

TEST_F(Visor, ALongReportPrintsFortySixLinesAPage) {
  QByteArray texto;
  for (int i = 0; i < 100; ++i) texto += "Linha " + QByteArray::number(i) + "\n";
  pasta.Escreve("Biologia/Turma A.rel", texto);
  Mostra([&](TfrmRel* f) { f->btnSair->click(); });
  ASSERT_EQ(frm->LinhasMemo().size(), 100);
  const QString pdf = pasta.caminho() + "longo.pdf";
  ImprimeEm(pdf);
  // LinhasImpressao breaks after the line that passes 45, so each page holds 46 lines: 100 = 46 +
  // 46 + 8.
  EXPECT_EQ(PaginasDoPdf(pdf), 3);  // 46 + 46 + 8
}

// "No" keeps the file and the memo; "Yes" deletes the file and empties the memo, and the viewer
// stays open; an empty viewer still prints one page.
TEST_F(Visor, DeletingAsksFirstThenEmptiesTheViewerWhichStillPrints) {
  pasta.Escreve("Biologia/Turma A.rel", RelatorioDuasRodadas());
  apoio::Mensagem pergunta;
  bool vazioDepoisDoNao = true, aberto = false;
  QString texto;
  Mostra([&](TfrmRel* f) {
    teste::Responde(QMessageBox::No, &pergunta);
    f->btnApagar->click();
    vazioDepoisDoNao = f->LinhasMemo().isEmpty();
    EXPECT_TRUE(QFile::exists(Real(ArqRelatorio)));
    teste::Responde(QMessageBox::Yes, nullptr);
    f->btnApagar->click();
    aberto = f->isVisible();
    texto = f->Memo1->toPlainText();
    f->btnSair->click();
  });
  EXPECT_EQ(pergunta.texto, "Você tem certeza que deseja APAGAR o Arquivo de Relatório ?");
  EXPECT_EQ(pergunta.titulo, "Atenção !");
  EXPECT_EQ(pergunta.botoes, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(pergunta.icone, QMessageBox::NoIcon);
  EXPECT_EQ(pergunta.padrao, QMessageBox::No);  // Enter erases nothing
  EXPECT_FALSE(vazioDepoisDoNao);
  EXPECT_TRUE(aberto);
  EXPECT_TRUE(texto.isEmpty());
  EXPECT_TRUE(frm->LinhasMemo().isEmpty());
  EXPECT_FALSE(QFile::exists(Real(ArqRelatorio)));
  const QString pdf = pasta.caminho() + "vazio.pdf";
  ImprimeEm(pdf);
  EXPECT_EQ(PaginasDoPdf(pdf), 1);
}

TEST_F(Visor, AReportLongerThanTheViewerShowsItsBeginningAndSaysSo) {
  pasta.Escreve("Biologia/Turma A.rel", RelatorioDuasRodadas());
  frm->DefineCapacidade(150);
  apoio::Mensagem vista;
  const QStringList linhas = MostraComAviso(&vista);
  EXPECT_EQ(vista.titulo, "Atenção !");
  EXPECT_EQ(vista.texto, MensagemRelatorioExtenso());
  EXPECT_EQ(vista.texto.count('\n'), 2);
  EXPECT_TRUE(vista.texto.contains("Word  for Windows"));
  // Capacity 150: the asterisk line with its line feed is 77 and the first header 49, total 126;
  // the third line would pass 150.
  EXPECT_EQ(linhas.size(), 2);  // 77 + 49 characters fit in 150, the third line does not
}

// 2000 CRLF lines with capacity 1000: only whole lines are kept, counting one character per line
// end, and more than 800 of the 1000 are used.
TEST_F(Visor, OnlyWhatFitsIsReadFromAHugeReport) {
  QByteArray texto;
  for (int i = 0; i < 2000; ++i) texto += "Linha " + QByteArray::number(i) + "\r\n";
  pasta.Escreve("Biologia/Turma A.rel", texto);
  frm->DefineCapacidade(1000);
  apoio::Mensagem vista;
  const QStringList linhas = MostraComAviso(&vista);
  EXPECT_EQ(vista.texto, MensagemRelatorioExtenso());
  ASSERT_FALSE(linhas.isEmpty());
  qsizetype total = 0;
  for (int i = 0; i < linhas.size(); ++i) {
    EXPECT_EQ(linhas[i], "Linha " + QString::number(i));  // whole lines only
    total += linhas[i].size() + 1;
  }
  EXPECT_LE(total, 1000);
  EXPECT_GT(total, 800);
}

TEST_F(Visor, AReportThatCannotBeReadOrDeletedIsReportedAndStays) {
  // A folder where the report should be: it can be neither read nor deleted.
  Pasta("Biologia/Turma A.rel");
  apoio::Mensagem leitura, remocao;
  teste::Responde(QMessageBox::Ok, &leitura);
  QString texto;
  Mostra([&](TfrmRel* f) {
    texto = f->Memo1->toPlainText();
    QuandoAbrir<QMessageBox>([&](QMessageBox* pergunta) {
      // Registered inside the confirmation's handler, so it answers the failure message that
      // follows the Yes and not the confirmation itself.
      teste::Responde(QMessageBox::Ok, &remocao);
      pergunta->done(QMessageBox::Yes);
    });
    f->btnApagar->click();
    f->btnSair->click();
  });
  EXPECT_EQ(leitura.titulo, "Atenção !");
  EXPECT_TRUE(leitura.texto.startsWith("Não foi possível ler o Arquivo de Relatório"));
  EXPECT_TRUE(texto.isEmpty());
  EXPECT_EQ(remocao.titulo, "Atenção !");
  EXPECT_TRUE(remocao.texto.startsWith("Não foi possível apagar o Arquivo de Relatório"));
  EXPECT_TRUE(QFileInfo(Real(ArqRelatorio)).isDir());
}

}  // namespace
