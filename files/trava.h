// Locks of a whole file that keep its writers apart and its readers away
// from a writer's half-done work, and the wait for one; and the lock of a
// single byte, which the edit locks are made of (travas.h).  Plain system
// calls only, so a child process may use them.
#pragma once

#include "files/convencoes.h"

#include <functional>
#include <sys/types.h>

namespace files {

// How long a writer waits for another to let the file go (and a reader for
// a writer).
inline constexpr int kEsperaTravaMs = 30000;

enum class Trava { Obtida, Ocupada, Impossivel };

// Locks the whole open file `fd`: exclusive (a writer's) or shared (a
// reader's), as a record lock of the open file (not of the process: closing
// another handle of the file never lets it go) and as a whole-file lock, so
// that programs locking either way are kept out.  A handle whose mode does
// not allow the record lock (an exclusive lock through a read-only handle)
// takes the whole-file lock alone.  Ocupada: another handle holds a lock that
// excludes this one (the only case worth waiting for); Impossivel: the file
// system refuses locks altogether.  Closing the handle lets the lock go.
Trava TravaArquivo(int fd, bool exclusiva);

// Takes (F_WRLCK, F_RDLCK) or lets go (F_UNLCK) of one byte's lock on the
// opening `fd` without waiting, as an open-file-description lock (travas.h).
// Ocupada: another opening holds it; Impossivel: the file system has no such
// locks (the caller goes on without).
Trava TravaByte(int fd, short tipo, off_t byte);

// The open handle is still the file of that name: it was not deleted or
// replaced (by another file or by a link) between the open and the lock.
bool MesmoArquivo(int fd, const char* caminho);

enum class Espera {
  Obtida,      // the handle is open and locked
  Esgotada,    // another held the lock all the time allowed
  Impossivel,  // the file system refuses locks
  Falhou,      // `abre` failed; errno tells why
};

// Opens the file with `abre` (a descriptor, or -1 with errno set) and locks
// it, again and again at once, busily, while another handle holds the lock,
// until `limiteMs` have passed on `relogio`; a handle that is no longer the
// file named `caminho` once locked is closed and the file opened anew.
// Returns the locked descriptor, or -1 with *espera telling why.
int AbreTravado(const char* caminho, const std::function<int()>& abre, bool exclusiva, const Relogio& relogio,
                int limiteMs, Espera* espera);

}  // namespace files
