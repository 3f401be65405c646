/*
 * Tests the path helpers of the program's folders. They build the program, subject, configuration,
 * report and item paths; they resolve existing paths without regard to case, preferring the exact
 * spelling, then the lower-cased one, then any other. They also keep a name inside a subject
 * folder, tell files from folders, and list a folder's files by patterns. Each test builds its
 * tree in a temporary folder with PastaTemporaria::Escreve, so the resolution runs against real
 * directories.
 */
#include "files/pastas.h"

#include "files/texto.h"

#include "support/pasta_temporaria.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace files;

namespace {
// Builds the non-ASCII names, such as "Ação" and "Ciências", from UTF-8 literals.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

TEST(Pastas, CaminhosDoAssunto) {
  // The program folder is kept as spelt; a subject with no folder yet is
  // lower-cased, where a new one is made.
  const QString dir = DirProgramaDe(U("/opt/ZELMO/Ação"));
  EXPECT_EQ(dir, U("/opt/ZELMO/Ação/"));
  // A trailing slash is added once, never doubled.
  EXPECT_EQ(DirProgramaDe(QStringLiteral("/opt/z/")), QStringLiteral("/opt/z/"));
  EXPECT_EQ(ArqConfigDe(dir), dir + "Zelmo2.cfg");
  EXPECT_EQ(DirAssuntoDe(dir, QStringLiteral("Biologia")), dir + "biologia/");
  EXPECT_EQ(ArqAssuntoDe(dir, QStringLiteral("Biologia")), dir + "biologia/biologia.ast");
  // Only the subject is lower-cased; the report name keeps its capital and its space.
  EXPECT_EQ(ArqRelatorioDe(dir, QStringLiteral("Biologia"), QStringLiteral("Turma A")), dir + "biologia/Turma A.rel");
  // Lower-casing covers accented letters too, so "ÉTICA" becomes "ética".
  EXPECT_EQ(DirAssuntoDe(dir, U("ÉTICA")), dir + U("ética/"));
  EXPECT_EQ(ArquivoItens(dir + "biologia/pagina1.hpr"), dir + "biologia/pagina1.itm");
  // The extension is matched whatever its case and replaced by ".itm", while the base name is
  // kept.
  EXPECT_EQ(ArquivoItens(QStringLiteral("P.HPR")), QStringLiteral("P.itm"));
}

// Folders that differ only in case side by side: the one spelt as meant is
// found, then the lower-cased one, then any other.
TEST(Pastas, GemeasDeCaixaNaoTomamOLugar) {
  apoio::PastaTemporaria pasta;
  // Four subject folders: each program spelling holds each subject spelling, and each .ast holds
  // its program's name.
  for (const char* programa : {"ZelmoII", "zelmoii"})
    for (const char* assunto : {"Testes M", "testes m"})
      pasta.Escreve(QStringLiteral("%1/%2/%2.ast").arg(programa, assunto), programa);
  // The configuration exists only in the lower-cased twin, so it must not be found through
  // "ZelmoII".
  pasta.Escreve(QStringLiteral("zelmoii/Zelmo2.cfg"), "x");
  const QString dir = DirProgramaDe(pasta.caminho() + "ZelmoII");
  EXPECT_EQ(dir, pasta.caminho() + "ZelmoII/");
  EXPECT_EQ(ResolveCaminho(dir), dir);
  EXPECT_FALSE(ArquivoExiste(ArqConfigDe(dir)));  // the twin's file is not this folder's
  struct Caso {
    const char* configurado;
    const char* achado;
  };
  // "Testes M" and "testes m" each find their own spelling; "TESTES M" has neither, so the
  // lower-cased folder wins over "Testes M".
  for (const Caso& c : {Caso{"Testes M", "Testes M"}, Caso{"testes m", "testes m"},
                        Caso{"TESTES M", "testes m"}}) {
    const QString nome = QString::fromLatin1(c.configurado);
    const QString esperado = dir + c.achado + '/';
    EXPECT_EQ(DirAssuntoDe(dir, nome), esperado) << c.configurado;
    EXPECT_EQ(ResolveCaminho(ArqAssuntoDe(dir, nome)), esperado + c.achado + ".ast") << c.configurado;
    EXPECT_EQ(ResolveCaminho(ArqRelatorioDe(dir, nome, QStringLiteral("Turma"))), esperado + "Turma.rel");
    // A path written by hand with the configured spelling resolves to the same place as the built
    // one.
    EXPECT_EQ(ResolveCaminho(dir + nome + "/" + nome + ".ast"), esperado + c.achado + ".ast") << c.configurado;
  }
  // Without the exact or the lower-cased spelling, another case is found.
  pasta.Escreve(QStringLiteral("ZelmoII/Quimica Geral/Quimica Geral.ast"), "q");
  // "QUIMICA GERAL" has no exact or lower-cased folder, so the only other spelling is taken.
  EXPECT_EQ(DirAssuntoDe(dir, QStringLiteral("QUIMICA GERAL")), dir + "Quimica Geral/");
  EXPECT_EQ(ResolveCaminho(ArqAssuntoDe(dir, QStringLiteral("QUIMICA GERAL"))),
            dir + "Quimica Geral/Quimica Geral.ast");
}

TEST(Pastas, NomesSimples) {
  // A simple name has no slash of either kind and is not empty, "." or ".."; spaces and "..." are
  // allowed.
  const struct {
    const char* nome;
    bool simples;
  } casos[] = {{"a.plv", true},      {" nenhum ", true}, {"", false},     {".", false},     {"..", false},
               {"../x.plv", false},  {"a/b", false},     {"a\\b", false}, {"/etc/passwd", false},
               {"...", true}};
  for (const auto& c : casos) {
    EXPECT_EQ(NomeSimples(QString::fromLatin1(c.nome)), c.simples) << c.nome;
    // A simple name is appended to the folder; any other name gives a path that leads to no
    // existing file.
    const QString p = CaminhoNoAssunto(QStringLiteral("/d/"), QString::fromLatin1(c.nome));
    if (c.simples)
      EXPECT_EQ(p, QStringLiteral("/d/") + c.nome);
    else
      EXPECT_FALSE(ArquivoExiste(p)) << c.nome;
  }
  apoio::PastaTemporaria pasta;
  pasta.Escreve(QStringLiteral("fora.plv"), "x");
  pasta.Escreve(QStringLiteral("assunto/dentro.plv"), "x");
  const QString assunto = pasta.caminho() + "assunto/";
  EXPECT_TRUE(ArquivoExiste(CaminhoNoAssunto(assunto, QStringLiteral("dentro.plv"))));
  EXPECT_FALSE(ArquivoExiste(CaminhoNoAssunto(assunto, QStringLiteral("../fora.plv"))));
  // An empty name must not lead to the subject folder itself.
  EXPECT_FALSE(ArquivoExiste(CaminhoNoAssunto(assunto, QString())));  // not the folder itself
  EXPECT_FALSE(PastaExiste(CaminhoNoAssunto(assunto, QStringLiteral("."))));
}

TEST(Pastas, ResolveSemDistinguirCaixa) {
  apoio::PastaTemporaria pasta;
  pasta.Escreve(U("Programa/Ciências/Ciências.AST"), "x");
  pasta.Escreve(QStringLiteral("Programa/Zelmo2.cfg"), "x");
  // A program folder spelt in another case is found without regard to case.
  const QString dir = MinusculasAnsi(DirProgramaDe(pasta.caminho() + "Programa"));
  EXPECT_EQ(ResolveCaminho(dir), pasta.caminho() + "Programa/");
  const QString ast = ArqAssuntoDe(dir, U("CIÊNCIAS"));
  // "CIÊNCIAS" is lower-cased and then matched to the folder "Ciências" and the file
  // "Ciências.AST".
  EXPECT_EQ(ResolveCaminho(ast), pasta.caminho() + U("Programa/Ciências/Ciências.AST"));
  EXPECT_TRUE(ArquivoExiste(ast));
  EXPECT_FALSE(PastaExiste(ast));
  EXPECT_TRUE(PastaExiste(DirAssuntoDe(dir, U("Ciências"))));
  // The configuration is found under the lower-cased path as well.
  EXPECT_TRUE(ArquivoExiste(ArqConfigDe(dir)));
  // A missing tail is kept as given, below the parts that were found.
  EXPECT_EQ(ResolveCaminho(dir + U("ciências/Novo/Rel A.rel")),
            pasta.caminho() + U("Programa/Ciências/Novo/Rel A.rel"));
  EXPECT_FALSE(ArquivoExiste(dir + U("ciências/Novo/Rel A.rel")));
  // The exact spelling wins when it exists.
  pasta.Escreve(U("Programa/ciências/outro.ast"), "x");
  // Once "ciências" exists beside "Ciências", the path spelt with it resolves there unchanged.
  EXPECT_EQ(ResolveCaminho(pasta.caminho() + U("Programa/ciências/outro.ast")),
            pasta.caminho() + U("Programa/ciências/outro.ast"));
  EXPECT_EQ(ResolveCaminho(QString()), QString());
}

TEST(Pastas, ListaArquivos) {
  apoio::PastaTemporaria pasta;
  for (const char* n : {"b.wav", "A.MID", "c.txt", "d.Wav", "e.html", "f.htm", "g.htmx.bak"})
    pasta.Escreve(QString::fromLatin1(n), "x");
  pasta.Escreve(QStringLiteral("pasta.wav/dentro.wav"), "x");  // a folder is not listed
  // Patterns are split on ';' and matched whatever the case, so "A.MID" and "d.Wav" are listed;
  // the folder "pasta.wav" is left out.
  EXPECT_EQ(ListaArquivos(pasta.caminho(), QStringLiteral("*.wav;*.mid")),
            QStringList({"A.MID", "b.wav", "d.Wav"}));
  // The '*' also spans dots, so "g.htmx.bak" matches "*.htm*".
  EXPECT_EQ(ListaArquivos(pasta.caminho(), QStringLiteral("*.htm*")), QStringList({"e.html", "f.htm", "g.htmx.bak"}));
  // The folder itself resolves case-blind.
  const QString semCaixa = MinusculasAnsi(pasta.caminho());
  EXPECT_EQ(ListaArquivos(semCaixa, QStringLiteral("*.TXT")), QStringList({"c.txt"}));
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(ListaArquivos(pasta.caminho() + "nada/", QStringLiteral("*")).isEmpty());
}
