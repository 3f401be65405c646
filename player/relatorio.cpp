#include "player/relatorio.h"

#include <QFile>
#include <QLocale>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/abertura.h"
#include "files/blocos.h"
#include "files/pastas.h"
#include "files/texto.h"
#include "files/trava.h"
#include "player/global.h"
#include "player/principal.h"
#include "player/senha.h"
#include "player/servicos.h"
#include "platform/mensagens.h"

namespace zelmo {

namespace {

// The report is opened only as the plain file of its own name, never through
// a symbolic link: a link planted in a shared subject folder must not make
// the player append to (or create) a file elsewhere.
constexpr int kSemLink = O_NOFOLLOW;

bool Cria(const char* caminho) {
  const int fd = files::AbreDescritorComum(caminho, O_WRONLY | O_CREAT | kSemLink);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

QString FormatoHoraLonga(const QLocale& local) {
  // The locale's long time format, less the time zone that Qt adds to it:
  // a report line reads "14:30:05", as the desktop's clock does.
  QString formato = local.timeFormat(QLocale::LongFormat);
  QString resultado;
  bool emAspas = false;
  for (qsizetype i = 0; i < formato.size(); ++i) {
    const QChar c = formato[i];
    if (c == '\'') emAspas = !emAspas;
    if (!emAspas && c == 't') continue;
    resultado += c;
  }
  return resultado.simplified();
}

QString CabecalhoRelatorio(const QString& nome, const QString& identificacao,
                           const QDateTime& agora) {
  // The program's locale (Brazilian Portuguese), whatever the machine's.
  const QLocale local;
  return nome + "  -  " + identificacao + " - " +
         local.toString(agora.date(), QLocale::ShortFormat) + " - " +
         local.toString(agora.time(), FormatoHoraLonga(local));
}

QByteArray BlocoRelatorio(const QString& nome, const QString& identificacao,
                          const QDateTime& agora, const QStringList& linhas) {
  QByteArray bloco(76, '*');
  bloco += '\n';
  bloco += files::ParaAnsi(CabecalhoRelatorio(nome, identificacao, agora));
  bloco += '\n';
  for (const QString& linha : linhas) {
    bloco += files::ParaAnsi(linha);
    bloco += '\n';
  }
  bloco += '\n';
  return bloco;
}

Gravacao AnexaBloco(const QByteArray& caminhoLocal, const QByteArray& bloco,
                    const files::Relogio& relogio, int limiteMs) {
  const char* caminho = caminhoLocal.constData();
  if (caminhoLocal.isEmpty()) return Gravacao::NaoCriado;
  struct stat st {};
  if (::lstat(caminho, &st) != 0 && !Cria(caminho)) return Gravacao::NaoCriado;

  // Only a lock held by another writer is waited for; a file that cannot be
  // written at all (a folder, a pipe, read-only, a read-only disk) fails at
  // once.
  bool criado = true;
  const auto abre = [&]() {
    for (;;) {
      // Read access too, to find the tail a killed writer left; a file that
      // may only be written is still written.
      int fd = files::AbreDescritorComum(caminho, O_RDWR | kSemLink);
      if (fd < 0 && errno == EACCES) fd = files::AbreDescritorComum(caminho, O_WRONLY | kSemLink);
      if (fd >= 0 || errno != ENOENT) return fd;
      // Deleted while we waited: made again, if it can be.
      if (!Cria(caminho)) {
        criado = false;
        return -1;
      }
    }
  };
  files::Espera espera = files::Espera::Falhou;
  const int fd = files::AbreTravado(caminho, abre, true, relogio, limiteMs, &espera);
  switch (espera) {
    case files::Espera::Obtida: break;
    case files::Espera::Esgotada: return Gravacao::Travado;
    case files::Espera::Impossivel: return Gravacao::Recusado;
    case files::Espera::Falhou: return criado ? Gravacao::Recusado : Gravacao::NaoCriado;
  }

  const bool gravado = files::AnexaSobTrava(fd, bloco);
  ::close(fd);
  return gravado ? Gravacao::Gravado : Gravacao::Falhou;
}

void GravaRelatorio() {
  QString nome, identificacao;
  if (frmSenha) {
    nome = frmSenha->edtNome->text();
    identificacao = frmSenha->edtSenha->text();
  }
  const QByteArray bloco = BlocoRelatorio(nome, identificacao, Relogio->Agora(), LinhasRelatorio);
  const QString caminho = ArqRelatorio.isEmpty() ? QString() : files::ResolveCaminho(ArqRelatorio);
  if (AnexaBloco(QFile::encodeName(caminho), bloco, *Relogio) != Gravacao::Gravado)
    platform::MensagemOK(frmMain, QStringLiteral("Não foi possível gravar Relatório"),
                         QStringLiteral("Zelmo II"));
}

}  // namespace zelmo
