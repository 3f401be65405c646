// The subject and file chooser: what it lists for each kind, what "Abrir"
// and "Criar" set, the folder it creates, and the names it refuses.
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "apoio_autoria.h"
#include "authoring/arquivo.h"

namespace {

using namespace pravo;
using teste::QuandoAbrir;

// A fresh TfrmArquivo for each test, released before the base fixture's own teardown.
class Escolha : public teste::ProgramaTeste {
 protected:
  void SetUp() override {
    ProgramaTeste::SetUp();
    frm = std::make_unique<TfrmArquivo>();
  }
  void TearDown() override {
    frm.reset();
    ProgramaTeste::TearDown();
  }

  // Shows the chooser for `tipo` and runs `acao` on it while it is open.
  int Mostra(int tipo, std::function<void(TfrmArquivo*)> acao) {
    // TipoArquivo picks what the chooser lists: 0 for subjects, 1 to 7 for the file kinds below.
    TipoArquivo = tipo;
    // The action must be registered before exec, because exec blocks until the dialog closes. In
    // these tests it returns 1 after Abrir or Criar and 2 after Cancelar.
    QuandoAbrir<TfrmArquivo>(std::move(acao));
    return frm->exec();
  }

  // Reads the entries in their shown order.
  static QStringList Lista(const TfrmArquivo* f) {
    QStringList r;
    for (int i = 0; i < f->lbAssuntos->count(); ++i) r << f->lbAssuntos->item(i)->text();
    return r;
  }

  static void Escolhe(TfrmArquivo* f, const QString& nome) {
    const auto itens = f->lbAssuntos->findItems(nome, Qt::MatchExactly);
    // An ASSERT here returns from this helper only; the calling action goes on.
    ASSERT_EQ(itens.size(), 1) << qPrintable(nome);
    f->lbAssuntos->setCurrentItem(itens.first());
  }

