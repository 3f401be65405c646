// The record-editor frame, through the words editor and the page-list
// editor: opening or creating the file, the label, the moves, inserting,
// deleting, closing with the minimum warning, and failing files.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "authoring/editors/frases.h"
#include "authoring/editors/paginas.h"
#include "authoring/editors/palavras.h"
#include "authoring/editors/testes.h"
#include "comum.h"
#include "support/disco_cheio.h"
#include "support/disco_pequeno.h"

#include <sys/stat.h>

namespace {

using teste::Caixa;
using teste::EditoresTeste;
using teste::Palavra;

// The file that a name leads to now.
ino_t Inode(const QString& caminho) {
  // Zero-initialised, and when stat fails (no file at that name) the function returns 0 without
  // reading it. QFile::encodeName gives the path in the local 8-bit encoding that stat expects, so
  // a name with accents reaches the right file.
  struct stat st {};
  return ::stat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_ino : 0;
}

// Compared exactly with the box shown when the words editor closes with fewer than five records;
// the same text reappears in the parameter list of AvisoMinimoTeste below.
const QString kAvisoPalavras = QStringLiteral(
    "Para quer as Atividades funcionem corretamente,\né necessário um Mínimo de 5 Palavras.");

// Adds words-file helpers to EditoresTeste. They set the global pravo::ArqPalavras, which the
// editor reads when shown, so PalavrasDe must run before AbrePalavras for the editor to open that
// file.
class QuadroTeste : public EditoresTeste {
 protected:
  // A words file of n records "p1" ... "pn" with the hints "dica i".
  void PalavrasDe(int n) {
    // Set before the file is written so that both the editor and Palavras() use this same path.
    pravo::ArqPalavras = Caminho(QStringLiteral("lista.plv"));
    std::vector<QByteArray> r;
    for (int i = 1; i <= n; ++i)
      r.push_back(Palavra(QStringLiteral("p%1").arg(i), QStringLiteral("dica %1").arg(i)).ParaBytes());
    Cria(QStringLiteral("lista.plv"), teste::Arquivo(r));
  }
  // Editor<> returns the window already made under that class name rather than a new one. Showing
  // it opens ArqPalavras on record 1.
  pravo::TfrmEditPal* AbrePalavras() {
    auto* frm = Editor<pravo::TfrmEditPal>("TfrmEditPal");
    frm->show();
    return frm;
  }
  // Reads the file back from disk, so it reflects only what the editor has stored, not what is
  // still being typed in the form.
  QStringList Palavras() {
    QStringList r;
    for (const auto& p : teste::Registros<files::RegPalavra>(pravo::ArqPalavras)) r << p.Palavra;
    return r;
  }
};

// Each lookup by class name must find a window, since every editor is made ahead of time.
TEST_F(QuadroTeste, OsEditoresSaoCriadosUmaVezNaOrdemDoSplash) {
  EXPECT_NE(Editor<pravo::TfrmEditAst>("TfrmEditAst"), nullptr);
  EXPECT_NE(Editor<pravo::TfrmEditPal>("TfrmEditPal"), nullptr);
  EXPECT_NE(Editor<pravo::TfrmEditFra>("TfrmEditFra"), nullptr);
  EXPECT_NE(Editor<pravo::TfrmEditTst>("TfrmEditTst"), nullptr);
  // Every editor asks the one insert dialog, so its choice is shared.
  EXPECT_EQ(pravo::TfrmInserir::Instancia(), pravo::Janela(QStringLiteral("TfrmInserir")));
  // The lookup is by class name, but the window's objectName carries the "frm" form name.
  EXPECT_EQ(pravo::Janela(QStringLiteral("TfrmEditAst"))->objectName(), QStringLiteral("frmEditAst"));
  const QSize inserir = pravo::TfrmInserir::Instancia()->size();
  EXPECT_EQ(inserir, QSize(193, 91));
  // Until an author answers the insert dialog, its choice is "before" the current record.
  EXPECT_FALSE(pravo::TfrmInserir::Instancia()->Depois());
}

// Showing the editor with no file on disk creates the file and writes one blank record to it
// immediately, before any move.
TEST_F(QuadroTeste, UmNovoArquivoGanhaUmRegistroEmBrancoDeUmaVez) {
  auto* frm = Editor<pravo::TfrmEditAst>("TfrmEditAst");
  ASSERT_FALSE(QFileInfo::exists(pravo::ArqAssunto));
  frm->show();
  EXPECT_EQ(frm->windowTitle(), QStringLiteral("Pravo - assunto.ast"));
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Página 1 de 1"));
  const QByteArray bytes = Bytes(QStringLiteral("assunto.ast"));
  // 800 bytes is exactly one RegPagina record: a freshly prepared record serialised the same way.
  ASSERT_EQ(bytes.size(), 800);
  files::RegPagina branco;
  branco.Prepara();
  EXPECT_EQ(bytes, branco.ParaBytes());
  // Tipo -1 is how the blank record reads back, so it is not taken for a page of any kind.
  EXPECT_EQ(files::RegPagina::DeBytes(bytes).Tipo, -1);
  // The editor fills the whole screen.
  EXPECT_EQ(frm->size(), QSize(640, 480));
  // No close button in the title bar, so the author leaves through "Sair", where the record is
  // validated and stored.
  EXPECT_FALSE(frm->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(QuadroTeste, EmQualquerTelaOsEditoresCabemNelaComTodosOsBotoes) {
  // A screen wider than 4:3 must not push the row of buttons (and "Sair",
  // the only way out) below the screen's bottom.
  const platform::Tela telas[] = {{640, 480, 120}, {1366, 768, 96}, {1920, 1080, 96}, {1280, 1024, 96}};
  for (const platform::Tela& tela : telas) {
    SCOPED_TRACE(std::to_string(tela.largura) + "x" + std::to_string(tela.altura));
    // The four editors are built inside the loop after DefineTela, so each one is sized for the
    // screen just set.
    platform::DefineTela(tela);
    pravo::TfrmEditAst paginas;
    pravo::TfrmEditPal palavras;
    pravo::TfrmEditFra frases;
    pravo::TfrmEditTst testes;
    for (pravo::EditorRegistros* frm :
         std::initializer_list<pravo::EditorRegistros*>{&paginas, &palavras, &frases, &testes}) {
      EXPECT_EQ(frm->size(), QSize(tela.largura, tela.altura)) << frm->objectName().toStdString();
      // Only direct children are checked. Each child's whole rectangle must fall inside the
      // window, which holds the button row as well.
      for (QWidget* w : frm->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(frm->rect().contains(w->geometry()))
            << frm->objectName().toStdString() << " " << w->objectName().toStdString();
    }
  }
}

TEST_F(QuadroTeste, OsMovimentosGravamAoSairEParadosNasPontasNaoGravamNada) {
  PalavrasDe(3);
  auto* frm = AbrePalavras();
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 1 de 3"));
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("p1"));

  // At the first record "Anterior" and "Primeira" store nothing.
  frm->edtPalavra->setText(QStringLiteral("mudada"));
  // The change to "mudada" is still only in the field. Since neither button moves at record 1,
  // neither may store it, and the bytes must stay as they were.
  const QByteArray antes = Bytes(QStringLiteral("lista.plv"));
  respondedor.Roda([&] { frm->btnAnterior->click(); });
  respondedor.Roda([&] { frm->btnPrimeira->click(); });
  EXPECT_EQ(Bytes(QStringLiteral("lista.plv")), antes);
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 1 de 3"));

  // Leaving by "Próxima" stores the record left.
  frm->btnProxima->click();
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 2 de 3"));
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("p2"));
  EXPECT_EQ(Palavras(), (QStringList{"mudada", "p2", "p3"}));
  // After a move the cursor is back in the word field with nothing selected, ready for typing.
  EXPECT_EQ(frm->focusWidget(), frm->edtPalavra);
  EXPECT_FALSE(frm->edtPalavra->hasSelectedText());

  frm->btnUltima->click();
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 3 de 3"));
  frm->edtPalavra->setText(QStringLiteral("outra"));
  // At the last record "Próxima" and "Última" do not move, so "outra" is not written until the
  // move to the first record.
  const QByteArray noFim = Bytes(QStringLiteral("lista.plv"));
  frm->btnProxima->click();
  frm->btnUltima->click();
  EXPECT_EQ(Bytes(QStringLiteral("lista.plv")), noFim);

  frm->btnPrimeira->click();
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 1 de 3"));
  EXPECT_EQ(Palavras(), (QStringList{"mudada", "p2", "outra"}));
  // RegistroAtual is 1-based and stays at 1 when "Anterior" is pressed on the first record.
  frm->btnAnterior->click();
  EXPECT_EQ(frm->RegistroAtual(), 1);
  // Every stored record carries its check text.
  for (const auto& p : teste::Registros<files::RegPalavra>(pravo::ArqPalavras)) EXPECT_TRUE(p.Verifica());
}

TEST_F(QuadroTeste, UmRegistroRecusadoNaoSaiDoLugarNemEGravado) {
  PalavrasDe(2);
  auto* frm = AbrePalavras();
  // Spaces alone count as empty, so the record is refused.
  frm->edtPalavra->setText(QStringLiteral("   "));
  const QByteArray antes = Bytes(QStringLiteral("lista.plv"));
  // Each button shows exactly one warning and goes nowhere. "Inserir" validates before it asks
  // where to insert.
  for (QPushButton* b : {frm->btnProxima, frm->btnUltima, frm->btnInserir}) {
    const auto caixas = respondedor.Roda([&] { b->click(); });
    ASSERT_EQ(caixas.size(), 1u) << b->objectName().toStdString();
    EXPECT_EQ(caixas[0].texto, QStringLiteral("O campo \"Palavra\" está vazio !"));
    EXPECT_EQ(caixas[0].titulo, QStringLiteral("Atenção !"));
  }
  // The insert dialog was never asked, because validation stopped the insert first.
  EXPECT_EQ(respondedor.insercoes(), 0);
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 1 de 2"));
  EXPECT_EQ(Bytes(QStringLiteral("lista.plv")), antes);
  // Nor can the window close.
  respondedor.Roda([&] { frm->btnSair->click(); });
  EXPECT_TRUE(frm->isVisible());
  respondedor.Roda([&] { frm->reject(); });
  EXPECT_TRUE(frm->isVisible());
}

TEST_F(QuadroTeste, InserirDepoisDoUltimoEAntesDoPrimeiro) {
  PalavrasDe(3);
  auto* frm = AbrePalavras();
  frm->btnUltima->click();
  // Answers the insert dialog with choice 1, which places the new record after the current one:
  // after record 3 it becomes record 4 of 4.
  teste::Respondedor depois(1);
  depois.Roda([&] { frm->btnInserir->click(); });
  EXPECT_EQ(depois.insercoes(), 1);
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 4 de 4"));
  // The inserted blank record is in the file at once, not only when the editor leaves it.
  EXPECT_EQ(Palavras(), (QStringList{"p1", "p2", "p3", ""}));
  EXPECT_TRUE(frm->edtPalavra->text().isEmpty());
  EXPECT_EQ(frm->focusWidget(), frm->edtPalavra);

  frm->edtPalavra->setText(QStringLiteral("p4"));
  frm->memDica->DefineTexto(QStringLiteral("dica 4"));
  // Leaving record 4 stores "p4" before the move to record 1.
  frm->btnPrimeira->click();
  // The choice stays as the author left it: the next insertion also goes after.
  EXPECT_TRUE(pravo::TfrmInserir::Instancia()->Depois());
  // Gives no answer of its own, so the dialog keeps the last choice ("after"). From record 1 the
  // blank lands at 2 of 5.
  teste::Respondedor comoEsta;
  comoEsta.Roda([&] { frm->btnInserir->click(); });
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 2 de 5"));
  EXPECT_EQ(Palavras(), (QStringList{"p1", "", "p2", "p3", "p4"}));
  // Removes that blank, leaving p1..p4 for the "before" case that follows.
  frm->btnDeletar->click();

  // Choice 0 is "before": inserting at record 1 makes the blank the new record 1 and moves p1..p4
  // down.
  teste::Respondedor antes(0);
  frm->btnPrimeira->click();
  antes.Roda([&] { frm->btnInserir->click(); });
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 1 de 5"));
  EXPECT_EQ(Palavras(), (QStringList{"", "p1", "p2", "p3", "p4"}));
  EXPECT_EQ(frm->NumRegistros(), 5);
}

TEST_F(QuadroTeste, DeletarMostraUmVizinhoOuUmNovoRegistroEmBranco) {
  PalavrasDe(3);
  auto* frm = AbrePalavras();
  // Moves to record 2 ("p2"), the one deleted next.
  frm->btnProxima->click();
  // No Valida and no question: a refused record goes too.
  frm->edtPalavra->clear();
  const auto caixas = respondedor.Roda([&] { frm->btnDeletar->click(); });
  EXPECT_TRUE(caixas.empty());
  // Deleting record 2 of 3 shows its next neighbour, p3, which now holds position 2.
  EXPECT_EQ(Palavras(), (QStringList{"p1", "p3"}));
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 2 de 2"));
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("p3"));
  // The last record: its neighbour before it is shown.
  frm->btnDeletar->click();
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 1 de 1"));
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("p1"));
  // The only record: one blank record is left.
  frm->btnDeletar->click();
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 1 de 1"));
  files::RegPalavra branco;
  branco.Prepara();
  // The file is reduced to one freshly prepared blank record, so the file is never left with no
  // records.
  EXPECT_EQ(Bytes(QStringLiteral("lista.plv")), branco.ParaBytes());
  EXPECT_EQ(frm->NumRegistros(), 1);
}

