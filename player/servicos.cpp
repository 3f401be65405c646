#include "player/servicos.h"

#include <QApplication>
#include <QPointer>
#include <thread>

#include "files/convencoes.h"
#include "files/pastas.h"
#include "files/texto.h"
#include "platform/som/som.h"
#include "player/aviso.h"
#include "player/global.h"
#include "player/principal.h"

namespace zelmo {

namespace {

QString NoPrograma(const QString& nome) { return files::ResolveCaminho(DirPrograma + nome); }

// The window that asks for a message: the modal window on top (the page or
// activity being played), else the active one.
QWidget* JanelaQuePede() {
  for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
    if (w && w != frmAviso) return w;
  return frmMain;
}

}  // namespace

int MilissegundosDoDia() { return Relogio->MilissegundosDoDia(); }

void Espera(int n) {
  if (n <= 0) return;
  const int inicio = MilissegundosDoDia();
  while (files::Decorrido(inicio, MilissegundosDoDia()) < n) std::this_thread::yield();
}

void PintaAgora(QWidget* janela) {
  if (!janela) return;
  // The window system is asked for a window's update and answers it a
  // little later, which a single pass of pending messages does not wait
  // for: the layouts still pending are done, and the whole window is
  // painted here and now.  Nothing else that is pending runs.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QWidget* topo = janela->window();
  if (topo->isVisible()) topo->repaint();
}

platform::MediaPlayer* MediaPlayer1() {
  if (frmMain && frmMain->MediaPlayer1) return frmMain->MediaPlayer1;
  // Without a main window (tests, and the pages' own tools) one player of the
  // application's serves.
  static QPointer<platform::MediaPlayer> avulso;
  if (!avulso) avulso = new platform::MediaPlayer(qApp);
  return avulso;
}

void TocaAcerto() {
  const int k = Gerador.Sorteia(8) + 1;
  platform::TocaWave(NoPrograma("acerto" + QString::number(k) + ".wav"));
}

void TocaErro() {
  const int k = Gerador.Sorteia(8) + 1;
  platform::TocaWave(NoPrograma("erro" + QString::number(k) + ".wav"));
}

void TocaClick(int n) { platform::TocaWave(NoPrograma("click" + QString::number(n) + ".wav")); }

void TocaSom(const QString& caminho) {
  if (files::MaiusculasAnsi(caminho.right(3)) == QLatin1String("WAV")) {
    platform::TocaWave(caminho);
    return;
  }
  platform::MediaPlayer* mp = MediaPlayer1();
  mp->SetFileName(caminho);
  mp->Open();
  mp->Play();
}

void ParaSom() {
  try {
    platform::MediaPlayer* mp = MediaPlayer1();
    if (mp->IsOpen()) {
      mp->Stop();
      mp->Close();
    }
    mp->SetFileName(QString());
  } catch (...) {
    // Whatever the media player reports is of no concern here.
  }
  try {
    platform::TocaWave(QString());
  } catch (...) {
  }
}

void TocaSomDaPagina(const QString& som) {
  if (!files::NomeSimples(som)) return;
  const QString caminho = files::CaminhoNoAssunto(DirAssunto, som);
  if (!files::ArquivoExiste(caminho)) return;
  TocaSom(files::ResolveCaminho(caminho));
}

void MostraAviso(const QStringList& linhas) {
  if (!frmAviso) frmAviso = new TfrmAviso(frmMain);
  frmAviso->Limpa();
  for (const QString& linha : linhas) frmAviso->Adiciona(linha);
  frmAviso->MostraSobre(JanelaQuePede());
}

}  // namespace zelmo
