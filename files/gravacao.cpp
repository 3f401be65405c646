#include "files/gravacao.h"

#include "files/destino.h"
#include "files/travas.h"

#include <QFile>
#include <QRandomGenerator>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

constexpr char kMarca[] = ".gravando";

// The folder part of an encoded path ("." for a bare name).
QByteArray PastaDe(const QByteArray& caminho) {
  const qsizetype barra = caminho.lastIndexOf('/');
  if (barra < 0) return QByteArrayLiteral(".");
  if (barra == 0) return QByteArrayLiteral("/");
  return caminho.left(barra);
}

// Syncs a folder so that a rename in it survives a power cut.  Some file
// systems cannot sync a folder; the rename is done by then, so a failure here
// changes nothing for the caller.
void SincronizaPasta(const QByteArray& pasta) {
  const int fd = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The process named in a temporary's name (".gravando.<pid>.<...>") is gone.
// Only where the file system has no locks to tell.
bool DonoAcabou(const QByteArray& nome) {
  const qsizetype i = nome.lastIndexOf(kMarca);
  const QList<QByteArray> partes = nome.mid(i + qsizetype(sizeof kMarca) - 1).split('.');
  bool ok = false;
  const pid_t pid = partes.size() > 1 ? static_cast<pid_t>(partes[1].toLong(&ok)) : 0;
  return !ok || pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH);
}

// Removes what a writer that is gone left at a temporary's name: a file whose
// lock nobody holds (taken here for reading, so that a writer that has just
// made it cannot lock it meanwhile and tries another name), or a link, which
// no writer ever makes.  Anything else planted there stays, and is in no
// writer's way.
void RemoveSeAbandonado(const QByteArray& caminho) {
  struct stat st {};
  if (::lstat(caminho.constData(), &st) != 0) return;
  if (S_ISLNK(st.st_mode)) {
    ::unlink(caminho.constData());
    return;
  }
  if (!S_ISREG(st.st_mode)) return;
  const int fd = ::open(caminho.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  const Trava t = TravaByte(fd, F_RDLCK, kByteTemporario);
  if ((t == Trava::Obtida || (t == Trava::Impossivel && DonoAcabou(caminho))) && MesmoArquivo(fd, caminho.constData()))
    ::unlink(caminho.constData());
  ::close(fd);
}

// A name that a temporary of the file `base` has: `base` + ".gravando" (as
// an older writer named it), or that + ".<pid>.<n>.<letters and digits>".
bool NomeDeTemporario(const QByteArray& n, const QByteArray& base) {
  const QByteArray prefixo = base + kMarca;
  if (!n.startsWith(prefixo)) return false;
  if (n.size() == prefixo.size()) return true;
  const QList<QByteArray> partes = n.mid(prefixo.size() + 1).split('.');
  if (n[prefixo.size()] != '.' || partes.size() != 3) return false;
  for (const QByteArray& parte : partes) {
    if (parte.isEmpty()) return false;
    for (const char c : parte)
      if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z')) return false;
  }
  return true;
}

// Every abandoned temporary of the file `nome`.
void LimpaTemporarios(const QByteArray& nome) {
  const QByteArray pasta = PastaDe(nome);
  const QByteArray base = nome.mid(nome.lastIndexOf('/') + 1);
  DIR* d = ::opendir(pasta.constData());
  if (!d) return;
  while (const dirent* e = ::readdir(d))
    if (NomeDeTemporario(QByteArray(e->d_name), base)) RemoveSeAbandonado(pasta + '/' + e->d_name);
  ::closedir(d);
}

std::atomic<quint64> sequencia{0};

}  // namespace

IoError::Kind FalhaDoSistema(int erro) {
  switch (erro) {
    case ENOENT:
    case ENOTDIR:
      return IoError::Kind::FileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return IoError::Kind::DiskFull;
    case EIO:
      return IoError::Kind::Other;
    default:
      return IoError::Kind::AccessDenied;  // a folder, a pipe or device, no permission
  }
}

GravacaoInteira::GravacaoInteira(const QString& caminho) : GravacaoInteira(caminho, nullptr) {}

GravacaoInteira::GravacaoInteira(const QString& caminho, TravaEdicao& dono) : GravacaoInteira(caminho, &dono) {}

