// Drawing 20 words at random from a words file as large as a data file may
// be (64 MiB), of identical records (a sparse file of zero records: they
// verify, and the whole file is drawn before the selection ends with one
// word).  Goal: within 1 s.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "files/registros.h"
#include "player/activities/rules/palavras.h"
#include "player/activities/rules/selecao.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString caminho = dir.filePath("zeros.plv");
  QFile f(caminho);
  // The largest whole number of records within the limit.
  const qint64 registros = zelmo::regras::kMaiorArquivoDados / files::RegPalavra::Tamanho;
  if (!f.open(QIODevice::WriteOnly) || !f.resize(registros * files::RegPalavra::Tamanho)) return 1;
  f.close();

  files::Aleatorio gerador(20261210);
  QElapsedTimer t;
  t.start();
  const auto carga = zelmo::regras::SelecionaDoArquivo<files::RegPalavra>(caminho, 20, true, gerador,
                                                                          zelmo::regras::RegrasPalavras());
  const double s = t.nsecsElapsed() / 1e9;
  if (carga.falha != zelmo::regras::FalhaCarga::Nenhuma) {
    std::printf("the words file was refused (failure %d)\n", static_cast<int>(carga.falha));
    return 2;
  }
  std::printf("words file at the 64 MiB limit, %lld identical records: %lld word(s) drawn\n",
              static_cast<long long>(registros),
              static_cast<long long>(carga.itens.size()));
  std::printf("random selection of 20 words: %.2f s  goal: < 1 s  %s\n", s, s < 1.0 ? "met" : "NOT MET");
  return 0;
}
