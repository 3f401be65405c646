// The start-up and the main menu: the splash makes the windows once and in
// order before the first choice, cancelling that choice ends the program,
// the menu opens its windows modally, and "Ver Relatórios" finds the report
// the player writes under the configuration.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include "apoio_autoria.h"
#include "authoring/arquivo.h"
#include "authoring/listador.h"
#include "authoring/rel.h"
#include "authoring/splash.h"
#include "files/registros.h"
#include "support/configuracao.h"

namespace {

using namespace pravo;
using teste::QuandoAbrir;
using apoio::Configuracao;

// Fixture for the main window: each test gets a fresh TfrmMain, with the program folder and the
// configuration file taken from the test's temporary folder instead of from the program's file.
class Principal : public teste::ProgramaTeste {
 protected:
  void SetUp() override {
    ProgramaTeste::SetUp();
    frm = std::make_unique<TfrmMain>();
    // The window takes the program folder from the program's file; the
    // test's own folder replaces it.
    DirPrograma = files::DirProgramaDe(pasta.caminho());
    // ArqConfig is derived from DirPrograma, so it must come after the assignment above or it
    // would point beside the real program.
    ArqConfig = files::ArqConfigDe(DirPrograma);
  }
  void TearDown() override {
    // Runs before frm.reset so the windows CriaJanelas made are torn down while the main window
    // they were given still exists.
    DestroiJanelas();
    frm.reset();
    ProgramaTeste::TearDown();
  }

  // The splash's work, without the splash.
  void Cria() {
    // AtualizaBotoes must follow CriaJanelas: each menu button's enabled state is taken from which
    // windows exist at that moment.
    CriaJanelas(frm.get());
    frm->AtualizaBotoes();
  }

  // Runs the first showing; `escolha` answers the chooser.
  bool Inicia(std::function<void(TfrmArquivo*)> escolha) {
    // The handler is registered before FormShow because FormShow opens the chooser modally and
    // blocks until it closes; FormShow returns false when that first choice is cancelled.
    QuandoAbrir<TfrmArquivo>(std::move(escolha));
    return frm->FormShow();
  }

  // Selects the exactly matching subject and presses "Abrir"; when the name is not listed it
  // records a failure and cancels, so the modal chooser never blocks the test.
  static void Escolhe(TfrmArquivo* a, const QString& nome) {
    const auto itens = a->lbAssuntos->findItems(nome, Qt::MatchExactly);
    if (itens.isEmpty()) {
      ADD_FAILURE() << "not listed: " << nome.toStdString() << " of " << a->lbAssuntos->count();
      a->btnCancelar->click();
      return;
    }
    a->lbAssuntos->setCurrentItem(itens.first());
    a->btnAbrir->click();
  }

