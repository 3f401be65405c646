#include "files/diario.h"

#include "files/abertura.h"
#include "files/pastas.h"
#include "files/texto.h"
#include "files/trava.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>
#include <cerrno>
#include <exception>
#include <stdexcept>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// The note: the mark, the number of files, then for each the temporary's and
// the file's bare names (a 32-bit length, then the encoded name), then the
// SHA-256 of everything before it.
constexpr char kMarca[16] = {'Z', 'e', 'l', 'm', 'o', ' ', 'I', 'I', ':', 'j', 'u', 'n', 't', 'o', 's', '\n'};
constexpr qsizetype kHash = 32;
constexpr qint64 kMaiorNota = 64 * 1024;

struct Par {
  QByteArray temporario;  // bare names, encoded
  QByteArray alvo;
};

QString Pasta(const QString& caminho) { return caminho.left(caminho.lastIndexOf('/') + 1); }
QString Nome(const QString& caminho) { return caminho.mid(caminho.lastIndexOf('/') + 1); }

void Anexa32(QByteArray& b, quint32 v) {
  char c[4];
  qToLittleEndian<quint32>(v, c);
  b.append(c, 4);
}

QByteArray Nota(const QList<Par>& pares) {
  QByteArray b(kMarca, sizeof kMarca);
  Anexa32(b, static_cast<quint32>(pares.size()));
  for (const Par& p : pares)
    for (const QByteArray* nome : {&p.temporario, &p.alvo}) {
      Anexa32(b, static_cast<quint32>(nome->size()));
      b += *nome;
    }
  return b + QCryptographicHash::hash(b, QCryptographicHash::Sha256);
}

// A temporary's name is its file's name with more around it, and both are
// bare names: a note found on disk renames or removes nothing else.
bool ParValido(const Par& p) {
  const QString t = QFile::decodeName(p.temporario), a = QFile::decodeName(p.alvo);
  return NomeSimples(t) && NomeSimples(a) && t != a && t.contains(a);
}

// The pairs the note names, as far as it can be read; *inteira: the whole
// note was read and its hash agrees.
QList<Par> LeNota(const QByteArray& b, bool* inteira) {
  *inteira = false;
  QList<Par> pares;
  if (b.size() < qsizetype(sizeof kMarca) + 4 || !b.startsWith(QByteArray(kMarca, sizeof kMarca))) return pares;
  qsizetype pos = sizeof kMarca;
  const auto le32 = [&](quint32* v) {
    if (b.size() - pos < 4) return false;
    *v = qFromLittleEndian<quint32>(b.constData() + pos);
    pos += 4;
    return true;
  };
  const auto leNome = [&](QByteArray* nome) {
    quint32 n = 0;
    if (!le32(&n) || n > quint32(b.size() - pos)) return false;
    *nome = b.mid(pos, n);
    pos += n;
    return true;
  };
  quint32 conta = 0;
  if (!le32(&conta)) return pares;
  for (quint32 i = 0; i < conta; ++i) {
    Par p;
    if (!leNome(&p.temporario) || !leNome(&p.alvo)) return pares;
    if (ParValido(p)) pares << p;
  }
  *inteira = b.size() - pos == kHash &&
             QCryptographicHash::hash(b.left(pos), QCryptographicHash::Sha256) == b.mid(pos) &&
             pares.size() == qsizetype(conta);
  return pares;
}

QByteArray LeDescritor(int fd) {
  QByteArray b;
  char bloco[4096];
  for (;;) {
    const ssize_t n = ::read(fd, bloco, sizeof bloco);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || b.size() + n > kMaiorNota) break;
    b.append(bloco, n);
  }
  return b;
}

}  // namespace

QString NotaDoGrupo(const QString& caminho) {
  const QString nome = Nome(caminho);
  const qsizetype ponto = nome.lastIndexOf('.');
  return Pasta(caminho) + '.' + MinusculasAnsi(ponto > 0 ? nome.left(ponto) : nome) + QStringLiteral(".juntos");
}

void RecuperaGrupo(const QString& caminho) {
  if (caminho.isEmpty()) return;
  const QString nota = NotaDoGrupo(caminho);
  const QByteArray nomeNota = QFile::encodeName(nota);
  struct stat st {};
  if (::lstat(nomeNota.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return;  // nothing was left half-way

  // The writer holds the note's lock from before the note has its name until
  // it is gone: a live writer is waited for, never overtaken.
  const auto abre = [&nomeNota] { return AbreDescritorComum(nomeNota.constData(), O_RDONLY | O_NOFOLLOW); };
  Espera espera = Espera::Falhou;
  const int fd = AbreTravado(nomeNota.constData(), abre, true, RelogioSistema::Instancia(), kEsperaTravaMs, &espera);
  if (fd < 0) return;
  bool inteira = false;
  const QList<Par> pares = LeNota(LeDescritor(fd), &inteira);
  const QByteArray pasta = QFile::encodeName(Pasta(nota));
  bool feito = true;
  for (const Par& p : pares) {
    const QByteArray temporario = pasta + p.temporario;
    struct stat t {};
    if (::lstat(temporario.constData(), &t) != 0 || !S_ISREG(t.st_mode)) continue;  // renamed already
    const int r = inteira ? ::rename(temporario.constData(), (pasta + p.alvo).constData())
                          : ::unlink(temporario.constData());
    if (r != 0 && errno != ENOENT) feito = false;
  }
  if (feito) {
    SincronizaPastaDe(nota);
    if (MesmoArquivo(fd, nomeNota.constData()) && ::unlink(nomeNota.constData()) == 0) SincronizaPastaDe(nota);
  }
  ::close(fd);
}

void TrocaJuntos(const QList<GravacaoInteira*>& gravacoes) {
  if (gravacoes.size() == 1) gravacoes.front()->Troca();
  if (gravacoes.size() <= 1) return;
  const QString nota = NotaDoGrupo(gravacoes.front()->caminho());
  QList<Par> pares;
  for (const GravacaoInteira* g : gravacoes) {
    if (Pasta(g->caminho()) != Pasta(nota)) throw std::invalid_argument("files replaced together share a folder");
    pares << Par{QFile::encodeName(Nome(g->temporario())), QFile::encodeName(Nome(g->caminho()))};
  }
  GravacaoInteira escrita(nota);
  escrita.Escreve(Nota(pares));
  escrita.Sincroniza();
  // Locked before it has its name, so that no opening completes it while
  // the renames below are under way.
  const QByteArray temporarioNota = QFile::encodeName(escrita.temporario());
  const int fd = AbreDescritorComum(temporarioNota.constData(), O_RDONLY | O_NOFOLLOW);
  if (fd < 0) throw IoError(FalhaDoSistema(errno), nota);
  struct Fecha {
    int fd;
    ~Fecha() { ::close(fd); }
  } fecha{fd};
  // (A file system that refuses locks still gets the note; its openings
  // then leave it alone.)
  TravaArquivo(fd, true);
  escrita.Troca();
  // Every rename is tried: one that fails (it never should, in a folder
  // where the note was just renamed) takes its temporary away, and the
  // others go on, so the note is done with either way.
  std::exception_ptr falha;
  for (GravacaoInteira* g : gravacoes) {
    try {
      g->Troca();
    } catch (const IoError&) {
      if (!falha) falha = std::current_exception();
    }
  }
  const QByteArray nomeNota = QFile::encodeName(nota);
  if (MesmoArquivo(fd, nomeNota.constData()) && ::unlink(nomeNota.constData()) == 0) SincronizaPastaDe(nota);
  if (falha) std::rethrow_exception(falha);
}

}  // namespace files
