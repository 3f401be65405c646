// The configuration dialog: the defaults without a file, the exact bytes it
// writes for the player, the globals it borrows and gives back, and a
// damaged file.
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "apoio_autoria.h"
#include "authoring/arquivo.h"
#include "authoring/config.h"
#include "files/arquivo_registros.h"
#include "files/gravacao.h"
#include "support/arquivo_gravado.h"
#include "files/registros.h"
#include "support/disco_pequeno.h"

namespace {

using namespace pravo;
using teste::QuandoAbrir;

// One short text field of capacity 255 as the player reads it: the length
// byte, the text in Windows-1252, zeros to the end of the field.
QByteArray Campo255(const QByteArray& ansi) {
  // 256 bytes: one length byte and 255 for the text. "Biologia" gives a length of 8, its 8 bytes,
  // then 247 zeros.
  QByteArray c(256, '\0');
  c[0] = static_cast<char>(ansi.size());
  c.replace(1, ansi.size(), ansi);
  return c;
}

// CriaJanelas builds the program's windows, and the configuration dialog is taken from them by
// class name; the ASSERT stops the test if it is missing.
class Configuracao_ : public teste::ProgramaTeste {
 protected:
  void SetUp() override {
    ProgramaTeste::SetUp();
    CriaJanelas(nullptr);
    frm = qobject_cast<TfrmConfig*>(Janela("TfrmConfig"));
    ASSERT_NE(frm, nullptr);
  }

  // Shows the dialog and runs `acao` on it while it is open.
  int Mostra(std::function<void(TfrmConfig*)> acao) {
    // Registered before exec, because exec blocks until the dialog closes.
    QuandoAbrir<TfrmConfig>(std::move(acao));
    return frm->exec();
  }

  // Chooses `nome` in the chooser that `botao` opens.
  static void EscolheCom(QPushButton* botao, const QString& nome, QStringList* lista = nullptr) {
    QuandoAbrir<TfrmArquivo>([nome, lista](TfrmArquivo* a) {
      // Copies the chooser's entries when a list is wanted.
      if (lista)
        for (int i = 0; i < a->lbAssuntos->count(); ++i) *lista << a->lbAssuntos->item(i)->text();
      const auto itens = a->lbAssuntos->findItems(nome, Qt::MatchExactly);
      // A name that is not listed cancels the chooser, so the click returns with nothing chosen.
      if (itens.isEmpty()) {
        a->btnCancelar->click();
        return;
      }
      a->lbAssuntos->setCurrentItem(itens.first());
      a->btnAbrir->click();
    });
    // The click opens the chooser, which runs the action registered above.
    botao->click();
  }

