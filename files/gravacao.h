// Writing a file whole or not at all.  The new content is built in a
// temporary of its own beside the file (the file's name + ".gravando." and a
// name no other writer uses, created exclusively, never through a link),
// every write and the sync to disk are checked, and only then is the
// temporary renamed over the file and the folder synced.  A failure at any
// step, or a kill at any moment, leaves the old file byte for byte; two
// writes of one file at once each succeed or fail on their own, and the file
// is always whole as one of them.  The writer holds a lock on its temporary
// while it lives (travas.h), so a temporary left by a killed writer is
// removed the next time the same file is written, and a live writer's never.
//
// The new file keeps the old one's mode, group and, where the system allows,
// owner.  A file that an editor has open for editing (travas.h) is replaced
// only by a write that its lock follows, which moves the lock onto the new
// file; any other write of it is refused (ArquivoEmEdicao).  A symbolic link in the file's place is written through
// when it leads into the program folder and refused otherwise (destino.h).
// Plain system calls only: no buffer sits between a write and its check.
#pragma once

#include "files/arquivo_registros.h"

#include <QByteArray>
#include <QString>

namespace files {

class TravaEdicao;

// The kind of input/output error that a failed system call's errno stands
// for: a missing file or folder, a full disk (or a file-size or quota limit),
// a low-level I/O failure, or else access denied.
IoError::Kind FalhaDoSistema(int erro);

// Builds a file's new content beside it and puts it in place whole.
class GravacaoInteira {
 public:
  // Opens the temporary for `caminho` (used as given: no case resolution).
  // A folder, a pipe or a device in the file's place is refused, and so is a
  // file open for editing elsewhere.  Throws IoError.
  explicit GravacaoInteira(const QString& caminho);
  // The write of the editor that holds `dono` on the file: that lock is not
  // in the way, and Troca moves it onto the new file.  A file that is not
  // the one `dono` holds any more (replaced or deleted under the editor) is
  // not written: IoError (Other).
  GravacaoInteira(const QString& caminho, TravaEdicao& dono);
  // Not concluded: the temporary is removed and the file keeps its old
  // content.
  ~GravacaoInteira();
  GravacaoInteira(const GravacaoInteira&) = delete;
  GravacaoInteira& operator=(const GravacaoInteira&) = delete;

  // Appends to the new content; a short write (a full disk) throws IoError.
  void Escreve(const char* dados, qint64 tamanho);
  void Escreve(const QByteArray& dados);
  // Puts the whole new content on the disk; throws IoError.  Nothing can be
  // written after it.
  void Sincroniza();
  // Renames the synced temporary over the file and syncs the folder; throws
  // IoError (the old file then stays).
  void Troca();
  // Sincroniza() then Troca().
  void Conclui();

  const QString& caminho() const { return caminho_; }
  // The temporary's path, beside the file written (the file a link leads to).
  QString temporario() const;
  // The temporary's opening until it is put in place (else -1): a copy of it
  // stays the new file whatever happens to the names meanwhile.
  int descritor() const { return fd_; }

 private:
  GravacaoInteira(const QString& caminho, TravaEdicao* dono);
  void CriaTemporario();
  [[noreturn]] void Falha(int erro);

  QString caminho_;
  QByteArray nome_;        // the file written, encoded
  QByteArray temporario_;  // encoded
  int fd_ = -1;            // the temporary, locked while it lives
  int velho_ = -1;         // the old file, its edit byte held for reading
  TravaEdicao* dono_ = nullptr;  // the lock of the editor whose write this is
  bool sincronizado_ = false;
  bool trocado_ = false;
};

// The one-shot form: `dados` become the whole content of `caminho`.
void GravaInteiro(const QString& caminho, const QByteArray& dados);

// Syncs the folder that holds `caminho`, so that a rename or a removal in it
// survives a power cut (a file system that cannot sync a folder is let be).
void SincronizaPastaDe(const QString& caminho);

}  // namespace files
