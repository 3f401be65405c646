/*
 * Runs a test body in a forked child and talks to it over two pipes: paraTeste_ carries the
 * child's Pronto to AguardaPronto, and paraFilho_ carries Continua to Espera. Rodando and Termina
 * reap the child once and then set pid_ to -1.
 */
#include "support/processo.h"

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace apoio {

Filho::Filho(const std::function<int(Filho&)>& corpo) {
  if (::pipe(paraTeste_) != 0 || ::pipe(paraFilho_) != 0) return;
  pid_ = ::fork();
  // This is the test side, and also the path when fork fails (pid_ -1). Closing the child's pipe
  // ends lets AguardaPronto read end-of-file once the child exits without Pronto.
  if (pid_ != 0) {
    ::close(paraTeste_[1]);
    ::close(paraFilho_[0]);
    return;
  }
  ::close(paraTeste_[0]);
  ::close(paraFilho_[1]);
  // 3 marks a thrown exception; _exit skips the copied process's atexit handlers.
  int resultado = 3;
  try {
    resultado = corpo(*this);
  } catch (...) {
  }
  ::_exit(resultado);
}

Filho::~Filho() {
  if (pid_ > 0) {
    Mata();
    Termina();
  }
  for (int fd : {paraTeste_[0], paraFilho_[1]})
    if (fd >= 0) ::close(fd);
}

void Filho::Pronto() {
  const char c = 'p';
  if (::write(paraTeste_[1], &c, 1) != 1) ::_exit(4);
}

void Filho::Espera() {
  char c = 0;
  if (::read(paraFilho_[0], &c, 1) != 1) ::_exit(4);
}

bool Filho::AguardaPronto() {
  char c = 0;
  return ::read(paraTeste_[0], &c, 1) == 1;
}

void Filho::Continua() {
  const char c = 'c';
  if (::write(paraFilho_[1], &c, 1) != 1) return;
}

bool Filho::Rodando() {
  if (pid_ <= 0) return false;
  int estado = 0;
  const pid_t r = ::waitpid(pid_, &estado, WNOHANG);
  if (r == 0 || (r < 0 && errno == EINTR)) return true;
  // The child is reaped here, so a later Termina returns fim_ without waiting again.
  fim_ = r == pid_ && WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  pid_ = -1;
  return false;
}

int Filho::Termina() {
  if (pid_ <= 0) return fim_;
  int estado = 0;
  while (::waitpid(pid_, &estado, 0) < 0) {
    if (errno != EINTR) {
      pid_ = -1;
      return -1;
    }
  }
  pid_ = -1;
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

void Filho::Mata() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
}

int EmFilho(const std::function<int()>& corpo) {
  Filho filho([&](Filho&) { return corpo(); });
  return filho.Termina();
}

}  // namespace apoio