TEST_F(QuadroTeste, FecharComMenosDeCincoRegistrosAvisaEFechaAssimMesmo) {
  PalavrasDe(4);
  auto* frm = AbrePalavras();
  // Typed into record 1 and stored by the move to the last record, before closing.
  frm->edtPalavra->setText(QStringLiteral("quarta"));
  frm->btnUltima->click();
  auto caixas = respondedor.Roda([&] { frm->btnSair->click(); });
  ASSERT_EQ(caixas.size(), 1u);
  EXPECT_EQ(caixas[0].texto, kAvisoPalavras);
  EXPECT_EQ(caixas[0].titulo, QStringLiteral("Atenção !"));
  EXPECT_FALSE(frm->isVisible());
  // Closing also closes the data file, even though the warning was shown.
  EXPECT_FALSE(pravo::DadosPalavras.aberto());
  EXPECT_EQ(Palavras(), (QStringList{"quarta", "p2", "p3", "p4"}));

  // Each showing opens the file again on record 1; with 5 records no warning.
  frm->show();
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 1 de 4"));
  frm->btnUltima->click();
  // Adds a fifth record after the fourth; close() then stores "p5". With five records no warning
  // appears.
  teste::Respondedor depois(1);
  depois.Roda([&] { frm->btnInserir->click(); });
  frm->edtPalavra->setText(QStringLiteral("p5"));
  frm->memDica->DefineTexto(QStringLiteral("dica"));
  caixas = respondedor.Roda([&] { frm->close(); });
  EXPECT_TRUE(caixas.empty());
  EXPECT_FALSE(frm->isVisible());
  EXPECT_EQ(Palavras().size(), 5);
}

