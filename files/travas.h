// Editing a file alone, and knowing that the file one holds is still the one
// its name leads to.
//
// The locks are the kernel's open-file-description locks (F_OFD_SETLK) on
// single bytes far past the end of any file, which no other lock of the
// programs covers (the report writer locks a report whole, and a report is
// never edited nor replaced whole):
//  - the edit byte, held for writing by whoever has the file open for
//    editing (a record editor, the hypertext editor) and for reading by a
//    whole-file write while it replaces the file;
//  - the temporary byte, held by a whole-file write on its temporary for as
//    long as the temporary lives, so that a temporary whose byte can be taken
//    was left by a writer that is gone.
// Such a lock belongs to one opening of the file and ends with it: when the
// holder closes the file or its process ends, however it ends.  Two openings
// in one process exclude each other as two processes do.
#pragma once

#include "files/trava.h"

#include <QString>

namespace files {

constexpr off_t kByteEdicao = off_t(1) << 62;
constexpr off_t kByteTemporario = kByteEdicao + 1;

// The edit lock of one file.  While it is held no other editor opens the
// file for editing, and no whole-file write of another opening replaces it;
// the whole-file writes that it follows move it onto the new file they put
// in the old one's place, before the new one has the name.
class TravaEdicao {
 public:
  TravaEdicao() = default;
  ~TravaEdicao();
  TravaEdicao(const TravaEdicao&) = delete;
  TravaEdicao& operator=(const TravaEdicao&) = delete;

  // For an editor that reads the file at opening and writes it whole at
  // closing (the hypertext editor): locks the file that `caminho` names
  // (case and links resolved as for a write), and every whole-file write of
  // this process follows it.  A missing file is not locked (the write at
  // closing creates it), nor one that cannot be opened for writing (the
  // write at closing reports it).  Throws ArquivoEmEdicao when another
  // editor holds it, IoError for a link that no write may follow
  // (destino.h).
  void Trava(const QString& caminho);
  // For an editor that keeps the file open (a record file): locks the file
  // open as `fd`, an opening for writing that stays the caller's (the lock
  // keeps a copy of it).  Only the whole-file writes that name this lock
  // (GravacaoInteira) follow it; any other write of the file is refused
  // while it is held, in this process too.  Throws ArquivoEmEdicao when
  // another editor holds the file, IoError when no copy can be made.
  void Trava(int fd, const QString& caminho);
  void Solta();
  bool travada() const { return fd_ >= 0; }
  // The lock is on the file of `dispositivo`/`inode`.
  bool Segura(dev_t dispositivo, ino_t inode) const;

  // The lock taken with Trava(caminho) by this process (not by the one it
  // was forked from) on the file of `dispositivo`/`inode`, if any.
  static TravaEdicao* DoArquivo(dev_t dispositivo, ino_t inode);
  // Takes over `fd`, an opening of the new file that already holds the edit
  // byte, and lets the old one go.
  void Adota(int fd);

 private:
  // Locks the opening `fd`, which the lock then owns (and closes when
  // refused); `doProcesso`: every whole-file write of the process follows.
  void Toma(int fd, const QString& caminho, bool doProcesso);

  int fd_ = -1;
  dev_t dispositivo_ = 0;
  ino_t inode_ = 0;
  pid_t processo_ = 0;  // a child made by fork() shares the memory, not the lock
};

}  // namespace files
