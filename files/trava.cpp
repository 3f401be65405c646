/*
 * Takes whole-file and single-byte locks without waiting, and opens and locks a file in a retry
 * loop. TravaArquivo puts a record lock and then a flock lock on one descriptor. AbreTravado calls
 * it on each fresh descriptor from `abre`, checks with MesmoArquivo that the name still leads to
 * that file, and retries busy locks until the clock's limit.
 */
#include "files/trava.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace files {

namespace {

Trava Motivo() {
  // EAGAIN, EACCES and EWOULDBLOCK mean another holder has the lock, which is worth waiting for;
  // any other error means no lock can be had.
  return errno == EAGAIN || errno == EACCES || errno == EWOULDBLOCK ? Trava::Ocupada : Trava::Impossivel;
}

// The record lock of the whole file.  EBADF: the handle's mode does not
// allow this kind of lock; the whole-file lock then stands alone.
Trava TravaRegistros(int fd, bool exclusiva) {
  struct flock fl {};
  fl.l_type = exclusiva ? F_WRLCK : F_RDLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  // A length of zero covers from the start to any end, so bytes written later are covered too.
  fl.l_len = 0;
#ifdef F_OFD_SETLK
  if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return Trava::Obtida;
  // EINVAL means the kernel has no open-file-description locks, so the process-wide F_SETLK is
  // tried instead.
  if (errno != EINVAL) return errno == EBADF ? Trava::Obtida : Motivo();
#endif
  if (::fcntl(fd, F_SETLK, &fl) == 0) return Trava::Obtida;
  return errno == EBADF ? Trava::Obtida : Motivo();
}

}  // namespace

Trava TravaArquivo(int fd, bool exclusiva) {
  const Trava t = TravaRegistros(fd, exclusiva);
  if (t != Trava::Obtida) return t;
  return ::flock(fd, (exclusiva ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0 ? Trava::Obtida : Motivo();
}

Trava TravaByte(int fd, short tipo, off_t byte) {
#ifdef F_OFD_SETLK
  struct flock fl {};
  fl.l_type = tipo;
  fl.l_whence = SEEK_SET;
  fl.l_start = byte;
  fl.l_len = 1;
  return ::fcntl(fd, F_OFD_SETLK, &fl) == 0 ? Trava::Obtida : Motivo();
#else
  (void)fd, (void)tipo, (void)byte;
  return Trava::Impossivel;
#endif
}

bool MesmoArquivo(int fd, const char* caminho) {
  struct stat aberto {}, nomeado {};
  if (::fstat(fd, &aberto) != 0 || ::lstat(caminho, &nomeado) != 0) return false;
  return aberto.st_dev == nomeado.st_dev && aberto.st_ino == nomeado.st_ino;
}

int AbreTravado(const char* caminho, const std::function<int()>& abre, bool exclusiva, const Relogio& relogio,
                int limiteMs, Espera* espera) {
  const int inicio = relogio.MilissegundosDoDia();
  for (;;) {
    const int fd = abre();
    if (fd < 0) {
      *espera = Espera::Falhou;
      return -1;
    }
    const Trava t = TravaArquivo(fd, exclusiva);
    if (t == Trava::Obtida && MesmoArquivo(fd, caminho)) {
      *espera = Espera::Obtida;
      return fd;
    }
    ::close(fd);
    // Impossivel gives up at once, since waiting cannot change it; only Ocupada or a replaced file
    // go round the loop again.
    if (t == Trava::Impossivel) {
      *espera = Espera::Impossivel;
      return -1;
    }
    if (Decorrido(inicio, relogio.MilissegundosDoDia()) >= limiteMs) {
      *espera = Espera::Esgotada;
      return -1;
    }
    std::this_thread::yield();
  }
}

}  // namespace files
