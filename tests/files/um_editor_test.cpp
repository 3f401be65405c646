// One editor per file: while a record file (or the hypertext editor's lock)
// has a file open for editing, another opening for editing is refused, in
// this process or another, through the renames of inserting and deleting;
// the lock ends with its holder, however it ends.  And no editor writes to a
// file that no name leads to any more.
#include "files/arquivo_registros.h"
#include "files/gravacao.h"
#include "files/travas.h"

#include "support/arquivo_gravado.h"
#include "support/pasta_temporaria.h"
#include "support/processo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstdio>
#include <unistd.h>

namespace {

using files::ArquivoEmEdicao;
using files::IoError;
using files::RecordFile;

constexpr int kTam = 8;

QByteArray Reg(char c) { return QByteArray(kTam, c); }

// What an opening for editing of `caminho` by a new record file gives.
enum class Abertura { Aberta, Recusada, Falha };
Abertura AbreOutro(const QString& caminho) {
  RecordFile outro(kTam);
  try {
    outro.AbreEdicao(caminho);
    return Abertura::Aberta;
  } catch (const ArquivoEmEdicao&) {
    return Abertura::Recusada;
  } catch (const IoError&) {
    return Abertura::Falha;
  }
}

// The same in a child process, as its exit status.
int AbreOutroEmFilho(const QString& caminho) {
  return apoio::EmFilho([&] { return static_cast<int>(AbreOutro(caminho)); });
}

class UmEditor : public ::testing::Test {
 protected:
  void SetUp() override { files::GravaInteiro(p, Reg('a') + Reg('b') + Reg('c')); }
  apoio::PastaTemporaria pasta;
  const QString p = pasta.caminho() + "lista.plv";
};

// In one process: the second record file is refused while the first goes
// through stores, inserts and deletes, which all land; after Fecha the file
// opens again.  A whole-file save of the held file is refused too.
TEST_F(UmEditor, NoMesmoProcessoOSegundoERecusado) {
  RecordFile a(kTam);
  a.AbreEdicao(p);
  EXPECT_EQ(AbreOutro(p), Abertura::Recusada);
  a.Insere(2, Reg('x'));
  EXPECT_EQ(AbreOutro(p), Abertura::Recusada) << "the lock did not follow the insert's rename";
  EXPECT_EQ(AbreOutroEmFilho(p), int(Abertura::Recusada));
  a.Apaga(1);
  EXPECT_EQ(AbreOutro(p), Abertura::Recusada) << "the lock did not follow the delete's rename";
  a.Escreve(3, Reg('y'));
  a.Escreve(4, Reg('z'));
  EXPECT_THROW(files::GravaInteiro(p, "outro"), ArquivoEmEdicao);
  EXPECT_THROW(files::SubstituiTodos(p, kTam, {Reg('q')}), ArquivoEmEdicao);
  EXPECT_EQ(apoio::Conteudo(p), Reg('x') + Reg('b') + Reg('y') + Reg('z'));
  // Reading is never in the way.
  EXPECT_EQ(files::LeTodos(p, kTam).size(), 4);
  a.Fecha();
  EXPECT_EQ(AbreOutro(p), Abertura::Aberta);
  files::GravaInteiro(p, Reg('n'));
  EXPECT_EQ(apoio::Conteudo(p), Reg('n'));
}

// In two processes: the child holds the file, the test is refused (editing
// and replacing whole), then the child's work lands whole.  A child killed
// while it holds the file leaves no lock.
TEST_F(UmEditor, EmDoisProcessosOSegundoERecusadoEOMortoNaoDeixaTrava) {
  apoio::Filho dono([&](apoio::Filho& eu) {
    RecordFile a(kTam);
    a.AbreEdicao(p);
    eu.Pronto();
    eu.Espera();
    a.Insere(1, Reg('x'));
    a.Apaga(3);
    a.Escreve(3, Reg('y'));
    a.Escreve(4, Reg('z'));
    a.Fecha();
    return 0;
  });
  ASSERT_TRUE(dono.AguardaPronto());
  EXPECT_EQ(AbreOutro(p), Abertura::Recusada);
  EXPECT_THROW(files::GravaInteiro(p, "outro"), ArquivoEmEdicao);
  dono.Continua();
  ASSERT_EQ(dono.Termina(), 0);
  EXPECT_EQ(apoio::Conteudo(p), Reg('x') + Reg('a') + Reg('y') + Reg('z'));

  apoio::Filho morto([&](apoio::Filho& eu) {
    RecordFile a(kTam);
    a.AbreEdicao(p);
    a.Insere(1, Reg('m'));
    eu.Pronto();
    eu.Espera();
    return 0;
  });
  ASSERT_TRUE(morto.AguardaPronto());
  EXPECT_EQ(AbreOutro(p), Abertura::Recusada);
  morto.Mata();
  EXPECT_EQ(morto.Termina(), -1);
  EXPECT_EQ(AbreOutro(p), Abertura::Aberta);
  EXPECT_FALSE(apoio::TemTemporario(p));
}

// The hypertext editor's way: a lock held while the page is shown.  This
// process's own whole-file write moves it onto the new file; every other
// opening is refused before and after.
TEST_F(UmEditor, ATravaDoEditorDePaginasSegueASuaGravacao) {
  files::TravaEdicao trava;
  trava.Trava(p);
  ASSERT_TRUE(trava.travada());
  EXPECT_EQ(AbreOutro(p), Abertura::Recusada);
  EXPECT_EQ(apoio::EmFilho([&] {
              try {
                files::GravaInteiro(p, "de fora");
              } catch (const ArquivoEmEdicao&) {
                return 1;
              }
              return 0;
            }),
            1);
  files::SubstituiJuntos({{p, kTam, {Reg('n')}}});
  EXPECT_EQ(apoio::Conteudo(p), Reg('n'));
  EXPECT_EQ(AbreOutro(p), Abertura::Recusada) << "the lock stayed on the old file";
  EXPECT_EQ(AbreOutroEmFilho(p), int(Abertura::Recusada));
  trava.Solta();
  EXPECT_EQ(AbreOutro(p), Abertura::Aberta);
  // A second lock of the same file is refused; a missing file is not locked.
  files::TravaEdicao primeira, segunda, nova;
  primeira.Trava(p);
  EXPECT_THROW(segunda.Trava(p), ArquivoEmEdicao);
  nova.Trava(pasta.caminho() + "nova.hpr");
  EXPECT_FALSE(nova.travada());
}

// A lock taken on an editor's own opening is followed only by the writes
// that name it: those replace the file it holds, and it goes onto the new
// file; one whose file was replaced under it writes nothing.  Any other
// write of this process is refused.
TEST_F(UmEditor, AGravacaoQueNomeiaATravaSoEscreveOArquivoDela) {
  QFile aberto(p);
  ASSERT_TRUE(aberto.open(QIODevice::ReadWrite));
  files::TravaEdicao trava;
  trava.Trava(aberto.handle(), p);
  aberto.close();  // the lock keeps an opening of its own
  EXPECT_EQ(AbreOutro(p), Abertura::Recusada);
  EXPECT_THROW(files::GravaInteiro(p, "de outro"), ArquivoEmEdicao);
  {
    files::GravacaoInteira g(p, trava);
    g.Escreve(Reg('n'));
    g.Conclui();
  }
  EXPECT_EQ(apoio::Conteudo(p), Reg('n'));
  EXPECT_EQ(AbreOutro(p), Abertura::Recusada) << "the lock stayed on the old file";
  EXPECT_EQ(AbreOutroEmFilho(p), int(Abertura::Recusada));

  const QString outro = pasta.Escreve("outro.plv", Reg('o'));
  ASSERT_EQ(::rename(QFile::encodeName(outro).constData(), QFile::encodeName(p).constData()), 0);
  try {
    files::GravacaoInteira g(p, trava);
    ADD_FAILURE() << "the write would replace a file the editor does not hold";
  } catch (const IoError& erro) {
    EXPECT_EQ(erro.kind(), IoError::Kind::Other);
  }
  EXPECT_EQ(apoio::Conteudo(p), Reg('o'));
  EXPECT_FALSE(apoio::TemTemporario(p));
  trava.Solta();
}

// A file replaced or deleted under an editor is written no more: each write
// fails with an I/O error, and what the name leads to now is untouched.
TEST_F(UmEditor, ArquivoTrocadoPorBaixoNaoEEscrito) {
  struct Escrita {
    const char* nome;
    std::function<void(RecordFile&)> faz;
  };
  const Escrita escritas[] = {
      {"Escreve", [](RecordFile& f) { f.Escreve(1, Reg('w')); }},
      {"Escreve no fim", [](RecordFile& f) { f.Escreve(4, Reg('w')); }},
      {"Insere", [](RecordFile& f) { f.Insere(2, Reg('w')); }},
      {"Apaga", [](RecordFile& f) { f.Apaga(1); }},
      {"Apaga o ultimo", [](RecordFile& f) { f.Apaga(3); }},
  };
  for (const bool apagado : {false, true}) {
    for (const Escrita& e : escritas) {
      SCOPED_TRACE(std::string(e.nome) + (apagado ? ", deleted" : ", replaced"));
      files::GravaInteiro(p, Reg('a') + Reg('b') + Reg('c'));
      RecordFile f(kTam);
      f.AbreEdicao(p);
      // Another program (one that knows nothing of the lock) puts a file in
      // its place, or deletes it.
      const QString outro = pasta.Escreve("outro.plv", Reg('o'));
      ASSERT_EQ(apagado ? ::unlink(QFile::encodeName(p).constData())
                        : ::rename(QFile::encodeName(outro).constData(), QFile::encodeName(p).constData()),
                0);
      try {
        e.faz(f);
        ADD_FAILURE() << "the write went into a file no name leads to";
      } catch (const IoError& erro) {
        EXPECT_EQ(erro.kind(), IoError::Kind::Other);
        EXPECT_STREQ(erro.what(), "I/O error");
      }
      EXPECT_EQ(apoio::Conteudo(p), apagado ? QByteArray("(missing)") : Reg('o'));
      EXPECT_FALSE(apoio::TemTemporario(p));
      f.Fecha();
    }
  }
}

}  // namespace
