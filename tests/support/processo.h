// Children for tests of several programs at once: a child runs a body and
// ends with its result, and can wait at a point until the test lets it go
// on.  Plain fork(): the child shares nothing with the test but the files
// opened before.
#pragma once

#include <functional>
#include <sys/types.h>

namespace apoio {

class Filho {
 public:
  // Starts a child that runs `corpo` and exits with what it returns (3 when
  // it throws).  The body may call Pronto() and Espera().
  explicit Filho(const std::function<int(Filho&)>& corpo);
  // Kills a child still running.
  ~Filho();
  Filho(const Filho&) = delete;
  Filho& operator=(const Filho&) = delete;

  // In the child: tells the test it has come to a point; then waits until
  // the test calls Continua().
  void Pronto();
  void Espera();
  // In the test: waits for the child's Pronto(); false when it ended first.
  bool AguardaPronto();
  void Continua();
  // Without waiting: the child has not ended yet.
  bool Rodando();
  // Waits for the end: the exit status, or -1 when killed.
  int Termina();
  void Mata();
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int fim_ = -1;  // the exit status, once Rodando has seen the end
  int paraTeste_[2] = {-1, -1};
  int paraFilho_[2] = {-1, -1};
};

// Runs `corpo` in a child and returns its exit status (-1 when killed).
int EmFilho(const std::function<int()>& corpo);

}  // namespace apoio