  std::unique_ptr<TfrmArquivo> frm;
};

TEST_F(Escolha, SubjectsLeaveOutTheHelpAndOriginalDataFoldersSpeltExactly) {
  // Only the exact spellings "Ajuda_arquivos" and "OrigData" are left out; the lower-case
  // "origdata" is listed.
  for (const char* p : {"Ajuda_arquivos", "OrigData", "Biologia", "origdata", "zoologia", "Artes"}) Pasta(p);
  pasta.Escreve("solto.ast", "x");  // a file is no subject
  QStringList vista;
  QString titulo, abrir, criar;
  bool abrirAtivo = true, criarAtivo = true;
  const int r = Mostra(0, [&](TfrmArquivo* f) {
    vista = Lista(f);
    titulo = f->windowTitle();
    abrir = f->GroupBox1->title();
    criar = f->GroupBox2->title();
    abrirAtivo = f->btnAbrir->isEnabled();
    criarAtivo = f->btnCriar->isEnabled();
    // Cancelling returns 2, and it is what lets exec return.
    f->btnCancelar->click();
  });
  EXPECT_EQ(r, 2);
  EXPECT_EQ(vista, QStringList({"Artes", "Biologia", "origdata", "zoologia"}));
  EXPECT_EQ(titulo, "Escolher Assunto");
  EXPECT_EQ(abrir, " Abrir Assunto existente");
  EXPECT_EQ(criar, " Criar novo Assunto");
  // With nothing chosen and no name typed, both action buttons start disabled.
  EXPECT_FALSE(abrirAtivo);
  EXPECT_FALSE(criarAtivo);
  // Listing made the program folder the current directory.
  EXPECT_EQ(QDir::currentPath() + '/', Real(DirPrograma));
}

TEST_F(Escolha, OpeningASubjectSetsTheFolderAsSpeltOnDiskAndKeepsTheNamesCase) {
  Pasta("Biologia");
  const int r = Mostra(0, [&](TfrmArquivo* f) {
    // Choosing an entry is what enables Abrir.
    Escolhe(f, "Biologia");
    EXPECT_TRUE(f->btnAbrir->isEnabled());
    f->btnAbrir->click();
  });
  EXPECT_EQ(r, 1);
  // The subject file is the folder name twice, folder/folder.ast, spelled as on disk.
  EXPECT_EQ(ArqAssunto, DirPrograma + "Biologia/Biologia.ast");
  EXPECT_EQ(DirAssunto, DirPrograma + "Biologia/");
}

TEST_F(Escolha, DoubleClickOpensTheEntry) {
  Pasta("Geografia");
  const int r = Mostra(0, [&](TfrmArquivo* f) {
    // The only entry, Geografia.
    QListWidgetItem* item = f->lbAssuntos->item(0);
    f->lbAssuntos->setCurrentItem(item);
    // The signal is emitted directly; the double-click alone opens the entry, with no button, and
    // exec returns 1.
    emit f->lbAssuntos->itemDoubleClicked(item);
  });
  EXPECT_EQ(r, 1);
  EXPECT_EQ(ArqAssunto, DirPrograma + "Geografia/Geografia.ast");
}

// Each kind lists its own extension in the subject folder, without it, and
// a choice sets that kind's globals only.
struct Caso {
  int tipo;
  const char* nome;
  // The global that a choice of this kind must set.
  QString* arquivo;
  QString* pasta;  // the kind's folder variable, or none
  const char* extensao;
};

TEST_F(Escolha, EveryFileKindListsItsFilesAndSetsItsOwnGlobals) {
  // Kinds 4 to 6 also set a folder global, to the subject folder.
  const Caso casos[] = {
      {1, "Arquivo de Palavras", &ArqPalavras, nullptr, ".plv"},
      {2, "Arquivo de Frases", &ArqFrases, nullptr, ".fse"},
      {3, "Arquivo de Testes", &ArqTestes, nullptr, ".tst"},
      {4, "Arquivo do Acerte o Local", &ArqLocal, &DirLocal, ".loc"},
      {5, "Arquivo de HiperTexto", &ArqHiper, &DirHiper, ".hpr"},
      {6, "Arquivo de Testes HTML", &ArqTesteHTML, &DirTesteHTML, ".tsh"},
      {7, "Arquivo de Relatório", &ArqRelatorio, nullptr, ".rel"},
  };
  Pasta("Biologia");
  for (const char* ext : {".plv", ".fse", ".tst", ".loc", ".hpr", ".tsh", ".rel"}) {
    // Every kind's extension gets two files, so each kind must list exactly its own two.
    pasta.Escreve(QString("Biologia/Lista1") + ext, "x");
    pasta.Escreve(QString("Biologia/b") + ext, "x");
  }
  // Same base name with another extension, which must not show up.
  pasta.Escreve("Biologia/Lista1.txt", "x");
  Pasta("Biologia/pasta.plv");  // a folder is never listed
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    // Clearing the globals each time lets the checks below see that only this kind's globals were
    // set.
    ReiniciaGlobais();
    DirPrograma = files::DirProgramaDe(pasta.caminho());
    // DirAssunto is set in lower case while the folder on disk is "Biologia"; the paths built
    // below keep DirAssunto's spelling.
    DirAssunto = DirPrograma + "biologia/";
    const QString assunto = ArqAssunto = DirPrograma + "Biologia/Biologia.ast";
    QStringList vista;
    QString titulo;
    const int r = Mostra(c.tipo, [&](TfrmArquivo* f) {
      vista = Lista(f);
      titulo = f->windowTitle();
      Escolhe(f, "Lista1");
      f->btnAbrir->click();
    });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(titulo, QString("Escolher ") + QString::fromUtf8(c.nome));
    // "b" comes before "Lista1", so the order ignores case; by plain character codes "L" would
    // come first.
    EXPECT_EQ(vista, QStringList({"b", "Lista1"}));
    EXPECT_EQ(*c.arquivo, DirAssunto + "Lista1" + c.extensao);
    if (c.pasta) {
      EXPECT_EQ(*c.pasta, DirAssunto);
    }
    // Nothing else moved.
    EXPECT_EQ(DirAssunto, DirPrograma + "biologia/");
    EXPECT_EQ(ArqAssunto, assunto);
    for (QString* outro : {&ArqPalavras, &ArqFrases, &ArqTestes, &ArqLocal, &ArqHiper, &ArqTesteHTML,
                           &ArqRelatorio})
      if (outro != c.arquivo) {
        EXPECT_TRUE(outro->isEmpty());
      }
    for (QString* outra : {&DirLocal, &DirHiper, &DirTesteHTML})
      if (outra != c.pasta) {
        EXPECT_TRUE(outra->isEmpty());
      }
    // Listing a kind's files makes the subject folder the current directory.
    EXPECT_EQ(QDir::currentPath() + '/', Real(DirAssunto));
  }
}