struct CasoAviso {
  const char* classe;
  const char* extensao;
  const char* aviso;  // empty: none
};

// Each case pairs an editor's class with its file extension and the warning expected on closing.
class AvisoMinimoTeste : public EditoresTeste, public ::testing::WithParamInterface<CasoAviso> {};

TEST_P(AvisoMinimoTeste, SoOsEditoresDePalavrasFrasesETestesAvisam) {
  const CasoAviso caso = GetParam();
  const QString nome = QStringLiteral("dados.") + QString::fromLatin1(caso.extensao);
  // One storable record, of the editor's own kind.
  QByteArray um;
  // Compared as std::string so that the texts are compared, not the pointers.
  if (caso.extensao == std::string("plv")) {
    um = Palavra(QStringLiteral("casa"), QStringLiteral("onde se mora")).ParaBytes();
    pravo::ArqPalavras = Caminho(nome);
  } else if (caso.extensao == std::string("ast")) {
    // The page record names texto.rtf, so that file is created for the record to be storable.
    Cria(QStringLiteral("texto.rtf"));
    files::RegPagina p;
    p.Tipo = 0;
    p.Arquivo = QStringLiteral("texto.rtf");
    p.Prepara();
    um = p.ParaBytes();
    pravo::ArqAssunto = Caminho(nome);
  } else {
    files::RegFrase f;
    // Sentence records serve both the sentences and the tests editors; only the global path set
    // below differs.
    f.DefineTexto(QStringLiteral("O céu é _ ."));
    f.Correta = QStringLiteral("azul");
    f.Errada1 = QStringLiteral("verde");
    f.Errada2 = QStringLiteral("roxo");
    f.Errada3 = QStringLiteral("cinza");
    f.Prepara();
    um = f.ParaBytes();
    (caso.extensao == std::string("fse") ? pravo::ArqFrases : pravo::ArqTestes) = Caminho(nome);
  }
  // Four identical records: one short of the minimum of five for the editors that warn.
  Cria(nome, um + um + um + um);
  QDialog* frm = pravo::Janela(QString::fromLatin1(caso.classe));
  frm->show();
  const auto caixas = respondedor.Roda([&] { frm->close(); });
  EXPECT_FALSE(frm->isVisible());
  // A non-empty text means exactly one box with that text is expected when closing; an empty one
  // means no box at all.
  if (*caso.aviso) {
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(caixas[0].texto, QString::fromUtf8(caso.aviso));
  } else {
    EXPECT_TRUE(caixas.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Editores, AvisoMinimoTeste,
    ::testing::Values(
        CasoAviso{"TfrmEditPal", "plv",
                  "Para quer as Atividades funcionem corretamente,\né necessário um Mínimo de 5 Palavras."},
        CasoAviso{"TfrmEditFra", "fse",
                  "Para quer as Atividades funcionem corretamente,\né necessário um Mínimo de 5 Frases."},
        CasoAviso{"TfrmEditTst", "tst",
                  "Para quer as Atividades funcionem corretamente,\né necessário um Mínimo de 5 Testes."},
        CasoAviso{"TfrmEditAst", "ast", ""}),
    [](const auto& info) { return std::string(info.param.classe); });

// ---- files that cannot be opened or written -----------------------------------

TEST_F(QuadroTeste, UmArquivoQueNaoPodeSerAbertoERelatadoEOEditorFecha) {
  // A folder where the file should be, and a folder that does not exist.
  Cria(QStringLiteral("pasta.plv/dentro"));
  // Two paths that cannot be opened: a folder sitting at the file's name, and a file inside
  // folders that do not exist.
  for (const QString& caminho : {Caminho(QStringLiteral("pasta.plv")),
                                 Caminho(QStringLiteral("nao/existe/lista.plv"))}) {
    pravo::ArqPalavras = caminho;
    auto* frm = Editor<pravo::TfrmEditPal>("TfrmEditPal");
    std::vector<Caixa> caixas = respondedor.Roda([&] {
      // The editor reports the failure and closes by itself, so the test waits up to 3000 ms for
      // it to hide.
      frm->show();
      apoio::Espera([&] { return !frm->isVisible(); }, 3000);
    });
    ASSERT_EQ(caixas.size(), 1u) << caminho.toStdString();
    EXPECT_EQ(caixas[0].titulo, QStringLiteral("Pravo II"));
    // Either message is accepted for either path.
    EXPECT_TRUE(caixas[0].texto == "Access denied" || caixas[0].texto == "File not found")
        << caixas[0].texto.toStdString();
    EXPECT_FALSE(frm->isVisible());
    EXPECT_FALSE(pravo::DadosPalavras.aberto());
  }
  // The failed open must not have created the missing folders.
  EXPECT_FALSE(QFileInfo::exists(Caminho(QStringLiteral("nao"))));
}

TEST_F(QuadroTeste, UmDiscoCheioERelatadoSemFingirQueGravou) {
  pravo::ArqPalavras = Caminho(QStringLiteral("cheio.plv"));
  auto* frm = Editor<pravo::TfrmEditPal>("TfrmEditPal");
  const auto caixas = respondedor.Roda([&] {
    // The guard lives only while the lambda runs, so the rest of the test writes to disk normally.
    apoio::DiscoCheio cheio(0);
    frm->show();
    apoio::Espera([&] { return !frm->isVisible(); }, 3000);
  });
  ASSERT_EQ(caixas.size(), 1u);
  // The new file needs its blank record written, and that write fails with "Disk full". The editor
  // then closes instead of showing a record that was never stored.
  EXPECT_EQ(caixas[0].texto, QStringLiteral("Disk full"));
  EXPECT_FALSE(frm->isVisible());
}

TEST_F(QuadroTeste, UmaGravacaoQueFalhaNoMeioNaoPerdeNadaDoQueJaEstaGravado) {
  PalavrasDe(3);
  auto* frm = AbrePalavras();
  // Stores record 1 and moves to record 2, whose bytes are then kept as the expected final
  // content.
  frm->btnProxima->click();
  const QByteArray gravado = Bytes(QStringLiteral("lista.plv"));
  // The file goes away under the editor (a removed medium, a lost share).
  pravo::DadosPalavras.Fecha();
  frm->edtPalavra->setText(QStringLiteral("nova"));
  // The store is tried before the move. When it fails, one box is shown and the author stays on
  // record 2 with the text still typed.
  auto caixas = respondedor.Roda([&] { frm->btnProxima->click(); });
  ASSERT_EQ(caixas.size(), 1u);
  EXPECT_EQ(caixas[0].titulo, QStringLiteral("Pravo II"));
  // The move stopped where it failed: the author is still on record 2.
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 2 de 3"));
  EXPECT_EQ(frm->RegistroAtual(), 2);
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("nova"));
  // Closing reports the failure too and asks; the window keeps what the
  // author typed until she chooses to leave without it.
  caixas = respondedor.Roda([&] { frm->btnSair->click(); });
  // Three records trigger the minimum warning first; then the failed store and then the question.
  // The default responder does not answer Yes, so the window stays open.
  ASSERT_EQ(caixas.size(), 3u);  // after the minimum warning
  EXPECT_EQ(caixas[1].texto, QStringLiteral("File not open"));
  EXPECT_EQ(caixas[2].texto, QStringLiteral("O registro não foi gravado.\nVocê quer sair assim mesmo ?"));
  EXPECT_TRUE(frm->isVisible());
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("nova"));
  // Answers Yes to "sair assim mesmo", so the editor closes without the unsaved text.
  teste::Respondedor sim(-1, QMessageBox::Yes);
  sim.Roda([&] { frm->btnSair->click(); });
  EXPECT_FALSE(frm->isVisible());
  EXPECT_FALSE(pravo::DadosPalavras.aberto());
  // The failed store wrote nothing, so the file is byte for byte as it was after record 1 was
  // stored.
  EXPECT_EQ(Bytes(QStringLiteral("lista.plv")), gravado);
}

