// The journal of files replaced together: a note left by a writer killed
// after it is completed, or taken back when it cannot be read whole, by the
// next opening of any file of its group; a note names nothing outside its
// group's temporaries.
#include "files/arquivo_registros.h"
#include "files/diario.h"
#include "files/pastas.h"
#include "files/registros.h"

#include "support/arquivo_gravado.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>
#include <functional>

using namespace files;

namespace {

// A note as a writer leaves it: its mark, the number of files, each
// temporary's and file's names with their lengths, and the hash of it all.
QByteArray Nota(const QList<QPair<QByteArray, QByteArray>>& pares) {
  QByteArray b("Zelmo II:juntos\n");
  const auto n32 = [&b](qsizetype v) {
    char c[4];
    qToLittleEndian<quint32>(quint32(v), c);
    b.append(c, 4);
  };
  n32(pares.size());
  for (const auto& [temporario, alvo] : pares) {
    n32(temporario.size());
    b += temporario;
    n32(alvo.size());
    b += alvo;
  }
  return b + QCryptographicHash::hash(b, QCryptographicHash::Sha256);
}

class Diario : public ::testing::Test {
 protected:
  apoio::PastaTemporaria pasta;
  QString hpr = pasta.caminho() + "Pag.hpr";
  QString itm = pasta.caminho() + "pag.itm";  // spelt in another case than the page
  QByteArray velhaPagina = QByteArray(RegHiper::Tamanho, 'v'), novaPagina = QByteArray(RegHiper::Tamanho, 'n');
  QByteArray velhosItens = QByteArray(2 * RegItem::Tamanho, 'v'), novosItens = QByteArray(5 * RegItem::Tamanho, 'n');

  // The old pair in place, the new one in temporaries, and a note naming
  // them (the page's temporary already renamed when `paginaTrocada`).
  void MeioDaTroca(const QByteArray& nota, bool paginaTrocada = false) {
    pasta.Escreve("Pag.hpr", paginaTrocada ? novaPagina : velhaPagina);
    if (!paginaTrocada) pasta.Escreve("Pag.hpr.gravando", novaPagina);
    pasta.Escreve("pag.itm", velhosItens);
    pasta.Escreve("pag.itm.gravando", novosItens);
    pasta.Escreve(".pag.juntos", nota);
  }
  QByteArray NotaDaTroca() const { return Nota({{"Pag.hpr.gravando", "Pag.hpr"}, {"pag.itm.gravando", "pag.itm"}}); }
  bool Novos() const { return apoio::Conteudo(hpr) == novaPagina && apoio::Conteudo(itm) == novosItens; }
  bool Velhos() const { return apoio::Conteudo(hpr) == velhaPagina && apoio::Conteudo(itm) == velhosItens; }
  bool Limpo() const {
    return !QFileInfo::exists(NotaDoGrupo(hpr)) && !apoio::TemTemporario(hpr) && !apoio::TemTemporario(itm);
  }
};

// Every opening of the page or its items, in either program's way,
// completes a whole note first.
TEST_F(Diario, NotaInteiraECompletadaPorQualquerAbertura) {
  EXPECT_EQ(NotaDoGrupo(hpr), NotaDoGrupo(itm));
  const struct {
    const char* como;
    std::function<void(const QString& hpr, const QString& itm)> abre;
  } casos[] = {
      {"page, reading", [](const QString& h, const QString&) { LeTodos(h, RegHiper::Tamanho); }},
      {"items, reading", [](const QString& h, const QString&) { LeTodos(ArquivoItens(h), RegItem::Tamanho); }},
      {"items, editing",
       [](const QString&, const QString& i) {
         RecordFile f(RegItem::Tamanho);
         f.AbreEdicao(i);
       }},
      {"page, editing",
       [](const QString& h, const QString&) {
         RecordFile f(RegHiper::Tamanho);
         f.AbreEdicao(h);
       }},
  };
  for (const auto& c : casos) {
    for (const bool paginaTrocada : {false, true}) {
      SCOPED_TRACE(std::string(c.como) + (paginaTrocada ? ", page renamed" : ""));
      MeioDaTroca(NotaDaTroca(), paginaTrocada);
      c.abre(hpr, itm);
      EXPECT_TRUE(Novos());
      EXPECT_TRUE(Limpo());
    }
  }
  // A save of the pair completes it too before its own.
  MeioDaTroca(NotaDaTroca(), true);
  SubstituiJuntos({{hpr, RegHiper::Tamanho, {velhaPagina}}, {ArquivoItens(hpr), RegItem::Tamanho, {}}});
  EXPECT_EQ(apoio::Conteudo(hpr), velhaPagina);
  EXPECT_EQ(apoio::Conteudo(itm), QByteArray());
  EXPECT_TRUE(Limpo());
}

// A note that cannot be read whole was never finished, so no file was
// replaced: the old pair stays, the temporaries it names go, and those of a
// note too short to name them go with the next save.
TEST_F(Diario, NotaIncompletaEDesfeita) {
  const QByteArray inteira = NotaDaTroca();
  QByteArray alterada = inteira;
  alterada[alterada.size() - 1] = char(alterada[alterada.size() - 1] ^ 1);
  for (const QByteArray& nota : {inteira.left(inteira.size() - 1), alterada}) {
    MeioDaTroca(nota);
    LeTodos(itm, RegItem::Tamanho);
    EXPECT_TRUE(Velhos());
    EXPECT_TRUE(Limpo());
  }
  for (const QByteArray& nota : {inteira.left(20), QByteArray()}) {
    MeioDaTroca(nota);
    LeTodos(itm, RegItem::Tamanho);
    EXPECT_TRUE(Velhos());
    EXPECT_FALSE(QFileInfo::exists(NotaDoGrupo(hpr)));
    SubstituiJuntos({{hpr, RegHiper::Tamanho, {novaPagina}},
                     {itm, RegItem::Tamanho, QList<QByteArray>(5, QByteArray(RegItem::Tamanho, 'n'))}});
    EXPECT_TRUE(Novos());
    EXPECT_TRUE(Limpo());
  }
}

// A note found on disk renames and removes nothing but a temporary of its
// own file, named in the note's folder.
TEST_F(Diario, NotaNaoMexeEmOutrosArquivos) {
  pasta.Escreve("fora.hpr", "fora");
  pasta.Escreve("pasta/dentro.plv", "dentro");
  pasta.Escreve("palavras.plv", "palavras");
  for (const QByteArray& nota :
       {Nota({{"palavras.plv", "Pag.hpr"}}), Nota({{"pag.itm", "Pag.hpr"}}),
        Nota({{"../fora.hpr", "Pag.hpr.x"}}), Nota({{"pasta/dentro.plv", "pasta"}}),
        Nota({{"Pag.hpr.gravando", "../fora.hpr"}})}) {
    MeioDaTroca(nota);
    LeTodos(hpr, RegHiper::Tamanho);
    EXPECT_EQ(pasta.Le("palavras.plv"), "palavras");
    EXPECT_EQ(pasta.Le("fora.hpr"), "fora");
    EXPECT_EQ(pasta.Le("pasta/dentro.plv"), "dentro");
    EXPECT_TRUE(Velhos());
    EXPECT_FALSE(QFileInfo::exists(NotaDoGrupo(hpr)));
  }
}

}  // namespace