  std::unique_ptr<TfrmMain> frm;
};

// The splash must already be visible when it opens, the chooser runs with TipoArquivo 0, and
// Cancel makes FormShow return false, emits Terminar exactly once and leaves ArqAssunto empty.
TEST_F(Principal, CancellingTheFirstChoiceEndsTheProgram) {
  Pasta("Biologia");
  QSignalSpy termina(frm.get(), &TfrmMain::Terminar);
  bool splashAntes = false;
  QuandoAbrir<TfrmSplash>([&](TfrmSplash* s) { splashAntes = s->isVisible(); }, 5000);
  EXPECT_FALSE(Inicia([](TfrmArquivo* a) {
    EXPECT_EQ(TipoArquivo, 0);
    a->btnCancelar->click();
  }));
  EXPECT_TRUE(splashAntes);
  EXPECT_EQ(termina.count(), 1);
  EXPECT_TRUE(ArqAssunto.isEmpty());
}

// reject() is what Escape does to a dialog, and it must end the program just like the Cancel
// button.
TEST_F(Principal, EscapeAtTheFirstChoiceIsACancelToo) {
  QSignalSpy termina(frm.get(), &TfrmMain::Terminar);
  EXPECT_FALSE(Inicia([](TfrmArquivo* a) { a->reject(); }));
  EXPECT_EQ(termina.count(), 1);
}

TEST_F(Principal, TheWindowsAreMadeInOrderOnceBeforeTheChooserOpens) {
  // Stand-ins for two editors, counting how often they are made (the
  // registry outlives the test, so what they touch is static).
  static QStringList feitas;
  feitas.clear();
  for (const char* classe : {"TfrmEditPal", "TfrmEditores"})
    RegistraJanela(classe, [classe](QWidget* dono) {
      feitas << classe;
      return new QDialog(dono);
    });
  Pasta("Biologia");
  QStringList existentes;
  EXPECT_TRUE(Inicia([&](TfrmArquivo* a) {
    // Taken inside the chooser's handler, so it shows which windows exist after the splash's work
    // and before any subject is chosen.
    for (const QString& c : OrdemDeCriacao())
      if (Janela(c)) existentes << c;
    Escolhe(a, "Biologia");
  }));
  // Only the registered windows, in the splash's order.
  QStringList esperadas;
  // Classes without a registered factory are skipped, so the expectation is the registered subset
  // of OrdemDeCriacao in its own order.
  for (const QString& c : OrdemDeCriacao())
    if (JanelaRegistrada(c)) esperadas << c;
  EXPECT_EQ(existentes, esperadas);
  EXPECT_TRUE(existentes.contains("TfrmConfig") && existentes.contains("TfrmRel") &&
              existentes.contains("TfrmArquivo"));
  EXPECT_EQ(feitas, QStringList({"TfrmEditPal", "TfrmEditores"}));
  // A second CriaJanelas must not make the windows again: the count stays at 2.
  CriaJanelas(frm.get());
  EXPECT_EQ(feitas.size(), 2);
  EsqueceJanela("TfrmEditPal");
  EsqueceJanela("TfrmEditores");
  // Choosing the folder "Biologia" yields a subject file named after the folder inside it, and
  // DirAssunto is that folder with a trailing slash.
  EXPECT_EQ(ArqAssunto, DirPrograma + "Biologia/Biologia.ast");
  EXPECT_EQ(DirAssunto, DirPrograma + "Biologia/");
  // The splash is gone.
  EXPECT_TRUE(frm->findChildren<TfrmSplash*>().isEmpty());
}

// One factory throws FileNotFound: the error is shown as "Pravo II" / "File not found", TfrmTexto
// stays absent, and the windows after it (TfrmEditores, TfrmRel) are still made.
TEST_F(Principal, AWindowThatCannotBeMadeIsReportedAndTheRestGoOn) {
  RegistraJanela("TfrmTexto", [](QWidget*) -> QDialog* {
    throw files::IoError(files::IoError::Kind::FileNotFound, "/x/fontes.lst");
  });
  RegistraJanela("TfrmEditores", [](QWidget* dono) { return new QDialog(dono); });
  Pasta("Biologia");
  apoio::Mensagem vista;
  // Answers the next message box with Ok and copies what it showed into vista.
  teste::Responde(QMessageBox::Ok, &vista);
  bool feitas = false;
  EXPECT_TRUE(Inicia([&](TfrmArquivo* a) {
    feitas = Janela("TfrmEditores") && Janela("TfrmRel") && !Janela("TfrmTexto");
    Escolhe(a, "Biologia");
  }));
  EsqueceJanela("TfrmTexto");
  EsqueceJanela("TfrmEditores");
  EXPECT_EQ(vista.titulo, "Pravo II");
  EXPECT_EQ(vista.texto, "File not found");
  EXPECT_TRUE(feitas);
  EXPECT_TRUE(frm->btnEditores->isEnabled());
}

// Before Cria no button is enabled; after it, each button is enabled exactly when the window
// paired with it exists.
TEST_F(Principal, AMenuButtonIsEnabledExactlyWhenItsWindowExists) {
  const std::pair<QPushButton*, const char*> botoes[] = {
      {frm->btnHyper, "TfrmHiper"},     {frm->btnPalavras, "TfrmEditPal"}, {frm->btnFrases, "TfrmEditFra"},
      {frm->btnTestes, "TfrmEditTst"},  {frm->btnTestes2, "TfrmEditTsh"},  {frm->btnLocal, "TfrmEditLoc"},
      {frm->btnTrocar, "TfrmArquivo"},  {frm->btnAssunto, "TfrmEditAst"},  {frm->btnConfig, "TfrmConfig"},
      {frm->btnRelat, "TfrmRel"},       {frm->btnEditores, "TfrmEditores"},
  };
  for (const auto& [botao, classe] : botoes) EXPECT_FALSE(botao->isEnabled()) << classe;
  Cria();
  for (const auto& [botao, classe] : botoes) EXPECT_EQ(botao->isEnabled(), Janela(classe) != nullptr) << classe;
  // These windows exist with no registration in this test, so their buttons are on; btnSair has no
  // window and is always on.
  EXPECT_TRUE(frm->btnTrocar->isEnabled());
  EXPECT_TRUE(frm->btnConfig->isEnabled());
  EXPECT_TRUE(frm->btnRelat->isEnabled());
  EXPECT_TRUE(frm->btnSair->isEnabled());
}

TEST_F(Principal, TheMenuFitsOnScreensOfEveryShape) {
  struct Caso {
    platform::Tela tela;
    QRect sair;  // where "Sair" lands
  } casos[] = {
      {{640, 480, 120}, QRect(456, 408, 100, 30)},
      {{1024, 768, 96}, QRect(730, 652, 160, 48)},   // the design x 0.8 x 2
      {{1366, 768, 96}, {}},                          // wider than 4:3
      {{1920, 1080, 96}, {}},
      {{1280, 1024, 96}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tela.largura) + "x" + std::to_string(c.tela.altura));
    platform::DefineTela(c.tela);
    TfrmMain m;
    EXPECT_EQ(m.size(), QSize(c.tela.largura, c.tela.altura));
    if (!c.sair.isEmpty()) {
      EXPECT_EQ(m.btnSair->geometry(), c.sair);
    }
    for (QWidget* w : m.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // FileListBox1 is the hidden CaixaArquivos, exempt from the containment check only while
      // hidden.
      if (w->isHidden() && w->objectName() == "FileListBox1") continue;
      EXPECT_TRUE(m.rect().contains(w->geometry())) << w->objectName().toStdString();
    }
    // The picture and the title keep their proportions.
    EXPECT_NEAR(double(m.Image1->width()) / m.Image1->height(), 185.0 / 153, 0.03);
  }
}