TEST_F(Escolha, CreatingASubjectTrimsTheNameAndMakesItsFolderInLowerCase) {
  bool vazioDesativa = false;
  const int r = Mostra(0, [&](TfrmArquivo* f) {
    // Spaces only count as an empty name, so Criar stays disabled.
    f->edtNovo->setText("   ");
    vazioDesativa = !f->btnCriar->isEnabled();
    f->edtNovo->setText("  Novo  ");
    EXPECT_TRUE(f->btnCriar->isEnabled());
    f->btnCriar->click();
  });
  EXPECT_TRUE(vazioDesativa);
  EXPECT_EQ(r, 1);
  // The name is trimmed to "Novo". The subject file keeps its case, while the folder is made as
  // "novo".
  EXPECT_EQ(ArqAssunto, DirPrograma + "Novo/Novo.ast");
  EXPECT_EQ(DirAssunto, DirPrograma + "novo/");
  EXPECT_TRUE(QFileInfo(pasta.caminho() + "novo").isDir());
  // No subject file yet: the page-list editor makes it.
  EXPECT_FALSE(files::ArquivoExiste(ArqAssunto));
}

TEST_F(Escolha, AccentedNamesAreNames) {
  const int r = Mostra(0, [&](TfrmArquivo* f) {
    // Accented letters are accepted, and the folder is made as "ciências sociais", accents
    // included.
    f->edtNovo->setText("Ciências Sociais");
    f->btnCriar->click();
  });
  EXPECT_EQ(r, 1);
  EXPECT_EQ(ArqAssunto, DirPrograma + "Ciências Sociais/Ciências Sociais.ast");
  EXPECT_TRUE(QFileInfo(pasta.caminho() + "ciências sociais").isDir());
}

TEST_F(Escolha, CreatingAnExistingSubjectWarnsAndStillOpensIt) {
  Pasta("Biologia");
  apoio::Mensagem vista;
  const int r = Mostra(0, [&](TfrmArquivo* f) {
    // Differs from the folder on disk only in case.
    f->edtNovo->setText("biologia");
    // Answers the "Erro ao criar Diretório" box so that the click can go on.
    teste::Responde(QMessageBox::Ok, &vista);
    f->btnCriar->click();
  });
  EXPECT_EQ(r, 1);
  EXPECT_EQ(vista.texto, "Erro ao criar Diretório");
  EXPECT_EQ(vista.titulo, "Atenção !");
  // The subject file takes the typed spelling and the folder the one on disk; no second folder is
  // made.
  EXPECT_EQ(ArqAssunto, DirPrograma + "biologia/biologia.ast");
  EXPECT_EQ(DirAssunto, DirPrograma + "Biologia/");  // the folder there is, in its own case
  EXPECT_TRUE(files::PastaExiste(DirAssunto));
  EXPECT_EQ(QDir(pasta.caminho()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"Biologia"}));
}

TEST_F(Escolha, CreatingAFileOfAKindCreatesNothing) {
  Pasta("biologia");
  DirAssunto = DirPrograma + "biologia/";
  // For kind 1, Criar only sets the path: the trimmed "Animais" with .plv in the subject folder.
  // The folder stays empty.
  const int r = Mostra(1, [&](TfrmArquivo* f) {
    f->edtNovo->setText(" Animais ");
    f->btnCriar->click();
  });
  EXPECT_EQ(r, 1);
  EXPECT_EQ(ArqPalavras, DirAssunto + "Animais.plv");
  EXPECT_TRUE(QDir(pasta.caminho() + "biologia").isEmpty());
}

