/*
 * Holds the edit byte of one file through a descriptor the TravaEdicao owns, and lists the locks
 * taken from a path under travasMutex, so that whole-file writes can find them by device and inode
 * with DoArquivo. Toma takes the byte and records the file's identity, Solta unlists and closes,
 * and Adota swaps in a replacing file's descriptor.
 */
#include "files/travas.h"

#include "files/arquivo_registros.h"
#include "files/destino.h"
#include "files/pastas.h"

#include <QFile>
#include <QList>
#include <QMutex>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// The edit locks this process holds through TravaEdicao.
QMutex travasMutex;
QList<TravaEdicao*>& Travas() {
  static QList<TravaEdicao*> travas;
  return travas;
}

}  // namespace

TravaEdicao::~TravaEdicao() { Solta(); }

void TravaEdicao::Trava(const QString& caminho) {
  Solta();
  // The lock goes on the file that a write of this path would reach.
  const QString alvo = DestinoDeEscrita(ResolveCaminho(caminho));
  const QByteArray nome = QFile::encodeName(alvo);
  // A file replaced between the opening and the lock is opened again.
  for (int tentativa = 0; tentativa < 3; ++tentativa) {
    // O_RDWR is needed because the byte is a write lock; O_NOFOLLOW refuses a final symbolic link.
    const int fd = ::open(nome.constData(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    // Nothing to lock: no file yet, or one that cannot be written, which
    // the write at closing reports.
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return;
    }
    Toma(fd, caminho, true);
    if (MesmoArquivo(fd_, nome.constData())) return;
    Solta();
  }
  // Three replacements in a row end in an error rather than an endless loop.
  throw IoError(IoError::Kind::Other, caminho);
}

void TravaEdicao::Trava(int fd, const QString& caminho) {
  Solta();
  // The copy shares the caller's open file description, to which the byte lock belongs.
  const int copia = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copia < 0) throw IoError(IoError::Kind::Other, caminho);
  Toma(copia, caminho, false);
}

void TravaEdicao::Toma(int fd, const QString& caminho, bool doProcesso) {
  // Only Ocupada refuses; with Impossivel the file stays unlocked yet is recorded as held.
  if (TravaByte(fd, F_WRLCK, kByteEdicao) == files::Trava::Ocupada) {
    ::close(fd);
    throw ArquivoEmEdicao(caminho);
  }
  struct stat st {};
  ::fstat(fd, &st);
  fd_ = fd;
  dispositivo_ = st.st_dev;
  inode_ = st.st_ino;
  processo_ = ::getpid();
  if (!doProcesso) return;
  QMutexLocker trava(&travasMutex);
  Travas().append(this);
}

void TravaEdicao::Solta() {
  if (fd_ < 0) return;
  {
    QMutexLocker trava(&travasMutex);
    Travas().removeAll(this);
  }
  ::close(fd_);
  fd_ = -1;
}

bool TravaEdicao::Segura(dev_t dispositivo, ino_t inode) const {
  QMutexLocker trava(&travasMutex);
  return fd_ >= 0 && dispositivo_ == dispositivo && inode_ == inode;
}

TravaEdicao* TravaEdicao::DoArquivo(dev_t dispositivo, ino_t inode) {
  QMutexLocker trava(&travasMutex);
  for (TravaEdicao* t : Travas())
    if (t->dispositivo_ == dispositivo && t->inode_ == inode && t->processo_ == ::getpid()) return t;
  return nullptr;
}

void TravaEdicao::Adota(int fd) {
  struct stat st {};
  ::fstat(fd, &st);
  QMutexLocker trava(&travasMutex);
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  dispositivo_ = st.st_dev;
  inode_ = st.st_ino;
}

}  // namespace files