TEST_F(Principal, ChangingSubjectWithCancelKeepsTheCurrentOne) {
  Pasta("Biologia");
  Pasta("Geografia");
  Cria();
  // The current subject is set directly, so that a cancelled change can be seen to leave it
  // untouched.
  ArqAssunto = DirPrograma + "Biologia/Biologia.ast";
  DirAssunto = DirPrograma + "Biologia/";
  bool abriu = false;
  QuandoAbrir<TfrmArquivo>([&abriu](TfrmArquivo* a) {
    abriu = true;
    a->btnCancelar->click();
  });
  frm->btnTrocar->click();
  EXPECT_TRUE(abriu);
  EXPECT_EQ(ArqAssunto, DirPrograma + "Biologia/Biologia.ast");
  EXPECT_EQ(DirAssunto, DirPrograma + "Biologia/");

  QuandoAbrir<TfrmArquivo>([](TfrmArquivo* a) { Escolhe(a, "Geografia"); });
  frm->btnTrocar->click();
  EXPECT_EQ(ArqAssunto, DirPrograma + "Geografia/Geografia.ast");
  EXPECT_EQ(DirAssunto, DirPrograma + "Geografia/");
}

// With Cancel in the chooser the editor is never shown; with a choice it opens modally once, and
// ArqFrases names the chosen file.
TEST_F(Principal, AnEditorOpensOnlyAfterTheChooserSaysOk) {
  static int vezes;
  vezes = 0;
  RegistraJanela("TfrmEditFra", [](QWidget* dono) {
    auto* d = new QDialog(dono);
    QObject::connect(d, &QDialog::finished, [] { ++vezes; });
    return d;
  });
  Cria();
  Pasta("biologia");
  DirAssunto = DirPrograma + "biologia/";
  // An empty .fse file is enough for the chooser to list "Frases1".
  pasta.Escreve("biologia/Frases1.fse", "");
  QuandoAbrir<TfrmArquivo>([](TfrmArquivo* a) { a->btnCancelar->click(); });
  frm->btnFrases->click();
  EXPECT_EQ(vezes, 0);

  bool modal = false;
  QuandoAbrir<TfrmArquivo>([&](TfrmArquivo* a) {
    EXPECT_EQ(TipoArquivo, 2);
    // Registered inside the chooser's handler, so it catches the editor that opens only after
    // "Frases1" is chosen, not the chooser itself.
    QuandoAbrir<QDialog>([&](QDialog* editor) {
      modal = editor->isModal() && QApplication::activeModalWidget() == editor;
      editor->done(1);
    });
    Escolhe(a, "Frases1");
  });
  frm->btnFrases->click();
  EsqueceJanela("TfrmEditFra");
  EXPECT_EQ(vezes, 1);
  EXPECT_TRUE(modal);
  EXPECT_EQ(ArqFrases, DirAssunto + "Frases1.fse");
}

