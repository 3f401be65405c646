#include "files/blocos.h"

#include "files/abertura.h"
#include "files/trava.h"

#include <QFile>
#include <fcntl.h>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

bool EscreveEm(int fd, const char* p, qint64 falta, qint64 pos) {
  while (falta > 0) {
    const ssize_t n = ::pwrite(fd, p, static_cast<size_t>(falta), static_cast<off_t>(pos));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    p += n;
    pos += n;
    falta -= n;
  }
  return true;
}

// A block is appended in three steps, each a plain system call:
//  1. a 32-byte note past the place where the block will end, on a 32-byte
//     boundary (so it never spans two pages and is written whole or not at
//     all): a mark, the offset where the block starts and its length;
//  2. the block, at the old end of the file, front to back;
//  3. the file cut to the end of the block, which takes the note away.
// A writer killed before step 3 leaves the note at the end of the file.  The
// next writer, under the lock, finds it and cuts the file back: to the end of
// the block when its last byte arrived (the bytes not yet written read as
// zeros), else to where the block started.  So every whole block is kept and
// no block is ever glued to a torn one.
constexpr int kNota = 32;
constexpr char kMarcaNota[16] = {'\0', 'Z', 'e', 'l', 'm', 'o', ' ', 'I', 'I', ':', 'b', 'l', 'o', 'c', 'o', '\0'};

qint64 FimDaNota(qint64 fimBloco) { return (fimBloco + kNota - 1) / kNota * kNota; }

QByteArray Nota(qint64 inicio, qint64 tamanho) {
  QByteArray n(kMarcaNota, sizeof kMarcaNota);
  char v[8];
  qToLittleEndian<qint64>(inicio, v);
  n.append(v, 8);
  qToLittleEndian<qint64>(tamanho, v);
  n.append(v, 8);
  return n;
}

qint64 Tamanho(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? static_cast<qint64>(st.st_size) : -1;
}

}  // namespace

qint64 FimDosBlocos(int fd) {
  const qint64 fim = Tamanho(fd);
  if (fim < kNota || fim % kNota != 0) return fim;
  char nota[kNota];
  if (::pread(fd, nota, kNota, static_cast<off_t>(fim - kNota)) != kNota ||
      std::memcmp(nota, kMarcaNota, sizeof kMarcaNota) != 0)
    return fim;
  const qint64 inicio = qFromLittleEndian<qint64>(nota + 16);
  const qint64 tamanho = qFromLittleEndian<qint64>(nota + 24);
  if (inicio < 0 || tamanho <= 0 || inicio > fim - kNota - tamanho || FimDaNota(inicio + tamanho) != fim - kNota)
    return fim;  // not a note of ours
  char ultimo = '\0';
  const bool inteiro = ::pread(fd, &ultimo, 1, static_cast<off_t>(inicio + tamanho - 1)) == 1 && ultimo != '\0';
  return inteiro ? inicio + tamanho : inicio;
}

bool AnexaSobTrava(int fd, const QByteArray& bloco) {
  // The tail that a writer killed half-way left goes first.
  const qint64 inteiro = FimDosBlocos(fd);
  if (inteiro < 0) return false;
  if (inteiro != Tamanho(fd) && ::ftruncate(fd, static_cast<off_t>(inteiro)) != 0) return false;
  const qint64 inicio = Tamanho(fd);
  if (inicio < 0) return false;
  if (bloco.isEmpty()) return true;
  const qint64 fim = inicio + bloco.size();
  const QByteArray nota = Nota(inicio, bloco.size());
  const bool gravado = EscreveEm(fd, nota.constData(), kNota, FimDaNota(fim)) &&
                       EscreveEm(fd, bloco.constData(), bloco.size(), inicio) &&
                       ::ftruncate(fd, static_cast<off_t>(fim)) == 0 && ::fsync(fd) == 0;
  // A write that failed (a full disk) is taken back, note and all.
  if (!gravado && ::ftruncate(fd, static_cast<off_t>(inicio)) == 0) ::fsync(fd);
  return gravado;
}

bool LeBlocos(const QString& caminho, qint64 limite, const Relogio& relogio, int limiteMs, QByteArray* bytes,
              bool* sobra) {
  bytes->clear();
  *sobra = false;
  const QByteArray nome = QFile::encodeName(caminho);
  if (nome.isEmpty()) return false;
  const auto abre = [&nome] { return AbreDescritorComum(nome.constData(), O_RDONLY); };
  Espera espera = Espera::Falhou;
  int fd = AbreTravado(nome.constData(), abre, false, relogio, limiteMs, &espera);
  if (fd < 0 && espera != Espera::Falhou) fd = abre();
  if (fd < 0) return false;
  const qint64 fim = FimDosBlocos(fd);
  bool lido = fim >= 0;
  if (lido) {
    bytes->resize(static_cast<qsizetype>(std::min(fim, limite)));
    for (qint64 feito = 0; lido && feito < bytes->size();) {
      const ssize_t n = ::pread(fd, bytes->data() + feito, static_cast<size_t>(bytes->size() - feito),
                                static_cast<off_t>(feito));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // Cut meanwhile (read with no lock, as a writer took its block
        // back): what was read stands.
        bytes->truncate(static_cast<qsizetype>(feito));
        break;
      }
      feito += n;
    }
    *sobra = fim > bytes->size();
  }
  ::close(fd);
  return lido;
}

}  // namespace files