GravacaoInteira::GravacaoInteira(const QString& caminho, TravaEdicao* dono) : caminho_(caminho), dono_(dono) {
  if (caminho.isEmpty() || caminho.endsWith(QLatin1Char('/'))) throw IoError(IoError::Kind::FileNotFound, caminho);
  nome_ = QFile::encodeName(DestinoDeEscrita(caminho));
  // Only a plain file (or none) is replaced.
  struct stat st {};
  const bool existe = ::stat(nome_.constData(), &st) == 0;
  if (existe && !S_ISREG(st.st_mode)) throw IoError(FalhaDoSistema(S_ISDIR(st.st_mode) ? EISDIR : ENXIO), caminho);
  // A file made read-only is not replaced behind its owner's back.
  if (existe && ::access(nome_.constData(), W_OK) != 0) throw IoError(FalhaDoSistema(errno), caminho);
  if (existe) velho_ = ::open(nome_.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (dono_) {
    // The editor's write goes into the file it holds, or nowhere: what it
    // copies from its own file would otherwise replace another's.
    struct stat aberto {};
    if (velho_ < 0 || ::fstat(velho_, &aberto) != 0 || !dono_->Segura(aberto.st_dev, aberto.st_ino)) {
      if (velho_ >= 0) ::close(velho_);
      velho_ = -1;
      throw IoError(IoError::Kind::Other, caminho);
    }
  } else if (velho_ >= 0 && !TravaEdicao::DoArquivo(st.st_dev, st.st_ino) &&
             TravaByte(velho_, F_RDLCK, kByteEdicao) == Trava::Ocupada) {
    // While the file is replaced, no editor opens it; one that has it open
    // already keeps it, unless this process's writes follow its lock.
    ::close(velho_);
    velho_ = -1;
    throw ArquivoEmEdicao(caminho);
  }
  LimpaTemporarios(nome_);
  CriaTemporario();
  if (existe) {
    // The new file keeps the old one's owner (where the system allows) or at
    // least its group, so that whoever could write the old one can write the
    // new one; then its mode, which a change of owner may have cleared.
    if (::fchown(fd_, st.st_uid, st.st_gid) != 0 && ::fchown(fd_, static_cast<uid_t>(-1), st.st_gid) != 0) {
      // Not a member of the group: the new file is in the writer's.
    }
    ::fchmod(fd_, st.st_mode & 07777);
  }
}

void GravacaoInteira::CriaTemporario() {
  // A name of this write's own, made exclusively: whatever another writer or
  // anyone else put at a name makes this one take the next.
  const QByteArray raiz = nome_ + kMarca + '.' + QByteArray::number(::getpid()) + '.';
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    temporario_ = raiz + QByteArray::number(++sequencia) + '.' +
                  QByteArray::number(QRandomGenerator::global()->generate(), 36);
    const int fd = ::open(temporario_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      const int erro = errno;
      if (velho_ >= 0) ::close(velho_);
      velho_ = -1;
      throw IoError(FalhaDoSistema(erro), caminho_);
    }
    // Another write's clean-up may have found it before the lock: it then
    // takes it away, and this write tries another name.
    if (TravaByte(fd, F_WRLCK, kByteTemporario) == Trava::Ocupada || !MesmoArquivo(fd, temporario_.constData())) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    return;
  }
  if (velho_ >= 0) ::close(velho_);
  velho_ = -1;
  throw IoError(IoError::Kind::AccessDenied, caminho_);
}

GravacaoInteira::~GravacaoInteira() {
  if (fd_ >= 0) {
    if (!trocado_) ::unlink(temporario_.constData());
    ::close(fd_);
  }
  if (velho_ >= 0) ::close(velho_);
}

QString GravacaoInteira::temporario() const { return QFile::decodeName(temporario_); }

void GravacaoInteira::Falha(int erro) {
  if (fd_ >= 0) {
    ::unlink(temporario_.constData());
    ::close(fd_);
  }
  fd_ = -1;
  if (velho_ >= 0) ::close(velho_);
  velho_ = -1;
  sincronizado_ = false;
  throw IoError(FalhaDoSistema(erro), caminho_);
}

void GravacaoInteira::Escreve(const char* dados, qint64 tamanho) {
  if (fd_ < 0 || sincronizado_ || trocado_) throw IoError(IoError::Kind::FileNotOpen, caminho_);
  while (tamanho > 0) {
    const ssize_t n = ::write(fd_, dados, static_cast<size_t>(tamanho));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Falha(n < 0 ? errno : ENOSPC);
    dados += n;
    tamanho -= n;
  }
}

void GravacaoInteira::Escreve(const QByteArray& dados) { Escreve(dados.constData(), dados.size()); }

void GravacaoInteira::Sincroniza() {
  if (fd_ < 0 || sincronizado_ || trocado_) throw IoError(IoError::Kind::FileNotOpen, caminho_);
  // The temporary stays open, and so locked, until it is in place.
  if (::fsync(fd_) != 0) Falha(errno);
  sincronizado_ = true;
}

void GravacaoInteira::Troca() {
  if (!sincronizado_) throw IoError(IoError::Kind::FileNotOpen, caminho_);
  // The edit lock that this write follows goes onto the new file before the
  // new one has the name, so no other editor comes in between.
  TravaEdicao* seguidor = dono_;
  int copia = -1;
  struct stat velho {};
  if (!seguidor && velho_ >= 0 && ::fstat(velho_, &velho) == 0)
    seguidor = TravaEdicao::DoArquivo(velho.st_dev, velho.st_ino);
  if (seguidor) {
    if (TravaByte(fd_, F_WRLCK, kByteEdicao) == Trava::Ocupada) Falha(EIO);
    copia = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (copia < 0) Falha(errno);
  }
  if (::rename(temporario_.constData(), nome_.constData()) != 0) {
    const int erro = errno;
    if (copia >= 0) ::close(copia);
    Falha(erro);
  }
  trocado_ = true;
  sincronizado_ = false;
  ::close(fd_);
  fd_ = -1;
  if (seguidor) seguidor->Adota(copia);
  if (velho_ >= 0) ::close(velho_);
  velho_ = -1;
  SincronizaPasta(PastaDe(nome_));
}

void GravacaoInteira::Conclui() {
  Sincroniza();
  Troca();
}

void GravaInteiro(const QString& caminho, const QByteArray& dados) {
  GravacaoInteira gravacao(caminho);
  gravacao.Escreve(dados);
  gravacao.Conclui();
}

void SincronizaPastaDe(const QString& caminho) { SincronizaPasta(PastaDe(QFile::encodeName(caminho))); }

}  // namespace files
