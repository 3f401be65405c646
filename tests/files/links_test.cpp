// A data file that is a symbolic link: into the program folder it stays a
// link and every write path writes the file it leads to; out of it no write
// path writes anything.
#include "files/arquivo_registros.h"
#include "files/destino.h"
#include "files/gravacao.h"
#include "files/travas.h"

#include "support/arquivo_gravado.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <unistd.h>

namespace {

using files::IoError;
using files::RecordFile;

// Record size for every write path here, so the initial "aaaabbbbcccc" holds three records of four
// bytes each.
constexpr int kTam = 4;

// One write path: its name for the test label, a function that writes through the given path, and
// what the link's target should hold afterwards when it started as "aaaabbbbcccc".
struct Caminho {
  const char* nome;
  std::function<void(const QString&)> escreve;
  QByteArray depois;  // of "aaaabbbbcccc"
};

// Opens the file for editing, applies one change and closes it; if the change throws, Fecha is
// skipped and the record file is left to its destructor.
void Edita(const QString& p, const std::function<void(RecordFile&)>& f) {
  RecordFile arq(kTam);
  arq.AbreEdicao(p);
  f(arq);
  arq.Fecha();
}

class Links : public ::testing::TestWithParam<Caminho> {
 protected:
  // The program folder is raiz/programa and links go in programa/assunto; comum is a target inside
  // the program folder and fora one outside it, and both start as three records.
  void SetUp() override {
    files::DefinePastaDoPrograma(raiz.caminho() + "programa");
    ASSERT_TRUE(QDir().mkpath(raiz.caminho() + "programa/assunto"));
    comum = raiz.Escreve("programa/comum/lista.plv", antes);
    fora = raiz.Escreve("fora/lista.plv", antes);
  }
  // Undoes SetUp's program folder, since DefinePastaDoPrograma sets state that outlives this
  // fixture.
  void TearDown() override { files::DefinePastaDoPrograma(QString()); }

  // A link at programa/assunto/<nome> with the text `alvo`.
  QString Link(const QString& nome, const QString& alvo) {
    const QString link = raiz.caminho() + "programa/assunto/" + nome;
    // The link holds `alvo` as written, so a relative text is resolved from programa/assunto.
    EXPECT_EQ(::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(link).constData()), 0);
    return link;
  }
  apoio::PastaTemporaria raiz;
  const QByteArray antes = "aaaabbbbcccc";
  QString comum, fora;
};

// Inside: relative and absolute links, and a link to a link, all stay.
TEST_P(Links, DentroDaPastaDoProgramaEscreveOAlvoEOLinkFica) {
  // Three targets: a relative one that climbs out of assunto and into comum, the absolute path of
  // comum, and "ponte.plv", which is itself a link to comum.
  for (const QString& alvo : {QStringLiteral("../comum/lista.plv"), comum, QStringLiteral("ponte.plv")}) {
    SCOPED_TRACE(alvo.toStdString());
    // The target is restored and the old links are removed on each pass, because symlink fails on
    // a name that already exists.
    raiz.Escreve("programa/comum/lista.plv", antes);
    QFile::remove(raiz.caminho() + "programa/assunto/lista.plv");
    QFile::remove(raiz.caminho() + "programa/assunto/ponte.plv");
    if (alvo == QStringLiteral("ponte.plv")) Link(QStringLiteral("ponte.plv"), comum);
    const QString link = Link(QStringLiteral("lista.plv"), alvo);
    GetParam().escreve(link);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // An absolute text is expected as is; a relative one is joined to the link's folder, and
    // absoluteFilePath folds the "..".
    const QString esperado = alvo.startsWith('/') ? alvo : raiz.caminho() + "programa/assunto/" + alvo;
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QFileInfo(esperado).absoluteFilePath()) << "the link was changed";
    EXPECT_EQ(apoio::Conteudo(comum), GetParam().depois);
    EXPECT_FALSE(apoio::TemTemporario(comum));
    EXPECT_FALSE(apoio::TemTemporario(link));
  }
}

// Outside (directly, or through a link inside that leads out): Access
// denied, and nothing changes.
TEST_P(Links, ForaDaPastaDoProgramaNadaEEscrito) {
  // saida.plv stays inside the program folder but leads out of it, so ponte.plv tests a chain that
  // only leaves at its second step.
  Link(QStringLiteral("saida.plv"), fora);
  for (const QString& nome : {QStringLiteral("fora.plv"), QStringLiteral("ponte.plv")}) {
    SCOPED_TRACE(nome.toStdString());
    const QString link = Link(nome, nome == QStringLiteral("fora.plv") ? fora : QStringLiteral("saida.plv"));
    try {
      GetParam().escreve(link);
      ADD_FAILURE() << "written through a link out of the program folder";
    } catch (const IoError& e) {
      EXPECT_EQ(e.kind(), IoError::Kind::AccessDenied);
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(apoio::Conteudo(fora), antes);
    EXPECT_FALSE(apoio::TemTemporario(fora));
    EXPECT_FALSE(apoio::TemTemporario(link));
  }
}

// One instance per write path, named by nome. The expected contents show that record numbers start
// at 1: Escreve(2) replaces "bbbb", Insere(1) goes before "aaaa", and Apaga(3) drops "cccc".
INSTANTIATE_TEST_SUITE_P(
    CadaCaminhoDeEscrita, Links,
    ::testing::Values(
        Caminho{"Gravar", [](const QString& p) { Edita(p, [](RecordFile& f) { f.Escreve(2, "xxxx"); }); }, "aaaaxxxxcccc"},
        Caminho{"Inserir", [](const QString& p) { Edita(p, [](RecordFile& f) { f.Insere(1, "xxxx"); }); },
                "xxxxaaaabbbbcccc"},
        Caminho{"Deletar", [](const QString& p) { Edita(p, [](RecordFile& f) { f.Apaga(1); }); }, "bbbbcccc"},
        Caminho{"DeletarOUltimo", [](const QString& p) { Edita(p, [](RecordFile& f) { f.Apaga(3); }); },
                "aaaabbbb"},
        Caminho{"GravaInteiro", [](const QString& p) { files::GravaInteiro(p, "inteiro"); }, "inteiro"},
        Caminho{"SubstituiTodos", [](const QString& p) { files::SubstituiTodos(p, kTam, {"xxxx"}); }, "xxxx"},
        Caminho{"EditorDePaginas",
                [](const QString& p) {
                  // The lock is taken before SubstituiJuntos as the page editor does, and it is
                  // held until the lambda returns.
                  files::TravaEdicao trava;
                  trava.Trava(p);
                  files::SubstituiJuntos({{p, kTam, {"yyyy"}}});
                },
                "yyyy"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
