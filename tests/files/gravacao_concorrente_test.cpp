// Whole-file writes that meet: two programs saving one file at once, a
// reader meanwhile, temporaries of writers alive and dead, something planted
// at a temporary's name, and two teachers sharing a folder through a group.
#include "files/arquivo_registros.h"
#include "files/gravacao.h"

#include "support/arquivo_gravado.h"
#include "support/pasta_temporaria.h"
#include "support/processo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <atomic>
#include <grp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using files::GravaInteiro;
using files::GravacaoInteira;
using files::IoError;

// Save `k` of writer `w`: a head naming both, then a body whose length and
// bytes depend on them, so that a file cut short or glued from two saves is
// told apart.
QByteArray Versao(int w, int k) {
  QByteArray r = "w" + QByteArray::number(w) + ":" + QByteArray::number(k) + ":";
  const int tamanho = 100 + (k * 7919 + w * 104729) % 60000;
  for (int i = 0; i < tamanho; ++i) r += static_cast<char>('a' + (i + k + w) % 26);
  return r + "#";
}

bool Inteira(const QByteArray& bytes, int* w = nullptr, int* k = nullptr) {
  const QList<QByteArray> partes = bytes.split(':');
  if (partes.size() < 3 || !partes[0].startsWith('w')) return false;
  bool ok1 = false, ok2 = false;
  const int ww = partes[0].mid(1).toInt(&ok1), kk = partes[1].toInt(&ok2);
  if (!ok1 || !ok2 || bytes != Versao(ww, kk)) return false;
  if (w) *w = ww;
  if (k) *k = kk;
  return true;
}