// ---- inserting and deleting put a new file in the old one's place ------------

TEST_F(QuadroTeste, DepoisDeInserirEDeletarOEditorSegueNoArquivoNovo) {
  PalavrasDe(3);
  auto* frm = AbrePalavras();
  // Inode shows whether the name now leads to a different file, which is how inserting is seen to
  // replace the file.
  const ino_t primeiro = Inode(pravo::ArqPalavras);
  teste::Respondedor depois(1);
  depois.Roda([&] { frm->btnInserir->click(); });
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 2 de 4"));
  const ino_t segundo = Inode(pravo::ArqPalavras);
  EXPECT_NE(segundo, primeiro);
  // Every later store and read goes to the new file.
  frm->edtPalavra->setText(QStringLiteral("nova"));
  frm->memDica->DefineTexto(QStringLiteral("dica nova"));
  // Stores "nova" into the replacement file and reads p2 from it, so the editor is working on the
  // new file, not the old one.
  frm->btnProxima->click();
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("p2"));
  EXPECT_EQ(Palavras(), (QStringList{"p1", "nova", "p2", "p3"}));
  frm->edtPalavra->setText(QStringLiteral("p2b"));
  frm->btnAnterior->click();
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("nova"));
  EXPECT_EQ(Palavras(), (QStringList{"p1", "nova", "p2b", "p3"}));

  // Deleting also writes a new file in the old one's place, and its inode differs from the one
  // after the insert.
  frm->btnDeletar->click();
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 2 de 3"));
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("p2b"));
  EXPECT_NE(Inode(pravo::ArqPalavras), segundo);
  EXPECT_EQ(Palavras(), (QStringList{"p1", "p2b", "p3"}));

  teste::Respondedor antes(0);
  antes.Roda([&] { frm->btnInserir->click(); });
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 2 de 4"));
  frm->edtPalavra->setText(QStringLiteral("outra"));
  frm->memDica->DefineTexto(QStringLiteral("dica outra"));
  frm->btnUltima->click();
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("p3"));
  respondedor.Roda([&] { frm->btnSair->click(); });  // the minimum warning
  EXPECT_FALSE(frm->isVisible());
  EXPECT_FALSE(pravo::DadosPalavras.aberto());
  EXPECT_EQ(Palavras(), (QStringList{"p1", "outra", "p2b", "p3"}));
  // Only lista.plv is left in the folder, with no temporary or leftover copies, hidden ones
  // included.
  EXPECT_EQ(QDir(pravo::DirAssunto).entryList(QDir::Files | QDir::Hidden), QStringList{"lista.plv"});
}