  TfrmConfig* frm = nullptr;
};

TEST_F(Configuracao_, WithoutAFileItOffersTheDefaultsAndOkWritesThemByteForByte) {
  QString assunto, rel;
  const int r = Mostra([&](TfrmConfig* f) {
    assunto = f->edtAssunto->text();
    rel = f->edtRel->text();
    // Showing the defaults writes nothing; only OK creates the file.
    EXPECT_FALSE(QFileInfo::exists(Real(ArqConfig)));  // nothing written yet
    f->btnOK->click();
  });
  EXPECT_EQ(r, 1);
  EXPECT_EQ(assunto, "Sistema Cardiovascular");
  EXPECT_EQ(rel, "Relatório1");

  // Two fields of 256 bytes make 512. "Relatório1" is ten single-byte characters, with ó as 0xF3,
  // so its length byte is 10.
  const QByteArray esperado = Campo255("Sistema Cardiovascular") + Campo255("Relat\xF3rio1");
  ASSERT_EQ(esperado.size(), 512);
  EXPECT_EQ(pasta.Le("Zelmo2.cfg"), esperado);

  // The player's way of reading it.
  const QList<QByteArray> registros = files::LeTodos(ArqConfig, files::RegConfig::Tamanho);
  ASSERT_EQ(registros.size(), 1);
  const files::RegConfig lido = files::RegConfig::DeBytes(registros.first());
  EXPECT_EQ(lido.NomeAssunto, "Sistema Cardiovascular");
  EXPECT_EQ(lido.NomeRelatorio, "Relatório1");
}

TEST_F(Configuracao_, AnExistingFileIsShownAndRewrittenWhole) {
  // A longer file: only its first record counts, and OK leaves one record.
  pasta.Escreve("Zelmo2.cfg", Campo255("Biologia") + Campo255("Turma A") + QByteArray(512, 'x'));
  QString assunto, rel;
  Mostra([&](TfrmConfig* f) {
    assunto = f->edtAssunto->text();
    rel = f->edtRel->text();
    f->btnOK->click();
  });
  EXPECT_EQ(assunto, "Biologia");
  EXPECT_EQ(rel, "Turma A");
  // After OK only the first 512 bytes remain; the extra 512 'x' bytes are gone.
  EXPECT_EQ(pasta.Le("Zelmo2.cfg"), Campo255("Biologia") + Campo255("Turma A"));
}

TEST_F(Configuracao_, ChoicesInsideTheDialogReachTheFileButNotTheProgramsGlobals) {
  Pasta("Biologia");
  pasta.Escreve("Biologia/Turma A.rel", "x");
  pasta.Escreve("Biologia/Turma B.rel", "x");
  Pasta("geografia");
  pasta.Escreve("geografia/Geral.rel", "x");
  // The program's current subject and report, checked unchanged after OK.
  ArqAssunto = DirPrograma + "geografia/geografia.ast";
  DirAssunto = DirPrograma + "geografia/";
  ArqRelatorio = DirPrograma + "geografia/Geral.rel";
  const QString assunto = ArqAssunto, dir = DirAssunto, rel = ArqRelatorio;

  QStringList relatorios;
  const int r = Mostra([&](TfrmConfig* f) {
    EscolheCom(f->btnAssunto, "Biologia");
    EXPECT_EQ(f->edtAssunto->text(), "Biologia");
    // The report list follows the subject chosen just now.
    EscolheCom(f->btnRel, "Turma B", &relatorios);
    EXPECT_EQ(f->edtRel->text(), "Turma B");
    f->btnOK->click();
  });
  EXPECT_EQ(r, 1);
  // Only Biologia's two .rel files are listed, not geografia's Geral.
  EXPECT_EQ(relatorios, QStringList({"Turma A", "Turma B"}));
  EXPECT_EQ(pasta.Le("Zelmo2.cfg"), Campo255("Biologia") + Campo255("Turma B"));
  // The dialog's choices reach the file only; the program's globals keep their earlier values.
  EXPECT_EQ(ArqAssunto, assunto);
  EXPECT_EQ(DirAssunto, dir);
  EXPECT_EQ(ArqRelatorio, rel);
}

TEST_F(Configuracao_, TheReportListFollowsTheCurrentSubjectWhenNoOtherWasChosen) {
  Pasta("geografia");
  pasta.Escreve("geografia/Geral.rel", "x");
  DirAssunto = DirPrograma + "geografia/";
  QStringList relatorios;
  Mostra([&](TfrmConfig* f) {
    // "nenhum" is not listed, so the chooser is cancelled and the report keeps its default.
    EscolheCom(f->btnRel, "nenhum", &relatorios);  // cancelled
    EXPECT_EQ(f->edtRel->text(), "Relatório1");
    f->btnOK->click();
  });
  // With no subject chosen in the dialog, reports are listed from the current DirAssunto,
  // geografia.
  EXPECT_EQ(relatorios, QStringList({"Geral"}));
}

TEST_F(Configuracao_, NamesAreCutTo255Characters) {
  // 256 characters, one over the limit, and exactly 255.
  const QString longo = QString(256, 'a');
  const QString exato = QString(255, 'b');
  Mostra([&](TfrmConfig* f) {
    f->edtAssunto->setText(longo);
    f->edtRel->setText(exato);
    f->btnOK->click();
  });
  const QByteArray bytes = pasta.Le("Zelmo2.cfg");
  ASSERT_EQ(bytes.size(), 512);
  // The 256 'a's are cut to 255, so both length bytes are 255 and the file is still 512 bytes.
  EXPECT_EQ(bytes, Campo255(QByteArray(255, 'a')) + Campo255(QByteArray(255, 'b')));
}

TEST_F(Configuracao_, ADamagedFileIsReportedAndKeptUntilOk) {
  // 100 bytes, less than one 512-byte record.
  const QByteArray curto = Campo255("Biologia").left(100);
  pasta.Escreve("Zelmo2.cfg", curto);
  apoio::Mensagem vista;
  // Answers the read error that is shown when the dialog opens.
  teste::Responde(QMessageBox::Ok, &vista);
  QString assunto;
  QByteArray durante;
  Mostra([&](TfrmConfig* f) {
    assunto = f->edtAssunto->text();
    durante = pasta.Le("Zelmo2.cfg");
    f->reject();  // the window's close: nothing written
  });
  EXPECT_EQ(vista.titulo, "Pravo II");
  // A short record reads as a read beyond the end of the file.
  EXPECT_EQ(vista.texto, files::IoError::Texto(files::IoError::Kind::ReadBeyondEnd));
  // The damaged file gives way to the defaults in the fields.
  EXPECT_EQ(assunto, "Sistema Cardiovascular");
  EXPECT_EQ(durante, curto);
  // Not rewritten: reject writes nothing, so the damaged bytes stay.
  EXPECT_EQ(pasta.Le("Zelmo2.cfg"), curto);
}

// "OK" on a full disk: the input/output error, the dialog still open, and
// the old file byte for byte with nothing left beside it.
TEST_F(Configuracao_, OkOnAFullDiskKeepsTheOldFile) {
  apoio::DiscoPequeno disco(128);
  // Needs a small mounted volume; without one the test is skipped.
  if (!disco.montado()) GTEST_SKIP() << disco.motivo().toStdString();
  const QString antes = ArqConfig;
  ArqConfig = disco.caminho() + "Zelmo2.cfg";
  const QByteArray velho = Campo255("Biologia") + Campo255("Turma A");
  files::GravaInteiro(ArqConfig, velho);
  // Fills the volume after writing the old file, so that OK's write fails.
  disco.Enche();
  apoio::Mensagem vista;
  apoio::Mensagem pergunta;
  bool aberto = false;
  Mostra([&](TfrmConfig* f) {
    // Two answers in order: Ok to the disk-full error, then No to the question whether to leave
    // without saving.
    apoio::Respostas({apoio::Resposta(QMessageBox::Ok, &vista), apoio::Resposta(QMessageBox::No, &pergunta)});
    f->btnOK->click();
    aberto = f->isVisible();
    f->reject();
  });
  EXPECT_EQ(vista.titulo, "Pravo II");
  EXPECT_EQ(vista.texto, "Disk full");
  EXPECT_EQ(pergunta.texto, "A configuração não foi gravada.\nVocê quer sair assim mesmo ?");
  // Answering No keeps the dialog open.
  EXPECT_TRUE(aberto);
  QFile f(ArqConfig);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), velho);
  // The failed write leaves no temporary file beside the old one.
  EXPECT_FALSE(apoio::TemTemporario(ArqConfig));
  // The global is set back for later tests.
  ArqConfig = antes;
}

TEST_F(Configuracao_, EscDoesNotLeaveAndClosingRestoresTheGlobals) {
  ArqAssunto = "assunto";
  ArqRelatorio = "relatorio";
  DirAssunto = "dir/";
  bool abertoDepoisDoEsc = false;
  QString duranteAssunto;
  Mostra([&](TfrmConfig* f) {
    // While the dialog is open, ArqAssunto holds the default subject name the dialog shows.
    duranteAssunto = ArqAssunto;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f, &esc);
    // Escape does not close the dialog.
    abertoDepoisDoEsc = f->isVisible();
    f->close();
  });
  EXPECT_TRUE(abertoDepoisDoEsc);
  EXPECT_EQ(duranteAssunto, "Sistema Cardiovascular");
  // Closing gives back the three globals as they were before the dialog.
  EXPECT_EQ(ArqAssunto, "assunto");
  EXPECT_EQ(ArqRelatorio, "relatorio");
  EXPECT_EQ(DirAssunto, "dir/");
  // Closing without OK writes no file.
  EXPECT_FALSE(QFileInfo::exists(Real(ArqConfig)));
}

}  // namespace
