// Reading a file of blocks while they are appended: a reader sees whole
// blocks only, whether the writer is at work (it waits for the writer's
// lock), was killed half-way (its unfinished end is left out) or holds the
// lock past the time allowed (read without it, the unfinished end still
// left out).
#include "files/abertura.h"
#include "files/blocos.h"
#include "files/trava.h"

#include "support/arquivo_gravado.h"
#include "support/disco_pequeno.h"
#include "support/interrupcao.h"
#include "support/pasta_temporaria.h"
#include "support/processo.h"
#include "support/relogio_falso.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <fcntl.h>
#include <unistd.h>

using namespace files;

namespace {

// Block n: the report's line of asterisks, a header and n % 50 lines, so
// that blocks differ in length.
QByteArray Bloco(int n) {
  QByteArray b = QByteArray(76, '*') + "\nAluno " + QByteArray::number(n) + "  -  7B\n";
  for (int i = 0; i < n % 50; ++i) b += "Linha " + QByteArray::number(i) + " de um teste qualquer\n";
  return b + "\n";
}

// Appends block n as the player does: under the exclusive lock.
bool Anexa(const QByteArray& caminho, int n) {
  const auto abre = [&] { return AbreDescritorComum(caminho.constData(), O_RDWR | O_CREAT | O_NOFOLLOW); };
  Espera espera = Espera::Falhou;
  const int fd = AbreTravado(caminho.constData(), abre, true, RelogioSistema::Instancia(), kEsperaTravaMs, &espera);
  if (fd < 0) return false;
  const bool certo = AnexaSobTrava(fd, Bloco(n));
  ::close(fd);
  return certo;
}

// Whole blocks 0, 1, ... in order: the file as the appends leave it.
class Blocos : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = 0; n < 3000; ++n) {
      todos += Bloco(n);
      fronteiras.insert(todos.size());
    }
    fronteiras.insert(0);
  }
  bool Inteiros(const QByteArray& lido) const { return todos.startsWith(lido) && fronteiras.contains(lido.size()); }
  QByteArray Le(const files::Relogio& relogio = RelogioSistema::Instancia()) const {
    QByteArray lido;
    bool sobra = true;
    if (!QFile::exists(caminho)) return lido;  // no writer got as far as making it
    EXPECT_TRUE(LeBlocos(caminho, 1 << 30, relogio, kEsperaTravaMs, &lido, &sobra));
    EXPECT_FALSE(sobra);
    return lido;
  }

  // A tmpfs where one can be mounted, so that the writers' syncs cost
  // nothing.
  apoio::PastaTemporaria pasta;
  apoio::DiscoPequeno rapido{65536};
  QString caminho = (rapido.montado() ? rapido.caminho() : pasta.caminho()) + "Turma A.rel";
  QByteArray nome = QFile::encodeName(caminho);
  QByteArray todos;
  QSet<qsizetype> fronteiras;
};

TEST_F(Blocos, LeituraDuranteAnexosSoVeBlocosInteiros) {
  constexpr int kAnexos = 1000;
  ASSERT_TRUE(Anexa(nome, 0));
  apoio::Filho escritor([&](apoio::Filho&) {
    for (int n = 1; n < kAnexos; ++n)
      if (!Anexa(nome, n)) return 1;
    return 0;
  });
  ASSERT_GT(escritor.pid(), 0);
  int leituras = 0, ruins = 0;
  for (; escritor.Rodando() || leituras == 0; ++leituras) {
    const QByteArray lido = Le();
    if (!Inteiros(lido)) ++ruins;
  }
  EXPECT_EQ(ruins, 0) << "of " << leituras << " reads";
  EXPECT_EQ(Le(), todos.left(todos.indexOf(Bloco(kAnexos))));
  std::printf("(%d reads during the appends)\n", leituras);
}

TEST_F(Blocos, EscritorMortoNoMeioDeixaSoBlocosInteirosALer) {
  int proximo = 0, cortados = 0;
  QByteArray antes;  // the file's whole blocks before the round
  apoio::Interrupcoes plano;
  plano.vezes = 150;
  // Each child appends the round's block again and again until killed.
  plano.passo = [&](quint64) {
    if (!Anexa(nome, proximo)) throw std::runtime_error("append failed");
  };
  plano.confere = [&](int) {
    const QByteArray lido = Le();
    if (apoio::Conteudo(caminho) != lido) ++cortados;
    // Whole blocks of the round after what was there, and nothing else.
    const QByteArray b = Bloco(proximo);
    ASSERT_TRUE(lido.startsWith(antes));
    const QByteArray resto = lido.mid(antes.size());
    EXPECT_EQ(resto, b.repeated(resto.size() / b.size()));
    // The next writer puts the file back to that, then appends its own.
    ASSERT_TRUE(Anexa(nome, proximo));
    antes = Le();
    EXPECT_EQ(antes, lido + b);
    ++proximo;
    // On a loaded machine a child may append many blocks before its kill:
    // the report starts again before it can fill the small disk, which
    // would end the next child by itself.
    if (antes.size() > (4 << 20)) {
      ASSERT_TRUE(QFile::remove(caminho));
      antes.clear();
    }
  };
  ASSERT_TRUE(apoio::Interrompe(plano));
  EXPECT_GT(cortados, 0) << "no kill left an unfinished end";
  std::printf("(%d kills left an unfinished end, left out when read)\n", cortados);
}

// A lock held past the time allowed: the reader gives up waiting on its
// clock (no sleeping) and reads what is whole.
TEST_F(Blocos, TravaPresaAlemDoTempoLeSemEla) {
  ASSERT_TRUE(Anexa(nome, 0));
  ASSERT_TRUE(Anexa(nome, 1));
  const int fd = AbreDescritorComum(nome.constData(), O_RDWR);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(TravaArquivo(fd, true), Trava::Obtida);
  apoio::RelogioFalso relogio;
  EXPECT_EQ(Le(relogio), Bloco(0) + Bloco(1));
  EXPECT_GE(relogio.leituras() * 50, kEsperaTravaMs);
  // A reader's lock does not keep another reader out.
  ::close(fd);
  const int leitor = AbreDescritorComum(nome.constData(), O_RDONLY);
  ASSERT_EQ(TravaArquivo(leitor, false), Trava::Obtida);
  apoio::RelogioFalso outro;
  EXPECT_EQ(Le(outro), Bloco(0) + Bloco(1));
  EXPECT_LE(outro.leituras(), 1);
  ::close(leitor);
}

}  // namespace
