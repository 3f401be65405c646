/*
 * Finds where a write of a path really lands when that path is a symbolic link. It follows the
 * chain of links one step at a time with lstat and readlink, resolves the folder where the chain
 * ends, and refuses any result outside the program folder by throwing IoError. The program folder
 * is a mutex-guarded override, else the Qt application's folder.
 */
#include "files/destino.h"

#include "files/arquivo_registros.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

QMutex pastaMutex;
QString& PastaDefinida() {
  static QString pasta;
  return pasta;
}

// The link's own text.
QByteArray LeLink(const QByteArray& caminho) {
  QByteArray alvo(PATH_MAX, Qt::Uninitialized);
  const ssize_t n = ::readlink(caminho.constData(), alvo.data(), static_cast<size_t>(alvo.size()));
  // A result that fills the whole buffer may be cut short, so it is treated as unreadable.
  if (n < 0 || n >= alvo.size()) return {};
  alvo.truncate(n);
  return alvo;
}

}  // namespace

void DefinePastaDoPrograma(const QString& pasta) {
  QMutexLocker trava(&pastaMutex);
  PastaDefinida() = pasta;
}

QString PastaDoProgramaParaLinks() {
  {
    QMutexLocker trava(&pastaMutex);
    if (!PastaDefinida().isEmpty()) return PastaDefinida();
  }
  // With no application object this is empty, and then every link is refused.
  return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString DestinoDeEscrita(const QString& caminho) {
  QByteArray atual = QFile::encodeName(caminho);
  bool link = false;
  for (int passo = 0;; ++passo) {
    struct stat st {};
    if (::lstat(atual.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    if (passo == 40) throw IoError(IoError::Kind::AccessDenied, caminho);  // a circle
    const QByteArray alvo = LeLink(atual);
    if (alvo.isEmpty()) throw IoError(IoError::Kind::AccessDenied, caminho);
    const qsizetype barra = atual.lastIndexOf('/');
    // A relative target is joined to the link's own folder: "a/b/x" leading to "../y" becomes
    // "a/b/../y".
    atual = alvo.startsWith('/') || barra < 0 ? alvo : atual.left(barra + 1) + alvo;
    link = true;
  }
  if (!link) return caminho;
  // The folder the chain ends in, every link on its way followed, and the
  // name in it.
  const QString fim = QFile::decodeName(atual);
  const QFileInfo info(fim);
  const QString pasta = info.dir().canonicalPath();
  if (pasta.isEmpty()) throw IoError(IoError::Kind::FileNotFound, caminho);
  const QString destino = pasta + QLatin1Char('/') + info.fileName();
  const QString programa = QFileInfo(PastaDoProgramaParaLinks()).canonicalFilePath();
  // The trailing "/" keeps "/prog2/f" from passing for "/prog".
  if (programa.isEmpty() || !destino.startsWith(programa + QLatin1Char('/')) || info.fileName() == QLatin1String("..") ||
      info.fileName() == QLatin1String("."))
    throw IoError(IoError::Kind::AccessDenied, caminho);
  return destino;
}

}  // namespace files