// Two processes save one file 200 times each at once, a third reads it all
// the while: every save succeeds, every read is one save whole, and the file
// ends as the last save of one of them.
TEST(GravacoesQueSeEncontram, DoisProgramasEUmLeitor) {
  apoio::PastaTemporaria pasta;
  const QString p = pasta.caminho() + "pagina.rtf";
  GravaInteiro(p, Versao(0, 0));
  constexpr int kVezes = 200;
  auto* terminados = new (::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                                 MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>(0);
  auto escritor = [&](int w) {
    return [&, w](apoio::Filho& eu) {
      eu.Pronto();
      eu.Espera();
      int falhas = 0;
      for (int k = 1; k <= kVezes; ++k) {
        try {
          GravaInteiro(p, Versao(w, k));
        } catch (const IoError&) {
          ++falhas;
        }
      }
      terminados->fetch_add(1);
      return std::min(falhas, 100);
    };
  };
  apoio::Filho leitor([&](apoio::Filho& eu) {
    eu.Pronto();
    eu.Espera();
    int ruins = 0, leituras = 0;
    while (terminados->load() < 2 || leituras == 0) {
      QFile f(p);
      ++leituras;
      if (!f.open(QIODevice::ReadOnly) || !Inteira(f.readAll())) ++ruins;
    }
    return std::min(ruins, 100);
  });
  apoio::Filho um(escritor(1)), dois(escritor(2));
  for (apoio::Filho* f : {&leitor, &um, &dois}) ASSERT_TRUE(f->AguardaPronto());
  for (apoio::Filho* f : {&leitor, &um, &dois}) f->Continua();
  EXPECT_EQ(um.Termina(), 0) << "saves told a failure they did not have";
  EXPECT_EQ(dois.Termina(), 0) << "saves told a failure they did not have";
  EXPECT_EQ(leitor.Termina(), 0) << "reads found the file empty, cut or mixed";
  int w = 0, k = 0;
  EXPECT_TRUE(Inteira(apoio::Conteudo(p), &w, &k));
  EXPECT_EQ(k, kVezes) << "the file is not the last save of writer " << w;
  EXPECT_FALSE(apoio::TemTemporario(p));
  ::munmap(terminados, sizeof(std::atomic<int>));
}

// A temporary of a writer that is alive stays, and that writer's save lands;
// one of a writer killed in the middle goes with the next save.  Nothing at
// a temporary's name stops a save: a folder there stays, in no one's way.
TEST(GravacoesQueSeEncontram, TemporarioVivoFicaMortoSaiPlantadoNaoAtrapalha) {
  apoio::PastaTemporaria pasta;
  const QString p = pasta.caminho() + "Zelmo2.cfg";
  GravaInteiro(p, "velho");
  for (const bool morre : {false, true}) {
    SCOPED_TRACE(morre ? "killed writer" : "live writer");
    apoio::Filho escritor([&](apoio::Filho& eu) {
      GravacaoInteira g(p);
      g.Escreve(QByteArray("do filho"));
      g.Sincroniza();
      eu.Pronto();
      eu.Espera();
      g.Troca();
      return 0;
    });
    ASSERT_TRUE(escritor.AguardaPronto());
    if (morre) {
      escritor.Mata();
      escritor.Termina();
    }
    GravaInteiro(p, "do teste");
    EXPECT_EQ(apoio::Conteudo(p), "do teste");
    EXPECT_EQ(apoio::Temporarios(p).size(), morre ? 0 : 1);
    if (!morre) {
      escritor.Continua();
      EXPECT_EQ(escritor.Termina(), 0);
      EXPECT_EQ(apoio::Conteudo(p), "do filho");
      EXPECT_FALSE(apoio::TemTemporario(p));
    }
  }
  // Folders planted at the old fixed name and at names of this process.
  QDir d(pasta.caminho());
  for (const QString& nome : {QStringLiteral("Zelmo2.cfg.gravando"),
                              QStringLiteral("Zelmo2.cfg.gravando.%1.1").arg(::getpid()),
                              QStringLiteral("Zelmo2.cfg.gravando.%1").arg(::getpid())})
    ASSERT_TRUE(d.mkdir(nome));
  for (int n = 0; n < 3; ++n) {
    GravaInteiro(p, "novo " + QByteArray::number(n));
    EXPECT_EQ(apoio::Conteudo(p), "novo " + QByteArray::number(n));
  }
  EXPECT_EQ(apoio::Temporarios(p).size(), 3);  // the folders, and nothing else
}

// Two teachers (two user ids) share a folder through a group: 0775, no
// setgid bit.  Each saves, inserts and deletes after the other; the file
// keeps its mode and group throughout.
TEST(GravacoesQueSeEncontram, DoisProfessoresDeUmGrupo) {
  if (::geteuid() != 0) GTEST_SKIP() << "the test cannot change user (not run as the administrator)";
  const gid_t grupo = 4270;
  const uid_t professores[] = {65534, 4271};
  apoio::PastaTemporaria raiz;
  ASSERT_EQ(::chmod(QFile::encodeName(raiz.caminho()).constData(), 0755), 0);
  const QString pasta = raiz.caminho() + "assunto/";
  ASSERT_TRUE(QDir().mkdir(pasta));
  const QByteArray nomePasta = QFile::encodeName(pasta);
  ASSERT_EQ(::chown(nomePasta.constData(), 0, grupo), 0);
  ASSERT_EQ(::chmod(nomePasta.constData(), 0775), 0);
  const QString p = pasta + "lista.plv";
  GravaInteiro(p, QByteArray(16, 'a'));
  ASSERT_EQ(::chown(QFile::encodeName(p).constData(), professores[0], grupo), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0664), 0);

  // Each step as one teacher: 0 when it went through.
  auto como = [&](uid_t uid, const std::function<void()>& passo) {
    return apoio::EmFilho([&] {
      const gid_t grupos[] = {grupo};
      if (::setgroups(1, grupos) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) return 5;
      try {
        passo();
      } catch (const IoError&) {
        return 1;
      }
      return 0;
    });
  };
  const int linha = 8;
  for (int volta = 0; volta < 2; ++volta) {
    for (const uid_t uid : professores) {
      SCOPED_TRACE("teacher " + std::to_string(uid));
      EXPECT_EQ(como(uid, [&] { GravaInteiro(p, QByteArray(24, 's')); }), 0) << "save";
      EXPECT_EQ(como(uid,
                     [&] {
                       files::RecordFile f(linha);
                       f.AbreEdicao(p);
                       f.Insere(1, QByteArray(linha, 'i'));
                       f.Apaga(2);
                       f.Escreve(1, QByteArray(linha, 'e'));
                     }),
                0)
          << "insert and delete";
      EXPECT_EQ(apoio::Conteudo(p), QByteArray(linha, 'e') + QByteArray(16, 's'));
      struct stat st {};
      ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
      EXPECT_EQ(st.st_gid, grupo);
      EXPECT_EQ(st.st_mode & 07777, 0664u);
    }
  }
  // The administrator's save keeps the owner too.
  struct stat antes {}, depois {};
  ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &antes), 0);
  GravaInteiro(p, "do administrador");
  ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &depois), 0);
  EXPECT_EQ(depois.st_uid, antes.st_uid);
  EXPECT_EQ(depois.st_gid, grupo);
}

}  // namespace