TEST_F(Escolha, ANameThatIsAPathIsRefusedAndTheDialogStaysOpen) {
  Pasta("biologia");
  DirAssunto = DirPrograma + "biologia/";
  // Separators, dot names and "Matemática π" are refused for subjects (0) and words files (1)
  // alike, while "Ciências Sociais" above is accepted.
  for (const char* nome : {"../fora", "a/b", "a\\b", ".", "..", "Matemática π"}) {
    for (int tipo : {0, 1}) {
      SCOPED_TRACE(std::string(nome) + " " + std::to_string(tipo));
      apoio::Mensagem vista;
      bool abertoDepois = false;
      // Saved so that the checks below can show a refused name changes no global.
      const QString assunto = ArqAssunto, palavras = ArqPalavras, dir = DirAssunto;
      const int r = Mostra(tipo, [&](TfrmArquivo* f) {
        f->edtNovo->setText(nome);
        teste::Responde(QMessageBox::Ok, &vista);
        f->btnCriar->click();
        // The refused name leaves the dialog open; Cancelar then closes it with 2.
        abertoDepois = f->isVisible();
        f->btnCancelar->click();
      });
      EXPECT_EQ(r, 2);
      EXPECT_TRUE(abertoDepois);
      EXPECT_EQ(vista.titulo, "Atenção !");
      EXPECT_TRUE(vista.texto.startsWith("Nome inválido!"));
      EXPECT_EQ(ArqAssunto, assunto);
      EXPECT_EQ(ArqPalavras, palavras);
      EXPECT_EQ(DirAssunto, dir);
    }
  }
  // Nothing is made outside or inside the program folder; only the existing biologia remains.
  EXPECT_FALSE(QFileInfo::exists(pasta.caminho() + "fora"));
  EXPECT_EQ(QDir(pasta.caminho()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"biologia"}));
}

TEST_F(Escolha, CancelChangesNothingAndAnEmptyListNeverEnablesOpen) {
  DirAssunto = DirPrograma + "vazio/";
  Pasta("vazio");
  ArqPalavras = "antes";
  bool abrir = true;
  const int r = Mostra(1, [&](TfrmArquivo* f) {
    EXPECT_EQ(f->lbAssuntos->count(), 0);
    // Calling the handlers directly with nothing in the list must neither open anything nor enable
    // Abrir.
    f->lbAssuntosClick();
    f->lbAssuntosDblClick();
    abrir = f->btnAbrir->isEnabled();
    f->btnCancelar->click();
  });
  EXPECT_EQ(r, 2);
  EXPECT_FALSE(abrir);
  // Cancel leaves the earlier value in place.
  EXPECT_EQ(ArqPalavras, "antes");
}

TEST_F(Escolha, EachShowingStartsAfresh) {
  Pasta("Biologia");
  Mostra(0, [&](TfrmArquivo* f) {
    // Typed text and a choice are left behind when cancelling.
    f->edtNovo->setText("Rascunho");
    Escolhe(f, "Biologia");
    f->btnCancelar->click();
  });
  DirAssunto = DirPrograma + "biologia/";
  // A words file, so that kind 1 has one entry to list.
  pasta.Escreve("Biologia/P.plv", "x");
  Mostra(1, [&](TfrmArquivo* f) {
    // The second showing keeps nothing from the first: the edit is empty and both buttons are off.
    EXPECT_TRUE(f->edtNovo->text().isEmpty());
    EXPECT_FALSE(f->btnAbrir->isEnabled());
    EXPECT_FALSE(f->btnCriar->isEnabled());
    EXPECT_EQ(Lista(f), QStringList({"P"}));
    f->btnCancelar->click();
  });
}

}  // namespace