TEST_F(Principal, SeeingReportsFollowsTheConfiguration) {
  Cria();
  // No configuration yet.
  apoio::Mensagem vista;
  teste::Responde(QMessageBox::Ok, &vista);
  frm->btnRelat->click();
  // Without Zelmo2.cfg there is no report path, so the menu warns instead of opening the viewer.
  EXPECT_EQ(vista.texto, "Relatório não disponível!");
  EXPECT_EQ(vista.titulo, "Atenção");
  EXPECT_EQ(vista.botoes, QMessageBox::Ok);

  // Configured, but the player has not written the report yet.
  pasta.Escreve("Zelmo2.cfg", Configuracao("Biologia", "Turma A"));
  Pasta("Biologia");
  vista = {};
  teste::Responde(QMessageBox::Ok, &vista);
  frm->btnRelat->click();
  EXPECT_EQ(vista.texto, "Relatório não disponível!");
  // ArqRelatorio is set from the configuration even when the file is missing: DirPrograma +
  // subject + "/" + class + ".rel".
  EXPECT_EQ(ArqRelatorio, DirPrograma + "Biologia/Turma A.rel");

  // Written: the viewer shows it.
  pasta.Escreve("Biologia/Turma A.rel", QByteArray(76, '*') + "\nAna  -  1 - 10/12/2026 - 08:00:00\n\n");
  QString titulo;
  QStringList linhas;
  // The written report is one run: a 76-asterisk line, the header and an empty line, which gives
  // the three memo lines checked below.
  QuandoAbrir<TfrmRel>([&](TfrmRel* r) {
    titulo = r->windowTitle();
    linhas = r->LinhasMemo();
    r->btnSair->click();
  });
  frm->btnRelat->click();
  EXPECT_EQ(ArqRelatorio, DirPrograma + "Biologia/Turma A.rel");
  EXPECT_EQ(titulo, "Relatórios - Turma A.rel");
  EXPECT_EQ(linhas.size(), 3);
}

TEST_F(Principal, ABrokenOrStrangeConfigurationShowsNoReport) {
  Cria();
  Pasta("Biologia");
  // The report file exists, so any refusal in these cases comes from the configuration alone.
  pasta.Escreve("Biologia/Turma A.rel", "x\n");
  struct Caso {
    QByteArray cfg;
    const char* titulo;
    QString texto;
  } casos[] = {
      {Configuracao("Biologia", "Turma A").left(300), "Pravo II",
       files::IoError::Texto(files::IoError::Kind::ReadBeyondEnd)},
      {Configuracao("../Biologia", "Turma A"), "Atenção", "Relatório não disponível!"},
      {Configuracao("Biologia", "../Biologia/Turma A"), "Atenção", "Relatório não disponível!"},
  };
  // A configuration cut to 300 bytes fails while being read (ReadBeyondEnd, under "Pravo II"); a
  // subject or class containing "../" gets the plain "not available" warning; in no case does the
  // viewer open.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    pasta.Escreve("Zelmo2.cfg", c.cfg);
    bool visorAbriu = false;
    apoio::SeAbrir<TfrmRel>([&](TfrmRel* r) {
      visorAbriu = true;
      r->btnSair->click();
    }, 300);
    apoio::Mensagem vista;
    teste::Responde(QMessageBox::Ok, &vista);
    frm->btnRelat->click();
    EXPECT_EQ(vista.titulo, c.titulo);
    EXPECT_EQ(vista.texto, c.texto);
    // The predicate is never true, so this just waits out the time before visorAbriu is checked.
    apoio::Espera([] { return false; }, 320);
    EXPECT_FALSE(visorAbriu);
  }
}

TEST(Listador, MasksOfSeveralPatternsListPlainFilesInCaseBlindOrder) {
  apoio::Aplicacao();
  const QString antes = QDir::currentPath();
  apoio::PastaTemporaria p;
  for (const char* n : {"b.wav", "A.mid", "c.txt", "D.WAV"}) p.Escreve(n, "x");
  QDir().mkpath(p.caminho() + "e.wav");
  // The ';' separates patterns, matching ignores case ("D.WAV" fits "*.wav"), the folder "e.wav"
  // is left out, and the order ignores case.
  EXPECT_EQ(ListaPasta(p.caminho(), "*.wav;*.mid"), QStringList({"A.mid", "b.wav", "D.WAV"}));
  // Listing makes the listed folder the current directory.
  EXPECT_EQ(QDir::currentPath() + '/', p.caminho());
  EXPECT_EQ(ListaPasta(p.caminho(), "*.txt"), QStringList({"c.txt"}));
  // A missing folder lists nothing and leaves the current directory.
  EXPECT_TRUE(ListaPasta(p.caminho() + "nada/", "*").isEmpty());
  EXPECT_EQ(QDir::currentPath() + '/', p.caminho());

  CaixaArquivos caixa;
  // This is the hidden FileListBox1 that the main-menu layout test exempts.
  EXPECT_EQ(caixa.objectName(), "FileListBox1");
  EXPECT_FALSE(caixa.isVisible());
  caixa.DefineMascara("*.wav;*.mid");
  caixa.DefinePasta(p.caminho());
  EXPECT_EQ(caixa.Itens(), QStringList({"A.mid", "b.wav", "D.WAV"}));
  // With folders switched on, the box lists the matching folder and no plain files.
  caixa.DefinePastas(true);
  caixa.Atualiza();
  EXPECT_EQ(caixa.Itens(), QStringList({"e.wav"}));
  // The current directory was changed by the listings, so it is restored for the tests that
  // follow.
  QDir::setCurrent(antes);
}

}  // namespace
