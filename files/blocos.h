// Blocks appended to the end of a file, each whole or not at all, by writers
// that hold the file's exclusive lock (trava.h); readers under the shared
// lock, or with none, leave out the unfinished end a writer killed half-way
// left.  Plain system calls only, so a child process may use them.
#pragma once

#include "files/convencoes.h"

#include <QByteArray>
#include <QString>

namespace files {

// Appends `bloco` at the end of the open file `fd` (opened for writing,
// under the exclusive lock) and puts it on the disk; the tail a writer killed
// half-way left is cut back first.  False when a step failed: the file is
// then put back as it was.
bool AnexaSobTrava(int fd, const QByteArray& bloco);

// The length of the open file `fd` up to the end of its last whole block: an
// unfinished block at its end, and a writer's note after it, are left out.
// -1 when the file's size cannot be read.
qint64 FimDosBlocos(int fd);

// The whole blocks at the start of the file `caminho` (as given, no case
// resolution; a plain file only), at most `limite` bytes of them, read under
// the shared lock, waiting for a writer as a writer waits for another; when
// the lock cannot be had (held all the time allowed, or refused by the file
// system) they are read without it.  *sobra: the file holds more whole
// blocks past the limit.  False when the file cannot be opened.
bool LeBlocos(const QString& caminho, qint64 limite, const Relogio& relogio, int limiteMs, QByteArray* bytes,
              bool* sobra);

}  // namespace files