// On a disk with no room for the new file, "Inserir" and "Deletar" report
// "Disk full" and leave the file and the editor as they were: the author is
// still on the record, which stays stored, and goes on once there is room.
TEST_F(QuadroTeste, NumDiscoCheioInserirEDeletarNaoMudamNada) {
  apoio::DiscoPequeno disco(128);
  // The test needs a small mounted disk; where one cannot be mounted, it is skipped with the
  // reason given.
  if (!disco.montado()) GTEST_SKIP() << disco.motivo().toStdString();
  // DirAssunto is pointed at the small disk as well, so the new file for inserts and deletes is
  // made on the full disk.
  pravo::DirAssunto = disco.caminho();
  pravo::ArqPalavras = disco.caminho() + QStringLiteral("lista.plv");
  {
    std::vector<QByteArray> r;
    for (int i = 1; i <= 3; ++i)
      r.push_back(Palavra(QStringLiteral("p%1").arg(i), QStringLiteral("dica %1").arg(i)).ParaBytes());
    QFile f(pravo::ArqPalavras);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(teste::Arquivo(r));
  }
  auto* frm = AbrePalavras();
  frm->btnProxima->click();
  frm->edtPalavra->setText(QStringLiteral("mudada"));
  // Fills the disk after "mudada" is typed, so only writes that need new room can fail.
  disco.Enche();
  // Raw file bytes, or empty if the file cannot be opened, to compare the file before and after
  // the failed operations.
  auto lido = [&] {
    QFile f(pravo::ArqPalavras);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  auto caixas = respondedor.Roda([&] { frm->btnInserir->click(); });
  ASSERT_EQ(teste::Textos(caixas), std::vector<QString>{"Disk full"});
  EXPECT_EQ(caixas[0].titulo, QStringLiteral("Pravo II"));
  // The record left was stored in place before the insert was tried.
  const QByteArray guardado = lido();
  EXPECT_EQ(Palavras(), (QStringList{"p1", "mudada", "p3"}));
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 2 de 3"));
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("mudada"));
  // The hint was not touched, so it still reads "dica 2" from the stored record.
  EXPECT_EQ(frm->memDica->Texto(), QStringLiteral("dica 2"));

  caixas = respondedor.Roda([&] { frm->btnDeletar->click(); });
  ASSERT_EQ(teste::Textos(caixas), std::vector<QString>{"Disk full"});
  EXPECT_EQ(lido(), guardado);
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 2 de 3"));
  // A plain move still works on the full disk, since it rewrites record 2 in place, and the file's
  // bytes do not change.
  frm->btnProxima->click();
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("p3"));
  EXPECT_EQ(lido(), guardado);
  // The failed new files left nothing behind: only the disk's filler and the list itself.
  EXPECT_EQ(QDir(disco.caminho()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"enchimento", "lista.plv"}));

  // Once there is room again, inserting works and the editor goes on from record 2.
  disco.Esvazia();
  teste::Respondedor depois(1);
  depois.Roda([&] { frm->btnInserir->click(); });
  EXPECT_EQ(frm->lblPagina->text(), QStringLiteral("Palavra 4 de 4"));
  frm->edtPalavra->setText(QStringLiteral("p4"));
  frm->memDica->DefineTexto(QStringLiteral("dica 4"));
  frm->btnPrimeira->click();
  frm->btnDeletar->click();
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("mudada"));
  respondedor.Roda([&] { frm->btnSair->click(); });
  // The inserted p4 is kept and the deleted p1 is gone; "mudada" and p3 are still in order.
  EXPECT_EQ(Palavras(), (QStringList{"mudada", "p3", "p4"}));
}

}  // namespace
